// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinEdit.h"
#include "TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>

namespace {

// MinInt and MaxInt are used as extreme values in the clamping rows of
// setValueClampsAndWritesDigits, where they must clamp to the nearer bound of 25..35.
constexpr int MinInt = std::numeric_limits<int>::min();
constexpr int MaxInt = std::numeric_limits<int>::max();

// Builds one key click per character of keys, for typingFilter's events column;
// QTestEventList::simulate later replays them on the field in order.
QTestEventList typed(const QString& keys) {
    QTestEventList events;
    events.addKeyClicks(keys);
    return events;
}

// Each key combination becomes one click that carries its own modifiers, and then thenTyped is
// typed, if it is not empty. For example, pressed({Qt::Key_Home, Qt::Key_Right}, "2") on the text
// "1" moves the caret past the digit and then inserts 2, which gives "12".
QTestEventList pressed(std::initializer_list<QKeyCombination> keys, const QString& thenTyped = {}) {
    QTestEventList events;
    for (QKeyCombination key : keys)
        events.addKeyClick(key.key(), key.keyboardModifiers());
    if (!thenTyped.isEmpty())
        events.addKeyClicks(thenTyped);
    return events;
}

// A point of the window well away from the arrow buttons, in a button's coordinates.
QPoint offButton(const QWidget* button) {
    // The up and down buttons sit at x 34 of the 49 px field, so 20 px to the left of them is
    // field x 14. That point is inside the text area and on neither arrow, at the button's middle
    // height.
    return {-20, button->height() / 2};
}

} // namespace

// init builds a new window before each test function and cleanup destroys it, so every test starts
// with the field focused and holding the text "0" that firstFocusOfTheWindowSelectsAll expects.
class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsValueFromText_data();
    void readsValueFromText();
    void setValueClampsAndWritesDigits_data();
    void setValueClampsAndWritesDigits();

    void leavingClampsOnlyOutOfRangeText_data();
    void leavingClampsOnlyOutOfRangeText();
    void windowDeactivationAndPopupsAreNotLeaving_data();
    void windowDeactivationAndPopupsAreNotLeaving();
    void firstFocusOfTheWindowSelectsAll();
    void enteringByKeyboardSelectsAll_data();
    void enteringByKeyboardSelectsAll();
    void clickIntoTextPlacesCaretWithoutSelecting();

    void typingFilter_data();
    void typingFilter();
    void altKeysAreLeftToTheWindow();
    void inputMethodTextIsFiltered_data();
    void inputMethodTextIsFiltered();
    void pasteIsUnfilteredWithinTwoCharacters_data();
    void pasteIsUnfilteredWithinTwoCharacters();
    void upDownKeysStepWithClamp_data();
    void upDownKeysStepWithClamp();
    void textIsNeitherDroppedInNorDraggedOut();

    void arrowButtonsSitStackedAtTheRightEnd();
    void arrowClickStepsOnce_data();
    void arrowClickStepsOnce();
    void arrowPressEntersFieldAndSelectsAll();
    void releaseOffTheArrowMakesNoStep();
    void holdingAnArrowRepeats();
    void movingOffAnArrowPausesTheRepeat();
    void hidingAHeldArrowStopsTheRepeat();

private:
    // The range is set before the text, so the text is read against the new range.
    // readsValueFromText shows that setText itself never clamps.
    void setField(int minValue, int maxValue, const QString& text);

    // The window owns both widgets through Qt parenting. Resetting it in cleanup deletes them, so
    // m_spin and m_other point at nothing until the next init sets them again.
    std::unique_ptr<QWidget> m_window;
    SpinEdit* m_spin = nullptr;
    QLineEdit* m_other = nullptr;
};

// A window holding the spin field, first in the tab order, and a line edit to move the focus to.
void SpinEditTest::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 110);
    m_spin = new SpinEdit(m_window.get());
    // A width of 49 and a height of 30 give the arrow layout checked in
    // arrowButtonsSitStackedAtTheRightEnd: two 15 px buttons stacked at x 34, which is 49 − 15.
    m_spin->setGeometry(8, 24, 49, 30);
    // The two-character limit is what cuts pastes to two characters and makes a typed third digit
    // insert nothing in typingFilter.
    m_spin->setMaxLength(2); // as the main window's fields
    m_other = new QLineEdit(m_window.get());
    m_other->setGeometry(8, 64, 100, 22);
    m_window->show();
    // After this wait the window's first focus has reached the field, which
    // firstFocusOfTheWindowSelectsAll checks without setting any focus itself.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void SpinEditTest::cleanup() {
    m_window.reset();
}

