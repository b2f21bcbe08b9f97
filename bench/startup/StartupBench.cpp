// The program's start-up as main.cpp does it, ended after the main window's first paint.
#include "Application.h"
#include "FirstPaintExit.h"
#include "ProgramWindows.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv, QStringLiteral("Kalmenar 1.9b"),
                            QStringLiteral(":/MAINICON.xpm"));
    ProgramWindows windows;
    FirstPaintExit exitAfterPaint(Main);
    Main->showForm();
    return application.exec();
}
