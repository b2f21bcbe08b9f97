// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultReport.h"

#include <charconv>
#include <iterator>

namespace kalmenar {

// The sentences are the program's own, typos included.
const TVerdictTable PastVerdicts = {
    "Stosunek odbył się podczas dni niepłodnych. Nie ma szans na zajście w ciążę.",
    {
        // -4
        "Stosunek odbył się podczas dni niepłodnych. Dni płodne rozpoczęły się 4 dni po stosunku. "
        "Długość życia plemników w ciele kobiety może przekroczyć ponad 3 dni. Istnieje mała "
        "szansa, że niektóre z nich dożyją i dojdzie do zapłodnienia.",
        // -3
        "Stosunek odbył się podczas dni niepłodnych. Dni płodne rozpoczęły się 3 dni po stosunku. "
        "Długość życia plemników w ciele kobiety może przekroczyć nawet 3 dni. Istnieje pewna "
        "szansa, że niektóre z nich dożyją i dojdzie do zapłodnienia.",
        // -2
        "Stosunek odbył się jeszcze podczas dni niepłodnych. Dni płodne rozpoczęły się 2 dni po "
        "stosunku. Długość życia plemników w ciele kobiety może przekroczyć 60 godzin. Istnieje "
        "szansa, że niektóre z nich dożyją i dojdzie do zapłodnienia.",
        // -1
        "Stosunek odbył się podczas dni płodnych lub dzień przed ich rozpoczęciem. Plemniki żyją "
        "w ciele kobiety na tyle długo, że szansa na dojście do zapłodnienia jest bardzo wysoka "
        "(około 80%).",
        // 0
        "Stosunek odbył się podczas pierwszego dnia płodnego w aktualnym cylku. Szansa zajścia w "
        "ciążę jest bardzo wysoka. Wynosi ponad 90%",
        // 1
        "Stosunek odbył się podczas drugiego dnia płodnego w aktualnym cylku. Szansa zajścia w "
        "ciążę jest bardzo bardzo wysoka. Wynosi prawie 100%",
        // 2
        "Stosunek odbył się podczas trzeciego dnia płodnego w aktualnym cylku. Szansa zajścia w "
        "ciążę jest bardzo wysoka. Wynosi ponad 90%",
        // 3
        "Stosunek odbył się podczas czwartego dnia płodnego w aktualnym cylku lub dzień po jego "
        "zakończeniu. Szansa zajścia w ciążę nadal jest wysoka. Wynosi ponad 50%",
        // 4
        "Stosunek odbył się dwa dni po zakończeniu dni płodnych. Szansa zajścia w ciążę jest "
        "mała. Jednak ryzyko wynosi około 20%",
        // 5
        "Stosunek odbył się podczas dni niepłodnych. Szansa na zajście w ciążę jest znikoma. "
        "Wynosi poniżej 5%",
        // 6
        "Stosunek odbył się podczas dni niepłodnych. Zajście w ciążę jest praktycznie "
        "niemożliwe. Szansa wynosi około 1%",
    },
};

// These are the same eleven offsets as PastVerdicts, in the future tense; BuildResultReport picks
// this table when IntercourseDone is false.
const TVerdictTable FutureVerdicts = {
    "Stosunek odbędzie się podczas dni niepłodnych. Nie ma szans na zajście w ciążę.",
    {
        // -4
        "Stosunek odbędzie się podczas dni niepłodnych. Dni płodne rozpoczną się 4 dni po "
        "stosunku. Długość życia plemników w ciele kobiety może przekroczyć ponad 3 dni. Istnieje "
        "mała szansa, że niektóre z nich dożyją i dojdzie do zapłodnienia.",
        // -3
        "Stosunek odbędzie się podczas dni niepłodnych. Dni płodne rozpoczną się 3 dni po "
        "stosunku. Długość życia plemników w ciele kobiety może przekroczyć nawet 3 dni. Istnieje "
        "pewna szansa, że większość z nich dożyje i dojdzie do zapłodnienia.",
        // -2
        "Stosunek odbędzie się jeszcze podczas dni niepłodnych. Dni płodne rozpoczną się 2 dni po "
        "stosunku. Długość życia plemników w ciele kobiety może przekroczyć 60 godzin. Istnieje "
        "szansa, że dożyją i dojdzie do zapłodnienia.",
        // -1
        "Stosunek odbędzie się podczas dni płodnych lub dzień przed ich rozpoczęciem. Plemniki "
        "żyją w ciele kobiety na tyle długo, że szansa na dojście do zapłodnienia jest bardzo "
        "wysoka (około 80%).",
        // 0
        "Stosunek odbędzie się podczas pierwszego dnia płodnego w aktualnym cylku. Szansa zajścia "
        "w ciążę będzie bardzo wysoka. Wyniesie ponad 90%",
        // 1
        "Stosunek odbędzie się podczas drugiego dnia płodnego w aktualnym cylku. Szansa zajścia w "
        "ciążę będzie bardzo bardzo wysoka. Wyniesie prawie 100%",
        // 2
        "Stosunek odbędzie się podczas trzeciego dnia płodnego w aktualnym cylku. Szansa zajścia "
        "w ciążę będzie bardzo wysoka. Wyniesie ponad 90%",
        // 3
        "Stosunek odbędzie się podczas czwartego dnia płodnego w aktualnym cylku lub dzień po "
        "jego zakończeniu. Szansa zajścia w ciążę nadal będzie wysoka. Wyniesie ponad 50%",
        // 4
        "Stosunek odbędzie się dwa dni po zakończeniu dni płodnych. Szansa zajścia w ciążę będzie "
        "wtedy mała. Jednak ryzyko wyniesie około 20%",
        // 5
        "Stosunek odbędzie się podczas dni niepłodnych. Szansa na zajście w ciążę będize "
        "znikoma. Wyniesie poniżej 5%",
        // 6
        "Stosunek odbędzie się podczas dni niepłodnych. Zajście w ciążę będzie praktycznie "
        "niemożliwe. Szansa wyniesie około 1%",
    },
};

// Maps a fertile offset to its sentence: offsets -4 to 6 index ByOffset at offset + 4, so offset
// -1 reads ByOffset[3]. Anything outside, such as -5 or 7, gets the shared Other sentence.
std::string_view TVerdictTable::For(std::int64_t fertileOffset) const {
    // The range check comes first because ByOffset has only eleven entries, and it keeps the cast
    // below from turning a negative difference into a huge index.
    if (fertileOffset < FirstVerdictOffset || fertileOffset > LastVerdictOffset) {
        return Other;
    }
    // After the check the difference lies between 0 and 10, so the conversion to size_t is exact.
    return ByOffset[static_cast<std::size_t>(fertileOffset - FirstVerdictOffset)];
}

namespace {

// prefix, the decimal digits of n, suffix: with at most one allocation.
std::string numberPhrase(std::string_view prefix, std::int64_t n, std::string_view suffix) {
    // Twenty-four chars hold the longest 64-bit decimal, a sign and nineteen digits, so to_chars
    // always succeeds and its ptr marks where the digits end.
    char digits[24];
    // The view points into the local buffer, so it must be copied into phrase before the function
    // returns.
    const std::string_view number(digits,
                                  std::to_chars(std::begin(digits), std::end(digits), n).ptr);
    std::string phrase;
    // Empty prefix or suffix views, passed as {}, add nothing; for example, numberPhrase({}, 28, "
    // dni") gives "28 dni".
    phrase.reserve(prefix.size() + number.size() + suffix.size());
    phrase.append(prefix).append(number).append(suffix);
    return phrase;
}

// Zero and one are written as words, and any other count is spelled with its digits, so 5 becomes
// "5 dni temu".
std::string daysAgo(std::int32_t days) {
    switch (days) {
    case 0:
        return "dzisiaj";
    case 1:
        return "wczoraj";
    default:
        return numberPhrase({}, days, " dni temu");
    }
}

// Mirrors daysAgo for a planned intercourse: 1 reads "jutro" and 7 becomes "Za 7 dni".
std::string daysAhead(std::int32_t days) {
    switch (days) {
    case 0:
        return "dzisiaj";
    case 1:
        return "jutro";
    default:
        return numberPhrase("Za ", days, " dni");
    }
}

} // namespace

// Every text comes from input and position alone, with no state. For example, a 30-day cycle with
// the period 14 days ago and intercourse done today gives CycleDay 14 and offset -1, and so "30
// dni", "14", "14 dni temu", "dzisiaj", "płodne" and PastVerdicts.ByOffset[3].
TResultReport BuildResultReport(const TCycleInput& input, const TCyclePosition& position) {
    // The verdict's tense follows IntercourseDone, as IntercourseText does through daysAgo or
    // daysAhead. FertilityText follows IsFertile, which covers offsets -1 to 3, while the verdicts
    // cover -4 to 6, so offset 4 pairs "niepłodne" with its own sentence.
    const TVerdictTable& verdicts = input.IntercourseDone ? PastVerdicts : FutureVerdicts;
    // Designated initialisers must follow TResultReport's member order, so a new field goes in at
    // its declared place here.
    return {
        .CycleLengthText = numberPhrase({}, input.CycleLength, " dni"),
        .CycleDayText = numberPhrase({}, position.CycleDay, {}),
        .LastPeriodText = daysAgo(input.DaysSincePeriod),
        .IntercourseText = input.IntercourseDone ? daysAgo(input.IntercourseDays)
                                                 : daysAhead(input.IntercourseDays),
        .FertilityText = position.IsFertile ? "płodne" : "niepłodne",
        .VerdictText = std::string(verdicts.For(position.FertileOffset)),
    };
}

} // namespace kalmenar
