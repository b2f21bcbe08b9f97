// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/BareSession.h"
#include "TestMain.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Sets or unsets a variable for as long as it lives, then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value, bool set = true)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// A listening socket at `path`, as a bus daemon leaves it; closed with the object.
class SocketFile {
public:
    explicit SocketFile(const QString& path) : m_fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (m_fd >= 0 && std::size_t(name.size()) < sizeof address.sun_path) {
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            m_bound = bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        }
    }
    ~SocketFile() {
        if (m_fd >= 0)
            close(m_fd);
    }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

    bool isBound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

// What Qt says while `action` runs, taken from the test log.
QStringList recorded;
template <class Action> QStringList messagesDuring(const Action& action) {
    recorded.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { recorded << text; });
    action();
    qInstallMessageHandler(previous);
    return recorded;
}

// What the runtime directory holds where libdbus would look for the user's bus.
enum class RuntimeDir : std::uint8_t { None, Empty, BusSocket, BusFile };

// A runtime directory Qt would not use, or none.
enum class Unusable : std::uint8_t { Unset, Missing, Foreign, OpenToOthers, Link, File };

// Where a runtime directory given to the program cannot be used, at `path`, made as `kind` says;
// false where this user cannot make it so.
bool makeUnusable(Unusable kind, const QString& path, const QString& usableDir) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Unusable::Unset:
    case Unusable::Missing:
        return true;
    case Unusable::Foreign:
        // As after su or sudo -E: another user's own runtime directory.
        return mkdir(name.constData(), S_IRWXU) == 0 && chown(name.constData(), 65534, 65534) == 0;
    case Unusable::OpenToOthers:
        return mkdir(name.constData(), S_IRWXU) == 0 &&
               chmod(name.constData(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) == 0;
    case Unusable::Link:
        return QFile::link(usableDir, path);
    case Unusable::File:
        return QFile(path).open(QIODevice::WriteOnly);
    }
    return false;
}

// The file's mode as lstat gives it, or -1 where there is none.
int modeOf(const QString& path) {
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode) : -1;
}

} // namespace

class BareSessionTest : public QObject {
    Q_OBJECT

private slots:
    void busAddress_data();
    void busAddress();
    void userBusBesideUnusableRuntimeDirectory();
    void noRuntimeDirectoryIsMadeAndTempDirComesBack_data();
    void noRuntimeDirectoryIsMadeAndTempDirComesBack();
    void usableRuntimeDirectoryIsLeftAsItIs();
};

void BareSessionTest::busAddress_data() {
    QTest::addColumn<bool>("addressGiven");
    QTest::addColumn<RuntimeDir>("runtimeDir");
    QTest::addColumn<QByteArray>("expected"); // empty: left unset

    const QByteArray given = "unix:path=/nonexistent/bus";
    const QByteArray refused = "disabled:";
    QTest::newRow("address given") << true << RuntimeDir::Empty << given;
    QTest::newRow("address given beside a user bus") << true << RuntimeDir::BusSocket << given;
    QTest::newRow("user bus only") << false << RuntimeDir::BusSocket << QByteArray();
    QTest::newRow("runtime directory without a bus") << false << RuntimeDir::Empty << refused;
    QTest::newRow("a file named bus") << false << RuntimeDir::BusFile << refused;
    QTest::newRow("no runtime directory") << false << RuntimeDir::None << refused;
}

void BareSessionTest::busAddress() {
    QFETCH(bool, addressGiven);
    QFETCH(RuntimeDir, runtimeDir);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<SocketFile> bus;
    if (runtimeDir == RuntimeDir::BusSocket) {
        bus = std::make_unique<SocketFile>(dir.filePath(QStringLiteral("bus")));
        QVERIFY(bus->isBound());
    }
    if (runtimeDir == RuntimeDir::BusFile) {
        QFile file(dir.filePath(QStringLiteral("bus")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus",
                                 addressGiven);
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()),
                                 runtimeDir != RuntimeDir::None);

    prepareBareSessionStart();
    const QByteArray during = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool setDuring = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    endBareSessionStart();

    QCOMPARE(during, expected);
    QCOMPARE(setDuring, !expected.isEmpty());
    // Kept for the program's life: the toolkit asks for the bus whenever it likes.
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), expected);
}

