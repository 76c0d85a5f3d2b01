// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <sstream>

#include "app/replay/RecordingCommands.h"
#include "flow/StateText.h"
#include "recording/ClockGrouping.h"
#include "recording/GameRecorder.h"
#include "recording/Playback.h"
#include "recording/RecordingFiles.h"
#include "replay/RecordingScript.h"
#include "replay/Replay.h"
#include "replay/ScriptRecorder.h"
#include "tests/ranking/ScratchFolder.h"
#include "tests/support/CaseName.h"

namespace briquo::recording {
namespace {

using namespace briquo::replay;

std::string caseFile(const std::string& name) {
    std::ifstream in(std::string(BRIQUO_REPLAY_CASES) + "/" + name);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

RankingTable defaultRanking() {
    RankingTable table;
    applyDefaultRanking(table);
    return table;
}

// A ranking that the 20 points of the whole game beat, and a game over at 0 points does not.
RankingTable rankingBelowTwenty() {
    RankingTable table;
    for (int i = 0; i < kRankShown; ++i) {
        table.rankScores[i] = static_cast<std::int16_t>(10 - i);
        table.rankNames[i] = "low";
    }
    return table;
}

std::vector<Command> parsedScript(const std::string& script) {
    ScriptParse parsed = parseScript(script);
    EXPECT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
    return std::move(parsed.commands);
}

// A run of the program as the main window runs it, recorded as the window records it, and the
// phase of every tick it ran.
struct RecordedRun : ScriptRecorder {
    RecordedRun(const std::string& script, const RankingTable& ranking, Lateness lateMs = {})
        : ScriptRecorder(parsedScript(script), ranking, std::move(lateMs)) {
        core.addTickObserver([this](Phase phase, std::int64_t) { ticks.push_back(phase); });
        play();
    }

    std::vector<Phase> ticks;
};

// From 100 ms, Down with button 1 and nothing in turns, a tick each: many landings come with a turn
// asked for, the last one among them, which leaves a turn pending over the game over.
std::string turningDrops() {
    std::string script = "at 0 16\n";
    for (std::int64_t ms = 100; ms < 39900; ms += 90) {
        script += "at " + std::to_string(ms) + " 24\nat " + std::to_string(ms + 45) + " 0\n";
    }
    return script + "run 40000\n";
}

const std::string kWholeGame = caseFile("whole_game.script");

struct GameCase {
    const char* rule;
    std::function<RecordedRun()> run;
    std::size_t game = 0;  // which of the run's games
};

class RecordedGames : public testing::TestWithParam<GameCase> {};

// A recorded game reads back equal and, played back, reads the clock and polls exactly as the game
// did and comes out in the same state.
TEST_P(RecordedGames, ReadBackAndPlayBackEqual) {
    const RecordedRun run = GetParam().run();
    ASSERT_GT(run.games.size(), GetParam().game);
    const Recording& game = run.games[GetParam().game];
    EXPECT_TRUE(game.finished);

    const std::string text = recordingText(game);
    EXPECT_EQ(text.substr(0, text.find('\n')), "briquo-game 1");
    const RecordingParse parsed = parseRecording(text);
    ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
    EXPECT_EQ(parsed.recording, game);

    const PlaybackResult played = playRecording(parsed.recording);
    EXPECT_EQ(played.departure, std::nullopt);
    EXPECT_EQ(played.outcome, game.outcome);
    EXPECT_EQ(played.outcome.substr(0, 5), "STATE");
}

INSTANTIATE_TEST_SUITE_P(
    WholeGames, RecordedGames,
    testing::Values(GameCase{"a game with a wipe whose pauses carry the ticks after it late",
                             [] { return RecordedRun(kWholeGame, defaultRanking()); }},
                    GameCase{"a game whose every tick comes late by 0 to 3 ms",
                             [] {
                                 return RecordedRun(kWholeGame, defaultRanking(),
                                                    [](int n) { return (n * 7) % 4; });
                             }},
                    GameCase{"a game that leaves a turn pending over its game over",
                             [] { return RecordedRun(turningDrops(), defaultRanking()); }},
                    GameCase{"a game that enters the ranking, with the typed name",
                             [] {
                                 return RecordedRun(kWholeGame + "name  Ada Lovelace \nrun 70000\n",
                                                    rankingBelowTwenty());
                             }},
                    GameCase{"the second game of a run, after the first carried its lines over",
                             [] {
                                 return RecordedRun(kWholeGame + "at 60000 16\nat 60100 8\nrun 90000\n",
                                                    defaultRanking(), [](int n) { return n % 2; });
                             },
                             1}),
    test::RuleName());

// The cases above are what their names say: each shows the thing it is there for.
TEST(RecordedGamesCover, TheWipeTheLateTicksThePendingTurnAndTheName) {
    const RecordedRun wipe(kWholeGame, defaultRanking());
    ASSERT_EQ(wipe.games.size(), 1u);
    EXPECT_NE(wipe.games[0].outcome.find(" lines=1 "), std::string::npos);
    // After the wipe's pauses the ticks are read off the 45 ms grid of the game's start.
    const std::vector<std::int64_t> readings = wipe.games[0].readings.expanded();
    EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                            [&](std::int64_t ms) { return (ms - readings.front()) % 45 != 0; }));

