// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as main.cpp does it, ended after the main window's first paint.
#include "Application.h"
#include "FirstPaintExit.h"
#include "ProgramWindows.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv, QString::fromUtf8(ProgramWindows::ApplicationTitle),
                            QString::fromUtf8(ProgramWindows::ApplicationIcon));
    ProgramWindows windows;
    FirstPaintExit exitAfterPaint(Main, argc, argv);
    Main->showForm();
    return application.exec();
}
