// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames and the taskbar entry as a user meets them on Windows: run on Qt's windows platform.
#include "Form.h"
#include "FrameFacts.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QTest>

#include <windows.h>

#include <memory>

namespace {

class TestForm : public Form {
public:
    explicit TestForm(Frame frame) : Form(frame, {200, 100}) {}
};

HWND handleOf(Form& form) {
    return reinterpret_cast<HWND>(form.winId());
}

// Whether Windows' taskbar shows a button for `window`: a shown window that no other window owns
// and that is not a tool window, or one that asks for a button all the same.
bool hasTaskbarEntry(HWND window) {
    const LONG_PTR extendedStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    return IsWindowVisible(window) &&
           ((extendedStyle & WS_EX_APPWINDOW) ||
            (!GetWindow(window, GW_OWNER) && !(extendedStyle & WS_EX_TOOLWINDOW)));
}

} // namespace

Q_DECLARE_METATYPE(Form::Frame)

class WindowFrameWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void framesAsAUserMeetsThem_data();
    void framesAsAUserMeetsThem();
    void mainWindowComesInFrontOfADialog();

private:
    std::unique_ptr<TestForm> m_main;
};

void WindowFrameWindowsTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        QSKIP("needs Qt's windows platform (-platform windows)");
}

void WindowFrameWindowsTest::init() {
    m_main = std::make_unique<TestForm>(Form::Frame::Single);
    m_main->setWindowTitle(QStringLiteral("Główne"));
    m_main->showForm();
}

void WindowFrameWindowsTest::cleanup() {
    m_main.reset();
}

void WindowFrameWindowsTest::framesAsAUserMeetsThem_data() {
    QTest::addColumn<Form::Frame>("frame");
    QTest::addColumn<bool>("taskbarEntry");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QString>("boxes");
    // Windows greys a maximise box that a minimise box needs beside it.
    QTest::newRow("main window") << Form::Frame::Single << true << true
                                 << "minimise,maximise-greyed,close";
    QTest::newRow("caption only") << Form::Frame::Dialog << false << false << "none";
    QTest::newRow("with close box") << Form::Frame::DialogWithClose << false << false << "close";
}

// The program's one taskbar entry is the main window's; a dialog has neither an icon nor a box
// it does not need; no window has a sizing border.
void WindowFrameWindowsTest::framesAsAUserMeetsThem() {
    QFETCH(Form::Frame, frame);
    QFETCH(bool, taskbarEntry);
    QFETCH(bool, icon);
    QFETCH(QString, boxes);
    std::unique_ptr<TestForm> dialog;
    if (frame != Form::Frame::Single) {
        dialog = std::make_unique<TestForm>(frame);
        dialog->setWindowTitle(QStringLiteral("Okno"));
        dialog->showForm();
    }
    const HWND window = handleOf(dialog ? *dialog : *m_main);
    QCOMPARE(hasTaskbarEntry(window), taskbarEntry);
    QCOMPARE(FrameFacts::hasIcon(window), icon);
    QCOMPARE(QString::fromStdString(FrameFacts::boxes(window)), boxes);
    QVERIFY(!FrameFacts::sizable(window));
}

// A window stays above the one that owns it: the main window, which owns no dialog, can still go
// in front of one.
void WindowFrameWindowsTest::mainWindowComesInFrontOfADialog() {
    TestForm dialog(Form::Frame::DialogWithClose);
    dialog.showForm();
    m_main->showForm();
    HWND above = handleOf(dialog);
    while (above && above != handleOf(*m_main))
        above = GetWindow(above, GW_HWNDPREV);
    QCOMPARE(above, handleOf(*m_main));
}

KALMENAR_TEST_MAIN(WindowFrameWindowsTest)

#include "WindowFrameWindowsTest.moc"
