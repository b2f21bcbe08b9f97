// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// How the activation passes from a window that leaves the screen to the one the program chose,
// so that no other window, one the window system would choose, is active on the way. One
// implementation per window system, compiled only there.
#pragma once

class QWidget;

namespace Activation {

// Takes `window`, the active window, off the screen, and makes `next`, a visible window of the
// program, the active window in front of the others.
void hideActiveWindow(QWidget& window, QWidget& next);

} // namespace Activation
