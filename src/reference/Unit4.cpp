// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit4.h"

#include "Layout.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

TInformacje* Informacje = nullptr;

namespace {

using Row = ControlRow<TInformacje, QComboBox, QPushButton, QPlainTextEdit>;
using Pane = QPlainTextEdit* TInformacje::*;

// One rectangle for every pane, so that a visible topic pane covers the blank one completely.
constexpr QRect PaneArea{128, 8, 361, 345};

Row paneRow(Pane pane, const char* name, int tabOrder) {
    return {pane, {.name = name, .geometry = PaneArea, .tabOrder = tabOrder}};
}

// Which pane each entry of the list shows. Every topic pane has at least one entry.
struct Topic {
    const char* entry; // UTF-8, compared exactly
    Pane pane;
};

const Topic Topics[] = {
    {"Aborcja", &TInformacje::Aborcja},
    {"Ciąża", &TInformacje::Ciaza},
    {"Jajnik", &TInformacje::Jajnik},
    {"Jajowód", &TInformacje::Jajowod},
    {"Klimakterium", &TInformacje::Przekwitanie},
    {"Macica", &TInformacje::Macica},
    {"Menstruacja", &TInformacje::Miesiaczka},
    {"Obiawy ciąży", &TInformacje::Obiawy},
    {"Pęcherzyk Graafa", &TInformacje::Graafa},
    {"Płód", &TInformacje::Plod},
    {"Poród", &TInformacje::Porod},
    {"Przekwitanie", &TInformacje::Przekwitanie},
    {"Przerwanie ciąży", &TInformacje::Aborcja},
    {"Zapłodnienie", &TInformacje::Zaplodnienie},
    {"Zapobieganie ciąży", &TInformacje::Zapobieganie},
    {"Zarodek", &TInformacje::Zarodek},
};

// The list's entries, in the order of Topics, one a line as the list's row takes them.
const char* topicEntries() {
    static const std::string entries = [] {
        std::string lines;
        for (const Topic& topic : Topics)
            lines.append(lines.empty() ? "" : "\n").append(topic.entry);
        return lines;
    }();
    return entries.c_str();
}

// In creation order, which is the stacking order: the blank pane at the bottom, the list on top.
const Row Layout[] = {
    paneRow(&TInformacje::Pusty, "Pusty", 16),
    paneRow(&TInformacje::Graafa, "Graafa", 3),
    paneRow(&TInformacje::Miesiaczka, "Miesiaczka", 0),
    paneRow(&TInformacje::Jajowod, "Jajowod", 4),
    paneRow(&TInformacje::Zaplodnienie, "Zaplodnienie", 5),
    paneRow(&TInformacje::Jajnik, "Jajnik", 6),
    paneRow(&TInformacje::Przekwitanie, "Przekwitanie", 7),
    paneRow(&TInformacje::Ciaza, "Ciaza", 8),
    paneRow(&TInformacje::Obiawy, "Obiawy", 9),
    paneRow(&TInformacje::Zapobieganie, "Zapobieganie", 10),
    paneRow(&TInformacje::Aborcja, "Aborcja", 11),
    paneRow(&TInformacje::Macica, "Macica", 12),
    paneRow(&TInformacje::Plod, "Plod", 13),
    paneRow(&TInformacje::Porod, "Porod", 14),
    paneRow(&TInformacje::Zarodek, "Zarodek", 15),
    {&TInformacje::Button1,
     {.name = "Button1", .geometry = {392, 360, 97, 25}, .caption = "&Zamknij", .tabOrder = 1}},
    {&TInformacje::ComboBox1,
     {.name = "ComboBox1", .geometry = {7, 7, 114, 21}, .caption = topicEntries(), .tabOrder = 2}},
};

// A topic pane holds the text named after it; the blank pane has none.
void loadTopicTexts(TInformacje& window) {
    for (const Row& row : Layout) {
        const auto* pane = std::get_if<BoundControl<TInformacje, QPlainTextEdit>>(&row.control);
        if (!pane || pane->member == &TInformacje::Pusty)
            continue;
        QFile text(QStringLiteral(":/topics/%1.txt").arg(QString::fromLatin1(pane->entry.name)));
        if (text.open(QIODevice::ReadOnly))
            (window.*pane->member)->setPlainText(QString::fromUtf8(text.readAll()));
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
    buildControls(*this, Layout);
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
        if (entry == QString::fromUtf8(topic.entry)) {
            (Informacje->*topic.pane)->setAccessibleName(entry); // read out as the topic's
            (Informacje->*topic.pane)->show();
        }
    }
}

// Once, right after the controls are built.
void TInformacje::FormCreate() {
    hideTopicPanes(*this);
}
