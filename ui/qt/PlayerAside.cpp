// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/PlayerAside.h"

#include <utility>

#include "rules/Board.h"
#include "ui/qt/BoardWidget.h"
#include "ui/qt/Controls.h"
#include "ui/qt/MainWindowControls.h"

namespace briquo {

namespace {
constexpr int kPreviewSide = 5;  // the NEXT preview's cells across and down
}  // namespace

void PlayerAside::setAside(GameSession& session, const MainWindowControls& shown) {
    session_ = &session;
    Picture picture;
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) {
            picture.cells.push_back(shown.board->code(col, row));
        }
    }
    for (int y = 0; y < kPreviewSide; ++y) {
        for (int x = 0; x < kPreviewSide; ++x) {
            picture.preview.push_back(shown.previewBoard->code(x, y));
        }
    }
    for (std::size_t i = 0; i < shown.panels.size(); ++i) {
        picture.panels[i] = shown.panels[i]->text();
    }
    for (std::size_t i = 0; i < shown.rankLines.size(); ++i) {
        picture.rankLines[i] = shown.rankLines[i]->text();
    }
    picture.wipe = shown.wipe->gamePlace();
    picture.wipeShown = !shown.wipe->isHidden();
    picture.titleShown = shown.titleOverlayShown();
    picture_ = std::move(picture);
}

GameSession* PlayerAside::bringBack(MainWindowControls& shownOn) {
    if (session_ == nullptr) {
        return nullptr;
    }
    for (int row = 0; row < kBoardRows; ++row) {
        for (int col = 0; col < kBoardCols; ++col) {
            shownOn.board->paintCell(col, row,
                                     picture_.cells[static_cast<std::size_t>(row * kBoardCols + col)]);
        }
    }
    for (int y = 0; y < kPreviewSide; ++y) {
        for (int x = 0; x < kPreviewSide; ++x) {
            shownOn.previewBoard->paintCell(x, y,
                                            picture_.preview[static_cast<std::size_t>(y * kPreviewSide + x)]);
        }
    }
    for (std::size_t i = 0; i < shownOn.panels.size(); ++i) {
        shownOn.panels[i]->setText(picture_.panels[i]);
    }
    for (std::size_t i = 0; i < shownOn.rankLines.size(); ++i) {
        shownOn.rankLines[i]->setText(picture_.rankLines[i]);
    }
    shownOn.wipe->setGamePlace(picture_.wipe);
    shownOn.wipe->setVisible(picture_.wipeShown);
    shownOn.showTitleOverlay(picture_.titleShown);
    return takeBack();
}

GameSession* PlayerAside::takeBack() {
    picture_ = {};
    return std::exchange(session_, nullptr);
}

}  // namespace briquo
