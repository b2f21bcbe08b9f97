// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/ToolkitNotices.h"
#include "TestMain.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

namespace {

// Warnings sent through these categories carry the category names that isToolkitNotice matches.
Q_LOGGING_CATEGORY(atspi, "qt.accessibility.atspi")
Q_LOGGING_CATEGORY(compose, "qt.xkb.compose")

QStringList passedOn;
// This collects each message that gets past the filter. The test clears passedOn before using it.
void record(QtMsgType, const QMessageLogContext&, const QString& text) {
    passedOn << text;
}

} // namespace

class ToolkitNoticesTest : public QObject {
    Q_OBJECT

private slots:
    void knownByCategoryAndWords_data();
    void knownByCategoryAndWords();
    void noticesStayOffTheRestPassesOn();
};

void ToolkitNoticesTest::knownByCategoryAndWords_data() {
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("text");
    // A text counts as a notice only when both its category and its exact words match. The same
    // words under another category, or with no category, pass through.
    QTest::addColumn<bool>("notice");

    const QString localeSwitch = QStringLiteral(
        "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
        "Qt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.");
    const QString subscription =
        QStringLiteral("Subscription string not handled: \"Window:Destroy:\"");
    const QString busAddress = QStringLiteral(
        "AtSpiAdaptor::applicationInterface does not implement \"GetApplicationBusAddress\" "
        "\"/org/a11y/atspi/accessible/root\"");
    const QString compose = QStringLiteral("failed to create compose table");
    // Qt 6.8, Qt 6.4, Qt 6.8 and Qt 6.11 as they say them.
    QTest::newRow("C locale switched") << QByteArray("default") << localeSwitch << true;
    QTest::newRow("no compose table") << QByteArray("qt.xkb.compose") << compose << true;
    QTest::newRow("window destroyed unsubscribed")
        << QByteArray("qt.accessibility.atspi") << subscription << true;
    QTest::newRow("no bus of its own")
        << QByteArray("qt.accessibility.atspi") << busAddress << true;
    // The same words elsewhere, and other words in the same places, are the user's to read.
    QTest::newRow("words of another category") << QByteArray("qt.qpa.xcb") << compose << false;
    QTest::newRow("no category") << QByteArray() << subscription << false;
    QTest::newRow("another subscription")
        << QByteArray("qt.accessibility.atspi")
        << QStringLiteral("Subscription string not handled: \"Object:Bogus:\"") << false;
    QTest::newRow("another method")
        << QByteArray("qt.accessibility.atspi")
        << QStringLiteral("AtSpiAdaptor::applicationInterface does not implement \"GetLocale\"")
        << false;
    QTest::newRow("no compose state") << QByteArray("qt.xkb.compose")
                                      << QStringLiteral("failed to create compose state") << false;
    QTest::newRow("a warning of the program's own")
        << QByteArray("default") << QStringLiteral("Could not read the icon") << false;
}

void ToolkitNoticesTest::knownByCategoryAndWords() {
    QFETCH(QByteArray, category);
    QFETCH(QString, text);
    QFETCH(bool, notice);
    // A null QByteArray becomes nullptr, so the "no category" row tests a null category pointer,
    // not an empty string.
    QCOMPARE(isToolkitNotice(category.isNull() ? nullptr : category.constData(), text), notice);
}

// As Qt says them, in their categories; installed twice over, as each start of the platform does.
void ToolkitNoticesTest::noticesStayOffTheRestPassesOn() {
    passedOn.clear();
    // record is installed first and the previous handler is kept, so the filter installed next
    // passes the other messages on to record.
    const QtMessageHandler testHandler = qInstallMessageHandler(record);
    keepToolkitNoticesQuiet();
    // Installing the filter twice must neither repeat nor lose a passed message: each of the two
    // expected texts arrives exactly once.
    keepToolkitNoticesQuiet();
    qCWarning(compose, "failed to create compose table");
    // QDebug adds a space between parts and quotes a QString, which makes exactly the text
    // "Subscription string not handled: \"Window:Destroy:\"".
    qCWarning(atspi) << "Subscription string not handled:" << QStringLiteral("Window:Destroy:");
    qCWarning(atspi) << "Subscription string not handled:" << QStringLiteral("Object:Bogus:");
    // Only part of the locale notice is sent here, yet the expected list shows it is kept off too.
    qWarning("Qt depends on a UTF-8 locale");
    qWarning("something else");
    // The test's own handler is restored before the comparison, so a failure is reported the usual
    // way.
    qInstallMessageHandler(testHandler);
    QCOMPARE(passedOn,
             QStringList({QStringLiteral("Subscription string not handled: \"Object:Bogus:\""),
                          QStringLiteral("something else")}));
}

KALMENAR_TEST_MAIN(ToolkitNoticesTest)

#include "ToolkitNoticesTest.moc"
