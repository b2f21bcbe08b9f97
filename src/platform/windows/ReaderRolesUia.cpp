// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderRoles.h"

QAccessible::Role ReaderRoles::paragraph() {
    return QAccessible::StaticText;
}
