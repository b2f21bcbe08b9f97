// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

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

void WindowFrame::apply(QWidget& window, Form::Frame, bool mainWindow, const QString&) {
    // The caption is the taskbar entry's title; the offscreen platform of the tests has no frames.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    // Qt gives the native window the owner of its transient parent whenever it shows it.
    if (!mainWindow)
        window.windowHandle()->setTransientParent(hiddenOwner());
    const auto handle = reinterpret_cast<HWND>(window.winId());
    // The windows are never resized: no maximise box. A dialog has no minimise box either, and no
    // icon: the modal frame drops the caption's icon, which the application's icon would fill.
    LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE) & ~LONG_PTR(WS_MAXIMIZEBOX);
    LONG_PTR extendedStyle = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    if (!mainWindow) {
        style &= ~LONG_PTR(WS_MINIMIZEBOX);
        extendedStyle = (extendedStyle | WS_EX_DLGMODALFRAME) & ~LONG_PTR(WS_EX_APPWINDOW);
        SendMessageW(handle, WM_SETICON, ICON_SMALL, 0);
        SendMessageW(handle, WM_SETICON, ICON_BIG, 0);
    }
    SetWindowLongPtrW(handle, GWL_STYLE, style);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, extendedStyle);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
