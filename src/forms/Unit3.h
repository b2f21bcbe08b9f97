// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The result dialog: shows the assessment for the inputs the main window holds at the moment it
// opens, and keeps showing it until it is closed. Opened by the main window's "Wynik".
// Names are the program's fixed ones (Unit3, TOKBottomDlg, Label7...), kept as they are; windows
// reach each other through their global instances (OKBottomDlg here), by the program's convention.
#pragma once

#include "Form.h"

class QFrame;
class QLabel;
class QPushButton;

class TOKBottomDlg : public Form {
    Q_OBJECT

public:
    TOKBottomDlg();

    QPushButton* OKBtn = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;

    void OKBtnClick();
    void FormShow();
};

extern TOKBottomDlg* OKBottomDlg;
