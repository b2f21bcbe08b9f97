// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>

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
    if (previousHandler)
        previousHandler(type, context, text);
}

// Read in the format its name ends with: left to guess, the reader would load every installed
// image plugin to ask whether it reads that format, which costs start-up time and memory.
QIcon iconFrom(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // A missing file is said so, not left to the reader's complaints about a closed device.
    const bool exists = QFileInfo::exists(path);
    const QImage image = exists ? reader.read() : QImage();
    if (image.isNull())
        qWarning("cannot read the program icon %s: %s", qUtf8Printable(path),
                 exists ? qUtf8Printable(reader.errorString()) : "no such file");
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

PlatformStartGuard::PlatformStartGuard(const QString& name) {
    startingProgram = name.toLocal8Bit();
    previousHandler = qInstallMessageHandler(startMessageHandler);
}

void PlatformStartGuard::release() {
    qInstallMessageHandler(previousHandler);
}

Application::Application(int& argc, char** argv, const QString& name, const QString& title,
                         const QString& iconPath)
    : PlatformStartGuard(name), QApplication(argc, argv), m_title(title) {
    release();
    // No display name: the platform would append it to every window's caption.
    setApplicationName(name);
    setWindowIcon(iconFrom(iconPath));
    QFont desktopFont(QString::fromLatin1(DesktopFontFamily));
    desktopFont.setPixelSize(DesktopFontPixels);
    setFont(desktopFont);
    // The program ends only through its main window.
    setQuitOnLastWindowClosed(false);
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
