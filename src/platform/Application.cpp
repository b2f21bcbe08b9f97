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
#include <QTranslator>

namespace {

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

// Qt's own texts (context menus, standard buttons) in the program's language like every window,
// whatever the desktop's locale. Only Qt Base's catalogue: the qt_<language> meta catalogue would
// also load those of modules the windows do not use.
void installToolkitTranslation(QCoreApplication& application, const QString& language) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_") + language, SystemStart::toolkitTranslations()))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// Qt takes options of its own from the arguments it is given (-platform, -style, -reverse,
// -qwindowtitle...), which would change how the program looks and where it runs. The program reads
// no command line: Qt is given only the program's name.
int toolkitArgumentCount = 0;
char* toolkitArguments[] = {nullptr, nullptr};

// `start` lasts until the QApplication given these arguments stands.
int& toolkitArgumentsFor(int argc, char** argv, const SystemStart::PlatformStart& /*start*/) {
    toolkitArgumentCount = argc > 0 ? 1 : 0;
    toolkitArguments[0] = argc > 0 ? argv[0] : nullptr;
    return toolkitArgumentCount;
}

} // namespace

Application::Application(int argc, char** argv, const ApplicationIdentity& identity)
    : QApplication(toolkitArgumentsFor(argc, argv, SystemStart::PlatformStart(identity.name)),
                   toolkitArguments),
      m_title(identity.title) {
    // No display name: the platform would append it to every window's caption.
    setApplicationName(identity.name);
    setDesktopFileName(identity.desktopId);
    installToolkitTranslation(*this, identity.language);
    setWindowIcon(iconFrom(identity.iconPath));
    DesktopFont::install(*this);
    // The program ends only through its main window.
    setQuitOnLastWindowClosed(false);
    installEventFilter(new KeyDispatcher(this));
    SystemStart::endWithSession();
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
