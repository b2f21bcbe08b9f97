// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt does that the platform layer works around, shown on Qt's own widgets, one row a fault,
// named after it. Each row expects the fault: when a Qt release no longer shows it, the row fails
// and names the workaround that can go. A fault that one system or Qt release alone shows is
// skipped elsewhere, saying why. None of Qt's faults here is reported to Qt unless its row names
// the report.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextCursor>
#include <QVersionNumber>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The desktop font's character height, at which its bitmap form is drawn (DesktopFont::Pixels).
constexpr int DesktopFontPixels = 11;

// A window of its own for each row, shown by showActive.
std::unique_ptr<QWidget> newWindow() {
    auto window = std::make_unique<QWidget>();
    window->resize(300, 200);
    return window;
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A read-only pane arms a drag when the left button goes down inside its selection, and a move
// starts it. On a desktop the drag then takes the button's release, so the auto-scroll timer the
// pane started when the pointer left it is never stopped, and each tick starts the drag again:
// the program stops answering. The offscreen platform ends a drag at once: the row shows it start.
bool dragFromSelectionStarts() {
    auto window = newWindow();
    auto* pane = new QPlainTextEdit(window.get());
    pane->setGeometry(10, 10, 200, 100);
    pane->setReadOnly(true);
    pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane->setPlainText(QStringLiteral("Pierwszy wiersz tekstu\ndrugi wiersz"));
    if (!showActive(*window))
        return false;
    QTextCursor selection(pane->document());
    selection.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    pane->setTextCursor(selection);
    QWidget* viewport = pane->viewport();
    const QPoint onSelection =
        pane->cursorRect(QTextCursor(pane->document())).center() + QPoint(3, 0);
    const QPoint beyond(250, 150);
    QTest::mousePress(viewport, Qt::LeftButton, {}, onSelection);
    QTest::mouseMove(viewport, beyond);
    // The drag leaves its object behind, a child of the viewport.
    const bool dragged = !viewport->findChildren<QDrag*>().isEmpty();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, beyond);
    return dragged;
}

// A style that opens a closed list as a menu over its field (Fusion does) shows every entry,
// whatever the list's number of visible entries (documented at QComboBox::maxVisibleItems).
bool listOpensAsMenu() {
    QComboBox list;
    QStyleOptionComboBox option;
    option.initFrom(&list);
    return list.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &list) != 0;
}

QString listStyleSkip() {
    return listOpensAsMenu() ? QString()
                             : QStringLiteral("this system's style opens a scrolling list");
}

// QAccessible::SelectionInterface, which Qt 6.4 does not have.
constexpr auto SelectionInterface = QAccessible::InterfaceType(QAccessible::HyperlinkInterface + 1);

// A closed list tells a reader of a new selection by a name change, which common readers take
// as redundant for a list box, and offers no selection interface they could follow instead.
bool closedListHasNoSelectionInterface() {
    QComboBox list;
    list.addItems({QStringLiteral("Aborcja"), QStringLiteral("Ciąża")});
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&list);
    return shown && !shown->interface_cast(SelectionInterface);
}

// From Qt 6.11, a window of the dialog role is named by nothing, not by its caption.
bool dialogUnnamed() {
    auto window = newWindow();
    window->setWindowTitle(QStringLiteral("Wynik"));
    struct Account : QAccessibleWidget {
        using QAccessibleWidget::QAccessibleWidget;
    } dialog(window.get(), QAccessible::Dialog);
    return dialog.text(QAccessible::Name) != window->windowTitle();
}

QString dialogNameSkip() {
    return QLibraryInfo::version() < QVersionNumber(6, 11)
               ? QStringLiteral("Qt before 6.11 names a dialog by its caption")
               : QString();
}

// A push button's account tells every receiver of its click (the window that runs its handler)
// as a control the button drives.
bool buttonControlsItsHandler() {
    auto window = newWindow();
    auto* button = new QPushButton(QStringLiteral("&Wynik"), window.get());
    QObject::connect(button, &QPushButton::clicked, window.get(), [] {});
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button);
    QAccessibleInterface* handler = QAccessible::queryAccessibleInterface(window.get());
    const auto controlled = shown->relations(QAccessible::Controlled);
    return std::any_of(controlled.begin(), controlled.end(),
                       [&](const auto& relation) { return relation.first == handler; });
}

// A control that loses the focus in a window that is not active is not told: it never sees the
// focus go.
bool inactiveFocusOutUntold() {
    auto window = newWindow();
    auto* first = new QLineEdit(window.get());
    auto* second = new QLineEdit(window.get());
    second->move(0, 40);
    if (!showActive(*window))
        return false;
    first->setFocus();
    auto other = newWindow();
    if (!showActive(*other))
        return false;
    int focusOuts = 0;
    struct FocusOutCounter : QObject {
        int& count;
        explicit FocusOutCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::FocusOut;
            return false;
        }
    } counter(focusOuts);
    first->installEventFilter(&counter);
    second->setFocus();
    QCoreApplication::processEvents();
    return window->focusWidget() == second && focusOuts == 0;
}

// Asked to put a control last that directly follows the window in the focus chain, setTabOrder
// leaves it where it is: the window's first focus goes to it.
bool tabOrderKeepsFirstControl() {
    auto window = newWindow();
    auto* last = new QLineEdit(window.get());
    auto* first = new QLineEdit(window.get());
    auto* second = new QLineEdit(window.get());
    QWidget::setTabOrder(first, second);
    QWidget::setTabOrder(second, last);
    if (!showActive(*window))
        return false;
    return QApplication::focusWidget() == last;
}

