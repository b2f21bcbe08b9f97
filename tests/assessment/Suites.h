// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The assessment suites share one executable; each returns its number of failed tests.
#pragma once

int runCyclePositionTest(int argc, char* argv[]);
int runResultReportTest(int argc, char* argv[]);
