// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The main window's commands: the context menu a right click opens, its items and their checks
// in the help card's language, and the shortcuts that work with no menu open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <filesystem>

#include "tests/dialog/DialogTestSupport.h"
#include "tests/support/WindowFixture.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/HelpLanguage.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/RankingDialog.h"

namespace briquo::test {
namespace {

// Where the menu's pictures go for a look, when BRIQUO_MENU_SHOTS names a folder.
void keepShot(const QImage& image, const char* name) {
    const QByteArray folder = qgetenv("BRIQUO_MENU_SHOTS");
    if (!folder.isEmpty()) {
        image.save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) + QStringLiteral(".png"));
    }
}

QImage grabbed(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the rectangle differ from the colour at its top left: ink on a plain ground.
int inkPixels(const QImage& image, const QRect& area) {
    const QRgb ground = image.pixel(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ink += image.pixel(x, y) != ground ? 1 : 0;
        }
    }
    return ink;
}

class MenuTest : public WindowFixture {
  protected:
    void TearDown() override {
        loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("ja"));
        WindowFixture::TearDown();
        flushDeletes();
    }

    GameMenu& menu() { return window->menu(); }

    // The offscreen platform leaves a closed menu active: the keys go back to the window.
    bool activate() {
        window->activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }, 5000);
    }

    HelpWindow* openCard() const {
        flushDeletes();
        return window->findChild<HelpWindow*>();
    }
};

// The menu's items top to bottom, in the card's two languages, with the shortcut each shows.
struct Item {
    const char* name;
    const char* japanese;
    const char* english;
    const char* shortcut;  // as the item shows it; "" for none
};
const Item kItems[] = {
    {"pauseAction", "一時停止", "Pause", "P"},
    {"fullScreenAction", "全画面表示", "Full screen", "F11"},
    {"zoomMenu", "拡大", "Zoom", ""},
    {"helpCardAction", "ヘルプカード", "Help card", "F1"},
    {"languageMenu", "ヘルプの言語", "Help language", ""},
    {"soundAction", "効果音", "Sound", ""},
    {"controlsAction", "操作キー…", "Controls…", ""},
    {"bestGamesAction", "ベストゲーム…", "Best games…", ""},
    {"keepSettingsAction", "この設定を保存", "Keep these settings", ""},
    {"quitAction", "終了", "Quit", "Ctrl+Q"},
};

// The items as the menu shows them, separators left out; a submenu by its own name.
std::vector<QAction*> itemsOf(const QMenu& menu) {
    std::vector<QAction*> items;
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            items.push_back(action);
        }
    }
    return items;
}

QString nameOf(const QAction& item) {
    return item.menu() != nullptr ? item.menu()->objectName() : item.objectName();
}

// Where an item's shortcut would stand: right of its text (which begins where the texts of all
// items begin) and left of a submenu's arrow.
QRect beyondTheText(const QMenu& menu, const QAction& item, int textLeft) {
    const QRect row = menu.actionGeometry(const_cast<QAction*>(&item));
    const int left = textLeft + QFontMetrics(menu.font()).horizontalAdvance(item.text()) + 4;
    return {left, row.top() + 2, row.right() - 16 - left, row.height() - 4};
}

// The first column of the row that holds ink: where an item's text begins when it has no box.
int firstInkColumn(const QImage& image, const QRect& row) {
    for (int x = row.left(); x <= row.right(); ++x) {
        if (inkPixels(image, QRect(x, row.top() + 2, 1, row.height() - 4)) > 0) {
            return x;
        }
    }
    return -1;
}

// Every item is there in the card's language, each shows its shortcut right of its text, and no
// other item draws anything there.
TEST_F(MenuTest, ARightClickOpensTheMenuWithEveryItemAndItsShortcutInTheCardsLanguage) {
    for (const char* language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(loadHelpLanguage(*QCoreApplication::instance(), QLatin1String(language)));
        const bool english = QLatin1String(language) == QLatin1String("en");
        ASSERT_TRUE(rightClickAndLook([&](QMenu& open) {
            const QImage shot = grabbed(open);
            keepShot(shot, english ? "menu-en" : "menu-ja");
            const std::vector<QAction*> items = itemsOf(open);
            ASSERT_EQ(items.size(), std::size(kItems));
            const int textLeft = firstInkColumn(shot, open.actionGeometry(items[6]));  // Controls…
            ASSERT_GT(textLeft, 0);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const Item& item = kItems[i];
                SCOPED_TRACE(item.name);
                EXPECT_EQ(nameOf(*items[i]), QLatin1String(item.name));
                EXPECT_EQ(items[i]->text(), QString::fromUtf8(english ? item.english : item.japanese));
                EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::NativeText),
                          QLatin1String(item.shortcut));
                EXPECT_GT(inkPixels(shot, open.actionGeometry(items[i])), 0) << "the item shows nothing";
                const int shortcutInk = inkPixels(shot, beyondTheText(open, *items[i], textLeft));
                if (*item.shortcut != '\0') {
                    EXPECT_GT(shortcutInk, 0) << "the shortcut is not shown";
                } else {
                    EXPECT_EQ(shortcutInk, 0) << "something is drawn where no shortcut is";
                }
            }
        }));
    }
}

// A box's picture: a square at the left of the item's row, where Qt draws its check, inside the
// menu's frame and left of the text.
QImage checkArea(const QImage& shot, const QMenu& menu, QAction* item) {
    const QRect row = menu.actionGeometry(item);
    return shot.copy(row.left() + 2, row.top() + 1, row.height() - 2, row.height() - 2);
}

