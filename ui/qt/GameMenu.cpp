// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/GameMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace briquo {

GameMenu::GameMenu(QWidget* mainWindow) : QObject(mainWindow), menu_(new QMenu(mainWindow)) {
    menu_->setObjectName("gameMenu");

    pause_ = addCommand("pauseAction");
    pause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    fullScreen_ = addCommand("fullScreenAction");
    fullScreen_->setCheckable(true);
    fullScreen_->setShortcut(Qt::Key_F11);
    helpCard_ = addCommand("helpCardAction");
    helpCard_->setCheckable(true);
    helpCard_->setShortcut(Qt::Key_F1);
    japanese_ = addCommand("japaneseAction");
    english_ = addCommand("englishAction");
    languages_ = new QActionGroup(this);
    for (QAction* language : {japanese_, english_}) {
        language->setCheckable(true);
        languages_->addAction(language);
    }
    japanese_->setChecked(true);
    sound_ = addCommand("soundAction");
    sound_->setCheckable(true);
    sound_->setEnabled(false);
    controls_ = addCommand("controlsAction");
    controls_->setEnabled(false);
    bestGames_ = addCommand("bestGamesAction");
    bestGames_->setEnabled(false);
    keepSettings_ = addCommand("keepSettingsAction");
    quit_ = addCommand("quitAction");
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Also from the name dialog, which lends it its window while the main window is disabled.
    quit_->setShortcutContext(Qt::ApplicationShortcut);
    stopWatching_ = addCommand("stopWatchingAction");
    stopWatching_->setShortcut(Qt::Key_Escape);
    // Hidden, its Esc is button 4's, as the game has it.
    stopWatching_->setVisible(false);
    openMenu_ = addCommand("openMenuAction");
    openMenu_->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});

    menu_->addAction(stopWatching_);
    menu_->addAction(pause_);
    menu_->addAction(fullScreen_);
    zoomMenu_ = menu_->addMenu(QString());
    zoomMenu_->setObjectName("zoomMenu");
    zooms_ = new QActionGroup(this);
    menu_->addSeparator();
    menu_->addAction(helpCard_);
    languageMenu_ = menu_->addMenu(QString());
    languageMenu_->setObjectName("languageMenu");
    languageMenu_->addAction(japanese_);
    languageMenu_->addAction(english_);
    menu_->addAction(sound_);
    menu_->addSeparator();
    menu_->addAction(controls_);
    menu_->addAction(bestGames_);
    menu_->addAction(keepSettings_);
    menu_->addSeparator();
    menu_->addAction(quit_);

    retranslate();
}

// Held down, a key repeats: a command that toggles takes only the press itself.
QAction* GameMenu::addCommand(const char* name) {
    auto* action = new QAction(qobject_cast<QWidget*>(parent()));
    action->setObjectName(QLatin1String(name));
    action->setAutoRepeat(false);
    action->setShortcutVisibleInContextMenu(true);
    qobject_cast<QWidget*>(parent())->addAction(action);
    return action;
}

void GameMenu::retranslate() {
    showPaused(paused_);
    fullScreen_->setText(tr("全画面表示"));
    zoomMenu_->setTitle(tr("拡大"));
    helpCard_->setText(tr("ヘルプカード"));
    languageMenu_->setTitle(tr("ヘルプの言語"));
    // Each language is named in its own words, whichever the menu speaks.
    japanese_->setText(QStringLiteral("日本語"));
    english_->setText(QStringLiteral("English"));
    sound_->setText(tr("効果音"));
    controls_->setText(tr("操作キー…"));
    bestGames_->setText(tr("ベストゲーム…"));
    keepSettings_->setText(tr("この設定を保存"));
    quit_->setText(tr("終了"));
    stopWatching_->setText(tr("見るのをやめる"));
    openMenu_->setText(tr("メニュー"));
}

void GameMenu::showZooms(const std::vector<int>& zooms, int shown) {
    for (QAction* zoom : zooms_->actions()) {
        zooms_->removeAction(zoom);
        delete zoom;
    }
    for (const int zoom : zooms) {
        QAction* item = zoomMenu_->addAction(QStringLiteral("×%1").arg(zoom));
        item->setObjectName(QStringLiteral("zoom%1").arg(zoom));
        item->setCheckable(true);
        item->setChecked(zoom == shown);
        zooms_->addAction(item);
        connect(item, &QAction::triggered, this, [this, zoom] { emit zoomChosen(zoom); });
    }
}

void GameMenu::showPaused(bool paused) {
    paused_ = paused;
    pause_->setText(paused ? tr("再開") : tr("一時停止"));
}

void GameMenu::tellKept(QWidget* window, const QString& file, const std::optional<QString>& problem) {
    if (problem) {
        QMessageBox::warning(window, QStringLiteral("BRIQUO"),
                             tr("設定を保存できませんでした:\n%1").arg(*problem));
    } else {
        QMessageBox::information(window, QStringLiteral("BRIQUO"), tr("設定を保存しました:\n%1").arg(file));
    }
}

}  // namespace briquo
