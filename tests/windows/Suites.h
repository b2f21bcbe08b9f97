// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The window suites share one executable; each returns its number of failed tests.
#pragma once

int runMainWindowTest(int argc, char* argv[]);
int runResultDialogTest(int argc, char* argv[]);
int runDialogsTest(int argc, char* argv[]);
