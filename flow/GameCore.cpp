// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "flow/GameCore.h"

#include "rules/NumberText.h"

namespace briquo {

// Runs the game by phases: runDue takes due phases from the scheduler, and tick tells the
// observers before it calls the handler, here or in the rules. A session begins with formLoad, or
// with resumeAtTitle, which builds on it. The game draws its random values through the counting
// wrapper random_, and confirmRankEntry ends the wait for a name by enabling the title phase.
GameCore::GameCore(BoardView& view, InputSource& input, NamePrompt& prompt, const Clock& clock,
                   RandomSource& random)
    : clock_(clock),
      view_(view),
      input_(input),
      prompt_(prompt),
      random_(random),
      scheduler_(clock),
      game_(view, scheduler_, input, random_) {}

void GameCore::formLoad(const RankingTable& loaded) {
    ranking_ = loaded;
    game_.state.hiScore = ranking_.rankScores[0];
    showPanels();
}

void GameCore::showPanels() {
    const GameState& s = game_.state;
    view_.setPanelText(Panel::score, decimalText(s.points));
    view_.setPanelText(Panel::hiscore, decimalText(s.hiScore));
    view_.setPanelText(Panel::lines, decimalText(s.linesTotal));
    view_.setPanelText(Panel::linesLast, decimalText(s.linesLast));
    view_.setPanelText(Panel::level, decimalText(s.levelNo));
}

void GameCore::runDue() {
    // The scheduler is asked again after each tick, so a change the tick made to the phases counts
    // within this same call.
    while (const std::optional<Phase> phase = scheduler_.takeDue()) {
        tick(*phase);
    }
}

void GameCore::resumeAtTitle(const TitleStart& start) {
    formLoad(start.ranking);
    GameState& s = game_.state;
    // Set after formLoad, which takes hiScore from the top slot and would overwrite the
    // carried-over one, and before showTitleScreen, which puts nextKind in the preview.
    s.rotateLatch = start.rotateLatch;
    s.linesLast = start.linesLast;
    s.nextKind = start.nextKind;
    s.hiScore = start.hiScore;
    showTitleScreen();
    showRanking();
    scheduler_.disable(Phase::start);
    scheduler_.enable(Phase::title);
}

void GameCore::tellEventsTo(GameEvents* events) {
    events_ = events;
    game_.tellEventsTo(events);
}

std::size_t GameCore::addTickObserver(TickObserver observer) {
    observers_.emplace_back(nextObserverId_, std::move(observer));
    // Ids only count up, so the id of a removed observer does not come to mean a later one.
    return nextObserverId_++;
}

void GameCore::removeTickObserver(std::size_t id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void GameCore::tick(Phase phase) {
    if (!observers_.empty()) {
        // One reading serves all observers of this tick, so they are told the same time.
        const std::int64_t ms = clock_.nowMs();
        // By index: an observer may add another, which then hears the next tick.
        for (std::size_t i = 0, n = observers_.size(); i < n && i < observers_.size(); ++i) {
            observers_[i].second(phase, ms);
        }
    }
    switch (phase) {
        case Phase::start:
            start_Timer();
            break;
        case Phase::title:
            title_Timer();
            break;
        case Phase::net:
            game_.net_Timer();
            break;
        case Phase::main:
            game_.main_Timer();
            break;
        case Phase::kaiten:
            game_.kaiten_timer();
            break;
    }
}

std::string GameCore::rankLine(int i) const {
    return signedText(static_cast<std::int16_t>(i + 1)) + "." + signedText(ranking_.rankScores[i]) + " " +
           ranking_.rankNames[i];
}

std::string GameCore::confirmRankEntry(const std::string& typedUtf8) {
    const std::string name = rankEntryName(typedUtf8);
    insertRankEntry(ranking_, game_.state.rankSlot, game_.state.points, name);
    namePromptOpen_ = false;
    scheduler_.enable(Phase::title);
    if (events_ != nullptr) {
        events_->happened({GameEvent::Kind::rankingEntry});
    }
    return name;
}

}  // namespace briquo
