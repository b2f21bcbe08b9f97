// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Where in the menstrual cycle an intercourse falls, counted in whole days relative to today.
#pragma once

#include <cstdint>

namespace kalmenar {

// The four inputs of an assessment, as the main window holds them.
struct TCycleInput {
    std::int32_t CycleLength = 30;    // days in a cycle; must be at least 1
    std::int32_t DaysSincePeriod = 0; // the last period began this many days ago
    std::int32_t IntercourseDays = 0; // days between today and the intercourse
    bool IntercourseDone = false;     // true: it was IntercourseDays ago; false: it will be
};

struct TCyclePosition {
    // 64 bits hold the exact result for every 32-bit input; within the main window's ranges the
    // values stay between -17 and 35.
    std::int64_t CycleDay = 0; // day of the cycle, counted from 0
    std::int32_t HalfCycle = 0;
    std::int64_t FertileOffset = 0; // CycleDay - HalfCycle
    bool IsFertile = false;         // FertileOffset in -1..3

    friend bool operator==(const TCyclePosition&, const TCyclePosition&) = default;
};

inline constexpr std::int64_t FirstFertileOffset = -1;
inline constexpr std::int64_t LastFertileOffset = 3;

// Pure and constant-time. Throws std::invalid_argument when CycleLength is below 1.
TCyclePosition ComputeCyclePosition(const TCycleInput& input);

} // namespace kalmenar
