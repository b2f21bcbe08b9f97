// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Accessibility.h"
#include "Activation.h"
#include "WindowFrame.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every Form in creation order; the first is the main window.
std::vector<Form*>& allForms() {
    static std::vector<Form*> forms;
    return forms;
}

// The program's windows, most recently activated first.
std::vector<Form*>& stackingOrder() {
    static std::vector<Form*> order;
    return order;
}

// Qt adds the window menu that a box needs, except to a dialog on Windows, which then has its
// close box without the menu's icon (QTBUG-2027).
Qt::WindowFlags flagsFor(Form::Frame frame) {
    const Qt::WindowFlags caption =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | WindowFrame::fixedSizeFlags(frame);
    switch (frame) {
    case Form::Frame::Single:
        return Qt::Window | caption | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case Form::Frame::Dialog:
        return WindowFrame::dialogType() | caption;
    case Form::Frame::DialogWithClose:
        return WindowFrame::dialogType() | caption | Qt::WindowCloseButtonHint;
    }
    return caption;
}

QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

constexpr int DesignDpi = 96;
// The states in which a window does not have its own size.
constexpr Qt::WindowStates Unsized = Qt::WindowFullScreen | Qt::WindowMaximized;

// Shown without taking the activation that a window manager gives a window it maps (Qt's X11
// and Windows platforms read this property of the native window at each show). Which window is
// active is then the program's own request alone: a map the window manager handled after it
// would take the activation from the window asked for.
void showWithoutActivating(QWidget* window) {
    QWindow* handle = window->windowHandle();
    handle->setProperty("_q_showWithoutActivating", true);
    window->show();
    handle->setProperty("_q_showWithoutActivating", QVariant());
}

} // namespace

Form::Form(Frame frame, QSize clientSize) : QWidget(nullptr, flagsFor(frame)), m_frame(frame) {
    setFixedSize(clientSize);
    // A screen reader reads a dialog's texts aloud when it opens; a plain top-level widget
    // would be announced as an unnamed filler.
    Accessibility::install();
    Accessibility::setRole(*this,
                           frame == Frame::Single ? QAccessible::Window : QAccessible::Dialog);
    allForms().push_back(this);
    stackingOrder().push_back(this);
}

Form::~Form() {
    // The native window goes with the QWidget part, telling of the focus on its way: not to this
    // part, gone by then.
    if (QWindow* handle = windowHandle())
        disconnect(handle, nullptr, this, nullptr);
    std::erase(allForms(), this);
    std::erase(stackingOrder(), this);
}

bool Form::isMainForm() const {
    return !allForms().empty() && allForms().front() == this;
}

void Form::showForm() {
    const bool hidden = !m_shown;
    if (hidden) {
        m_shown = true;
        Application::runGuarded([this] { emit showing(); });
        if (m_centringPending) {
            m_centringPending = false;
            centre();
        }
    }
    // Shown and raised, a minimised window would stay an icon.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (hidden)
        show();
    raise();
    activateWindow();
}

void Form::hideForm() {
    if (!m_shown && !isVisible())
        return;
    m_shown = false;
    Form* next = nullptr;
    if (isActiveWindow()) {
        const auto& order = stackingOrder();
        const auto found = std::find_if(order.begin(), order.end(), [this](const Form* form) {
            // One minimised on its own is off the screen, where the activation would not go.
            return form != this && form->isVisible() && !form->isMinimized() && form->isEnabled();
        });
        next = found == order.end() ? nullptr : *found;
    }
    if (next)
        Activation::hideActiveWindow(*this, *next);
    else
        hide();
}

void Form::setDefaultButton(QPushButton* button) {
    m_defaultButton = button;
    button->setDefault(true);
}

QPushButton* Form::defaultButton() const {
    return m_defaultButton;
}

QPoint Form::centredPosition(QSize frameSize, const QRect& screen) {
    return {screen.x() + std::max(0, (screen.width() - frameSize.width()) / 2),
            screen.y() + std::max(0, (screen.height() - frameSize.height()) / 2)};
}

qreal Form::layoutScale(int textHeight, int designTextHeight) {
    return qreal(textHeight) / designTextHeight;
}

void Form::centre() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Before its first show the window's own frame is unknown; a shown window of the program
    // has the same decorations, so its frame is the best guess, checked once the window is up.
    QMargins margins;
    for (const Form* form : allForms()) {
        if (form != this && form->isVisible()) {
            margins = frameMargins(form);
            break;
        }
    }
    move(centredPosition(size().grownBy(margins), screen->geometry()));
    m_frameCheckPending = true;
}

