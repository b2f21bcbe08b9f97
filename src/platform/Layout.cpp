// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "Accessibility.h"
#include "ListBox.h"
#include "SpinEdit.h"
#include "TextPane.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The whole box of a check box takes the click, not only its mark and the caption's text.
class WholeBoxCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// What a row's control is made of: Qt's class, or ours where Qt's does not behave as the
// program's controls do.
template <class Control> struct MadeAs { using Type = Control; };
template <> struct MadeAs<QCheckBox> { using Type = WholeBoxCheckBox; };

QString captionOf(const ControlEntry& entry) {
    return QString::fromUtf8(entry.caption);
}

QWidget* parentFor(QWidget* window, const ControlEntry& entry) {
    if (*entry.parent == '\0')
        return window;
    auto* container = window->findChild<QWidget*>(QString::fromLatin1(entry.parent));
    Q_ASSERT_X(container, "parentFor", "a container row must come before its contents");
    return container;
}

void configureCommon(QWidget& control, const ControlEntry& entry) {
    control.setObjectName(QString::fromLatin1(entry.name));
    control.setGeometry(entry.geometry);
    QFont font = control.font();
    font.setPixelSize(entry.fontPixels);
    font.setBold(entry.bold);
    // A control that inherits the font it needs goes on inheriting it (and is scaled with its
    // window): a font of its own would make a list box build its whole drop-down list now.
    if (font != control.font())
        control.setFont(font);
    control.setForegroundRole(entry.textColour);
    if (entry.tabOrder == ControlEntry::NoTab)
        control.setFocusPolicy(Qt::NoFocus);
}

void configure(QLabel& label, const ControlEntry& entry) {
    label.setAlignment(entry.alignment);
    label.setWordWrap(entry.wordWrap);
    label.setTextFormat(Qt::PlainText);
    label.setAutoFillBackground(true);
    if (entry.look == ControlEntry::Look::Picture) {
        // The icon at its own size, never scaled, in the top-left corner.
        label.setPixmap(qApp->windowIcon().pixmap(QSize(32, 32), 1.0));
        return;
    }
    label.setText(captionOf(entry));
}

void configure(SpinEdit& field, const ControlEntry& entry) {
    field.setMaxLength(entry.range.maxLength);
    field.setRange(entry.range.minValue, entry.range.maxValue);
    field.setValue(entry.range.value);
}

void configure(QCheckBox& box, const ControlEntry& entry) {
    box.setText(captionOf(entry));
}

void configure(QPushButton& button, const ControlEntry& entry) {
    button.setText(captionOf(entry));
    // The window dispatches accelerators itself, in creation order; Qt's own mnemonic shortcuts
    // would make two captions with the same letter only move the focus.
    button.setShortcut(QKeySequence());
    button.setAutoDefault(false);
}

void configure(QComboBox& list, const ControlEntry& entry) {
    list.addItems(captionOf(entry).split(u'\n'));
    list.setCurrentIndex(-1);
    list.setMaxVisibleItems(8);
    ListBox::setUp(list);
}

void configure(QPlainTextEdit& pane, const ControlEntry& entry) {
    TextPane::setUp(pane);
    // A new pane is empty already: setting no text would only rebuild its document.
    if (*entry.caption != '\0')
        pane.setPlainText(captionOf(entry));
}

void configure(QFrame& frame, const ControlEntry& entry) {
    switch (entry.look) {
    case ControlEntry::Look::Bevel: // a lowered 1-pixel outline, holding nothing
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Accessibility::setDecoration(frame);
        break;
    case ControlEntry::Look::Panel: // a lowered outer and a raised inner bevel around controls
        frame.setFrameStyle(QFrame::Box | QFrame::Sunken);
        Accessibility::setRole(frame, QAccessible::Pane);
        break;
    case ControlEntry::Look::Plain:
    case ControlEntry::Look::Picture:
        frame.setFrameStyle(QFrame::NoFrame);
        break;
    }
    frame.setLineWidth(1);
    frame.setMidLineWidth(0);
}

} // namespace

template <class Control> Control* ControlBuilder::add(const ControlEntry& entry) {
    auto* control = new typename MadeAs<Control>::Type(parentFor(&m_window, entry));
    configureCommon(*control, entry);
    configure(*control, entry);
    if (entry.tabOrder != ControlEntry::NoTab)
        m_tabbed.emplace_back(entry.tabOrder, control);
    return control;
}

template QLabel* ControlBuilder::add<QLabel>(const ControlEntry&);
template SpinEdit* ControlBuilder::add<SpinEdit>(const ControlEntry&);
template QCheckBox* ControlBuilder::add<QCheckBox>(const ControlEntry&);
template QPushButton* ControlBuilder::add<QPushButton>(const ControlEntry&);
template QComboBox* ControlBuilder::add<QComboBox>(const ControlEntry&);
template QPlainTextEdit* ControlBuilder::add<QPlainTextEdit>(const ControlEntry&);
template QFrame* ControlBuilder::add<QFrame>(const ControlEntry&);

void ControlBuilder::chainTabOrder() {
    auto& controls = m_tabbed; // by their place in the order
    std::sort(controls.begin(), controls.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt 6.4 leaves a control that directly follows the window in the focus chain where it is
    // when asked to put it last, so the window's first focus would go to it. Moved behind the
    // first control beforehand, the last one goes to the end and the chain starts with the first.
    if (controls.size() > 1)
        QWidget::setTabOrder(controls.front().second, controls.back().second);
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1].second, controls[i].second);
}
