// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"
#include "TestMain.h"
#include "Unit4.h"
#include "UserInput.h"
#include "Windows1250.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// What each text is: its lines, the empty ones between paragraphs included, and its paragraphs.
struct Shape {
    const char* text;
    int lines;
    int paragraphs;
};

const Shape Shapes[] = {
    {"Aborcja", 34, 7},      {"Ciaza", 36, 6},        {"Jajnik", 30, 6},
    {"Jajowod", 11, 2}, // the eleventh line is empty
    {"Przekwitanie", 20, 4}, {"Macica", 22, 4},       {"Miesiaczka", 37, 8},
    {"Obiawy", 37, 7},       {"Graafa", 17, 3},       {"Plod", 23, 4},
    {"Porod", 41, 6},        {"Zaplodnienie", 36, 7}, {"Zapobieganie", 39, 10},
    {"Zarodek", 30, 4},
};

// The texts built into the program, by name: what its resources hold, whatever the build lists.
QStringList builtInTexts() {
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(":/topics")).entryList(QDir::Files, QDir::Name))
        names << file.chopped(int(std::strlen(".txt")));
    return names;
}

} // namespace

class TopicTextsTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void everyPaneHasItsTextAndEveryTextItsPane();
    void everyTextIsLoadedWhole_data();
    void everyTextIsLoadedWhole();
};

// A pane without a text would show nothing; a text without a pane is never shown.
void TopicTextsTest::everyPaneHasItsTextAndEveryTextItsPane() {
    QStringList panes;
    for (const QPlainTextEdit* pane : Informacje->findChildren<QPlainTextEdit*>()) {
        if (pane != Informacje->Pusty)
            panes << pane->objectName();
    }
    panes.sort();
    QCOMPARE(panes.join(u' '), builtInTexts().join(u' ')); // joined, to show the names that differ
    QVERIFY(Informacje->Pusty->toPlainText().isEmpty());
}

// Every text built in, each with its shape: one added without a shape fails by its name.
void TopicTextsTest::everyTextIsLoadedWhole_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("paragraphs");
    for (const QString& name : builtInTexts()) {
        const auto* shape =
            std::find_if(std::begin(Shapes), std::end(Shapes),
                         [&](const Shape& row) { return name == QLatin1String(row.text); });
        const bool given = shape != std::end(Shapes);
        QTest::newRow(qPrintable(name))
            << (given ? shape->lines : -1) << (given ? shape->paragraphs : -1);
    }
}

// Each text in its pane as written, in the Windows-1250 repertoire the program's texts keep to:
// each row starts a pane line of its own, and a row wider than the pane goes on in the next pane
// line, broken between words. The rows are broken to fit the Linux font; with Windows' own a few
// are a pixel or three wider and wrap.
void TopicTextsTest::everyTextIsLoadedWhole() {
    QFETCH(int, lines);
    QFETCH(int, paragraphs);
    QVERIFY2(lines >= 0, "no lines and paragraphs given for this text");
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFile file(QStringLiteral(":/topics/%1.txt").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    QCOMPARE(text.toUtf8(), bytes);
    QVERIFY(text.endsWith(u'\n'));
    const QStringList rows = text.chopped(1).split(u'\n');
    QCOMPARE(rows.size(), lines);
    // The pane holds the text's lines and no row after them: the file's last line break ends
    // its last line.
    auto* pane = Informacje->findChild<QPlainTextEdit*>(name);
    QVERIFY(pane);
    QCOMPARE(pane->toPlainText(), text.chopped(1));
    QCOMPARE(pane->document()->blockCount(), lines);
    int started = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool empty = rows[i].isEmpty();
        QVERIFY2(!empty || (i > 0 && !rows[i - 1].isEmpty()), qPrintable(QString::number(i + 1)));
        started += !empty && (i == 0 || rows[i - 1].isEmpty());
        // A one-letter word ("w", "z", "i", "a") goes on the row of the word it leads into.
        const bool goesOn = !empty && i + 1 < rows.size() && !rows[i + 1].isEmpty();
        const QString& row = rows[i];
        QVERIFY2(!goesOn || !row.back().isLetter() ||
                     (row.size() > 1 && !row.at(row.size() - 2).isSpace()),
                 qPrintable(row));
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
