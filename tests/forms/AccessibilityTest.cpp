// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the four windows: their roles, the order in which it walks the
// main window, the result dialog's captions linked to their values and what it reads out as the
// dialog opens, the buttons' key bindings, the spin fields' arrows as buttons, the names of the
// controls that show no caption, the topic panes' names.

#include "AssessmentTexts.h"
#include "ProgramFixture.h"
#include "ProgramIdentity.h"
#include "ReaderRoles.h"
#include "SpinEdit.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QList<QObject*> related(QObject* object, QAccessible::Relation kind) {
    QList<QObject*> objects;
    for (const auto& [other, relation] : accessible(object)->relations(kind))
        objects << other->object();
    return objects;
}

QList<QObject*> accessibleChildren(QObject* object) {
    QList<QObject*> objects;
    QAccessibleInterface* parent = accessible(object);
    for (int i = 0; i < parent->childCount(); ++i)
        objects << parent->child(i)->object();
    return objects;
}

// The data tables name controls by their window's caption and their own name: the windows are
// built for each test, after its table. Null if there is no such control.
template <class Control> Control* control(const QString& caption, const QString& name) {
    const QWidget* window = Program::windowCaptioned(caption);
    return window ? window->findChild<Control*>(name) : nullptr;
}

QString keyBinding(QAbstractButton* button) {
    QAccessibleActionInterface* actions = accessible(button)->actionInterface();
    const QStringList bindings = actions->keyBindingsForAction(actions->actionNames().first());
    return bindings.isEmpty() ? QString() : bindings.first();
}

} // namespace

class AccessibilityTest : public ProgramSuite {
    Q_OBJECT

private slots:

    void windowRoles_data();
    void windowRoles();
    void captionsLabelTheirValues_data();
    void captionsLabelTheirValues();
    void mainWindowReadAsShown();
    void resultDialogReadsOutEveryValue_data();
    void resultDialogReadsOutEveryValue();
    void aboutBoxReadsOutEveryText();
    void controlsWithoutCaptionAreNamed_data();
    void controlsWithoutCaptionAreNamed();
    void buttonsOfferTheKeyThatPressesThem_data();
    void buttonsOfferTheKeyThatPressesThem();
    void spinFieldsAreSpinButtons_data();
    void spinFieldsAreSpinButtons();
    void spinFieldEditedByAReader();
    void arrowsArePushButtonsThatStep_data();
    void arrowsArePushButtonsThatStep();
    void decorationsAreLeftOut();
    void shownPaneNamedByItsEntry_data();
    void shownPaneNamedByItsEntry();
};

void AccessibilityTest::windowRoles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("main window") << ProgramIdentity::mainCaption() << int(QAccessible::Window);
    QTest::newRow("result dialog") << "Wynik" << int(QAccessible::Dialog);
    QTest::newRow("about box") << "O programie" << int(QAccessible::Dialog);
    QTest::newRow("information browser") << "Informacje" << int(QAccessible::Dialog);
}

void AccessibilityTest::windowRoles() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QWidget* window = Program::windowCaptioned(name);
    QVERIFY(window);
    QCOMPARE(int(accessible(window)->role()), role);
    QCOMPARE(accessible(window)->text(QAccessible::Name), name);
}

void AccessibilityTest::captionsLabelTheirValues_data() {
    QTest::addColumn<QString>("captionName");
    QTest::addColumn<QString>("valueName");
    // clang-format off
    QTest::newRow("cycle length") << "Label1" << "Label7";
    QTest::newRow("cycle day")    << "Label4" << "Label8";
    QTest::newRow("last period")  << "Label2" << "Label9";
    QTest::newRow("intercourse")  << "Label3" << "Label10";
    QTest::newRow("fertility")    << "Label5" << "Label11";
    // clang-format on
}

void AccessibilityTest::captionsLabelTheirValues() {
    QFETCH(QString, captionName);
    QFETCH(QString, valueName);
    QLabel* caption = control<QLabel>("Wynik", captionName);
    QLabel* value = control<QLabel>("Wynik", valueName);
    QVERIFY(caption && value);
    QVERIFY(Program::pressWynik());
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    QCOMPARE(related(caption, QAccessible::Labelled), QList<QObject*>{value});
    QCOMPARE(related(value, QAccessible::Label), QList<QObject*>{caption});
    QVERIFY(!accessible(value)->text(QAccessible::Name).isEmpty());
}

