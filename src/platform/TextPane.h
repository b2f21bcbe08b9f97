// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-only text pane: a vertical scroll bar, words wrapped at the pane's width, and text the
// user can scroll, select and copy but neither change nor drag away.
#pragma once

class QPlainTextEdit;

namespace TextPane {

void setUp(QPlainTextEdit& pane);

} // namespace TextPane
