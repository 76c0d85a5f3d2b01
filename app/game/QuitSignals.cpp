// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace briquo {

namespace {

// Carries a signal out of the handler to Qt slots through a pipe. The constructor publishes the
// write end before installing the handler, and a notifier then wakes readPipe. The handler finds
// the pipe through one file-wide descriptor, which a second live object would overwrite.
constexpr std::array kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// Where the handler writes; set before the handlers are installed and cleared after they are gone.
volatile sig_atomic_t handlerWriteEnd = -1;

extern "C" void onQuitSignal(int signalNumber) {
    // The interrupted code may be about to look at errno, which write can change.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request to quit: this one may be dropped.
    [[maybe_unused]] const ssize_t written = write(handlerWriteEnd, &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kQuitSignals) {
        sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    std::array<int, 2> ends{};
    // Non-blocking, so a full pipe cannot stall the handler and readPipe's loop ends once the pipe
    // is empty.
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "briquo: signals will end the program unsaved: %s\n", std::strerror(errno));
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    handlerWriteEnd = writeEnd_;
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
    setHandler(onQuitSignal);
}

QuitSignals::~QuitSignals() {
    // Still -1 when pipe2 failed: no handler was installed.
    if (readEnd_ < 0) {
        return;
    }
    setHandler(SIG_DFL);
    handlerWriteEnd = -1;
    close(readEnd_);
    close(writeEnd_);
}

void QuitSignals::readPipe() {
    unsigned char byte = 0;
    int last = 0;
    // Pending signals merge into one request: bytes 2 then 15 emit only 15.
    while (read(readEnd_, &byte, 1) == 1) {
        last = byte;
    }
    if (last != 0) {
        emit quitRequested(last);
    }
}

}  // namespace briquo
