// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace {

// The list's entries in their order, and the pane each one shows.
const std::pair<const char*, const char*> Entries[] = {
    {"Aborcja", "Aborcja"},
    {"Ciąża", "Ciaza"},
    {"Jajnik", "Jajnik"},
    {"Jajowód", "Jajowod"},
    {"Klimakterium", "Przekwitanie"},
    {"Macica", "Macica"},
    {"Menstruacja", "Miesiaczka"},
    {"Obiawy ciąży", "Obiawy"},
    {"Pęcherzyk Graafa", "Graafa"},
    {"Płód", "Plod"},
    {"Poród", "Porod"},
    {"Przekwitanie", "Przekwitanie"},
    {"Przerwanie ciąży", "Aborcja"},
    {"Zapłodnienie", "Zaplodnienie"},
    {"Zapobieganie ciąży", "Zapobieganie"},
    {"Zarodek", "Zarodek"},
};

// Searches all of the browser's descendants by object name and returns null when there is none, so
// callers that dereference the result check it first, as verifyShown does.
QPlainTextEdit* pane(const QString& name) {
    return Informacje->findChild<QPlainTextEdit*>(name);
}

// The pane the user sees where the panes lie.
QString paneOnTop() {
    // childAt gives the deepest visible widget at the centre of the blank pane's rectangle,
    // usually a pane's viewport rather than the pane, so the loop climbs to the enclosing
    // QPlainTextEdit. An empty name means no text box lies there.
    QWidget* top = Informacje->childAt(Informacje->Pusty->geometry().center());
    while (top && !qobject_cast<QPlainTextEdit*>(top))
        top = top->parentWidget();
    return top ? top->objectName() : QString();
}

// What is kept of a pane between visits: its scroll position, caret and selection.
struct PaneState {
    int scroll = 0;
    int position = 0;
    int anchor = 0;
    bool operator==(const PaneState&) const = default;
};

// Reads the vertical scroll value and the caret's position and anchor. A state taken before
// leaving a pane is compared with one taken after coming back.
PaneState stateOf(const QPlainTextEdit* text) {
    return {text->verticalScrollBar()->value(), text->textCursor().position(),
            text->textCursor().anchor()};
}

// Into the pane from the list, a selection of its last line, and the scroll bar to its end.
PaneState selectAndScrollToEnd(QPlainTextEdit* text) {
    // Tab moves focus to whatever follows the list in the tab cycle. This reaches the pane only
    // for topics whose pane comes straight after the list; tabCycle shows that Miesiaczka comes
    // after the blank pane instead.
    UserInput::press(Qt::Key_Tab);
    // Ctrl+End puts the caret at the text's end, and Shift+Up then extends a selection one line
    // up, leaving the anchor at the end and the position above it.
    UserInput::press(Qt::Key_End, Qt::ControlModifier);
    UserInput::press(Qt::Key_Up, Qt::ShiftModifier);
    // Scrolling comes after the keys, so it is the last thing to set the scroll value, which
    // therefore equals the scroll bar's maximum.
    text->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    return stateOf(text);
}

// The main window's "Informacje" as the user presses it; false if the browser never becomes
// active.
[[nodiscard]] bool openBrowser() {
    UserInput::press(Qt::Key_I, Qt::AltModifier);
    return UserInput::waitActive(Informacje);
}

// Up or Down in the focused, closed list until `entry` is selected; false if it never is.
[[nodiscard]] bool choose(const QString& entry) {
    // The list gets focus with a Tab reason, as the keyboard would give it, so the arrow presses
    // below go to the list.
    QComboBox* list = Informacje->ComboBox1;
    list->setFocus(Qt::TabFocusReason);
    const int wanted = list->findText(entry);
    // An entry that is not in the list ends here, before any key is pressed.
    if (wanted < 0)
        return false;
    // Each press moves one entry toward `wanted`, and the loop allows at most count() presses, so
    // a key that moves nothing cannot loop forever. Example: from no choice (-1) to the last of 16
    // entries takes 16 Downs, exactly the limit.
    for (int step = 0; step < list->count() && list->currentIndex() != wanted; ++step)
        UserInput::press(list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    return list->currentIndex() == wanted;
}

// The caller checks QTest::currentTestFailed() (KALMENAR_CHECK).
void verifyShown(const QString& entry, const QString& paneName) {
    QCOMPARE(Informacje->ComboBox1->currentText(), entry);
    QCOMPARE(Program::visibleTopicPanes(), QStringList{paneName});
    QCOMPARE(paneOnTop(), paneName);
    // This check comes before the geometry comparison below, which dereferences the pane.
    QVERIFY(pane(paneName));
    // Every topic pane must cover the blank pane's rectangle exactly; paneOnTop depends on this to
    // find the pane the user sees.
    QCOMPARE(pane(paneName)->geometry(), Informacje->Pusty->geometry());
    QCOMPARE(UserInput::focused(), Informacje->ComboBox1);
    QVERIFY(!Informacje->ComboBox1->view()->isVisible());
}

} // namespace

