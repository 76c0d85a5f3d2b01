// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace briquo {

class GameSession;
struct MainWindowControls;

// The player's own game while a recording from the best games is watched in the main window in
// its place: the player's session, which nothing runs meanwhile, and what the window showed of
// it, given back as it was left.
class PlayerAside {
  public:
    // The session set aside, if one is.
    GameSession* session() const { return session_; }

    // Keeps session and what shown shows of it: the cells, the preview, the panels, the ranking
    // lines, the wipe bar and the title overlay.
    void setAside(GameSession& session, const MainWindowControls& shown);
    // The session set aside, its picture shown again on shownOn; nothing is aside after it.
    GameSession* bringBack(MainWindowControls& shownOn);
    // The session set aside, given back as it stands: the window is going.
    GameSession* takeBack();

  private:
    struct Picture {
        std::vector<std::int16_t> cells;
        std::vector<std::int16_t> preview;
        std::array<QString, 5> panels;     // by Panel
        std::array<QString, 5> rankLines;  // the top five
        QRect wipe;                        // in game pixels
        bool wipeShown = false;
        bool titleShown = false;
    };

    GameSession* session_ = nullptr;
    Picture picture_;  // what the window showed of it when it was set aside
};

}  // namespace briquo