void SpinEditTest::setField(int minValue, int maxValue, const QString& text) {
    m_spin->setRange(minValue, maxValue);
    m_spin->setText(text);
}

// The field reads its text by the reading rule (tested on its own), unclamped, and leaves it as
// it is.
void SpinEditTest::readsValueFromText_data() {
    // The range here is 25..35. The above and below rows show that value() is not clamped, and the
    // empty and unreadable rows fall back to the minimum, 25.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << "30" << 30;
    QTest::newRow("above the range") << "99" << 99;
    QTest::newRow("below the range") << "-5" << -5;
    QTest::newRow("hexadecimal") << "$A" << 10;
    QTest::newRow("empty") << "" << 25;
    QTest::newRow("unreadable") << "1-" << 25;
}

void SpinEditTest::readsValueFromText() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    setField(25, 35, text);
    QCOMPARE(m_spin->value(), expected);
    // Comparing the text shows that reading the value leaves the text exactly as it was set.
    QCOMPARE(m_spin->text(), text);
}

// In the last row the range is 10..5, and the value 3 gives "10". A maximum below the minimum is
// raised to it, so both bounds become 10.
void SpinEditTest::setValueClampsAndWritesDigits_data() {
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("in range") << 25 << 35 << 30 << "30";
    QTest::newRow("minimum") << 25 << 35 << 25 << "25";
    QTest::newRow("maximum") << 25 << 35 << 35 << "35";
    QTest::newRow("below") << 25 << 35 << 24 << "25";
    QTest::newRow("above") << 25 << 35 << 36 << "35";
    QTest::newRow("int min") << 25 << 35 << MinInt << "25";
    QTest::newRow("int max") << 25 << 35 << MaxInt << "35";
    QTest::newRow("negative") << -9 << 9 << -7 << "-7";
    QTest::newRow("maximum below minimum is raised") << 10 << 5 << 3 << "10";
}

void SpinEditTest::setValueClampsAndWritesDigits() {
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(int, value);
    QFETCH(QString, expected);
    // "+1" is a text that setValue would never write, so every expected string proves that
    // setValue rewrote the text.
    setField(minValue, maxValue, QStringLiteral("+1"));
    m_spin->setValue(value);
    QCOMPARE(m_spin->text(), expected);
}

// Only a readable value outside the range is replaced by the nearer bound. For example, "$F" reads
// as 15, which in 25..35 becomes "25". In-range text keeps its own form ("05", "+7"), and
// unreadable text is left alone instead of being replaced by the fallback value.
void SpinEditTest::leavingClampsOnlyOutOfRangeText_data() {
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char* name, int minValue, int maxValue, const char* text,
                        const char* expected) {
        QTest::newRow(name) << minValue << maxValue << text << expected;
    };
    row("above 25..35", 25, 35, "99", "35");
    row("below 25..35", 25, 35, "5", "25");
    row("negative in 0..30", 0, 30, "-5", "0");
    row("hex below 25..35", 25, 35, "$F", "25");
    row("in range", 25, 35, "30", "30");
    row("leading zero stays", 0, 30, "05", "05");
    row("plus sign stays", 0, 30, "+7", "+7");
    row("empty stays", 25, 35, "", "");
    row("lone minus stays", 0, 15, "-", "-");
    row("sign after digit stays", 0, 15, "1-", "1-");
    row("separator stays", 0, 15, ",", ",");
}

void SpinEditTest::leavingClampsOnlyOutOfRangeText() {
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // All three ways of leaving run within each row. The way's name is the failure message.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Tab", [this] { QTest::keyClick(m_spin, Qt::Key_Tab); }},
        {"Shift+Tab", [this] { QTest::keyClick(m_spin, Qt::Key_Tab, Qt::ShiftModifier); }},
        {"click", [this] { QTest::mouseClick(m_other, Qt::LeftButton); }},
    };
    for (const auto& [way, leave] : ways) {
        // The previous way moved focus to m_other, so the field is focused again before its text
        // is set.
        m_spin->setFocus(Qt::OtherFocusReason);
        setField(minValue, maxValue, text);
        leave();
        // Both Tab and Shift+Tab reach m_other because the arrows have Qt::NoFocus, which leaves
        // only two focusable widgets in the window.
        QVERIFY2(m_other->hasFocus(), way);
        QVERIFY2(m_spin->text() == expected, way);
    }
}

