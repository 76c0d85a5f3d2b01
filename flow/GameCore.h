// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "flow/NamePrompt.h"
#include "flow/PhaseScheduler.h"
#include "ranking/RankingTable.h"
#include "rules/Game.h"

namespace briquo {

// The game as the main window runs it: the state, the rules, the ranking and the phase scheduler,
// with each due phase dispatched to its handler. The window adds only pictures and devices: it
// implements the board view and the name prompt, supplies the input and the clock, and calls
// runDue() whenever nextDueMs() has come.
class GameCore {
  public:
    GameCore(BoardView& view, InputSource& input, NamePrompt& prompt, const Clock& clock,
             RandomSource& random);

    // What the main window does while it opens, after it has read the score file: the ranking is
    // taken, the high score comes from its top slot, the panels show their first values and the
    // catalogue is filled. The start phase is already running.
    void formLoad(const RankingTable& loaded);

    // Runs every phase that is due now, one at a time, each to completion.
    void runDue();
    std::optional<std::int64_t> nextDueMs() const { return scheduler_.nextDueMs(); }

    // The game-over and title ticks; the others belong to the rules.
    void start_Timer();
    void title_Timer();

    // The title screen as a game over puts it up and a watched game starts from it: the well
    // emptied to its walls and painted, the title overlay over it, and nextKind in the preview.
    void showTitleScreen();
    // The five ranking lines, as the title shows them.
    void showRanking();

    // The ranking entry dialog's OK: the text becomes the stored name ("?" when empty, else its
    // first six characters), the entry goes in at rankSlot and the title starts. Returns the name.
    std::string confirmRankEntry(const std::string& typedUtf8);
    bool namePromptOpen() const { return namePromptOpen_; }

    // The ranking line of slot i, as the title screen shows it: " 1. 1500 torvik".
    std::string rankLine(int i) const;

    GameState& state() { return game_.state; }
    const GameState& state() const { return game_.state; }
    Game& game() { return game_; }
    RankingTable& ranking() { return ranking_; }
    const RankingTable& ranking() const { return ranking_; }
    PhaseScheduler& scheduler() { return scheduler_; }
    const PhaseScheduler& scheduler() const { return scheduler_; }
    std::int64_t randomsConsumed() const { return random_.consumed; }

    // Called before each phase tick, with the phase and the clock's time: for logs, the replay tool and
    // the game recorder, which chains itself after a hook set before it.
    std::function<void(Phase, std::int64_t)> onTick;

  private:
    // Counts the values the game takes from its random source.
    struct CountingRandom : RandomSource {
        explicit CountingRandom(RandomSource& source) : inner(source) {}
        float nextRandom() override {
            ++consumed;
            return inner.nextRandom();
        }
        RandomSource& inner;
        std::int64_t consumed = 0;
    };

    void tick(Phase phase);
    void showPanels();

    const Clock& clock_;
    BoardView& view_;
    InputSource& input_;
    NamePrompt& prompt_;
    CountingRandom random_;
    PhaseScheduler scheduler_;
    Game game_;
    RankingTable ranking_;
    bool namePromptOpen_ = false;
};

}  // namespace briquo
