// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text a paste can put into a spin field, read as its value: the reading never misbehaves and
// agrees with the rule restated plainly below.
#include "SpinReading.h"

#include <QString>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

const int MinValues[] = {0, 25, -1, std::numeric_limits<int>::min(),
                         std::numeric_limits<int>::max()};

// The digits as 64-bit unsigned, if they are all digits of `base` and fit; ASCII only.
std::optional<std::uint64_t> digitsValue(const QString& digits, int base) {
    std::string ascii;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const bool decimal = u >= u'0' && u <= u'9';
        const bool hex = (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!(decimal || (base == 16 && hex)))
            return std::nullopt;
        ascii += static_cast<char>(u);
    }
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, base);
    if (ascii.empty() || end != ascii.data() + ascii.size())
        return std::nullopt;
    // Out of 64 bits is out of 32 bits too: unreadable, like any other number too large.
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<std::uint64_t>::max();
    return value;
}

// Leading spaces; then "$" and hexadecimal digits, whose 32 bits are a two's-complement number
// (more than 32 bits is unreadable); or an optional sign and decimal digits within 32 bits.
// Anything else reads as minValue.
std::int64_t expectedValue(QString text, int minValue) {
    while (text.startsWith(u' '))
        text.remove(0, 1);
    if (text.startsWith(u'$')) {
        const auto bits = digitsValue(text.mid(1), 16);
        if (!bits || *bits > 0xFFFFFFFFu)
            return minValue;
        const auto value = static_cast<std::int64_t>(*bits);
        return value > Int32Max ? value - (std::int64_t{1} << 32) : value;
    }
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text.remove(0, 1);
    const auto magnitude = digitsValue(text, 10);
    if (!magnitude)
        return minValue;
    const std::uint64_t limit = negative ? std::uint64_t(-Int32Min) : std::uint64_t(Int32Max);
    if (*magnitude > limit)
        return minValue;
    return negative ? -static_cast<std::int64_t>(*magnitude)
                    : static_cast<std::int64_t>(*magnitude);
}

void check(const QString& text) {
    for (const int minValue : MinValues) {
        if (SpinReading::readValue(text, minValue) != expectedValue(text, minValue))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // The same bytes as UTF-16, copied so that the code units are aligned.
    std::vector<char16_t> units(size / sizeof(char16_t));
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    check(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
