#include "Application.h"
#include "ProgramWindows.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv, QStringLiteral("Kalmenar 1.9b"),
                            QStringLiteral(":/MAINICON.xpm"));
    ProgramWindows windows;
    Main->showForm();
    application.exec();
    return 0;
}
