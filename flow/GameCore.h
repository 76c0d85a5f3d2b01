// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/NamePrompt.h"
#include "flow/PhaseScheduler.h"
#include "flow/TitleStart.h"
#include "ranking/RankingTable.h"
#include "rules/Game.h"

namespace briquo {

// Told before each phase tick, with the phase and the clock's time.
using TickObserver = std::function<void(Phase, std::int64_t)>;

// The game as a session runs it: the state, the rules, the ranking and the phase scheduler, with
// each due phase dispatched to its handler. Whoever drives it adds only pictures and devices: it
// implements the board view and the name prompt, supplies the input and the clock, and calls
// runDue() whenever nextDueMs() has come.
class GameCore {
  public:
    GameCore(BoardView& view, InputSource& input, NamePrompt& prompt, const Clock& clock,
             RandomSource& random);

    // What the session does while the main window opens, after it has read the score file: the
    // ranking is taken, the high score comes from its top slot, the panels show their first values and the
    // catalogue is filled. The start phase is already running.
    void formLoad(const RankingTable& loaded);

    // Puts the game where a title screen left it: the ranking and the carried-over values taken,
    // the empty well under the title with its ranking lines and the next piece in the preview,
    // and the title alone running, its first tick one period from now.
    void resumeAtTitle(const TitleStart& start);

    // Runs every phase that is due now, one at a time, each to completion.
    void runDue();
    std::optional<std::int64_t> nextDueMs() const { return scheduler_.nextDueMs(); }

    // The game-over and title ticks; the others belong to the rules.
    void start_Timer();
    void title_Timer();

    // The ranking entry dialog's OK: the text becomes the stored name ("?" when empty, else its
    // first six characters), the entry goes in at rankSlot and the title starts. Returns the name.
    std::string confirmRankEntry(const std::string& typedUtf8);
    bool namePromptOpen() const { return namePromptOpen_; }

    // The ranking line of slot i, as the title screen shows it: " 1. 1500 torvik".
    std::string rankLine(int i) const;

    const GameState& state() const { return game_.state; }
    const Game& game() const { return game_; }
    const RankingTable& ranking() const { return ranking_; }
    const PhaseScheduler& scheduler() const { return scheduler_; }
    std::int64_t randomsConsumed() const { return random_.consumed; }

    // From now on events hears every moment of the game a player may hear (GameEvent), the
    // ranking entries among them; nobody when null.
    void tellEventsTo(GameEvents* events);

    // Each observer is told of every phase tick before it runs, in the order they were added: the
    // replay tool's log, the game recorder, a playback. The clock is read for them only while
    // there is one, so a recording holds the same readings whoever else listens. The id takes the
    // observer off again.
    std::size_t addTickObserver(TickObserver observer);
    void removeTickObserver(std::size_t id);

    // The parts a test or a benchmark sets a position up with by hand; the game itself goes
    // through the verbs above.
    struct Internals {
        Game& game;
        GameState& state;
        PhaseScheduler& scheduler;
        RankingTable& ranking;
    };
    Internals internals() { return {game_, game_.state, scheduler_, ranking_}; }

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
    // The title screen as a game over puts it up and a resumed title starts from it: the well
    // emptied to its walls and painted, the title overlay over it, and nextKind in the preview.
    void showTitleScreen();
    // The five ranking lines, as the title shows them.
    void showRanking();

    const Clock& clock_;
    BoardView& view_;
    InputSource& input_;
    NamePrompt& prompt_;
    CountingRandom random_;
    PhaseScheduler scheduler_;
    Game game_;
    RankingTable ranking_;
    bool namePromptOpen_ = false;
    GameEvents* events_ = nullptr;
    std::vector<std::pair<std::size_t, TickObserver>> observers_;
    std::size_t nextObserverId_ = 0;
};

}  // namespace briquo
