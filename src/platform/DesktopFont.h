// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The font every window is designed for: the desktop's "MS Sans Serif" at 11 pixels on 13-pixel
// lines, in the family each system has for it (SystemStart). Where the system has only a
// substitute, its type is made small enough for the boxes designed for the desktop font: lines no
// taller and letters no wider than its, so that nothing a user must read is clipped.
#pragma once

class QApplication;
class QFont;

namespace DesktopFont {

// The desktop font's character height.
constexpr int Pixels = 11;
// The desktop font is not free; this font is, and fits the same boxes: the Linux build draws the
// windows in it, and Wine finds it among the host's fonts.
constexpr const char* FreeFamily = "Liberation Sans Narrow";

// Gives `application` the desktop font, or the substitute the system has.
void install(QApplication& application);
// Whether the font installed is a substitute, drawn smaller.
bool isSubstitute();

// The pixel size that stands for `designPixels` of the desktop font, bold or not: the same, unless
// a substitute is used.
int pixels(int designPixels, bool bold = false);
// How far a label's lines in `font` move down so that its accents are drawn whole where they
// stand taller than the ascent Qt gives the font: DejaVu Sans's do, and from Qt 6.11 on, which
// reads a shorter ascent from Liberation Sans Narrow, so do its capitals and ascenders.
int accentRoom(const QFont& font);

} // namespace DesktopFont
