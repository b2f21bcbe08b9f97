// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What starting the program takes of the system it runs on, beyond Qt itself. One implementation
// per system, compiled only there: linux/SystemStartLinux.cpp and windows/SystemStartWindows.cpp.
#pragma once

#include <QStringList>

class QString;

namespace SystemStart {

// What this system arranges around the start of Qt's platform, for as long as one stands: made
// before the QApplication, ended as soon as the QApplication stands. On Linux: the platform
// chosen where the session offers two, a session without a runtime directory (or with one Qt would
// refuse) met, the platform plugins' notices kept quiet (and Qt's known notices for the program's
// life: ToolkitNotices), and a platform that cannot start ending the program with a line
// that says why (one line for a missing display, else Qt's own words after it); when it ends, a
// display the windows cannot be drawn on ends the program too. Windows needs none of it.
class PlatformStart {
public:
    // `program` starts the line of a start that fails.
    explicit PlatformStart(const QString& program);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

// Once the QApplication exists: the end of the user's session ends the program as its main
// window's close does, with exit code 0. On Linux the desktop sends signals (SessionEnd); Windows
// asks each window whether the session may end, which Windows' own default answer agrees to, and
// then ends the process itself: nothing to arrange there.
void endWithSession();

// The families of the font every window is designed for (DesktopFont), the first one found used.
QStringList desktopFontFamilies();
// Whether the font of `family`, which those families resolve to, is that font or its twin.
bool isDesktopFont(const QString& family);
// Says that the substitute `family` is used, and what brings the desktop font.
void reportSubstituteFont(const QString& family);
// The directory of Qt's own catalogues (qtbase_<language>.qm).
QString toolkitTranslations();

} // namespace SystemStart
