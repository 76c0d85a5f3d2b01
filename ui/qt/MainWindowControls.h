// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <array>

class QWidget;

namespace briquo {

class BoardWidget;
class CaptionFrame;
class ClickLabel;
class GameLabel;
class PauseOverlay;
class PictureBox;
class TileSet;

// Form1's controls, built at the places the design gives them in twips, back to front as it
// stacks them, each with the design's object name ("mm", "Frame7", "hiscore", "tit1", ...): the
// well, the masks, the help labels, the version, the logo, the wipe bar, the NEXT preview, the
// panels, the ranking, the title overlay and the pause overlay. The window they are built in owns
// them; what the board view shows goes to them.
struct MainWindowControls {
    static constexpr int kRankLines = 5;  // rank(0) to rank(4): the top five

    // Builds every control as a child of window, the cells Empty and the title overlay up; the
    // wipe bar is hidden until a row is wiped, the pause overlay until the game pauses.
    void build(QWidget& window, const TileSet& tiles);

    // The title picture, the start prompt under it, the frame behind it and the logo.
    void showTitleOverlay(bool visible);
    bool titleOverlayShown() const;

    BoardWidget* board = nullptr;         // "mm": mm(0) to mm(599)
    BoardWidget* previewBoard = nullptr;  // "nex": nex(0) to nex(24), in the NEXT frame
    std::array<GameLabel*, 5> panels{};   // by Panel
    std::array<GameLabel*, kRankLines> rankLines{};
    GameLabel* wipe = nullptr;             // the black bar that grows over a row as it is wiped
    ClickLabel* helpOn = nullptr;          // "hel": HELPON
    ClickLabel* helpOff = nullptr;         // "heloff": HELPOFF
    PictureBox* titlePicture = nullptr;    // "tit1"
    GameLabel* startPrompt = nullptr;      // "t1"
    CaptionFrame* titleFrame = nullptr;    // "t3", with the big "BRIQUO" caption
    PictureBox* logo = nullptr;            // "torvik"
    PauseOverlay* pauseOverlay = nullptr;  // "pause": hides the well while paused
};

}  // namespace briquo
