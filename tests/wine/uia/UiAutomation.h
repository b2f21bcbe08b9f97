// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A UI Automation client, as a screen reader is one: it reads another process's windows through
// their providers with uiautomationcore's node API (UiaNodeFromHandle, UiaNavigate,
// UiaGetPropertyValue), found at run time, as MinGW has no import library for it. Wine 10's COM
// client (IUIAutomation) answers only an element's name and control type, its node API also the
// properties read here; neither gives a control pattern (a value, a toggle, Invoke) or LabeledBy.
// Every query returns what it found, or an empty value where the provider gave nothing: the
// caller checks it.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace uia {

// The control types a reader announces (UIA_*ControlTypeId).
enum ControlType : int {
    Button = 50000,
    CheckBox = 50002,
    ComboBox = 50003,
    Edit = 50004,
    Spinner = 50016,
    Text = 50020,
    Window = 50032,
    Pane = 50033,
};

// An element of the tree a reader walks: a window or a control of it.
class Element {
public:
    Element() = default;

    explicit operator bool() const { return bool(m_node); }

    std::wstring name() const;
    int controlType() const;
    std::wstring accessKey() const;
    bool hasKeyboardFocus() const;
    bool isOffscreen() const;
    // Whether it says it is a dialog; nothing where its provider does not say.
    std::optional<bool> isDialog() const;

    std::vector<Element> children() const;

    // The shown top-level window of that caption, waited for up to `seconds`.
    static Element window(const std::wstring& caption, int seconds = 10);

private:
    explicit Element(void* node);
    Element navigate(int direction) const;
    std::optional<VARIANT> property(int id) const;
    std::wstring stringProperty(int id) const;
    std::optional<bool> boolProperty(int id) const;

    std::shared_ptr<void> m_node;
};

// An element as a reader reads it at once, with what it announces of it.
struct Reading {
    Element element;
    std::wstring name;
    int controlType;
    std::wstring accessKey;
    bool offscreen;
};

// Every element below `root`, depth first. Walking the tree is what costs (a tenth of a second a
// step under Wine, a property a few milliseconds): a caller walks it once for each state of a
// window and asks the elements found again.
std::vector<Reading> readTree(const Element& root);

// Whether uiautomationcore offers the node API.
bool available();

// Polls `holds` ten times a second for up to `seconds`: what a reader is told follows the program
// a moment later.
template <typename Holds> bool waitFor(Holds holds, int seconds = 5) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (holds())
            return true;
        Sleep(100);
    }
    return holds();
}

// Whether no shown top-level window has that caption, waited for up to `seconds`.
bool windowGone(const std::wstring& caption, int seconds = 10);

// Presses and releases each key in turn (virtual-key codes), with `modifier` held if not 0.
void pressKeys(const std::vector<WORD>& keys, WORD modifier = 0);

// UTF-8 for the console.
std::string utf8(const std::wstring& text);

} // namespace uia