// The slots assume each one starts with the browser hidden and no entry chosen, which the first
// slot checks.
class InformationBrowserTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void firstShowIsBlankWithTheFocusOnZamknij();
    void openedBeforeTheProgramIsIdle();
    void everyEntryShowsItsPane_data();
    void everyEntryShowsItsPane();
    void panesKeepTheirStateAcrossTopics_data();
    void panesKeepTheirStateAcrossTopics();
    void panesIgnoreEditingKeys_data();
    void panesIgnoreEditingKeys();
    void panesSelectAndCopy();
    void pressOnASelectionSelectsAgainAndDragsNothing_data();
    void pressOnASelectionSelectsAgainAndDragsNothing();
    void caretMovesScrollsAndShows();
    void keys_data();
    void keys();
    void tabCycle_data();
    void tabCycle();
    void hidingKeepsEverythingForTheNextShow_data();
    void hidingKeepsEverythingForTheNextShow();
};

void InformationBrowserTest::firstShowIsBlankWithTheFocusOnZamknij() {
    QStringList entries;
    for (const auto& [entry, paneName] : Entries)
        entries << QString::fromUtf8(entry);
    QStringList listed;
    for (int i = 0; i < Informacje->ComboBox1->count(); ++i)
        listed << Informacje->ComboBox1->itemText(i);
    // The list must hold exactly the entries of `Entries`, in the same order, so a topic added to
    // the browser has to be added to that table too. The other slots count rows from it.
    QCOMPARE(listed, entries);
    QVERIFY(!Informacje->isShown());

    QVERIFY(openBrowser());
    QCOMPARE(Informacje->windowTitle(), QStringLiteral("Informacje"));
    QCOMPARE(Informacje->size(), QSize(495, 390));
    // The frame, not the client area, is centred on the screen's full geometry.
    QCOMPARE(Informacje->frameGeometry().topLeft(),
             Form::centredPosition(Informacje->frameGeometry().size(),
                                   Informacje->screen()->geometry()));
    QCOMPARE(Informacje->ComboBox1->currentText(), QString());
    QCOMPARE(Program::visibleTopicPanes(), QStringList());
    QCOMPARE(paneOnTop(), QStringLiteral("Pusty"));
    QVERIFY(Informacje->Pusty->toPlainText().isEmpty());
    // The focus starts on "Zamknij" even though it is not the default button.
    QCOMPARE(UserInput::focused(), Informacje->Button1);
    QVERIFY(!Informacje->Button1->isDefault());

    // Return on the focused "Zamknij" hides the browser, and the main window becomes active again.
    UserInput::press(Qt::Key_Return);
    QVERIFY(!Informacje->isShown());
    QVERIFY(UserInput::waitActive(Main));
}

