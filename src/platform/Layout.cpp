// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

#include "Accessibility.h"
#include "SpinEdit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>

#include <algorithm>

namespace {

// Styles that open a list as a menu over its field (Fusion does) show every entry and ignore the
// list's number of visible entries; the scrolling drop-down keeps to it.
class ScrollingListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// In the opened list the keys that move the highlight (arrows, pages, Home, End, a typed letter)
// select the entry they move to at once, as they do in the closed list; the mouse only
// highlights, and a click chooses. The list's own activated signal reports each such choice.
class OpenListSelection : public QObject {
public:
    explicit OpenListSelection(QComboBox& list) : QObject(&list), m_list(list) {
        list.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_list) {
            // The drop-down is built when it is first needed: watched from the first press that
            // may open it.
            const bool press =
                event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
            if (press && !m_view) {
                m_view = m_list.view();
                m_view->installEventFilter(this);
            }
            return false;
        }
        if (watched != m_view || event->type() != QEvent::KeyPress || m_forwarding)
            return false;
        // The view moves its highlight first; then what it highlights is selected.
        m_forwarding = true;
        QCoreApplication::sendEvent(m_view, event);
        m_forwarding = false;
        const int row = m_view->currentIndex().row();
        if (row >= 0 && row != m_list.currentIndex()) {
            m_list.setCurrentIndex(row);
            emit m_list.activated(row);
            emit m_list.textActivated(m_list.itemText(row));
        }
        event->accept();
        return true;
    }

private:
    QComboBox& m_list;
    QAbstractItemView* m_view = nullptr;
    bool m_forwarding = false;
};

// Qt's closed list tells a screen reader of a new selection only by events that common readers
// take as redundant for a list box (a name change) or cannot follow without a selection
// interface this Qt lacks. Readers follow the selected entry when it takes the focus, as the
// entries of an open list do; so the entry selected in the closed list is announced that way.
void announceSelection(QComboBox& list) {
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list](int row) {
        if (row < 0 || !list.hasFocus() || !QAccessible::isActive())
            return;
        QAccessibleEvent focus(list.view(), QAccessible::Focus);
        focus.setChild(row);
        QAccessible::updateAccessibility(&focus);
    });
}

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
    if constexpr (requires { entry.fontPixels; })
        font.setPixelSize(entry.fontPixels);
    else
        font.setPixelSize(Application::DesktopFontPixels);
    if constexpr (requires { entry.bold; })
        font.setBold(entry.bold);
    else
        font.setBold(false);
    // A control that inherits the font it needs goes on inheriting it (and is scaled with its
    // window): a font of its own would make a list box build its whole drop-down list now.
    if (font != control.font())
        control.setFont(font);
    control.setForegroundRole(QPalette::WindowText);
    if (tabOrderOf(entry) == NoTab)
        control.setFocusPolicy(Qt::NoFocus);
}

void configure(QLabel& label, const LabelEntry& entry) {
    label.setAlignment(entry.alignment);
    label.setWordWrap(entry.wordWrap);
    label.setTextFormat(Qt::PlainText);
    label.setAutoFillBackground(true);
    if (entry.picture) {
        // The icon at its own size, never scaled, in the top-left corner.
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
}

void configure(QPushButton& button, const ButtonEntry& entry) {
    button.setText(captionOf(entry.caption));
    // The window dispatches accelerators itself, in creation order; Qt's own mnemonic shortcuts
    // would make two captions with the same letter only move the focus.
    button.setShortcut(QKeySequence());
    button.setAutoDefault(false);
}

void configure(QComboBox& list, const ListEntry& entry) {
    list.addItems(captionOf(entry.caption).split(u'\n'));
    list.setCurrentIndex(-1);
    list.setMaxVisibleItems(8);
    auto* style = new ScrollingListStyle;
    style->setParent(&list);
    list.setStyle(style);
    new OpenListSelection(list);
    announceSelection(list);
}

// A new pane is empty: its window fills it.
void configure(QPlainTextEdit& pane, const PaneEntry&) {
    pane.setReadOnly(true);
    pane.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane.setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
    auto* control = new Control(parentFor(&m_window, entry));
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
    // when asked to put it last, so the window's first focus would go to it. Moved behind the
    // first control beforehand, the last one goes to the end and the chain starts with the first.
    if (controls.size() > 1)
        QWidget::setTabOrder(controls.front().second, controls.back().second);
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1].second, controls[i].second);
}
