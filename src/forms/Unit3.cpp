// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "Accessibility.h"
#include "CyclePosition.h"
#include "Layout.h"
#include "ResultReport.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <utility>

TOKBottomDlg* OKBottomDlg = nullptr;

namespace {

using Row = ControlRow<TOKBottomDlg, QFrame, QLabel, QPushButton>;

constexpr Qt::Alignment Caption = Qt::AlignRight | Qt::AlignTop;

// Row by row as laid out: the bevel first, so that it lies under the labels.
const Row Layout[] = {
    {&TOKBottomDlg::Bevel1,
     {.name = "Bevel1", .geometry = {8, 8, 385, 217}, .look = FrameEntry::Look::Bevel}},
    {&TOKBottomDlg::Label1,
     {.name = "Label1",
      .geometry = {24, 16, 176, 13},
      .caption = "Długość trwania cyklu miesięcznego:",
      .alignment = Caption}},
    {&TOKBottomDlg::Label7, {.name = "Label7", .geometry = {208, 16, 169, 13}, .bold = true}},
    {&TOKBottomDlg::Label4,
     {.name = "Label4",
      .geometry = {24, 40, 176, 13},
      .caption = "Dzień cyklu podczas stosunku:",
      .alignment = Caption}},
    // Drawn in the desktop's menu-text colour, which Qt's palette folds into the window text.
    {&TOKBottomDlg::Label8, {.name = "Label8", .geometry = {208, 40, 169, 13}, .bold = true}},
    {&TOKBottomDlg::Label2,
     {.name = "Label2",
      .geometry = {24, 64, 176, 13},
      .caption = "Ostatnia miesiączka wystąpiła:",
      .alignment = Caption}},
    {&TOKBottomDlg::Label9, {.name = "Label9", .geometry = {208, 64, 169, 13}, .bold = true}},
    {&TOKBottomDlg::Label3,
     {.name = "Label3",
      .geometry = {24, 88, 176, 13},
      .caption = "Data stosunku:",
      .alignment = Caption}},
    {&TOKBottomDlg::Label10, {.name = "Label10", .geometry = {207, 88, 169, 13}, .bold = true}},
    {&TOKBottomDlg::Label5,
     {.name = "Label5",
      .geometry = {24, 112, 176, 13},
      .caption = "Podczas stosunku dni:",
      .alignment = Caption}},
    {&TOKBottomDlg::Label11, {.name = "Label11", .geometry = {207, 112, 169, 13}, .bold = true}},
    {&TOKBottomDlg::Label6,
     {.name = "Label6",
      .geometry = {24, 144, 353, 73},
      .bold = true,
      .alignment = Qt::AlignHCenter | Qt::AlignTop,
      .wordWrap = true,
      .paragraph = true}},
    {&TOKBottomDlg::OKBtn,
     {.name = "OKBtn", .geometry = {160, 236, 89, 25}, .caption = "&Zamknij", .tabOrder = 0}},
};

using LabelMember = QLabel* TOKBottomDlg::*;

// Each caption with the value beside it, row by row as shown.
const std::pair<LabelMember, LabelMember> CaptionedValues[] = {
    {&TOKBottomDlg::Label1, &TOKBottomDlg::Label7},
    {&TOKBottomDlg::Label4, &TOKBottomDlg::Label8},
    {&TOKBottomDlg::Label2, &TOKBottomDlg::Label9},
    {&TOKBottomDlg::Label3, &TOKBottomDlg::Label10},
    {&TOKBottomDlg::Label5, &TOKBottomDlg::Label11},
};

QString toQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// What a sighted user reads as the dialog opens: each caption with its value, row by row, then
// the verdict.
QString readOut(const TOKBottomDlg& dialog) {
    QStringList texts;
    for (const auto& [caption, value] : CaptionedValues)
        texts << (dialog.*caption)->text() + u' ' + (dialog.*value)->text();
    return Accessibility::readOut(texts << dialog.Label6->text());
}

} // namespace

TOKBottomDlg::TOKBottomDlg() : Form(Frame::Dialog, {400, 266}) {
    setWindowTitle(QStringLiteral("Wynik"));
    buildControls(*this, Layout);
    scaleLayout();
    setDefaultButton(OKBtn);
    // A screen reader meets each value named by its caption. Opening the dialog, it reads out
    // the dialog's description, which FormShow writes: no label here labels nothing, the verdict
    // being a paragraph.
    for (const auto& [caption, value] : CaptionedValues)
        (this->*caption)->setBuddy(this->*value);
    connectHandler(OKBtn, &QPushButton::clicked, &TOKBottomDlg::OKBtnClick);
    connectHandler(this, &Form::showing, &TOKBottomDlg::FormShow);
}

void TOKBottomDlg::OKBtnClick() {
    OKBottomDlg->hideForm();
}

void TOKBottomDlg::FormShow() {
    // The inputs are read as the main window's fields stand once left. Pressing "Wynik" has left
    // the field being edited; one that no one left (the dialog brought back by the window manager
    // while a field is being edited) or that never had the focus (a screen reader can set a
    // field's text) is brought into its range here all the same, so that the main window shows
    // what the report is for and the assessment always has a report for its input.
    for (SpinEdit* field : {Main->Cykl, Main->Miesiaczka, Main->Stosunek})
        field->bringIntoRange();
    const kalmenar::TCycleInput input{
        .CycleLength = Main->Cykl->value(),
        .DaysSincePeriod = Main->Miesiaczka->value(),
        .IntercourseDays = Main->Stosunek->value(),
        .IntercourseDone = Main->Kochali->isChecked(),
    };
    const kalmenar::TResultReport report =
        kalmenar::BuildResultReport(input, kalmenar::ComputeCyclePosition(input));
    OKBottomDlg->Label7->setText(toQString(report.CycleLengthText));
    OKBottomDlg->Label8->setText(toQString(report.CycleDayText));
    OKBottomDlg->Label9->setText(toQString(report.LastPeriodText));
    OKBottomDlg->Label10->setText(toQString(report.IntercourseText));
    OKBottomDlg->Label11->setText(toQString(report.FertilityText));
    OKBottomDlg->Label6->setText(toQString(report.VerdictText));
    OKBottomDlg->setAccessibleDescription(readOut(*OKBottomDlg));
}
