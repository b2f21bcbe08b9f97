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

#include <sys/socket.h>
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

} // namespace

class BareSessionTest : public QObject {
    Q_OBJECT

private slots:
    void busAddress_data();
    void busAddress();
    void noRuntimeDirectoryIsMadeAndTempDirComesBack_data();
    void noRuntimeDirectoryIsMadeAndTempDirComesBack();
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

void BareSessionTest::noRuntimeDirectoryIsMadeAndTempDirComesBack_data() {
    QTest::addColumn<bool>("tempDirSet");
    QTest::newRow("TMPDIR set") << true;
    QTest::newRow("TMPDIR unset") << false;
}

void BareSessionTest::noRuntimeDirectoryIsMadeAndTempDirComesBack() {
    QFETCH(bool, tempDirSet);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray tempPath = QFile::encodeName(temp.path());
    const ScopedVariable runtime("XDG_RUNTIME_DIR", {}, false);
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

    QCOMPARE(qEnvironmentVariableIsSet("TMPDIR"), tempDirSet);
    QCOMPARE(qgetenv("TMPDIR"), tempDirSet ? tempPath : QByteArray());
    QVERIFY(!isBareSessionNotice(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")));
    QVERIFY(QDir(temp.path()).isEmpty());
}

KALMENAR_TEST_MAIN(BareSessionTest)

#include "BareSessionTest.moc"
