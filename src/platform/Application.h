// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object every window shares: its title and icon, and the report of an error
// that escapes an event handler, after which the program simply goes on.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>

// What a program tells the platform about itself. The platform layer knows no program of its own:
// its caller hands it these.
struct ApplicationIdentity {
    // What the desktop knows the program by; it also starts the lines the program writes to stderr.
    QString name;
    // The caption of the message box for an error.
    QString title;
    // The desktop entry's id, by which shells match the windows to the menu entry (on Wayland as
    // the app id, on X11 as a window property).
    QString desktopId;
    // An image, normally a Qt resource, whose name ends in its format (".xpm"). An icon that
    // cannot be read is a warning.
    QString iconPath;
    // The language of its texts, as Qt names its catalogues ("pl"): Qt's own texts are shown in it.
    QString language;
};

// No Q_OBJECT: this class adds no signals.
class Application : public QApplication {
public:
    // Of the command line only the program's name goes to Qt, whose options do not act. Each
    // system's start-up unit defines it (SystemStart.h).
    Application(int argc, char** argv, const ApplicationIdentity& identity);

    static Application* instance();

    QString title() const { return m_title; }

    // Runs `handler`; an exception escaping it is reported and goes no further.
    template <class Handler> static void runGuarded(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            reportError(QString::fromUtf8(error.what()));
        } catch (...) {
            reportError(QStringLiteral("Nieznany błąd"));
        }
    }

    // A message box captioned with the title: the message followed by ".", an error icon and OK.
    static void reportError(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Qt takes options of its own from the arguments it is given: it is given the program's name
    // alone, in an array that lasts as long as the application.
    static int& toolkitArgumentCount(int argc, char** argv);
    static char** toolkitArguments();
    // What every system's constructor does once the QApplication stands.
    void setUp(const ApplicationIdentity& identity);

    QString m_title;
};
