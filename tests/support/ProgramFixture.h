// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program started as main() starts it, with the main window shown and active, and what the
// suites read of it. One start per test function, so that every test begins from the state a user
// meets at start.
#pragma once

#include "ProgramForms.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Form;

// The started program's windows as the suites see them.
namespace Program {

// The four windows, in the order the program creates them.
QList<Form*> windows();
// The one of them captioned `caption`, or null.
Form* windowCaptioned(const QString& caption);
// "Wynik" as a user presses it from the main window: the focus moves onto it, then Space. False if
// the main window never became active to take it.
[[nodiscard]] bool pressWynik();
// The result dialog's six value labels, in the order of the report's fields.
QStringList resultTexts();
// The object names of the information browser's topic panes that are shown, the blank one left
// out.
QStringList visibleTopicPanes();

} // namespace Program

class ProgramFixture {
public:
    ProgramFixture();
    // Until the main window is active and the program is idle after start-up, as a user meets it:
    // the browser is built by then, and what building it queued is done. False if it never is.
    [[nodiscard]] bool waitStarted();

private:
    std::unique_ptr<ProgramForms> m_windows;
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
