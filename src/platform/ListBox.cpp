// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QProxyStyle>

namespace {

// Styles that open a list as a menu over its field (Fusion does) show every entry and ignore the
// list's number of visible entries (as QComboBox::maxVisibleItems documents; QtFaultsTest's
// "closed list opens as a menu of every entry"); the scrolling drop-down keeps to it.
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
        // The view moves its highlight first; then what the key moved it to is selected. A key
        // that moves nothing (Escape, Shift) selects nothing, not even what the mouse highlights.
        const int highlighted = m_view->currentIndex().row();
        m_forwarding = true;
        QCoreApplication::sendEvent(m_view, event);
        m_forwarding = false;
        const int row = m_view->currentIndex().row();
        if (row >= 0 && row != highlighted && row != m_list.currentIndex()) {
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
// interface Qt 6.4 lacks (not reported; QtFaultsTest's "closed list offers no selection
// interface"). Readers follow the selected entry when it takes the focus, as the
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

} // namespace

void ListBox::setUp(QComboBox& list) {
    auto* style = new ScrollingListStyle;
    style->setParent(&list);
    list.setStyle(style);
    new OpenListSelection(list);
    announceSelection(list);
}
