// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology (a screen reader) is told about the windows and their controls where
// Qt's own account would mislead it: a window's role, a panel that is a panel, a decoration left
// out, the children in the order a reader meets them, a spin field as a spin button with its value
// and range, and push buttons and check boxes whose key
// binding is the accelerator their window really dispatches, with no invented "controls" relation
// to the window that handles their click.
#pragma once

#include <QAccessible>
#include <QStringList>

class QWidget;

namespace Accessibility {

// Installs the interfaces once; every Form does so when it is created.
void install();

// The role `widget` is announced with, instead of the one Qt derives from its class. For a window
// (a Form), a frame, or a label (named by its text).
void setRole(QWidget& widget, QAccessible::Role role);

// A window whose creation order is not the order in which it shows its controls, but whose Tab
// order is: a reader walks its children in Tab order, each control after the labels that name it
// (their buddy), then those that take no focus and name nothing, in creation order.
void readInTabOrder(QWidget& window);

// What a reader reads out of `texts` as one description: each text a sentence, ended by a full
// stop where it does not end in punctuation, so that the reader pauses there as the eye does.
QString readOut(const QStringList& texts);

// A control that only decorates its window: it is left out of the window's accessible children.
void setDecoration(QWidget& widget);

} // namespace Accessibility
