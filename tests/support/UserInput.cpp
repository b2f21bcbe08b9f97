// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserInput.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QTimer>

namespace {

// Long enough for a sanitizer build on a busy machine; reached only when the loop does not end.
constexpr int ProgramEndWatchdogMs = 5000;
constexpr int NotEnded = -1;

} // namespace

QWidget* UserInput::focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

void UserInput::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focused();
    QVERIFY2(target, qPrintable(QStringLiteral("no active window to take the key %1")
                                    .arg(QKeySequence(key | modifiers).toString())));
    QTest::keyClick(target, key, modifiers);
}

void UserInput::type(const QString& text) {
    QWidget* target = focused();
    QVERIFY2(target,
             qPrintable(QStringLiteral("no active window to take the text \"%1\"").arg(text)));
    QTest::keyClicks(target, text);
}

bool UserInput::waitActive(QWidget* window) {
    return QTest::qWaitForWindowActive(window);
}

void UserInput::endsProgram(const std::function<void()>& action) {
    QTimer::singleShot(0, qApp, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(NotEnded); });
    watchdog.start(ProgramEndWatchdogMs);
    const int code = QCoreApplication::exec();
    QVERIFY2(code != NotEnded,
             qPrintable(
                 QStringLiteral("the event loop still ran after %1 ms").arg(ProgramEndWatchdogMs)));
    QVERIFY2(code == 0,
             qPrintable(QStringLiteral("the event loop ended with %1, not 0").arg(code)));
}
