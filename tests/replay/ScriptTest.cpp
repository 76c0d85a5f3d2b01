// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include "app/replay/CommandLine.h"
#include "replay/Script.h"
#include "text/Quoting.h"

namespace briquo::replay {
namespace {

using Kind = Command::Kind;

// A script reads as the commands typed, each remembering its line for the messages.
TEST(ReplayScript, ReadsEachCommandWithItsLineAndSkipsCommentsAndBlankLines) {
    const ScriptParse parsed = parseScript(
        "# a start, then a run\n"
        "\n"
        "at 0 16   # start button\r\n"
        "  run\t90\n"
        "name Ada Lovelace  # as typed\n"
        "name\n"
        "at 90 0");
    // The streamed message is evaluated only when the assertion fails, which is when `error` holds
    // a value, so the dereference never meets an empty optional.
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    // This has to be an ASSERT: the checks below index up to 4 and would read past the end of a
    // shorter list.
    ASSERT_EQ(parsed.commands.size(), 5u);
    const Command& at = parsed.commands[0];
    EXPECT_EQ(at.kind, Kind::at);
    EXPECT_EQ(at.line, 3);
    EXPECT_EQ(at.ms, 0);
    // The blanks, the `#` comment and the `\r` after the number must not make it an unexpected
    // extra word.
    EXPECT_EQ(at.mask, 16);
    EXPECT_EQ(parsed.commands[1].kind, Kind::run);
    EXPECT_EQ(parsed.commands[1].line, 4);
    // Leading blanks and a tab between the words separate as a single blank does.
    EXPECT_EQ(parsed.commands[1].ms, 90);
    EXPECT_EQ(parsed.commands[2].kind, Kind::name);
    EXPECT_EQ(parsed.commands[2].text, "Ada Lovelace");  // inner blanks kept, comment and edges not
    // A bare `name` is a valid command with an empty text, unlike a bare `run`, which is an error.
    EXPECT_EQ(parsed.commands[3].text, "");
    EXPECT_EQ(parsed.commands[4].line, 7);
}

// Two commands at the same moment are not a step back: the later `at` wins from then on.
TEST(ReplayScript, TimesMayRepeatAndTheInputLogKeepsEveryAtInOrder) {
    // The last command uses the largest time and the largest mask that are accepted. One more of
    // either, 86400001 or 256, is refused in the error table below.
    const ScriptParse parsed = parseScript("at 100 1\nat 100 2\nrun 100\nrun 100\nat 86400000 255\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    // Only the `at` commands become input changes, so the two runs drop out and three of the five
    // commands remain. Both changes at 100 are kept in script order, because LoggedInput answers
    // with the last change whose time has come, here mask 2.
    const std::vector<InputChange> log = inputChanges(parsed.commands);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].ms, 100);
    EXPECT_EQ(log[0].mask, 1);
    EXPECT_EQ(log[1].mask, 2);
    EXPECT_EQ(log[2].ms, 86400000);
    EXPECT_EQ(log[2].mask, 255);
}

// One script that must be refused, with the line it stops at, counted from 1, and the whole
// message, which is compared word for word.
struct BadScript {
    const char* text;
    int line;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadScript. Quoting keeps the newlines and control bytes of a script on one line of the test
// report.
void PrintTo(const BadScript& c, std::ostream* os) {
    *os << quotedText(c.text);
}

class ReplayScriptErrors : public testing::TestWithParam<BadScript> {};

// Every bad line stops the script at that line, with what was wrong, before anything runs.
TEST_P(ReplayScriptErrors, NameTheLineAndTheFault) {
    const ScriptParse parsed = parseScript(GetParam().text);
    // An ASSERT, since the next two lines dereference the error.
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, GetParam().line);
    EXPECT_EQ(parsed.error->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    ReplayScript, ReplayScriptErrors,
    testing::Values(
        BadScript{"run 10\njump 20\n", 2, "unknown command \"jump\" (at, run, name)"},
        BadScript{"RUN 10", 1, "unknown command \"RUN\" (at, run, name)"},
        BadScript{"x\x01y\n", 1, "unknown command \"x\\x01y\" (at, run, name)"},
        BadScript{"at 10 256", 1, "at: mask 256 is outside 0 to 255"},
        BadScript{"at 10 -1", 1, "at: mask -1 is outside 0 to 255"},
        BadScript{"at 10 0x10", 1, "at: mask \"0x10\" is not a number"},
        BadScript{"at 10 -99999999999999999999999", 1,
                  "at: mask -9999999999999999999... is outside 0 to 255"},
        BadScript{"at 10", 1, "at: an input mask is missing"},
        BadScript{"at 10 1 2", 1, "at: unexpected \"2\" after the command"},
        BadScript{"run", 1, "run: a time in ms is missing"},
        BadScript{"run -5", 1, "run: time \"-5\" is not a whole number of ms"},
        BadScript{"run 1.5", 1, "run: time \"1.5\" is not a whole number of ms"},
        BadScript{"run 5 6", 1, "run: unexpected \"6\" after the command"},
        BadScript{"run 86400001", 1, "run: time 86400001 is past the longest replay, 86400000 ms (24 hours)"},
        BadScript{"run 99999999999999999999999", 1,
                  "run: time 99999999999999999999... is past the longest replay, 86400000 ms (24 hours)"},
        BadScript{"run 500\nat 400 16\n", 2, "at: time 400 goes back before 500"},
        BadScript{"at 500 16\nrun 499\n", 2, "run: time 499 goes back before 500"}));

// Outside text in a message stays on one line and short, and a terminal shows it as text.
TEST(ReplayScript, QuotedTextEscapesControlBytesAndCutsLongText) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"a\"b\\c\td", "\"a\\x22b\\x5cc\\x09d\""},
        {"\033]0;t\007\177", "\"\\x1b]0;t\\x07\\x7f\""},
        // A C1 control in UTF-8 and a byte that is no UTF-8 are escaped; a character is kept whole.
        {"\xc2\x9b"
         "2J caf\xe9 caf\xc3\xa9",
         "\"\\xc2\\x9b2J caf\\xe9 caf\xc3\xa9\""},
        {std::string(50, 'x'), std::string("\"").append(40, 'x').append("...\"")},
        // Cut between two characters, never inside one.
        {std::string(39, 'x').append("\xc3\xa9"), std::string("\"").append(39, 'x').append("...\"")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quotedText(c.text), c.quoted);
    }
}

