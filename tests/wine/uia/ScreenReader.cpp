// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// kalmenar.exe as a Windows screen reader meets it through UI Automation. It starts the program
// as a user does and drives it by keys, as a reader's user does, reading at each step what a
// reader announces: each window's name, type and whether it is a dialog; each control's name,
// type and access key; the focus as the keys move it; the result dialog's captions, values and
// verdict; the topic pane the browser's list shows. It ends the program by Alt+W, after which the
// program must end with exit code 0.
//
//   screen-reader PROGRAM MAIN_CAPTION
//
// Each finding that differs is written out; the exit code is 1 if there was any.

#include "CyclePosition.h"
#include "ResultReport.h"
#include "UiAutomation.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace uia;

namespace {

int findings = 0;

void expect(bool holds, const std::wstring& what) {
    if (holds)
        return;
    ++findings;
    std::printf("screen-reader: %s\n", utf8(what).c_str());
    std::fflush(stdout);
}

std::wstring wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size);
    return result;
}

std::wstring described(const Element& element) {
    if (!element)
        return L"(nothing)";
    return L"\"" + element.name() + L"\" (type " + std::to_wstring(element.controlType()) +
           L", access key \"" + element.accessKey() + L"\")";
}

// A control as a reader announces it.
struct Control {
    std::wstring name;
    int type;
    std::wstring accessKey = {};
};

// A window and its tree as first read.
struct WindowTree {
    Element element;
    std::vector<Reading> tree;
};

// The first element of the tree of that name and type, as read.
Element find(const std::vector<Reading>& tree, const std::wstring& name, int type) {
    for (const Reading& read : tree)
        if (read.name == name && read.controlType == type)
            return read.element;
    return {};
}

// The element of the window that has the keyboard focus now.
Element focused(const WindowTree& window) {
    for (const Reading& read : window.tree)
        if (read.element.hasKeyboardFocus())
            return read.element;
    return {};
}

// Checks that `window` holds each control, with its access key.
void checkControls(const WindowTree& window, const std::vector<Control>& controls) {
    const std::vector<Reading>& tree = window.tree;
    for (const Control& control : controls) {
        const auto read = std::find_if(tree.begin(), tree.end(), [&control](const Reading& read) {
            return read.name == control.name && read.controlType == control.type;
        });
        if (read == tree.end())
            expect(false, L"\"" + window.element.name() + L"\" has no control \"" + control.name +
                              L"\" of type " + std::to_wstring(control.type));
        else
            expect(read->accessKey == control.accessKey,
                   L"\"" + control.name + L"\": its access key is \"" + read->accessKey +
                       L"\", not \"" + control.accessKey + L"\"");
    }
}

// The shown window of that caption, checked as a reader announces it, with its tree read.
WindowTree checkWindow(const std::wstring& caption, bool dialog) {
    const Element window = Element::window(caption);
    expect(bool(window), L"no window \"" + caption + L"\"");
    if (!window)
        return {};
    expect(window.name() == caption && window.controlType() == Window,
           L"the window \"" + caption + L"\" reads as " + described(window));
    const std::optional<bool> isDialog = window.isDialog();
    expect(isDialog == dialog,
           described(window) + L" does not say it is " + (dialog ? L"a dialog" : L"no dialog"));
    return {window, readTree(window)};
}

void expectFocus(const WindowTree& window, const std::wstring& name, int type) {
    expect(waitFor([&] {
               const Element focus = focused(window);
               return focus.name() == name && focus.controlType() == type;
           }),
           L"in \"" + window.element.name() + L"\" the focus is on " + described(focused(window)) +
               L", not on \"" + name + L"\"");
}

// Presses Alt and `key`: the access key of a control.
void pressAccessKey(WORD key) {
    pressKeys({key}, VK_MENU);
}

// A dialog just opened: "Zamknij" has the focus and Alt+Z.
WindowTree checkDialog(const std::wstring& caption) {
    const WindowTree dialog = checkWindow(caption, true);
    if (dialog.element) {
        checkControls(dialog, {{L"Zamknij", Button, L"Alt+Z"}});
        expectFocus(dialog, L"Zamknij", Button);
    }
    return dialog;
}