    const RecordedRun turning(turningDrops(), defaultRanking());
    ASSERT_EQ(turning.games.size(), 1u);
    // The game over's net tick, then the turn asked for in the landing tick, then the start tick.
    const auto start = std::find(turning.ticks.begin() + 2, turning.ticks.end(), Phase::start);
    ASSERT_NE(start, turning.ticks.end());
    EXPECT_EQ(*(start - 1), Phase::kaiten);
    EXPECT_EQ(*(start - 2), Phase::net);

    const RecordedRun named(kWholeGame + "name Ada Lovelace\nrun 70000\n", rankingBelowTwenty());
    ASSERT_EQ(named.games.size(), 1u);
    ASSERT_EQ(named.games[0].names.size(), 1u);
    EXPECT_EQ(named.games[0].names[0].typed, "Ada Lovelace");
    EXPECT_NE(named.games[0].outcome.find("RANK 20 Ada\\x20Lo\n"), std::string::npos);

    // A long game stays small: the repeats of the clock's differences are written once.
    EXPECT_LT(recordingText(turning.games[0]).size(), 8000u);
}

// A name played back is the name typed: a recording whose name differs comes out otherwise.
TEST(RecordedGamesDiffer, WhenOneMaskOrTheNameIsChanged) {
    const RecordedRun named(kWholeGame + "name Ada\nrun 70000\n", rankingBelowTwenty());
    ASSERT_EQ(named.games.size(), 1u);
    Recording otherName = named.games[0];
    otherName.names[0].typed = "Bob";
    const PlaybackResult byName = playRecording(otherName);
    ASSERT_TRUE(byName.departure);
    EXPECT_NE(byName.departure->what.find("RANK"), std::string::npos) << byName.departure->what;

    Recording otherMask = named.games[0];
    ASSERT_GT(otherMask.masks.size(), 6u);
    // The first Down becomes Left.
    const auto down = std::find_if(otherMask.masks.begin(), otherMask.masks.end(),
                                   [](const MaskChange& c) { return c.mask == input::inDown; });
    ASSERT_NE(down, otherMask.masks.end());
    down->mask = input::inLeft;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(checkRecording("game", recordingText(otherMask), out, err), kRecordingDiffers);
    EXPECT_EQ(out.str().substr(0, 6), "STATE ");
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("game plays otherwise: "), std::string::npos) << said;

    std::ostringstream sameOut;
    std::ostringstream sameErr;
    EXPECT_EQ(checkRecording("game", recordingText(named.games[0]), sameOut, sameErr), kRecordingSame);
    EXPECT_EQ(sameErr.str(), "");
}