void Form::scaleLayout() {
    const qreal fontFactor = qreal(logicalDpiY()) / DesignDpi;
    const int designTextHeight = QFontMetrics(font()).height();

    // A font whose size stays is left as it is: even the same size set again would make it the
    // window's own, handed to every control.
    const auto scaledFont = [fontFactor](QFont font) {
        const int pixels = qRound(font.pixelSize() * fontFactor);
        if (font.pixelSize() > 0 && pixels != font.pixelSize())
            font.setPixelSize(pixels);
        return font;
    };
    // Taken before the window's font changes: a control may hand its font on to parts of its
    // own (a list's drop-down), which must not be scaled twice.
    std::vector<std::pair<QWidget*, QFont>> ownFonts;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            ownFonts.emplace_back(child, child->font());
    }
    setFont(scaledFont(font()));
    for (const auto& [child, own] : ownFonts)
        child->setFont(scaledFont(own));
    const qreal factor = layoutScale(QFontMetrics(font()).height(), designTextHeight);

    const auto scaled = [factor](int v) { return qRound(v * factor); };
    for (QWidget* child : findChildren<QWidget*>()) {
        const QRect r = child->geometry();
        child->setGeometry(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
        const QMargins m = child->contentsMargins();
        if (!m.isNull())
            child->setContentsMargins(scaled(m.left()), scaled(m.top()), scaled(m.right()),
                                      scaled(m.bottom()));
    }
    setFixedSize(scaled(width()), scaled(height()));
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        auto& order = stackingOrder();
        std::erase(order, this);
        order.insert(order.begin(), this);
        if (m_frameCheckPending) {
            m_frameCheckPending = false;
            const QPoint wanted = centredPosition(frameGeometry().size(), screen()->geometry());
            if (frameGeometry().topLeft() != wanted)
                move(wanted);
        }
    }
    return QWidget::event(event);
}

void Form::setVisible(bool visible) {
    // Qt's window flags do not say all a window manager or taskbar needs to know: the rest is told
    // once, before the window first appears.
    if (visible && !m_frameGiven) {
        m_frameGiven = true;
        create();
        WindowFrame::apply(*this, m_frame, isMainForm(), Application::instance()->title());
        connect(windowHandle(), &QWindow::focusObjectChanged, this, &Form::focusMoved);
    }
    if (!visible && isVisible()) {
        m_focusWhenHidden = focusWidget();
    } else if (visible && !isVisible()) {
        // Set while the window is hidden, the focus only moves in the window's memory: its
        // activation then gives it to that control, as to any remembered one.
        QWidget* control = m_focusWhenHidden;
        if (control && control != focusWidget() && control->isVisibleTo(this) &&
            control->isEnabled())
            control->setFocus();
    }
    QWidget::setVisible(visible);
}

// Qt 6.4 tells a control that loses the focus only in the active window (not reported;
// QtFaultsTest's "focus out untold in an inactive window"). In another (a screen
// reader can press a button of any window, and a click may come before the window manager's
// activation) the control is told here, as it would be there, so that it is left all the same: a
// spin field being edited is brought into its range.
void Form::focusMoved(QObject* control) {
    QWidget* left = std::exchange(m_focusedControl, qobject_cast<QWidget*>(control));
    if (left && control && left != control && !isActiveWindow()) {
        QFocusEvent leaving(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(left, &leaving);
    }
}

void Form::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const bool wasMinimised =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        const bool minimised = windowState() & Qt::WindowMinimized;
        if (minimised != wasMinimised && isMainForm())
            programMinimised(minimised);
        else if (minimised != wasMinimised)
            minimisedOnItsOwn(minimised);
        // Every window has a fixed size: asked by the window system to fill the screen (xfwm4
        // does so on request, whatever the size hints say), it takes its own size back at once.
        if (windowState() & Unsized)
            QMetaObject::invokeMethod(
                this, [this] { setWindowState(windowState() & ~Unsized); }, Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

// A window the user minimised by its own title-bar button is out of the user's sight, as a
// hidden one is: brought back, by its button in the main window or by the window manager, it is
// shown afresh and its show-handler runs.
void Form::minimisedOnItsOwn(bool minimised) {
    if (minimised) {
        m_shown = false;
    } else if (!m_shown && isVisible()) {
        m_shown = true;
        Application::runGuarded([this] { emit showing(); });
    }
}

// The other windows leave the screen with the main window and come back with it, keeping their
// own visible state and running no show-handler.
void Form::programMinimised(bool minimised) {
    if (minimised)
        m_orderBeforeMinimise.assign(stackingOrder().begin(), stackingOrder().end());
    for (Form* form : allForms()) {
        if (form == this || !form->m_shown)
            continue;
        if (minimised) {
            form->m_hiddenByMinimise = form->isVisible();
            form->hide();
        } else if (form->m_hiddenByMinimise) {
            form->m_hiddenByMinimise = false;
            showWithoutActivating(form);
        }
    }
    if (minimised)
        return;
    // The stacking and the active window are put back as they were.
    Form* active = nullptr;
    for (auto it = m_orderBeforeMinimise.rbegin(); it != m_orderBeforeMinimise.rend(); ++it) {
        if (Form* form = *it; form && form->isVisible()) {
            form->raise();
            active = form;
        }
    }
    m_orderBeforeMinimise.clear();
    if (active)
        active->activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    if (isMainForm()) {
        event->accept();
        QCoreApplication::exit(0);
        return;
    }
    event->ignore();
    hideForm();
}
