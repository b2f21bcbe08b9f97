// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBoxWatcher.h"
#include "ProgramFixture.h"
#include "ProgramIdentity.h"
#include "SpinEdit.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>

namespace {

// How a button or the check box is pressed here, none of them after the user moved the focus
// onto it.
enum Press : std::uint8_t {
    ByMouse,
    // As a screen reader, switch access or voice control presses it: the focus is not moved
    // first.
    ByAccessibleAction,
    // A press made by the program itself.
    ByClick,
};

// Performs one press of `control` the way `how` names it; everyPressLeavesTheEditedFieldFirst
// rebuilds `how` from its int data column with Press(how).
void press(QAbstractButton* control, Press how) {
    switch (how) {
    case ByMouse:
        QTest::mouseClick(control, Qt::LeftButton);
        break;
    // Goes through the control's accessible action interface. A checkable control (the check box)
    // gets the toggle action and a push button gets the press action, so no mouse or key event is
    // sent.
    case ByAccessibleAction: {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(control)->actionInterface();
        actions->doAction(control->isCheckable() ? QAccessibleActionInterface::toggleAction()
                                                 : QAccessibleActionInterface::pressAction());
        break;
    }
    // click() runs the button's click from code, without any input event and without the test
    // moving the focus.
    case ByClick:
        control->click();
        break;
    }
}

} // namespace

// Qt Test runs the private slots as test functions in the order they are declared. A slot with a
// matching _data slot runs once for each row that slot adds.
class MainWindowTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void startsWithOnlyTheMainWindowAndTheFirstFieldSelected();
    void tabOrderRunsDownTheColumnsAndWraps();
    void driversTabsReachWynikAndComeBack();
    void arrowKeysOnButtonsAndCheckBoxMoveTheFocus();
    void checkBoxSwitchesTheQuestionsTense();
    void wholeCheckBoxTakesTheClick_data();
    void wholeCheckBoxTakesTheClick();
    void spaceAndEnterOnButtonsAndCheckBox();
    void altWAndBareWEndTheProgram_data();
    void altWAndBareWEndTheProgram();
    void closeRequestEndsTheProgramWithOtherWindowsOpen();
    void acceleratorsOpenWindowsWithoutLeavingTheField();
    void bareLetterInASpinFieldIsRefused();
    void pressingWynikLeavesTheEditedFieldFirst();
    void everyPressLeavesTheEditedFieldFirst_data();
    void everyPressLeavesTheEditedFieldFirst();
    void screenReaderNames();
};

void MainWindowTest::startsWithOnlyTheMainWindowAndTheFirstFieldSelected() {
    QVERIFY(Main->isShown());
    QVERIFY(!AboutBox->isShown() && !OKBottomDlg->isShown() && !Informacje->isShown());
    QVERIFY(OKBottomDlg->Label8->text().isEmpty()); // the dialog's show-handler has not run
    QCOMPARE(Main->windowTitle(), ProgramIdentity::mainCaption());
    QCOMPARE(Main->Label2->text(), QStringLiteral("Za ile dni odbędzie się stosunek?"));
    QCOMPARE(Main->Cykl->text(), QStringLiteral("30"));

    // Miesiaczka starts focused with its whole text "0" selected, so typing "7" replaces it rather
    // than giving "07".
    QCOMPARE(UserInput::focused(), Main->Miesiaczka);
    QCOMPARE(Main->Miesiaczka->selectedText(), QStringLiteral("0"));
    UserInput::type(QStringLiteral("7"));
    QCOMPARE(Main->Miesiaczka->text(), QStringLiteral("7"));
    UserInput::type(QStringLiteral("12")); // two characters at the most
    // After "7", the "1" fits as the second character and the "2" is dropped, which leaves "71".
    QCOMPARE(Main->Miesiaczka->text(), QStringLiteral("71"));
}

void MainWindowTest::tabOrderRunsDownTheColumnsAndWraps() {
    const QWidget* expected[] = {Main->Kochali, Main->Stosunek, Main->Cykl,    Main->Button4,
                                 Main->Button3, Main->Button2,  Main->Button1, Main->Miesiaczka};
    // Starting from Miesiaczka, eight Tabs visit every control and land back on Miesiaczka, so the
    // Tab cycle has exactly these eight stops.
    for (const QWidget* control : expected) {
        UserInput::press(Qt::Key_Tab);
        QCOMPARE(UserInput::focused(), control);
    }
    // Backtab from Miesiaczka steps back to Button1, the last stop before the wrap.
    UserInput::press(Qt::Key_Backtab);
    QCOMPARE(UserInput::focused(), Main->Button1);
    // Entering a field by keyboard selects its text.
    UserInput::press(Qt::Key_Tab);
    UserInput::press(Qt::Key_Tab);
    UserInput::press(Qt::Key_Tab);
    // Three Tabs from Button1 pass Miesiaczka and Kochali and reach Stosunek, which then has its
    // "0" selected.
    QCOMPARE(UserInput::focused(), Main->Stosunek);
    QCOMPARE(Main->Stosunek->selectedText(), QStringLiteral("0"));
}