// "Informacje" pressed before the program has gone idle after start-up: the first show builds the
// window, and building it later changes nothing.
void InformationBrowserTest::openedBeforeTheProgramIsIdle() {
    // The fixture's program is ended and fresh forms are made in `windows`. The click follows
    // showForm with no wait, so nothing that runs once start-up has gone idle has run yet.
    endProgram();
    ProgramForms windows;
    Main->showForm();
    Main->Button3->click();
    QVERIFY(Informacje->isShown());
    QCOMPARE(Informacje->size(), QSize(495, 390));
    QCOMPARE(Informacje->ComboBox1->count(), int(std::size(Entries)));
    QCOMPARE(Informacje->ComboBox1->currentText(), QString());
    QCOMPARE(Program::visibleTopicPanes(), QStringList());
    QCOMPARE(paneOnTop(), QStringLiteral("Pusty"));
    QVERIFY(UserInput::waitActive(Informacje));
    QCOMPARE(UserInput::focused(), Informacje->Button1);

    // A snapshot of the browser's child widgets. After the main window's first paint and the wait,
    // the list must be the same, so no second set of widgets was built.
    const QList<QWidget*> built = Informacje->findChildren<QWidget*>();
    QVERIFY(QTest::qWaitForWindowExposed(Main));
    QTest::qWait(10); // the program's turn after the main window's first paint
    QCOMPARE(Informacje->findChildren<QWidget*>(), built);
    QVERIFY(choose(QStringLiteral("Poród")));
    KALMENAR_CHECK(verifyShown(QStringLiteral("Poród"), QStringLiteral("Porod")));
}

void InformationBrowserTest::everyEntryShowsItsPane_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pane");
    int index = 0;
    for (const auto& [entry, paneName] : Entries) {
        // Each row is tagged by its entry's text; `index` is its place in the list, which matches
        // the table as the first slot checks.
        QTest::newRow(entry) << index << QString::fromUtf8(entry) << QString::fromLatin1(paneName);
        ++index;
    }
}

// Down from the empty list, Up from the last entry, and a click in the opened list.
void InformationBrowserTest::everyEntryShowsItsPane() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, pane);
    QVERIFY(openBrowser());
    QComboBox* list = Informacje->ComboBox1;
    list->setFocus(Qt::TabFocusReason);

    // Starting with no choice, the first Down chooses row 0, so row `index` takes index + 1
    // presses. For example, Klimakterium at index 4 takes five.
    for (int step = 0; step <= index; ++step)
        UserInput::press(Qt::Key_Down);
    KALMENAR_CHECK(verifyShown(entry, pane));

    UserInput::press(Qt::Key_End);
    // End chooses the last entry, and count() - 1 - index Ups come back. For Klimakterium that is
    // 15 - 4 = 11.
    for (int step = list->count() - 1; step > index; --step)
        UserInput::press(Qt::Key_Up);
    KALMENAR_CHECK(verifyShown(entry, pane));

    // The choice is moved away first, so the click below really changes it; for row 0 Home would
    // stay put, so End is used.
    UserInput::press(index == 0 ? Qt::Key_End : Qt::Key_Home);
    QVERIFY(list->currentText() != entry);
    UserInput::press(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* opened = list->view();
    QVERIFY(opened->isVisible());
    const QModelIndex item = opened->model()->index(index, 0);
    // The opened list may not show every row at once, so the item is scrolled into view before its
    // visual rectangle is used.
    opened->scrollTo(item);
    QTest::mouseClick(opened->viewport(), Qt::LeftButton, {}, opened->visualRect(item).center());
    KALMENAR_CHECK(verifyShown(entry, pane));
}

void InformationBrowserTest::panesKeepTheirStateAcrossTopics_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherPane");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<bool>("scrolls"); // longer than the 26 lines a pane shows
    const auto row = [](const char* first, const char* other, const char* otherPane,
                        const char* again, const char* pane, bool scrolls) {
        QTest::addRow("%s, %s, %s", first, other, again)
            << first << other << otherPane << again << pane << scrolls;
    };
    // The second row comes back through Przekwitanie, another entry with the same pane, and the
    // third through Przerwanie ciąży. A state kept in the pane therefore survives either way of
    // reaching it.
    row("Poród", "Zarodek", "Zarodek", "Poród", "Porod", true);
    // Klimakterium's pane fits without scrolling, so its scroll value and maximum are both 0.
    row("Klimakterium", "Macica", "Macica", "Przekwitanie", "Przekwitanie", false);
    row("Aborcja", "Płód", "Plod", "Przerwanie ciąży", "Aborcja", true);
    row("Przerwanie ciąży", "Aborcja", "Aborcja", "Przerwanie ciąży", "Aborcja", true);
}

