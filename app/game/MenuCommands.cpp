// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "app/game/OptionsFile.h"
#include "input/qt/KeyTracker.h"
#include "recording/BestGames.h"
#include "session/GameSession.h"
#include "text/Quoting.h"
#include "ui/qt/BestGamesDialog.h"
#include "ui/qt/ControlsDialog.h"
#include "ui/qt/FullScreen.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/HelpLanguage.h"
#include "ui/qt/MainWindow.h"

namespace briquo {

MenuCommands::MenuCommands(QApplication& app, MainWindow& window, FullScreen& fullScreen, KeyTracker& keys,
                           GameOptions options, QString language)
    : QObject(&window),
      app_(app),
      window_(window),
      fullScreen_(fullScreen),
      keys_(keys),
      options_(std::move(options)) {
    options_.language = language;
    keys_.setKeyMap(options_.keys.value_or(KeyMap::defaults()));
    GameMenu& menu = window.menu();
    (language == QLatin1String("en") ? menu.english() : menu.japanese())->setChecked(true);
    connect(menu.fullScreen(), &QAction::triggered, this, [this] { fullScreen_.toggle(); });
    connect(menu.japanese(), &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("ja")); });
    connect(menu.english(), &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("en")); });
    connect(menu.keepSettings(), &QAction::triggered, this, &MenuCommands::keepSettings);
    // A zoom chosen in the menu is the one kept, as --zoom would give it at the next start.
    connect(&menu, &GameMenu::zoomChosen, this, [this](int zoom) { options_.zoom = zoom; });
    connect(menu.controls(), &QAction::triggered, this, &MenuCommands::chooseKeys);
    menu.controls()->setEnabled(true);
}

// The card and the menu speak it at once; an open card changes its texts where it stands.
void MenuCommands::chooseLanguage(const QString& language) {
    if (loadHelpLanguage(app_, language)) {
        options_.language = language;
    }
    GameMenu& menu = window_.menu();
    (options_.language == QLatin1String("en") ? menu.english() : menu.japanese())->setChecked(true);
}

void MenuCommands::chooseKeys() {
    ControlsDialog dialog(keys_.keyMap(), &window_);
    if (dialog.exec() != QDialog::Accepted || dialog.keys() == keys_.keyMap()) {
        return;
    }
    keys_.setKeyMap(dialog.keys());
    // The game's own keys need no line.
    options_.keys = dialog.keys() == KeyMap::defaults() ? std::nullopt : std::optional(dialog.keys());
    const std::optional<std::filesystem::path> file = optionsFilePath();
    std::optional<QString> problem;
    if (!file) {
        problem = QStringLiteral("neither XDG_CONFIG_HOME nor HOME names a folder");
    } else {
        // What the file holds now stays; only its keys change.
        GameOptions kept = readOptionsFile(*file).options;
        kept.keys = options_.keys;
        problem = saveOptionsFile(*file, kept);
    }
    if (problem) {
        GameMenu::tellKept(&window_, QString(), problem);
    }
}

void MenuCommands::watchWith(WatchMaker makeWatch) {
    makeWatch_ = std::move(makeWatch);
    GameMenu& menu = window_.menu();
    connect(menu.bestGames(), &QAction::triggered, this, &MenuCommands::showBestGames, Qt::UniqueConnection);
    menu.bestGames()->setEnabled(true);
}

void MenuCommands::showBestGames() {
    const std::optional<std::filesystem::path> folder = recording::recordingsFolder();
    while (!window_.unloaded() && !window_.playerAside()) {
        BestGamesDialog list(folder ? recording::bestGames(*folder) : std::vector<recording::ListedGame>(),
                             folder ? argumentText(folder->native()) : QString(), &window_);
        if (list.exec() != QDialog::Accepted || !list.chosen() || window_.unloaded()) {
            return;
        }
        watchFromList(*list.chosen());
    }
}

void MenuCommands::watchFromList(const std::filesystem::path& file) {
    recording::RecordingLoad load = recording::loadRecordingFile(file.string());
    if (load.error) {
        QMessageBox::warning(&window_, QStringLiteral("BRIQUO"), argumentText(*load.error));
        return;
    }
    window_.setPlayerAside(argumentText(file.stem().native()));
    const std::unique_ptr<GameSession> watch = makeWatch_(std::move(*load.recording));
    window_.drive(*watch);
    // Until the watch has shown its last picture, Esc, or the end of the program.
    QEventLoop watching;
    QTimer lastPicture;
    lastPicture.setSingleShot(true);
    lastPicture.setTimerType(Qt::PreciseTimer);  // a coarse one may end the picture early
    connect(&lastPicture, &QTimer::timeout, &watching, &QEventLoop::quit);
    connect(&window_, &MainWindow::watchEnded, &watching, [&](bool departed) {
        if (departed) {
            std::fprintf(stderr, "briquo: %s plays otherwise: %s\n", shownPath(file.native()).c_str(),
                         watch->watchOutcome()->departure->c_str());
        }
        lastPicture.start(MainWindow::kLastPictureMs);
    });
    connect(&window_, &MainWindow::sessionEnded, &watching, &QEventLoop::quit);
    connect(window_.menu().stopWatching(), &QAction::triggered, &watching, &QEventLoop::quit);
    if (!window_.unloaded()) {
        watching.exec();
    }
    window_.bringPlayerBack();
}

void MenuCommands::keepSettings() {
    GameOptions kept = options_;
    if (fullScreen_.active() || kept.fullScreen) {
        kept.fullScreen = fullScreen_.active();
    }
    const bool soundOn = window_.menu().sound()->isChecked();
    if (soundOn || kept.sound) {
        kept.sound = soundOn;
    }
    const std::optional<std::filesystem::path> file = optionsFilePath();
    std::optional<QString> problem;
    if (!file) {
        problem = QStringLiteral("neither XDG_CONFIG_HOME nor HOME names a folder");
    } else {
        problem = saveOptionsFile(*file, kept);
    }
    GameMenu::tellKept(&window_, file ? argumentText(file->native()) : QString(), problem);
}

}  // namespace briquo
