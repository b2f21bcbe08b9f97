// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's layout as one table of fixed data: each row creates one control, stores it in the
// window's member, and gives it its name, geometry, caption, font and place in the tab order.
#pragma once

#include "DesktopFont.h"

#include <QRect>

#include <cstdint>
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

// The large type of the windows' spin fields and titles; the rest is the desktop font's.
constexpr int LargeFontPixels = 16;
// The place in the tab order of a control that takes no focus.
constexpr int NoTab = -1;

// One entry type per kind of control, holding only what that kind has: a row that sets anything
// else does not compile. Every entry has a name (the control's objectName) and a geometry in its
// parent's coordinates; a control with a parent names an earlier container row, else it lies on
// the window. Captions are UTF-8.
struct LabelEntry {
    const char* name = "";
    QRect geometry;
    const char* caption = "";
    int fontPixels = DesktopFont::Pixels;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool picture = false;   // shows the application icon instead of the caption, as decoration
    bool paragraph = false; // a reader meets it as a paragraph of text, not as a label
    const char* parent = "";
};

struct SpinEntry {
    const char* name = "";
    QRect geometry;
    int fontPixels = DesktopFont::Pixels;
    int tabOrder = NoTab;
    int minValue = 0;
    int maxValue = 0;
    int value = 0;
    int maxLength = 2; // the characters the field takes
};

struct CheckBoxEntry {
    const char* name = "";
    QRect geometry;
    const char* caption = "";
    int tabOrder = NoTab;
};

struct ButtonEntry {
    const char* name = "";
    QRect geometry;
    const char* caption = ""; // "&" marks the accelerator's letter
    int tabOrder = NoTab;
};

struct ListEntry {
    const char* name = "";
    QRect geometry;
    const char* caption = ""; // the entries, one a line
    int tabOrder = NoTab;
};

struct PaneEntry {
    const char* name = "";
    QRect geometry;
    int tabOrder = NoTab;
};

struct FrameEntry {
    enum class Look : std::uint8_t {
        Bevel, // a lowered 1-pixel outline, holding nothing
        Panel  // a lowered outer and a raised inner bevel around controls
    };
    const char* name = "";
    QRect geometry;
    Look look = Look::Bevel;
};

// The entry type of each kind of control, declared only to be named by EntryFor.
LabelEntry entryKindOf(QLabel*);
SpinEntry entryKindOf(SpinEdit*);
CheckBoxEntry entryKindOf(QCheckBox*);
ButtonEntry entryKindOf(QPushButton*);
ListEntry entryKindOf(QComboBox*);
PaneEntry entryKindOf(QPlainTextEdit*);
FrameEntry entryKindOf(QFrame*);
template <class Control> using EntryFor = decltype(entryKindOf(static_cast<Control*>(nullptr)));

// The window's member that holds a control.
template <class Window, class Control> using MemberOf = Control* Window::*;

// One control of a window: the window's member that holds it, and its entry.
template <class Window, class Control> struct BoundControl {
    MemberOf<Window, Control> member;
    EntryFor<Control> entry;
};

// A row of a window's table, for the kinds of control that window has: written as
// {&Window::member, {.name = ..., ...}}, the entry being that member's kind's.
template <class Window, class... Controls> struct ControlRow {
    template <class Control>
    ControlRow(MemberOf<Window, Control> member, const EntryFor<Control>& entry)
        : control(BoundControl<Window, Control>{member, entry}) {}

    std::variant<BoundControl<Window, Controls>...> control;
};

// Creates one window's controls, one row at a time, and then chains their tab order. `add` is
// there for the kinds of control that have an entry type above.
class ControlBuilder {
public:
    explicit ControlBuilder(QWidget& window) : m_window(window) {}

    template <class Control> Control* add(const EntryFor<Control>& entry);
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
            [&](const auto& bound) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(window.*bound.member)>>;
                window.*bound.member = builder.template add<Control>(bound.entry);
            },
            row.control);
    }
    builder.chainTabOrder();
}