// The window closes during a game: what was played is kept, marked unfinished, and plays back.
TEST(UnfinishedGames, AreKeptAndPlayBackToWhereTheyWereLeft) {
    RecordedRun run(kWholeGame.substr(0, kWholeGame.find("at 9400")) + "run 9000\n", defaultRanking());
    ASSERT_TRUE(run.games.empty());
    const std::optional<Recording> left = run.recorder.close();
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->finished);
    EXPECT_EQ(left->outcome.substr(0, left->outcome.find('\n')),
              stateText(run.core, run.recordedClock.readings().back(), left->start.randomsBefore)
                  .substr(0, left->outcome.find('\n')));
    const RecordingParse parsed = parseRecording(recordingText(*left));
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(playRecording(parsed.recording).departure, std::nullopt);
    EXPECT_FALSE(run.recorder.close());
}

// A title that is left without a game leaves nothing to keep.
TEST(UnfinishedGames, NoGameNoRecording) {
    RecordedRun run("run 5000\n", defaultRanking());
    EXPECT_TRUE(run.games.empty());
    EXPECT_FALSE(run.recorder.close());
}

std::string validRecordingText() {
    static const std::string text = [] {
        const RecordedRun run(kWholeGame, defaultRanking());
        return recordingText(run.games.at(0));
    }();
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// A recording with the game's start and ranking and no input, and this clock line and clock words.
std::string withClock(const std::string& countAndFirst, const std::string& words) {
    std::string text = "briquo-game 1\nstatus finished\nstart randoms=1 latch=0 last=0 next=0 hi=1500\n";
    for (int i = 0; i < kRankSlots; ++i) {
        text += "rank 0 \n";
    }
    text += "clock " + countAndFirst + "\n";
    if (!words.empty()) {
        text += words + "\n";
    }
    return text + "polls 0\noutcome\nend\n";
}

struct BrokenFile {
    const char* rule;
    std::function<std::string()> text;
    const char* says;
};

class BrokenRecordings : public testing::TestWithParam<BrokenFile> {};

// A file the reader cannot take is refused whole, with one line naming the line and the fault.
TEST_P(BrokenRecordings, AreRefusedWithOneLine) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(checkRecording("f.briquo-game", GetParam().text(), out, err), kRecordingUnreadable);
    EXPECT_EQ(out.str(), "");
    const std::string line = err.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_EQ(line.substr(0, 29), "briquo-replay: f.briquo-game ") << line;
    EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRecordings,
    testing::Values(
        BrokenFile{"empty", [] { return std::string(); }, "line 1: not a recording of this version"},
        BrokenFile{"a later version",
                   [] { return replaced(validRecordingText(), "briquo-game 1", "briquo-game 2"); },
                   "line 1: not a recording of this version: the first line is \"briquo-game 2\""},
        BrokenFile{"cut in the middle of the clock readings",
                   [] {
                       const std::string text = validRecordingText();
                       return text.substr(0, text.find("\npolls ") - 3);
                   },
                   "is cut short"},
        BrokenFile{"without its end line",
                   [] {
                       const std::string text = validRecordingText();
                       return text.substr(0, text.size() - 4);
                   },
                   "the file ends before its end line"},
        BrokenFile{"a clock reading that goes back",
                   [] {
                       Recording r;
                       r.readings = ClockGrouping::of(std::vector<std::int64_t>{1000, 1045, 1040});
                       return recordingText(r);
                   },
                   "line 16: clock: a reading goes back by 5 ms"},
        BrokenFile{"a huge count of readings",
                   [] {
                       const std::string text = validRecordingText();
                       const std::size_t at = text.find("\nclock ") + 7;
                       return text.substr(0, at) + "99999999999999" + text.substr(text.find(' ', at));
                   },
                   "line 15: clock: the count of readings must be 0 to 20000000"},
        BrokenFile{"a huge repeat", [] { return replaced(validRecordingText(), "*", "*99999999999999"); },
                   "clock: a repeat count must be"},
        BrokenFile{"a difference of the largest int64",
                   [] { return withClock("2 1", "[9223372036854775807]"); },
                   "line 16: clock: the game runs past one day"},
        BrokenFile{"a difference of the smallest int64",
                   [] { return withClock("2 1", "[-9223372036854775808]"); },
                   "line 16: clock: a reading goes back by more than a day"},
        BrokenFile{"a difference past the largest int64",
                   [] { return withClock("2 1", "[9223372036854775808]"); },
                   "line 16: clock: \"[9223372036854775808]\" is not a difference"},
        BrokenFile{"repeats whose sum passes a day only when multiplied",
                   [] { return withClock("20000000 0", "([86400000]a)*9999999a"); },
                   "line 16: clock: the game runs past one day"},
        BrokenFile{"a repeat past the count", [] { return withClock("5 0", "(aaT)*2"); },
                   "line 16: clock: more readings than the count 5"},
        BrokenFile{"a first reading past the clock's range",
                   [] { return withClock("1 9223372036854775807", ""); },
                   "line 15: clock: the first reading is missing or out of range"},
        BrokenFile{"more readings at one moment than a game takes",
                   [] { return withClock("20000000 0", "a*19999999"); },
                   "line 16: clock: more than 96 readings at one moment"},
        BrokenFile{"readings at one moment that pile up across the repeats of a block",
                   [] {
                       return withClock("10101 0",
                                        "(" + std::string(50, 'a') + "b" + std::string(50, 'a') + ")*100");
                   },
                   "line 16: clock: more than 96 readings at one moment"},
        BrokenFile{"more readings than a game takes in the time they span",
                   [] { return withClock("20000000 0", "(aaaab)*3999999aaaa"); },
                   "line 16: clock: 20000000 readings in 3999999 ms of game time, where a game takes at most "
                   "7127216"},

        BrokenFile{"a mask past the polls",
                   [] { return replaced(validRecordingText(), "\nmask 0 16\n", "\nmask 99999999 16\n"); },
                   "mask: poll 99999999 is out of order or past the polls"},
        BrokenFile{"an outcome line without its mark",
                   [] { return replaced(validRecordingText(), "\n= STATE", "\nSTATE"); },
                   "an outcome line must begin with"}),
    test::RuleName());