void InformationBrowserTest::panesKeepTheirStateAcrossTopics() {
    QFETCH(QString, first);
    QFETCH(QString, other);
    QFETCH(QString, otherPane);
    QFETCH(QString, again);
    QFETCH(QString, pane);
    QFETCH(bool, scrolls);
    QVERIFY(openBrowser());
    QVERIFY(choose(first));
    // The leading :: reaches the free function, which the local QString `pane` hides.
    QPlainTextEdit* text = ::pane(pane);
    QVERIFY(text);
    const PaneState left = selectAndScrollToEnd(text);
    QCOMPARE(left.scroll, text->verticalScrollBar()->maximum());
    QCOMPARE(left.scroll > 0, scrolls);
    QVERIFY(left.anchor != left.position);

    // The other topic's pane must replace this one as the only pane visible before coming back.
    QVERIFY(choose(other));
    QCOMPARE(Program::visibleTopicPanes(), QStringList{otherPane});
    QVERIFY(choose(again));
    KALMENAR_CHECK(verifyShown(again, pane));
    QCOMPARE(stateOf(text), left);
}

void InformationBrowserTest::panesIgnoreEditingKeys_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::newRow(name) << key << modifiers;
    };
    row("letter", Qt::Key_A, Qt::NoModifier);
    // Z is the letter of "Zamknij", so a pane must neither type it nor press the button with it;
    // Shift keeps it from being a plain letter row.
    row("Z, the button's letter", Qt::Key_Z, Qt::ShiftModifier);
    row("Space", Qt::Key_Space, Qt::NoModifier);
    row("Enter", Qt::Key_Return, Qt::NoModifier);
    row("Delete", Qt::Key_Delete, Qt::NoModifier);
    row("Backspace", Qt::Key_Backspace, Qt::NoModifier);
    row("Ctrl+V", Qt::Key_V, Qt::ControlModifier);
    row("Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier);
    row("Ctrl+X", Qt::Key_X, Qt::ControlModifier);
}

// With the whole text selected, so that any edit would show.
void InformationBrowserTest::panesIgnoreEditingKeys() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QVERIFY(openBrowser());
    QVERIFY(choose(QStringLiteral("Jajowód")));
    UserInput::press(Qt::Key_Tab);
    QPlainTextEdit* text = Informacje->Jajowod;
    QCOMPARE(UserInput::focused(), text);
    const QString before = text->toPlainText();
    // The revision changes on any edit, even one that leaves the same text, so both it and the
    // text are compared.
    const int revision = text->document()->revision();
    // The selection is made after the snapshots; selecting changes neither the text nor the
    // revision.
    UserInput::press(Qt::Key_A, Qt::ControlModifier);
    // The clipboard holds text, so a paste by Ctrl+V or Shift+Insert would change the pane if it
    // were allowed.
    QApplication::clipboard()->setText(QStringLiteral("wklejony tekst"));

    UserInput::press(key, modifiers);
    QCOMPARE(text->toPlainText(), before);
    QCOMPARE(text->document()->revision(), revision);
    // The browser stays shown, so Enter, Space and Z reached neither "Zamknij" nor a shortcut.
    QVERIFY(Informacje->isShown());
    QCOMPARE(UserInput::focused(), text);
}

void InformationBrowserTest::panesSelectAndCopy() {
    QVERIFY(openBrowser());
    QVERIFY(choose(QStringLiteral("Macica")));
    UserInput::press(Qt::Key_Tab);
    QPlainTextEdit* text = Informacje->Macica;
    QCOMPARE(UserInput::focused(), text);

    UserInput::press(Qt::Key_A, Qt::ControlModifier);
    UserInput::press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text->toPlainText());

    UserInput::press(Qt::Key_Home, Qt::ControlModifier);
    // Shift+End selects to the end of the visual line, so this equals the first block's text only
    // while Macica's first line is not wrapped.
    UserInput::press(Qt::Key_End, Qt::ShiftModifier);
    UserInput::press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), text->document()->firstBlock().text());

    const QRect secondLine = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(1)));
    // The point lies 6 px right of the second line's start, inside its first word, so the
    // double-click selects that word.
    QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, secondLine.center() + QPoint(6, 0));
    const QString word = text->textCursor().selectedText();
    QVERIFY(!word.isEmpty() && !word.contains(u' '));
    QVERIFY(text->document()->findBlockByNumber(1).text().startsWith(word));
}

