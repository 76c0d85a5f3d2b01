// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <optional>
#include <string>

namespace briquo {

// Whether a window can open where Qt will look for one, asked before the application is built:
// Qt itself aborts, with a core dump, when none of its platforms starts. Reads the platform list
// (QT_QPA_PLATFORM, else xcb) and tries each name as Qt would: xcb connects to the X display in
// DISPLAY, wayland to the compositor's socket, any other name needs a platform plugin that offers
// it (offscreen and minimal need nothing more). Returns why none can, one line; nothing when one
// can.
std::optional<std::string> displayProblem();

// While on, a fatal message from Qt (a platform that passed the check above and still failed, as
// it builds the application or the first window) ends the program with that message in one line
// and status 1, instead of an abort. On before the application is built, off once the main
// window is shown.
void catchPlatformFailure(bool on);

// The program's end once the game has closed its windows and saved what it keeps: returns the
// status for main to return, or, on Wayland, ends the program with it at once. Qt's Wayland client
// (6.4) can hang for ever taking its connection down: of its two event threads, the one stopped
// first may leave a read prepared and never cancelled, on which the other then waits. The
// compositor cleans up after a client that just ends.
int endBeforeDisplayTeardown(int status);

}  // namespace briquo