// A day of ticks on time is one block repeated: the reader keeps it as that, whatever the count of
// readings it stands for, and hands them out one by one in order.
TEST(RecordingReader, KeepsRepeatsAsTheFileWritesThem) {
    const RecordingParse day = parseRecording(withClock("5760001 1000", "(aaT)*1920000"));
    ASSERT_FALSE(day.error) << day.error->message;
    const ClockReadings& readings = day.recording.readings;
    EXPECT_EQ(readings.size(), 5760001);
    EXPECT_EQ(readings.back(), 1000 + 45 * 1920000);
    EXPECT_LE(readings.storedBytes(), 8u);  // one block of three differences
    ClockReadings::Cursor cursor(readings);
    std::vector<std::int64_t> firstFew;
    for (int i = 0; i < 7; ++i) {
        firstFew.push_back(cursor.take());
    }
    EXPECT_EQ(firstFew, (std::vector<std::int64_t>{1000, 1000, 1000, 1045, 1045, 1045, 1090}));
}

// Games recorded in the window by earlier builds: each reads back and is written again byte for
// byte, so the writer's format has not moved, and each plays as recorded.
TEST(RecordingReader, WindowRecordingsReadAndWriteBackByteForByte) {
    for (const char* name : {"finished-wipe.briquo-game", "unfinished.briquo-game"}) {
        std::ifstream in(std::string(BRIQUO_RECORDING_CORPUS) + "/" + name);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const RecordingParse parsed = parseRecording(bytes.str());
        ASSERT_FALSE(parsed.error) << name << ": " << parsed.error->message;
        EXPECT_EQ(recordingText(parsed.recording), bytes.str()) << name;
        EXPECT_EQ(playRecording(parsed.recording).departure, std::nullopt) << name;
    }
}

