// The about box: the program's name, version, icon and disclaimers. Opened by the main window's
// "O programie"; nothing in it ever changes.
#pragma once

#include "Form.h"

class TAboutBox : public Form {
    Q_OBJECT

public:
    TAboutBox();
};

extern TAboutBox* AboutBox;
