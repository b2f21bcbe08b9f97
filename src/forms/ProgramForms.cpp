// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramForms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QEvent>
#include <QTimer>

namespace {

// Builds the information browser once the main window has painted for the first time, at the
// program's next turn of the event loop: start-up shows the main window without waiting for it,
// and the browser is ready long before a user can ask for it.
class BuildBrowserAfterFirstPaint : public QObject {
public:
    explicit BuildBrowserAfterFirstPaint(QWidget* mainWindow) : QObject(mainWindow) {
        mainWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                Informacje->ensureBuilt();
                deleteLater();
            });
        }
        return false;
    }
};

// Creates one window and publishes it through its global instance.
template <class Window> std::unique_ptr<Window> makeWindow(Window*& global) {
    auto window = std::make_unique<Window>();
    global = window.get();
    return window;
}

} // namespace

ProgramForms::ProgramForms()
    : m_main(makeWindow(Main)), m_aboutBox(makeWindow(AboutBox)),
      m_resultDialog(makeWindow(OKBottomDlg)), m_information(makeWindow(Informacje)) {
    new BuildBrowserAfterFirstPaint(Main);
}

ProgramForms::~ProgramForms() {
    // In reverse order, each global cleared before its window goes.
    Informacje = nullptr;
    m_information.reset();
    OKBottomDlg = nullptr;
    m_resultDialog.reset();
    AboutBox = nullptr;
    m_aboutBox.reset();
    Main = nullptr;
    m_main.reset();
}

std::unique_ptr<ProgramForms> startProgram() {
    auto windows = std::make_unique<ProgramForms>();
    Main->showForm();
    return windows;
}
