// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Any four 32-bit inputs: the assessment never misbehaves, and where a plain walk over the cycles
// is cheap enough to run, it agrees with it.
#include "CyclePosition.h"
#include "ResultReport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

using kalmenar::TCycleInput;
using kalmenar::TCyclePosition;

// The same arithmetic the plain way, one cycle at a time. Days are counted from today: the next
// period is due on `nextPeriod`, and `mark` is the intercourse day one cycle later.
TCyclePosition walkCycles(const TCycleInput& input) {
    const std::int64_t cycle = input.CycleLength;
    std::int64_t nextPeriod = cycle - input.DaysSincePeriod;
    std::int64_t mark =
        input.IntercourseDone ? cycle - input.IntercourseDays : cycle + input.IntercourseDays;
    // The next period not before the intercourse.
    while (nextPeriod < mark - cycle)
        nextPeriod += cycle;
    // An intercourse on or before the day the last period began belongs to the cycle before.
    if (input.IntercourseDone && nextPeriod >= mark)
        mark += cycle;
    TCyclePosition position;
    position.CycleDay = std::llabs(mark - nextPeriod);
    position.HalfCycle = input.CycleLength / 2;
    position.FertileOffset = position.CycleDay - position.HalfCycle;
    position.IsFertile = position.FertileOffset >= -1 && position.FertileOffset <= 3;
    return position;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

std::int64_t magnitude(std::int32_t v) {
    return v < 0 ? -static_cast<std::int64_t>(v) : v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t fields[3] = {};
    std::memcpy(fields, data, std::min(size, sizeof fields));
    const bool done = size > sizeof fields && (data[sizeof fields] & 1) != 0;
    TCycleInput input{fields[0], fields[1], fields[2], done};

    if (input.CycleLength < 1) {
        try {
            kalmenar::ComputeCyclePosition(input);
            std::abort();
        } catch (const std::invalid_argument&) {
        }
        // Fold the rejected lengths onto the valid range so that every input also exercises it.
        constexpr std::int64_t max32 = std::numeric_limits<std::int32_t>::max();
        input.CycleLength = static_cast<std::int32_t>(-std::int64_t{input.CycleLength} % max32 + 1);
    }

    const TCyclePosition position = kalmenar::ComputeCyclePosition(input);
    check(position.CycleDay >= 0);
    check(position.HalfCycle == input.CycleLength / 2);
    check(position.FertileOffset == position.CycleDay - position.HalfCycle);
    check(position.IsFertile == (position.FertileOffset >= -1 && position.FertileOffset <= 3));

    const auto report = kalmenar::BuildResultReport(input, position);
    for (const auto* text : {&report.CycleLengthText, &report.CycleDayText, &report.LastPeriodText,
                             &report.IntercourseText, &report.FertilityText, &report.VerdictText})
        check(!text->empty());

    // The walk takes about (|M| + |S|) / C steps.
    constexpr std::int64_t walkable = 1 << 20;
    if ((magnitude(input.DaysSincePeriod) + magnitude(input.IntercourseDays)) / input.CycleLength <
        walkable)
        check(walkCycles(input) == position);
    return 0;
}
