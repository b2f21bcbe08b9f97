// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssessmentTexts.h"
#include "TestMain.h"

#include <QTest>

using kalmenar::BuildResultReport;
using kalmenar::ComputeCyclePosition;
using kalmenar::TCycleInput;
using kalmenar::TResultReport;

// Checks the texts BuildResultReport makes from an input and its cycle position: each phrase, and
// which verdict sentence each offset selects.
class ResultReportTest : public QObject {
    Q_OBJECT

private slots:
    void reportForTypicalInput();
    void lastPeriodPhrase_data();
    void lastPeriodPhrase();
    void intercoursePhrase_data();
    void intercoursePhrase();
    void verdictRowForOffset_data();
    void verdictRowForOffset();
    void fertilityAndVerdictUseDifferentBoundaries();
    void extremeInputsGiveExactNumbers();
};

// 28/14/0 planned: day 14 is offset 0, so the report reads fertile and the verdict is the first
// fertile day's.
void ResultReportTest::reportForTypicalInput() {
    const TResultReport expected = {
        "28 dni",
        "14",
        "14 dni temu",
        "dzisiaj",
        "płodne",
        "Stosunek odbędzie się podczas pierwszego dnia płodnego w aktualnym cylku. "
        "Szansa zajścia w ciążę będzie bardzo wysoka. Wyniesie ponad 90%",
    };
    // The whole report is compared at once, so every field's exact wording counts.
    QCOMPARE(reportFor({28, 14, 0, false}), expected);
}

// Days since the period: 0 and 1 have words, any other count, negative too, is printed as a
// number.
void ResultReportTest::lastPeriodPhrase_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("0") << 0 << "dzisiaj";
    QTest::newRow("1") << 1 << "wczoraj";
    QTest::newRow("2") << 2 << "2 dni temu";
    QTest::newRow("30") << 30 << "30 dni temu";
    QTest::newRow("-1") << -1 << "-1 dni temu";
    QTest::newRow("-3") << -3 << "-3 dni temu";
}

// The intercourse stays at 0 planned, so only the last period varies.
void ResultReportTest::lastPeriodPhrase() {
    QFETCH(int, days);
    QFETCH(QString, phrase);
    QCOMPARE(utf8(reportFor({28, days, 0, false}).LastPeriodText), phrase);
}

// Done and planned differ from 1 on, yesterday against tomorrow and "N dni temu" against "Za N
// dni"; on 0 both read today.
void ResultReportTest::intercoursePhrase_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("0 done") << 0 << true << "dzisiaj";
    QTest::newRow("0 planned") << 0 << false << "dzisiaj";
    QTest::newRow("1 done") << 1 << true << "wczoraj";
    QTest::newRow("1 planned") << 1 << false << "jutro";
    QTest::newRow("2 done") << 2 << true << "2 dni temu";
    QTest::newRow("2 planned") << 2 << false << "Za 2 dni";
    QTest::newRow("15 done") << 15 << true << "15 dni temu";
    QTest::newRow("15 planned") << 15 << false << "Za 15 dni";
    QTest::newRow("-3 done") << -3 << true << "-3 dni temu";
    // A negative count is printed as given, in either tense.
    QTest::newRow("-3 planned") << -3 << false << "Za -3 dni";
}

// With the period 5 days ago, only the intercourse count and tense vary.
void ResultReportTest::intercoursePhrase() {
    QFETCH(int, days);
    QFETCH(bool, done);
    QFETCH(QString, phrase);
    QCOMPARE(utf8(reportFor({28, 5, days, done}).IntercourseText), phrase);
}

