// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What starting the program takes of the system it runs on, beyond Qt itself. One implementation
// per system, compiled only there: SystemStartLinux.cpp and SystemStartWindows.cpp.
#pragma once

#include <QStringList>

class QString;

namespace SystemStart {

// Before the QApplication exists.
void prepare();
// Once the QApplication stands: what prepare() changed for Qt's start alone is as it was.
void end();
// Whether a message Qt gives while it starts is only a notice, of what prepare() arranged or of a
// choice Qt made as it should.
bool isNotice(const QString& text);
// Whether a message Qt gives while it starts says that it found no display to connect to.
bool isMissingDisplay(const QString& text);

// Once the QApplication stands: a display the windows cannot be drawn on ends the program with
// one line that says why.
void refuseUnusableDisplay();
// The families of the font every window is designed for (DesktopFont), the first one found used.
QStringList desktopFontFamilies();
// Whether the font of `family`, which those families resolve to, is that font or its twin.
bool isDesktopFont(const QString& family);
// Says that the substitute `family` is used, and what brings the desktop font.
void reportSubstituteFont(const QString& family);
// The directory of Qt's own catalogues (qtbase_pl.qm).
QString toolkitTranslations();

} // namespace SystemStart
