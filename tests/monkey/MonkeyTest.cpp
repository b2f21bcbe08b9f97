// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Random use of the whole program, step after step, checking after each step what a user relies
// on. A run is one of a fixed set of seeds, so that every run checks the same; the seed comes first
// in the output. KALMENAR_MONKEY_SEED=<seed> replays that run instead, and
// KALMENAR_MONKEY_SEED=clock makes a new one from the clock.
#include "AssessmentTexts.h"
#include "ErrorBoxWatcher.h"
#include "ProgramFixture.h"
#include "SpinEdit.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// For each seed about ten seconds in the AddressSanitizer build, a quarter of that in the others.
constexpr int StepCount = 10000;
// How many of the latest steps a failure lists.
constexpr std::size_t LoggedSteps = 40;

// A key as the desktop delivers it: the key, its modifiers and the text it types.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
};

const Key NamedKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t"},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, u"\t"},
    {"Left", Qt::Key_Left, Qt::NoModifier, u""},
    {"Right", Qt::Key_Right, Qt::NoModifier, u""},
    {"Up", Qt::Key_Up, Qt::NoModifier, u""},
    {"Down", Qt::Key_Down, Qt::NoModifier, u""},
    {"Alt+Down", Qt::Key_Down, Qt::AltModifier, u""},
    {"Home", Qt::Key_Home, Qt::NoModifier, u""},
    {"End", Qt::Key_End, Qt::NoModifier, u""},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, u""},
    {"Enter", Qt::Key_Return, Qt::NoModifier, u"\r"},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r"},
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, u"\r"},
    {"Space", Qt::Key_Space, Qt::NoModifier, u" "},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, u"\x1b"},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b"},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, u"\x7f"},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, u""},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, u"\x01"},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, u"\x03"},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, u"\x18"},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, u"\x1a"},
    {"F4", Qt::Key_F4, Qt::NoModifier, u""},
};

// What typing offers: what the fields take, what they refuse, and the window's letters.
constexpr std::u16string_view Typeable = u"0123456789+-,.$ aAbcdefFiIoOWzZxąęóśłżĄŁ€!";
// What a paste may bring: the same, and texts only pasting can put into a field.
constexpr std::u16string_view Pasteable = u"0123456789+-$ aAfFxą\t";
const char16_t* const PastedTexts[] = {
    u"$FFFFFFFF", u"$FFFFFFFFF",           u"99999999999", u"2147483648", u"-2147483648",
    u"$80000000", u"-9223372036854775808", u"  7",         u"-0",         u"$"};
// The letters of the accelerators that open and close windows, chosen more often than the rest;
// W, which ends the program, only as often as any other letter.
constexpr std::u16string_view AcceleratorLetters = u"IOZ";

struct Step {
    QString description;
    std::function<void()> perform;
};

QString quoted(const QString& text) {
    QString shown = text;
    shown.replace(u'\t', QStringLiteral("\\t"));
    return u'"' + shown + u'"';
}

QString nameOf(const QWidget* widget) {
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
        return quoted(widget->windowTitle());
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Notes whether a key, a click or a close request reached the main window or one of its controls:
// only then may the program end.
class MainWindowReach : public QObject {
public:
    // Installed after the application's key dispatcher, which takes the accelerator keys, so
    // seen ahead of it.
    MainWindowReach() { qApp->installEventFilter(this); }

    bool reached = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Close:
            if (const auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget->window() == Main)
                reached = true;
            break;
        default:
            break;
        }
        return false;
    }
};

// A key with its modifiers pressed around it. Each event goes to the window focused at that moment,
// as the desktop delivers it: a press may close the window that had the focus.
void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const auto deliver = [](bool press, Qt::Key code, Qt::KeyboardModifiers held,
                            const QString& typed) {
        // The offscreen platform loses the focused window when a popup closes, where the desktop
        // gives the focus back to the active window.
        QWindow* window = QGuiApplication::focusWindow();
        if (!window && QApplication::activeWindow())
            window = QApplication::activeWindow()->windowHandle();
        // With no window active, a key reaches nothing.
        if (window)
            QTest::simulateEvent(window, press, code, held, typed, false);
    };
    struct Modifier {
        Qt::KeyboardModifier flag;
        Qt::Key key;
    };
    const Modifier held[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                             {Qt::ControlModifier, Qt::Key_Control},
                             {Qt::AltModifier, Qt::Key_Alt}};
    Qt::KeyboardModifiers down = Qt::NoModifier;
    for (const Modifier& modifier : held) {
        if (modifiers & modifier.flag) {
            deliver(true, modifier.key, down, {});
            down |= modifier.flag;
        }
    }
    deliver(true, key, modifiers, text);
    deliver(false, key, modifiers, text);
    for (const Modifier& modifier : held) {
        if (modifiers & modifier.flag) {
            down &= ~modifier.flag;
            deliver(false, modifier.key, down, {});
        }
    }
}

