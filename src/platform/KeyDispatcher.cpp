// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyDispatcher.h"

#include "ButtonPress.h"
#include "Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The letter after the caption's single "&", if any.
QChar mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
        ++i; // "&&" is a literal ampersand
    }
    return {};
}

QChar letterOf(const QKeyEvent* key) {
    if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return QChar(key->key());
    if (!key->text().isEmpty() && key->text()[0].isLetter())
        return key->text()[0].toUpper();
    return {};
}

// Alt, with or without Shift, and no other modifier: the chord of an accelerator.
bool isAltChord(Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    return (modifiers & Qt::AltModifier) && !(modifiers & ~(Qt::AltModifier | Qt::ShiftModifier));
}

QAbstractButton* acceleratorTarget(const Form& form, QChar letter) {
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&form) && button->isEnabled() && mnemonic(button->text()) == letter)
            return button;
    }
    return nullptr;
}

bool handleKey(Form& form, QWidget* target, QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool alt = isAltChord(modifiers);
    const bool plain = !(modifiers & ~Qt::ShiftModifier);
    auto* focusButton = qobject_cast<QAbstractButton*>(target);

    // Alt + letter anywhere, or the bare letter on a button or check box.
    if (const QChar letter = letterOf(key); !letter.isNull() && (alt || (plain && focusButton))) {
        if (QAbstractButton* accelerated = acceleratorTarget(form, letter)) {
            ButtonPress::pressByAccelerator(*accelerated);
            return true;
        }
        return false;
    }

    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* pushButton = qobject_cast<QPushButton*>(focusButton);
        QPushButton* pressed = pushButton ? pushButton : form.defaultButton();
        if (!focusButton && !pressed)
            return false; // for the focused control to handle
        if (pressed && modifiers == Qt::NoModifier)
            pressed->click();
        return true; // a check box ignores Enter, and Shift/Ctrl/Alt+Enter presses nothing
    }
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!focusButton || (modifiers & (Qt::AltModifier | Qt::ControlModifier)))
            return false;
        form.moveFocus(key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
        return true;
    default:
        return false;
    }
}

void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (auto* list = qobject_cast<QComboBox*>(popup->parentWidget()))
            list->hidePopup();
        else
            popup->close();
    }
}

// An open list or menu holds the keyboard, so the window system sees no key either: Alt and a
// letter still press the window's button, and Alt+F4 is still its close request (a list would
// take F4 for closing itself on the highlighted entry). Every other key is the popup's own. Only
// with `act` is the key acted on; without it, only whether it would be.
bool handlePopupKey(QWidget& popup, QObject* watched, QKeyEvent* key, bool act) {
    QWidget* focus = popup.focusWidget() ? popup.focusWidget() : &popup;
    auto* form =
        popup.parentWidget() ? qobject_cast<Form*>(popup.parentWidget()->window()) : nullptr;
    if (watched != focus || !form || !isAltChord(key->modifiers()))
        return false;
    if (key->key() == Qt::Key_F4) {
        if (act) {
            closePopups();
            form->close();
        }
        return true;
    }
    const QChar letter = letterOf(key);
    QAbstractButton* accelerated = letter.isNull() ? nullptr : acceleratorTarget(*form, letter);
    if (accelerated && act) {
        closePopups();
        ButtonPress::pressByAccelerator(*accelerated);
    }
    return accelerated;
}

} // namespace

QKeySequence KeyDispatcher::acceleratorOf(const QAbstractButton& button) {
    const auto* form = qobject_cast<const Form*>(button.window());
    const QChar letter = mnemonic(button.text());
    if (!form || letter.isNull() || acceleratorTarget(*form, letter) != &button)
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode())));
}

bool KeyDispatcher::eventFilter(QObject* watched, QEvent* event) {
    // A popup's keys are asked for first as shortcut overrides: those of the window are kept
    // from it then, and taken as they are pressed.
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::ShortcutOverride)
        return false;
    if (QWidget* popup = QApplication::activePopupWidget())
        return handlePopupKey(*popup, watched, static_cast<QKeyEvent*>(event), press);
    if (!press)
        return false;
    // Only the first delivery of a key press, to the active window's focused control (or the
    // window itself); the same event then goes on to the control's parents.
    auto* form = qobject_cast<Form*>(QApplication::activeWindow());
    if (!form)
        return false;
    QWidget* focus = form->focusWidget() ? form->focusWidget() : form;
    if (watched != focus)
        return false;
    return handleKey(*form, focus, static_cast<QKeyEvent*>(event));
}
