// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinReading.h"
#include "TestMain.h"

#include <QTest>

#include <limits>

namespace {

// These limits are the expected values of the decimal boundary rows and of "$7FFFFFFF".
constexpr int MinInt = std::numeric_limits<int>::min();
constexpr int MaxInt = std::numeric_limits<int>::max();

} // namespace

class SpinReadingTest : public QObject {
    Q_OBJECT

private slots:
    void readsValueFromText_data();
    void readsValueFromText();
};

void SpinReadingTest::readsValueFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    auto row = [](const QString& text, int expected) {
        // Each row is named by its text in quotes.
        QTest::addRow("\"%s\"", qPrintable(text)) << text << expected;
    };

    row("12", 12);
    // Leading spaces are skipped, but a trailing space ("1 ") or a leading tab makes the text
    // unreadable. A leading zero is allowed in both decimal and hexadecimal.
    row("  12", 12);
    row("+7", 7);
    row("-5", -5);
    row("05", 5);
    row("99", 99); // not clamped to 25..35
    row("2147483647", MaxInt);
    row("-2147483648", MinInt);
    row("000000000000000000012", 12);
    row("$1F", 31);
    row("$ff", 255);
    row(" $A", 10);
    row("$7FFFFFFF", MaxInt);
    // "$" takes up to eight significant hex digits as a 32-bit pattern, so "$FFFFFFFF" reads as -1
    // and "$100000000" is unreadable.
    row("$FFFFFFFF", -1);
    row("$000000001", 1);

    // Unreadable text reads as the minimum, 25.
    for (const char* text :
         {"",     " ",   "-",           "+",          "1-",          "--1",       "+-1",
          ",",    "1,5", "1 ",          "\t1",        "$",           "$-1",       "$ 1",
          "0x1F", "$G",  "99999999999", "2147483648", "-2147483649", "$100000000"})
        row(QString::fromLatin1(text), 25);
    row(QStringLiteral("١٢"), 25);   // Arabic-Indic digits are not decimal digits here
    row(QStringLiteral("１２"), 25); // nor are full-width ones
}

void SpinReadingTest::readsValueFromText() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    // The second argument, 25, is the fallback that unreadable text reads as.
    QCOMPARE(SpinReading::readValue(text, 25), expected);
}

KALMENAR_CORE_TEST_MAIN(SpinReadingTest)

#include "SpinReadingTest.moc"
