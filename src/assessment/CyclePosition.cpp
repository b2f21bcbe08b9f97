// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CyclePosition.h"

#include <stdexcept>
#include <string>

namespace kalmenar {

TCyclePosition ComputeCyclePosition(const TCycleInput& input) {
    if (input.CycleLength < 1) {
        throw std::invalid_argument("CycleLength must be at least 1, got " +
                                    std::to_string(input.CycleLength));
    }
    // Every intermediate fits comfortably in 64 bits: |nextPeriod|, |mark| <= 2^32.
    const std::int64_t c = input.CycleLength;
    const std::int64_t m = input.DaysSincePeriod;
    const std::int64_t s = input.IntercourseDays;

    // Days are counted from today. The next period is due on day c - m; the intercourse is on day
    // -s if it has happened and on day s if it is planned. `mark` is the intercourse day one cycle
    // later: mark - nextPeriod is then the intercourse's day in the cycle that period ends.
    std::int64_t nextPeriod = c - m;
    std::int64_t mark = input.IntercourseDone ? c - s : c + s;

    // Move the predicted period forward by whole cycles until it is not before the intercourse.
    const std::int64_t behind = (mark - c) - nextPeriod;
    if (behind > 0) {
        nextPeriod += (behind + c - 1) / c * c;
    }
    // An intercourse on or before the day the last period began belongs to the cycle before.
    if (input.IntercourseDone && nextPeriod >= mark) {
        mark += c;
    }

    TCyclePosition position;
    const std::int64_t distance = mark - nextPeriod;
    position.CycleDay = distance < 0 ? -distance : distance;
    position.HalfCycle = input.CycleLength / 2;
    position.FertileOffset = position.CycleDay - position.HalfCycle;
    position.IsFertile =
        position.FertileOffset >= FirstFertileOffset && position.FertileOffset <= LastFertileOffset;
    return position;
}

} // namespace kalmenar
