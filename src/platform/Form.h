// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A top-level window of the program. Adds to QWidget what every one of its windows follows: the
// show / hide / close-request operations with a show-handler that runs only when a hidden window
// is shown, centring at the first show only, the layout-scaling rule, activation passing to the
// frontmost remaining window, the focused control kept across hiding and showing and left as
// in an active window when the focus moves in one that is not, a default button (pressed by the
// program's KeyDispatcher), and one minimise for the whole program.
#pragma once

#include "Application.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPushButton;

class Form : public QWidget {
    Q_OBJECT

public:
    enum class Frame : std::uint8_t {
        Single,         // caption, system menu, minimise and close boxes; never resized
        Dialog,         // caption only
        DialogWithClose // caption and close box
    };
    // The first Form created is the main window: closing it ends the program.
    Form(Frame frame, QSize clientSize);
    ~Form() override;

    // Shows a hidden window (show-handler, then first-show centring), then raises and activates it.
    // A window the user minimised on its own counts as hidden: it comes back, and its
    // show-handler runs, as for any hidden window.
    void showForm();
    // Takes a visible window off the screen and passes activation to the frontmost other window.
    void hideForm();
    // The window's own visible state; it stays set while the program is minimised, and it is
    // cleared while the window is minimised on its own.
    bool isShown() const { return m_shown; }
    bool isMainForm() const;

    // Enter without Shift, Ctrl or Alt presses it, wherever the focus is in the window.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;
    // To the next or previous control of the tab order, as Tab and Shift+Tab move it.
    void moveFocus(bool forward) { focusNextPrevChild(forward); }

    // The screen position of the outer frame that centres a window of `frameSize` on `screen`.
    static QPoint centredPosition(QSize frameSize, const QRect& screen);
    // The factor for the positions and sizes of a scaled window whose font has `textHeight` on
    // this screen and `designTextHeight` at 96 pixels per inch.
    static qreal layoutScale(int textHeight, int designTextHeight);

signals:
    // The show-handler: emitted when a hidden window is about to be shown, before it appears.
    void showing();

protected:
    // Connects `signal` of `sender` to `handler`; an error escaping the handler is reported.
    template <class Window, class Sender, class Signal>
    void connectHandler(Sender* sender, Signal signal, void (Window::*handler)()) {
        connect(sender, signal, this, [this, handler] {
            Application::runGuarded([&] { (static_cast<Window*>(this)->*handler)(); });
        });
    }

    // Applies the layout-scaling rule: called once its controls are built by every window but the
    // main one, whose layout stays exactly as designed.
    void scaleLayout();

    bool event(QEvent* event) override;
    void setVisible(bool visible) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void focusMoved(QObject* control);
    void centre();
    void programMinimised(bool minimised);
    void minimisedOnItsOwn(bool minimised);

    Frame m_frame;
    bool m_frameGiven = false; // the window system has been told of the frame
    bool m_shown = false;
    bool m_centringPending = true;
    bool m_frameCheckPending = false; // the real frame may differ from the one centring assumed
    bool m_hiddenByMinimise = false;
    // The control that had the focus when the window was last hidden. Qt's own memory of it is
    // not enough (seen on Qt 6.4): a window that was active when hidden may still be activated by
    // the platform (its open list's popup closing hands the activation back to it), which moves the
    // focus of the hidden window on to the next control (not reported; QtFaultsTest's "hidden
    // window's focus moves on").
    QPointer<QWidget> m_focusWhenHidden;
    // The control that has, or last had, the focus in this window.
    QPointer<QWidget> m_focusedControl;
    QPointer<QPushButton> m_defaultButton;
    // The main window's: the program's windows as they were stacked when it was minimised, the
    // active one first.
    std::vector<QPointer<Form>> m_orderBeforeMinimise;
};
