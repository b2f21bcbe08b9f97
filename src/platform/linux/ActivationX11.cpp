// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// On X11 a window manager gives the focus of a window that is unmapped while it has it to a
// window of its own choosing: openbox and xfwm4 often to the main window, the program's group
// leader, while the program asks for the one in front. Whatever the program asks afterwards comes
// too late for a key typed meanwhile, and xfwm4 drops the request when it has focused another
// window since the program's last event. So the program, which holds the focus, gives it to the
// window found itself before the active one leaves the screen, as a client that takes the focus
// may (ICCCM's "locally active" model): the window manager learns of it from the focus change,
// before the unmapping, and has nothing to pass on. The focus change carries the time of the
// last event the program has seen from the server; a window activated by anyone after that time
// keeps the activation.

#include "ActivationX11.h"
#include "Activation.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// The server time of the last event the program took that carries one: what the user did last,
// or the window manager's latest change of a property (the active window's, the windows' states).
class ServerClock : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            m_time = static_cast<const xcb_key_press_event_t*>(message)->time;
            break;
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE:
            m_time = static_cast<const xcb_button_press_event_t*>(message)->time;
            break;
        case XCB_PROPERTY_NOTIFY:
            m_time = static_cast<const xcb_property_notify_event_t*>(message)->time;
            break;
        default:
            break;
        }
        return false;
    }

    xcb_timestamp_t time() const { return m_time; }

private:
    xcb_timestamp_t m_time = XCB_CURRENT_TIME;
};

ServerClock& serverClock() {
    static ServerClock clock;
    return clock;
}

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void followServerTime() {
    QCoreApplication::instance()->installNativeEventFilter(&serverClock());
}

void Activation::hideActiveWindow(QWidget& window, QWidget& next) {
    xcb_connection_t* connection = ::connection();
    if (connection) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(next.winId()), serverClock().time());
    }
    window.hide();
    // The window manager counts it active by the focus it has; on another of Qt's platforms Qt
    // activates it.
    next.raise();
    if (!connection)
        next.activateWindow();
}
