// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/BestGamesTable.h"

#include <cstdio>
#include <ctime>

#include "app/game/CommandLine.h"

namespace briquo {

namespace {

std::string localMoment(std::chrono::sys_seconds moment) {
    const std::time_t time = moment.time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// text right-aligned in width columns.
std::string right(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string left(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

std::string bestGamesTable(const std::vector<recording::ListedGame>& games) {
    std::string table = "date and time        points  lines  level     time  finished  file\n";
    for (const recording::ListedGame& game : games) {
        std::string line = localMoment(game.name.ended) + right(std::to_string(game.points()), 8);
        if (const std::optional<recording::GameFigures>& figures = game.figures) {
            line += right(std::to_string(figures->lines), 7) +
                    right(recording::levelText(figures->level), 7) +
                    right(recording::playedTimeText(figures->playedMs), 9);
        } else {
            line += right("-", 7) + right("-", 7) + right("-", 9);
        }
        // A name the list takes is of the game's own pattern: digits, letters and dashes, safe to print.
        line += "  " + left(game.finished() ? "yes" : "no", 8) + "  " + game.file.filename().string();
        if (!game.figures) {
            line += "  (cannot be read: " + game.problem + ")";
        }
        table += line + "\n";
    }
    return table;
}

int printBestGames() {
    const std::optional<std::filesystem::path> folder = recording::recordingsFolder();
    if (!folder) {
        std::fprintf(stderr, "briquo: --list: neither XDG_DATA_HOME nor HOME names the replays folder\n");
        return kBadCommandLine;
    }
    const std::vector<recording::ListedGame> games = recording::bestGames(*folder);
    if (games.empty()) {
        std::printf("briquo: no recorded game yet in %s\n", folder->c_str());
        return 0;
    }
    std::fputs(bestGamesTable(games).c_str(), stdout);
    return 0;
}

}  // namespace briquo
