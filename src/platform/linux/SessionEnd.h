// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the user's session, as Linux desktops tell it: SIGTERM from the session manager or
// systemd at log-off, SIGHUP when the terminal or the session the program runs in goes. Left to
// themselves, the signals would end the program abruptly, by the signal; it agrees to end instead
// and ends as its main window's close does, with exit code 0.
#pragma once

// Once the QApplication exists. A signal the program was started with ignored (nohup) stays
// ignored.
void endOnSessionSignals();