void SpinEditTest::windowDeactivationAndPopupsAreNotLeaving_data() {
    QTest::addColumn<bool>("popup");
    QTest::newRow("another window") << false;
    QTest::newRow("popup menu") << true;
}

void SpinEditTest::windowDeactivationAndPopupsAreNotLeaving() {
    QFETCH(bool, popup);
    setField(25, 35, QStringLiteral("99"));
    // One character is selected, the second "9", so the check at the end can tell that this
    // selection survived and was not replaced by select-all.
    m_spin->setSelection(1, 1);

    // elsewhere owns whichever window takes the activation. Resetting it closes that window or the
    // popup before m_window is activated again.
    std::unique_ptr<QWidget> elsewhere;
    if (popup) {
        auto* menu = new QMenu;
        menu->addAction(QStringLiteral("Pozycja"));
        menu->popup(m_window->mapToGlobal(QPoint(20, 20)));
        elsewhere.reset(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(QApplication::activePopupWidget(), menu);
    } else {
        elsewhere = std::make_unique<QWidget>();
        elsewhere->show();
        elsewhere->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(elsewhere.get()));
        // Only the other-window case checks that keyboard focus is gone. The check after this
        // shows the window still names the field as its focus widget.
        QVERIFY(!m_spin->hasFocus());
    }
    QCOMPARE(m_spin->text(), "99");
    QCOMPARE(m_window->focusWidget(), m_spin);

    elsewhere.reset();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Focus comes back to the field only after activation events arrive, so this check retries
    // until it passes.
    QTRY_VERIFY(m_spin->hasFocus());
    QCOMPARE(m_spin->text(), "99");
    QCOMPARE(m_spin->selectionStart(), 1);
    QCOMPARE(m_spin->selectedText(), "9");
}

void SpinEditTest::firstFocusOfTheWindowSelectsAll() {
    QVERIFY(m_spin->hasFocus());
    QCOMPARE(m_spin->selectedText(), "0");
    // The initial "0" is wholly selected, so a typed 7 replaces it and gives "7", not "07" or
    // "70".
    QTest::keyClick(m_spin, '7');
    QCOMPARE(m_spin->text(), "7");
}

void SpinEditTest::enteringByKeyboardSelectsAll_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void SpinEditTest::enteringByKeyboardSelectsAll() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    setField(0, 30, QStringLiteral("12"));
    m_other->setFocus(Qt::OtherFocusReason);
    // The field is the only other focusable widget, so both directions land on it with all of "12"
    // selected.
    QTest::keyClick(m_other, Qt::Key_Tab, modifiers);
    QVERIFY(m_spin->hasFocus());
    QCOMPARE(m_spin->selectedText(), "12");
    QTest::keyClick(m_spin, '7');
    QCOMPARE(m_spin->text(), "7");
}

void SpinEditTest::clickIntoTextPlacesCaretWithoutSelecting() {
    setField(0, 30, QStringLiteral("12"));
    m_other->setFocus(Qt::OtherFocusReason);
    // A click 2 px in from the left edge puts the caret at 0 and selects nothing, unlike entering
    // by keyboard.
    QTest::mouseClick(m_spin, Qt::LeftButton, {}, QPoint(2, m_spin->height() / 2));
    QVERIFY(m_spin->hasFocus());
    QVERIFY(!m_spin->hasSelectedText());
    QCOMPARE(m_spin->cursorPosition(), 0);
}

