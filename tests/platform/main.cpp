// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Suites.h"
#include "TestMain.h"

int main(int argc, char* argv[]) {
    return runSuites(argc, argv, {runBareSessionTest, runFormTest, runSpinEditTest});
}
