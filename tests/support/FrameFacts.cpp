// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameFacts.h"

std::string FrameFacts::boxes(HWND window) {
    TITLEBARINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetTitleBarInfo(window, &info))
        return "unknown";
    // The title bar's parts: the bar, a reserved one, then the minimise, maximise, help and close
    // boxes.
    const struct {
        int part;
        const char* name;
    } parts[] = {{2, "minimise"}, {3, "maximise"}, {5, "close"}};
    std::string shown;
    for (const auto& [part, name] : parts) {
        const DWORD state = info.rgstate[part];
        if (state & STATE_SYSTEM_INVISIBLE)
            continue;
        if (!shown.empty())
            shown += ',';
        shown += name;
        if (state & STATE_SYSTEM_UNAVAILABLE)
            shown += "-greyed";
    }
    return shown.empty() ? "none" : shown;
}

// Asked just inside the caption's left end, below the frame's border.
bool FrameFacts::hasIcon(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    POINT client = {0, 0};
    ClientToScreen(window, &client);
    DWORD_PTR hit = HTNOWHERE;
    SendMessageTimeoutW(window, WM_NCHITTEST, 0,
                        MAKELPARAM(client.x + 4, (frame.top + client.y) / 2), SMTO_ABORTIFHUNG,
                        5000, &hit);
    return hit == HTSYSMENU;
}

bool FrameFacts::sizable(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME;
}
