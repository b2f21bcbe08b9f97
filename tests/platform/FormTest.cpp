// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"
#include "ErrorBoxWatcher.h"
#include "ProgramIdentity.h"
#include "TestMain.h"
#include "UserInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// A window with two text fields and three buttons, the first two sharing their accelerator.
class TestForm : public Form {
public:
    // Each test window gets two fields and three buttons whose tab chain runs first, second, exit,
    // result, other. The arrow-key test relies on this order, including the wrap from other back
    // to first. Both exit and result carry the accelerator W.
    explicit TestForm(Frame frame = Frame::Dialog) : Form(frame, {300, 200}) {
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        exit = new QPushButton(QStringLiteral("&Wyjście"), this);
        result = new QPushButton(QStringLiteral("&Wynik"), this);
        other = new QPushButton(QStringLiteral("&Inne"), this);
        // Clearing each button's shortcut removes the mnemonic Qt derives from the '&' in the
        // caption. Any accelerator click the tests then count must come from Form's own key
        // handling.
        for (QAbstractButton* button : {exit, result, other})
            button->setShortcut(QKeySequence()); // as the layout builder leaves them
        setTabOrder(first, second);
        setTabOrder(second, exit);
        setTabOrder(exit, result);
        setTabOrder(result, other);
    }

    // Clicks on other reach the handler through Application::runGuarded. A handler added here
    // after throwFromOther lets a test see whether it still runs once the earlier handler has
    // thrown.
    template <class Handler> void onOther(Handler handler) {
        connect(other, &QPushButton::clicked, this,
                [handler] { Application::runGuarded(handler); });
    }
    // Connects fail through Form's connectHandler, so the error test checks how Form reports an
    // exception leaving a slot.
    void throwFromOther() { connectHandler(other, &QPushButton::clicked, &TestForm::fail); }
    void fail() { throw std::runtime_error("Coś poszło nie tak"); }

    QLineEdit* first;
    QLineEdit* second;
    QPushButton* exit;
    QPushButton* result;
    QPushButton* other;
};

} // namespace

// Each slot gets fresh windows from init: a main window with Frame::Single, a dialog with the
// default frame, and a browser with DialogWithClose. Only the main window is shown and active at
// the start.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showHandlerRunsOnlyWhenHiddenBecomesVisible();
    void firstShowCentresOnScreenAndLaterShowsDoNot();
    void centredPositionTruncatesAndClampsToScreen_data();
    void centredPositionTruncatesAndClampsToScreen();
    void layoutScaleFollowsTextHeight();
    void firstFocusSkipsHiddenControlsAndFocusReturnsAfterHiding();
    void hidingPassesActivationToFrontmostRemainingWindow();
    void hidingPassesOverMinimisedWindow();
    void closeRequestHidesOtherWindows();
    void minimisingMainTakesShownWindowsAlong();
    void fillingTheScreenIsRefused_data();
    void fillingTheScreenIsRefused();
    void acceleratorsGoToFirstCaptionInCreationOrder();
    void enterAndArrowsOnButtons();
    void defaultButtonTakesPlainEnterOnly();
    void errorEscapingAHandlerIsReportedAndProgramGoesOn();
    void errorInShowHandlerDoesNotStopTheShow();
    void closeRequestOnMainEndsEventLoopWithZero();

private:
    // Each test gets new windows, so first-show centring, remembered focus and stacking order
    // never carry over from an earlier test.
    std::unique_ptr<TestForm> m_main;
    std::unique_ptr<TestForm> m_dialog;
    std::unique_ptr<TestForm> m_browser;
};