// The Tabs the shell drivers and the bench press, from the first field to "Wynik" and from it
// round to the first field, as CMakeLists.txt sets them and ctest gives them.
void MainWindowTest::driversTabsReachWynikAndComeBack() {
    // qEnvironmentVariableIntValue gives 0 for a variable that is unset or not a number, so the
    // QVERIFY2 below fails instead of passing with no Tab pressed.
    const int toResult = qEnvironmentVariableIntValue("KALMENAR_TABS_TO_RESULT");
    const int fromResult = qEnvironmentVariableIntValue("KALMENAR_TABS_FROM_RESULT");
    QVERIFY2(toResult > 0 && fromResult > 0, "ctest gives no Tab counts");
    QCOMPARE(UserInput::focused(), Main->Miesiaczka);
    for (int i = 0; i < toResult; ++i)
        UserInput::press(Qt::Key_Tab);
    // With the order checked in tabOrderRunsDownTheColumnsAndWraps, Button2 is six Tabs from
    // Miesiaczka and Miesiaczka is two Tabs from Button2. A count passes if it equals 6 or 2 plus
    // any multiple of eight.
    QCOMPARE(UserInput::focused(), Main->Button2);
    for (int i = 0; i < fromResult; ++i)
        UserInput::press(Qt::Key_Tab);
    QCOMPARE(UserInput::focused(), Main->Miesiaczka);
}

void MainWindowTest::arrowKeysOnButtonsAndCheckBoxMoveTheFocus() {
    // TabFocusReason gives the focus as the keyboard would. Each arrow key then moves to a
    // neighbour in the Tab order: Right from Kochali reaches Stosunek, Down from Button1 wraps to
    // Miesiaczka, and Up from Button4 reaches Cykl.
    Main->Kochali->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Right);
    QCOMPARE(UserInput::focused(), Main->Stosunek);
    Main->Button1->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Down);
    QCOMPARE(UserInput::focused(), Main->Miesiaczka);
    Main->Button4->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Up);
    QCOMPARE(UserInput::focused(), Main->Cykl);
    // None of the arrow keys may toggle the check box it starts on.
    QVERIFY(!Main->Kochali->isChecked());
}

void MainWindowTest::checkBoxSwitchesTheQuestionsTense() {
    Main->Kochali->setFocus(Qt::TabFocusReason);
    // Space toggles the focused check box, and checking it turns Label2's question from the future
    // to the past. The mouse click then unchecks it and restores the starting question.
    UserInput::press(Qt::Key_Space);
    QVERIFY(Main->Kochali->isChecked());
    QCOMPARE(Main->Label2->text(), QStringLiteral("Ile dni temu odbył się stosunek?"));
    QTest::mouseClick(Main->Kochali, Qt::LeftButton);
    QVERIFY(!Main->Kochali->isChecked());
    QCOMPARE(Main->Label2->text(), QStringLiteral("Za ile dni odbędzie się stosunek?"));
}

void MainWindowTest::wholeCheckBoxTakesTheClick_data() {
    // Each x lies inside the check box's width, from its mark to its last pixel column. The
    // 129-pixel width makes 128 the last column.
    QTest::addColumn<int>("x"); // in the box of 129 pixels
    QTest::newRow("the mark") << 6;
    QTest::newRow("the caption") << 60;
    QTest::newRow("right of the caption") << 120;
    QTest::newRow("the last pixel") << 128;
}

void MainWindowTest::wholeCheckBoxTakesTheClick() {
    QFETCH(int, x);
    // The click lands at `x` and half the height, and every row must check the box, so the whole
    // widget takes the click, not just the mark or the caption.
    QTest::mouseClick(Main->Kochali, Qt::LeftButton, {}, QPoint(x, Main->Kochali->height() / 2));
    QVERIFY(Main->Kochali->isChecked());
}

void MainWindowTest::spaceAndEnterOnButtonsAndCheckBox() {
    Main->Kochali->setFocus(Qt::TabFocusReason);
    // Neither key may toggle the check box or close a window.
    UserInput::press(Qt::Key_Return); // nothing on the check box
    UserInput::press(Qt::Key_Escape); // nothing anywhere
    QVERIFY(!Main->Kochali->isChecked());

    Main->Button3->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Return);
    QVERIFY(Informacje->isShown());

    // Bringing Main back must return the focus to Button3, where it was when Return opened
    // Informacje.
    Main->showForm();
    QVERIFY(UserInput::waitActive(Main));
    QCOMPARE(UserInput::focused(), Main->Button3);
    Main->Button4->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Space);
    QVERIFY(AboutBox->isShown());
}