void typeText(const QString& text) {
    for (const QChar c : text) {
        // The key of a character is its upper-case code, as the desktop's keyboard layer gives it.
        sendKey(Qt::Key(c.toUpper().unicode()), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                QString(c));
    }
}

kalmenar::TCycleInput inputsOfMain() {
    return {.CycleLength = Main->Cykl->value(),
            .DaysSincePeriod = Main->Miesiaczka->value(),
            .IntercourseDays = Main->Stosunek->value(),
            .IntercourseDone = Main->Kochali->isChecked()};
}

QString describe(const kalmenar::TCycleInput& input) {
    return QStringLiteral("cycle %1, period %2 days ago, intercourse %3 %4 days")
        .arg(input.CycleLength)
        .arg(input.DaysSincePeriod)
        .arg(input.IntercourseDone ? QStringLiteral("done") : QStringLiteral("in"))
        .arg(input.IntercourseDays);
}

// Runs `action` inside the application's event loop, as the program runs its handlers, and lets
// what it posted happen. True when it asked the program to end.
bool runInEventLoop(const std::function<void()>& action) {
    bool ended = false;
    QTimer::singleShot(0, qApp, [&] {
        // Ending the program stops every running loop: this inner one tells whether that happened.
        QEventLoop step;
        const int stepLevel = QThread::currentThread()->loopLevel() + 1;
        // A popup that runs its own loop (a scroll bar's menu) would hold the step: the user
        // dismisses it.
        QTimer dismisser;
        dismisser.setInterval(10);
        QObject::connect(&dismisser, &QTimer::timeout, [stepLevel] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup && QThread::currentThread()->loopLevel() > stepLevel)
                QTest::keyClick(popup, Qt::Key_Escape);
        });
        QTimer::singleShot(0, &step, [&] {
            dismisser.start();
            action();
            QCoreApplication::processEvents();
            ended = !step.isRunning();
            step.exit();
        });
        step.exec();
        if (!ended)
            QCoreApplication::exit(1);
    });
    // The application's own loop, so that an ending is forgotten once it has been seen.
    QCoreApplication::exec();
    return ended;
}

// The offscreen platform can neither raise a window nor grab the keyboard, and says so each
// time: noise in a run that raises windows thousands of times.
QtMessageHandler testMessageHandler = nullptr;

void dropPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    testMessageHandler(type, context, text);
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : m_random(seed) {}

    // Starts the program afresh, as a user meets it; false if it never comes up.
    [[nodiscard]] bool startProgram();
    // One random step; what it broke, if anything.
    QString takeStep(int number);
    QString log() const;
    int endings() const { return m_endings; }

private:
    QString brokenInvariant() const;

    Step nextStep();
    Step keyStep();
    Step typingStep();
    Step pasteStep();
    Step clickStep();
    Step closeStep();

    int below(std::size_t n) {
        return int(std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random));
    }
    bool percent(int p) { return below(100) < p; }
    template <class Items> auto pick(const Items& items) { return items[below(std::size(items))]; }
    QString randomText(std::u16string_view alphabet, int maxLength);
    QPoint randomPointIn(const QRect& rect);
    std::vector<QWidget*> visibleWindows() const;

    std::mt19937_64 m_random;
    std::unique_ptr<ProgramFixture> m_program;
    std::optional<kalmenar::TCycleInput> m_lastOpened;
    ErrorBoxWatcher m_errorBoxes;
    MainWindowReach m_mainReach;
    std::deque<QString> m_log;
    int m_endings = 0;
};

bool Monkey::startProgram() {
    m_program.reset();
    m_program = std::make_unique<ProgramFixture>();
    if (!m_program->waitStarted())
        return false;
    m_lastOpened.reset();
    QObject::connect(OKBottomDlg, &Form::showing, OKBottomDlg,
                     [this] { m_lastOpened = inputsOfMain(); });
    return true;
}

