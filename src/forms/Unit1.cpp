// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "Accessibility.h"
#include "Layout.h"
#include "ProgramIdentity.h"
#include "SpinEdit.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// ProgramForms sets this as the window is created and clears it before the window is destroyed.
// The handlers below reach the widgets through it rather than through this.
TMain* Main = nullptr;

namespace {

using Row = ControlRow<TMain, QLabel, SpinEdit, QCheckBox, QPushButton>;

// Label2 starts with FutureQuestion because Kochali starts unchecked, and KochaliClick swaps the
// two questions as the box toggles.
const char* const FutureQuestion = "Za ile dni odbędzie się stosunek?";
const char* const PastQuestion = "Ile dni temu odbył się stosunek?";

// In creation order, which is also the order in which accelerators are offered.
const Row Layout[] = {
    {&TMain::Label1,
     {.name = "Label1",
      .geometry = {8, 8, 227, 13},
      .caption = "Ile dni temu rozpoczęła się ostatnia miesiączka?"}},
    {&TMain::Label2, {.name = "Label2", .geometry = {8, 96, 157, 13}, .caption = FutureQuestion}},
    {&TMain::Label3,
     {.name = "Label3", .geometry = {8, 152, 133, 13}, .caption = "Ile dni trwa cykl miesięczny?"}},
    {&TMain::Miesiaczka,
     {.name = "Miesiaczka",
      .geometry = {8, 24, 49, 30},
      .fontPixels = LargeFontPixels,
      .tabOrder = 0,
      .minValue = 0,
      .maxValue = 30,
      .value = 0}},
    {&TMain::Kochali,
     {.name = "Kochali",
      .geometry = {8, 64, 129, 17},
      .caption = "Stusunek już się odbył",
      .tabOrder = 1}},
    {&TMain::Stosunek,
     {.name = "Stosunek",
      .geometry = {8, 112, 49, 30},
      .fontPixels = LargeFontPixels,
      .tabOrder = 2,
      .minValue = 0,
      .maxValue = 15,
      .value = 0}},
    {&TMain::Cykl,
     {.name = "Cykl",
      .geometry = {8, 168, 49, 30},
      .fontPixels = LargeFontPixels,
      .tabOrder = 3,
      .minValue = 25,
      .maxValue = 35,
      .value = 30}},
    {&TMain::Button1,
     {.name = "Button1", .geometry = {248, 176, 97, 25}, .caption = "&Wyjście", .tabOrder = 7}},
    {&TMain::Button2,
     {.name = "Button2", .geometry = {248, 144, 97, 25}, .caption = "&Wynik", .tabOrder = 6}},
    {&TMain::Button3,
     {.name = "Button3", .geometry = {248, 112, 97, 25}, .caption = "&Informacje", .tabOrder = 5}},
    {&TMain::Button4,
     {.name = "Button4", .geometry = {248, 80, 97, 25}, .caption = "&O programie", .tabOrder = 4}},
};

} // namespace

// Every widget pointer stays null until buildControls fills it from Layout, so the buddies and
// connections below must come after it.
TMain::TMain() : Form(Frame::Single, {351, 206}) {
    setWindowTitle(ProgramIdentity::mainCaption());
    buildControls(*this, Layout);
    // A screen reader names each field by the question above it, and walks the window as it is
    // shown, down the left column and then down the buttons, as Tab goes: not in creation order.
    Label1->setBuddy(Miesiaczka);
    Label2->setBuddy(Stosunek);
    Label3->setBuddy(Cykl);
    Accessibility::readInTabOrder(*this);

    // toggled fires on every change of the box, whether by mouse, key or code, so the question
    // always matches the box's state.
    connectHandler(Kochali, &QCheckBox::toggled, &TMain::KochaliClick);
    connectHandler(Button4, &QPushButton::clicked, &TMain::Button4Click);
    connectHandler(Button3, &QPushButton::clicked, &TMain::Button3Click);
    connectHandler(Button2, &QPushButton::clicked, &TMain::Button2Click);
    connectHandler(Button1, &QPushButton::clicked, &TMain::Button1Click);
}

// Checked gives PastQuestion and unchecked gives FutureQuestion. The result dialog reads the box
// itself, never this label.
void TMain::KochaliClick() {
    Main->Label2->setText(
        QString::fromUtf8(Main->Kochali->isChecked() ? PastQuestion : FutureQuestion));
}

void TMain::Button4Click() {
    AboutBox->showForm();
}

void TMain::Button3Click() {
    Informacje->showForm();
}

// Nothing is passed here, because the result dialog reads Cykl, Miesiaczka, Stosunek and Kochali
// itself as it opens.
void TMain::Button2Click() {
    OKBottomDlg->showForm();
}

// Closes the main window through Main, just as the other buttons reach their windows through their
// globals.
void TMain::Button1Click() {
    Main->close();
}
