// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "CyclePosition.h"
#include "Layout.h"
#include "ResultReport.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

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
      .wordWrap = true}},
    {&TOKBottomDlg::OKBtn,
     {.name = "OKBtn", .geometry = {160, 236, 89, 25}, .caption = "&Zamknij", .tabOrder = 0}},
};

QString toQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

TOKBottomDlg::TOKBottomDlg() : Form(Frame::Dialog, {400, 266}) {
    setWindowTitle(QStringLiteral("Wynik"));
    buildControls(*this, Layout);
    scaleLayout();
    setDefaultButton(OKBtn);
    // A screen reader reads each value with its caption; opening the dialog, it reads out the
    // one label that labels nothing, the verdict.
    Label1->setBuddy(Label7);
    Label4->setBuddy(Label8);
    Label2->setBuddy(Label9);
    Label3->setBuddy(Label10);
    Label5->setBuddy(Label11);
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
}
