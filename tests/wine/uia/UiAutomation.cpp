// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiAutomation.h"

#include <oleauto.h>

namespace uia {

namespace {

using Node = void*;

// What the node API takes to navigate (uiautomationcoreapi.h): the true condition, and the
// element itself with no property cached.
struct UiaCondition {
    int ConditionType;
};
// With the always-true view condition, element scope and no properties or patterns, the request
// asks for nothing but the node found. Full mode keeps a live node, which property() queries
// later.
struct UiaCacheRequest {
    UiaCondition* pViewCondition;
    int Scope;
    int* pProperties;
    int cProperties;
    int* pPatterns;
    int cPatterns;
    int automationElementMode;
};
constexpr int ConditionTypeTrue = 0, TreeScopeElement = 1, AutomationElementModeFull = 1;
constexpr int NavigateNextSibling = 1, NavigateFirstChild = 3;

// UIA_*PropertyId
enum Property : int {
    ControlTypeProperty = 30003,
    NameProperty = 30005,
    AccessKeyProperty = 30007,
    HasKeyboardFocusProperty = 30008,
    IsOffscreenProperty = 30022,
    IsDialogProperty = 30174,
};

// Each pointer stays null where the library or its export is missing. available() checks all five
// before a caller relies on any of them.
struct NodeApi {
    HRESULT(WINAPI* nodeFromHandle)(HWND, Node*) = nullptr;
    HRESULT(WINAPI* navigate)
    (Node, int, UiaCondition*, UiaCacheRequest*, SAFEARRAY**, BSTR*) = nullptr;
    HRESULT(WINAPI* getPropertyValue)(Node, int, VARIANT*) = nullptr;
    HRESULT(WINAPI* nodeFromVariant)(VARIANT*, Node*) = nullptr;
    BOOL(WINAPI* nodeRelease)(Node) = nullptr;
};

// GetProcAddress gives null for an absent export, which leaves that pointer null.
template <typename Function> void look_up(HMODULE library, Function& function, const char* name) {
    // Through void (*)(), the one function type every other is cast from without a warning.
    function =
        reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// uiautomationcore's node API, looked up once.
const NodeApi& nodeApi() {
    // A static local is initialized once, on the first call. The library is not freed here, so the
    // pointers stay usable afterwards.
    static const NodeApi api = [] {
        NodeApi found;
        if (HMODULE core = LoadLibraryW(L"uiautomationcore.dll")) {
            look_up(core, found.nodeFromHandle, "UiaNodeFromHandle");
            look_up(core, found.navigate, "UiaNavigate");
            look_up(core, found.getPropertyValue, "UiaGetPropertyValue");
            look_up(core, found.nodeFromVariant, "UiaHUiaNodeFromVariant");
            look_up(core, found.nodeRelease, "UiaNodeRelease");
        }
        return found;
    }();
    return api;
}

// A shown top-level window of that caption.
HWND shownWindow(const std::wstring& caption) {
    HWND window = nullptr;
    // With a null parent, each call returns the next top-level window of exactly that caption
    // after the previous handle. A hidden window of the same caption is skipped and the next one
    // tried.
    while ((window = FindWindowExW(nullptr, window, nullptr, caption.c_str())))
        if (IsWindowVisible(window))
            return window;
    return nullptr;
}

} // namespace

Element::Element(void* node)
    : m_node(node, [](void* released) {
          if (released)
              nodeApi().nodeRelease(released);
      }) {
    // Resetting makes an Element built from null empty, so operator bool reads false.
    if (!node)
        m_node.reset();
}

// The VARIANT comes back only on S_OK. Whoever holds it must clear what it owns, as stringProperty
// does for its BSTR.
std::optional<VARIANT> Element::property(int id) const {
    VARIANT value;
    VariantInit(&value);
    if (!m_node || nodeApi().getPropertyValue(m_node.get(), id, &value) != S_OK)
        return std::nullopt;
    return value;
}

std::wstring Element::stringProperty(int id) const {
    std::optional<VARIANT> value = property(id);
    std::wstring text;
    // An absent property, a non-string value or a null BSTR all give an empty string. SysStringLen
    // takes the length from the BSTR itself.
    if (value && value->vt == VT_BSTR && value->bstrVal)
        text.assign(value->bstrVal, SysStringLen(value->bstrVal));
    if (value)
        VariantClear(&*value);
    return text;
}

std::optional<bool> Element::boolProperty(int id) const {
    const std::optional<VARIANT> value = property(id);
    // Any type other than VT_BOOL, including an empty VARIANT, gives nothing. Only VARIANT_TRUE,
    // which is -1, reads as true.
    if (!value || value->vt != VT_BOOL)
        return std::nullopt;
    return value->boolVal == VARIANT_TRUE;
}

std::wstring Element::name() const {
    return stringProperty(NameProperty);
}
std::wstring Element::accessKey() const {
    return stringProperty(AccessKeyProperty);
}
bool Element::hasKeyboardFocus() const {
    return boolProperty(HasKeyboardFocusProperty).value_or(false);
}
bool Element::isOffscreen() const {
    return boolProperty(IsOffscreenProperty).value_or(false);
}
std::optional<bool> Element::isDialog() const {
    return boolProperty(IsDialogProperty);
}

int Element::controlType() const {
    const std::optional<VARIANT> value = property(ControlTypeProperty);
    // A missing or non-integer control type reads as 0, which matches no ControlType.
    return value && value->vt == VT_I4 ? value->lVal : 0;
}

Element Element::navigate(int direction) const {
    UiaCondition all{ConditionTypeTrue};
    UiaCacheRequest itself{&all, TreeScopeElement,         nullptr, 0, nullptr,
                           0,    AutomationElementModeFull};
    SAFEARRAY* data = nullptr;
    BSTR structure = nullptr;
    if (!m_node ||
        nodeApi().navigate(m_node.get(), direction, &all, &itself, &data, &structure) != S_OK ||
        !data) {
        // The structure string is freed on failure too. SysFreeString accepts null.
        SysFreeString(structure);
        return {};
    }
    // The first column of the first row holds the node found.
    LONG first[2] = {0, 0};
    VARIANT cell;
    VariantInit(&cell);
    Node node = nullptr;
    // If the cell cannot be read, node stays null; if it cannot be turned into a node, it is set
    // back to null. Either way the result is an empty Element, which ends a children() walk.
    if (SafeArrayGetElement(data, first, &cell) == S_OK &&
        nodeApi().nodeFromVariant(&cell, &node) != S_OK)
        node = nullptr;
    VariantClear(&cell);
    // The array and the structure string are freed here, while the node now belongs to the
    // returned Element.
    SafeArrayDestroy(data);
    SysFreeString(structure);
    return Element(node);
}

std::vector<Element> Element::children() const {
    std::vector<Element> found;
    // Navigation goes to the first child, then to each next sibling, until it gives an empty
    // Element. A leaf gives an empty vector.
    for (Element child = navigate(NavigateFirstChild); child;
         child = child.navigate(NavigateNextSibling))
        found.push_back(child);
    return found;
}

Element Element::window(const std::wstring& caption, int seconds) {
    HWND window = nullptr;
    Node node = nullptr;
    // A timeout of the wait, or a failure to get the window's node, gives an empty Element.
    if (!waitFor([&] { return (window = shownWindow(caption)) != nullptr; }, seconds) ||
        nodeApi().nodeFromHandle(window, &node) != S_OK)
        return {};
    return Element(node);
}

std::vector<Reading> readTree(const Element& root) {
    std::vector<Reading> tree;
    // Each child is recorded before its own subtree, depth first. For example, a spinner comes
    // first, then its two arrow buttons, then the spinner's next sibling.
    for (const Element& child : root.children()) {
        tree.push_back(
            {child, child.name(), child.controlType(), child.accessKey(), child.isOffscreen()});
        const std::vector<Reading> below = readTree(child);
        tree.insert(tree.end(), below.begin(), below.end());
    }
    return tree;
}

bool available() {
    const NodeApi& api = nodeApi();
    return api.nodeFromHandle && api.navigate && api.getPropertyValue && api.nodeFromVariant &&
           api.nodeRelease;
}

bool windowGone(const std::wstring& caption, int seconds) {
    return waitFor([&] { return shownWindow(caption) == nullptr; }, seconds);
}

void pressKeys(const std::vector<WORD>& keys, WORD modifier) {
    std::vector<INPUT> inputs;
    const auto add = [&inputs](WORD key, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    // All events go into one SendInput call, so other input cannot come between them. For Alt and
    // 'Z' the order is Alt down, Z down, Z up, Alt up.
    if (modifier)
        add(modifier, 0);
    for (WORD key : keys) {
        add(key, 0);
        add(key, KEYEVENTF_KEYUP);
    }
    if (modifier)
        add(modifier, KEYEVENTF_KEYUP);
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::string utf8(const std::wstring& text) {
    // The first call, with no buffer, returns the byte count. An empty string gives 0 and so an
    // empty result.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

} // namespace uia
