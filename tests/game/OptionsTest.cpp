// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The command line as the game reads it, and the options file under it: what is given now wins,
// a line the file cannot hold is said and passed over, and no byte of a file name is lost.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/game/CommandLine.h"
#include "app/game/OptionsFile.h"
#include "app/game/ZoomOption.h"
#include "text/Quoting.h"

namespace briquo {
namespace {

// Puts the program's name first, as a real argument list has it, so a test gives just the words
// after it and parse({}) is a bare start. The words are decoded as UTF-8, so names with other
// bytes have to go through commandLineArguments instead, as the file name test does.
CommandLine parse(std::initializer_list<const char*> words) {
    QStringList arguments{QStringLiteral("briquo")};
    for (const char* word : words) {
        arguments << QString::fromUtf8(word);
    }
    return parseCommandLine(arguments);
}

TEST(CommandLine, TakesAnOptionsValueAfterASpaceOrAnEqualsSign) {
    // Both spellings must give the same options, so one set of checks runs over the two results.
    for (const auto& words :
         {parse({"--zoom", "3", "--language", "en"}), parse({"--zoom=3", "--language=en"})}) {
        ASSERT_FALSE(words.exitStatus) << words.message.toStdString();
        EXPECT_EQ(words.options.zoom, 3);
        EXPECT_EQ(words.options.language, QStringLiteral("en"));
    }
    // The word fit shares the zoom field with the whole factors, as the value kZoomFit.
    EXPECT_EQ(parse({"--zoom=fit"}).options.zoom, kZoomFit);
    EXPECT_EQ(parse({"--fullscreen"}).options.fullScreen, true);
    // An explicit false is not the same as no value: it has to beat fullscreen=yes in the options
    // file.
    EXPECT_EQ(parse({"--windowed"}).options.fullScreen, false);
}

TEST(CommandLine, AWordAfterOneDashIsOneUnknownOptionNamedAsTyped) {
    struct Case {
        // The list only points at its words. They last as long as the table because each row is
        // initialised in place with braces.
        std::initializer_list<const char*> words;
        const char* firstLine;  // empty: the command line is taken
    };
    // A refused word of several letters is quoted with its dash, a single letter without it.
    // "--watch" takes the next word as its value even when that starts with a dash, but
    // "--watch=-x" already holds its value, so the "-geometry" after it is read as an option.
    const Case cases[] = {
        {{"-platform", "offscreen"}, "briquo: Unknown option '-platform'."},
        {{"--zoom", "2", "-zoom", "2"}, "briquo: Unknown option '-zoom'."},
        // A value is passed over, whatever it looks like.
        {{"--watch", "-recorded.briquo-game"}, ""},
        {{"--watch=-x", "-geometry"}, "briquo: Unknown option '-geometry'."},
        {{"-x"}, "briquo: Unknown option 'x'."},
        {{"--language", "fr"}, "briquo: --language takes ja or en, not \"fr\""},
        {{"--fullscreen", "--windowed"}, "briquo: --fullscreen and --windowed ask for opposites"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.words);
        // The message may run over several lines, and just the first is compared. An empty message
        // gives an empty first line.
        const std::string firstLine = line.message.section(u'\n', 0, 0).toStdString();
        if (c.firstLine[0] == '\0') {
            EXPECT_FALSE(line.exitStatus) << firstLine;
        } else {
            EXPECT_EQ(line.exitStatus, kBadCommandLine) << c.firstLine;
            EXPECT_EQ(firstLine, c.firstLine);
        }
    }
}

// What the command line echoes is cut short and escaped, so a typed argument cannot move the
// terminal's cursor or retitle its window, and a thousand bad arguments are one short line.
TEST(CommandLine, EchoesArgumentsShortAndEscapedAndNamesAFewUnknownOptions) {
    struct Case {
        std::vector<std::string> words;
        std::string firstLine;
    };
    std::vector<std::string> thousand;
    for (int i = 0; i < 1000; ++i) {
        thousand.push_back("--no" + std::to_string(i));
    }
    const Case cases[] = {
        {{"--\033[2Jx"}, "briquo: Unknown option '\\x1b[2Jx'."},
        {{"-\a"}, "briquo: Unknown option '\\x07'."},
        {{"-\033]0;t\007"}, "briquo: Unknown option '-\\x1b]0;t\\x07'."},
        {{std::string("--").append(100'000, 'z')},
         std::string("briquo: Unknown option '").append(40, 'z').append("...'.")},
        {{"--zap", "--zop", "-q"}, "briquo: Unknown options: zap, zop, q."},
        {thousand, "briquo: Unknown options: no0, no1, no2, no3, no4 and 995 more."},
        {{"--", "\033[2J"}, "briquo: unexpected argument '\\x1b[2J'"},
        {{"--zoom=\xe9\033"}, "briquo: --zoom takes a whole number from 1 to 4, or fit, not \"\\xe9\\x1b\""},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv{const_cast<char*>("briquo")};
        std::vector<std::string> words = c.words;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        const CommandLine line =
            parseCommandLine(commandLineArguments(static_cast<int>(argv.size()), argv.data()));
        EXPECT_EQ(line.exitStatus, kBadCommandLine) << c.firstLine;
        EXPECT_EQ(argumentBytes(line.message.section(u'\n', 0, 0)), c.firstLine);
    }
}

TEST(CommandLine, AFileNameKeepsEveryByteWhetherOrNotItIsUtf8) {
    // Latin-1 "café", UTF-8 "café", a lone continuation byte, a cut sequence, an overlong slash,
    // an encoded surrogate, a character past the basic plane, and escapes' own code units.
    const std::string names[] = {
        "caf\xe9",      "caf\xc3\xa9",      "a\x80z",         "\xe6\x97", "\xc0\xaf",
        "\xed\xb2\x80", "\xf0\x9f\x8e\xae", "\xed\xb3\xa9ok", "plain",
    };
    for (const std::string& name : names) {
        // A fresh string for each name, because argv needs writable characters.
        std::string argument = "--watch=" + name;
        // There is no null pointer after the last entry, unlike in main's argv, so the count of 2
        // is the only bound. The program name is a literal and must not be written to.
        char* argv[] = {const_cast<char*>("briquo"), argument.data()};
        const CommandLine line = parseCommandLine(commandLineArguments(2, argv));
        ASSERT_FALSE(line.exitStatus);
        // Compared byte for byte after the trip through text. For example, ED B3 A9 spells the
        // surrogate U+DCE9, which strict UTF-8 refuses, yet all three bytes must come back.
        EXPECT_EQ(line.options.watchFile, name);
    }
    // Valid UTF-8 reads as its text.
    EXPECT_EQ(argumentText("caf\xc3\xa9"), QStringLiteral("café"));
}

TEST(OptionsFile, ReadsEachLineAndPassesOverWhatItCannotTake) {
    const OptionsRead read = readOptionsText(
        "# kept by briquo\n"
        "zoom = fit\n"
        "\n"
        "fullscreen=maybe\n"
        "language=en\r\n"
        "colour=blue\n"
        "zoom 2\n",
        "briquo.conf");
    EXPECT_EQ(read.options.zoom, kZoomFit);
    EXPECT_FALSE(read.options.fullScreen);
    EXPECT_EQ(read.options.language, QStringLiteral("en"));
    const std::vector<std::string> problems{
        "briquo.conf line 4: fullscreen takes yes or no, not \"maybe\": passed over",
        "briquo.conf line 6: \"colour\" is no option the file keeps (zoom, fullscreen, language, sound, "
        "volume, key.left, key.right, key.up, key.down, key.button1, key.button2, key.button3, "
        "key.button4): passed over",
        "briquo.conf line 7: \"zoom 2\" is no \"name=value\": passed over",
    };
    EXPECT_EQ(read.problems, problems);

    // A bad value leaves what an earlier line set.
    const OptionsRead twice = readOptionsText("zoom=2\nzoom=9\n", "f");
    EXPECT_EQ(twice.options.zoom, 2);
    ASSERT_EQ(twice.problems.size(), 1U);
}

// Whatever a file holds, what the game says about it is a few short lines that a terminal shows
// as text: the first bad lines one by one, then how many more.
TEST(OptionsFile, SaysAFewBadLinesShortAndEscapedThenCountsTheRest) {
    std::string many = "zoom=2\n";
    for (int i = 0; i < 1000; ++i) {
        many += "x\n";
    }
    many += "language=en\n";
    const OptionsRead read = readOptionsText(many, "f");
    EXPECT_EQ(read.options.zoom, 2);
    EXPECT_EQ(read.options.language, QStringLiteral("en")) << "a good line after the bad ones still counts";
    ASSERT_EQ(read.problems.size(), 6U);
    EXPECT_EQ(read.problems[4], "f line 6: \"x\" is no \"name=value\": passed over");
    EXPECT_EQ(read.problems[5], "f: 995 more lines it cannot take: passed over");

    struct Case {
        std::string line;
        std::string problem;
    };
    const Case cases[] = {
        {"language=\033]0;owned\007", "language takes ja or en, not \"\\x1b]0;owned\\x07\""},
        {"\033[2J", "\"\\x1b[2J\" is no \"name=value\""},
        // A C1 control in UTF-8, a byte that is no UTF-8, and a character that is, kept whole.
        {"zoom=\xc2\x9b"
         "2J\xe9 caf\xc3\xa9",
         "zoom takes a whole number from 1 to 4, or fit, not \"\\xc2\\x9b2J\\xe9 caf\xc3\xa9\""},
        {std::string("language=").append(50'000, 'a'),
         std::string("language takes ja or en, not \"").append(40, 'a').append("...\"")},
        {std::string(39, 'k').append("\xc3\xa9=1"),
         std::string("\"").append(39, 'k').append(
             "...\" is no option the file keeps (zoom, fullscreen, language, sound, volume, key.left, "
             "key.right, key.up, key.down, key.button1, key.button2, key.button3, key.button4)")},
    };
    for (const Case& c : cases) {
        const OptionsRead one = readOptionsText(c.line, "f");
        ASSERT_EQ(one.problems.size(), 1U) << quotedText(c.line);
        EXPECT_EQ(one.problems[0], "f line 1: " + c.problem + ": passed over");
    }
}

TEST(OptionsFile, TheCommandLineWinsAndWhatItLeavesUnsetComesFromTheFile) {
    const OptionsRead saved = readOptionsText("zoom=3\nfullscreen=yes\nlanguage=en\n", "f");
    const GameOptions options = withSavedOptions(parse({"--zoom", "1", "--windowed"}).options, saved.options);
    EXPECT_EQ(options.zoom, 1);
    EXPECT_EQ(options.fullScreen, false);
    EXPECT_EQ(options.language, QStringLiteral("en"));
    EXPECT_EQ(withSavedOptions(parse({}).options, saved.options).zoom, 3);
}

// The sound is on or off and its volume a whole number from 0 to 100; a bad value is said and
// passed over, and --sound wins over a file that keeps it off.
TEST(OptionsFile, KeepsTheSoundAndItsVolume) {
    struct Case {
        std::string line;
        std::optional<bool> sound;
        std::optional<int> volume;
        std::string problem;  // none when empty
    };
    const Case cases[] = {
        {"sound=yes", true, std::nullopt, ""},
        {"sound=no", false, std::nullopt, ""},
        {"sound=loud", std::nullopt, std::nullopt, "sound takes yes or no, not \"loud\""},
        {"volume=0", std::nullopt, 0, ""},
        {"volume = 100", std::nullopt, 100, ""},
        {"volume=101", std::nullopt, std::nullopt, "volume takes a whole number from 0 to 100, not \"101\""},
        {"volume=-1", std::nullopt, std::nullopt, "volume takes a whole number from 0 to 100, not \"-1\""},
        {"volume=50%", std::nullopt, std::nullopt, "volume takes a whole number from 0 to 100, not \"50%\""},
    };
    for (const Case& c : cases) {
        const OptionsRead read = readOptionsText(c.line, "f");
        EXPECT_EQ(read.options.sound, c.sound) << c.line;
        EXPECT_EQ(read.options.volume, c.volume) << c.line;
        EXPECT_EQ(read.problems, c.problem.empty()
                                     ? std::vector<std::string>{}
                                     : std::vector<std::string>{"f line 1: " + c.problem + ": passed over"});
    }

    const OptionsRead off = readOptionsText("sound=no\nvolume=30\n", "f");
    const GameOptions options = withSavedOptions(parse({"--sound"}).options, off.options);
    EXPECT_EQ(options.sound, true);
    EXPECT_EQ(options.volume, 30);
    EXPECT_EQ(withSavedOptions(parse({}).options, off.options).sound, false);
    EXPECT_FALSE(parse({}).options.sound) << "no option, no sound";
    EXPECT_EQ(optionsText(options),
              "# BRIQUO's remembered choices, written by briquo --save-options.\n"
              "sound=yes\nvolume=30\n");
}

// The player's keys: each line gives one input its keys, taken from whichever input held them;
// inputs without a line keep the game's own keys, and a line the game cannot take is passed over
// whole.
TEST(OptionsFile, KeyLinesGiveEachInputThePlayersKeys) {
    const OptionsRead read = readOptionsText(
        "key.left=A\n"
        "key.button1=J or Space\n"
        "key.button3=\n"
        "key.down=Z or S\n"
        "key.right=A or B or C\n"
        "key.up=P\n"
        "key.button2=Foo\n"
        "key.button4=V or V\n"
        "key.up=Ctrl+Q\n",
        "f");
    ASSERT_TRUE(read.options.keys);
    const KeyMap& keys = *read.options.keys;
    EXPECT_EQ(keys.keyFor(Qt::Key_A), Key::Left);
    EXPECT_EQ(keys.keyFor(Qt::Key_Left), std::nullopt);
    EXPECT_EQ(keys.keyFor(Qt::Key_J), Key::Z);
    EXPECT_EQ(keys.keyFor(Qt::Key_Space), Key::Space);
    EXPECT_EQ(keys.qtKey({GameInput::button3, 0}), 0) << "an empty line leaves the input without keys";
    EXPECT_EQ(keys.qtKey({GameInput::button3, 1}), 0);
    EXPECT_EQ(keys.keyFor(Qt::Key_Z), Key::Down);
    EXPECT_EQ(keys.keyFor(Qt::Key_S), Key::Down) << "a direction takes two keys too";
    EXPECT_EQ(keys.keyFor(Qt::Key_Right), Key::Right) << "a line passed over changes nothing";
    EXPECT_EQ(keys.keyFor(Qt::Key_Return), Key::Enter);
    const std::vector<std::string> problems{
        "f line 5: key.right takes at most 2 keys, not \"A or B or C\": passed over",
        "f line 6: key.up cannot take \"P\": it is one of the game's commands: passed over",
        "f line 7: key.button2 takes key names, and \"Foo\" is none: passed over",
        "f line 8: key.button4 names \"V\" twice: passed over",
        "f line 9: key.up takes key names, and \"Ctrl+Q\" is none: passed over",
    };
    EXPECT_EQ(read.problems, problems);

    EXPECT_FALSE(readOptionsText("zoom=2\n", "f").options.keys) << "no key line, the game's own keys";
}

TEST(OptionsFile, SavedKeysReadBackLineByLine) {
    GameOptions options;
    KeyMap keys = KeyMap::defaults();
    keys.assign({GameInput::button1, 1}, Qt::Key_Hiragana_Katakana);  // a name with a space in it
    keys.assign({GameInput::left, 0}, Qt::Key_Comma);
    keys.assign({GameInput::button3, 1}, 0);
    keys.assign({GameInput::right, 1}, Qt::Key_D);
    options.keys = keys;
    const QByteArray text = optionsText(options);
    EXPECT_TRUE(text.contains("\nkey.button1=Z or Hiragana Katakana\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nkey.left=,\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nkey.right=Right or D\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nkey.button2=X or Return\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nkey.button3=C\n")) << text.toStdString();
    const OptionsRead read = readOptionsText(text.toStdString(), "f");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.options.keys, keys);
    EXPECT_FALSE(optionsText(GameOptions{}).contains("key.")) << "keys never chosen are not written";
}

class OptionsFileOnDisk : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    std::filesystem::path file() const {
        return std::filesystem::path(folder_.path().toStdString()) / "briquo" / "briquo.conf";
    }
    void write(const std::string& text) const {
        std::filesystem::create_directories(file().parent_path());
        std::ofstream(file(), std::ios::binary) << text;
    }

  private:
    QTemporaryDir folder_;
};

TEST_F(OptionsFileOnDisk, WhatIsSavedReadsBackAndNothingElseIsWritten) {
    EXPECT_TRUE(readOptionsFile(file()).problems.empty()) << "a missing file is no problem";

    GameOptions options = parse({"--zoom=fit", "--fullscreen"}).options;
    ASSERT_FALSE(saveOptionsFile(file(), options));
    const OptionsRead read = readOptionsFile(file());
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.options.zoom, kZoomFit);
    EXPECT_EQ(read.options.fullScreen, true);
    EXPECT_FALSE(read.options.language) << "an option not given is not written";
    EXPECT_FALSE(read.options.watchFile);
}

// Only a small regular file is read: anything else in its place is one line, and nothing waits on
// it (a named pipe with no writer would hold the game before its window for good).
TEST_F(OptionsFileOnDisk, PassesOverWhatIsNoSmallRegularFileInOneLine) {
    const std::string largest = std::string("zoom=2\n").append(kOptionsFileMaxBytes - 7, '#');
    write(largest);
    EXPECT_TRUE(readOptionsFile(file()).problems.empty()) << "a file of the largest size is read";
    EXPECT_EQ(readOptionsFile(file()).options.zoom, 2);

    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string problem;
    };
    const Case cases[] = {
        {"one byte too many", [&](const auto&) { write(largest + "\n"); }, "longer than 65536 bytes"},
        {"a named pipe", [](const auto& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         "a named pipe, not a regular file"},
        {"a link to /dev/zero", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "a device, not a regular file"},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f); },
         "a folder, not a regular file"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(file());
        std::filesystem::create_directories(file().parent_path());
        c.make(file());
        const OptionsRead read = readOptionsFile(file());
        EXPECT_EQ(read.problems,
                  std::vector<std::string>{file().native() + ": " + c.problem + ": passed over"})
            << c.what;
        EXPECT_FALSE(read.options.zoom) << c.what;
    }
}

