// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextPane.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Qt's text control (seen on Qt 6.4; not reported; QtFaultsTest's "drag from a read-only
// selection") arms a drag when the left button goes down inside the
// selection, and only the next press disarms it. Once such a drag runs, its own event loop takes
// the button's release, so the pane never stops the auto-scroll timer it started when the pointer
// left it, and each tick of that timer, a move with the button still seen as held, starts the drag
// again: the program stops answering. A press therefore always starts a new selection where it
// lands, as in a read-only text box of the desktop, and no drag is ever armed.
class NoDragFromSelection : public QObject {
public:
    explicit NoDragFromSelection(QPlainTextEdit& pane) : QObject(&pane), m_pane(pane) {
        pane.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        // Shift and a press extend the selection, which arms no drag.
        if (press->button() == Qt::LeftButton && press->modifiers() != Qt::ShiftModifier &&
            m_pane.textCursor().hasSelection())
            m_pane.setTextCursor(m_pane.cursorForPosition(press->position().toPoint()));
        return false;
    }

private:
    QPlainTextEdit& m_pane;
};

} // namespace

void TextPane::setUp(QPlainTextEdit& pane) {
    pane.setReadOnly(true);
    pane.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    new NoDragFromSelection(pane);
}
