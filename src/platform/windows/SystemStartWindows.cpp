// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows needs nothing arranged for Qt's start, always has a display of enough colours, and asks
// the windows themselves when the session ends.
#include "SystemStart.h"

#include "DesktopFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>

SystemStart::PlatformStart::PlatformStart(const QString&) {}

SystemStart::PlatformStart::~PlatformStart() = default;

void SystemStart::endWithSession() {}

namespace {

// MS Sans Serif, in the TrueType form that every Windows since 2000 has, and in the bitmap form.
constexpr QLatin1StringView DesktopFamily("Microsoft Sans Serif");
constexpr QLatin1StringView BitmapFamily("MS Sans Serif");

// Whether Qt draws `family` at the desktop font's character height. Its Windows font engine
// (Qt 6.4) takes a bitmap font's line height for its character height, and so draws the bitmap form
// a size too large (FreeType's, which the offscreen platform uses, draws it right).
bool drawnAtItsSize(const QString& family) {
    QFont font(family);
    font.setPixelSize(DesktopFont::Pixels);
    return QFontInfo(font).pixelSize() == DesktopFont::Pixels;
}

} // namespace

// The desktop font, in a form Qt draws right; else its free twin, where Wine has the host's fonts;
// else Tahoma, which Windows and Wine's own fonts have beside it and which DesktopFont draws small
// enough for the boxes. Only an installed family is named: for one it lacks, Qt would first read
// every family in full.
QStringList SystemStart::desktopFontFamilies() {
    if (QFontDatabase::hasFamily(DesktopFamily))
        return {DesktopFamily};
    if (QFontDatabase::hasFamily(BitmapFamily) && drawnAtItsSize(BitmapFamily))
        return {BitmapFamily};
    const QString twin = QString::fromLatin1(DesktopFont::FreeFamily);
    return {QFontDatabase::hasFamily(twin) ? twin : QStringLiteral("Tahoma")};
}

bool SystemStart::isDesktopFont(const QString& family) {
    return family == DesktopFamily || family == BitmapFamily ||
           family == QLatin1StringView(DesktopFont::FreeFamily);
}

// A program without a console has nowhere to say it.
void SystemStart::reportSubstituteFont(const QString&) {}

// A static Qt's own path is the build machine's: the catalogue is built into the program.
QString SystemStart::toolkitTranslations() {
    return QStringLiteral(":/i18n");
}
