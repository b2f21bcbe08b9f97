// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramIdentity.h"

QString ProgramIdentity::applicationName() {
    return QStringLiteral("kalmenar");
}

QString ProgramIdentity::title() {
    return QStringLiteral("Kalmenar " KALMENAR_VERSION);
}

QString ProgramIdentity::iconPath() {
    return QStringLiteral(":/MAINICON.xpm");
}
