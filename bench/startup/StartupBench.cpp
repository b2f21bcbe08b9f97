// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as main.cpp does it, ended after the main window's first paint.
#include "Application.h"
#include "FirstPaintExit.h"
#include "ProgramForms.h"
#include "ProgramIdentity.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv, ProgramIdentity::application());
    const auto windows = startProgram();
    // Shown, not yet painted: the first paint comes from the event loop.
    FirstPaintExit exitAfterPaint(Main, argc, argv);
    return application.exec();
}
