// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinReading.h"

#include <cstdint>
#include <limits>
#include <optional>

using SpinReading::isDecimalDigit;

namespace {

int hexDigitValue(QChar c) {
    if (isDecimalDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// An optional sign, then decimal digits only; nothing if the number does not fit in an int.
std::optional<int> readDecimal(QStringView text) {
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    constexpr std::int64_t largestMagnitude = -std::int64_t{std::numeric_limits<int>::min()};
    std::int64_t magnitude = 0;
    for (QChar c : text) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // Stopping here keeps the sum in range however long the text; the text is unreadable
        // either way.
        if (magnitude > largestMagnitude)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// Hexadecimal digits only, at most eight significant ones, taken as the 32 bits of an int.
std::optional<int> readHex(QStringView text) {
    if (text.isEmpty())
        return std::nullopt;
    std::uint64_t bits = 0;
    for (QChar c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        bits = bits * 16 + static_cast<unsigned>(digit);
        if (bits > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<int>(static_cast<std::uint32_t>(bits));
}

} // namespace

// Text that no int can hold reads as the minimum, like any other unreadable text: decimal text
// beyond the 32-bit range, and hexadecimal text of more than eight significant digits. Up to
// eight hexadecimal digits are the 32 bits of a two's-complement number, so "$FFFFFFFF" is -1.
int SpinReading::readValue(QStringView text, int minValue) {
    while (text.startsWith(u' '))
        text = text.sliced(1);
    const std::optional<int> value =
        text.startsWith(u'$') ? readHex(text.sliced(1)) : readDecimal(text);
    return value.value_or(minValue);
}