// In a runtime directory Qt is not to see, the user's bus is still found where libdbus finds it,
// by an address that names it, escaped as bus addresses are.
void BareSessionTest::userBusBesideUnusableRuntimeDirectory() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString runtimePath = dir.filePath(QStringLiteral("run time=1~"));
    QVERIFY(makeUnusable(Unusable::OpenToOthers, runtimePath, {}));
    const SocketFile bus(runtimePath + QStringLiteral("/bus"));
    QVERIFY(bus.isBound());
    const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", {}, false);
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));

    prepareBareSessionStart();
    endBareSessionStart();

    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
             "unix:path=" + QFile::encodeName(dir.path()) + "/run%20time%3D1%7E/bus");
}

void BareSessionTest::noRuntimeDirectoryIsMadeAndTempDirComesBack_data() {
    QTest::addColumn<Unusable>("runtimeDir");
    QTest::addColumn<bool>("tempDirSet");

    const std::pair<const char*, Unusable> kinds[] = {
        {"unset", Unusable::Unset},
        {"missing", Unusable::Missing},
        {"another user's", Unusable::Foreign},
        {"mode 0755", Unusable::OpenToOthers},
        {"a symbolic link to a usable one", Unusable::Link},
        {"a file", Unusable::File},
    };
    for (const auto& [name, kind] : kinds) {
        QTest::addRow("runtime directory %s, TMPDIR set", name) << kind << true;
        QTest::addRow("runtime directory %s, TMPDIR unset", name) << kind << false;
    }
}

void BareSessionTest::noRuntimeDirectoryIsMadeAndTempDirComesBack() {
    QFETCH(Unusable, runtimeDir);
    QFETCH(bool, tempDirSet);
    if (runtimeDir == Unusable::Foreign && geteuid() != 0)
        QSKIP("only root can give a directory to another user");
    QTemporaryDir temp;
    QTemporaryDir elsewhere;
    QVERIFY(temp.isValid() && elsewhere.isValid());
    const QString usableDir = elsewhere.filePath(QStringLiteral("usable"));
    QVERIFY(QDir().mkdir(usableDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString runtimePath = elsewhere.filePath(QStringLiteral("runtime"));
    QVERIFY(makeUnusable(runtimeDir, runtimePath, usableDir));
    const int modeBefore = modeOf(runtimePath);
    const QByteArray tempPath = QFile::encodeName(temp.path());
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath),
                                 runtimeDir != Unusable::Unset);
    const ScopedVariable tmpdir("TMPDIR", tempPath, tempDirSet);

    prepareBareSessionStart();
    // Qt gives up on its fallback and makes nothing; whatever it says of that (its wording and
    // severity differ between releases), the guard passes over.
    QString runtimeLocation;
    const QStringList said = messagesDuring([&runtimeLocation] {
        runtimeLocation = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    });
    QCOMPARE(runtimeLocation, QString());
    for (const QString& message : said)
        QVERIFY2(isBareSessionNotice(message), qPrintable(message));
    QVERIFY(!isBareSessionNotice(QStringLiteral("another warning")));
    endBareSessionStart();

    QCOMPARE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"), runtimeDir != Unusable::Unset);
    QCOMPARE(qEnvironmentVariableIsSet("TMPDIR"), tempDirSet);
    QCOMPARE(qgetenv("TMPDIR"), tempDirSet ? tempPath : QByteArray());
    QVERIFY(!isBareSessionNotice(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")));
    QVERIFY(QDir(temp.path()).isEmpty());
    // Neither made nor mended.
    QCOMPARE(modeOf(runtimePath), modeBefore);
}

// A runtime directory Qt takes is the session's: nothing is hidden, nothing is said.
void BareSessionTest::usableRuntimeDirectoryIsLeftAsItIs() {
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray tempPath = QFile::encodeName(temp.path());
    const ScopedVariable tmpdir("TMPDIR", tempPath);
    const QString runtimePath = temp.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtimePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));

    prepareBareSessionStart();
    const QByteArray tempDuring = qgetenv("TMPDIR");
    QString runtimeLocation;
    const QStringList said = messagesDuring([&runtimeLocation] {
        runtimeLocation = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    });
    endBareSessionStart();

    QCOMPARE(tempDuring, tempPath);
    QCOMPARE(runtimeLocation, runtimePath);
    QCOMPARE(said, QStringList());
    QVERIFY(!isBareSessionNotice(QStringLiteral("QStandardPaths: runtime directory")));
}

KALMENAR_TEST_MAIN(BareSessionTest)

#include "BareSessionTest.moc"