void SpinEditTest::typingFilter_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("refusals");

    // refusals counts keyRefused emissions. "third digit" inserts nothing without a refusal
    // because the length limit stops it, while Enter is refused even though it never inserts text.
    // Ctrl shortcuts and Escape are not refused.
    const auto row = [](const char* name, const char* initial, const QTestEventList& events,
                        const char* expected, int refusals) {
        QTest::newRow(name) << initial << events << expected << refusals;
    };
    // Combines Control with a key into the QKeyCombination that pressed() takes.
    const auto ctrl = [](Qt::Key key) { return Qt::ControlModifier | key; };
    row("digits", "", typed("12"), "12", 0);
    row("third digit", "12", typed("3"), "12", 0);
    row("signs", "", typed("+-"), "+-", 0);
    row("decimal separator", "1", typed(","), "1,", 0);
    row("full stop is not the separator", "1", typed("."), "1", 1);
    row("letter", "1", typed("a"), "1", 1);
    row("capital letter", "1", typed("W"), "1", 1);
    row("letter between digits", "", typed("1x2"), "12", 1);
    row("space", "", typed(" 1"), "1", 1);
    row("dollar", "", typed("$"), "", 1);
    row("Enter", "7", pressed({Qt::Key_Return}), "7", 1);
    row("keypad Enter", "7", pressed({Qt::Key_Enter}), "7", 1);
    row("Ctrl+Enter", "7", pressed({ctrl(Qt::Key_Return)}), "7", 1);
    row("Backspace", "12", pressed({Qt::Key_Backspace}), "1", 0);
    row("Home, Delete", "12", pressed({Qt::Key_Home, Qt::Key_Delete}), "2", 0);
    row("Left moves the caret", "1", pressed({Qt::Key_Left}, "2"), "21", 0);
    row("Right moves the caret", "1", pressed({Qt::Key_Home, Qt::Key_Right}, "2"), "12", 0);
    row("Ctrl+A then a digit", "12", pressed({ctrl(Qt::Key_A)}, "7"), "7", 0);
    // Typing 5 and then undoing returns the field to empty, so undo still works for typed text.
    row("Ctrl+Z", "", pressed({Qt::Key_5, ctrl(Qt::Key_Z)}), "", 0);
    row("unknown Ctrl+letter inserts nothing", "1", pressed({ctrl(Qt::Key_Q)}), "1", 0);
    row("Escape", "1", pressed({Qt::Key_Escape}), "1", 0);
}

void SpinEditTest::typingFilter() {
    QFETCH(QString, initial);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    QFETCH(int, refusals);
    setField(0, 30, initial);
    // The spy is attached after setField, so setting the initial text cannot add to the count.
    QSignalSpy refused(m_spin, &SpinEdit::keyRefused);
    events.simulate(m_spin);
    QCOMPARE(m_spin->text(), expected);
    QCOMPARE(refused.count(), refusals);
}

void SpinEditTest::altKeysAreLeftToTheWindow() {
    setField(0, 30, QStringLiteral("1"));
    QSignalSpy refused(m_spin, &SpinEdit::keyRefused);
    for (auto [key, text] : {std::pair{Qt::Key_W, "w"}, std::pair{Qt::Key_5, "5"}}) {
        // Qt events start accepted, so an unaccepted press shows that the field ignored it and let
        // it go on to the window. The digit 5 with Alt neither inserts text nor counts as refused.
        QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, QString::fromLatin1(text));
        QApplication::sendEvent(m_spin, &press);
        QVERIFY2(!press.isAccepted(), text);
    }
    QCOMPARE(m_spin->text(), "1");
    QCOMPARE(refused.count(), 0);
}

void SpinEditTest::inputMethodTextIsFiltered_data() {
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("refusals");
    // After setText the caret is at the end, so a committed "7" appends to "1" and gives "17". A
    // committed letter goes through the same filter as keys and is refused once.
    QTest::newRow("digit") << QStringLiteral("7") << QStringLiteral("17") << 0;
    QTest::newRow("letter") << QStringLiteral("ą") << QStringLiteral("1") << 1;
}

void SpinEditTest::inputMethodTextIsFiltered() {
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    QFETCH(int, refusals);
    setField(0, 30, QStringLiteral("1"));
    QSignalSpy refused(m_spin, &SpinEdit::keyRefused);
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(m_spin, &event);
    QCOMPARE(m_spin->text(), expected);
    QCOMPARE(refused.count(), refusals);
}

void SpinEditTest::pasteIsUnfilteredWithinTwoCharacters_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char* name, const char* initial, bool selectAll,
                        const char* clipboard, const char* expected) {
        QTest::newRow(name) << initial << selectAll << clipboard << expected;
    };
    // Pasting skips the character filter, so refusals stay 0 even for "a ". Only the two-character
    // limit cuts the pasted text. For example, "234" after "1" fits one character and gives "12",
    // and "$F0" over the selected "12" gives "$F".
    row("long text is cut", "", false, "12345", "12");
    row("fills the one place left", "1", false, "234", "12");
    row("full field takes nothing", "12", false, "3", "12");
    row("replaces the selection", "12", true, "$F0", "$F");
    row("refused characters pass", "", false, "a ", "a ");
}

