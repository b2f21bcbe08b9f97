// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What starting the program takes of the system it runs on, beyond Qt itself. One implementation
// per system, compiled only there: linux/SystemStartLinux.cpp and windows/SystemStartWindows.cpp,
// which also hold each system's constructor of the Application, with what that system alone
// arranges around Qt's start.
#pragma once

#include <QStringList>

class QString;

namespace SystemStart {

// The families of the font every window is designed for (DesktopFont), the first one found used.
QStringList desktopFontFamilies();
// Whether the font of `family`, which those families resolve to, is that font or its twin.
bool isDesktopFont(const QString& family);
// The directory of Qt's own catalogues (qtbase_<language>.qm).
QString toolkitTranslations();

} // namespace SystemStart
