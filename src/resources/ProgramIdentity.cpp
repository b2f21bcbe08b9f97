// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramIdentity.h"

// The identity the application is set up with: its name, title, desktop id, icon resource and
// Polish as its language.
ApplicationIdentity ProgramIdentity::application() {
    return {.name = QStringLiteral("kalmenar"),
            .title = QString::fromUtf8(Title),
            .desktopId = QString::fromUtf8(DesktopId),
            .iconPath = QStringLiteral(":/MAINICON.xpm"),
            .language = QStringLiteral("pl")};
}

// The main window's caption, decoded from UTF-8.
QString ProgramIdentity::mainCaption() {
    return QString::fromUtf8(MainCaption);
}