// With the period 14 + offset days ago and the intercourse today, the offset is the given one;
// each row is recognised by the words that only it holds.
void ResultReportTest::verdictRowForOffset_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("marker");

    // The generic sentence for each tense, expected for offsets without a sentence of their own.
    const QString otherPast =
        "Stosunek odbył się podczas dni niepłodnych. Nie ma szans na zajście w ciążę.";
    const QString otherFuture =
        "Stosunek odbędzie się podczas dni niepłodnych. Nie ma szans na zajście w ciążę.";
    // A null marker means the generic sentence of the row's tense is expected.
    struct Row {
        int offset;
        const char* pastMarker;
        const char* futureMarker;
    };
    // Offsets -4 to 6 have their own sentences; -12, -5, 7 and 14 lie outside and get the generic
    // one.
    const Row rows[] = {
        {-12, nullptr, nullptr},
        {-5, nullptr, nullptr},
        {-4, "rozpoczęły się 4 dni po stosunku", "rozpoczną się 4 dni po stosunku"},
        {-3, "pewna szansa, że niektóre z nich dożyją", "pewna szansa, że większość z nich dożyje"},
        {-2, "60 godzin. Istnieje szansa, że niektóre z nich dożyją",
         "60 godzin. Istnieje szansa, że dożyją"},
        {-1, "jest bardzo wysoka (około 80%).", "jest bardzo wysoka (około 80%)."},
        {0, "pierwszego dnia płodnego w aktualnym cylku",
         "pierwszego dnia płodnego w aktualnym cylku"},
        {1, "Wynosi prawie 100%", "Wyniesie prawie 100%"},
        {2, "trzeciego dnia płodnego", "trzeciego dnia płodnego"},
        {3, "Wynosi ponad 50%", "Wyniesie ponad 50%"},
        {4, "jest mała. Jednak ryzyko wynosi około 20%",
         "będzie wtedy mała. Jednak ryzyko wyniesie około 20%"},
        {5, "jest znikoma. Wynosi poniżej 5%", "będize znikoma. Wyniesie poniżej 5%"},
        {6, "Szansa wynosi około 1%", "Szansa wyniesie około 1%"},
        {7, nullptr, nullptr},
        {14, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        // Each offset gives two rows, such as "-4 past" and "-4 future".
        QTest::addRow("%d past", row.offset)
            << row.offset << true << (row.pastMarker ? QString(row.pastMarker) : otherPast);
        QTest::addRow("%d future", row.offset)
            << row.offset << false << (row.futureMarker ? QString(row.futureMarker) : otherFuture);
    }
}

void ResultReportTest::verdictRowForOffset() {
    QFETCH(int, offset);
    QFETCH(bool, done);
    QFETCH(QString, marker);

    // Intercourse today with the period 14 + offset days ago: for offset -4, day 10, and 10 - 14 =
    // -4.
    const TCycleInput input{28, 14 + offset, 0, done};
    const auto position = ComputeCyclePosition(input);
    // Confirms the input yields the intended offset before its sentence is judged.
    QCOMPARE(position.FertileOffset, qint64(offset));

    const QString verdict = utf8(BuildResultReport(input, position).VerdictText);
    QVERIFY2(verdict.contains(marker), qPrintable(verdict));
    // Every verdict opens in the tense that done selects.
    QVERIFY(verdict.startsWith(done ? "Stosunek odbył się " : "Stosunek odbędzie się "));
}

// The fertility word counts offset -1 fertile and 4 not, while the verdict still gives odds at 4.
void ResultReportTest::fertilityAndVerdictUseDifferentBoundaries() {
    // 13 days ago, done today: day 13, offset -1.
    const auto atMinusOne = reportFor({28, 13, 0, true});
    QCOMPARE(utf8(atMinusOne.FertilityText), "płodne");
    QVERIFY(utf8(atMinusOne.VerdictText).contains("80%"));

    // 18 days ago: day 18, offset 4.
    const auto atFour = reportFor({28, 18, 0, true});
    QCOMPARE(utf8(atFour.FertilityText), "niepłodne");
    QVERIFY(utf8(atFour.VerdictText).contains("20%"));
}

void ResultReportTest::extremeInputsGiveExactNumbers() {
    // Lowest M with highest S, planned: both counts print in full, and the cycle day comes out 1.
    const auto report = reportFor({35, -2147483647 - 1, 2147483647, false});
    QCOMPARE(utf8(report.CycleLengthText), "35 dni");
    QCOMPARE(utf8(report.LastPeriodText), "-2147483648 dni temu");
    QCOMPARE(utf8(report.IntercourseText), "Za 2147483647 dni");
    QCOMPARE(utf8(report.CycleDayText), "1");

    // With S 0 the cycle day is 2147483648, one beyond the int range, printed exactly.
    QCOMPARE(utf8(reportFor({35, -2147483647 - 1, 0, false}).CycleDayText), "2147483648");
}

KALMENAR_CORE_TEST_MAIN(ResultReportTest)

#include "ResultReportTest.moc"
