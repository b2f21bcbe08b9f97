// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows needs nothing arranged for Qt's start and always has a display of enough colours.
#include "SystemStart.h"

#include <QFont>
#include <QString>

void SystemStart::prepare() {}

void SystemStart::end() {}

bool SystemStart::isNotice(const QString&) {
    return false;
}

void SystemStart::refuseUnusableDisplay() {}

// The system's own font, which every Windows has (a bitmap font, or mapped to Microsoft Sans
// Serif), with the metrics the layouts were made for.
QString SystemStart::desktopFontFamily() {
    return QStringLiteral("MS Sans Serif");
}

// Always there: nothing to say, and a program without a console would have nowhere to say it.
void SystemStart::reportMissingDesktopFont(const QFont&) {}

// A static Qt's own path is the build machine's: the catalogue is built into the program.
QString SystemStart::toolkitTranslations() {
    return QStringLiteral(":/i18n");
}