TEST(OptionsFile, LivesInTheXdgConfigFolderOrUnderHome) {
    struct Case {
        const char* config;  // nullptr: unset
        const char* home;
        std::optional<std::filesystem::path> file;
    };
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/briquo/briquo.conf"},
        {nullptr, "/home/p", "/home/p/.config/briquo/briquo.conf"},
        // A relative XDG_CONFIG_HOME is invalid and ignored.
        {"cfg", "/home/p", "/home/p/.config/briquo/briquo.conf"},
        {nullptr, nullptr, std::nullopt},
    };
    // setenv cannot take a null pointer, and an unset variable is a different case from an empty
    // one.
    const auto set = [](const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    };
    // Copied into strings before the loop, since changing the environment can invalidate what
    // getenv returned. Both values are put back at the end because the environment is shared by
    // the whole process.
    const std::string config =
        std::getenv("XDG_CONFIG_HOME") != nullptr ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        set("XDG_CONFIG_HOME", c.config);
        set("HOME", c.home);
        // EXPECT rather than ASSERT, so a failing row does not return before the variables are
        // restored.
        EXPECT_EQ(optionsFilePath(), c.file)
            << (c.config ? c.config : "unset") << ' ' << (c.home ? c.home : "unset");
    }
    set("XDG_CONFIG_HOME", config.empty() ? nullptr : config.c_str());
    set("HOME", home.empty() ? nullptr : home.c_str());
}

}  // namespace
}  // namespace briquo
