// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The assessment's UTF-8 texts as the suites compare them.
#pragma once

#include "CyclePosition.h"
#include "ResultReport.h"

#include <QString>
#include <QStringList>

#include <string_view>

inline QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline kalmenar::TResultReport reportFor(const kalmenar::TCycleInput& input) {
    return kalmenar::BuildResultReport(input, kalmenar::ComputeCyclePosition(input));
}

// The six texts in the order of the report's fields, which the result dialog's labels keep.
inline QStringList textsOf(const kalmenar::TResultReport& report) {
    return {utf8(report.CycleLengthText), utf8(report.CycleDayText),  utf8(report.LastPeriodText),
            utf8(report.IntercourseText), utf8(report.FertilityText), utf8(report.VerdictText)};
}
