// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames and the taskbar entry as Windows itself sees them: run on Qt's windows platform.
#include "Form.h"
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

LONG_PTR styleOf(Form& form) {
    return GetWindowLongPtrW(handleOf(form), GWL_STYLE);
}

LONG_PTR extendedStyleOf(Form& form) {
    return GetWindowLongPtrW(handleOf(form), GWL_EXSTYLE);
}

} // namespace

Q_DECLARE_METATYPE(Form::Frame)

class WindowFrameWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowHasTheOneTaskbarEntry();
    void dialogsHaveNoEntryNoIconAndNoBoxes_data();
    void dialogsHaveNoEntryNoIconAndNoBoxes();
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

// Unowned and not a tool window: the taskbar shows it, with minimise but no maximise box.
void WindowFrameWindowsTest::mainWindowHasTheOneTaskbarEntry() {
    QCOMPARE(GetWindow(handleOf(*m_main), GW_OWNER), HWND(nullptr));
    QVERIFY(!(extendedStyleOf(*m_main) & WS_EX_TOOLWINDOW));
    QVERIFY(styleOf(*m_main) & WS_MINIMIZEBOX);
    QVERIFY(!(styleOf(*m_main) & WS_MAXIMIZEBOX));
}

void WindowFrameWindowsTest::dialogsHaveNoEntryNoIconAndNoBoxes_data() {
    QTest::addColumn<Form::Frame>("frame");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("caption only") << Form::Frame::Dialog << false;
    QTest::newRow("with close box") << Form::Frame::DialogWithClose << true;
}

// Owned, by a window that is never shown, and without the flag that would give an owned window an
// entry all the same.
void WindowFrameWindowsTest::dialogsHaveNoEntryNoIconAndNoBoxes() {
    QFETCH(Form::Frame, frame);
    QFETCH(bool, closeBox);
    TestForm dialog(frame);
    dialog.setWindowTitle(QStringLiteral("Okno"));
    dialog.showForm();
    const HWND owner = GetWindow(handleOf(dialog), GW_OWNER);
    QVERIFY(owner);
    QVERIFY(owner != handleOf(*m_main));
    QVERIFY(!IsWindowVisible(owner));
    QVERIFY(!(extendedStyleOf(dialog) & WS_EX_APPWINDOW));
    QVERIFY(extendedStyleOf(dialog) & WS_EX_DLGMODALFRAME);
    QVERIFY(!(styleOf(dialog) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)));
    QCOMPARE(bool(styleOf(dialog) & WS_SYSMENU), closeBox);
    QCOMPARE(SendMessageW(handleOf(dialog), WM_GETICON, ICON_SMALL, 0), LRESULT(0));
}

// An owned window stays above its owner: the main window, which owns no dialog, can still go in
// front of one.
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