QString Monkey::takeStep(int number) {
    const Step step = nextStep();
    m_log.push_back(QStringLiteral("%1: %2").arg(number).arg(step.description));
    if (m_log.size() > LoggedSteps)
        m_log.pop_front();
    const int boxesBefore = m_errorBoxes.boxes;
    m_mainReach.reached = false;
    const bool ended = runInEventLoop(step.perform);
    if (m_errorBoxes.boxes != boxesBefore)
        return QStringLiteral("an error box said %1").arg(quoted(m_errorBoxes.text));
    if (ended) {
        if (!m_mainReach.reached)
            return QStringLiteral("the program ended without the main window being asked to");
        ++m_endings;
        m_log.back() += QStringLiteral(" (ended the program; started again)");
        if (!startProgram())
            return QStringLiteral("the program did not come up again");
        return {};
    }
    return brokenInvariant();
}

QString Monkey::log() const {
    return QStringList(m_log.begin(), m_log.end()).join(u'\n');
}

QString Monkey::brokenInvariant() const {
    if (!Main->isShown() || !Main->isVisible())
        return QStringLiteral("the main window is gone, but the program was not asked to end");

    for (const SpinEdit* field : Main->findChildren<SpinEdit*>()) {
        if (field->text().size() > 2)
            return QStringLiteral("%1 holds %2").arg(field->objectName(), quoted(field->text()));
    }

    const QStringList shown = Program::resultTexts();
    if (!m_lastOpened) {
        if (shown.join(QString()) != QString())
            return QStringLiteral("the result dialog shows texts before it was ever opened");
    } else {
        QStringList expected;
        try {
            expected = textsOf(reportFor(*m_lastOpened));
        } catch (const std::invalid_argument&) {
            return QStringLiteral("the result dialog opened for inputs with no report: %1")
                .arg(describe(*m_lastOpened));
        }
        if (shown != expected)
            return QStringLiteral("the result dialog shows %1, but for %2 the report is %3")
                .arg(quoted(shown.join(u'|')), describe(*m_lastOpened),
                     quoted(expected.join(u'|')));
    }

    const QStringList topics = Program::visibleTopicPanes();
    if (topics.size() > 1 || !Informacje->Pusty->isVisibleTo(Informacje))
        return QStringLiteral("the information browser shows the panes %1 over %2 Pusty")
            .arg(topics.join(u','), Informacje->Pusty->isVisibleTo(Informacje)
                                        ? QStringLiteral("a visible")
                                        : QStringLiteral("a hidden"));
    return {};
}

Step Monkey::nextStep() {
    // The weights of the kinds of step, out of 100.
    const int roll = below(100);
    if (roll < 40)
        return keyStep();
    if (roll < 50)
        return typingStep();
    if (roll < 58)
        return pasteStep();
    if (roll < 93)
        return clickStep();
    return closeStep();
}

Step Monkey::keyStep() {
    QString name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    const int roll = below(100);
    if (roll < 60) {
        const Key named = pick(NamedKeys);
        name = QString::fromLatin1(named.name);
        key = named.key;
        modifiers = named.modifiers;
        text = QString::fromUtf16(named.text);
    } else if (roll < 80) {
        // Alt with a letter, the program's own letters more often than the rest.
        const QChar letter =
            percent(50) ? QChar(pick(AcceleratorLetters)) : QChar(u'A' + below(26));
        name = QStringLiteral("Alt+") + letter;
        key = Qt::Key(letter.unicode());
        modifiers = Qt::AltModifier;
        text = letter.toLower();
    } else {
        const QChar c = percent(50) ? QChar(u'0' + below(10)) : QChar(u'a' + below(26));
        name = c;
        key = Qt::Key(c.toUpper().unicode());
        text = c;
    }
    return {QStringLiteral("key %1").arg(name),
            [key, modifiers, text] { sendKey(key, modifiers, text); }};
}

Step Monkey::typingStep() {
    const QString text = randomText(Typeable, 4);
    return {QStringLiteral("type %1").arg(quoted(text)), [text] { typeText(text); }};
}

