// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinEdit.h"

#include "SpinReading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr int ButtonWidth = 15;
constexpr int FirstRepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;

bool isLeavingForAnotherControl(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::OtherFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

// One of the two arrow buttons: Qt's button, repeating while held over it, 400 ms after the
// press and then every 100 ms; a reader presses it as any push button. Drawn as a bevel holding
// an arrow.
class SpinArrowButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Direction : std::uint8_t { Up, Down };

    SpinArrowButton(Direction direction, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int untilNextRepeat(int slack) const;

    Direction m_direction;
    QElapsedTimer m_heldFor;
};

SpinArrowButton::SpinArrowButton(Direction direction, QWidget* parent)
    : QAbstractButton(parent), m_direction(direction) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAutoRepeat(true);
    setAutoRepeatDelay(FirstRepeatDelayMs);
    setAutoRepeatInterval(RepeatIntervalMs);
    setAccessibleName(direction == Direction::Up ? QStringLiteral("W górę")
                                                 : QStringLiteral("W dół"));
}

void SpinArrowButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_heldFor.start();
    QAbstractButton::mousePressEvent(event);
}

// Qt starts the first delay again when the pointer comes back over a held button (not reported;
// QtFaultsTest's "auto-repeat restarts its first delay"); the arrow goes on repeating on its
// press's schedule instead, as if the pointer had never left.
void SpinArrowButton::mouseMoveEvent(QMouseEvent* event) {
    setAutoRepeatDelay(untilNextRepeat(0));
    QAbstractButton::mouseMoveEvent(event);
    setAutoRepeatDelay(FirstRepeatDelayMs);
}

// Qt times each repeat from the one before, so that the late ticks of a busy machine add up; the
// arrow keeps to the times its press set.
void SpinArrowButton::timerEvent(QTimerEvent* event) {
    setAutoRepeatInterval(untilNextRepeat(RepeatIntervalMs / 2));
    QAbstractButton::timerEvent(event);
}

// The time to the next repeat of the press's schedule, 400 ms after it and then every 100 ms; a
// repeat due at most `slack` ago counts as the one being made now.
int SpinArrowButton::untilNextRepeat(int slack) const {
    if (!m_heldFor.isValid())
        return RepeatIntervalMs;
    const qint64 sinceFirst = m_heldFor.elapsed() - FirstRepeatDelayMs;
    if (sinceFirst < -slack)
        return int(-sinceFirst);
    const qint64 next = (sinceFirst + slack) / RepeatIntervalMs + 1;
    return int(next * RepeatIntervalMs - sinceFirst);
}

// A button hidden while held never sees its release, and Qt would go on repeating its click (not
// reported; QtFaultsTest's "hidden auto-repeat button repeats").
void SpinArrowButton::hideEvent(QHideEvent* event) {
    setDown(false);
    QAbstractButton::hideEvent(event);
}

void SpinArrowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);

    // The glyph keeps a 3 px border inside the bevel and moves with it when pressed.
    option.rect = rect().adjusted(3, 3, -3, -3).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
    style()->drawPrimitive(m_direction == Direction::Up ? QStyle::PE_IndicatorArrowUp
                                                        : QStyle::PE_IndicatorArrowDown,
                           &option, &painter, this);
}

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent),
      m_upButton(new SpinArrowButton(SpinArrowButton::Direction::Up, this)),
      m_downButton(new SpinArrowButton(SpinArrowButton::Direction::Down, this)) {
    setTextMargins(0, 0, ButtonWidth, 0);
    for (auto [button, delta] : {std::pair{m_upButton, 1}, std::pair{m_downButton, -1}}) {
        // Qt repeats a held button as a release, a click and a press again: only the click steps.
        connect(button, &QAbstractButton::pressed, this, &SpinEdit::enterFromArrowButton);
        connect(button, &QAbstractButton::clicked, this, [this, by = delta] { step(by); });
    }
}

void SpinEdit::setRange(int minValue, int maxValue) {
    m_minValue = minValue;
    m_maxValue = std::max(minValue, maxValue);
}

int SpinEdit::value() const {
    return SpinReading::readValue(text(), m_minValue);
}

void SpinEdit::setValue(int value) {
    setText(QString::number(std::clamp(value, m_minValue, m_maxValue)));
}

void SpinEdit::bringIntoRange() {
    const int read = value();
    if (std::clamp(read, m_minValue, m_maxValue) != read)
        setValue(read);
}

QAbstractButton* SpinEdit::upButton() const {
    return m_upButton;
}

QAbstractButton* SpinEdit::downButton() const {
    return m_downButton;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Alt combinations are the window's accelerators.
    if (event->modifiers() & Qt::AltModifier) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        step(1);
        return;
    case Qt::Key_Down:
        step(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        refuseKey(event);
        return;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        // A command such as select all, copy, cut, paste or undo, never a character: without the
        // text some platforms attach, a combination QLineEdit does not know inserts nothing.
        QKeyEvent command(event->type(), event->key(), event->modifiers(), QString(),
                          event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&command);
        event->setAccepted(command.isAccepted());
        return;
    }
    if (isAcceptedText(event->text()))
        QLineEdit::keyPressEvent(event);
    else
        refuseKey(event);
}

// Text composed by an input method passes the same filter as typed keys.
void SpinEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (isAcceptedText(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
    refuseKey(event);
}

void SpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // QLineEdit selects all when entered by keyboard. The window's first focus is entering too;
    // the focus coming back with the window is not, and keeps caret and selection.
    if (event->reason() == Qt::ActiveWindowFocusReason && !m_awayWithWindow)
        selectAll();
    m_awayWithWindow = false;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    m_awayWithWindow = event->reason() == Qt::ActiveWindowFocusReason;
    if (isLeavingForAnotherControl(event->reason()))
        bringIntoRange();
    QLineEdit::focusOutEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int left = width() - ButtonWidth;
    const int upHeight = height() / 2;
    m_upButton->setGeometry(left, 0, ButtonWidth, upHeight);
    m_downButton->setGeometry(left, upHeight, ButtonWidth, height() - upHeight);
}

// Dropped text would bypass the typing filter: the field takes text only by keys and by Paste.
void SpinEdit::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void SpinEdit::dropEvent(QDropEvent* event) {
    event->ignore();
}

void SpinEdit::step(int delta) {
    // In 64 bits, so that a step past either end of int clamps instead of overflowing.
    const std::int64_t target = std::int64_t{value()} + delta;
    setValue(static_cast<int>(std::clamp<std::int64_t>(target, m_minValue, m_maxValue)));
    selectAll();
}

void SpinEdit::enterFromArrowButton() {
    // Qt has usually given the field the focus already, by mouse (a click passes focus on to the
    // parent of a button that takes none), which selects nothing; coming in through a button
    // selects all.
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void SpinEdit::refuseKey(QEvent* event) {
    event->accept();
    QApplication::beep();
    emit keyRefused();
}

bool SpinEdit::isAcceptedText(QStringView text) {
    const QString separator = QLocale().decimalPoint();
    return std::all_of(text.begin(), text.end(), [&separator](QChar c) {
        const bool isControl = c.category() == QChar::Other_Control;
        return SpinReading::isDecimalDigit(c) || c == u'+' || c == u'-' || separator.contains(c) ||
               (isControl && c != u'\r' && c != u'\n');
    });
}

#include "SpinEdit.moc"
