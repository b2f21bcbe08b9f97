// The information browser's suites share one executable; each returns its number of failed tests.
#pragma once

int runInformationBrowserTest(int argc, char* argv[]);
int runTopicTextsTest(int argc, char* argv[]);
