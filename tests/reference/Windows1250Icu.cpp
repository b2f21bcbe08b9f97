// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windows1250.h"

#include <QString>
#include <QStringEncoder>

bool isInWindows1250(const QString& text) {
    QStringEncoder cp1250("windows-1250");
    // An encoder that cannot be made, for want of the codec, fails every text.
    if (!cp1250.isValid())
        return false;
    const QByteArray encoded = cp1250.encode(text);
    // Each UTF-16 unit must become one byte with no reported error; an empty text passes.
    return !cp1250.hasError() && encoded.size() == text.size();
}
