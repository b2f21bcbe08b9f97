// SPDX-FileCopyrightText: 2026 Zespół Kalmenar
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolkitNotices.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace {

struct Notice {
    const char* category;
    const char16_t* words;
};

// Each by the words that make it that notice, with the Qt release it was seen on.
constexpr Notice Notices[] = {
    // Qt 6.8, in the C locale: that it takes a UTF-8 locale instead. The program's texts are
    // UTF-8 and drawn right either way.
    {"default", u"Qt depends on a UTF-8 locale"},
    // Qt 6.4, under a locale the system does not know (LANG=xx_YY.UTF-8): that it has no table of
    // composed characters for it. The program takes digits alone.
    {"qt.xkb.compose", u"failed to create compose table"},
    // Qt 6.8, with Orca running: that Qt tells no screen reader of a window destroyed, which the
    // program never does while it runs.
    {"qt.accessibility.atspi", u"Subscription string not handled: \"Window:Destroy:\""},
    // Qt 6.11, with a screen reader: that the program offers no accessibility bus of its own; the
    // reader then uses the desktop's, as it does with every Qt program.
    {"qt.accessibility.atspi", u"does not implement \"GetApplicationBusAddress\""},
};

QtMessageHandler passedOn = nullptr;

void dropNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg && isToolkitNotice(context.category, text))
        return;
    if (passedOn)
        passedOn(type, context, text);
}

} // namespace

bool isToolkitNotice(const char* category, const QString& text) {
    for (const Notice& notice : Notices) {
        if (QByteArrayView(category ? category : "") == QByteArrayView(notice.category) &&
            text.contains(QStringView(notice.words)))
            return true;
    }
    return false;
}

void keepToolkitNoticesQuiet() {
    // Once: installed again, it would pass everything on to itself.
    const QtMessageHandler previous = qInstallMessageHandler(dropNotices);
    if (previous != dropNotices)
        passedOn = previous;
}
