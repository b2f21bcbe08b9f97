// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QTest>

QList<Form*> Program::windows() {
    return {Main, AboutBox, OKBottomDlg, Informacje};
}

// The first window whose title matches exactly, in the order windows() lists them; null if none
// does.
Form* Program::windowCaptioned(const QString& caption) {
    for (Form* window : windows()) {
        if (window->windowTitle() == caption)
            return window;
    }
    return nullptr;
}

bool Program::pressWynik() {
    Main->showForm();
    if (!UserInput::waitActive(Main))
        return false;
    // Tab focus, as a user reaching the button by keyboard gives it; Space then clicks the focused
    // button.
    Main->Button2->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Space);
    return true;
}

// Label6 comes last, matching the verdict, which is the report's last field.
QStringList Program::resultTexts() {
    return {OKBottomDlg->Label7->text(),  OKBottomDlg->Label8->text(),
            OKBottomDlg->Label9->text(),  OKBottomDlg->Label10->text(),
            OKBottomDlg->Label11->text(), OKBottomDlg->Label6->text()};
}

// isVisibleTo asks whether the pane shows once the browser does, so the answer holds while the
// browser itself is hidden.
QStringList Program::visibleTopicPanes() {
    QStringList names;
    for (const QPlainTextEdit* pane : Informacje->findChildren<QPlainTextEdit*>()) {
        if (pane != Informacje->Pusty && pane->isVisibleTo(Informacje))
            names << pane->objectName();
    }
    return names;
}

ProgramFixture::ProgramFixture() : m_windows(startProgram()) {}

bool ProgramFixture::waitStarted() {
    if (!UserInput::waitActive(Main) || !QTest::qWaitFor([] { return Informacje->isBuilt(); }))
        return false;
    // Runs what building the browser queued, so a test starts with nothing pending.
    QCoreApplication::processEvents();
    return true;
}

void ProgramSuite::init() {
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY2(m_program->waitStarted(), "the program did not come up as a user meets it");
}

// Drops the fixture after each test function, so the next init starts a fresh program.
void ProgramSuite::cleanup() {
    m_program.reset();
}