void InformationBrowserTest::pressOnASelectionSelectsAgainAndDragsNothing_data() {
    QTest::addColumn<QPoint>("releasedAt"); // in the pane's viewport
    QTest::newRow("within the pane") << QPoint(200, 40);
    // Released 60 px left of the viewport's edge, outside the pane.
    QTest::newRow("under the list, outside the pane") << QPoint(-60, 200);
}

// A drag started from a pane would never end (its auto-scroll keeps starting new ones): a press
// on the selected text starts a new selection there, as a desktop's read-only text box does.
void InformationBrowserTest::pressOnASelectionSelectsAgainAndDragsNothing() {
    QFETCH(QPoint, releasedAt);
    QVERIFY(openBrowser());
    QVERIFY(choose(QStringLiteral("Aborcja")));
    UserInput::press(Qt::Key_Tab);
    QPlainTextEdit* text = Informacje->Aborcja;
    UserInput::press(Qt::Key_Home, Qt::ControlModifier);
    // Two Shift+Rights from the text's start select its first two characters.
    UserInput::press(Qt::Key_Right, Qt::ShiftModifier);
    UserInput::press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(text->textCursor().selectedText().size(), 2);

    QWidget* viewport = text->viewport();
    // A caret at position 0, plus 3 px, lands inside the first character, which lies within the
    // selection.
    const QPoint onSelection =
        text->cursorRect(QTextCursor(text->document())).center() + QPoint(3, 0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, onSelection);
    QTest::mouseMove(viewport, releasedAt);
    // Any drag would have a QDrag object under the viewport or the pane, so the check is made
    // while the button is still down.
    const bool dragged =
        !viewport->findChildren<QDrag*>().isEmpty() || !text->findChildren<QDrag*>().isEmpty();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, releasedAt);
    QVERIFY(!dragged);
    // The press placed the caret where it landed and the move selected from there.
    QCOMPARE(text->textCursor().anchor(), text->cursorForPosition(onSelection).position());
    QVERIFY(text->textCursor().hasSelection());
    // After the gesture the window's keys still work: Alt+Z hides the browser.
    UserInput::press(Qt::Key_Z, Qt::AltModifier);
    QVERIFY(!Informacje->isVisible());
}

void InformationBrowserTest::caretMovesScrollsAndShows() {
    const int flashTime = QApplication::cursorFlashTime();
    // With flashing off, the grab below can never catch the caret in its hidden phase.
    QApplication::setCursorFlashTime(0); // a steady caret, to be seen at any moment
    QVERIFY(openBrowser());
    QVERIFY(choose(QStringLiteral("Poród")));
    UserInput::press(Qt::Key_Tab);
    QPlainTextEdit* text = Informacje->Porod;
    QCOMPARE(UserInput::focused(), text);
    const auto line = [text] { return text->textCursor().blockNumber(); };
    QCOMPARE(line(), 0);

    UserInput::press(Qt::Key_Down);
    QCOMPARE(line(), 1);
    UserInput::press(Qt::Key_End);
    QVERIFY(text->textCursor().atBlockEnd());
    UserInput::press(Qt::Key_Home);
    QVERIFY(text->textCursor().atBlockStart());
    // A page moves more than ten lines, since a pane shows 26, and the view scrolls with the
    // caret.
    UserInput::press(Qt::Key_PageDown);
    const int pageDown = line();
    QVERIFY(pageDown > 10);
    QVERIFY(text->verticalScrollBar()->value() > 0);
    UserInput::press(Qt::Key_PageUp);
    QVERIFY(line() < pageDown);
    // PageUp from there returns the view to its top.
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    UserInput::press(Qt::Key_End, Qt::ControlModifier);
    QVERIFY(text->textCursor().atEnd());
    // The end of the text's last line, the 41st, not an empty row below it.
    QCOMPARE(line(), 40);
    QVERIFY(!text->textCursor().block().text().isEmpty());
    QVERIFY(text->verticalScrollBar()->value() > 0);
    // The caret's rectangle lies inside the viewport, so the caret was scrolled into view.
    QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
    QVERIFY(!text->horizontalScrollBar()->isVisible());

    // At the start of an empty line nothing but the caret is drawn.
    QTextBlock empty = text->document()->firstBlock();
    // This stops at the first block whose text is empty.
    while (!empty.text().isEmpty())
        empty = empty.next();
    text->setTextCursor(QTextCursor(empty));
    const QRect caret = text->cursorRect();
    const QImage shown = text->viewport()->grab().toImage();
    // The flash time is restored right after the grab, the only step that needs a steady caret.
    QApplication::setCursorFlashTime(flashTime);
    // The background is sampled 4 px right of the caret, on an empty line where nothing else is
    // drawn.
    const QRgb background = shown.pixel(caret.right() + 4, caret.center().y());
    bool drawn = false;
    for (int x = caret.left(); x <= caret.right(); ++x)
        drawn = drawn || shown.pixel(x, caret.center().y()) != background;
    QVERIFY(drawn);
}

