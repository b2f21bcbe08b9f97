// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What Linux's start-up arranges for the activation on X11 (Activation.h).
#pragma once

// Once the QApplication exists: the program follows the server's time of the events it takes, for
// the focus it hands on before a window leaves the screen. Without it, it hands it on at the
// server's current time.
void followServerTime();
