// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends the event loop once a window has painted for the first time, so that a start-up bench
// measures what a user waits for: from launch to the window on the screen. Before it ends, it
// writes the process's peak resident memory so far (KiB) to standard output: the peak at the
// first paint, before anything the program does later. Given "--stay", the program runs on.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

class FirstPaintExit : public QObject {
public:
    FirstPaintExit(QWidget* window, int argc, char** argv) {
        if (argc < 2 || std::strcmp(argv[1], "--stay") != 0)
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that this paint and the rest of the window's finish and reach the screen.
            // Installed after the program's own filters, this runs before anything they queue.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", peakKib());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    static long long peakKib() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').front().toLongLong();
        }
        return -1;
    }
};