// Down the left column, each field after the question above it, then down the buttons; the Tab
// order stays as it was.
void AccessibilityTest::mainWindowReadAsShown() {
    const QList<QObject*> shown{Main->Label1,   Main->Miesiaczka, Main->Kochali, Main->Label2,
                                Main->Stosunek, Main->Label3,     Main->Cykl,    Main->Button4,
                                Main->Button3,  Main->Button2,    Main->Button1};
    QCOMPARE(accessibleChildren(Main), shown);
    QAccessibleInterface* window = accessible(Main);
    for (int i = 0; i < window->childCount(); ++i)
        QCOMPARE(window->indexOfChild(window->child(i)), i);
    QList<QObject*> tabbed;
    for (QWidget* control = Main->nextInFocusChain(); control != Main;
         control = control->nextInFocusChain()) {
        if (control->focusPolicy() & Qt::TabFocus)
            tabbed << control;
    }
    QCOMPARE(tabbed, (QList<QObject*>{Main->Miesiaczka, Main->Kochali, Main->Stosunek, Main->Cykl,
                                      Main->Button4, Main->Button3, Main->Button2, Main->Button1}));
}

void AccessibilityTest::resultDialogReadsOutEveryValue_data() {
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("intercourse");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<bool>("done");
    // clang-format off
    QTest::newRow("at start")      << "0"  << "0" << "30" << false;
    QTest::newRow("fertile, past") << "14" << "1" << "28" << true;
    QTest::newRow("future")        << "3"  << "9" << "25" << false;
    // clang-format on
}

// A reader opening a dialog reads out its labels that label nothing or, with none, its
// description: here every caption with its value, row by row, then the verdict.
void AccessibilityTest::resultDialogReadsOutEveryValue() {
    QFETCH(QString, period);
    QFETCH(QString, intercourse);
    QFETCH(QString, cycle);
    QFETCH(bool, done);
    Main->Miesiaczka->setText(period);
    Main->Stosunek->setText(intercourse);
    Main->Cykl->setText(cycle);
    Main->Kochali->setChecked(done);
    QVERIFY(Program::pressWynik());
    QVERIFY(UserInput::waitActive(OKBottomDlg));
    QStringList unrelated;
    QAccessibleInterface* dialog = accessible(OKBottomDlg);
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        if (child->role() == QAccessible::StaticText && child->relations().isEmpty())
            unrelated << child->text(QAccessible::Name);
    }
    QAccessibleInterface* verdict = accessible(OKBottomDlg->Label6);
    QCOMPARE(int(verdict->role()), int(ReaderRoles::paragraph()));
    const QStringList texts = textsOf(reportFor({.CycleLength = cycle.toInt(),
                                                 .DaysSincePeriod = period.toInt(),
                                                 .IntercourseDays = intercourse.toInt(),
                                                 .IntercourseDone = done}));
    // None at all where the verdict can be a paragraph; else only the verdict itself.
    const bool paragraphs = ReaderRoles::paragraph() != QAccessible::StaticText;
    QCOMPARE(unrelated, paragraphs ? QStringList{} : QStringList{texts[5]});
    QCOMPARE(verdict->text(QAccessible::Name), texts[5]);
    const QString readOut = QStringLiteral("Długość trwania cyklu miesięcznego: %1. "
                                           "Dzień cyklu podczas stosunku: %2. "
                                           "Ostatnia miesiączka wystąpiła: %3. "
                                           "Data stosunku: %4. "
                                           "Podczas stosunku dni: %5. %6")
                                .arg(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
    QCOMPARE(dialog->text(QAccessible::Description), readOut);
}

// All its texts in the order shown, the short ones too (the name, the version, the address),
// each a paragraph, so that no label that labels nothing stands before the description.
void AccessibilityTest::aboutBoxReadsOutEveryText() {
    const QString readOut =
        QStringLiteral("%1. Wersja %2. Program przygotował %3. 1. Autor nie ponosi "
                       "odpowiedzialności za skutki działania tego programu. 2. Algorytm "
                       "wykorzystywany w programie jest skuteczny tylko wtedy, gdy miesiączka "
                       "występuje regularnie. 3. Jak do tej pory program nie był testowany... :) "
                       "E-mail: kalmenar@example.org.")
            .arg(QString::fromUtf8(ProgramIdentity::Name),
                 QString::fromUtf8(ProgramIdentity::Version),
                 QString::fromUtf8(ProgramIdentity::Publisher));
    QCOMPARE(accessible(AboutBox)->text(QAccessible::Description), readOut);
    for (QObject* text : accessibleChildren(AboutBox->Panel1))
        QCOMPARE(int(accessible(text)->role()), int(ReaderRoles::paragraph()));
}

void AccessibilityTest::controlsWithoutCaptionAreNamed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("topic list") << "ComboBox1" << int(QAccessible::ComboBox)     << "Temat";
    QTest::newRow("blank pane") << "Pusty"     << int(QAccessible::EditableText) << "Nie wybrano tematu";
    // clang-format on
}