void InformationBrowserTest::keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("hides");
    QTest::addColumn<QString>("entry"); // selected afterwards
    const auto row = [](const char* name, const char* focus, Qt::Key key,
                        Qt::KeyboardModifiers modifiers, bool hides, const char* entry) {
        QTest::newRow(name) << focus << key << modifiers << hides << entry;
    };
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers alt = Qt::AltModifier;
    // clang-format off
    row("Alt+Z in the list",  "ComboBox1", Qt::Key_Z,      alt,  true,  "Macica");
    row("Alt+Z on Zamknij",   "Button1",   Qt::Key_Z,      alt,  true,  "Macica");
    row("Alt+Z in a pane",    "Macica",    Qt::Key_Z,      alt,  true,  "Macica");
    row("z on Zamknij",       "Button1",   Qt::Key_Z,      none, true,  "Macica");
    row("Enter on Zamknij",   "Button1",   Qt::Key_Return, none, true,  "Macica");
    row("Space on Zamknij",   "Button1",   Qt::Key_Space,  none, true,  "Macica");
    // In the list, a plain z chooses the first entry beginning with Z, which is Zapłodnienie.
    row("z in the list",      "ComboBox1", Qt::Key_Z,      none, false, "Zapłodnienie");
    row("z in a pane",        "Macica",    Qt::Key_Z,      none, false, "Macica");
    // Escape never hides the browser, whatever has the focus.
    row("Escape in the list", "ComboBox1", Qt::Key_Escape, none, false, "Macica");
    row("Escape on Zamknij",  "Button1",   Qt::Key_Escape, none, false, "Macica");
    row("Escape in a pane",   "Macica",    Qt::Key_Escape, none, false, "Macica");
    row("Enter in the list",  "ComboBox1", Qt::Key_Return, none, false, "Macica");
    row("Enter in a pane",    "Macica",    Qt::Key_Return, none, false, "Macica");
    // clang-format on
}

void InformationBrowserTest::keys() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, hides);
    QFETCH(QString, entry);
    QVERIFY(openBrowser());
    QVERIFY(choose(QStringLiteral("Macica")));
    // The row names the control by its object name, and the focus is placed on it as Tab would
    // place it.
    QWidget* target = Informacje->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);

    UserInput::press(key, modifiers);
    QCOMPARE(Informacje->isShown(), !hides);
    // Only the list's letter search changes the entry; every other key leaves Macica chosen.
    QCOMPARE(Informacje->ComboBox1->currentText(), entry);
    if (hides) {
        QVERIFY(UserInput::waitActive(Main));
        return;
    }
    // Each row's entry comes from `Entries`, so the search finds it, and its second element names
    // the pane that must be visible.
    const auto shown = std::find_if(std::begin(Entries), std::end(Entries), [&](const auto& row) {
        return QString::fromUtf8(row.first) == entry;
    });
    QCOMPARE(Program::visibleTopicPanes(), QStringList{QString::fromLatin1(shown->second)});
    QCOMPARE(UserInput::focused(), target);
    QVERIFY(!Informacje->ComboBox1->view()->isVisible());
}

void InformationBrowserTest::tabCycle_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("cycle"); // from "Zamknij" on
    const auto row = [](const char* entry, const QStringList& cycle) {
        // An empty entry has no usable text for the row name, so the row is tagged "no topic".
        QTest::newRow(*entry ? entry : "no topic") << QString::fromUtf8(entry) << cycle;
    };
    row("", {"Button1", "ComboBox1", "Pusty"});
    // The blank pane always takes part in the cycle. A visible topic pane comes after it for
    // Miesiaczka but before it for Graafa and Zarodek, so each pane has its own place in the
    // order.
    row("Menstruacja", {"Button1", "ComboBox1", "Pusty", "Miesiaczka"});
    row("Pęcherzyk Graafa", {"Button1", "ComboBox1", "Graafa", "Pusty"});
    row("Zarodek", {"Button1", "ComboBox1", "Zarodek", "Pusty"});
}

