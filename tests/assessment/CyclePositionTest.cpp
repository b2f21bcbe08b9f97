// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CyclePosition.h"
#include "TestMain.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <stdexcept>

using kalmenar::ComputeCyclePosition;
using kalmenar::TCycleInput;

namespace {

// The int bounds the extreme rows feed in: Min32 + Max32 is -1, and Min32 cannot be negated within
// 32 bits.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

} // namespace

class CyclePositionTest : public QObject {
    Q_OBJECT

private slots:
    void computesCycleDayAndOffset_data();
    void computesCycleDayAndOffset();
    void halfCycleTruncates_data();
    void halfCycleTruncates();
    void fertileWindowIsOffsetsMinusOneToThree();
    void rejectsCycleLengthBelowOne_data();
    void rejectsCycleLengthBelowOne();
};

// Each row gives cycle length, days since the period began, days to or since the intercourse and
// whether it happened, then the expected cycle day, offset and fertility; in every row the offset
// is the cycle day minus half the cycle.
void CyclePositionTest::computesCycleDayAndOffset_data() {
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("sincePeriod");
    QTest::addColumn<int>("intercourse");
    QTest::addColumn<bool>("done");
    QTest::addColumn<qint64>("cycleDay");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("fertile");

    // The last two expected columns are 64-bit, so a cycle day past the int range can be expected.
    auto row = [](const char* name, int c, int m, int s, bool k, qint64 day, qint64 offset,
                  bool fertile) {
        QTest::newRow(name) << c << m << s << k << day << offset << fertile;
    };

    // Worked values.
    row("28/14/0 future", 28, 14, 0, false, 14, 0, true);
    // With S 0, done or planned both give day 14; half of 28 is 14, so the offset is 0.
    row("28/14/0 past", 28, 14, 0, true, 14, 0, true);
    row("both today, future", 28, 0, 0, false, 0, -14, false);
    // Done with both today falls in the cycle before, on its last day 28: offset 28 - 14 = 14.
    row("both today, past: previous cycle", 28, 0, 0, true, 28, 14, false);
    row("30/0/15 future", 30, 0, 15, false, 15, 0, true);
    // 16 + 1 = 17, offset 17 - 14 = 3, the last fertile offset.
    row("28/16/1 future", 28, 16, 1, false, 17, 3, true);
    // 12 - 2 = 10, offset -4, one day before the fertile offsets begin.
    row("28/12/2 past", 28, 12, 2, true, 10, -4, false);
    // 3 - 15 = -12 reaches into the cycle before: -12 + 28 = 16, offset 2.
    row("28/3/15 past", 28, 3, 15, true, 16, 2, true);
    row("28/27/2 future", 28, 27, 2, false, 1, -13, false);
    row("28/20/8 future", 28, 20, 8, false, 28, 14, false);
    row("28/14/14 past", 28, 14, 14, true, 28, 14, false);
    // 30 - 25 = 5, and half of 25 truncates to 12, so offset -7.
    row("25/30/0 past", 25, 30, 0, true, 5, -7, false);
    row("35/17/0 future", 35, 17, 0, false, 17, 0, true);

    // An intercourse on the day the last period began belongs to the cycle before.
    row("past, S = M", 28, 9, 9, true, 28, 14, false);
    // One day after S = M the intercourse opens the current cycle: day 1.
    row("past, S = M - 1", 28, 9, 8, true, 1, -13, false);
    // The day the next period is due still closes the current cycle.
    row("future, M + S = C", 28, 13, 15, false, 28, 14, false);
    // 14 + 15 = 29, one past the due day, starts the next cycle at day 1.
    row("future, M + S = C + 1", 28, 14, 15, false, 1, -13, false);
    // 0 + 29 + 84 = 113 = 4 * 28 + 1, so day 1.
    row("future, many cycles ahead", 28, 0, 29 + 28 * 3, false, 1, -13, false);

    // Outside the fields' ranges: still a result, never a loop.
    row("period in the future", 28, -5, 0, false, 5, -9, false);
    // 99 = 3 * 28 + 15 gives day 15, offset 1, fertile.
    row("period 99 days ago, past", 28, 99, 0, true, 15, 1, true);
    row("intercourse in 99 days", 28, 0, 99, false, 15, 1, true);
    row("intercourse 99 days ago", 28, 0, 99, true, 71, 57, false);

    // Extreme 32-bit inputs: the exact results, where 32-bit steps would overflow.
    row("M min, S max, future", 28, Min32, Max32, false, 1, -13, false);
    // A 1-day cycle halves to 0, so day 1 is offset 1 and fertile.
    row("M max, S max, cycle 1", 1, Max32, Max32, false, 1, 1, true);
    row("M max, S min, past", 28, Max32, Min32, true, 3, -11, false);
    // Day 2147483648 is one past the int maximum; its offset is 2147483648 - 17.
    row("CycleDay beyond 32 bits", 35, Min32, 0, false, 2147483648LL, 2147483631LL, false);
    row("all extreme, past", Max32, Min32, Min32, true, 2147483647LL, 1073741824LL, false);
}

