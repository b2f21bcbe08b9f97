// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the program activates its own window, which the system allows a program that holds
// the foreground, after the hidden one is gone.

#include "Activation.h"

#include <QWidget>

void Activation::hideActiveWindow(QWidget& window, QWidget& next) {
    window.hide();
    next.raise();
    next.activateWindow();
}
