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

} // namespace

QWidget* UserInput::focused() {
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

// A failing QVERIFY2 returns from this function alone, so the key goes nowhere and the caller
// carries on unless it checks.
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

int UserInput::endsProgram(const std::function<void()>& action) {
    // Queued at zero delay, so the action runs only once exec below has started the loop it may
    // end.
    QTimer::singleShot(0, qApp, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The watchdog ends the loop with StillRunning when the action has not ended it in time.
    QObject::connect(&watchdog, &QTimer::timeout, qApp,
                     [] { QCoreApplication::exit(StillRunning); });
    watchdog.start(ProgramEndWatchdogMs);
    // Returns the code passed to exit, by the action or by the watchdog; the watchdog is destroyed
    // on return, so it cannot fire later.
    return QCoreApplication::exec();
}