void CyclePositionTest::computesCycleDayAndOffset() {
    QFETCH(int, cycle);
    QFETCH(int, sincePeriod);
    QFETCH(int, intercourse);
    QFETCH(bool, done);
    QFETCH(qint64, cycleDay);
    QFETCH(qint64, offset);
    QFETCH(bool, fertile);

    const auto position = ComputeCyclePosition({cycle, sincePeriod, intercourse, done});
    QCOMPARE(position.CycleDay, cycleDay);
    QCOMPARE(position.FertileOffset, offset);
    QCOMPARE(position.IsFertile, fertile);
    // HalfCycle must equal C++ integer division of the cycle in every row.
    QCOMPARE(position.HalfCycle, cycle / 2);
}

void CyclePositionTest::halfCycleTruncates_data() {
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("half");
    QTest::newRow("25") << 25 << 12;
    QTest::newRow("28") << 28 << 14;
    QTest::newRow("35") << 35 << 17;
    QTest::newRow("1") << 1 << 0;
}

void CyclePositionTest::halfCycleTruncates() {
    QFETCH(int, cycle);
    QFETCH(int, half);
    QCOMPARE(ComputeCyclePosition({cycle, 0, 0, false}).HalfCycle, half);
}

// Planned intercourse with the period today lands on cycle day S, so S walks the offset across the
// window's edges; for odd cycles the window is HalfCycle - 1 .. HalfCycle + 3.
void CyclePositionTest::fertileWindowIsOffsetsMinusOneToThree() {
    for (const int cycle : {25, 28, 35}) {
        const int half = cycle / 2;
        // From two days before the window to two days after it; for 28 that is days 11 to 19
        // around a window of 13 to 17.
        for (int day = half - 3; day <= half + 5; ++day) {
            const auto position = ComputeCyclePosition({cycle, 0, day, false});
            QCOMPARE(position.CycleDay, qint64(day));
            const bool inWindow = day >= half - 1 && day <= half + 3;
            QVERIFY2(position.IsFertile == inWindow,
                     qPrintable(QStringLiteral("cycle %1, day %2").arg(cycle).arg(day)));
        }
    }
}

// Zero, one below it and the lowest int.
void CyclePositionTest::rejectsCycleLengthBelowOne_data() {
    QTest::addColumn<int>("cycle");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("min") << Min32;
}

// The other fields are in range, so only the cycle length can cause the throw.
void CyclePositionTest::rejectsCycleLengthBelowOne() {
    QFETCH(int, cycle);
    try {
        ComputeCyclePosition({cycle, 3, 4, true});
        QFAIL("expected std::invalid_argument");
    } catch (const std::invalid_argument& error) {
        // The message must name the field and hold the rejected value, such as -2147483648 for the
        // min row.
        QVERIFY(QByteArray(error.what()).contains("CycleLength"));
        QVERIFY(QByteArray(error.what()).contains(QByteArray::number(cycle)));
    }
}

KALMENAR_CORE_TEST_MAIN(CyclePositionTest)

#include "CyclePositionTest.moc"
