// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform suites share one executable; each returns its number of failed tests.
#pragma once

int runBareSessionTest(int argc, char* argv[]);
int runFormTest(int argc, char* argv[]);
int runSpinEditTest(int argc, char* argv[]);
