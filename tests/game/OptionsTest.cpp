// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The command line as the game reads it, and the options file under it: what is given now wins,
// a line the file cannot hold is said and passed over, and no byte of a file name is lost.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "app/game/CommandLine.h"
#include "app/game/OptionsFile.h"
#include "app/game/ZoomOption.h"

namespace briquo {
namespace {

CommandLine parse(std::initializer_list<const char*> words) {
    QStringList arguments{QStringLiteral("briquo")};
    for (const char* word : words) {
        arguments << QString::fromUtf8(word);
    }
    return parseCommandLine(arguments);
}

TEST(CommandLine, TakesAnOptionsValueAfterASpaceOrAnEqualsSign) {
    for (const auto& words :
         {parse({"--zoom", "3", "--language", "en"}), parse({"--zoom=3", "--language=en"})}) {
        ASSERT_FALSE(words.exitStatus) << words.message.toStdString();
        EXPECT_EQ(words.options.zoom, 3);
        EXPECT_EQ(words.options.language, QStringLiteral("en"));
    }
    EXPECT_EQ(parse({"--zoom=fit"}).options.zoom, kZoomFit);
    EXPECT_EQ(parse({"--fullscreen"}).options.fullScreen, true);
    EXPECT_EQ(parse({"--windowed"}).options.fullScreen, false);
}

TEST(CommandLine, AWordAfterOneDashIsOneUnknownOptionNamedAsTyped) {
    struct Case {
        std::initializer_list<const char*> words;
        const char* firstLine;  // empty: the command line is taken
    };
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
        const std::string firstLine = line.message.section(u'\n', 0, 0).toStdString();
        if (c.firstLine[0] == '\0') {
            EXPECT_FALSE(line.exitStatus) << firstLine;
        } else {
            EXPECT_EQ(line.exitStatus, kBadCommandLine) << c.firstLine;
            EXPECT_EQ(firstLine, c.firstLine);
        }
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
        std::string argument = "--watch=" + name;
        char* argv[] = {const_cast<char*>("briquo"), argument.data()};
        const CommandLine line = parseCommandLine(commandLineArguments(2, argv));
        ASSERT_FALSE(line.exitStatus);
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
        "language=en\n"
        "colour=blue\n"
        "zoom 2\n",
        QStringLiteral("briquo.conf"));
    EXPECT_EQ(read.options.zoom, kZoomFit);
    EXPECT_FALSE(read.options.fullScreen);
    EXPECT_EQ(read.options.language, QStringLiteral("en"));
    const std::vector<QString> problems{
        QStringLiteral("briquo.conf line 4: fullscreen takes yes or no, not \"maybe\": passed over"),
        QStringLiteral(
            "briquo.conf line 6: colour is no option the file keeps (zoom, fullscreen, language): passed "
            "over"),
        QStringLiteral("briquo.conf line 7: \"zoom 2\" is no \"name=value\": passed over"),
    };
    EXPECT_EQ(read.problems, problems);

    // A bad value leaves what an earlier line set.
    const OptionsRead twice = readOptionsText("zoom=2\nzoom=9\n", QStringLiteral("f"));
    EXPECT_EQ(twice.options.zoom, 2);
    ASSERT_EQ(twice.problems.size(), 1U);
}

TEST(OptionsFile, TheCommandLineWinsAndWhatItLeavesUnsetComesFromTheFile) {
    const OptionsRead saved = readOptionsText("zoom=3\nfullscreen=yes\nlanguage=en\n", QStringLiteral("f"));
    const GameOptions options = withSavedOptions(parse({"--zoom", "1", "--windowed"}).options, saved.options);
    EXPECT_EQ(options.zoom, 1);
    EXPECT_EQ(options.fullScreen, false);
    EXPECT_EQ(options.language, QStringLiteral("en"));
    EXPECT_EQ(withSavedOptions(parse({}).options, saved.options).zoom, 3);
}

TEST(OptionsFile, WhatIsSavedReadsBackAndNothingElseIsWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path file =
        std::filesystem::path(folder.path().toStdString()) / "briquo" / "briquo.conf";
    EXPECT_TRUE(readOptionsFile(file).problems.empty()) << "a missing file is no problem";

    GameOptions options = parse({"--zoom=fit", "--fullscreen"}).options;
    ASSERT_FALSE(saveOptionsFile(file, options));
    const OptionsRead read = readOptionsFile(file);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.options.zoom, kZoomFit);
    EXPECT_EQ(read.options.fullScreen, true);
    EXPECT_FALSE(read.options.language) << "an option not given is not written";
    EXPECT_FALSE(read.options.watchFile);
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
    const auto set = [](const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    };
    const std::string config =
        std::getenv("XDG_CONFIG_HOME") != nullptr ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        set("XDG_CONFIG_HOME", c.config);
        set("HOME", c.home);
        EXPECT_EQ(optionsFilePath(), c.file)
            << (c.config ? c.config : "unset") << ' ' << (c.home ? c.home : "unset");
    }
    set("XDG_CONFIG_HOME", config.empty() ? nullptr : config.c_str());
    set("HOME", home.empty() ? nullptr : home.c_str());
}

}  // namespace
}  // namespace briquo
