// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's layout as one table of fixed data: each row creates one control, stores it in the
// window's member, and gives it its name, geometry, caption, font and place in the tab order.
#pragma once

#include <QPalette>
#include <QRect>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class SpinEdit;

struct ControlSpec {
    static constexpr int NoTab = -1;
    struct Range {
        int minValue = 0;
        int maxValue = 0;
        int value = 0;
    };
    enum class Look { Plain, Bevel, Panel, Picture }; // for frames and labels

    const char* name = "";
    QRect geometry;
    const char* caption = ""; // UTF-8
    int fontPixels = 11;
    bool bold = false;
    QPalette::ColorRole textColour = QPalette::WindowText;
    int tabOrder = NoTab; // controls without one take no focus
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    Range range = {};        // spin fields
    Look look = Look::Plain; // frames; a Picture label shows the application icon
    const char* parent = ""; // the name of an earlier container row, or the window
};

// The kind-specific part of building each control.
void configure(QLabel& label, const ControlSpec& entry);
void configure(SpinEdit& field, const ControlSpec& entry);
void configure(QCheckBox& box, const ControlSpec& entry);
void configure(QPushButton& button, const ControlSpec& entry);
void configure(QComboBox& list, const ControlSpec& entry);
void configure(QPlainTextEdit& pane, const ControlSpec& entry);
void configure(QFrame& frame, const ControlSpec& entry);
// What every control gets; returns the control's parent for the row.
QWidget* parentFor(QWidget* window, const ControlSpec& entry);
void configureCommon(QWidget& control, const ControlSpec& entry);
void chainTabOrder(std::vector<std::pair<int, QWidget*>> controls);

template <class Window, class... Controls> struct ControlRow {
    std::variant<Controls * Window::*...> member;
    ControlSpec entry;
};

// Creates the controls in the table's order, which is also their stacking order (first lowest).
template <class Window, class Rows> void buildControls(Window& window, const Rows& rows) {
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (const auto& row : rows) {
        QWidget* parent = parentFor(&window, row.entry);
        QWidget* control = std::visit(
            [&](auto member) -> QWidget* {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                auto* created = new Control(parent);
                window.*member = created;
                configureCommon(*created, row.entry);
                configure(*created, row.entry);
                return created;
            },
            row.member);
        if (row.entry.tabOrder != ControlSpec::NoTab)
            tabbed.emplace_back(row.entry.tabOrder, control);
    }
    chainTabOrder(std::move(tabbed));
}
