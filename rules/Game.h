// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

// The game rules: the state every rule reads and writes, the board view through which the rules
// change the picture, and the tick handlers of the falling piece (their bodies are in the file of
// each rule: FallTick, Rotation, Landing, Spawn).

#include <cstdint>
#include <string>

#include "rules/Board.h"
#include "rules/Cell.h"
#include "rules/GameEvents.h"
#include "rules/Grid.h"
#include "rules/InputMask.h"
#include "rules/Phases.h"
#include "rules/Random.h"
#include "rules/Shapes.h"

namespace briquo {

inline constexpr std::int16_t kSpawnCol = 7;
inline constexpr std::int16_t kSpawnRow = 0;
inline constexpr std::int16_t kFallIntervalAtStart = 10;  // main ticks per row at level 0: 450 ms
inline constexpr std::int16_t kMaxLevel = 5;

// The whole state of one program run, as it stands between two ticks. Everything is 16-bit signed,
// as the score file stores it.
struct GameState {
    Board board;                    // the well, its walls and the hidden margins, board(col, row)
    PieceBox piece;                 // the falling piece; only its non-Empty cells are the piece
    std::int16_t pieceCol = 0;      // board column of the piece box's left column
    std::int16_t pieceRow = 0;      // board row of the piece box's top row
    std::int16_t nextKind = 0;      // kind shown in the preview, dealt at the next spawn
    std::int16_t fallInterval = 0;  // main ticks per gravity step
    std::int16_t fallTicks = 0;     // main ticks counted toward the next gravity step
    std::int16_t rotateLatch = 0;   // 1 after a turn request, until a tick sees no input at all
    std::int16_t levelNo = 0;
    std::int16_t linesTotal = 0;  // rows wiped in this game
    std::int16_t linesLast = 0;   // rows wiped by the latest landing, 0 when it wiped none
    std::int16_t hiScore = 0;
    // Program-wide beside the ranking, since the ranking entry reads them.
    std::int16_t points = 0;
    // The ranking slot a finished game's score takes; during play the spawn-blocked flag.
    std::int16_t rankSlot = 0;
};

enum class Panel { score, hiscore, lines, linesLast, level };

// Everything the rules change on the screen goes through these eight operations.
class BoardView {
  public:
    virtual ~BoardView() = default;
    // Board cell (col, row) shows the tile of code; the board itself is not changed.
    virtual void paintCell(std::int16_t col, std::int16_t row, std::int16_t code) = 0;
    // Cell (x, y) of the 5×5 "NEXT" preview shows the tile of code.
    virtual void paintPreviewCell(std::int16_t x, std::int16_t y, std::int16_t code) = 0;
    virtual void setPanelText(Panel panel, const std::string& text) = 0;
    // Ranking line i (0 to 4) shows text; names are the stored bytes, UTF-8 where typed here.
    virtual void setRankLine(std::int16_t i, const std::string& text) = 0;
    // The black wipe bar, one cell tall, covers left to left + width at top, in board pixels.
    virtual void placeWipe(std::int16_t top, std::int16_t left, std::int16_t width) = 0;
    virtual void showWipe(bool visible) = 0;
    // The title picture, the start prompt, the title frame and the logo, together.
    virtual void showTitleOverlay(bool visible) = 0;
    // Blocks the game for ms milliseconds with what changed already on the screen.
    virtual void pauseMs(std::int16_t ms) = 0;
};

// The rules of the falling piece, from the fall tick to the next spawn. It owns the state and the
// catalogue; the view, the phase switches, the input and the random source are the caller's.
class Game {
  public:
    Game(BoardView& view, Phases& phases, InputSource& input, RandomSource& random);

    // From now on events hears the landings, the wipe steps, the sword strikes, the level-ups and
    // the game over; nobody when null.
    void tellEventsTo(GameEvents* events) { events_ = events; }

    GameState state;
    ShapeCatalogue shapes;

    void main_Timer();    // input, gravity, sideways step, soft drop, landing
    void kaiten_timer();  // one quarter turn, when the turned cells are free
    void net_Timer();     // the landing's rows and score, then the next piece

    // The rows of the landed piece's box: wiped, the well repainted, the landing scored.
    void resolveLanding();
    void wipeRow(std::int16_t row);
    void spawnNext();
    std::int16_t drawNextKind();
    void showPreview();

  private:
    // Calls f(x, y) for every non-Empty cell of box, rows top to bottom, cells left to right.
    template <typename F>
    static void forEachCell(const PieceBox& box, F&& f);
    void paintPiece(bool erase);
    // Wipes the full and Sword rows of the piece box with their animation, counting them in
    // linesTotal and linesLast; returns the Orbs they held.
    int wipeCompletedRows();
    void repaintWell();
    // Points, level and high score for a landing that wiped rows, and the side panels.
    void scoreLanding(int orbsCleared);
    void tell(GameEvent::Kind kind, int step = 0) const;

    BoardView& view_;
    Phases& phases_;
    InputSource& input_;
    RandomSource& random_;
    GameEvents* events_ = nullptr;
};

template <typename F>
void Game::forEachCell(const PieceBox& box, F&& f) {
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (box(x, y) != cell::Empty) {
                f(x, y);
            }
        }
    }
}

}  // namespace briquo
