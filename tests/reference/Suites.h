// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The information browser's suites share one executable; each returns its number of failed tests.
#pragma once

int runInformationBrowserTest(int argc, char* argv[]);
int runTopicTextsTest(int argc, char* argv[]);
