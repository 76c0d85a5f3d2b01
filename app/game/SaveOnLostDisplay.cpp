// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/SaveOnLostDisplay.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "session/GameSession.h"

// Last: its macros (Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>

namespace briquo {

namespace {

GameSession* watched = nullptr;
bool displayLost = false;
QtMessageHandler previousHandler = nullptr;

// The warning Qt's display connection gives just before its exit.
void noteLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message.startsWith(QLatin1String("The X11 connection broke")) ||
                                 message.startsWith(QLatin1String("The Wayland connection broke")))) {
        displayLost = true;
        return;
    }
    previousHandler(type, context, message);
}

// Qt's X11 connection is shared with Xlib, and whichever of the two reads first finds the break:
// Xlib's own handler would print two lines of its own before the same exit.
[[noreturn]] int onXlibConnectionBroken(Display*) {
    displayLost = true;
    std::exit(1);
}

void saveAtExit() {
    if (watched == nullptr || watched->ended()) {
        return;
    }
    const char* what = displayLost ? "the connection to the display broke" : "the program ended unclosed";
    if (const std::optional<std::string> error = watched->saveRankingNow()) {
        std::fprintf(stderr, "briquo: %s; the ranking was not saved: %s\n", what, error->c_str());
    } else {
        std::fprintf(stderr, "briquo: %s; the ranking is saved\n", what);
    }
}

}  // namespace

SaveOnLostDisplay::SaveOnLostDisplay(GameSession& session) {
    static const bool registered = std::atexit(saveAtExit) == 0;
    (void)registered;
    watched = &session;
    previousHandler = qInstallMessageHandler(noteLostDisplay);
    XSetIOErrorHandler(onXlibConnectionBroken);
}

SaveOnLostDisplay::~SaveOnLostDisplay() {
    XSetIOErrorHandler(nullptr);
    qInstallMessageHandler(previousHandler);
    watched = nullptr;
}

}  // namespace briquo
