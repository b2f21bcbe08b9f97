// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// The code page the program's texts keep to, asked of whoever knows it on each system: ICU on
// Linux (Windows1250Icu.cpp), the system itself on Windows (Windows1250Windows.cpp).
#pragma once

class QString;

// Whether every character of `text` has a byte of its own in Windows-1250.
bool isInWindows1250(const QString& text);
