// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WrappingLabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

QString WrappingLabel::drawnText(const QString& text) {
    QString drawn = text;
    for (qsizetype i = 1; i < drawn.size(); ++i) {
        // A one-letter word is a letter at the text's start or after whitespace: in "w domu" the
        // space at index 1 becomes non-breaking, while in "ma kota" 'a' follows 'm' and its space
        // stays.
        const bool afterOneLetter = drawn[i - 1].isLetter() && (i == 1 || drawn[i - 2].isSpace());
        if (drawn[i] == u' ' && afterOneLetter)
            drawn[i] = QChar::Nbsp;
    }
    return drawn;
}

// As QLabel draws plain text that wraps, the text being the one drawn.
void WrappingLabel::paintEvent(QPaintEvent* event) {
    // Unwrapped text never breaks, so QLabel's own drawing already looks the same.
    if (!wordWrap() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    // visualAlignment mirrors left and right for a right-to-left layout.
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(),
                          drawnText(text()), foregroundRole());
}
