// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of a push button or check box, one way whatever starts it: the mouse, Space, Enter,
// a screen reader's action, a call of click(). It first moves the focus onto the control, as a
// click takes it, so that the control that had the focus is left (a spin field being edited is
// brought into its range) before the control's handler runs. Only a press by the accelerator
// leaves the focus where it is.
#pragma once

class QAbstractButton;

namespace ButtonPress {

// Makes every press of `button` take the focus first. The layout does so for every button and
// check box of a window.
void setUp(QAbstractButton& button);

// Presses `button` as its accelerator does: the focus stays where it is.
void pressByAccelerator(QAbstractButton& button);

} // namespace ButtonPress
