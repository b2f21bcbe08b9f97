// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "BareSession.h"
#include "KeyDispatcher.h"

#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;
// The program's name, which starts the line of a start that fails.
QByteArray startingProgram;

void startMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message while the platform starts is that no display could be opened.
        std::fprintf(stderr,
                     "%s: cannot open a display; start the program from a graphical desktop\n",
                     startingProgram.constData());
        std::_Exit(1);
    }
    // What the platform plugins say while they look for a display is noise before that line.
    if (QByteArray(context.category ? context.category : "").startsWith("qt.qpa"))
        return;
    if (isBareSessionNotice(text))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
}

// Read in the format its name ends with: left to guess, the reader would load every installed
// image plugin to ask whether it reads that format, which costs start-up time and memory.
QIcon iconFrom(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // A file that is not there is reported as missing: the reader itself would only complain that
    // it could not read from a closed device.
    const bool exists = QFileInfo::exists(path);
    const QImage image = exists ? reader.read() : QImage();
    if (image.isNull())
        qWarning("cannot read the program icon %s: %s", qUtf8Printable(path),
                 exists ? qUtf8Printable(reader.errorString()) : "no such file");
    return QIcon(QPixmap::fromImage(image));
}

// Any other font fits the windows' boxes worse, and their labels are clipped: one line says which
// package brings the right one.
void reportMissingDesktopFont(const QFont& font) {
    const QString used = QFontInfo(font).family();
    for (const char* fitting : {Application::DesktopFontFamily, Application::DesktopFontTwin}) {
        if (used.compare(QLatin1String(fitting), Qt::CaseInsensitive) == 0)
            return;
    }
    std::fprintf(stderr,
                 "%s: font \"%s\" not found, install the package %s; \"%s\" is used instead\n",
                 qPrintable(QCoreApplication::applicationName()), Application::DesktopFontFamily,
                 Application::DesktopFontPackage, qPrintable(used));
}

// Qt 6 has no paint engine for a display of fewer colours, and its widgets crash there: one line
// says so instead.
void refuseDisplayWithoutColours() {
    constexpr int MinimumDepth = 15;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= MinimumDepth)
        return;
    std::fprintf(stderr, "%s: the display has %d-bit colour; the program needs at least %d-bit\n",
                 qPrintable(QCoreApplication::applicationName()), screen->depth(), MinimumDepth);
    std::_Exit(1);
}

// Every window is centred at its first showing and comes back where it was left, which a Wayland
// client cannot do: on a Wayland session that also runs an X server (XWayland) the windows go
// through X11, unless the user has chosen a platform.
void preferX11OnWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// Qt's own texts (context menus, standard buttons) in Polish like every window, whatever the
// desktop's locale. Only Qt Base's catalogue: the qt_pl meta catalogue would also load those of
// modules the windows do not use. Where it is not installed, Qt's texts stay English.
void installToolkitTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_pl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// Qt takes options of its own from the arguments it is given (-platform, -style, -reverse,
// -qwindowtitle...), which would change how the program looks and where it runs. The program reads
// no command line: Qt is given only the program's name.
int toolkitArgumentCount = 0;
char* toolkitArguments[] = {nullptr, nullptr};

int& toolkitArgumentsFor(int argc, char** argv) {
    toolkitArgumentCount = argc > 0 ? 1 : 0;
    toolkitArguments[0] = argc > 0 ? argv[0] : nullptr;
    return toolkitArgumentCount;
}

} // namespace

PlatformStartGuard::PlatformStartGuard(const QString& name) {
    startingProgram = name.toLocal8Bit();
    prepareBareSessionStart();
    preferX11OnWayland();
    previousHandler = qInstallMessageHandler(startMessageHandler);
}

void PlatformStartGuard::release() {
    qInstallMessageHandler(previousHandler);
    endBareSessionStart();
}

Application::Application(int argc, char** argv, const ApplicationIdentity& identity)
    : PlatformStartGuard(identity.name),
      QApplication(toolkitArgumentsFor(argc, argv), toolkitArguments), m_title(identity.title) {
    release();
    refuseDisplayWithoutColours();
    // No display name: the platform would append it to every window's caption.
    setApplicationName(identity.name);
    setDesktopFileName(identity.desktopId);
    installToolkitTranslation(*this);
    setWindowIcon(iconFrom(identity.iconPath));
    QFont desktopFont(QString::fromLatin1(DesktopFontFamily));
    desktopFont.setPixelSize(DesktopFontPixels);
    setFont(desktopFont);
    reportMissingDesktopFont(desktopFont);
    // The program ends only through its main window.
    setQuitOnLastWindowClosed(false);
    installEventFilter(new KeyDispatcher(this));
}

Application* Application::instance() {
    return static_cast<Application*>(QCoreApplication::instance());
}

void Application::reportError(const QString& message) {
    const QString caption = instance() ? instance()->title() : QString();
    QMessageBox box(QMessageBox::Critical, caption, message + u'.', QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