// One command line and what must come of it: either the three options or the fault.
struct Arguments {
    // The views own nothing. They point at string literals, which live as long as the program, so
    // the stored cases stay valid until the tests run.
    std::vector<std::string_view> args;
    // nullopt means the option was not given, which differs from an empty path.
    std::optional<std::string> random;
    std::optional<std::string> ranking;
    bool ticks;
    const char* error;  // empty: none
};

// The arguments are shown joined by blanks, as they would be typed.
void PrintTo(const Arguments& c, std::ostream* os) {
    std::string joined;
    for (const std::string_view arg : c.args) {
        // A blank goes in front of each argument but the first.
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += arg;
    }
    *os << quotedText(joined);
}

class ReplayCommandLines : public testing::TestWithParam<Arguments> {};

TEST_P(ReplayCommandLines, GiveTheOptionsOrTheFault) {
    const Arguments& a = GetParam();
    const CommandLineParse parsed = parseCommandLine(a.args);
    // A case that expects a fault ends inside this branch, so the option columns of such a case
    // are not compared.
    if (*a.error != '\0') {
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(*parsed.error, a.error);
        return;
    }
    ASSERT_FALSE(parsed.error) << *parsed.error;
    // An unset optional equals only nullopt, so an option that was not typed must stay unset.
    EXPECT_EQ(parsed.options.randomPath, a.random);
    EXPECT_EQ(parsed.options.rankingPath, a.ranking);
    EXPECT_EQ(parsed.options.printTicks, a.ticks);
}

