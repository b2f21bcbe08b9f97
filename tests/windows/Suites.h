// The window suites share one executable; each returns its number of failed tests.
#pragma once

int runMainWindowTest(int argc, char* argv[]);
int runResultDialogTest(int argc, char* argv[]);
int runDialogsTest(int argc, char* argv[]);
