// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "Accessibility.h"
#include "Layout.h"
#include "ProgramIdentity.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

TAboutBox* AboutBox = nullptr;

namespace {

using Row = ControlRow<TAboutBox, QFrame, QLabel, QPushButton>;

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;

// A caption that ends in a release fact or an address, joined at compile time: the table stays
// fixed data.
template <std::size_t HeadSize, std::size_t TailSize>
constexpr std::array<char, HeadSize + TailSize - 1> joined(const char (&head)[HeadSize],
                                                           const char (&tail)[TailSize]) {
    std::array<char, HeadSize + TailSize - 1> text{};
    std::copy_n(tail, TailSize, std::copy_n(head, HeadSize - 1, text.begin()));
    return text;
}

constexpr auto VersionCaption = joined("Wersja ", ProgramIdentity::Version);
constexpr auto CreditCaption = joined("Program przygotował ", ProgramIdentity::Publisher);
constexpr auto EmailCaption = joined("E-mail: ", ProgramIdentity::Email);

// Everything but the button lies on the panel, placed relative to it.
const Row Layout[] = {
    {&TAboutBox::Panel1,
     {.name = "Panel1", .geometry = {8, 8, 281, 241}, .look = FrameEntry::Look::Panel}},
    {&TAboutBox::ProgramIcon,
     {.name = "ProgramIcon", .geometry = {16, 16, 33, 33}, .picture = true, .parent = "Panel1"}},
    {&TAboutBox::ProductName,
     {.name = "ProductName",
      .geometry = {56, 16, 217, 20},
      .caption = ProgramIdentity::Name,
      .fontPixels = LargeFontPixels,
      .alignment = Centred,
      .wordWrap = true,
      .paragraph = true,
      .parent = "Panel1"}},
    {&TAboutBox::Version,
     {.name = "Version",
      .geometry = {56, 40, 217, 13},
      .caption = VersionCaption.data(),
      .alignment = Centred,
      .wordWrap = true,
      .paragraph = true,
      .parent = "Panel1"}},
    {&TAboutBox::Copyright,
     {.name = "Copyright",
      .geometry = {8, 80, 265, 13},
      .caption = CreditCaption.data(),
      .alignment = Centred,
      .wordWrap = true,
      .paragraph = true,
      .parent = "Panel1"}},
    {&TAboutBox::Comments,
     {.name = "Comments",
      .geometry = {8, 112, 265, 33},
      .caption = "1. Autor nie ponosi odpowiedzialności za skutki działania tego programu.",
      .alignment = Centred,
      .wordWrap = true,
      .paragraph = true,
      .parent = "Panel1"}},
    {&TAboutBox::Label1,
     {.name = "Label1",
      .geometry = {8, 144, 265, 33},
      .caption = "2. Algorytm wykorzystywany w programie jest skuteczny tylko wtedy, gdy "
                 "miesiączka występuje regularnie.",
      .alignment = Centred,
      .wordWrap = true,
      .paragraph = true,
      .parent = "Panel1"}},
    {&TAboutBox::Label2,
     {.name = "Label2",
      .geometry = {8, 176, 265, 17},
      .caption = "3. Jak do tej pory program nie był testowany... :)",
      .alignment = Centred,
      .wordWrap = true,
      .paragraph = true,
      .parent = "Panel1"}},
    {&TAboutBox::Label3,
     {.name = "Label3",
      .geometry = {8, 208, 265, 13},
      .caption = EmailCaption.data(),
      .alignment = Centred,
      .wordWrap = true,
      .paragraph = true,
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
    // Opening the box, a reader reads out its description: all its texts, in the order shown.
    // Orca would read only those of three words or more, leaving out the name, the version and the
    // address; so each is a paragraph, none a label that labels nothing.
    QStringList texts;
    for (const QLabel* label : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty()) // not the icon
            texts << label->text();
    }
    setAccessibleDescription(Accessibility::readOut(texts));
    connectHandler(OKButton, &QPushButton::clicked, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() {
    AboutBox->hideForm();
}
