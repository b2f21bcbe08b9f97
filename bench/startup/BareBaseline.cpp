// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What start-up is held to: a bare Qt program with one window of the main window's size and its
// kinds of controls (line edits standing for the spin fields), ended after its first paint.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <class Control> void add(QWidget& window, QRect geometry, const char* text) {
    auto* control = new Control(QString::fromUtf8(text), &window);
    control->setGeometry(geometry);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(351, 206);
    add<QLabel>(window, {8, 8, 227, 13}, "Ile dni temu rozpoczęła się ostatnia miesiączka?");
    add<QLabel>(window, {8, 96, 157, 13}, "Za ile dni odbędzie się stosunek?");
    add<QLabel>(window, {8, 152, 133, 13}, "Ile dni trwa cykl miesięczny?");
    add<QLineEdit>(window, {8, 24, 49, 30}, "0");
    add<QLineEdit>(window, {8, 112, 49, 30}, "0");
    add<QLineEdit>(window, {8, 168, 49, 30}, "30");
    add<QCheckBox>(window, {8, 64, 129, 17}, "Stusunek już się odbył");
    add<QPushButton>(window, {248, 80, 97, 25}, "&O programie");
    add<QPushButton>(window, {248, 112, 97, 25}, "&Informacje");
    add<QPushButton>(window, {248, 144, 97, 25}, "&Wynik");
    add<QPushButton>(window, {248, 176, 97, 25}, "&Wyjście");
    FirstPaintExit exitAfterPaint(&window, argc, argv);
    window.show();
    return application.exec();
}
