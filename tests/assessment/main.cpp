// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Suites.h"

#include <QCoreApplication>
#include <QLocale>

// Runs both assessment suites in one Qt application under the C locale, then exits 1 if their
// summed failure count is nonzero, else 0.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    int failures = 0;
    failures += runCyclePositionTest(argc, argv);
    failures += runResultReportTest(argc, argv);
    return failures == 0 ? 0 : 1;
}
