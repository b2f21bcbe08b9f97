// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "Unit1.h"
#include "Unit4.h"

#include <QPushButton>

#include <QApplication>
#include <QTest>
#include <QTimer>

ProgramFixture::ProgramFixture() {
    Main->showForm();
    waitActive(Main);
    // Until the program is idle after start-up, as a user meets it: the browser is built by then,
    // and what building it queued (its panes' layout among it) is done.
    QVERIFY(QTest::qWaitFor([] { return Informacje->Button1 != nullptr; }));
    QCoreApplication::processEvents();
}

QWidget* ProgramFixture::focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

void ProgramFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focused(), key, modifiers);
}

void ProgramFixture::type(const QString& text) {
    QTest::keyClicks(focused(), text);
}

bool ProgramFixture::waitActive(QWidget* window) {
    return QTest::qWaitForWindowActive(window);
}

bool ProgramFixture::endsProgram(const std::function<void()>& action) {
    QTimer::singleShot(0, qApp, action);
    // Not ended by then: the loop is stopped with a code that says so.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(1500);
    return QCoreApplication::exec() == 0;
}

void ProgramFixture::pressWynik() {
    Main->showForm();
    QVERIFY(waitActive(Main));
    Main->Button2->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
}
