/*
 * Runs the information browser suite and the topic texts suite from one executable.
 */
#include "Suites.h"
#include "TestMain.h"

int main(int argc, char* argv[]) {
    return runSuites(argc, argv, {runInformationBrowserTest, runTopicTextsTest});
}
