// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemStart.h"

#include "Application.h"
#include "DesktopFont.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>

#include <windows.h>

namespace {

// MS Sans Serif, in the TrueType form that every Windows since 2000 has, and in the bitmap form.
constexpr QLatin1StringView DesktopFamily("Microsoft Sans Serif");
constexpr QLatin1StringView BitmapFamily("MS Sans Serif");

// Whether the TrueType form is installed, for the machine or for the user, as Windows lists its
// fonts' files. A font that Wine only draws in its place is not listed.
bool desktopFontInstalled() {
    constexpr const wchar_t* fonts = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
    constexpr const wchar_t* entry = L"Microsoft Sans Serif (TrueType)";
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        if (RegGetValueW(root, fonts, entry, RRF_RT_REG_SZ, nullptr, nullptr, nullptr) ==
            ERROR_SUCCESS)
            return true;
    }
    return false;
}

// Without the desktop font, Qt's own font engine of Windows (GDI's) draws its substitutes at the
// desktop font's 11 pixels badly under Wine: words run together, letters stand apart, bold comes
// out regular. Qt's FreeType engine, which the Linux build draws with, draws them right; it is
// chosen where Qt's windows platform starts (QT_QPA_PLATFORM names it, or nothing does), before
// the QApplication given `count` reads it.
int& withFontEngineChosen(int& count) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!desktopFontInstalled() && (platform.isEmpty() || platform.startsWith("windows")))
        qputenv("QT_QPA_PLATFORM",
                (platform.isEmpty() ? QByteArray("windows") : platform) + ":fontengine=freetype");
    return count;
}

} // namespace

// Windows always has a display of enough colours, a program without a console has nowhere to say
// that a substitute font is used, and at the session's end Windows asks the windows themselves,
// which its own default answer agrees to: of Qt's start it needs only the font engine chosen.
Application::Application(int argc, char** argv, const ApplicationIdentity& identity)
    : QApplication(withFontEngineChosen(toolkitArgumentCount(argc, argv)), toolkitArguments()),
      m_title(identity.title) {
    setUp(identity);
}

namespace {

// Whether Qt draws `family` at the desktop font's character height. Its Windows font engine
// (Qt 6.4) takes a bitmap font's line height for its character height, and so draws the bitmap form
// a size too large (FreeType's, which the offscreen platform uses, draws it right; not reported;
// QtFaultsTest's "bitmap font drawn a size too large").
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

// A static Qt's own path is the build machine's: the catalogue is built into the program.
QString SystemStart::toolkitTranslations() {
    return QStringLiteral(":/i18n");
}
