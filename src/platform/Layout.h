// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's layout as one table of fixed data: each row creates one control, stores it in the
// window's member, and gives it its name, geometry, caption, font and place in the tab order.
#pragma once

#include "Application.h"

#include <QPalette>
#include <QRect>

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class QWidget;

struct ControlEntry {
    static constexpr int NoTab = -1;
    // The large type of the windows' spin fields and titles; the rest is the desktop font's.
    static constexpr int LargeFontPixels = 16;
    struct Range {
        int minValue = 0;
        int maxValue = 0;
        int value = 0;
        int maxLength = 2; // the characters the field takes
    };
    enum class Look { Plain, Bevel, Panel, Picture }; // for frames and labels

    const char* name = "";
    QRect geometry;
    const char* caption = ""; // UTF-8
    int fontPixels = Application::DesktopFontPixels;
    bool bold = false;
    QPalette::ColorRole textColour = QPalette::WindowText;
    int tabOrder = NoTab; // controls without one take no focus
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    Range range = {};        // spin fields
    Look look = Look::Plain; // frames; a Picture label shows the application icon
    const char* parent = ""; // the name of an earlier container row, or the window
};

template <class Window, class... Controls> struct ControlRow {
    std::variant<Controls * Window::*...> member;
    ControlEntry entry;
};

// Creates one window's controls, one row at a time, and then chains their tab order. `add` is
// there for the kinds of control a row can hold: QLabel, SpinEdit, QCheckBox, QPushButton,
// QComboBox, QPlainTextEdit and QFrame.
class ControlBuilder {
public:
    explicit ControlBuilder(QWidget& window) : m_window(window) {}

    template <class Control> Control* add(const ControlEntry& entry);
    void chainTabOrder();

private:
    QWidget& m_window;
    std::vector<std::pair<int, QWidget*>> m_tabbed;
};

// Creates the controls in the table's order, which is also their stacking order (first lowest).
template <class Window, class Rows> void buildControls(Window& window, const Rows& rows) {
    ControlBuilder builder(window);
    for (const auto& row : rows) {
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                window.*member = builder.template add<Control>(row.entry);
            },
            row.member);
    }
    builder.chainTabOrder();
}
