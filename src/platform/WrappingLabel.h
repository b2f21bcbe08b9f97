// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

// A label whose text, where it wraps, breaks between words as Polish typography wants: a
// one-letter word ("w", "z", "i", "a", "o", "u") never ends a line but goes on with the word
// after it. Only the drawing changes: the text, which a screen reader reads, keeps its spaces.
#pragma once

#include <QLabel>

class WrappingLabel : public QLabel {
public:
    using QLabel::QLabel;

    // `text` as a wrapping label lays it out: the space after each one-letter word made one that
    // does not break.
    static QString drawnText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};
