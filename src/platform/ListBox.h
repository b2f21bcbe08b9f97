// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop-down list as the program's windows have it: opened, it shows a fixed number of entries
// and scrolls for the others; a key that moves the highlight of the opened list selects the entry
// it moves to, as in the closed list; and a screen reader hears of each entry selected in the
// closed list.
#pragma once

class QComboBox;

namespace ListBox {

// Gives `list` that behaviour; its entries and number of visible entries are the caller's.
void setUp(QComboBox& list);

} // namespace ListBox