// A playback that departs says at which tick and game time, and what differed.
TEST(RecordedGamesDiffer, SayTheTickAndTheGameTimeWhereTheyDepart) {
    const RecordedRun run(kWholeGame, defaultRanking());
    const Recording& game = run.games.at(0);
    const std::vector<std::int64_t> all = game.readings.expanded();

    // Its last reading dropped, the game reads the clock once more than recorded, in its last tick.
    Recording shortClock = game;
    shortClock.readings = ClockGrouping::of(std::span(all).first(all.size() - 1));
    const std::optional<Departure> once = playRecording(shortClock).departure;
    ASSERT_TRUE(once);
    EXPECT_EQ(once->what, "the game read the clock 1 time more than recorded");
    // The recording runs from the title tick that starts the game to the title tick after it.
    const auto firstPlayed = std::find_if(run.ticks.begin(), run.ticks.end(),
                                          [](Phase p) { return p != Phase::start && p != Phase::title; });
    const auto startingTitle =
        std::find(std::make_reverse_iterator(firstPlayed), run.ticks.rend(), Phase::title);
    const auto nextTitle = std::find(firstPlayed, run.ticks.end(), Phase::title);
    const auto ticksRecorded = static_cast<std::int64_t>(nextTitle - (startingTitle.base() - 1));
    EXPECT_EQ(once->tick, ticksRecorded);
    EXPECT_EQ(once->gameMs, all[all.size() - 2] - all.front());
    EXPECT_EQ(departureText(*once), "at tick " + std::to_string(ticksRecorded) + " (game time " +
                                        std::to_string(once->gameMs) + " ms): " + once->what);

    // The first Down made a turn: the game departs near it, long before its end.
    Recording turned = game;
    const auto down = std::find_if(turned.masks.begin(), turned.masks.end(),
                                   [](const MaskChange& c) { return c.mask == input::inDown; });
    ASSERT_NE(down, turned.masks.end());
    down->mask = input::inUp;
    const std::optional<Departure> early = playRecording(turned).departure;
    ASSERT_TRUE(early);
    EXPECT_LT(early->tick, ticksRecorded / 2) << early->what;
    EXPECT_LT(early->gameMs, (all.back() - all.front()) / 2) << early->what;
}

TEST(RecordingFilesOnDisk, AnUnreadableFileIsOneLineAndExitTwo) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(checkRecordingFile("/nonexistent/game.briquo-game", out, err), kRecordingUnreadable);
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A script from a recording plays as the recorded game where the recording's ticks were on the
// script's grid; where they were not, the script says so.
TEST(RecordingScripts, AreExactOnlyOnTheGrid) {
    const RecordedRun onGrid(kWholeGame, defaultRanking());
    const RecordingScript exact = recordingScript(onGrid.games.at(0));
    EXPECT_EQ(exact.inexact, std::nullopt) << *exact.inexact;
    // Played by the replay tool, the script's game over is the recorded one.
    ReplaySetup setup;
    setup.ranking = defaultRanking();
    ScriptParse script = parseScript(exact.script);
    ASSERT_FALSE(script.error);
    Replay replay(std::move(setup), std::move(script.commands));
    std::ostringstream out;
    EXPECT_FALSE(replay.play(out));
    EXPECT_EQ(replay.core().state().points, 20);

    const RecordedRun late(kWholeGame, defaultRanking(), [](int n) { return n % 3 == 2 ? 1 : 0; });
    const RecordingScript offGrid = recordingScript(late.games.at(0));
    ASSERT_TRUE(offGrid.inexact);
    EXPECT_NE(offGrid.inexact->find("off the ideal 45 ms grid"), std::string::npos) << *offGrid.inexact;

    const RecordedRun second(kWholeGame + "at 60000 16\nat 60100 8\nrun 90000\n", defaultRanking());
    const RecordingScript carried = recordingScript(second.games.at(1));
    ASSERT_TRUE(carried.inexact);
}