void FormTest::init() {
    m_main = std::make_unique<TestForm>(Form::Frame::Single);
    m_dialog = std::make_unique<TestForm>();
    m_browser = std::make_unique<TestForm>(Form::Frame::DialogWithClose);
    // Several tests expect activation to fall back to the main window, so it must be shown and
    // active before any of them starts.
    m_main->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

// Destroys the three windows so the next init starts from new ones.
void FormTest::cleanup() {
    m_browser.reset();
    m_dialog.reset();
    m_main.reset();
}

void FormTest::showHandlerRunsOnlyWhenHiddenBecomesVisible() {
    QSignalSpy showing(m_dialog.get(), &Form::showing);
    // Starts true so that a handler that never ran would also fail the check that the window was
    // still hidden.
    bool visibleWhenHandlerRan = true;
    connect(m_dialog.get(), &Form::showing, this,
            [&] { visibleWhenHandlerRan = m_dialog->isVisible(); });

    m_dialog->showForm();
    QCOMPARE(showing.count(), 1);
    // Form emits showing before the window becomes visible.
    QVERIFY(!visibleWhenHandlerRan);
    QVERIFY(m_dialog->isShown() && m_dialog->isVisible());

    m_dialog->showForm(); // already visible: only raised and activated
    QCOMPARE(showing.count(), 1);

    m_dialog->hideForm();
    m_dialog->hideForm(); // hiding a hidden window does nothing
    QVERIFY(!m_dialog->isShown() && !m_dialog->isVisible());
    m_dialog->showForm();
    QCOMPARE(showing.count(), 2);
}

void FormTest::firstShowCentresOnScreenAndLaterShowsDoNot() {
    const QRect screen = m_dialog->screen()->geometry();
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // The position is compared with Form::centredPosition applied to the frame size, so the frame,
    // not just the client area, is centred.
    QCOMPARE(m_dialog->frameGeometry().topLeft(),
             Form::centredPosition(m_dialog->frameGeometry().size(), screen));

    const QPoint dragged(17, 23);
    // A later show keeps wherever the window was moved to. Only the first show centres it.
    m_dialog->move(dragged);
    m_dialog->hideForm();
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    QCOMPARE(m_dialog->frameGeometry().topLeft(), dragged);
}

void FormTest::centredPositionTruncatesAndClampsToScreen_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("position");
    const auto row = [](const char* name, QSize frame, QRect screen, QPoint position) {
        QTest::newRow(name) << frame << screen << position;
    };
    // Worked: (1024−357)/2 = 333.5 truncates to 333, and (768−233)/2 = 267.5 truncates to 267.
    row("odd remainder truncates", {357, 233}, {0, 0, 1024, 768}, {333, 267});
    // 1024−1200 gives a negative x, which is clamped to the screen's left edge, 0. The y value is
    // (768−100)/2 = 334.
    row("wider than screen", {1200, 100}, {0, 0, 1024, 768}, {0, 334});
    row("taller than screen", {100, 900}, {0, 0, 1024, 768}, {462, 0});
    // The offset is added to the screen's origin: 1920 + (1280−400)/2 = 2360, and (1024−300)/2 =
    // 362.
    row("screen not at origin", {400, 300}, {1920, 0, 1280, 1024}, {2360, 362});
}

void FormTest::centredPositionTruncatesAndClampsToScreen() {
    QFETCH(QSize, frame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, position);
    QCOMPARE(Form::centredPosition(frame, screen), position);
}

void FormTest::layoutScaleFollowsTextHeight() {
    // The scale is the first text height divided by the second: 26/13 = 2.0, and 16/13 is about
    // 1.23.
    QCOMPARE(Form::layoutScale(13, 13), 1.0);
    QCOMPARE(Form::layoutScale(26, 13), 2.0);
    QCOMPARE(Form::layoutScale(16, 13), 16.0 / 13.0);
}

void FormTest::firstFocusSkipsHiddenControlsAndFocusReturnsAfterHiding() {
    // With first hidden, the initial focus passes over it to second.
    m_dialog->first->hide();
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    QCOMPARE(QApplication::focusWidget(), m_dialog->second);

    // The focus Form restores after the hide and show is the last one set, not the first control.
    m_dialog->result->setFocus(Qt::TabFocusReason);
    m_dialog->hideForm();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    QCOMPARE(QApplication::focusWidget(), m_dialog->result);
}

