// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys a window of the program takes before its focused control sees them: accelerators
// (Alt and a letter anywhere in the window, the bare letter on a button or check box, taken by
// the first control in creation order whose caption has that letter), Enter for the focused or
// the default button, and the arrow keys moving the focus on a button or check box. One filter
// on the application object serves every window.
#pragma once

#include <QKeySequence>
#include <QObject>

class QAbstractButton;

class KeyDispatcher : public QObject {
public:
    using QObject::QObject;

    // Alt and the letter that presses `button`, or nothing when an earlier control of its window
    // takes that letter, the caption has none or the button is in no window of the program.
    static QKeySequence acceleratorOf(const QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
