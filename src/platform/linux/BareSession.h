// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A session that lacks parts of a desktop, as under su, some remote logins or a bare X server:
// the toolkit would start a desktop bus or make a runtime directory on the program's behalf.
#pragma once

class QString;

// Before the QApplication exists: with no desktop bus the program runs without one, and with no
// runtime directory, or one Qt would not use (missing, another user's, open to others), it makes
// none.
void prepareBareSessionStart();

// Once the QApplication exists: puts the environment back as it was before, except the desktop bus
// address, which stays: the toolkit also looks for a bus after start-up, and must not launch one
// then either.
void endBareSessionStart();

// Whether a message the toolkit gives while it starts only reports the missing or refused runtime
// directory.
bool isBareSessionNotice(const QString& text);
