// The platform suites share one executable; each returns its number of failed tests.
#pragma once

int runFormTest(int argc, char* argv[]);
int runSpinEditTest(int argc, char* argv[]);
