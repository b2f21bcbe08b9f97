// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ActivationX11.h"
#include "Application.h"
#include "BareSession.h"
#include "DesktopFont.h"
#include "SessionEnd.h"
#include "SystemStart.h"
#include "ToolkitNotices.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* DesktopFontFamily = DesktopFont::FreeFamily;
// The one font with the same metrics, and the Debian packages that bring the desktop font: its
// own from Debian 13 on, fonts-liberation before.
constexpr const char* DesktopFontTwin = "Arial Narrow";
constexpr const char* DesktopFontPackage = "fonts-liberation-sans-narrow";
constexpr const char* DesktopFontOldPackage = "fonts-liberation";

// Every window is centred at its first showing and comes back where it was left, which a Wayland
// client cannot do: on a Wayland session that also runs an X server (XWayland) the windows go
// through X11, unless the user has chosen a platform.
void preferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// The X11 platform plugin's words for a display it cannot reach, and the Wayland one's.
bool isMissingDisplay(const QString& text) {
    return text.startsWith(u"could not connect to display") ||
           text.startsWith(u"Failed to create wl_display");
}

QtMessageHandler previousHandler = nullptr;
// The program's name, which starts the line of a start that fails.
QByteArray startingProgram;
// What the platform plugins say while they start: noise when the start goes on, the cause when it
// does not.
QString platformMessages;
bool displayMissing = false;

void startMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    displayMissing = displayMissing || isMissingDisplay(text);
    if (type == QtFatalMsg) {
        // Qt's own words after the program's line, but for the common case of a session without a
        // display, which one line says plainly.
        if (displayMissing)
            std::fprintf(stderr,
                         "%s: cannot open a display; start the program from a graphical desktop\n",
                         startingProgram.constData());
        else
            std::fprintf(stderr, "%s: the window system could not be started:\n%s%s\n",
                         startingProgram.constData(), qPrintable(platformMessages),
                         qPrintable(text));
        std::_Exit(1);
    }
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa")) {
        platformMessages.append(text).append(u'\n');
        return;
    }
    if (isBareSessionNotice(text))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
}

// Qt 6 has no paint engine for a display of fewer colours, and its widgets crash there (not
// reported; a crash, which no suite can show: tests/system/refuses-display runs the program there).
void refuseUnusableDisplay() {
    constexpr int MinimumDepth = 15;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= MinimumDepth)
        return;
    std::fprintf(stderr, "%s: the display has %d-bit colour; the program needs at least %d-bit\n",
                 startingProgram.constData(), screen->depth(), MinimumDepth);
    std::_Exit(1);
}

// What Linux arranges around the start of Qt's platform, for as long as one stands: made before
// the QApplication, ended as soon as it stands. The platform chosen where the session offers two,
// a session without a runtime directory met, the platform plugins' notices kept quiet, and a
// platform that cannot start ending the program with a line that says why (one line for a missing
// display, else Qt's own words after it); when it ends, a display the windows cannot be drawn on
// ends the program too.
class PlatformStart {
public:
    // `program` starts the line of a start that fails.
    explicit PlatformStart(const QString& program) {
        startingProgram = program.toLocal8Bit();
        prepareBareSessionStart();
        preferX11OnWayland();
        keepToolkitNoticesQuiet();
        previousHandler = qInstallMessageHandler(startMessageHandler);
    }
    ~PlatformStart() {
        qInstallMessageHandler(previousHandler);
        platformMessages.clear();
        endBareSessionStart();
        refuseUnusableDisplay();
    }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

// `start` lasts until the QApplication given `count` stands.
int& whileStarting(const PlatformStart& /*start*/, int& count) {
    return count;
}

// The substitute is drawn smaller than the windows are designed for: one line says which package
// brings the right font, by the name each Debian release gives it.
void reportSubstituteFont(const QString& family) {
    std::fprintf(stderr,
                 "%s: font \"%s\" not found (package %s, or %s up to Debian 12); \"%s\" is used "
                 "instead, smaller\n",
                 qPrintable(QCoreApplication::applicationName()), DesktopFontFamily,
                 DesktopFontPackage, DesktopFontOldPackage, qPrintable(family));
}

} // namespace

Application::Application(int argc, char** argv, const ApplicationIdentity& identity)
    : QApplication(whileStarting(PlatformStart(identity.name), toolkitArgumentCount(argc, argv)),
                   toolkitArguments()),
      m_title(identity.title) {
    setUp(identity);
    endOnSessionSignals();
    followServerTime();
    if (DesktopFont::isSubstitute())
        reportSubstituteFont(QFontInfo(QApplication::font()).family());
}

QStringList SystemStart::desktopFontFamilies() {
    return {QString::fromLatin1(DesktopFontFamily)};
}

bool SystemStart::isDesktopFont(const QString& family) {
    for (const char* fitting : {DesktopFontFamily, DesktopFontTwin}) {
        if (family.compare(QLatin1String(fitting), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Where it is not installed, Qt's texts stay English.
QString SystemStart::toolkitTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
