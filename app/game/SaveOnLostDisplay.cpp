// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/SaveOnLostDisplay.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

#include "session/GameSession.h"

// Last: its macros (Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>

namespace briquo {

namespace {

// How long the thread that found a lost compositor waits for the main thread to end the session
// before it ends it itself: the main thread answers between two events, at most a tick late.
constexpr std::chrono::seconds kMainThreadAnswer{5};

GameSession* watched = nullptr;
std::atomic<bool> displayLost{false};
std::atomic<bool> sessionEnded{false};
QtMessageHandler previousHandler = nullptr;

// The session ends as a close ends it, and one line says why; only the first call does it.
void endSession() {
    if (watched == nullptr || watched->ended() || sessionEnded.exchange(true)) {
        return;
    }
    // The ranking and, when a game is in play, its recording: as the quit signals keep them.
    watched->end();
    const char* what = displayLost ? "the connection to the display broke" : "the program ended unclosed";
    const std::optional<RankingSave>& save = watched->lastRankingSave();
    if (!save || save->saved) {
        std::fprintf(stderr, "briquo: %s; the ranking is saved\n", what);
    } else {
        // The session has said why it was not.
        std::fprintf(stderr, "briquo: %s\n", what);
    }
    std::fflush(stderr);
}

// The session is the main thread's: a lost compositor found on the thread that reads its events
// is handed over there, and that thread waits, since Qt ends the program once it goes on.
void endSessionOnMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        endSession();
        return;
    }
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ended] {
            endSession();
            ended->set_value();
        },
        Qt::QueuedConnection);
    // A main thread that does not answer (waiting on the compositor itself) leaves it to this one.
    if (done.wait_for(kMainThreadAnswer) != std::future_status::ready) {
        endSession();
    }
}

// The warnings Qt's display connections give just before the program's end.
bool isLostDisplay(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void noteLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && isLostDisplay(message)) {
        displayLost = true;
        // Wayland's end runs nothing at exit: the session ends now. X11's exit finds it ended.
        endSessionOnMainThread();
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

void endAtExit() {
    endSession();
}

}  // namespace

SaveOnLostDisplay::SaveOnLostDisplay(GameSession& session) {
    static const bool registered = std::atexit(endAtExit) == 0;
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
