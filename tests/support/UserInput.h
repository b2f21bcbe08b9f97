// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user does at the keyboard, and the end of the program, as the window suites drive them.
// Each fails the running test with a message saying what was missing.
#pragma once

#include <QString>

#include <Qt>
#include <functional>

class QWidget;

class UserInput {
public:
    // The focused control of the active window, or the active window itself.
    static QWidget* focused();
    // A key as the user presses it: to the focused control of the active window.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString& text);
    // Waits until `window` is the active window; false if it never becomes it.
    static bool waitActive(QWidget* window);
    // Runs `action` inside the application's event loop, which it must end with 0.
    static void endsProgram(const std::function<void()>& action);
};
