// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The six Polish texts that the result dialog shows for an assessment.
#pragma once

#include "CyclePosition.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalmenar {

// UTF-8 texts.
struct TResultReport {
    std::string CycleLengthText;
    std::string CycleDayText;
    std::string LastPeriodText;
    std::string IntercourseText;
    std::string FertilityText;
    std::string VerdictText;

    friend bool operator==(const TResultReport&, const TResultReport&) = default;
};

// A verdict sentence for each fertile offset from FirstVerdictOffset to LastVerdictOffset, and one
// shared sentence for every other offset.
struct TVerdictTable {
    static constexpr std::int64_t FirstVerdictOffset = -4;
    static constexpr std::int64_t LastVerdictOffset = 6;

    std::string_view Other;
    std::array<std::string_view, LastVerdictOffset - FirstVerdictOffset + 1> ByOffset;

    std::string_view For(std::int64_t fertileOffset) const;
};

extern const TVerdictTable PastVerdicts;   // the intercourse has happened
extern const TVerdictTable FutureVerdicts; // the intercourse is planned

// `position` is what ComputeCyclePosition returned for `input`.
TResultReport BuildResultReport(const TCycleInput& input, const TCyclePosition& position);

} // namespace kalmenar
