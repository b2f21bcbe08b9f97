// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's four windows built as start-up builds them, with the main window shown and active.
// One per test function, so that every test starts from the state a user meets at start.
#pragma once

#include "ProgramWindows.h"

#include <QString>

#include <Qt>
#include <functional>

class QWidget;

class ProgramFixture {
public:
    ProgramFixture();

    // A key as the user presses it: to the focused control of the active window.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString& text);
    static QWidget* focused();
    // Waits until `window` is the active window; false if it never becomes it.
    static bool waitActive(QWidget* window);
    // "Wynik" as a user presses it from the main window: the focus moves onto it, then Space.
    static void pressWynik();
    // Runs `action` inside the application's event loop: true when it ends the loop with 0.
    static bool endsProgram(const std::function<void()>& action);

private:
    ProgramWindows m_windows;
};
