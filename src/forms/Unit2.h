// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The about box: the program's name, version, icon and disclaimers. Opened by the main window's
// "O programie"; nothing in it ever changes.
// Names are the program's fixed ones (Unit2, TAboutBox, OKButton...), kept as they are; windows
// reach each other through their global instances (AboutBox here), by the program's convention.
#pragma once

#include "Form.h"

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public Form {
    Q_OBJECT

public:
    TAboutBox();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    void OKButtonClick();
};

extern TAboutBox* AboutBox;