// The folder keeps the newest 200 games and the best 20 of the others; it names files by their
// end time and points.
TEST(RecordingFolder, KeepsTheNewestAndTheBest) {
    using namespace std::chrono;
    const sys_seconds when = sys_days(2026y / December / 20) + 9h + 30min + 12s;
    EXPECT_EQ(recordingFileName(when, 1840, true), "20261220-093012Z-1840.briquo-game");
    EXPECT_EQ(recordingFileName(when, 0, false), "20261220-093012Z-0-unfinished.briquo-game");
    EXPECT_EQ(readRecordingName("20261220-093012-1840-2.briquo-game").value().points, 1840);
    EXPECT_EQ(readRecordingName("notes.txt"), std::nullopt);

    test::ScratchFolder folder;
    test::writeBytes(folder / "notes.txt", "mine");
    // 250 games, one a minute; the oldest 50 score 1000 + minute for the first 25, 0 for the rest.
    for (int minute = 0; minute < 250; ++minute) {
        char name[64];
        const int points = minute < 25 ? 1000 + minute : minute < 50 ? 0 : 10;
        std::snprintf(name, sizeof name, "20261220-%02d%02d00-%d.briquo-game", minute / 60, minute % 60,
                      points);
        test::writeBytes(folder / name, "x");
    }
    pruneRecordings(folder.path());
    const std::vector<std::string> left = test::entriesOf(folder.path());
    EXPECT_EQ(left.size(), 1u + 200u + 20u);
    EXPECT_EQ(std::count(left.begin(), left.end(), "notes.txt"), 1);
    EXPECT_EQ(std::count(left.begin(), left.end(), "20261220-000000-1000.briquo-game"), 0);  // 21st best
    EXPECT_EQ(std::count(left.begin(), left.end(), "20261220-000500-1005.briquo-game"), 1);
    EXPECT_EQ(std::count(left.begin(), left.end(), "20261220-004500-0.briquo-game"), 0);

    const RecordedRun run(kWholeGame, defaultRanking());
    const RecordingSave saved = saveRecording(folder / "new", run.games.at(0), when, 20);
    ASSERT_TRUE(saved.file) << *saved.error;
    EXPECT_EQ(saved.file->filename(), "20261220-093012Z-20.briquo-game");
    EXPECT_EQ(test::readBytes(*saved.file), recordingText(run.games.at(0)));
    const RecordingSave again = saveRecording(folder / "new", run.games.at(0), when, 20);
    ASSERT_TRUE(again.file);
    EXPECT_EQ(again.file->filename(), "20261220-093012Z-20_02.briquo-game");
    EXPECT_EQ(test::entriesOf(folder / "new").size(), 2u);  // no temporary file is left

    const RecordingSave refused = saveRecording("/proc/briquo-replays", run.games.at(0), when, 20);
    EXPECT_FALSE(refused.file);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->find('\n'), std::string::npos);
}

TEST(RecordingFolder, FollowsXdgDataHome) {
    const auto env = [](std::map<std::string, std::string> vars) {
        return [vars](const std::string& name) -> std::optional<std::string> {
            const auto it = vars.find(name);
            return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    };
    EXPECT_EQ(recordingsFolder(env({{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}})), "/d/briquo/replays");
    EXPECT_EQ(recordingsFolder(env({{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}})),
              "/h/.local/share/briquo/replays");
    EXPECT_EQ(recordingsFolder(env({})), std::nullopt);
}

}  // namespace
}  // namespace briquo::recording