void FormTest::hidingPassesActivationToFrontmostRemainingWindow() {
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    m_browser->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_browser.get()));
    m_main->showForm(); // the main window comes in front of both
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    m_browser->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_browser.get()));

    // Stacking now: browser, main, dialog.
    m_browser->hideForm();
    // Hiding the active browser passes activation to main, the frontmost window still shown.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    m_main->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    m_dialog->hideForm(); // not the active one: activation stays where it is
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void FormTest::hidingPassesOverMinimisedWindow() {
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    m_browser->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_browser.get()));
    m_dialog->setWindowState(
        Qt::WindowMinimized); // behind the browser, in front of the main window

    m_browser->hideForm();
    // The minimised dialog is skipped in favour of main and is left minimised.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QVERIFY(m_dialog->isMinimized());
}

void FormTest::closeRequestHidesOtherWindows() {
    QSignalSpy showing(m_browser.get(), &Form::showing);
    m_browser->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_browser.get()));
    m_browser->second->setFocus(Qt::TabFocusReason);

    // close() returns false: the close is refused and the window is only hidden.
    QVERIFY(!m_browser->close()); // refused: the window only hides
    QVERIFY(!m_browser->isShown() && !m_browser->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));

    m_browser->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_browser.get()));
    // A show after a refused close counts as a new appearance, and the focus on second is
    // restored.
    QCOMPARE(showing.count(), 2);
    QCOMPARE(QApplication::focusWidget(), m_browser->second);
}

void FormTest::minimisingMainTakesShownWindowsAlong() {
    QSignalSpy showing(m_dialog.get(), &Form::showing);
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));

    m_main->setWindowState(Qt::WindowMinimized);
    // The dialog is hidden with main but still counts as shown, and that is what brings it back on
    // restore.
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_dialog->isShown());
    QVERIFY(!m_browser->isVisible());

    m_main->setWindowState(Qt::WindowNoState);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_browser->isVisible()); // it was hidden before: it stays hidden
    // Coming back with main does not emit showing a second time.
    QCOMPARE(showing.count(), 1);
}

void FormTest::fillingTheScreenIsRefused_data() {
    QTest::addColumn<bool>("mainWindow");
    QTest::addColumn<int>("asked");
    QTest::newRow("main window, full screen") << true << int(Qt::WindowFullScreen);
    QTest::newRow("main window, maximised") << true << int(Qt::WindowMaximized);
    QTest::newRow("dialog, full screen") << false << int(Qt::WindowFullScreen);
    // Both flags asked for at once are also refused.
    QTest::newRow("dialog, both") << false << int(Qt::WindowFullScreen | Qt::WindowMaximized);
}

// As a window manager may change the state on another client's request: the window takes its
// own size back, and stays shown and active.
void FormTest::fillingTheScreenIsRefused() {
    QFETCH(bool, mainWindow);
    QFETCH(int, asked);
    Form& window = mainWindow ? static_cast<Form&>(*m_main) : *m_dialog;
    window.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QSize size = window.size();

    window.setWindowState(Qt::WindowStates(asked));
    QCoreApplication::processEvents(); // the refusal, which waits for the change to be told
    // Only the two screen-filling bits are compared, so other state bits such as active play no
    // part.
    QCOMPARE(window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized),
             Qt::WindowStates());
    QCOMPARE(window.size(), size);
    QVERIFY(window.isShown() && window.isActiveWindow());
}

void FormTest::acceleratorsGoToFirstCaptionInCreationOrder() {
    QSignalSpy exitClicks(m_main->exit, &QPushButton::clicked);
    QSignalSpy resultClicks(m_main->result, &QPushButton::clicked);
    QSignalSpy otherClicks(m_main->other, &QPushButton::clicked);

    m_main->second->setFocus(Qt::TabFocusReason);
    // Alt+W matches both exit and result, and exit was created first, so it gets the click.
    UserInput::press(Qt::Key_W, Qt::AltModifier);
    QCOMPARE(exitClicks.count(), 1);
    QCOMPARE(resultClicks.count(), 0);
    QCOMPARE(QApplication::focusWidget(), m_main->second); // pressed without taking the focus

    // Shift held as well does not stop the accelerator.
    UserInput::press(Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(otherClicks.count(), 1);

    UserInput::press(Qt::Key_W); // a bare letter in a text field is the field's
    QCOMPARE(exitClicks.count(), 1);
    QCOMPARE(m_main->second->text(), QStringLiteral("w"));

    m_main->result->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_W); // on a button it is an accelerator
    QCOMPARE(exitClicks.count(), 2);
    QCOMPARE(resultClicks.count(), 0);
    // No button has Q as its accelerator, so nothing is clicked and the focus stays on result.
    UserInput::press(Qt::Key_Q);
    QCOMPARE(QApplication::focusWidget(), m_main->result);
}

