// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's four windows, created once in their fixed order and destroyed together at exit.
// The information browser's controls follow when the program is idle after the main window's
// first paint (or at its first show, if sooner).
#pragma once

#include <memory>

class TAboutBox;
class TInformacje;
class TMain;
class TOKBottomDlg;

class ProgramForms {
public:
    ProgramForms();
    ~ProgramForms();
    ProgramForms(const ProgramForms&) = delete;
    ProgramForms& operator=(const ProgramForms&) = delete;

private:
    std::unique_ptr<TMain> m_main;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TOKBottomDlg> m_resultDialog;
    std::unique_ptr<TInformacje> m_information;
};

// The program's start, once its application object exists: its windows, and the main one shown.
// main(), the start-up bench and the suites' fixture all start the program by it.
std::unique_ptr<ProgramForms> startProgram();
