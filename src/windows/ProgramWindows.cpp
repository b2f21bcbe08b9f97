// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramWindows.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

namespace {

// Creates one window and publishes it through its global instance.
template <class Window> std::unique_ptr<Window> create(Window*& global) {
    auto window = std::make_unique<Window>();
    global = window.get();
    return window;
}

} // namespace

ProgramWindows::ProgramWindows()
    : m_main(create(Main)), m_aboutBox(create(AboutBox)), m_resultDialog(create(OKBottomDlg)),
      m_information(create(Informacje)) {}

ProgramWindows::~ProgramWindows() {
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
