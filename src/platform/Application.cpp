// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "DesktopFont.h"
#include "KeyDispatcher.h"
#include "SystemStart.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;
// The program's name, which starts the line of a start that fails.
QByteArray startingProgram;
// What the platform plugins say while they start: noise when the start goes on, the cause when it
// does not.
QString platformMessages;
bool displayMissing = false;

void startMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    displayMissing = displayMissing || SystemStart::isMissingDisplay(text);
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
    if (SystemStart::isNotice(text))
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

// Qt's own texts (context menus, standard buttons) in Polish like every window, whatever the
// desktop's locale. Only Qt Base's catalogue: the qt_pl meta catalogue would also load those of
// modules the windows do not use.
void installToolkitTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_pl"), SystemStart::toolkitTranslations()))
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
    SystemStart::prepare();
    previousHandler = qInstallMessageHandler(startMessageHandler);
}

void PlatformStartGuard::release() {
    qInstallMessageHandler(previousHandler);
    platformMessages.clear();
    SystemStart::end();
}

Application::Application(int argc, char** argv, const ApplicationIdentity& identity)
    : PlatformStartGuard(identity.name),
      QApplication(toolkitArgumentsFor(argc, argv), toolkitArguments), m_title(identity.title) {
    release();
    SystemStart::refuseUnusableDisplay();
    // No display name: the platform would append it to every window's caption.
    setApplicationName(identity.name);
    setDesktopFileName(identity.desktopId);
    installToolkitTranslation(*this);
    setWindowIcon(iconFrom(identity.iconPath));
    DesktopFont::install(*this);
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
