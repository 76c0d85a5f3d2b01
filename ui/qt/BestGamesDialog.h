// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

#include "recording/BestGames.h"

class QPushButton;
class QTableWidget;

namespace briquo {

// "Best games…": the recorded games of the replays folder, best first, with when each ended, its
// points, lines and level, how long it was played and whether it was finished; a click on a
// column's head sorts by it. Watch (or a double click) closes the list with the game chosen; a
// file that cannot be read is listed, greyed, and cannot be watched.
class BestGamesDialog : public QDialog {
    Q_OBJECT

  public:
    // The columns, in the order of the table that --list prints.
    enum Column { ended, points, lines, level, played, finished, kColumns };

    BestGamesDialog(std::vector<recording::ListedGame> games, const QString& folder, QWidget* parent);

    // The game to watch, once the dialog was accepted.
    const std::optional<std::filesystem::path>& chosen() const { return chosen_; }

    QTableWidget* table() const { return table_; }
    QPushButton* watchButton() const { return watch_; }

  private:
    // The game of the selected row, if it can be watched.
    const recording::ListedGame* selectedGame() const;
    void watchSelected();

    std::vector<recording::ListedGame> games_;
    QTableWidget* table_;
    QPushButton* watch_;
    std::optional<std::filesystem::path> chosen_;
};

}  // namespace briquo
