// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ButtonPress.h"

#include <QAbstractButton>

#include <utility>

namespace {

// The button its accelerator is pressing, while that press runs.
const QAbstractButton* acceleratedButton = nullptr;

} // namespace

void ButtonPress::setUp(QAbstractButton& button) {
    // Every press, however it starts, signals pressed before its click reaches any handler. The
    // focus moves as a click moves it; the window tells the control that loses it, also when the
    // window is not the active one.
    QObject::connect(&button, &QAbstractButton::pressed, &button, [&button] {
        if (&button != acceleratedButton)
            button.setFocus(Qt::OtherFocusReason);
    });
}

void ButtonPress::pressByAccelerator(QAbstractButton& button) {
    const QAbstractButton* outer = std::exchange(acceleratedButton, &button);
    button.click();
    acceleratedButton = outer;
}
