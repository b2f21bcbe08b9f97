// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "ProgramIdentity.h"
#include "ProgramWindows.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv, ProgramIdentity::applicationName(),
                            ProgramIdentity::title(), ProgramIdentity::iconPath());
    // The desktop entry's id: shells match the windows to the menu entry by it, on Wayland
    // (app id) as on X11.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kalmenar"));
    ProgramWindows windows;
    Main->showForm();
    application.exec();
    return 0;
}
