// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramIdentity.h"

ApplicationIdentity ProgramIdentity::application() {
    return {.name = QStringLiteral("kalmenar"),
            .title = QStringLiteral(KALMENAR_TITLE),
            .desktopId = QStringLiteral(KALMENAR_DESKTOP_ID),
            .iconPath = QStringLiteral(":/MAINICON.xpm")};
}

QString ProgramIdentity::mainCaption() {
    return QStringLiteral(KALMENAR_MAIN_CAPTION);
}
