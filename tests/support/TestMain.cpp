// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "Application.h"

#include <QLocale>

int runSuites(int argc, char* argv[], std::initializer_list<Suite> suites) {
    Application application(argc, argv, QStringLiteral("Kalmenar 1.9b"),
                            QStringLiteral(":/MAINICON.xpm"));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    int failures = 0;
    for (const Suite suite : suites)
        failures += suite(argc, argv);
    return failures == 0 ? 0 : 1;
}
