// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QTest>

ProgramFixture::ProgramFixture() {
    Main->showForm();
    waitActive(Main);
    // Until the program is idle after start-up, as a user meets it: the browser is built by then,
    // and what building it queued (its panes' layout among it) is done.
    QVERIFY(QTest::qWaitFor([] { return Informacje->Button1 != nullptr; }));
    QCoreApplication::processEvents();
}

void ProgramFixture::pressWynik() {
    Main->showForm();
    QVERIFY2(waitActive(Main), "the main window did not become active to press Wynik");
    Main->Button2->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
}

QStringList ProgramFixture::resultTexts() {
    return {OKBottomDlg->Label7->text(),  OKBottomDlg->Label8->text(),
            OKBottomDlg->Label9->text(),  OKBottomDlg->Label10->text(),
            OKBottomDlg->Label11->text(), OKBottomDlg->Label6->text()};
}

QStringList ProgramFixture::visibleTopicPanes() {
    QStringList names;
    for (const QPlainTextEdit* pane : Informacje->findChildren<QPlainTextEdit*>()) {
        if (pane != Informacje->Pusty && pane->isVisibleTo(Informacje))
            names << pane->objectName();
    }
    return names;
}

void ProgramSuite::init() {
    m_program = std::make_unique<ProgramFixture>();
}

void ProgramSuite::cleanup() {
    m_program.reset();
}
