// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers the error message box that an escaping error opens, and keeps what it showed.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

class ErrorBoxWatcher : public QObject {
public:
    ErrorBoxWatcher();

    int boxes = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    QTimer m_poll;
};
