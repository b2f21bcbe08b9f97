// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "Accessibility.h"
#include "ButtonPress.h"
#include "ListBox.h"
#include "ReaderRoles.h"
#include "SpinEdit.h"
#include "TextPane.h"
#include "WrappingLabel.h"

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
#include <type_traits>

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
template <class Control, class Kind, class Ours>
using OursFor = std::conditional_t<std::is_same_v<Control, Kind>, Ours, Control>;
template <class Control>
using MadeAs = OursFor<OursFor<Control, QCheckBox, WholeBoxCheckBox>, QLabel, WrappingLabel>;

QString captionOf(const char* caption) {
    return QString::fromUtf8(caption);
}

template <class Entry> QWidget* parentFor(QWidget* window, const Entry& entry) {
    if constexpr (requires { entry.parent; }) {
        if (*entry.parent != '\0') {
            auto* container = window->findChild<QWidget*>(QString::fromLatin1(entry.parent));
            Q_ASSERT_X(container, "parentFor", "a container row must come before its contents");
            return container;
        }
    }
    return window;
}

template <class Entry> int tabOrderOf(const Entry& entry) {
    if constexpr (requires { entry.tabOrder; })
        return entry.tabOrder;
    else
        return NoTab;
}

template <class Entry> void configureCommon(QWidget& control, const Entry& entry) {
    control.setObjectName(QString::fromLatin1(entry.name));
    control.setGeometry(entry.geometry);
    QFont font = control.font();
    int pixels = DesktopFont::Pixels;
    if constexpr (requires { entry.fontPixels; })
        pixels = entry.fontPixels;
    bool bold = false;
    if constexpr (requires { entry.bold; })
        bold = entry.bold;
    font.setPixelSize(DesktopFont::pixels(pixels, bold));
    font.setBold(bold);
    // A control that inherits the font it needs goes on inheriting it (and is scaled with its
    // window): a font of its own would make a list box build its whole drop-down list now.
    if (font != control.font())
        control.setFont(font);
    control.setForegroundRole(QPalette::WindowText);
    if (tabOrderOf(entry) == NoTab)
        control.setFocusPolicy(Qt::NoFocus);
}

void configure(QLabel& label, const LabelEntry& entry) {
    // Before its text is set, which shows a reader its interface.
    if (entry.paragraph)
        Accessibility::setRole(label, ReaderRoles::paragraph());
    label.setAlignment(entry.alignment);
    label.setWordWrap(entry.wordWrap);
    label.setTextFormat(Qt::PlainText);
    label.setAutoFillBackground(true);
    label.setContentsMargins(0, DesktopFont::accentRoom(label.font()), 0, 0);
    if (entry.picture) {
        // The icon at its own size, never scaled, in the top-left corner. It shows what the
        // program's name beside it says: a reader passes over it.
        Accessibility::setDecoration(label);
        label.setPixmap(qApp->windowIcon().pixmap(QSize(32, 32), 1.0));
        return;
    }
    label.setText(captionOf(entry.caption));
}

void configure(SpinEdit& field, const SpinEntry& entry) {
    field.setMaxLength(entry.maxLength);
    field.setRange(entry.minValue, entry.maxValue);
    field.setValue(entry.value);
}

void configure(QCheckBox& box, const CheckBoxEntry& entry) {
    box.setText(captionOf(entry.caption));
    ButtonPress::setUp(box);
}

void configure(QPushButton& button, const ButtonEntry& entry) {
    button.setText(captionOf(entry.caption));
    // The window dispatches accelerators itself, in creation order; Qt's own mnemonic shortcuts
    // would make two captions with the same letter only move the focus.
    button.setShortcut(QKeySequence());
    button.setAutoDefault(false);
    ButtonPress::setUp(button);
}

void configure(QComboBox& list, const ListEntry& entry) {
    list.addItems(captionOf(entry.caption).split(u'\n'));
    list.setCurrentIndex(-1);
    list.setMaxVisibleItems(8);
    ListBox::setUp(list);
}

// A new pane is empty: its window fills it.
void configure(QPlainTextEdit& pane, const PaneEntry&) {
    TextPane::setUp(pane);
}

void configure(QFrame& frame, const FrameEntry& entry) {
    switch (entry.look) {
    case FrameEntry::Look::Bevel:
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Accessibility::setDecoration(frame);
        break;
    case FrameEntry::Look::Panel:
        frame.setFrameStyle(QFrame::Box | QFrame::Sunken);
        Accessibility::setRole(frame, QAccessible::Pane);
        break;
    }
    frame.setLineWidth(1);
    frame.setMidLineWidth(0);
}

} // namespace

template <class Control> Control* ControlBuilder::add(const EntryFor<Control>& entry) {
    auto* control = new MadeAs<Control>(parentFor(&m_window, entry));
    configureCommon(*control, entry);
    configure(*control, entry);
    if (tabOrderOf(entry) != NoTab)
        m_tabbed.emplace_back(tabOrderOf(entry), control);
    return control;
}

template QLabel* ControlBuilder::add<QLabel>(const LabelEntry&);
template SpinEdit* ControlBuilder::add<SpinEdit>(const SpinEntry&);
template QCheckBox* ControlBuilder::add<QCheckBox>(const CheckBoxEntry&);
template QPushButton* ControlBuilder::add<QPushButton>(const ButtonEntry&);
template QComboBox* ControlBuilder::add<QComboBox>(const ListEntry&);
template QPlainTextEdit* ControlBuilder::add<QPlainTextEdit>(const PaneEntry&);
template QFrame* ControlBuilder::add<QFrame>(const FrameEntry&);

void ControlBuilder::chainTabOrder() {
    auto& controls = m_tabbed; // by their place in the order
    std::sort(controls.begin(), controls.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt 6.4 leaves a control that directly follows the window in the focus chain where it is
    // when asked to put it last, so the window's first focus would go to it (not reported;
    // QtFaultsTest's "tab order keeps the control after the window"). Moved behind the
    // first control beforehand, the last one goes to the end and the chain starts with the first.
    if (controls.size() > 1)
        QWidget::setTabOrder(controls.front().second, controls.back().second);
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1].second, controls[i].second);
}
