// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "Form.h"
#include "KeyDispatcher.h"
#include "SpinEdit.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <type_traits>

namespace {

const char* const RoleProperty = "accessibleRole";
const char* const DecorationProperty = "accessibleDecoration";
const char* const TabOrderReadingProperty = "accessibleReadInTabOrder";

bool isDecoration(const QAccessibleInterface* control) {
    return control && control->object() && control->object()->property(DecorationProperty).toBool();
}

// The children of `window` that take the focus by Tab, in Tab order, each after the labels whose
// buddy it is.
QList<const QObject*> tabReadingOrder(const QWidget* window) {
    QList<const QObject*> order;
    const QList<QLabel*> labels = window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control = window->nextInFocusChain(); control && control != window;
         control = control->nextInFocusChain()) {
        if (control->parentWidget() != window || !(control->focusPolicy() & Qt::TabFocus) ||
            order.contains(control))
            continue;
        for (const QLabel* label : labels) {
            if (label->buddy() == control)
                order << label;
        }
        order << control;
    }
    return order;
}

// A window or a panel: its own role, and its children without the decorations among them.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    // A window is named by its caption: Qt 6.4 does so itself, Qt 6.11 leaves a dialog unnamed
    // (not reported; QtFaultsTest's "dialog unnamed").
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->isWindow() &&
            widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(children().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> children() const {
        QList<QAccessibleInterface*> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* control = QAccessibleWidget::child(i);
            if (control && !isDecoration(control))
                shown.append(control);
        }
        if (widget()->property(TabOrderReadingProperty).toBool()) {
            const QList<const QObject*> order = tabReadingOrder(widget());
            // Those outside the order (-1) after those in it, as created.
            const auto place = [&order](const QAccessibleInterface* control) {
                return std::make_unsigned_t<qsizetype>(order.indexOf(control->object()));
            };
            std::stable_sort(
                shown.begin(), shown.end(),
                [&place](const QAccessibleInterface* one, const QAccessibleInterface* other) {
                    return place(one) < place(other);
                });
        }
        return shown;
    }
};

// A label announced in a role of its own (the verdict as a paragraph), named by its text as Qt's
// own label is.
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// A spin field: a spin button with its value and range, whose text a reader reads and edits as
// in any one-line field. An edit through it is a paste: unfiltered, within the field's length.
class SpinFieldAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit SpinFieldAccessible(SpinEdit* field)
        : QAccessibleWidget(field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The value as it reads now, unclamped; one set is clamped, as a step is.
    QVariant currentValue() const override { return field()->value(); }
    void setCurrentValue(const QVariant& value) override { field()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return field()->maximum(); }
    QVariant minimumValue() const override { return field()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    void selection(int index, int* start, int* end) const override {
        const bool selected = index == 0 && field()->hasSelectedText();
        *start = selected ? field()->selectionStart() : 0;
        *end = selected ? field()->selectionEnd() : 0;
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return field()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(field()->text().size()); }
    // The field never scrolls its two characters: each lies where the caret's line starts plus
    // the width of the text before it.
    QRect characterRect(int offset) const override {
        const QString text = field()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caret.x() - metrics.horizontalAdvance(text.left(cursorPosition()));
        const QRect local(left + metrics.horizontalAdvance(text.left(offset)), caret.y(),
                          metrics.horizontalAdvance(text.at(offset)), caret.height());
        return {field()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        field()->setSelection(start, end - start);
        field()->insert(text);
    }

private:
    SpinEdit* field() const { return static_cast<SpinEdit*>(widget()); }
};

// The caption as it is drawn: "&&" is an ampersand, a single "&" marks the accelerator.
QString withoutMnemonic(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// A push button or check box of a Form. Qt's own account (seen on Qt 6.4) advertises the caption's
// "&" letter even where an earlier control takes that letter (which the window dispatches
// itself), and reports every receiver of the click (the window that runs the handler) as a
// control the button drives (not reported; QtFaultsTest's "button controls the handler of its
// click").
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, qobject_cast<QCheckBox*>(button) ? QAccessible::CheckBox
                                                                     : QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? withoutMnemonic(button()->text())
                                                        : widget()->accessibleName();
        case QAccessible::Accelerator:
            return accelerator();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(button()))
            state.defaultButton = push->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names << ownAction();
        return names << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != ownAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (widget()->isEnabled())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != ownAction() || accelerator().isEmpty())
            return {};
        return {accelerator()};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString ownAction() const { return button()->isCheckable() ? toggleAction() : pressAction(); }
    QString accelerator() const {
        return KeyDispatcher::acceleratorOf(*button()).toString(QKeySequence::NativeText);
    }
};

QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* field = qobject_cast<SpinEdit*>(widget))
        return new SpinFieldAccessible(field);
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid() && (className == u"Form" || className == u"QFrame"))
        return new ContainerAccessible(widget, QAccessible::Role(role.toInt()));
    if (role.isValid() && className == u"QLabel")
        return new LabelAccessible(static_cast<QLabel*>(widget), QAccessible::Role(role.toInt()));
    if ((className == u"QPushButton" || className == u"QCheckBox") &&
        qobject_cast<Form*>(widget->window()))
        return new ButtonAccessible(static_cast<QAbstractButton*>(widget));
    return nullptr;
}

} // namespace

namespace Accessibility {

void install() {
    // Asked before Qt's own factory, which was installed with the application object.
    QAccessible::installFactory(createInterface);
}

void setRole(QWidget& widget, QAccessible::Role role) {
    widget.setProperty(RoleProperty, int(role));
}

void readInTabOrder(QWidget& window) {
    window.setProperty(TabOrderReadingProperty, true);
}

QString readOut(const QStringList& texts) {
    QStringList sentences;
    for (QString text : texts) {
        if (!text.isEmpty() && !text.back().isPunct())
            text += u'.';
        sentences << text;
    }
    return sentences.join(u' ');
}

void setDecoration(QWidget& widget) {
    widget.setProperty(DecorationProperty, true);
}

} // namespace Accessibility
