// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

namespace briquo {

class GameSession;

// When the display goes away (the X server stops, a client kill, the Wayland compositor dies),
// Qt, or Xlib under it, ends the program with exit(1) from inside the event loop: no window
// closes and main never returns. While one of these lives, such an exit still saves the session's
// ranking, unless its end did already, and says so in one line in place of Qt's own warning. One at
// a time.
class SaveOnLostDisplay {
  public:
    explicit SaveOnLostDisplay(GameSession& session);
    ~SaveOnLostDisplay();
    SaveOnLostDisplay(const SaveOnLostDisplay&) = delete;
    SaveOnLostDisplay& operator=(const SaveOnLostDisplay&) = delete;
};

}  // namespace briquo
