// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssessmentTexts.h"
#include "ErrorBoxWatcher.h"
#include "ProgramFixture.h"
#include "SpinEdit.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sets the fields' texts and the check box directly, without focus or typing. No field is ever
// left, so the dialog reads the texts exactly as they stand.
void setInputs(const QString& period, const QString& intercourse, const QString& cycle, bool done) {
    Main->Miesiaczka->setText(period);
    Main->Stosunek->setText(intercourse);
    Main->Cykl->setText(cycle);
    Main->Kochali->setChecked(done);
}

} // namespace

class ResultDialogTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void firstShowReportsTheInitialInputs();
    void readsTheInputsAtTheMomentItOpens_data();
    void readsTheInputsAtTheMomentItOpens();
    void textsStayWhileVisibleAndAreRecomputedOnReopening();
    void closeRequestHidesAndReopeningRecomputes();
    void opensOnlyForInputsInTheFieldsRanges_data();
    void opensOnlyForInputsInTheFieldsRanges();
};

void ResultDialogTest::firstShowReportsTheInitialInputs() {
    // With the starting inputs (Cykl "30", both day fields "0", box unchecked), the dialog shows
    // "30 dni", day "0", "dzisiaj" twice and the not-fertile verdict.
    QVERIFY(Program::pressWynik());
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    QCOMPARE(Program::resultTexts(), QStringList({"30 dni", "0", "dzisiaj", "dzisiaj", "niepłodne",
                                                  utf8(kalmenar::FutureVerdicts.Other)}));
    QCOMPARE(OKBottomDlg->windowTitle(), QStringLiteral("Wynik"));
    QCOMPARE(UserInput::focused(), OKBottomDlg->OKBtn);
    QVERIFY(OKBottomDlg->OKBtn->isDefault());
    // The dialog opens centred: its frame's top-left equals Form::centredPosition for the frame's
    // size on the dialog's own screen.
    QCOMPARE(OKBottomDlg->frameGeometry().topLeft(),
             Form::centredPosition(OKBottomDlg->frameGeometry().size(),
                                   OKBottomDlg->screen()->geometry()));
}

void ResultDialogTest::readsTheInputsAtTheMomentItOpens_data() {
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("intercourse");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QStringList>("texts");

    const auto row = [](const char* name, const char* period, const char* intercourse,
                        const char* cycle, bool done, const QStringList& texts) {
        // `texts` holds the six result texts in the order Program::resultTexts returns them.
        QTest::newRow(name) << period << intercourse << cycle << done << texts;
    };
    using kalmenar::FutureVerdicts;
    using kalmenar::PastVerdicts;

    // clang-format off
    row("fertile, planned today", "14", "0", "28", false,
        {"28 dni", "14", "14 dni temu", "dzisiaj", "płodne", utf8(FutureVerdicts.For(0))});
    // A past intercourse counts back from the period: 1 − 1 gives day 0, which is shown as 25, the
    // last day of a 25-day cycle.
    row("both yesterday: the cycle before", "1", "1", "25", true,
        {"25 dni", "25", "wczoraj", "wczoraj", "niepłodne", utf8(PastVerdicts.For(13))});
    // "05" is read as 5 and the empty Cykl as 25. An intercourse one day ahead puts it on day 5 +
    // 1 = 6.
    row("tomorrow, unnormalised and unreadable text", "05", "1", "", false,
        {"25 dni", "6", "5 dni temu", "jutro", "niepłodne", utf8(FutureVerdicts.For(-6))});
    // Counting back gives 30 − 15 = day 15 of a 35-day cycle.
    row("number phrases", "30", "15", "35", true,
        {"35 dni", "15", "30 dni temu", "15 dni temu", "niepłodne", utf8(PastVerdicts.For(-2))});
    // clang-format on
}

void ResultDialogTest::readsTheInputsAtTheMomentItOpens() {
    QFETCH(QString, period);
    QFETCH(QString, intercourse);
    QFETCH(QString, cycle);
    QFETCH(bool, done);
    QFETCH(QStringList, texts);
    setInputs(period, intercourse, cycle, done);
    QVERIFY(Program::pressWynik());
    QCOMPARE(Program::resultTexts(), texts);
}

