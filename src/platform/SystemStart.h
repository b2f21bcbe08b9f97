// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What starting the program takes of the system it runs on, beyond Qt itself. One implementation
// per system, compiled only there: SystemStartLinux.cpp and SystemStartWindows.cpp.
#pragma once

#include <QStringList>

class QFont;
class QString;

namespace SystemStart {

// Before the QApplication exists.
void prepare();
// Once the QApplication stands: what prepare() changed for Qt's start alone is as it was.
void end();
// Whether a message Qt gives while it starts is only a notice, of what prepare() arranged or of a
// choice Qt made as it should.
bool isNotice(const QString& text);

// Once the QApplication stands: a display the windows cannot be drawn on ends the program with
// one line that says why.
void refuseUnusableDisplay();
// The families of the font every window is designed for (11-pixel characters on 13-pixel lines),
// the first one found used.
QStringList desktopFontFamilies();
// Says so where `font`, asked for by those families, resolves to a font that fits the boxes worse.
void reportMissingDesktopFont(const QFont& font);
// The directory of Qt's own catalogues (qtbase_pl.qm).
QString toolkitTranslations();

} // namespace SystemStart
