// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopFont.h"

#include "SystemStart.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <algorithm>

namespace {

// The desktop font's lines at its character height.
constexpr int LinePixels = 13;
// Every letter of the program's texts and the digits, as wide as the desktop font draws them at
// its character height (its free twin, Liberation Sans Narrow, at 11 pixels).
constexpr const char16_t* Alphabet =
    u"aąbcćdeęfghijklłmnńoóprsśtuwyzźżAĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ0123456789";
constexpr int AlphabetPixels = 385;
// The tallest of them: the capitals with an accent above.
constexpr const char16_t* AccentedCapitals = u"ĆŃÓŚŹŻ";

bool substitute = false;
// How far the accented capitals of the installed font stand above its ascent, at its size: other
// sizes and the bold face stand out in proportion.
int accentOverhang = 0;
int installedPixels = DesktopFont::Pixels;

int scaled(int value, int designPixels) {
    return (value * designPixels + DesktopFont::Pixels / 2) / DesktopFont::Pixels;
}

// The desktop font's families, the size still to be set.
QFont desktopFamilies() {
    QFont font;
    font.setFamilies(SystemStart::desktopFontFamilies());
    return font;
}

} // namespace

namespace DesktopFont {

void install(QApplication& application) {
    QFont font = desktopFamilies();
    font.setPixelSize(Pixels);
    const QString used = QFontInfo(font).family();
    substitute = !SystemStart::isDesktopFont(used);
    if (substitute)
        font.setPixelSize(pixels(Pixels));
    application.setFont(font);
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(QString::fromUtf16(AccentedCapitals));
    accentOverhang = std::max(0, -ink.top() - metrics.ascent());
    installedPixels = font.pixelSize();
}

bool isSubstitute() {
    return substitute;
}

int pixels(int designPixels, bool bold) {
    if (!substitute)
        return designPixels;
    QFont font = desktopFamilies();
    const int line = scaled(LinePixels, designPixels);
    const int alphabetWidth = scaled(AlphabetPixels, designPixels);
    int size = designPixels;
    for (; size > 1; --size) {
        font.setPixelSize(size);
        font.setBold(false);
        const bool narrowEnough =
            QFontMetrics(font).horizontalAdvance(QString::fromUtf16(Alphabet)) <= alphabetWidth;
        font.setBold(bold);
        if (narrowEnough && QFontMetrics(font).height() <= line)
            break;
    }
    return size;
}

int accentRoom(const QFont& font) {
    // Rounded up: a pixel too many leaves a blank row, one too few cuts the accents.
    return (accentOverhang * font.pixelSize() + installedPixels - 1) / installedPixels;
}

} // namespace DesktopFont
