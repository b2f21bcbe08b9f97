// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The main function of a test executable, which holds one QtTest class: `<suite> <function>`
// runs one of its functions, with QtTest's other options.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <functional>

// Runs `suite` inside the program's own application object (title, icon, desktop font), with the
// locale pinned to Polish (decimal comma), as a Polish desktop would have it. Returns the exit
// code.
int runInApplication(int argc, char* argv[], const std::function<int()>& suite);

// Runs `check`, a helper that verifies with QVERIFY or QCOMPARE, and ends the test function if it
// failed: in a helper, those end only the helper.
#define KALMENAR_CHECK(check)                                                                      \
    do {                                                                                           \
        check;                                                                                     \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// A suite of the window layer or of the whole program.
#define KALMENAR_TEST_MAIN(Class)                                                                  \
    int main(int argc, char* argv[]) {                                                             \
        return runInApplication(argc, argv, [&] {                                                  \
            Class suite;                                                                           \
            return QTest::qExec(&suite, argc, argv);                                               \
        });                                                                                        \
    }

// A suite of plain C++ code, which needs no window toolkit; the locale is the neutral one.
#define KALMENAR_CORE_TEST_MAIN(Class)                                                             \
    int main(int argc, char* argv[]) {                                                             \
        QCoreApplication application(argc, argv);                                                  \
        QLocale::setDefault(QLocale::c());                                                         \
        Class suite;                                                                               \
        return QTest::qExec(&suite, argc, argv);                                                   \
    }
