// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Layout.h"
#include "ProgramIdentity.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

TAboutBox* AboutBox = nullptr;

namespace {

using Row = ControlRow<TAboutBox, QFrame, QLabel, QPushButton>;

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;

// Everything but the button lies on the panel, placed relative to it.
const Row Layout[] = {
    {&TAboutBox::Panel1,
     {.name = "Panel1", .geometry = {8, 8, 281, 241}, .look = FrameEntry::Look::Panel}},
    {&TAboutBox::ProgramIcon,
     {.name = "ProgramIcon", .geometry = {16, 16, 33, 33}, .picture = true, .parent = "Panel1"}},
    {&TAboutBox::ProductName,
     {.name = "ProductName",
      .geometry = {56, 16, 217, 20},
      .caption = "Kalmenar",
      .fontPixels = LargeFontPixels,
      .alignment = Centred,
      .wordWrap = true,
      .parent = "Panel1"}},
    {&TAboutBox::Version,
     {.name = "Version",
      .geometry = {56, 40, 217, 13},
      .caption = "Wersja " KALMENAR_VERSION,
      .alignment = Centred,
      .wordWrap = true,
      .parent = "Panel1"}},
    {&TAboutBox::Copyright,
     {.name = "Copyright",
      .geometry = {8, 80, 265, 13},
      .caption = "Program przygotował Zespół Kalmenar",
      .alignment = Centred,
      .wordWrap = true,
      .parent = "Panel1"}},
    {&TAboutBox::Comments,
     {.name = "Comments",
      .geometry = {8, 112, 265, 33},
      .caption = "1. Autor nie ponosi odpowiedzialności za skutki działania tego programu.",
      .alignment = Centred,
      .wordWrap = true,
      .parent = "Panel1"}},
    {&TAboutBox::Label1,
     {.name = "Label1",
      .geometry = {8, 144, 265, 33},
      .caption = "2. Algorytm wykorzystywany w programie jest skuteczny tylko wtedy, gdy "
                 "miesiączka występuje regularnie.",
      .alignment = Centred,
      .wordWrap = true,
      .parent = "Panel1"}},
    {&TAboutBox::Label2,
     {.name = "Label2",
      .geometry = {8, 176, 265, 17},
      .caption = "3. Jak do tej pory program nie był testowany... :)",
      .alignment = Centred,
      .wordWrap = true,
      .parent = "Panel1"}},
    {&TAboutBox::Label3,
     {.name = "Label3",
      .geometry = {8, 208, 265, 13},
      .caption = "E-mail: kalmenar@example.org",
      .alignment = Centred,
      .wordWrap = true,
      .parent = "Panel1"}},
    {&TAboutBox::OKButton,
     {.name = "OKButton", .geometry = {111, 260, 75, 25}, .caption = "&Zamknij", .tabOrder = 0}},
};

} // namespace

TAboutBox::TAboutBox() : Form(Frame::Dialog, {298, 296}) {
    setWindowTitle(QStringLiteral("O programie"));
    buildControls(*this, Layout);
    scaleLayout();
    setDefaultButton(OKButton);
    connectHandler(OKButton, &QPushButton::clicked, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() {
    AboutBox->hideForm();
}
