// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt writes to stderr of its own accord that tells the user of the program nothing: notices
// of choices Qt made as it should, or of requests it rightly leaves unanswered, each known by its
// category and its words. Everything else Qt says reaches stderr as before.
#pragma once

class QString;

// Whether `text`, said in the logging category `category`, is one of those notices.
bool isToolkitNotice(const char* category, const QString& text);

// Keeps those notices off stderr for the program's life; the handler installed before passes on
// everything else.
void keepToolkitNoticesQuiet();
