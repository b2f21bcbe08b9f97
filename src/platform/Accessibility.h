// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology (a screen reader) is told about the windows and their controls where
// Qt's own account would mislead it: a window's role, a panel that is a panel, a decoration left
// out, and push buttons and check boxes whose key binding is the accelerator their window really
// dispatches, with no invented "controls" relation to the window that handles their click.
#pragma once

#include <QAccessible>

class QWidget;

namespace Accessibility {

// Installs the interfaces once; every Form does so when it is created.
void install();

// The role `widget` is announced with, instead of the one Qt derives from its class. For a window
// (a Form) or a frame.
void setRole(QWidget& widget, QAccessible::Role role);

// A control that only decorates its window: it is left out of the window's accessible children.
void setDecoration(QWidget& widget);

} // namespace Accessibility
