// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's four windows built as start-up builds them, with the main window shown and active.
// One per test function, so that every test starts from the state a user meets at start.
#pragma once

#include "ProgramWindows.h"
#include "UserInput.h"

#include <QObject>
#include <QStringList>

#include <memory>

class ProgramFixture : public UserInput {
public:
    ProgramFixture();

    // "Wynik" as a user presses it from the main window: the focus moves onto it, then Space.
    static void pressWynik();
    // The result dialog's six value labels, in the order of the report's fields.
    static QStringList resultTexts();
    // The object names of the information browser's topic panes that are shown, the blank one
    // left out.
    static QStringList visibleTopicPanes();

private:
    ProgramWindows m_windows;
};

// A suite whose every test function starts with the program as a user meets it at start.
class ProgramSuite : public QObject {
    Q_OBJECT

protected:
    // Ends the program the suite started, for a test function that starts one of its own.
    void endProgram() { m_program.reset(); }

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<ProgramFixture> m_program;
};
