// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame and taskbar entry on X11, told to the window manager in the properties it reads.
//
// What the common window managers honour for a dialog's frame (tried under openbox 3.6 and
// xfwm4 4.18):
// - fixed-size normal hints (minimum = maximum, which Qt sets): neither allows maximising; xfwm4
//   then draws no maximise box, openbox still draws one, which does nothing;
// - the Motif functions and decorations (no minimise or maximise, a close box only where the
//   window has one, no window-menu button, which xfwm4 draws as the icon): xfwm4 honours them;
//   openbox ignores the functions for its buttons on purpose, and always draws a close box;
// - the window type: openbox takes the minimise and maximise boxes off a menu or a toolbar, and
//   off nothing else; but when a popup of a toolbar closes (an open list), openbox gives the
//   focus to another window, the main window, not back to the toolbar. A keyboard that works
//   matters more than a frame's boxes: openbox's boxes on a dialog are openbox's choice (its
//   minimise box minimises the dialog, as xfwm4 does on request). Both window managers keep a
//   dialog type transient for its window group above the main window, and a user must be able
//   to bring the main window in front of an open dialog.
// So the dialogs keep the normal window type and their group, and carry the Motif hints. An
// empty icon is what every window manager that draws one then shows, and the skip-taskbar and
// skip-pager states keep the dialogs off every taskbar and pager.

#include "WindowFrame.h"

#include <QByteArray>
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

// The value of `property` of `window` in units of its format, or nothing if it has none of this
// type and format.
template <class Value>
std::vector<Value> readProperty(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type) {
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<Value> values;
    if (reply && reply->format == 8 * sizeof(Value) && reply->type == type) {
        const auto* first = static_cast<const Value*>(xcb_get_property_value(reply));
        values.assign(first, first + xcb_get_property_value_length(reply) / sizeof(Value));
    }
    std::free(reply);
    return values;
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
    std::vector<xcb_atom_t> states =
        readProperty<xcb_atom_t>(connection, window, stateAtom, XCB_ATOM_ATOM);
    for (const char* name : names) {
        if (const xcb_atom_t state = atom(connection, name); !std::ranges::count(states, state))
            states.push_back(state);
    }
    setProperty(connection, window, stateAtom, XCB_ATOM_ATOM, states);
}

// The states a dialog's window manager reads when it starts managing the dialog, given before
// each show.
class DialogFrame : public QObject {
public:
    explicit DialogFrame(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    // Qt maps the window after the show event, keeping what it finds.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            apply(*static_cast<QWidget*>(watched));
        return false;
    }

    static void apply(const QWidget& window) {
        xcb_connection_t* connection = ::connection();
        if (!connection)
            return;
        const auto id = static_cast<xcb_window_t>(window.winId());
        addStates(connection, id, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    }
};

} // namespace

// Qt makes a window of its dialog type transient for the whole program (WM_TRANSIENT_FOR its
// client leader), which every window manager keeps above the main window.
Qt::WindowType WindowFrame::dialogType() {
    return Qt::Window;
}

// Qt tells the window manager of the fixed size itself.
Qt::WindowFlags WindowFrame::fixedSizeFlags(Form::Frame) {
    return {};
}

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
    new DialogFrame(window);
    xcb_flush(connection);
}
