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

// A variable the start changes, and what it held before.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : m_name(name) {}

    // `value` in its place, or nothing for none.
    void replace(const char* value) {
        m_wasSet = qEnvironmentVariableIsSet(m_name);
        m_old = qgetenv(m_name);
        if (value)
            qputenv(m_name, value);
        else
            qunsetenv(m_name);
        m_replaced = true;
    }
    void restore() {
        if (!m_replaced)
            return;
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
        m_replaced = false;
    }
    bool isReplaced() const { return m_replaced; }

private:
    const char* m_name;
    bool m_replaced = false;
    bool m_wasSet = false;
    QByteArray m_old;
};

SavedVariable tempDir("TMPDIR");
SavedVariable runtimeDir("XDG_RUNTIME_DIR");

// libdbus's own choice when no address is given: the user's bus in the runtime directory, a
// socket owned by the user.
QByteArray userBusSocket() {
    const QByteArray path = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    struct stat status = {};
    const bool found = !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
                       lstat(path.constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
                       status.st_uid == getuid();
    return found ? path : QByteArray();
}

// A runtime directory as Qt takes it: the user's own directory, not a symbolic link, open to the
// user alone. Qt makes one that is missing, and in place of any other makes one under the
// temporary directory and says so, as after su or sudo -E, which leave another user's.
bool hasUsableRuntimeDir() {
    const QByteArray path = qgetenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    return !path.isEmpty() && lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & ACCESSPERMS) == S_IRWXU;
}

} // namespace

void prepareBareSessionStart() {
    const bool runtimeDirUsable = hasUsableRuntimeDir();
    // Otherwise libdbus starts a bus of its own (dbus-launch), which outlives the program and
    // writes into the home directory. It refuses an address of a transport it does not know, and
    // starts nothing; a screen reader needs a desktop bus anyway.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QByteArray socket = userBusSocket();
        if (socket.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        else if (!runtimeDirUsable)
            // libdbus would look for it in the runtime directory, which is hidden below.
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.toPercentEncoding("/", "~"));
    }
    // Qt looks in the runtime directory only for a sandbox's marker file, and makes one in the
    // temporary directory if it is given none it can use.
    if (!runtimeDirUsable) {
        runtimeDir.replace(nullptr);
        tempDir.replace(UnusableTempDir);
    }
}

void endBareSessionStart() {
    tempDir.restore();
    runtimeDir.restore();
}

bool isBareSessionNotice(const QString& text) {
    // That the variable is not set, and that the fallback could not be made.
    return tempDir.isReplaced() && text.startsWith(u"QStandardPaths: ");
}
