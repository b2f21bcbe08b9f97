// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBoxWatcher.h"

#include <QApplication>

ErrorBoxWatcher::ErrorBoxWatcher() {
    // Polled, since a modal box runs its own event loop, and this timer still fires inside it.
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // The fields keep only the last box's title, text and icon.
            box->accept();
        }
    });
    m_poll.start();
}
