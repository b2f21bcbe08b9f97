// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The information browser's topic list while it is open: a key that moves its highlight shows
// the topic it moves to at once; the mouse only highlights until it clicks.

#include "ProgramFixture.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The list opened from the keyboard, as a user opens it: focus on it, then Alt+Down.
QAbstractItemView* openList() {
    Main->Button3->click();
    if (!UserInput::waitActive(Informacje))
        return nullptr;
    Informacje->ComboBox1->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* opened = Informacje->ComboBox1->view();
    return opened->isVisible() ? opened : nullptr;
}

// The entry at `row` of the list, counted from its end where negative.
QString entryAt(int row) {
    const QComboBox* list = Informacje->ComboBox1;
    return list->itemText(row < 0 ? list->count() + row : row);
}

// The entries whose panes are shown: a shown pane is named by the entry that shows it.
QStringList shownTopics() {
    QStringList entries;
    for (const QString& name : Program::visibleTopicPanes())
        entries << Informacje->findChild<QPlainTextEdit*>(name)->accessibleName();
    return entries;
}

} // namespace

class OpenListTest : public ProgramSuite {
    Q_OBJECT

private slots:

    void keysShowTheirTopicAtOnce_data();
    void keysShowTheirTopicAtOnce();
    void hoverOnlyHighlights();
    void keysThatMoveNothingChooseNothing_data();
    void keysThatMoveNothingChooseNothing();
    void windowKeysActInTheOpenList_data();
    void windowKeysActInTheOpenList();
    void focusComesBackToTheListAfterTheWindowKeys_data();
    void focusComesBackToTheListAfterTheWindowKeys();
};

// The rows by their place in the list, counted from its end where negative: what each entry is
// and which pane shows it are the browser's own (InformationBrowserTest checks them), so that a
// topic added changes nothing here.
void OpenListTest::keysShowTheirTopicAtOnce_data() {
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<int>("row");
    // The list opens with its first entry highlighted, not chosen; a page is eight entries.
    // clang-format off
    QTest::newRow("Down")             << QList{Qt::Key_Down}                             << 1;
    QTest::newRow("Down, Down, Down") << QList{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 3;
    QTest::newRow("Down, Up")         << QList{Qt::Key_Down, Qt::Key_Up}                 << 0;
    QTest::newRow("End")              << QList{Qt::Key_End}                              << -1;
    QTest::newRow("End, Up")          << QList{Qt::Key_End, Qt::Key_Up}                  << -2;
    QTest::newRow("Page Down")        << QList{Qt::Key_Down, Qt::Key_PageDown}           << 8;
    // clang-format on
}

void OpenListTest::keysShowTheirTopicAtOnce() {
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(int, row);
    QAbstractItemView* opened = openList();
    QVERIFY(opened);
    const QString entry = entryAt(row);
    for (const Qt::Key key : keys) {
        QTest::keyClick(opened, key);
        QVERIFY2(opened->isVisible(), "a key that moves the highlight closed the list");
    }
    QCOMPARE(Informacje->ComboBox1->currentText(), entry);
    QCOMPARE(shownTopics(), QStringList{entry});
    // Closing the list by Escape keeps what the keys chose; Enter chooses it again.
    QTest::keyClick(opened, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());
    QCOMPARE(shownTopics(), QStringList{entry});
}

void OpenListTest::hoverOnlyHighlights() {
    QAbstractItemView* opened = openList();
    QVERIFY(opened);
    QTest::keyClick(opened, Qt::Key_Down);
    QCOMPARE(shownTopics(), QStringList{entryAt(1)});
    const QModelIndex hovered = opened->model()->index(5, 0);
    QTest::mouseMove(opened->viewport(), opened->visualRect(hovered).center());
    QTRY_COMPARE(opened->currentIndex().row(), 5);
    QCOMPARE(shownTopics(), QStringList{entryAt(1)});
    QTest::mouseClick(opened->viewport(), Qt::LeftButton, {}, opened->visualRect(hovered).center());
    QCOMPARE(shownTopics(), QStringList{entryAt(5)});
}

void OpenListTest::keysThatMoveNothingChooseNothing_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("hovered"); // the row the pointer rests on first, or -1
    // clang-format off
    QTest::newRow("Escape")                  << Qt::Key_Escape << -1;
    QTest::newRow("Escape on a hovered row") << Qt::Key_Escape << 5;
    QTest::newRow("Shift on a hovered row")  << Qt::Key_Shift  << 5;
    // clang-format on
}

