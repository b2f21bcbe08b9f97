// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The information browser: a list of topics and a fixed encyclopaedic text for each, one pane per
// text stacked over a blank one. Opened by the main window's "Informacje"; it keeps its state for
// the whole run. Its controls are made once, by ensureBuilt(): the program calls it when it is
// idle after start-up, and the window's first show calls it at the latest, so that start-up pays
// only for the main window.
// Names are the program's fixed ones (Unit4, TInformacje, Pusty...), kept as they are; windows
// reach each other through their global instances (Informacje here), by the program's convention.
#pragma once

#include "Form.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class TInformacje : public Form {
    Q_OBJECT

public:
    TInformacje();
    // Builds the controls from the layout and runs FormCreate, the first time only.
    void ensureBuilt();
    // Whether ensureBuilt() has run: until then every control member is null.
    bool isBuilt() const;

    QPlainTextEdit* Miesiaczka = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPlainTextEdit* Graafa = nullptr;
    QPlainTextEdit* Jajowod = nullptr;
    QPlainTextEdit* Zaplodnienie = nullptr;
    QPlainTextEdit* Jajnik = nullptr;
    QPlainTextEdit* Przekwitanie = nullptr;
    QPlainTextEdit* Ciaza = nullptr;
    QPlainTextEdit* Obiawy = nullptr;
    QPlainTextEdit* Zapobieganie = nullptr;
    QPlainTextEdit* Aborcja = nullptr;
    QPlainTextEdit* Macica = nullptr;
    QPlainTextEdit* Plod = nullptr;
    QPlainTextEdit* Porod = nullptr;
    QPlainTextEdit* Zarodek = nullptr;
    QPlainTextEdit* Pusty = nullptr;

    void Button1Click();
    void ComboBox1Change();
    void FormCreate();
};

extern TInformacje* Informacje;
