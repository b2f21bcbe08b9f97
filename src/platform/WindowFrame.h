// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window system must be told of a window's frame and taskbar entry beyond Qt's window
// flags. One implementation per window system, compiled only there.
#pragma once

#include "Form.h"

#include <Qt>

class QString;
class QWidget;

namespace WindowFrame {

// The window type Qt is told for every window but the main one: the type whose frame Qt maps
// onto the system's own frame for a dialog, where that frame does not keep it above the main
// window.
Qt::WindowType dialogType();

// The flags beyond those of its boxes that give a window of `frame`, whose size is fixed, a frame
// without a sizing border where the system would draw one for a window of any size.
Qt::WindowFlags fixedSizeFlags(Form::Frame frame);

// Gives `window`, whose native window exists and which has not been shown yet, the frame that
// `frame` names. The main window carries the program's one taskbar entry, titled `taskbarTitle`
// where the system has a place for such a title; every other window has no entry of its own.
void apply(QWidget& window, Form::Frame frame, bool mainWindow, const QString& taskbarTitle);

} // namespace WindowFrame