INSTANTIATE_TEST_SUITE_P(
    ReplayCommandLine, ReplayCommandLines,
    testing::Values(
        Arguments{{}, std::nullopt, std::nullopt, false, ""},
        Arguments{{"--ticks", "--random", "r.txt", "--ranking", "scoredata"}, "r.txt", "scoredata", true, ""},
        Arguments{{"--random", "--ticks"}, "--ticks", std::nullopt, false, ""},
        Arguments{{"--random"}, std::nullopt, std::nullopt, false, "Missing value after '--random'."},
        Arguments{{"--ranking", "a", "--ranking", "b"},
                  std::nullopt,
                  std::nullopt,
                  false,
                  "--ranking is given twice"},
        Arguments{{"script.txt"},
                  std::nullopt,
                  std::nullopt,
                  false,
                  "unexpected argument 'script.txt' (the script comes on standard input)"},
        Arguments{{"--tick"}, std::nullopt, std::nullopt, false, "Unknown option 'tick'."},
        // A value after "=" as well as in the next argument, as the game takes its own.
        Arguments{{"--random=r.txt", "--ranking", "scoredata"}, "r.txt", "scoredata", false, ""},
        Arguments{{"--ranking=a=b"}, std::nullopt, "a=b", false, ""},
        Arguments{{"--random="}, std::nullopt, std::nullopt, false, "Missing value after '--random'."},
        Arguments{{"--ticks=1"}, std::nullopt, std::nullopt, false, "Unexpected value after '--ticks'."},
        Arguments{
            {"--random=a", "--random", "b"}, std::nullopt, std::nullopt, false, "--random is given twice"},
        // A single dash and a word is one unknown option, named as it was typed; a long one is named
        // without its dashes, as the game names it, with or without a value.
        Arguments{
            {"-platform", "offscreen"}, std::nullopt, std::nullopt, false, "Unknown option '-platform'."},
        Arguments{{"-random", "r.txt"}, std::nullopt, std::nullopt, false, "Unknown option '-random'."},
        Arguments{{"--zoom=2"}, std::nullopt, std::nullopt, false, "Unknown option 'zoom'."},
        // What is echoed is cut short, its control bytes escaped.
        Arguments{{"--\033[2Jx"}, std::nullopt, std::nullopt, false, "Unknown option '\\x1b[2Jx'."},
        Arguments{{"\033]0;t\007"},
                  std::nullopt,
                  std::nullopt,
                  false,
                  "unexpected argument '\\x1b]0;t\\x07' (the script comes on standard input)"},
        Arguments{{"-"},
                  std::nullopt,
                  std::nullopt,
                  false,
                  "unexpected argument '-' (the script comes on standard input)"},
        Arguments{{"--check", "a.briquo-game", "--script", "a.briquo-game"},
                  std::nullopt,
                  std::nullopt,
                  false,
                  "--check and --script exclude each other"},
        Arguments{{"--ranking", "scoredata", "--check", "a.briquo-game"},
                  std::nullopt,
                  std::nullopt,
                  false,
                  "--check takes no --random, --ranking or --ticks: a recording holds its own"},
        Arguments{{"--script", "a.briquo-game", "--ticks"},
                  std::nullopt,
                  std::nullopt,
                  false,
                  "--script takes no --random, --ranking or --ticks: a recording holds its own"}));

// --check and --script name the recording they work on.
TEST(ReplayCommandLine, TakesTheRecordingOfCheckOrScript) {
    const CommandLineParse check = parseCommandLine({"--check", "a.briquo-game"});
    ASSERT_FALSE(check.error);
    EXPECT_EQ(check.options.checkPath, "a.briquo-game");
    const CommandLineParse script = parseCommandLine({"--script", "b.briquo-game"});
    ASSERT_FALSE(script.error);
    EXPECT_EQ(script.options.scriptPath, "b.briquo-game");
    // The optional itself is compared with the text, so a parse without an error fails the check
    // and nothing empty is dereferenced.
    EXPECT_EQ(parseCommandLine({"--check"}).error, "Missing value after '--check'.");
    // The `=` spelling has to work for the recording options as well.
    const CommandLineParse joined = parseCommandLine({"--script=c.briquo-game"});
    ASSERT_FALSE(joined.error);
    EXPECT_EQ(joined.options.scriptPath, "c.briquo-game");
}

}  // namespace
}  // namespace briquo::replay