void FormTest::enterAndArrowsOnButtons() {
    QSignalSpy resultClicks(m_main->result, &QPushButton::clicked);
    m_main->result->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Return);
    // Keypad Enter counts the same as Return on a focused button.
    UserInput::press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(resultClicks.count(), 2);

    // On buttons, Right and Down move forward along the tab chain, and Up moves back.
    UserInput::press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), m_main->other);
    UserInput::press(Qt::Key_Down); // past the last control, round to the first
    QCOMPARE(QApplication::focusWidget(), m_main->first);
    m_main->exit->setFocus(Qt::TabFocusReason);
    UserInput::press(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), m_main->second);
}

void FormTest::defaultButtonTakesPlainEnterOnly() {
    m_dialog->setDefaultButton(m_dialog->result);
    QVERIFY(m_dialog->result->isDefault());
    QSignalSpy resultClicks(m_dialog->result, &QPushButton::clicked);
    m_dialog->showForm();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));

    m_dialog->result->setFocus(Qt::TabFocusReason);
    // Return with Shift, Ctrl or Alt, and also Escape, leave the default button unclicked.
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        UserInput::press(Qt::Key_Return, modifier);
    UserInput::press(Qt::Key_Escape);
    QCOMPARE(resultClicks.count(), 0);

    m_dialog->first->setFocus(Qt::TabFocusReason);
    // Plain Return in a text field reaches the default button.
    UserInput::press(Qt::Key_Return);
    QCOMPARE(resultClicks.count(), 1);
}

void FormTest::errorEscapingAHandlerIsReportedAndProgramGoesOn() {
    ErrorBoxWatcher watcher;
    m_main->throwFromOther();
    int laterClicks = 0;
    m_main->onOther([&] { ++laterClicks; });

    QTest::mouseClick(m_main->other, Qt::LeftButton);
    // The watcher records each error box. The title is the program's own title, not the window's.
    QCOMPARE(watcher.boxes, 1);
    QCOMPARE(watcher.title, ProgramIdentity::application().title);
    // The text is the exception's message with a full stop added.
    QCOMPARE(watcher.text, QStringLiteral("Coś poszło nie tak."));
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    // The throwing handler was connected first, yet the handler added afterwards still ran on the
    // same click.
    QCOMPARE(laterClicks, 1); // the other handlers of the same click still ran

    QTest::mouseClick(m_main->other, Qt::LeftButton);
    // Reporting one error leaves the connection in place: the next click throws and is reported
    // again.
    QCOMPARE(watcher.boxes, 2);
    QVERIFY(m_main->isVisible());
}

void FormTest::errorInShowHandlerDoesNotStopTheShow() {
    ErrorBoxWatcher watcher;
    connect(m_dialog.get(), &Form::showing, this,
            [] { throw std::runtime_error("Nie można obliczyć"); });
    m_dialog->showForm();
    QCOMPARE(watcher.boxes, 1);
    QCOMPARE(watcher.text, QStringLiteral("Nie można obliczyć."));
    QVERIFY(m_dialog->isShown() && m_dialog->isVisible());
}

// Last: it runs the application's own event loop to its end.
void FormTest::closeRequestOnMainEndsEventLoopWithZero() {
    // The dialog and browser are left open, so the test shows that closing main alone ends the
    // loop, and that it ends with code 0.
    m_dialog->showForm();
    m_browser->showForm();
    QCOMPARE(UserInput::endsProgram([this] { m_main->close(); }), 0);
}

KALMENAR_TEST_MAIN(FormTest)

#include "FormTest.moc"
