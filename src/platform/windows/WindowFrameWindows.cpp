// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame and taskbar entry on Windows. Qt (6.4) maps the window flags onto the styles that
// give each frame its boxes, and a dialog's type onto a window class without an icon and the
// modal frame that shows none; what it cannot be told is done here. The taskbar shows the main
// window's own caption: there is no other title to give it.

#include "WindowFrame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

// The owner of every window but the main one. An owned window has no taskbar entry of its own,
// but it always stays above its owner: owned by the main window, a dialog could never go behind
// it. So the owner is a window of our own that is never shown; it goes with the application.
QWindow* hiddenOwner() {
    static QPointer<QWindow> owner;
    if (!owner) {
        owner = new QWindow;
        static_cast<QObject*>(owner.data())->setParent(QGuiApplication::instance());
        owner->create();
    }
    return owner.data();
}

} // namespace

Qt::WindowType WindowFrame::dialogType() {
    return Qt::Dialog;
}

// Qt gives every window a sizing border unless told that its size is fixed: Wine's X11 driver
// then also lets a window manager resize and maximise it. So told, Qt takes a window for a dialog,
// whose frame shows no icon, unless it asks for its window menu: the main window does.
Qt::WindowFlags WindowFrame::fixedSizeFlags(Form::Frame frame) {
    Qt::WindowFlags flags = Qt::MSWindowsFixedSizeDialogHint;
    if (frame == Form::Frame::Single)
        flags |= Qt::WindowSystemMenuHint;
    return flags;
}

void WindowFrame::apply(QWidget& window, Form::Frame, bool mainWindow, const QString&) {
    // The offscreen platform of the tests has neither frames nor a taskbar.
    if (mainWindow || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    // Qt gives the native window the owner of its transient parent whenever it shows it.
    window.windowHandle()->setTransientParent(hiddenOwner());
    // Qt gives every window the application's icon, and has no way to give one none: a caption
    // with a window menu would show it.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    SendMessageW(handle, WM_SETICON, ICON_SMALL, 0);
    SendMessageW(handle, WM_SETICON, ICON_BIG, 0);
}
