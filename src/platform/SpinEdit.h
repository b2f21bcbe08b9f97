// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The spin field: a one-line numeric field whose text is its state. Its value is read from the
// text whenever it is asked for; the range applies only when a value is set and when the focus
// leaves the field for another control. Typing is filtered (a refused key beeps), Up and Down
// step the value, and two small arrow buttons at the right end step it by mouse, with
// auto-repeat while held. Nothing can be dropped into it: text comes in by keys and by Paste.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>

class SpinArrowButton;

class SpinEdit : public QLineEdit {
    Q_OBJECT

public:
    // Range 0..100, text "0"; the window sets how many characters it takes (setMaxLength).
    explicit SpinEdit(QWidget* parent = nullptr);

    // A maximum below the minimum is raised to the minimum. The text is left alone.
    void setRange(int minValue, int maxValue);
    int minimum() const { return m_minValue; }
    int maximum() const { return m_maxValue; }

    // The text read by SpinReading::readValue, not clamped.
    int value() const;
    // Clamps `value` to the range and writes its decimal form, which like any text is cut to
    // maxLength().
    void setValue(int value);
    // What leaving the field does to its text: a value outside the range is set, and so clamped;
    // any other text (in range, unreadable, not in its normal form) stays as it is.
    void bringIntoRange();

    QAbstractButton* upButton() const;
    QAbstractButton* downButton() const;

signals:
    // A keystroke was refused: the text is unchanged and the beep has sounded.
    void keyRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One step of the Up or Down key or an arrow button: clamped, then the whole text selected.
    void step(int delta);
    void enterFromArrowButton();
    void refuseKey(QEvent* event);
    static bool isAcceptedText(QStringView text);

    int m_minValue = 0;
    int m_maxValue = 100;
    // The focus last left because the window was deactivated, so its return is not entering.
    bool m_awayWithWindow = false;
    SpinArrowButton* m_upButton;
    SpinArrowButton* m_downButton;
};
