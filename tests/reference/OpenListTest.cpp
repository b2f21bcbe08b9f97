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

void OpenListTest::keysShowTheirTopicAtOnce_data() {
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pane");
    // The list opens with its first entry highlighted, not chosen.
    // clang-format off
    QTest::newRow("Down")             << QList{Qt::Key_Down}                             << "Ciąża"              << "Ciaza";
    QTest::newRow("Down, Down, Down") << QList{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "Jajowód"            << "Jajowod";
    QTest::newRow("Down, Up")         << QList{Qt::Key_Down, Qt::Key_Up}                 << "Aborcja"            << "Aborcja";
    QTest::newRow("End")              << QList{Qt::Key_End}                              << "Zarodek"            << "Zarodek";
    QTest::newRow("End, Up")          << QList{Qt::Key_End, Qt::Key_Up}                  << "Zapobieganie ciąży" << "Zapobieganie";
    QTest::newRow("Page Down")        << QList{Qt::Key_Down, Qt::Key_PageDown}           << "Pęcherzyk Graafa"   << "Graafa";
    // clang-format on
}

void OpenListTest::keysShowTheirTopicAtOnce() {
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, entry);
    QFETCH(QString, pane);
    QAbstractItemView* opened = openList();
    QVERIFY(opened);
    for (const Qt::Key key : keys) {
        QTest::keyClick(opened, key);
        QVERIFY2(opened->isVisible(), "a key that moves the highlight closed the list");
    }
    QCOMPARE(Informacje->ComboBox1->currentText(), entry);
    QCOMPARE(Program::visibleTopicPanes(), QStringList{pane});
    // Closing the list by Escape keeps what the keys chose; Enter chooses it again.
    QTest::keyClick(opened, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());
    QCOMPARE(Program::visibleTopicPanes(), QStringList{pane});
}

void OpenListTest::hoverOnlyHighlights() {
    QAbstractItemView* opened = openList();
    QVERIFY(opened);
    QTest::keyClick(opened, Qt::Key_Down);
    QCOMPARE(Program::visibleTopicPanes(), QStringList{"Ciaza"});
    const QModelIndex macica = opened->model()->index(5, 0);
    QTest::mouseMove(opened->viewport(), opened->visualRect(macica).center());
    QTRY_COMPARE(opened->currentIndex().row(), 5);
    QCOMPARE(Program::visibleTopicPanes(), QStringList{"Ciaza"});
    QTest::mouseClick(opened->viewport(), Qt::LeftButton, {}, opened->visualRect(macica).center());
    QCOMPARE(Program::visibleTopicPanes(), QStringList{"Macica"});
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