void MainWindowTest::altWAndBareWEndTheProgram_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("alt");
    // Alt+W ends the program even from a spin field. A bare W ends it only on a button or the
    // check box, because a spin field refuses a bare letter (see bareLetterInASpinFieldIsRefused).
    QTest::newRow("Alt+W in a field") << "Miesiaczka" << true;
    QTest::newRow("Alt+W on Wynik") << "Button2" << true;
    QTest::newRow("W on O programie") << "Button4" << false;
    QTest::newRow("W on Wynik") << "Button2" << false;
    QTest::newRow("W on the check box") << "Kochali" << false;
}

void MainWindowTest::altWAndBareWEndTheProgram() {
    QFETCH(QString, focus);
    QFETCH(bool, alt);
    // findChild searches by object name, so the focus column must hold a control's object name.
    QWidget* focused = Main->findChild<QWidget*>(focus);
    QVERIFY(focused);
    focused->setFocus(Qt::TabFocusReason);
    // Counts OKBottomDlg's showing signals, so the test can check that the W press never opened
    // the result dialog on its way to ending the program.
    QSignalSpy results(OKBottomDlg, &Form::showing);
    QCOMPARE(UserInput::endsProgram(
                 [alt] { UserInput::press(Qt::Key_W, alt ? Qt::AltModifier : Qt::NoModifier); }),
             0);
    QCOMPARE(results.count(), 0); // "Wynik" shares the letter but comes later
}

void MainWindowTest::closeRequestEndsTheProgramWithOtherWindowsOpen() {
    AboutBox->showForm();
    OKBottomDlg->showForm();
    Informacje->showForm();
    // Closing Main must end the program even while the other three windows are shown.
    QCOMPARE(UserInput::endsProgram([] { Main->close(); }), 0);
}

void MainWindowTest::acceleratorsOpenWindowsWithoutLeavingTheField() {
    // Unlike a button press, an accelerator opens its window without leaving Cykl. The typed "99"
    // stays unadjusted, and Cykl stays Main's focus widget while Informacje is active.
    Main->Cykl->setFocus(Qt::TabFocusReason);
    UserInput::type(QStringLiteral("99"));

    UserInput::press(Qt::Key_I, Qt::AltModifier);
    QVERIFY(Informacje->isShown());
    QVERIFY(UserInput::waitActive(Informacje));
    QCOMPARE(Main->Cykl->text(), QStringLiteral("99"));
    QCOMPARE(Main->focusWidget(), Main->Cykl);

    Main->showForm();
    QVERIFY(UserInput::waitActive(Main));
    QCOMPARE(UserInput::focused(), Main->Cykl);
    UserInput::press(Qt::Key_O, Qt::AltModifier);
    QVERIFY(AboutBox->isShown());
    QCOMPARE(Main->Cykl->text(), QStringLiteral("99"));
    // Alt+O opens only the about box, not the result dialog.
    QVERIFY(!OKBottomDlg->isShown());
}

void MainWindowTest::bareLetterInASpinFieldIsRefused() {
    QSignalSpy refused(Main->Miesiaczka, &SpinEdit::keyRefused);
    UserInput::press(Qt::Key_W);
    UserInput::press(Qt::Key_I);
    QCOMPARE(refused.count(), 2);
    QCOMPARE(Main->Miesiaczka->text(), QStringLiteral("0"));
    QVERIFY(Main->isShown() && !Informacje->isShown());
}

void MainWindowTest::pressingWynikLeavesTheEditedFieldFirst() {
    Main->Cykl->setFocus(Qt::TabFocusReason);
    UserInput::type(QStringLiteral("99"));
    UserInput::press(Qt::Key_I, Qt::AltModifier);
    Main->showForm();
    QVERIFY(UserInput::waitActive(Main));

    // The mouse click takes the focus from Cykl, so Cykl is left and its "99" becomes "35" before
    // the result dialog reads it and shows "35 dni".
    QTest::mouseClick(Main->Button2, Qt::LeftButton);
    QCOMPARE(Main->Cykl->text(), QStringLiteral("35"));
    QVERIFY(OKBottomDlg->isShown());
    QCOMPARE(OKBottomDlg->Label7->text(), QStringLiteral("35 dni"));
}

