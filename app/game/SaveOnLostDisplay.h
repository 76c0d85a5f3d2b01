// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

namespace briquo {

class GameSession;

// When the display goes away (the X server stops, a client kill, the Wayland compositor dies),
// Qt, or Xlib under it, ends the program from inside the event loop: no window closes and main
// never returns. X11 ends it with exit(1) on the main thread; Wayland with _exit(1), which runs
// nothing at exit, from the thread that reads the compositor's events. While one of these lives,
// the session still ends as the close box ends it (the ranking saved, a game in progress kept
// as an unfinished recording) before the program does, unless its end came already, and one line
// says so in place of Qt's own warning. The same goes for any other exit that never came to the
// session's end. One at a time.
class SaveOnLostDisplay {
  public:
    explicit SaveOnLostDisplay(GameSession& session);
    ~SaveOnLostDisplay();
    SaveOnLostDisplay(const SaveOnLostDisplay&) = delete;
    SaveOnLostDisplay& operator=(const SaveOnLostDisplay&) = delete;
};

}  // namespace briquo