// With nothing chosen yet, the list stays without a choice and the blank pane shows.
void OpenListTest::keysThatMoveNothingChooseNothing() {
    QFETCH(Qt::Key, key);
    QFETCH(int, hovered);
    QAbstractItemView* opened = openList();
    QVERIFY(opened);
    if (hovered >= 0) {
        // From the row above, as a pointer comes.
        for (const int passed : {hovered - 1, hovered})
            QTest::mouseMove(opened->viewport(),
                             opened->visualRect(opened->model()->index(passed, 0)).center());
        QTRY_COMPARE(opened->currentIndex().row(), hovered);
    }
    QTest::keyClick(opened, key);
    QCOMPARE(Informacje->ComboBox1->currentIndex(), -1);
    QCOMPARE(Program::visibleTopicPanes(), QStringList());
}

void OpenListTest::windowKeysActInTheOpenList_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Alt+Z presses Zamknij") << Qt::Key_Z;
    QTest::newRow("Alt+F4 is the close request") << Qt::Key_F4;
}

// The open list holds the keyboard; the window's keys still hide the window, and the list closes
// without choosing.
void OpenListTest::windowKeysActInTheOpenList() {
    QFETCH(Qt::Key, key);
    QAbstractItemView* opened = openList();
    QVERIFY(opened);
    // As the desktop delivers it: to the window, which hands it to the open list.
    QTest::keyClick(Informacje->windowHandle(), key, Qt::AltModifier);
    QVERIFY(!Informacje->isVisible());
    QVERIFY(!opened->isVisible());
    QCOMPARE(Informacje->ComboBox1->currentIndex(), -1);
}

void OpenListTest::focusComesBackToTheListAfterTheWindowKeys_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("topicShown"); // Down in the closed list first, as a user picks one
    // clang-format off
    QTest::newRow("Alt+Z, a topic shown")   << Qt::Key_Z  << true;
    QTest::newRow("Alt+F4, a topic shown")  << Qt::Key_F4 << true;
    QTest::newRow("Alt+Z, the blank pane")  << Qt::Key_Z  << false;
    QTest::newRow("Alt+F4, the blank pane") << Qt::Key_F4 << false;
    // clang-format on
}

// Hidden while its list was open, the window still remembers the list as its focused control:
// shown again, a Down changes the topic, not the caret of a pane.
void OpenListTest::focusComesBackToTheListAfterTheWindowKeys() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, topicShown);
    Main->Button3->click();
    QVERIFY(UserInput::waitActive(Informacje));
    UserInput::press(Qt::Key_Tab);
    QCOMPARE(UserInput::focused(), Informacje->ComboBox1);
    if (topicShown)
        UserInput::press(Qt::Key_Down);
    UserInput::press(Qt::Key_Down, Qt::AltModifier);
    QVERIFY(Informacje->ComboBox1->view()->isVisible());
    QTest::keyClick(Informacje->windowHandle(), key, Qt::AltModifier);
    QVERIFY(!Informacje->isVisible());
    QVERIFY(UserInput::waitActive(Main));

    UserInput::press(Qt::Key_I, Qt::AltModifier);
    QVERIFY(UserInput::waitActive(Informacje));
    QCOMPARE(UserInput::focused(), Informacje->ComboBox1);
    const int before = Informacje->ComboBox1->currentIndex();
    UserInput::press(Qt::Key_Down);
    QCOMPARE(Informacje->ComboBox1->currentIndex(), before + 1);
}

KALMENAR_TEST_MAIN(OpenListTest)

#include "OpenListTest.moc"
