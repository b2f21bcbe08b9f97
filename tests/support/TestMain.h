// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs QtTest suites of the window layer inside the program's application object, with the locale
// pinned to Polish (decimal comma), as a Polish desktop would have it.
#pragma once

#include <initializer_list>

using Suite = int (*)(int argc, char* argv[]);

// Returns the process exit code: 0 when every suite passed.
int runSuites(int argc, char* argv[], std::initializer_list<Suite> suites);