// An auto-repeat button hidden while held never sees its release, and goes on clicking after
// the user has let go.
bool hiddenButtonRepeats() {
    auto window = newWindow();
    auto* button = new QPushButton(QStringLiteral("+"), window.get());
    button->setAutoRepeat(true);
    if (!showActive(*window))
        return false;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mousePress(button, Qt::LeftButton);
    button->hide();
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, button->geometry().center());
    return clicked.wait(2000);
}

// Pointed at again while held, an auto-repeat button starts its first delay over, rather than
// going on at its repeat.
bool repeatRestartsFirstDelay() {
    auto window = newWindow();
    auto* button = new QPushButton(QStringLiteral("+"), window.get());
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(100);
    if (!showActive(*window))
        return false;
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseMove(button, QPoint(-20, 5));
    QTest::qWait(500); // held off the button past the first delay
    QElapsedTimer back;
    back.start();
    QTest::mouseMove(button, button->rect().center());
    const bool repeated = clicked.wait(2000);
    const qint64 after = back.elapsed();
    QTest::mouseRelease(button, Qt::LeftButton);
    // Going on at the repeat, the click would come within 100 ms of the return; a busy machine
    // only makes it later.
    return repeated && after >= 300;
}

// Qt's Windows font engine takes a bitmap font's line height for its character height, and so
// draws MS Sans Serif's bitmap form a size too large.
bool bitmapFontTooLarge() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(DesktopFontPixels);
    return QFontInfo(font).pixelSize() != DesktopFontPixels;
}

QString bitmapFontSkip() {
    if (QGuiApplication::platformName() != u"windows")
        return QStringLiteral("Qt's Windows font engine only: FreeType draws the size asked for");
    if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        return QStringLiteral("no MS Sans Serif here");
    return {};
}

// A window that was active when hidden is activated again when its open list's popup closes,
// which moves the hidden window's focus on to its next control.
bool hiddenWindowFocusMovesOn() {
    auto window = newWindow();
    auto* list = new QComboBox(window.get());
    list->addItems({QStringLiteral("Aborcja"), QStringLiteral("Ciąża")});
    auto* next = new QLineEdit(window.get());
    next->move(0, 40);
    if (!showActive(*window))
        return false;
    list->setFocus();
    list->showPopup();
    if (!QTest::qWaitForWindowExposed(list->view()->window()))
        return false;
    window->hide();
    if (!QTest::qWaitFor([&] { return !list->view()->isVisible(); }, 2000))
        return false;
    QCoreApplication::processEvents();
    return window->focusWidget() != list;
}

QString hiddenWindowSkip() {
    return QGuiApplication::platformName() == u"xcb"
               ? QString()
               : QStringLiteral("a closing popup hands the activation back on X11 alone, under a "
                                "window manager");
}

struct Fault {
    const char* name;
    // The workaround that goes when Qt no longer shows the fault.
    const char* workaround;
    std::function<bool()> shown;
    // Why the row does not apply here, if it does not.
    std::function<QString()> skip = [] { return QString(); };
};

const Fault Faults[] = {
    {"drag from a read-only selection", "TextPane's NoDragFromSelection", dragFromSelectionStarts},
    {"closed list opens as a menu of every entry", "ListBox's ScrollingListStyle", listOpensAsMenu,
     listStyleSkip},
    {"closed list offers no selection interface", "ListBox's announceSelection",
     closedListHasNoSelectionInterface},
    {"dialog unnamed", "Accessibility's ContainerAccessible::text", dialogUnnamed, dialogNameSkip},
    {"button controls the handler of its click", "Accessibility's ButtonAccessible",
     buttonControlsItsHandler},
    {"focus out untold in an inactive window", "Form::focusMoved", inactiveFocusOutUntold},
    {"tab order keeps the control after the window", "the first move of Layout's chainTabOrder",
     tabOrderKeepsFirstControl},
    {"hidden auto-repeat button repeats", "SpinArrowButton::hideEvent", hiddenButtonRepeats},
    {"auto-repeat restarts its first delay", "SpinArrowButton::mouseMoveEvent",
     repeatRestartsFirstDelay},
    {"bitmap font drawn a size too large", "the bitmap check of SystemStartWindows",
     bitmapFontTooLarge, bitmapFontSkip},
    {"hidden window's focus moves on", "Form's m_focusWhenHidden", hiddenWindowFocusMovesOn,
     hiddenWindowSkip},
};

} // namespace

class QtFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void faultShown_data();
    void faultShown();
};

void QtFaultsTest::faultShown_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Faults)); ++i)
        QTest::newRow(Faults[i].name) << i;
}

void QtFaultsTest::faultShown() {
    QFETCH(int, index);
    const Fault& fault = Faults[index];
    if (const QString reason = fault.skip(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY2(fault.shown(), qPrintable(QStringLiteral("Qt %1 no longer shows it: %2 can go")
                                           .arg(QString::fromLatin1(qVersion()),
                                                QString::fromLatin1(fault.workaround))));
}

QTEST_MAIN(QtFaultsTest)

#include "QtFaultsTest.moc"
