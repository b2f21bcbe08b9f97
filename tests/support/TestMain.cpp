// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "Application.h"
#include "ProgramIdentity.h"

int runInApplication(int argc, char* argv[], const std::function<int()>& suite) {
    Application application(argc, argv, ProgramIdentity::application());
    // Pinned after the application is made, so every default-constructed QLocale in the suites
    // uses Polish formats.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return suite();
}
