// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows needs nothing arranged for Qt's start and always has a display of enough colours.
#include "SystemStart.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

void SystemStart::prepare() {}

void SystemStart::end() {}

bool SystemStart::isNotice(const QString&) {
    return false;
}

bool SystemStart::isMissingDisplay(const QString&) {
    return false;
}

void SystemStart::refuseUnusableDisplay() {}

// The system's own MS Sans Serif, with the metrics the layouts were made for: its TrueType form,
// Microsoft Sans Serif, which every Windows since 2000 has, or else the bitmap form, which Qt draws
// a size too large (it asks Windows for a bitmap size's line height as the character height). Only
// an installed family is named: for one it lacks, Qt would first read every family in full.
QStringList SystemStart::desktopFontFamilies() {
    const QString trueType = QStringLiteral("Microsoft Sans Serif");
    return {QFontDatabase::hasFamily(trueType) ? trueType : QStringLiteral("MS Sans Serif")};
}

// One of the two is always there.
bool SystemStart::isDesktopFont(const QString&) {
    return true;
}

// Never called: a program without a console would have nowhere to say it.
void SystemStart::reportSubstituteFont(const QString&) {}

// A static Qt's own path is the build machine's: the catalogue is built into the program.
QString SystemStart::toolkitTranslations() {
    return QStringLiteral(":/i18n");
}
