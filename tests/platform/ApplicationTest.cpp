// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The program started with Qt's own options on its command line: none of them acts, since the
// program reads no command line.

#include "Application.h"
#include "ProgramIdentity.h"

#include <QStyle>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <iterator>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsDoNotAct();
};

void ApplicationTest::qtOptionsDoNotAct() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalmenar"));
    window.show();
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("Kalmenar"));
    QCOMPARE(QCoreApplication::arguments().size(), 1);
}

int main(int argc, char* argv[]) {
    char platform[] = "-platform", minimal[] = "minimal", reverse[] = "-reverse",
         style[] = "-style", windows[] = "windows", title[] = "-qwindowtitle", other[] = "X";
    char* withQtOptions[] = {argv[0], platform, minimal, reverse, style, windows, title, other};
    Application application(std::size(withQtOptions), withQtOptions,
                            ProgramIdentity::application());
    ApplicationTest suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "ApplicationTest.moc"
