// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windows1250.h"

#include <QString>

#include <windows.h>

#include <vector>

bool isInWindows1250(const QString& text) {
    if (text.isEmpty())
        return true;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = int(text.size());
    std::vector<char> encoded(std::size_t(length) * 2);
    BOOL replaced = FALSE;
    // No best fit: a character Windows-1250 lacks must not pass as a look-alike.
    const int written =
        WideCharToMultiByte(1250, WC_NO_BEST_FIT_CHARS, wide, length, encoded.data(),
                            int(encoded.size()), nullptr, &replaced);
    return written == length && !replaced;
}