void SpinEditTest::pasteIsUnfilteredWithinTwoCharacters() {
    QFETCH(QString, initial);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    setField(0, 30, initial);
    if (selectAll)
        m_spin->selectAll();
    // This uses the session's real clipboard.
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy refused(m_spin, &SpinEdit::keyRefused);
    QTest::keyClick(m_spin, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_spin->text(), expected);
    QCOMPARE(refused.count(), 0);
}

void SpinEditTest::upDownKeysStepWithClamp_data() {
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, int minValue, int maxValue, const char* initial, Qt::Key key,
                  const char* expected) {
        QTest::newRow(name) << minValue << maxValue << QString::fromLatin1(initial) << key
                            << QString::fromLatin1(expected);
    };

    // Up and Down read the value, step by one, clamp into the range and write plain digits with
    // all of them selected. An out-of-range value is clamped, not stepped: "99" in 25..35 gives 35
    // for either key. Unreadable text steps from the minimum: an empty field in 25..35 reads as
    // 25, and Up gives 26. At the int limits the value stays put without overflowing.
    row("Up", 25, 35, "30", Qt::Key_Up, "31");
    row("Down", 25, 35, "30", Qt::Key_Down, "29");
    row("Up at maximum", 25, 35, "35", Qt::Key_Up, "35");
    row("Down at minimum", 0, 30, "0", Qt::Key_Down, "0");
    row("Up from above", 25, 35, "99", Qt::Key_Up, "35");
    row("Down from above", 25, 35, "99", Qt::Key_Down, "35");
    row("Up from below", 25, 35, "5", Qt::Key_Up, "25");
    row("Up from negative", 0, 30, "-5", Qt::Key_Up, "0");
    row("Up normalises", 0, 30, "05", Qt::Key_Up, "6");
    row("Down normalises", 0, 30, "+7", Qt::Key_Down, "6");
    row("Up on empty", 0, 15, "", Qt::Key_Up, "1");
    row("Down on empty", 0, 15, "", Qt::Key_Down, "0");
    row("Up on empty in 25..35", 25, 35, "", Qt::Key_Up, "26");
    row("Up on minus", 0, 15, "-", Qt::Key_Up, "1");
    row("Down on minus", 0, 15, "-", Qt::Key_Down, "0");
    row("Up on plus", 0, 15, "+", Qt::Key_Up, "1");
    row("Up on sign after digit", 0, 15, "1-", Qt::Key_Up, "1");
    row("Up on separator", 0, 15, ",", Qt::Key_Up, "1");
    row("Up at int max", MinInt, MaxInt, "2147483647", Qt::Key_Up, "2147483647");
    row("Down at int min", MinInt, MaxInt, "-2147483648", Qt::Key_Down, "-2147483648");
}

void SpinEditTest::upDownKeysStepWithClamp() {
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, initial);
    QFETCH(Qt::Key, key);
    QFETCH(QString, expected);
    // Eleven is the length of "-2147483648", so the int-limit rows fit. Every other row's text is
    // two characters or fewer.
    m_spin->setMaxLength(11); // room for any int
    setField(minValue, maxValue, initial);
    QSignalSpy refused(m_spin, &SpinEdit::keyRefused);
    QTest::keyClick(m_spin, key);
    QCOMPARE(m_spin->text(), expected);
    QCOMPARE(m_spin->selectedText(), expected);
    QCOMPARE(refused.count(), 0);
}

