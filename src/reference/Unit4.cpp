// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit4.h"

#include "Layout.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

TInformacje* Informacje = nullptr;

namespace {

using Row = ControlRow<TInformacje, QComboBox, QPushButton, QPlainTextEdit>;
using Pane = QPlainTextEdit* TInformacje::*;

// One rectangle for every pane, so that a visible topic pane covers the blank one completely.
constexpr QRect PaneArea{128, 8, 361, 345};

// One row per topic: its pane, named as its member, with its place in the tab order; the entries
// of the list that show it (UTF-8, compared exactly); its text, named after the pane:
// ":/topics/<name>.txt". In stacking order, above the blank pane.
struct Topic {
    Pane pane;
    const char* name;
    int tabOrder;
    std::vector<const char*> entries;
};

const Topic Topics[] = {
    {&TInformacje::Graafa, "Graafa", 3, {"Pęcherzyk Graafa"}},
    {&TInformacje::Miesiaczka, "Miesiaczka", 0, {"Menstruacja"}},
    {&TInformacje::Jajowod, "Jajowod", 4, {"Jajowód"}},
    {&TInformacje::Zaplodnienie, "Zaplodnienie", 5, {"Zapłodnienie"}},
    {&TInformacje::Jajnik, "Jajnik", 6, {"Jajnik"}},
    {&TInformacje::Przekwitanie, "Przekwitanie", 7, {"Klimakterium", "Przekwitanie"}},
    {&TInformacje::Ciaza, "Ciaza", 8, {"Ciąża"}},
    {&TInformacje::Obiawy, "Obiawy", 9, {"Obiawy ciąży"}},
    {&TInformacje::Zapobieganie, "Zapobieganie", 10, {"Zapobieganie ciąży"}},
    {&TInformacje::Aborcja, "Aborcja", 11, {"Aborcja", "Przerwanie ciąży"}},
    {&TInformacje::Macica, "Macica", 12, {"Macica"}},
    {&TInformacje::Plod, "Plod", 13, {"Płód"}},
    {&TInformacje::Porod, "Porod", 14, {"Poród"}},
    {&TInformacje::Zarodek, "Zarodek", 15, {"Zarodek"}},
};

// Polish alphabetical order, letter by letter, case aside; a space comes before every letter, any
// other character after them.
bool precedesInPolish(const QString& first, const QString& second) {
    static constexpr std::u16string_view Alphabet = u" aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
    const auto place = [](QChar character) { return Alphabet.find(character.toLower().unicode()); };
    return std::lexicographical_compare(
        first.begin(), first.end(), second.begin(), second.end(),
        [place](QChar one, QChar other) { return place(one) < place(other); });
}

// Every topic's entries, in the list's order, one a line as the list's row takes them.
const char* topicEntries() {
    static const std::string entries = [] {
        QStringList all;
        for (const Topic& topic : Topics) {
            for (const char* entry : topic.entries)
                all << QString::fromUtf8(entry);
        }
        std::stable_sort(all.begin(), all.end(), precedesInPolish);
        return all.join(u'\n').toStdString();
    }();
    return entries.c_str();
}

// In creation order, which is the stacking order: the blank pane at the bottom, the list on top.
const std::vector<Row>& windowLayout() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> made{
            // last in the tab order, after the button, the list and every topic pane
            {&TInformacje::Pusty,
             {.name = "Pusty", .geometry = PaneArea, .tabOrder = int(std::size(Topics)) + 2}}};
        for (const Topic& topic : Topics)
            made.emplace_back(
                topic.pane,
                PaneEntry{.name = topic.name, .geometry = PaneArea, .tabOrder = topic.tabOrder});
        made.emplace_back(&TInformacje::Button1, ButtonEntry{.name = "Button1",
                                                             .geometry = {392, 360, 97, 25},
                                                             .caption = "&Zamknij",
                                                             .tabOrder = 1});
        made.emplace_back(&TInformacje::ComboBox1, ListEntry{.name = "ComboBox1",
                                                             .geometry = {7, 7, 114, 21},
                                                             .caption = topicEntries(),
                                                             .tabOrder = 2});
        return made;
    }();
    return rows;
}

// A text file's last line ends in a line break, which in a pane would start one empty row more.
void loadTopicTexts(TInformacje& window) {
    for (const Topic& topic : Topics) {
        QFile file(QStringLiteral(":/topics/%1.txt").arg(QString::fromLatin1(topic.name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        if (text.endsWith(u'\n'))
            text.chop(1);
        (window.*topic.pane)->setPlainText(text);
    }
}

void hideTopicPanes(TInformacje& window) {
    for (const Topic& topic : Topics)
        (window.*topic.pane)->hide();
}

} // namespace

TInformacje::TInformacje() : Form(Frame::DialogWithClose, {495, 390}) {
    setWindowTitle(QStringLiteral("Informacje"));
    // Before it is centred and appears, so that its first show finds it whole and scaled.
    connect(this, &Form::showing, this, &TInformacje::ensureBuilt);
}

bool TInformacje::isBuilt() const {
    // The controls are made together: any one of them stands for all.
    return Button1 != nullptr;
}

void TInformacje::ensureBuilt() {
    if (isBuilt())
        return;
    buildControls(*this, windowLayout());
    // Named for a screen reader as a sighted user knows them: the list of topics, and the blank
    // pane that stands where a topic's text will.
    ComboBox1->setAccessibleName(QStringLiteral("Temat"));
    Pusty->setAccessibleName(QStringLiteral("Nie wybrano tematu"));
    loadTopicTexts(*this);
    scaleLayout();
    connectHandler(Button1, &QPushButton::clicked, &TInformacje::Button1Click);
    // Raised by the user's choices only, never when the program sets the selection.
    connectHandler(ComboBox1, &QComboBox::activated, &TInformacje::ComboBox1Change);
    Application::runGuarded([this] { FormCreate(); });
}

void TInformacje::Button1Click() {
    Informacje->hideForm();
}

void TInformacje::ComboBox1Change() {
    hideTopicPanes(*Informacje);
    const QString entry = Informacje->ComboBox1->currentText();
    for (const Topic& topic : Topics) {
        for (const char* topicEntry : topic.entries) {
            if (entry == QString::fromUtf8(topicEntry)) {
                (Informacje->*topic.pane)->setAccessibleName(entry); // read out as the topic's
                (Informacje->*topic.pane)->show();
            }
        }
    }
}

// Once, right after the controls are built.
void TInformacje::FormCreate() {
    hideTopicPanes(*this);
}