// The browser's list and its blank pane show no caption: a reader names them all the same.
void AccessibilityTest::controlsWithoutCaptionAreNamed() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    Main->Button3->click();
    QVERIFY(UserInput::waitActive(Informacje));
    auto* shown = Informacje->findChild<QWidget*>(control);
    QVERIFY(shown);
    QCOMPARE(int(accessible(shown)->role()), role);
    QCOMPARE(accessible(shown)->text(QAccessible::Name), name);
}

void AccessibilityTest::buttonsOfferTheKeyThatPressesThem_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("binding");
    const QString main = ProgramIdentity::mainCaption();
    const int push = QAccessible::PushButton;
    const int check = QAccessible::CheckBox;
    // "Wynik"'s letter is taken by "Wyjście", which comes first.
    // clang-format off
    QTest::newRow("Wyjście")             << main          << "Button1"  << push  << "Wyjście"                << "Alt+W";
    QTest::newRow("Wynik")               << main          << "Button2"  << push  << "Wynik"                  << "";
    QTest::newRow("Informacje")          << main          << "Button3"  << push  << "Informacje"             << "Alt+I";
    QTest::newRow("O programie")         << main          << "Button4"  << push  << "O programie"            << "Alt+O";
    QTest::newRow("check box")           << main          << "Kochali"  << check << "Stusunek już się odbył" << "";
    QTest::newRow("result's Zamknij")    << "Wynik"       << "OKBtn"    << push  << "Zamknij"                << "Alt+Z";
    QTest::newRow("about box's Zamknij") << "O programie" << "OKButton" << push  << "Zamknij"                << "Alt+Z";
    QTest::newRow("browser's Zamknij")   << "Informacje"  << "Button1"  << push  << "Zamknij"                << "Alt+Z";
    // clang-format on
}

void AccessibilityTest::buttonsOfferTheKeyThatPressesThem() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, binding);
    auto* button = ::control<QAbstractButton>(window, control);
    QVERIFY(button);
    QAccessibleInterface* shown = accessible(button);
    QCOMPARE(int(shown->role()), role);
    QCOMPARE(shown->text(QAccessible::Name), name);
    QCOMPARE(shown->text(QAccessible::Accelerator), binding);
    QCOMPARE(keyBinding(button), binding);
    // The window runs its handlers; the button drives no other control.
    QVERIFY(shown->relations(QAccessible::Controlled).isEmpty());
    QVERIFY(shown->relations(QAccessible::Controller).isEmpty());
}

void AccessibilityTest::spinFieldsAreSpinButtons_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("after");
    // A text out of range reads unclamped, as the field reads it; a value set is clamped.
    // clang-format off
    QTest::newRow("period")        << "Miesiaczka" << "Ile dni temu rozpoczęła się ostatnia miesiączka?" << "7"  << 7  << 0  << 30 << 12 << "12";
    QTest::newRow("intercourse")   << "Stosunek"   << "Za ile dni odbędzie się stosunek?"                << "-5" << -5 << 0  << 15 << 99 << "15";
    QTest::newRow("cycle")         << "Cykl"       << "Ile dni trwa cykl miesięczny?"                    << "99" << 99 << 25 << 35 << 3  << "25";
    QTest::newRow("cycle, empty")  << "Cykl"       << "Ile dni trwa cykl miesięczny?"                    << ""   << 25 << 25 << 35 << 30 << "30";
    // clang-format on
}

// A reader meets each field as a spin button named by its question, with its value and range,
// and its text as in any field.
void AccessibilityTest::spinFieldsAreSpinButtons() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, set);
    QFETCH(QString, after);
    auto* edit = Main->findChild<SpinEdit*>(field);
    QVERIFY(edit);
    edit->setText(text);
    QAccessibleInterface* shown = accessible(edit);
    QCOMPARE(int(shown->role()), int(QAccessible::SpinBox));
    QCOMPARE(shown->text(QAccessible::Name), name);
    QVERIFY(shown->state().editable && shown->state().focusable);
    QAccessibleValueInterface* range = shown->valueInterface();
    QVERIFY(range);
    QCOMPARE(range->currentValue().toInt(), value);
    QCOMPARE(range->minimumValue().toInt(), minimum);
    QCOMPARE(range->maximumValue().toInt(), maximum);
    QCOMPARE(range->minimumStepSize().toInt(), 1);
    QAccessibleTextInterface* read = shown->textInterface();
    QVERIFY(read);
    QCOMPARE(read->characterCount(), text.size());
    QCOMPARE(read->text(0, read->characterCount()), text);
    QCOMPARE(shown->text(QAccessible::Value), text);
    range->setCurrentValue(set);
    QCOMPARE(edit->text(), after);
}

