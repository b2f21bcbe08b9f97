// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"
#include "TestMain.h"
#include "Unit4.h"
#include "UserInput.h"
#include "Windows1250.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

class TopicTextsTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void everyTextIsLoadedWhole_data();
    void everyTextIsLoadedWhole();
};

void TopicTextsTest::everyTextIsLoadedWhole_data() {
    QTest::addColumn<int>("lines"); // the empty ones between paragraphs included
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("Aborcja") << 34 << 7;
    QTest::newRow("Ciaza") << 36 << 6;
    QTest::newRow("Jajnik") << 30 << 6;
    QTest::newRow("Jajowod") << 11 << 2; // the eleventh line is empty
    QTest::newRow("Przekwitanie") << 20 << 4;
    QTest::newRow("Macica") << 22 << 4;
    QTest::newRow("Miesiaczka") << 37 << 8;
    QTest::newRow("Obiawy") << 37 << 7;
    QTest::newRow("Graafa") << 17 << 3;
    QTest::newRow("Plod") << 23 << 4;
    QTest::newRow("Porod") << 41 << 6;
    QTest::newRow("Zaplodnienie") << 36 << 7;
    QTest::newRow("Zapobieganie") << 39 << 10;
    QTest::newRow("Zarodek") << 30 << 4;
}

// Each text in its pane as written, in the Windows-1250 repertoire the program's texts keep to:
// each row starts a pane line of its own, and a row wider than the pane goes on in the next pane
// line, broken between words. The rows are broken to fit the Linux font; with Windows' own a few
// are a pixel or three wider and wrap.
void TopicTextsTest::everyTextIsLoadedWhole() {
    QFETCH(int, lines);
    QFETCH(int, paragraphs);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFile file(QStringLiteral(":/topics/%1.txt").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    QCOMPARE(text.toUtf8(), bytes);
    auto* pane = Informacje->findChild<QPlainTextEdit*>(name);
    QVERIFY(pane);
    QCOMPARE(pane->toPlainText(), text);

    QVERIFY(text.endsWith(u'\n'));
    const QStringList rows = text.chopped(1).split(u'\n');
    QCOMPARE(rows.size(), lines);
    int started = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool empty = rows[i].isEmpty();
        QVERIFY2(!empty || (i > 0 && !rows[i - 1].isEmpty()), qPrintable(QString::number(i + 1)));
        started += !empty && (i == 0 || rows[i - 1].isEmpty());
    }
    QCOMPARE(started, paragraphs);

    // A pane takes its width for the text when it is first shown, as when its topic is chosen.
    UserInput::press(Qt::Key_I, Qt::AltModifier);
    QVERIFY(UserInput::waitActive(Informacje));
    pane->show();
    const QFontMetrics metrics(pane->font());
    const int textWidth = pane->viewport()->width() - 2 * int(pane->document()->documentMargin());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString& row = rows[i];
        QVERIFY2(row.size() <= 74, qPrintable(row));
        QVERIFY2(isInWindows1250(row), qPrintable(row));
        // A pane lays a row out when it first shows it.
        const QTextBlock block = pane->document()->findBlockByNumber(int(i));
        pane->document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        QVERIFY2(layout->lineCount() > 0, qPrintable(row));
        if (metrics.horizontalAdvance(row) <= textWidth) {
            QVERIFY2(layout->lineCount() == 1, qPrintable(row));
            continue;
        }
        QVERIFY2(layout->lineCount() > 1, qPrintable(row));
        for (int line = 0; line + 1 < layout->lineCount(); ++line) {
            const QTextLine shown = layout->lineAt(line);
            QVERIFY2(row.at(shown.textStart() + shown.textLength() - 1).isSpace(), qPrintable(row));
        }
    }
}

KALMENAR_TEST_MAIN(TopicTextsTest)

#include "TopicTextsTest.moc"
