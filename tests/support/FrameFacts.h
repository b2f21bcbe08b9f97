// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user meets of a top-level window's frame on Windows, asked of the window itself rather
// than read from its styles. Shared by the frame suite and the probe of the whole program
// (tests/wine/FrameProbe.cpp).
#pragma once

#include <windows.h>

#include <string>

namespace FrameFacts {

// The caption's minimise, maximise and close boxes as its title bar reports them, in that order,
// comma-separated, each followed by "-greyed" where it is shown but does nothing; "none" if the
// caption has none.
std::string boxes(HWND window);

// Whether a click at the caption's left end opens the window menu, as it does on an icon there.
bool hasIcon(HWND window);

// Whether the system draws the window a sizing border: its edges then size it (Qt only keeps the
// resize cursor off the active window's) and, under Wine, the window manager resizes and
// maximises it. Read from its style: Qt answers the system's own question, what lies at the
// border, for the active window alone.
bool sizable(HWND window);

} // namespace FrameFacts