// Closes the dialog by Alt+Z: the focus is back where it was in the main window, on "Wynik" (an
// access key presses its button where the focus is).
void closeDialog(const WindowTree& main, const std::wstring& caption) {
    pressAccessKey('Z');
    expect(windowGone(caption), L"Alt+Z left \"" + caption + L"\" shown");
    expectFocus(main, L"Wynik", Button);
}

const std::wstring FirstQuestion = L"Ile dni temu rozpoczęła się ostatnia miesiączka?";
const std::wstring FutureQuestion = L"Za ile dni odbędzie się stosunek?";
const std::wstring PastQuestion = L"Ile dni temu odbył się stosunek?";
const std::wstring CycleQuestion = L"Ile dni trwa cykl miesięczny?";
const std::wstring Tick = L"Stusunek już się odbył";
const std::wstring BlankPane = L"Nie wybrano tematu";

// The main window: its controls, the focus along the Tab order, the check box ticked by Space.
void readMainWindow(const WindowTree& main) {
    // In the Tab order, from the first field, which has the focus at start; the fields are named
    // by their labels.
    const std::vector<Control> tabOrder = {
        {FirstQuestion, Spinner},
        {Tick, CheckBox},
        {FutureQuestion, Spinner},
        {CycleQuestion, Spinner},
        {L"O programie", Button, L"Alt+O"},
        {L"Informacje", Button, L"Alt+I"},
        // Its letter is taken by "Wyjście", which comes first.
        {L"Wynik", Button},
        {L"Wyjście", Button, L"Alt+W"},
    };
    checkControls(main, tabOrder);
    checkControls(main, {{FirstQuestion, Text}, {FutureQuestion, Text}, {CycleQuestion, Text}});
    // Walked in the tree's order, the window reads as it is shown: down the left column, each
    // field after its question, then down the buttons.
    std::vector<Control> shown;
    for (const Control& control : tabOrder) {
        if (control.type == Spinner)
            shown.push_back({control.name, Text});
        shown.push_back(control);
    }
    std::vector<Control> walked;
    for (const Element& child : main.element.children())
        walked.push_back({child.name(), child.controlType()});
    const auto same = [](const Control& one, const Control& other) {
        return one.name == other.name && one.type == other.type;
    };
    expect(std::equal(walked.begin(), walked.end(), shown.begin(), shown.end(), same),
           L"the main window's tree is not in the order it is shown: " +
               std::to_wstring(walked.size()) + L" controls, the first " +
               (walked.empty() ? L"none" : L"\"" + walked[0].name + L"\""));
    // Each field's two arrows are buttons.
    for (const std::wstring& field : {FirstQuestion, FutureQuestion, CycleQuestion}) {
        const Element edit = find(main.tree, field, Spinner);
        std::vector<std::pair<std::wstring, int>> arrows;
        for (const Element& arrow : edit.children())
            arrows.emplace_back(arrow.name(), arrow.controlType());
        expect(arrows == decltype(arrows){{L"W górę", Button}, {L"W dół", Button}},
               described(edit) + L" has no arrow buttons \"W górę\" and \"W dół\"");
    }

    for (std::size_t i = 0; i <= tabOrder.size(); ++i) {
        const Control& control = tabOrder[i % tabOrder.size()];
        expectFocus(main, control.name, control.type);
        pressKeys({VK_TAB});
    }

    // Ticked, the check box turns the question above the second field, which names it, to the
    // past.
    expectFocus(main, Tick, CheckBox);
    const Element second = find(main.tree, FutureQuestion, Spinner);
    pressKeys({VK_SPACE});
    expect(waitFor([&] { return second.name() == PastQuestion; }),
           L"ticked, the second field is named \"" + second.name() + L"\", not \"" + PastQuestion +
               L"\"");
    pressKeys({VK_SPACE});
    expect(waitFor([&] { return second.name() == FutureQuestion; }),
           L"unticked, the second field is named \"" + second.name() + L"\", not \"" +
               FutureQuestion + L"\"");
}

