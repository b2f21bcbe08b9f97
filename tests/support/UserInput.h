// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user does at the keyboard, and the end of the program, as the window suites drive them.
// A key or text with no window to take it fails the running test, saying so, and goes nowhere;
// the rest return what their caller checks.
#pragma once

#include <QString>

#include <Qt>
#include <functional>

class QWidget;

namespace UserInput {

// The focused control of the active window, or the active window itself; null if none is active.
QWidget* focused();
// A key as the user presses it: to the focused control of the active window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);
// Waits until `window` is the active window; false if it never becomes it.
[[nodiscard]] bool waitActive(QWidget* window);
// What the event loop returned when it ended.
constexpr int StillRunning = -1;
// Runs `action` inside the application's event loop and returns the code the loop ended with, or
// StillRunning if it had not ended after a few seconds.
[[nodiscard]] int endsProgram(const std::function<void()>& action);

} // namespace UserInput
