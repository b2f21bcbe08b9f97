// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BareSession.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's fallback runtime directory goes under the temporary directory; under a device instead of a
// directory it cannot be made, and Qt goes on without one.
constexpr const char* UnusableTempDir = "/dev/null";

bool tempDirReplaced = false;
bool hadTempDir = false;
QByteArray savedTempDir;

// libdbus's own choice when no address is given: the user's bus in the runtime directory, a
// socket owned by the user.
bool hasUserBus() {
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    return !runtimeDir.isEmpty() && lstat((runtimeDir + "/bus").constData(), &status) == 0 &&
           S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

} // namespace

void prepareBareSessionStart() {
    // Otherwise libdbus starts a bus of its own (dbus-launch), which outlives the program and
    // writes into the home directory. It refuses an address of a transport it does not know, and
    // starts nothing; a screen reader needs a desktop bus anyway.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !hasUserBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Qt looks in the runtime directory only for a sandbox's marker file, and makes one in the
    // temporary directory if none is given.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        hadTempDir = qEnvironmentVariableIsSet("TMPDIR");
        savedTempDir = qgetenv("TMPDIR");
        qputenv("TMPDIR", UnusableTempDir);
        tempDirReplaced = true;
    }
}

void endBareSessionStart() {
    if (!tempDirReplaced)
        return;
    if (hadTempDir)
        qputenv("TMPDIR", savedTempDir);
    else
        qunsetenv("TMPDIR");
    tempDirReplaced = false;
}

bool isBareSessionNotice(const QString& text) {
    // That the variable is not set, and that the fallback could not be made.
    return tempDirReplaced && text.startsWith(u"QStandardPaths: ");
}
