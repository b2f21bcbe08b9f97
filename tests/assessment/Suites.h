// The assessment suites share one executable; each returns its number of failed tests.
#pragma once

int runCyclePositionTest(int argc, char* argv[]);
int runResultReportTest(int argc, char* argv[]);