// The checks show what holds now: the help card open or not, full screen or not, the card's
// language; each follows when it changes, whoever changed it.
TEST_F(MenuTest, TheChecksShowTheHelpCardTheFullScreenAndTheLanguage) {
    struct Boxes {
        QImage card, fullScreen;
    };
    const auto boxes = [&] {
        Boxes seen;
        EXPECT_TRUE(rightClickAndLook([&](QMenu& open) {
            const QImage shot = grabbed(open);
            EXPECT_GE(firstInkColumn(shot, open.actionGeometry(menu().controls())),
                      open.actionGeometry(menu().controls()).height())
                << "the texts begin inside the boxes' squares";
            seen.card = checkArea(shot, open, menu().helpCard());
            seen.fullScreen = checkArea(shot, open, menu().fullScreen());
        }));
        return seen;
    };
    const Boxes atStart = boxes();
    EXPECT_FALSE(menu().helpCard()->isChecked());
    EXPECT_EQ(atStart.card, atStart.fullScreen) << "two unchecked boxes look alike";
    EXPECT_GT(inkPixels(atStart.card, atStart.card.rect()), 0) << "no box is drawn";

    window->hel_Click();  // HELPON, not the menu
    const Boxes cardOpen = boxes();
    EXPECT_TRUE(menu().helpCard()->isChecked());
    EXPECT_NE(cardOpen.card, atStart.card) << "the open card is not checked";
    EXPECT_EQ(cardOpen.fullScreen, atStart.fullScreen);

    window->heloff_Click();
    window->setWindowState(Qt::WindowFullScreen);
    const Boxes fullScreen = boxes();
    EXPECT_TRUE(menu().fullScreen()->isChecked());
    EXPECT_EQ(fullScreen.card, atStart.card) << "the closed card is still checked";
    EXPECT_EQ(fullScreen.fullScreen, cardOpen.card) << "full screen is not checked as the card was";
    window->setWindowState(Qt::WindowNoState);

    // The languages are one choice, in their own submenu.
    const auto languageBoxes = [&] {
        QMenu& languages = *menu().languageMenu();
        languages.popup(window->mapToGlobal(QPoint(100, 100)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&languages));
        const QImage shot = grabbed(languages);
        keepShot(shot, "languages");
        languages.hide();
        return std::pair(checkArea(shot, languages, menu().japanese()),
                         checkArea(shot, languages, menu().english()));
    };
    const auto [japanese, english] = languageBoxes();
    EXPECT_NE(japanese, english) << "the card's Japanese is not checked";
    menu().english()->trigger();
    EXPECT_TRUE(menu().english()->isChecked());
    EXPECT_FALSE(menu().japanese()->isChecked());
    const auto [japaneseAfter, englishAfter] = languageBoxes();
    EXPECT_EQ(japaneseAfter, english);
    EXPECT_EQ(englishAfter, japanese);
}

// Opening the menu in a game pauses it, as leaving the window does, and it stays paused when the
// menu closes; its first item then resumes. On the title nothing pauses, and there is nothing to
// pause.
TEST_F(MenuTest, TheMenuPausesAGameInPlayAndNotTheTitle) {
    waitForTitle();
    ASSERT_TRUE(rightClickAndLook([&](QMenu&) {
        EXPECT_FALSE(window->paused());
        EXPECT_FALSE(menu().pause()->isEnabled());
    }));
    EXPECT_TRUE(menu().pause()->isEnabled()) << "P would do nothing after the menu";

    startGame();
    ASSERT_TRUE(rightClickAndLook([&](QMenu&) {
        EXPECT_TRUE(window->paused());
        EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("pause"))->isVisible());
        EXPECT_TRUE(menu().pause()->isEnabled());
        EXPECT_EQ(menu().pause()->text(), QStringLiteral("再開"));
    }));
    EXPECT_TRUE(window->paused());
    const std::int16_t row = session->core().state().pieceRow;
    advance(1000);
    EXPECT_EQ(session->core().state().pieceRow, row) << "the piece fell with the menu closed";
    menu().pause()->trigger();
    EXPECT_FALSE(window->paused());
}

// The Menu key and Shift+F10 open the same menu, and pause the same way.
TEST_F(MenuTest, TheMenuKeyAndShiftF10OpenTheMenu) {
    startGame();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                              {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            opened = open == menu().menu();
            if (open != nullptr) {
                QTest::keyClick(open, Qt::Key_Escape);
            }
        });
        QTest::keyClick(window.get(), key, modifiers);
        EXPECT_TRUE(opened);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(window->paused());
        menu().pause()->trigger();
        ASSERT_TRUE(activate());
    }
}

// F1 shows the help card and hides it, as HELPON and HELPOFF do; the window keeps the keys.
TEST_F(MenuTest, F1ShowsAndHidesTheHelpCard) {
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpWindow* card = openCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(card));
    EXPECT_TRUE(menu().helpCard()->isChecked());
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(openCard(), nullptr);
    EXPECT_FALSE(menu().helpCard()->isChecked());
}

// A language chosen while playing: the menu speaks it at once, and an open card changes its
// texts where it stands.
TEST_F(MenuTest, ALanguageChosenTakesEffectAtOnceInTheMenuAndAnOpenCard) {
    window->hel_Click();
    HelpWindow* card = openCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("en")));
    QCoreApplication::sendPostedEvents();  // the windows learn of it from the event loop
    EXPECT_EQ(menu().quit()->text(), QStringLiteral("Quit"));
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Arrow keys"));
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("Space or Z"));
    ASSERT_TRUE(loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("ja")));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(menu().quit()->text(), QStringLiteral("終了"));
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("カーソルキー"));
}

}  // namespace
}  // namespace briquo::test
