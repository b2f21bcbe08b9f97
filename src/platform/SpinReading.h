// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// How a spin field's text reads as its value: pure text to number, with no window toolkit.
#pragma once

#include <QChar>
#include <QStringView>

namespace SpinReading {

// Leading spaces, then either an optional sign and decimal digits or "$" and hexadecimal
// digits; any other text reads as `minValue`. The result is not clamped to any range.
int readValue(QStringView text, int minValue);

// "0" to "9" only: the digits of other scripts are no digits of a spin field.
inline bool isDecimalDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace SpinReading
