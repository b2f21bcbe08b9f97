// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BareSession.h"
#include "SystemStart.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The desktop font every window is designed for is not free; this one is, and fits the same
// boxes.
constexpr const char* DesktopFontFamily = "Liberation Sans Narrow";
// The one font with the same metrics, and the Debian package that brings the desktop font.
constexpr const char* DesktopFontTwin = "Arial Narrow";
constexpr const char* DesktopFontPackage = "fonts-liberation";

// Every window is centred at its first showing and comes back where it was left, which a Wayland
// client cannot do: on a Wayland session that also runs an X server (XWayland) the windows go
// through X11, unless the user has chosen a platform.
void preferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// From Qt 6.8 on, Qt says so when it puts a UTF-8 locale in the place of one that is not (the C
// locale): the program's texts are UTF-8 and drawn right either way.
bool isLocaleSwitchNotice(const QString& text) {
    return text.contains(u"Qt depends on a UTF-8 locale");
}

} // namespace

void SystemStart::prepare() {
    prepareBareSessionStart();
    preferX11OnWayland();
}

void SystemStart::end() {
    endBareSessionStart();
}

bool SystemStart::isNotice(const QString& text) {
    return isBareSessionNotice(text) || isLocaleSwitchNotice(text);
}

// Qt 6 has no paint engine for a display of fewer colours, and its widgets crash there.
void SystemStart::refuseUnusableDisplay() {
    constexpr int MinimumDepth = 15;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= MinimumDepth)
        return;
    std::fprintf(stderr, "%s: the display has %d-bit colour; the program needs at least %d-bit\n",
                 qPrintable(QCoreApplication::applicationName()), screen->depth(), MinimumDepth);
    std::_Exit(1);
}

QStringList SystemStart::desktopFontFamilies() {
    return {QString::fromLatin1(DesktopFontFamily)};
}

// Any other font fits the windows' boxes worse, and their labels are clipped: one line says which
// package brings the right one.
void SystemStart::reportMissingDesktopFont(const QFont& font) {
    const QString used = QFontInfo(font).family();
    for (const char* fitting : {DesktopFontFamily, DesktopFontTwin}) {
        if (used.compare(QLatin1String(fitting), Qt::CaseInsensitive) == 0)
            return;
    }
    std::fprintf(stderr,
                 "%s: font \"%s\" not found, install the package %s; \"%s\" is used instead\n",
                 qPrintable(QCoreApplication::applicationName()), DesktopFontFamily,
                 DesktopFontPackage, qPrintable(used));
}

// Where it is not installed, Qt's texts stay English.
QString SystemStart::toolkitTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