void MainWindowTest::everyPressLeavesTheEditedFieldFirst_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("fromTheBrowser"); // opened by Alt+I, it is the active window
    QTest::addColumn<QString>("typed");       // into Cykl, which keeps the focus
    QTest::addColumn<QString>("left");        // Cykl once left
    // clang-format off
    QTest::newRow("Wynik by mouse")                 << "Button2" << int(ByMouse)            << false << "99" << "35";
    QTest::newRow("Wynik by its action")            << "Button2" << int(ByAccessibleAction) << false << "99" << "35";
    QTest::newRow("Wynik by its action, 0")         << "Button2" << int(ByAccessibleAction) << false << "0"  << "25";
    QTest::newRow("Wynik by its action, -5")        << "Button2" << int(ByAccessibleAction) << false << "-5" << "25";
    // The "browser" rows first open Informacje with Alt+I, which keeps Cykl focused in Main with
    // its typed text. The press must then leave the field from another window.
    QTest::newRow("Wynik by its action, browser")   << "Button2" << int(ByAccessibleAction) << true  << "99" << "35";
    QTest::newRow("Wynik by click()")               << "Button2" << int(ByClick)            << false << "0"  << "25";
    QTest::newRow("Wynik by click(), browser")      << "Button2" << int(ByClick)            << true  << "0"  << "25";
    QTest::newRow("O programie by its action")      << "Button4" << int(ByAccessibleAction) << false << "99" << "35";
    QTest::newRow("O programie by mouse, browser")  << "Button4" << int(ByMouse)            << true  << "99" << "35";
    // 5 is below Cykl's range, so like 0 and -5 it is left as 25. 99 is left as 35.
    QTest::newRow("Informacje by its action")       << "Button3" << int(ByAccessibleAction) << false << "5"  << "25";
    QTest::newRow("check box by its action")        << "Kochali" << int(ByAccessibleAction) << false << "99" << "35";
    QTest::newRow("check box by action, browser")   << "Kochali" << int(ByAccessibleAction) << true  << "99" << "35";
    // clang-format on
}

// However a control is pressed, the focus moves onto it first, as a click takes it: the field
// being edited is left and brought into its range before the control's handler runs, so that
// the result dialog reads what the main window shows.
void MainWindowTest::everyPressLeavesTheEditedFieldFirst() {
    QFETCH(QString, control);
    QFETCH(int, how);
    QFETCH(bool, fromTheBrowser);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    // The cast to QAbstractButton fits the push buttons and the check box alike.
    auto* pressed = Main->findChild<QAbstractButton*>(control);
    QVERIFY(pressed);
    // errors.boxes must still be 0 at the end: leaving a field with out-of-range text must not
    // show an error box.
    ErrorBoxWatcher errors;
    Main->Cykl->setFocus(Qt::TabFocusReason);
    UserInput::type(typed);
    if (fromTheBrowser) {
        UserInput::press(Qt::Key_I, Qt::AltModifier);
        QVERIFY(UserInput::waitActive(Informacje));
        QCOMPARE(Main->Cykl->text(), typed);
    }

    press(pressed, Press(how));
    QCOMPARE(Main->Cykl->text(), left);
    // Whatever the Press kind, Main's focus must end on the pressed control, as after a mouse
    // click.
    QCOMPARE(Main->focusWidget(), pressed);
    // Each control shows that its handler ran after the field was left. Wynik's dialog shows
    // Cykl's adjusted number, the check box is checked, and the other buttons show the window
    // captioned with their text minus the accelerator's &.
    if (pressed == Main->Button2)
        QCOMPARE(OKBottomDlg->Label7->text(), left + QStringLiteral(" dni"));
    else if (pressed == Main->Kochali)
        QVERIFY(Main->Kochali->isChecked());
    else
        QVERIFY(Program::windowCaptioned(pressed->text().remove(u'&'))->isShown());
    QCOMPARE(errors.boxes, 0);
}

void MainWindowTest::screenReaderNames() {
    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    QCOMPARE(name(Main->Miesiaczka),
             QStringLiteral("Ile dni temu rozpoczęła się ostatnia miesiączka?"));
    QCOMPARE(name(Main->Cykl), QStringLiteral("Ile dni trwa cykl miesięczny?"));
    QCOMPARE(name(Main->Button1), QStringLiteral("Wyjście"));
    QCOMPARE(name(Main->Kochali), QStringLiteral("Stusunek już się odbył"));
    // The click switches Label2's question to the past, and Stosunek's accessible name follows
    // that new text.
    Main->Kochali->click();
    QCOMPARE(name(Main->Stosunek), QStringLiteral("Ile dni temu odbył się stosunek?"));
}

KALMENAR_TEST_MAIN(MainWindowTest)

#include "MainWindowTest.moc"