// Tab and the arrows on "Zamknij" go round, twice each way; hidden panes are skipped.
void InformationBrowserTest::tabCycle() {
    QFETCH(QString, entry);
    QFETCH(QStringList, cycle);
    QVERIFY(openBrowser());
    if (!entry.isEmpty())
        QVERIFY(choose(entry));
    const auto focusedName = [] { return UserInput::focused()->objectName(); };
    const qsizetype length = cycle.size();

    Informacje->Button1->setFocus(Qt::TabFocusReason);
    // After press `step` the focus is at cycle[step % length]. For a cycle of 3, steps 1 to 6 give
    // 1, 2, 0, 1, 2, 0, ending back on "Zamknij".
    for (qsizetype step = 1; step <= 2 * length; ++step) {
        UserInput::press(Qt::Key_Tab);
        QCOMPARE(focusedName(), cycle[step % length]);
    }
    // Going back from "Zamknij", the indices for a cycle of 3 are 2, 1, 0, 2, 1, 0, so the first
    // Backtab reaches the cycle's last control.
    for (qsizetype step = 2 * length - 1; step >= 0; --step) {
        UserInput::press(Qt::Key_Backtab);
        QCOMPARE(focusedName(), cycle[step % length]);
    }
    // On "Zamknij", Right and Down move like Tab, and Left and Up below move like Backtab.
    for (const Qt::Key forward : {Qt::Key_Right, Qt::Key_Down}) {
        Informacje->Button1->setFocus(Qt::TabFocusReason);
        UserInput::press(forward);
        QCOMPARE(focusedName(), cycle[1]);
    }
    for (const Qt::Key back : {Qt::Key_Left, Qt::Key_Up}) {
        Informacje->Button1->setFocus(Qt::TabFocusReason);
        UserInput::press(back);
        QCOMPARE(focusedName(), cycle.last());
    }
    // None of these keys reached the list, so the chosen entry is unchanged.
    QCOMPARE(Informacje->ComboBox1->currentText(), entry);
}

void InformationBrowserTest::hidingKeepsEverythingForTheNextShow_data() {
    QTest::addColumn<bool>("closeRequest"); // or Alt+Z
    QTest::newRow("close request") << true;
    QTest::newRow("Alt+Z") << false;
}

void InformationBrowserTest::hidingKeepsEverythingForTheNextShow() {
    QFETCH(bool, closeRequest);
    QVERIFY(openBrowser());
    const QPoint moved(40, 30); // where the user dragged it
    // For a window, move() places the frame, which is why the frame's top-left is compared on each
    // show.
    Informacje->move(moved);
    QVERIFY(choose(QStringLiteral("Poród")));
    QPlainTextEdit* text = Informacje->Porod;
    const PaneState left = selectAndScrollToEnd(text);
    QCOMPARE(UserInput::focused(), text);

    // close() returns false because the close request is not accepted, yet the browser is hidden,
    // as the check below shows.
    if (closeRequest)
        QVERIFY(!Informacje->close());
    else
        UserInput::press(Qt::Key_Z, Qt::AltModifier);
    QVERIFY(!Informacje->isShown());
    QVERIFY(UserInput::waitActive(Main));

    for (int show = 0; show < 2; ++show) { // the second while it is open: only to the front
        Main->showForm();
        QVERIFY(UserInput::waitActive(Main));
        QVERIFY(openBrowser());
        QCOMPARE(Informacje->frameGeometry().topLeft(), moved);
        QCOMPARE(Informacje->ComboBox1->currentText(), QStringLiteral("Poród"));
        QCOMPARE(Program::visibleTopicPanes(), QStringList{"Porod"});
        // The pane's scroll position, caret and selection are the same as when the browser was
        // hidden.
        QCOMPARE(stateOf(text), left);
        QCOMPARE(UserInput::focused(), text);
    }
}

KALMENAR_TEST_MAIN(InformationBrowserTest)

#include "InformationBrowserTest.moc"