Step Monkey::pasteStep() {
    const QString text =
        percent(30) ? QString::fromUtf16(pick(PastedTexts)) : randomText(Pasteable, 6);
    return {QStringLiteral("paste %1").arg(quoted(text)), [text] {
                QGuiApplication::clipboard()->setText(text);
                sendKey(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            }};
}

Step Monkey::clickStep() {
    const std::vector<QWidget*> windows = visibleWindows();
    QWidget* window = pick(windows);
    QString where = QStringLiteral("a point");
    QPoint point = randomPointIn(window->rect());
    if (percent(70)) {
        // What a user aims at: the controls that take a click, and the spin fields' arrows.
        std::vector<QWidget*> controls;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool aimedAt = (control->focusPolicy() & Qt::ClickFocus) ||
                                 qobject_cast<const SpinEdit*>(control->parentWidget());
            if (aimedAt && control->window() == window && control->isVisibleTo(window) &&
                !control->rect().isEmpty())
                controls.push_back(control);
        }
        if (!controls.empty()) {
            const QWidget* control = pick(controls);
            where = nameOf(control);
            point = control->mapTo(window, randomPointIn(control->rect()));
        }
    }
    const Qt::MouseButton button = percent(10) ? Qt::RightButton : Qt::LeftButton;
    return {QStringLiteral("%1 click on %2 of %3 at %4,%5")
                .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"),
                     where, nameOf(window))
                .arg(point.x())
                .arg(point.y()),
            [window, point, button] {
                // The desktop activates a window when it is clicked, unless a popup holds the
                // pointer.
                if (!QApplication::activePopupWidget() && !window->isActiveWindow()) {
                    window->activateWindow();
                    // One that does not become active still takes the click.
                    static_cast<void>(UserInput::waitActive(window));
                }
                QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, point);
            }};
}

Step Monkey::closeStep() {
    // An open popup holds the keyboard and the pointer: the desktop cannot ask for a close.
    if (QApplication::activePopupWidget())
        return keyStep();
    std::vector<QWidget*> windows;
    for (QWidget* window : visibleWindows()) {
        if (window != Main && qobject_cast<Form*>(window))
            windows.push_back(window);
    }
    // The main window seldom: closing it ends the program.
    if (percent(5))
        windows = {Main};
    if (windows.empty())
        return keyStep();
    QWidget* window = pick(windows);
    return {QStringLiteral("close request on %1").arg(nameOf(window)),
            [window] { window->close(); }};
}

QString Monkey::randomText(std::u16string_view alphabet, int maxLength) {
    QString text;
    for (int length = 1 + below(std::size_t(maxLength)); length > 0; --length)
        text += QChar(pick(alphabet));
    return text;
}

QPoint Monkey::randomPointIn(const QRect& rect) {
    return {rect.left() + below(std::size_t(rect.width())),
            rect.top() + below(std::size_t(rect.height()))};
}

// The program's windows on the screen, and an open popup (a list or a context menu).
std::vector<QWidget*> Monkey::visibleWindows() const {
    std::vector<QWidget*> windows;
    for (QWidget* window : Program::windows()) {
        if (window->isVisible())
            windows.push_back(window);
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        windows.push_back(popup);
    return windows;
}

// The seeds of a run: the fixed set, or the one the environment asks for; none when what it asks
// for is unreadable.
std::vector<std::uint64_t> seeds() {
    if (!qEnvironmentVariableIsSet("KALMENAR_MONKEY_SEED"))
        return {1, 2, 3};
    const QString asked = qEnvironmentVariable("KALMENAR_MONKEY_SEED");
    if (asked == QLatin1String("clock"))
        return {static_cast<std::uint64_t>(
            std::chrono::system_clock::now().time_since_epoch().count())};
    bool ok = false;
    const std::uint64_t seed = asked.toULongLong(&ok);
    if (!ok)
        return {};
    return {seed};
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!seeds().empty(), "KALMENAR_MONKEY_SEED is neither a number nor \"clock\"");
        testMessageHandler = qInstallMessageHandler(dropPlatformLimits);
    }
    void cleanupTestCase() { qInstallMessageHandler(testMessageHandler); }

    void randomUseKeepsWhatTheUserReliesOn_data();
    void randomUseKeepsWhatTheUserReliesOn();
};

void MonkeyTest::randomUseKeepsWhatTheUserReliesOn_data() {
    QTest::addColumn<quint64>("seed");
    for (const std::uint64_t seed : seeds())
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed);
}

void MonkeyTest::randomUseKeepsWhatTheUserReliesOn() {
    QFETCH(quint64, seed);
    qInfo("seed %llu (KALMENAR_MONKEY_SEED=%llu replays this run)",
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));

    Monkey monkey(seed);
    QVERIFY2(monkey.startProgram(), "the program did not come up");
    for (int number = 1; number <= StepCount; ++number) {
        const QString broken = monkey.takeStep(number);
        if (!broken.isEmpty()) {
            qInfo("the last steps:\n%s", qPrintable(monkey.log()));
            QFAIL(qPrintable(
                QStringLiteral("seed %1, step %2: %3").arg(seed).arg(number).arg(broken)));
        }
    }
    qInfo("%d steps, %d of which ended the program", StepCount, monkey.endings());
}

KALMENAR_TEST_MAIN(MonkeyTest)

#include "MonkeyTest.moc"