// Its text replaced, inserted into and deleted from as a paste would: unfiltered, within its two
// characters; the caret and the selection read and set.
void AccessibilityTest::spinFieldEditedByAReader() {
    SpinEdit* edit = Main->Stosunek;
    QAccessibleInterface* shown = accessible(edit);
    QAccessibleEditableTextInterface* editing = shown->editableTextInterface();
    QAccessibleTextInterface* read = shown->textInterface();
    QVERIFY(editing && read);
    editing->replaceText(0, read->characterCount(), QStringLiteral("123"));
    QCOMPARE(edit->text(), QStringLiteral("12"));
    editing->deleteText(0, 1);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    editing->insertText(0, QStringLiteral("a"));
    QCOMPARE(edit->text(), QStringLiteral("a2"));
    read->setSelection(0, 1, 2);
    int start = -1;
    int end = -1;
    read->selection(0, &start, &end);
    QCOMPARE(read->selectionCount(), 1);
    QCOMPARE(start, 1);
    QCOMPARE(end, 2);
    QCOMPARE(edit->selectedText(), QStringLiteral("2"));
    read->removeSelection(0);
    QCOMPARE(read->selectionCount(), 0);
    read->setCursorPosition(1);
    QCOMPARE(read->cursorPosition(), 1);
    QCOMPARE(edit->cursorPosition(), 1);
    QVERIFY(read->characterRect(0).isValid());
    QVERIFY(!read->characterRect(2).isValid());
}

void AccessibilityTest::arrowsArePushButtonsThatStep_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("after");
    // From the fields' values at start: 0 (0..30) and 30 (25..35).
    // clang-format off
    QTest::newRow("up")               << "Miesiaczka" << true  << "W górę" << "1";
    QTest::newRow("down")             << "Cykl"       << false << "W dół"  << "29";
    QTest::newRow("down at the edge") << "Miesiaczka" << false << "W dół"  << "0";
    // clang-format on
}

// A reader meets each arrow as a push button of the field, and its press steps the field as a
// click does, the field taking the focus.
void AccessibilityTest::arrowsArePushButtonsThatStep() {
    QFETCH(QString, field);
    QFETCH(bool, up);
    QFETCH(QString, name);
    QFETCH(QString, after);
    auto* edit = Main->findChild<SpinEdit*>(field);
    QVERIFY(edit);
    Main->Button1->setFocus();
    QAbstractButton* arrow = up ? edit->upButton() : edit->downButton();
    QVERIFY(accessibleChildren(edit).contains(arrow));
    QAccessibleInterface* shown = accessible(arrow);
    QCOMPARE(int(shown->role()), int(QAccessible::PushButton));
    QCOMPARE(shown->text(QAccessible::Name), name);
    QAccessibleActionInterface* actions = shown->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Qt shows a reader's press as a button held down for a moment, then clicks it.
    QSignalSpy clicked(arrow, &QAbstractButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(edit->text(), after);
    QCOMPARE(QApplication::focusWidget(), edit);
}

// The result's bevel, and the about box's icon beside the program's name, which says what it shows.
void AccessibilityTest::decorationsAreLeftOut() {
    QVERIFY(!accessibleChildren(OKBottomDlg).contains(OKBottomDlg->Bevel1));
    QCOMPARE(accessibleChildren(OKBottomDlg).size(), 12); // the eleven labels and the button
    QCOMPARE(int(accessible(AboutBox->Panel1)->role()), int(QAccessible::Pane));
    QCOMPARE(accessibleChildren(AboutBox), (QList<QObject*>{AboutBox->Panel1, AboutBox->OKButton}));
    QCOMPARE(accessibleChildren(AboutBox->Panel1),
             (QList<QObject*>{AboutBox->ProductName, AboutBox->Version, AboutBox->Copyright,
                              AboutBox->Comments, AboutBox->Label1, AboutBox->Label2,
                              AboutBox->Label3}));
}

void AccessibilityTest::shownPaneNamedByItsEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pane");
    // clang-format off
    QTest::newRow("Poród")        << "Poród"        << "Porod";
    QTest::newRow("Klimakterium") << "Klimakterium" << "Przekwitanie";
    QTest::newRow("Przekwitanie") << "Przekwitanie" << "Przekwitanie";
    // clang-format on
}

void AccessibilityTest::shownPaneNamedByItsEntry() {
    QFETCH(QString, entry);
    QFETCH(QString, pane);
    Main->Button3->click();
    QVERIFY(UserInput::waitActive(Informacje));
    QComboBox* list = Informacje->ComboBox1;
    list->setFocus(Qt::TabFocusReason);
    while (list->currentText() != entry && list->currentIndex() < list->count() - 1)
        UserInput::press(Qt::Key_Down);
    QCOMPARE(list->currentText(), entry);
    auto* shown = Informacje->findChild<QPlainTextEdit*>(pane);
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(accessible(shown)->text(QAccessible::Name), entry);
}

KALMENAR_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