void ResultDialogTest::textsStayWhileVisibleAndAreRecomputedOnReopening() {
    QSignalSpy showing(OKBottomDlg, &Form::showing);
    QVERIFY(Program::pressWynik());
    const QStringList first = Program::resultTexts();

    setInputs("14", "0", "28", true);
    Main->Kochali->setChecked(false);
    // While the dialog is shown, pressing Wynik emits no second showing and keeps the first texts,
    // even though every input has changed.
    QVERIFY(Program::pressWynik()); // already open: only brought to the front
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    QCOMPARE(Program::resultTexts(), first);
    QCOMPARE(showing.count(), 1);

    // Z hides the dialog and gives the activation back to Main. Reopening then emits showing again
    // and reads Cykl "28" and the unchecked box.
    UserInput::press(Qt::Key_Z);
    QVERIFY(!OKBottomDlg->isShown());
    QVERIFY(UserInput::waitActive(Main));
    QVERIFY(Program::pressWynik());
    QCOMPARE(showing.count(), 2);
    QCOMPARE(OKBottomDlg->Label7->text(), QStringLiteral("28 dni"));
    QCOMPARE(OKBottomDlg->Label11->text(), QStringLiteral("płodne"));
}

void ResultDialogTest::closeRequestHidesAndReopeningRecomputes() {
    QVERIFY(Program::pressWynik());
    // close() returns false, so the close is refused, yet the dialog ends hidden. Reopening reads
    // Miesiaczka "1", which gives "wczoraj".
    QVERIFY(!OKBottomDlg->close());
    QVERIFY(!OKBottomDlg->isShown());
    Main->Miesiaczka->setText("1");
    QVERIFY(Program::pressWynik());
    QCOMPARE(OKBottomDlg->Label9->text(), QStringLiteral("wczoraj"));
}

void ResultDialogTest::opensOnlyForInputsInTheFieldsRanges_data() {
    QTest::addColumn<bool>("restored"); // or opened by Wynik
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("left");
    // clang-format off
    QTest::newRow("set by a screen reader, 0")      << false << "0"  << "25";
    QTest::newRow("set by a screen reader, 99")     << false << "99" << "35";
    QTest::newRow("typed, restored by the WM, 0")   << true  << "0"  << "25";
    QTest::newRow("typed, restored by the WM, 99")  << true  << "99" << "35";
    // clang-format on
}

// Out-of-range text may stand in a field that no one has left: a screen reader can set the text
// of a field that does not have the focus, and the window manager can bring back the dialog
// minimised on its own while a field is being edited. The dialog still reads the field as it
// stands once left, the main window shows that, and no error reaches the user.
void ResultDialogTest::opensOnlyForInputsInTheFieldsRanges() {
    QFETCH(bool, restored);
    QFETCH(QString, cycle);
    QFETCH(QString, left);
    ErrorBoxWatcher errors;
    // Both paths open the dialog while Cykl holds out-of-range text that has never been left:
    // either the dialog is minimised and restored, or the text is set by accessibility.
    if (restored) {
        QVERIFY(Program::pressWynik());
        QVERIFY(UserInput::waitActive(OKBottomDlg));
        OKBottomDlg->setWindowState(Qt::WindowMinimized);
        Main->showForm();
        QVERIFY(UserInput::waitActive(Main));
        Main->Cykl->setFocus(Qt::TabFocusReason);
        UserInput::type(cycle);
        // Restoring the minimised dialog shows it again while Cykl is still focused with the typed
        // text.
        OKBottomDlg->setWindowState(Qt::WindowNoState);
        QVERIFY(OKBottomDlg->isShown());
    } else {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Main->Cykl);
        // Replacing the text through the accessible editable-text interface changes Cykl without
        // focusing it, so Wynik is pressed with the raw text in place.
        field->editableTextInterface()->replaceText(0, int(Main->Cykl->text().size()), cycle);
        QCOMPARE(Main->Cykl->text(), cycle);
        QVERIFY(Program::pressWynik());
    }
    // Either way Cykl ends with its range-adjusted text, and Label7 shows the same number: 0 gives
    // 25 and 99 gives 35.
    QCOMPARE(Main->Cykl->text(), left);
    QCOMPARE(OKBottomDlg->Label7->text(), left + QStringLiteral(" dni"));
    QCOMPARE(errors.boxes, 0);
}

KALMENAR_TEST_MAIN(ResultDialogTest)

#include "ResultDialogTest.moc"
