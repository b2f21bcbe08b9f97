// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame and taskbar entry on X11, told to the window manager in the properties it reads.
//
// The dialogs keep the normal window type. Openbox, xfwm4 and KWin take a window of the dialog
// type that names no window it is transient for as transient for its whole window group, which Qt
// gives every window of the program, and keep it above the main window; a user must be able to
// bring the main window in front of an open dialog. So the frame is described by the Motif hints
// (functions and decorations: no minimise or maximise, a close box only where the window has one,
// no window-menu button, which xfwm4 draws as the icon), which xfwm4 and KWin honour, by an empty
// icon, which is what every window manager that draws one (openbox too) then shows, and the
// taskbar by the skip-taskbar and skip-pager states, which every taskbar and pager honours.
// Openbox ignores the Motif functions for its buttons on purpose, so there the dialogs keep their
// minimise and close buttons.

#include "WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

// The Motif window-manager hints (_MOTIF_WM_HINTS): which of the fields that follow are given, the
// functions, the decorations, the input mode and the status.
constexpr std::uint32_t MotifFunctionsGiven = 1u << 0;
constexpr std::uint32_t MotifDecorationsGiven = 1u << 1;
constexpr std::uint32_t MotifFunctionMove = 1u << 2;
constexpr std::uint32_t MotifFunctionClose = 1u << 5;
constexpr std::uint32_t MotifDecorationBorder = 1u << 1;
constexpr std::uint32_t MotifDecorationTitle = 1u << 3;

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

template <class Value>
void setProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 xcb_atom_t type, const std::vector<Value>& values) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type,
                        8 * sizeof(Value), static_cast<std::uint32_t>(values.size()),
                        values.data());
}

void setText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t type, const QByteArray& text) {
    setProperty(connection, window, property, type, std::vector<char>(text.begin(), text.end()));
}

// Window managers clear the states of a window they stop managing, at every hide: so they are
// given again before each show, added to those Qt keeps there.
void addStates(xcb_connection_t* connection, xcb_window_t window,
               std::initializer_list<const char*> names) {
    const xcb_atom_t stateAtom = atom(connection, "_NET_WM_STATE");
    const auto cookie = xcb_get_property(connection, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> states;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    for (const char* name : names) {
        if (const xcb_atom_t state = atom(connection, name); !std::ranges::count(states, state))
            states.push_back(state);
    }
    setProperty(connection, window, stateAtom, XCB_ATOM_ATOM, states);
}

class OffTheTaskbar : public QObject {
public:
    explicit OffTheTaskbar(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    // Qt maps the window after the show event, keeping the states it finds.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            apply(*static_cast<QWidget*>(watched));
        return false;
    }

    static void apply(const QWidget& window) {
        if (xcb_connection_t* connection = ::connection())
            addStates(connection, static_cast<xcb_window_t>(window.winId()),
                      {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    }
};

} // namespace

void WindowFrame::apply(QWidget& window, Form::Frame frame, bool mainWindow,
                        const QString& taskbarTitle) {
    xcb_connection_t* connection = ::connection();
    if (!connection)
        return; // not on X11
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (mainWindow) {
        // What a taskbar shows for the program's entry, and a minimised window's name.
        setText(connection, id, atom(connection, "_NET_WM_ICON_NAME"),
                atom(connection, "UTF8_STRING"), taskbarTitle.toUtf8());
        setText(connection, id, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, taskbarTitle.toLatin1());
        xcb_flush(connection);
        return;
    }
    const std::uint32_t functions =
        MotifFunctionMove | (frame == Form::Frame::DialogWithClose ? MotifFunctionClose : 0);
    const xcb_atom_t motif = atom(connection, "_MOTIF_WM_HINTS");
    setProperty(connection, id, motif, motif,
                std::vector<std::uint32_t>{MotifFunctionsGiven | MotifDecorationsGiven, functions,
                                           MotifDecorationBorder | MotifDecorationTitle, 0, 0});
    // One fully transparent pixel: a window manager draws no icon of its own in its place.
    setProperty(connection, id, atom(connection, "_NET_WM_ICON"), XCB_ATOM_CARDINAL,
                std::vector<std::uint32_t>{1, 1, 0});
    OffTheTaskbar::apply(window);
    new OffTheTaskbar(window);
    xcb_flush(connection);
}
