// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Minimised windows: a dialog minimised on its own comes back by its button, computed afresh;
// the whole program minimised and restored gives the activation back to the window that had it.

#include "ProgramFixture.h"
#include "ProgramIdentity.h"
#include "SpinEdit.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class MinimiseTest : public ProgramSuite {
    Q_OBJECT

private slots:

    void dialogMinimisedOnItsOwnComesBackComputedAfresh();
    void restoredProgramActivatesTheWindowThatWasActive_data();
    void restoredProgramActivatesTheWindowThatWasActive();
};

void MinimiseTest::dialogMinimisedOnItsOwnComesBackComputedAfresh() {
    QVERIFY(Program::pressWynik());
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    QCOMPARE(OKBottomDlg->Label8->text(), QStringLiteral("0"));
    OKBottomDlg->setWindowState(Qt::WindowMinimized);
    QVERIFY(!OKBottomDlg->isShown());
    Main->Miesiaczka->setText(QStringLiteral("7"));
    QVERIFY(Program::pressWynik());
    QVERIFY(!OKBottomDlg->isMinimized());
    QVERIFY(OKBottomDlg->isShown());
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    QCOMPARE(OKBottomDlg->Label8->text(), QStringLiteral("7"));
    // Seen by the user again, it keeps its texts until it is closed.
    Main->Miesiaczka->setText(QStringLiteral("9"));
    QVERIFY(Program::pressWynik());
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    QCOMPARE(OKBottomDlg->Label8->text(), QStringLiteral("7"));
}

void MinimiseTest::restoredProgramActivatesTheWindowThatWasActive_data() {
    QTest::addColumn<QString>("active");
    QTest::newRow("result dialog") << "Wynik";
    QTest::newRow("about box") << "O programie";
    QTest::newRow("main window") << ProgramIdentity::mainCaption();
}

void MinimiseTest::restoredProgramActivatesTheWindowThatWasActive() {
    QFETCH(QString, active);
    QVERIFY(Program::pressWynik());
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    AboutBox->showForm();
    Informacje->showForm();
    QVERIFY(UserInput::waitActive(Informacje));
    QWidget* browserFocus = Informacje->focusWidget();
    Form* before = Program::windowCaptioned(active);
    QVERIFY(before);
    before->showForm();
    QVERIFY(UserInput::waitActive(before));

    Main->setWindowState(Qt::WindowMinimized);
    QVERIFY(!Informacje->isVisible());
    Main->showForm(); // the taskbar entry
    QVERIFY(Informacje->isVisible());
    QVERIFY(UserInput::waitActive(before));
    QTRY_COMPARE(QApplication::activeWindow(), before);
    QCOMPARE(Informacje->focusWidget(), browserFocus);
}

KALMENAR_TEST_MAIN(MinimiseTest)

#include "MinimiseTest.moc"
