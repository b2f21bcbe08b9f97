// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"
#include "ProgramIdentity.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "UserInput.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The two dialogs that close only by their own button, opened as a user opens them; null if the
// main window never became active to open it.
Form* openDialog(const QString& name) {
    // Only "Wynik" opens the result dialog; any other name opens the about box by pressing Alt+O
    // on the main window once it is active.
    if (name == "Wynik")
        return Program::pressWynik() ? OKBottomDlg : nullptr;
    Main->showForm();
    if (!UserInput::waitActive(Main))
        return nullptr;
    UserInput::press(Qt::Key_O, Qt::AltModifier);
    // The about box is returned without waiting for it to become active, so callers follow this
    // with UserInput::waitActive.
    return AboutBox;
}

void addDialogColumn() {
    QTest::addColumn<QString>("dialog");
}

} // namespace

class DialogsTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void closeKeys_data();
    void closeKeys();
    void reappearsWhereItWasLeft_data();
    void reappearsWhereItWasLeft();
    void aboutBoxNeverChanges();
    void disclaimersAreBrokenIntoLines();
};

void DialogsTest::closeKeys_data() {
    addDialogColumn();
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("hides");
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool hides;
    };
    // Each key is pressed in each dialog; hides says whether it must close the dialog. Shift or
    // Ctrl with Enter, Escape and the main window's W must leave it open.
    const Key keys[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"z", Qt::Key_Z, Qt::NoModifier, true},
        {"Z", Qt::Key_Z, Qt::ShiftModifier, true},
        {"Alt+Z", Qt::Key_Z, Qt::AltModifier, true},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, false},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
        {"W, the main window's letter", Qt::Key_W, Qt::NoModifier, false},
    };
    // Two dialogs by ten keys give twenty rows, named for example "Wynik: Enter" or "O programie:
    // Escape".
    for (const char* dialog : {"Wynik", "O programie"}) {
        for (const Key& key : keys)
            QTest::addRow("%s: %s", dialog, key.name)
                << dialog << key.key << key.modifiers << key.hides;
    }
}

void DialogsTest::closeKeys() {
    QFETCH(QString, dialog);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, hides);
    Form* window = openDialog(dialog);
    QVERIFY(window && UserInput::waitActive(window));
    // The dialog must open with the focus on its default button, so that Enter and Space reach
    // that button.
    const auto* button = qobject_cast<QPushButton*>(UserInput::focused());
    QVERIFY2(button, "the focus is not on a button");
    QVERIFY(button->isDefault());

    UserInput::press(key, modifiers);
    // A hidden dialog must hand activation back to the main window; in every row the main window
    // stays shown.
    QCOMPARE(window->isShown(), !hides);
    if (hides)
        QVERIFY(UserInput::waitActive(Main));
    QVERIFY(Main->isShown());
}

void DialogsTest::reappearsWhereItWasLeft_data() {
    addDialogColumn();
    QTest::newRow("Wynik") << "Wynik";
    QTest::newRow("O programie") << "O programie";
}

void DialogsTest::reappearsWhereItWasLeft() {
    QFETCH(QString, dialog);
    Form* window = openDialog(dialog);
    QVERIFY(window && UserInput::waitActive(window));
    // On first opening, the frame's top-left corner is where Form::centredPosition puts a frame of
    // this size on the dialog's screen.
    QCOMPARE(window->frameGeometry().topLeft(),
             Form::centredPosition(window->frameGeometry().size(), window->screen()->geometry()));

    window->move(5, 7);
    // A desktop close request is refused: close() returns false and the form is only hidden, so
    // the same object survives to be reopened.
    QVERIFY(!window->close()); // a close request from the desktop only hides it
    QVERIFY(!window->isShown());
    QCOMPARE(openDialog(dialog), window);
    QVERIFY(UserInput::waitActive(window));
    // The reopened dialog keeps the moved position (5, 7) instead of being centred again.
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(5, 7));
}

void DialogsTest::aboutBoxNeverChanges() {
    const auto contents = [] {
        QStringList texts;
        // Each entry pairs a label's object name with its text, so a label renamed, retexted or
        // added changes the list.
        for (const QLabel* label : AboutBox->findChildren<QLabel*>())
            texts << label->objectName() + u'=' + label->text();
        return texts;
    };
    QCOMPARE(openDialog("O programie"), AboutBox);
    QVERIFY(UserInput::waitActive(AboutBox));
    const QStringList first = contents();
    const QImage picture = AboutBox->ProgramIcon->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));

    // Three close-and-reopen rounds; each must bring back the same AboutBox object before the
    // contents are compared with the first opening.
    for (int i = 0; i < 3; ++i) {
        AboutBox->OKButton->click();
        QCOMPARE(openDialog("O programie"), AboutBox);
    }
    QCOMPARE(contents(), first);
    QCOMPARE(AboutBox->ProgramIcon->pixmap().toImage(), picture);
    // The texts that carry the release facts, joined as the about box joins them.
    for (const QString& text :
         {QStringLiteral("ProductName=") + ProgramIdentity::Name,
          QStringLiteral("Version=Wersja ") + ProgramIdentity::Version,
          QStringLiteral("Copyright=Program przygotował ") + ProgramIdentity::Publisher})
        QVERIFY2(first.contains(text), qPrintable(text));
}

// The disclaimers are too long for one line and are broken, not clipped (TextsFitTest).
void DialogsTest::disclaimersAreBrokenIntoLines() {
    const QFontMetrics metrics(AboutBox->Label1->font());
    // Measured as a single line in the label's font, the first disclaimer is wider than the label,
    // so it fits only if broken into lines.
    QVERIFY(metrics.horizontalAdvance(AboutBox->Label1->text()) > AboutBox->Label1->width());
}

KALMENAR_TEST_MAIN(DialogsTest)

#include "DialogsTest.moc"