// The field takes text only by keys and by Paste; its selected text cannot be dragged away.
void SpinEditTest::textIsNeitherDroppedInNorDraggedOut() {
    QMimeData dropped;
    dropped.setText(QStringLiteral("A"));
    // The center x of the 49 px field is 24, so 10 px to the left is x 14, over the text and clear
    // of the arrows at x 34 and beyond.
    const QPoint at = m_spin->rect().center() - QPoint(10, 0);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(m_spin, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(m_spin, &drop);
    // "0" is the text init left in the field, so the drop changed nothing.
    QCOMPARE(m_spin->text(), QStringLiteral("0"));

    // Tab focus selects all, so the press below lands on selected text, where a drag would
    // otherwise start.
    m_spin->setFocus(Qt::TabFocusReason);
    QVERIFY(m_spin->hasSelectedText());
    QTest::mousePress(m_spin, Qt::LeftButton, {}, QPoint(4, m_spin->height() / 2));
    // m_other's center is window point (57, 75). Subtracting the field's position (8, 24) gives
    // (49, 51) in the field's own coordinates.
    QTest::mouseMove(m_spin, m_other->geometry().center() - m_spin->pos());
    // A QDrag child is looked for before the release, while a drag started by the move would still
    // exist.
    const bool dragged = !m_spin->findChildren<QDrag*>().isEmpty();
    QTest::mouseRelease(m_spin, Qt::LeftButton, {}, m_other->geometry().center() - m_spin->pos());
    QVERIFY(!dragged);
    QCOMPARE(m_spin->text(), QStringLiteral("0"));
}

void SpinEditTest::arrowButtonsSitStackedAtTheRightEnd() {
    QWidget* up = m_spin->upButton();
    QWidget* down = m_spin->downButton();
    // The 15 px squares fill the field's 30 px height, one above the other, against its right edge
    // at 49.
    QCOMPARE(up->geometry(), QRect(34, 0, 15, 15));
    QCOMPARE(down->geometry(), QRect(34, 15, 15, 15));
    QVERIFY(up->isVisible() && down->isVisible());
    // With no focus policy the arrows stay out of the Tab order, which the leaving tests rely on.
    QCOMPARE(up->focusPolicy(), Qt::NoFocus);
    QCOMPARE(down->focusPolicy(), Qt::NoFocus);
    QCOMPARE(up->accessibleName(), QStringLiteral("W górę"));
    QCOMPARE(down->accessibleName(), QStringLiteral("W dół"));
}

void SpinEditTest::arrowClickStepsOnce_data() {
    QTest::addColumn<bool>("upArrow");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("expected");
    // The range is 25..35. In "down on empty", the empty text reads as 25, and stepping down to 24
    // clamps back to 25.
    const auto row = [](const char* name, bool upArrow, const char* initial, const char* expected) {
        QTest::newRow(name) << upArrow << initial << expected;
    };
    row("up", true, "30", "31");
    row("down", false, "30", "29");
    row("up at maximum", true, "35", "35");
    row("up from above", true, "99", "35");
    row("down on empty", false, "", "25");
}

void SpinEditTest::arrowClickStepsOnce() {
    QFETCH(bool, upArrow);
    QFETCH(QString, initial);
    QFETCH(QString, expected);
    setField(25, 35, initial);
    // One press-and-release steps once and leaves the new text selected.
    QTest::mouseClick(upArrow ? m_spin->upButton() : m_spin->downButton(), Qt::LeftButton);
    QCOMPARE(m_spin->text(), expected);
    QCOMPARE(m_spin->selectedText(), expected);
}

void SpinEditTest::arrowPressEntersFieldAndSelectsAll() {
    setField(0, 30, QStringLiteral("12"));
    m_other->setFocus(Qt::OtherFocusReason);
    QWidget* up = m_spin->upButton();
    // The press alone focuses the field and selects "12", but does not step. The step to 13 comes
    // with the release.
    QTest::mousePress(up, Qt::LeftButton);
    QVERIFY(m_spin->hasFocus());
    QCOMPARE(m_spin->selectedText(), "12");
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(m_spin->text(), "13");
}

void SpinEditTest::releaseOffTheArrowMakesNoStep() {
    setField(0, 30, QStringLiteral("12"));
    QWidget* up = m_spin->upButton();
    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseMove(up, offButton(up));
    QTest::mouseRelease(up, Qt::LeftButton, {}, offButton(up));
    // 600 ms is more than the 400 ms first repeat delay that holdingAnArrowRepeats checks.
    QTest::qWait(600); // past the first repeat, which must not come after the release
    QCOMPARE(m_spin->text(), "12");
}

// The times since its press at which a held arrow steps, as it clicks.
class ArrowClicks {
public:
    // Each clicked signal records the time since pressed(), so pressed() has to be called right
    // after the mouse press for the times to follow the press's schedule.
    explicit ArrowClicks(QAbstractButton* arrow) {
        QObject::connect(arrow, &QAbstractButton::clicked, arrow,
                         [this] { m_times.append(m_sincePress.elapsed()); });
    }
    void pressed() { m_sincePress.start(); }
    qint64 sincePress() const { return m_sincePress.elapsed(); }
    const QList<qint64>& times() const { return m_times; }

private:
    QElapsedTimer m_sincePress;
    QList<qint64> m_times;
};

// Qt's coarse timers may fire up to 5 % early.
constexpr qint64 EarlyMs = 20;

// Each repeat keeps to the press's schedule, 400 ms after it and then every 100 ms, one step each;
// the release steps once more, and then nothing does. A busy machine may make a repeat late, never
// early, so only how early each may come is checked.
void SpinEditTest::holdingAnArrowRepeats() {
    setField(0, 30, QStringLiteral("0"));
    QAbstractButton* up = m_spin->upButton();
    ArrowClicks clicks(up);
    QTest::mousePress(up, Qt::LeftButton);
    clicks.pressed();
    // The test waits up to 20 s for six clicks, so a busy machine fails only if it is extremely
    // slow.
    QTRY_VERIFY_WITH_TIMEOUT(clicks.times().size() >= 6, 20000);
    QTest::mouseRelease(up, Qt::LeftButton);
    // The release adds one last click to times. The loop below skips that click and checks only
    // the repeats before it.
    const QList<qint64> times = clicks.times();
    for (qsizetype i = 0; i + 1 < times.size(); ++i)
        QVERIFY2(times[i] >= 400 + 100 * i - EarlyMs,
                 qPrintable(QStringLiteral("repeat %1 at %2 ms").arg(i + 1).arg(times[i])));
    // The field started at 0 and each click steps once, so the value equals the number of clicks.
    QCOMPARE(m_spin->value(), int(times.size()));
    QTest::qWait(300); // past the next repeat, which must not come
    QCOMPARE(m_spin->value(), int(times.size()));
}

// Off the arrow a held press does not repeat; back over it, the repeat goes on at the press's next
// 100 ms, rather than waiting a first delay again.
void SpinEditTest::movingOffAnArrowPausesTheRepeat() {
    setField(0, 30, QStringLiteral("0"));
    QAbstractButton* up = m_spin->upButton();
    ArrowClicks clicks(up);
    QTest::mousePress(up, Qt::LeftButton);
    clicks.pressed();
    QTest::mouseMove(up, offButton(up));
    // 700 ms covers the first delay and several 100 ms slots, none of which may step while the
    // pointer is off the arrow.
    QTest::qWait(700); // past the first repeats, which must not come
    QCOMPARE(m_spin->text(), "0");

    QTest::mouseMove(up, up->rect().center());
    const qint64 back = clicks.sincePress();
    QTRY_VERIFY_WITH_TIMEOUT(clicks.times().size() >= 2, 20000);
    const qint64 resumed = clicks.times().first() - back;
    // 400 ms would be a first delay again; the press's next 100 ms is at most 100 ms away, and a
    // busy machine is given 200 ms more.
    QVERIFY2(resumed < 300, qPrintable(QStringLiteral("resumed after %1 ms").arg(resumed)));
    // and none comes before its time on the press's schedule
    const qint64 nextSlot = 400 + (back - 400 + 99) / 100 * 100;
    // The mouse is still pressed, so every recorded time here is a repeat, and each must keep to
    // the press's 100 ms slots.
    for (qsizetype i = 0; i < clicks.times().size(); ++i)
        QVERIFY2(
            clicks.times()[i] >= nextSlot + 100 * i - EarlyMs,
            qPrintable(
                QStringLiteral("repeat at %1 ms, back at %2 ms").arg(clicks.times()[i]).arg(back)));
    QTest::mouseRelease(up, Qt::LeftButton);
    // times() is read after the release, so it includes the release's click, and with the start at
    // 0 it matches the value.
    QCOMPARE(m_spin->value(), int(clicks.times().size()));
}

void SpinEditTest::hidingAHeldArrowStopsTheRepeat() {
    setField(0, 30, QStringLiteral("0"));
    QWidget* up = m_spin->upButton();
    // The release goes to the window because the hidden button cannot receive it, so the arrow's
    // center is mapped into window coordinates.
    const QPoint where = up->mapTo(m_window.get(), up->rect().center());
    QTest::mousePress(up, Qt::LeftButton);
    m_spin->hide();
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, where);
    QTest::qWait(600); // past the first repeat, which must not come
    QCOMPARE(m_spin->text(), "0");
    m_spin->show();
    // A normal click after showing the field again steps once, to 1, so the arrow was not left in
    // a held state.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(m_spin->text(), "1");
}

KALMENAR_TEST_MAIN(SpinEditTest)

#include "SpinEditTest.moc"