// The result dialog, for a cycle typed beyond its range: its captions, its values for the cycle
// brought into range, and its verdict.
void readResultDialog(const WindowTree& main) {
    pressKeys({VK_TAB, VK_TAB});
    expectFocus(main, CycleQuestion, Spinner);
    pressKeys({'9', '9', VK_TAB, VK_TAB, VK_TAB, VK_SPACE});
    const WindowTree dialog = checkDialog(L"Wynik");
    if (!dialog.element)
        return;
    const kalmenar::TCycleInput input{.CycleLength = 35};
    const kalmenar::TResultReport report =
        kalmenar::BuildResultReport(input, kalmenar::ComputeCyclePosition(input));
    checkControls(dialog, {
                              {L"Długość trwania cyklu miesięcznego:", Text},
                              {wide(report.CycleLengthText), Text},
                              {L"Dzień cyklu podczas stosunku:", Text},
                              {wide(report.CycleDayText), Text},
                              {L"Ostatnia miesiączka wystąpiła:", Text},
                              {wide(report.LastPeriodText), Text},
                              {L"Data stosunku:", Text},
                              {wide(report.IntercourseText), Text},
                              {L"Podczas stosunku dni:", Text},
                              {wide(report.FertilityText), Text},
                              {wide(report.VerdictText), Text},
                          });
    closeDialog(main, L"Wynik");
}

void readAboutBox(const WindowTree& main) {
    pressAccessKey('O');
    const WindowTree about = checkDialog(L"O programie");
    if (!about.element)
        return;
    const std::vector<Element> children = about.element.children();
    expect(children.size() == 2 && children[0].controlType() == Pane,
           L"the about box holds " + std::to_wstring(children.size()) +
               L" controls, not a panel and a button");
    checkControls(about, {{L"Kalmenar", Text}});
    closeDialog(main, L"O programie");
}

// The information browser: its list and blank pane named though they show no caption (the list's
// key is Qt's own account of a combo box: Down, which moves it to the next entry); Down in the
// list shows the entry's topic pane, named by the entry, over the blank pane.
void readBrowser(const WindowTree& main) {
    pressAccessKey('I');
    const WindowTree browser = checkDialog(L"Informacje");
    if (!browser.element)
        return;
    checkControls(browser, {{L"Temat", ComboBox, L"Dół"}, {BlankPane, Edit}});
    pressKeys({VK_TAB});
    expect(waitFor([&] { return focused(browser).controlType() == ComboBox; }),
           L"Tab from \"Zamknij\" put the focus on " + described(focused(browser)) +
               L", not on the list");
    // A hidden pane is no element of the tree: it is read again as the list shows another.
    const auto shownPanes = [&browser] {
        std::vector<std::wstring> shown;
        for (const Reading& read : readTree(browser.element))
            if (read.controlType == Edit && !read.offscreen && read.name != BlankPane)
                shown.push_back(read.name);
        return shown;
    };
    for (const wchar_t* entry : {L"Aborcja", L"Ciąża"}) {
        pressKeys({VK_DOWN});
        std::vector<std::wstring> shown;
        const bool alone =
            waitFor([&] { return (shown = shownPanes()) == std::vector<std::wstring>{entry}; });
        expect(alone, L"Down in the list showed " + std::to_wstring(shown.size()) +
                          L" named panes, not the one pane \"" + std::wstring(entry) + L"\"" +
                          (shown.empty() ? L"" : L": \"" + shown[0] + L"\"…"));
    }
    closeDialog(main, L"Informacje");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen-reader PROGRAM MAIN_CAPTION\n");
        return 2;
    }
    if (!available()) {
        std::printf("screen-reader: uiautomationcore has no node API\n");
        return 1;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program{};
    if (!CreateProcessA(argv[1], nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &program)) {
        std::printf("screen-reader: %s did not start\n", argv[1]);
        return 1;
    }
    const WindowTree main = checkWindow(wide(argv[2]), false);
    if (main.element) {
        readMainWindow(main);
        readResultDialog(main);
        readAboutBox(main);
        readBrowser(main);
        pressAccessKey('W');
    }
    DWORD status = STILL_ACTIVE;
    expect(WaitForSingleObject(program.hProcess, 30000) == WAIT_OBJECT_0 &&
               GetExitCodeProcess(program.hProcess, &status) && status == 0,
           L"the program did not end with exit code 0 after Alt+W");
    if (status == STILL_ACTIVE)
        TerminateProcess(program.hProcess, 1);
    CloseHandle(program.hThread);
    CloseHandle(program.hProcess);
    std::printf("screen-reader: %d findings\n", findings);
    return findings ? 1 : 0;
}
