// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts are Polish like the windows, whatever the locale the program starts in: the
// context menus a right click opens in a spin field and in a topic pane, read item by item.
#include "ProgramFixture.h"
#include "SpinEdit.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The items of the context menu a right click in the middle of `widget` opens, as their texts
// read without accelerator marks and shortcuts; the menu is closed again. The click goes to the
// innermost widget there (a pane's viewport), and Qt's text widgets open the menu without
// waiting for it to close.
QStringList contextMenuItems(QWidget* widget) {
    const QPoint middle = widget->rect().center();
    QWidget* target = widget->childAt(middle) ? widget->childAt(middle) : widget;
    const QPoint position = target->mapFrom(widget, middle);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, target->mapToGlobal(position));
    QApplication::sendEvent(target, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    menu->close();
    return items;
}

} // namespace

class TranslationsTest : public ProgramSuite {
    Q_OBJECT

private slots:
    void contextMenusArePolish_data();
    void contextMenusArePolish();
};

void TranslationsTest::contextMenusArePolish_data() {
    QTest::addColumn<bool>("inInformation");
    QTest::addColumn<QStringList>("items");
    // An editable field offers every editing command; a read-only pane only copying.
    const QStringList editing{"Cofnij", "Przywróć", "Wytnij",          "Skopiuj",
                              "Wklej",  "Usuń",     "Zaznacz wszystko"};
    QTest::newRow("spin field") << false << editing;
    QTest::newRow("topic pane") << true << QStringList{"Skopiuj", "Zaznacz wszystko"};
}

void TranslationsTest::contextMenusArePolish() {
    QFETCH(bool, inInformation);
    QFETCH(QStringList, items);
    QWidget* widget = Main->Miesiaczka;
    if (inInformation) {
        Informacje->showForm();
        QVERIFY(UserInput::waitActive(Informacje));
        widget = Informacje->Miesiaczka;
    }
    QCOMPARE(contextMenuItems(widget), items);
}

KALMENAR_TEST_MAIN(TranslationsTest)

#include "TranslationsTest.moc"
