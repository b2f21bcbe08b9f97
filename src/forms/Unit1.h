// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the four inputs of an assessment and the buttons that open the other three
// windows or end the program. The result dialog reads its inputs when it opens.
// Names are the program's fixed ones (Unit1, TMain, Label1, Button2Click...), kept as they are;
// windows reach each other through their global instances (Main here), by the program's convention.
#pragma once

#include "Form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class SpinEdit;

class TMain : public Form {
    Q_OBJECT

public:
    TMain();

    QLabel* Label1 = nullptr;
    SpinEdit* Miesiaczka = nullptr;
    QCheckBox* Kochali = nullptr;
    QLabel* Label2 = nullptr;
    SpinEdit* Stosunek = nullptr;
    QLabel* Label3 = nullptr;
    SpinEdit* Cykl = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

    void KochaliClick();
    void Button4Click();
    void Button3Click();
    void Button2Click();
    void Button1Click();
};

extern TMain* Main;
