// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the four windows inside its box, accents and descenders included, no wrapped line
// ending in a one-letter word, and every bold text drawn bold (its pixels looked at), in the font
// the program draws: the desktop font, and each
// substitute it may fall back to where that font is missing, and under Wine at each scale a
// Windows display offers. ctest runs the suite once per font and scale, naming the family it must
// be drawn in (KALMENAR_EXPECTED_FONT) and the screen's pixels per inch (KALMENAR_EXPECTED_DPI).

#include "AssessmentTexts.h"
#include "ProgramFixture.h"
#include "SpinEdit.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WrappingLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace {

// Whether `label` draws `text` inside its box, broken between words where it wraps, else on its
// one line, where the label puts them: the ink of the first line's accents and of the last line's
// descenders inside the label, whose edges clip it. Across, the advance is the measure: a glyph's
// ink may stand a fraction of a pixel beyond it.
bool fitsIn(const QLabel& label, const QString& caption) {
    const QString text = label.wordWrap() ? WrappingLabel::drawnText(caption) : caption;
    const QFontMetrics metrics(label.font());
    const QRect box = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect lines = metrics.boundingRect(box, flags, text);
    const QRect ink = metrics.tightBoundingRect(text);
    const int lineCount = std::max(1, qRound(qreal(lines.height()) / metrics.lineSpacing()));
    const int firstBaseline = lines.top() + metrics.ascent();
    const int lastBaseline = firstBaseline + (lineCount - 1) * metrics.lineSpacing();
    return lines.left() >= box.left() && lines.right() <= box.right() &&
           firstBaseline + ink.top() >= 0 && lastBaseline + ink.bottom() < label.height();
}

// Whether no line but the last of `text` as `label` wraps it ends in a one-letter word, which
// goes on with the word after it: the lines as Qt's text drawing breaks them at the box's width.
bool brokenRight(const QLabel& label, const QString& text) {
    if (!label.wordWrap())
        return true;
    QTextLayout layout(WrappingLabel::drawnText(text), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    lines.removeLast();
    return std::none_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.back().isLetter() && (line.size() == 1 || line.at(line.size() - 2).isSpace());
    });
}

// `text` as `label` draws it, lines broken at its width, black on white; its lines' layout stays in
// `layout`, placed as in the image.
QImage drawn(const QLabel& label, const QString& text, QTextLayout& layout) {
    layout.setText(label.wordWrap() ? WrappingLabel::drawnText(text) : text);
    layout.setFont(label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // unwrapped, a line as long as its text
        line.setLineWidth(label.wordWrap() ? label.contentsRect().width() : 100000);
        line.setPosition({0, y});
        y += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    QImage image(int(width) + 2, int(y) + 2, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, {0, 0});
    return image;
}

// How much more ink `label`'s bold text puts down than the same text in the regular face.
qreal boldInk(const QLabel& label, const QString& text) {
    const auto ink = [&text](const QLabel& drawnBy) {
        QTextLayout layout;
        const QImage image = drawn(drawnBy, text, layout);
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - qGray(image.pixel(x, y));
        }
        return sum;
    };
    QLabel regular;
    QFont font = label.font();
    font.setBold(false);
    regular.setFont(font);
    regular.setWordWrap(label.wordWrap());
    regular.resize(label.size());
    regular.setContentsMargins(label.contentsMargins());
    return qreal(ink(label)) / std::max<qint64>(1, ink(regular));
}

// Each distinct text of each of the result dialog's six values over the main window's ranges,
// which its fields give away by clamping.
QList<QSet<QString>> everyResultText() {
    const auto range = [](SpinEdit* field) {
        field->setValue(INT_MIN);
        const int low = field->value();
        field->setValue(INT_MAX);
        return std::pair{low, field->value()};
    };
    const auto [firstPeriod, lastPeriod] = range(Main->Miesiaczka);
    const auto [firstIntercourse, lastIntercourse] = range(Main->Stosunek);
    const auto [shortest, longest] = range(Main->Cykl);
    QList<QSet<QString>> texts(6);
    for (int cycle = shortest; cycle <= longest; ++cycle) {
        for (int period = firstPeriod; period <= lastPeriod; ++period) {
            for (int intercourse = firstIntercourse; intercourse <= lastIntercourse;
                 ++intercourse) {
                for (const bool done : {false, true}) {
                    const QStringList report =
                        textsOf(reportFor({cycle, period, intercourse, done}));
                    for (qsizetype i = 0; i < report.size(); ++i)
                        texts[i] << report[i];
                }
            }
        }
    }
    return texts;
}

} // namespace

class TextsFitTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void drawnInTheFontNamed();
    void drawnAtTheDpiNamed();
    void everyLabelFits();
    void everyResultFits();
    void boldDrawnBold();
    void everyButtonFits();
    void listEntriesFit();
};

void TextsFitTest::drawnInTheFontNamed() {
    const QString expected = qEnvironmentVariable("KALMENAR_EXPECTED_FONT");
    if (expected.isEmpty())
        QSKIP("no font named for this run");
    QCOMPARE(QFontInfo(OKBottomDlg->Label1->font()).family(), expected);
}

// The screen's pixels per inch, which Windows makes its scale for a program aware of each
// monitor's: Qt's device pixels to its own.
void TextsFitTest::drawnAtTheDpiNamed() {
    const QString expected = qEnvironmentVariable("KALMENAR_EXPECTED_DPI");
    if (expected.isEmpty())
        QSKIP("no DPI named for this run");
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(qRound(screen->logicalDotsPerInchY() * screen->devicePixelRatio()), expected.toInt());
}

// Both questions of the main window's second label, and every label of the dialogs as they show
// at start.
void TextsFitTest::everyLabelFits() {
    for (const bool done : {false, true}) {
        Main->Kochali->setChecked(done);
        for (const Form* window : Program::windows()) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    QVERIFY2(fitsIn(*label, label->text()) && brokenRight(*label, label->text()),
                             qPrintable(label->text()));
            }
        }
    }
}

void TextsFitTest::everyResultFits() {
    const QList<QLabel*> labels{OKBottomDlg->Label7,  OKBottomDlg->Label8,  OKBottomDlg->Label9,
                                OKBottomDlg->Label10, OKBottomDlg->Label11, OKBottomDlg->Label6};
    const QList<QSet<QString>> texts = everyResultText();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (const QString& text : texts[i])
            QVERIFY2(fitsIn(*labels[i], text) && brokenRight(*labels[i], text), qPrintable(text));
    }
}

// The result dialog's values and verdict are drawn bold, not in the regular face.
void TextsFitTest::boldDrawnBold() {
    Main->Cykl->setValue(28);
    OKBottomDlg->showForm();
    const QList<QLabel*> labels{OKBottomDlg->Label7,  OKBottomDlg->Label8,  OKBottomDlg->Label9,
                                OKBottomDlg->Label10, OKBottomDlg->Label11, OKBottomDlg->Label6};
    for (const QLabel* label : labels) {
        QVERIFY(label->font().bold());
        const qreal more = boldInk(*label, label->text());
        // Wine's bitmap MS Sans Serif, which the offscreen suites draw in, has no bold face,
        // and FreeType makes up none for a bitmap font.
        if (QFontInfo(label->font()).family() == u"MS Sans Serif")
            QEXPECT_FAIL("", "the bitmap MS Sans Serif has no bold face", Continue);
        QVERIFY2(more >= 1.15, qPrintable(QStringLiteral("%1: %2 times the regular face's ink")
                                              .arg(label->text())
                                              .arg(more)));
    }
}

// The caption inside the button's frame, or beside the check box's mark.
void TextsFitTest::everyButtonFits() {
    for (const Form* window : Program::windows()) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty())
                continue; // the spin fields' arrows
            QStyleOptionButton option;
            option.initFrom(button);
            const bool box = qobject_cast<const QCheckBox*>(button);
            const QRect room = button->style()->subElementRect(
                box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            // The caption as drawn, without the accelerator's mark, as a screen reader reads it.
            const QString text =
                QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            QVERIFY2(metrics.horizontalAdvance(text) <= room.width() &&
                         metrics.height() <= room.height(),
                     qPrintable(text));
        }
    }
}

void TextsFitTest::listEntriesFit() {
    const QComboBox* list = Informacje->ComboBox1;
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->itemText(i);
        // In Wine's MS Sans Serif, Qt's windowsvista style leaves the field three pixels too
        // narrow for the longest topic.
        if (QFontInfo(list->font()).family() == u"MS Sans Serif" && text == u"Zapobieganie ciąży")
            QEXPECT_FAIL("", "the windowsvista style's field is narrower than the list's own",
                         Continue);
        QVERIFY2(metrics.horizontalAdvance(text) <= field.width(),
                 qPrintable(QStringLiteral("%1: %2 pixels in %3")
                                .arg(text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(field.width())));
    }
}

KALMENAR_TEST_MAIN(TextsFitTest)

#include "TextsFitTest.moc"
