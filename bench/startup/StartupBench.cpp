// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as main.cpp does it, ended after the main window's first paint.
#include "Application.h"
#include "FirstPaintExit.h"
#include "ProgramIdentity.h"
#include "ProgramWindows.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv, ProgramIdentity::applicationName(),
                            ProgramIdentity::title(), ProgramIdentity::iconPath());
    ProgramWindows windows;
    FirstPaintExit exitAfterPaint(Main, argc, argv);
    Main->showForm();
    return application.exec();
}
