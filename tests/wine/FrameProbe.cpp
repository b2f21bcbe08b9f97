// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user meets of a program's top-level windows on a Windows desktop with a taskbar (under
// Wine: its own desktop, `explorer /desktop=shell,...`): asked of the desktop and the windows
// themselves, not read from their styles (but for their sizing border, FrameFacts::sizable).
//
//   frame_probe [TITLE]      once the window titled TITLE is the active one (if given), one line
//                            per visible captioned window of other programs, the frontmost
//                            first: "TITLE<tab>taskbar=yes|no<tab>icon=yes|no<tab>boxes=...<tab>
//                            sizable=yes|no<tab>owner=none|hidden|OWNER'S TITLE"
//   frame_probe button TITLE the screen position of the centre of that window's taskbar button
//
// taskbar: the taskbar shows a button for it. icon, boxes, sizable: as FrameFacts tells them.
// owner: the window it stays above, if any; "hidden" for a window that is never shown.
#include "FrameFacts.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD WaitMilliseconds = 30000;

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::wstring titleOf(HWND window) {
    wchar_t title[256] = {};
    GetWindowTextW(window, title, int(std::size(title)));
    return title;
}

// Written as bytes: the caller reads UTF-8, whatever the console's code page.
void print(const std::string& line) {
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), DWORD(text.size()), &written, nullptr);
}

HWND taskbar() {
    return FindWindowW(L"Shell_TrayWnd", nullptr);
}

// The visible top-level windows with a caption that belong neither to this probe nor to the
// desktop's shell, in stacking order, the frontmost first.
std::vector<HWND> programWindows() {
    struct Search {
        DWORD shell = 0;
        std::vector<HWND> found;
    } search;
    GetWindowThreadProcessId(taskbar(), &search.shell);
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != GetCurrentProcessId() && process != search.shell &&
                IsWindowVisible(window) &&
                (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The taskbar's button for `window`, if it shows one: a child of the taskbar whose id is the
// window's handle.
HWND taskbarButton(HWND window) {
    for (HWND child = FindWindowExW(taskbar(), nullptr, L"Button", nullptr); child;
         child = FindWindowExW(taskbar(), child, L"Button", nullptr)) {
        if (IsWindowVisible(child) &&
            GetWindowLongPtrW(child, GWLP_ID) == reinterpret_cast<LONG_PTR>(window))
            return child;
    }
    return nullptr;
}

std::string ownerOf(HWND window) {
    const HWND owner = GetWindow(window, GW_OWNER);
    if (!owner)
        return "none";
    return IsWindowVisible(owner) ? utf8(titleOf(owner)) : "hidden";
}

// Wine's desktop with a shell is the one named so, which the explorer that runs it makes: this
// probe, started outside it, moves there once it has its taskbar.
bool onShellDesktop() {
    for (DWORD waited = 0; waited < WaitMilliseconds; waited += 100) {
        const HDESK shell = OpenDesktopW(L"shell", 0, FALSE, GENERIC_ALL);
        if (shell && SetThreadDesktop(shell) && taskbar())
            return true;
        Sleep(100);
    }
    return false;
}

bool waitUntilActive(const std::wstring& title) {
    for (DWORD waited = 0; waited < WaitMilliseconds; waited += 100) {
        const HWND active = GetForegroundWindow();
        if (active && IsWindowVisible(active) && titleOf(active) == title)
            return true;
        Sleep(100);
    }
    return false;
}

HWND windowTitled(const std::wstring& title) {
    for (HWND window : programWindows()) {
        if (titleOf(window) == title)
            return window;
    }
    return nullptr;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "frame_probe: %s\n", message.c_str());
    return 1;
}

} // namespace

int main() {
    // The arguments as the caller wrote them, not in the ANSI code page.
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!onShellDesktop())
        return fail("no desktop with a shell and its taskbar");
    if (argc == 3 && std::wstring(argv[1]) == L"button") {
        const HWND window = windowTitled(argv[2]);
        const HWND button = window ? taskbarButton(window) : nullptr;
        if (!button)
            return fail("no taskbar button for \"" + utf8(argv[2]) + "\"");
        RECT place;
        GetWindowRect(button, &place);
        print(std::to_string((place.left + place.right) / 2) + " " +
              std::to_string((place.top + place.bottom) / 2));
        return 0;
    }
    if (argc > 2)
        return fail("usage: frame_probe [TITLE] | frame_probe button TITLE");
    if (argc == 2 && !waitUntilActive(argv[1]))
        return fail("the window \"" + utf8(argv[1]) + "\" never became the active one");
    for (HWND window : programWindows()) {
        print(utf8(titleOf(window)) + "\ttaskbar=" + (taskbarButton(window) ? "yes" : "no") +
              "\ticon=" + (FrameFacts::hasIcon(window) ? "yes" : "no") +
              "\tboxes=" + FrameFacts::boxes(window) + "\tsizable=" +
              (FrameFacts::sizable(window) ? "yes" : "no") + "\towner=" + ownerOf(window));
    }
    return 0;
}
