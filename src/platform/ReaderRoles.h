// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The roles in which each system's screen readers must meet a control where one role would not
// serve both: one implementation per system, compiled only there (linux/ReaderRolesAtSpi.cpp,
// windows/ReaderRolesUia.cpp).
#pragma once

#include <QAccessible>

namespace ReaderRoles {

// A paragraph of text that a dialog's description already reads out. On AT-SPI a paragraph, not
// a label: Orca reads a dialog's description only where no label of it labels nothing. Under UI
// Automation, where Qt knows no paragraph, static text, the Text control type: readers read a
// dialog's description there in place of its texts.
QAccessible::Role paragraph();

} // namespace ReaderRoles
