// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The help card's language: Japanese unless English is asked for, whatever the player's locale,
// and an English card whose every text is whole on the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "tests/dialog/DialogTestSupport.h"
#include "ui/qt/HelpLanguage.h"
#include "ui/qt/SideWindows.h"

namespace briquo::test {
namespace {

// A player with an English desktop: set before the application exists, which reads it once.
const bool kEnglishLocale = [] {
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANGUAGE", "en_US:en");
    return true;
}();

// The labels of the card and their English texts; "Label10", the maker's name, is cut at the
// bottom on purpose and stays as it is in every language.
struct English {
    const char* name;
    const char* text;
};
const English kEnglish[] = {
    {"Label8", "Wipe 3 or more at once: LEVEL UP"},
    {"Label9", "Wipes its rows, full or not"},
    {"Label1", "Arrow keys"},
    {"Label2", "Turn the piece"},
    {"Label3", "L"},
    {"Label4", "Fall"},
    {"Label5", "R"},
    {"Label6", "Space or Z"},
    {"Label7", "Turn  OR  Start"},
    {"Label11", "Best at 1024 x 768"},
};

class HelpLanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kEnglishLocale);
        mainWindow.setFixedSize(495, 447);
        mainWindow.show();
    }
    void TearDown() override { loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("ja")); }

    // A card opened anew, as HELPON opens it.
    HelpWindow& openCard() {
        side.heloff_Click();
        flushDeletes();
        side.hel_Click();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(side.help()));
        return *side.help();
    }

    QWidget mainWindow;
    SideWindows side{&mainWindow, gradientTile(40), gradientTile(200)};
};

// How many pixels of the picture differ from the Japanese card as it was before it could be
// translated.
int pixelsDifferingFromTheJapaneseCard(const QImage& card) {
    const QImage reference =
        QImage(QStringLiteral(BRIQUO_HELP_CARD_JA)).convertToFormat(QImage::Format_RGB32);
    const QImage shown = card.convertToFormat(QImage::Format_RGB32);
    if (reference.size() != shown.size()) {
        return shown.width() * shown.height();
    }
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += shown.pixel(x, y) != reference.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// A card that should be that one; saved beside the test to be looked at when it is not.
void expectTheJapaneseCard(const QImage& card, const char* when) {
    const int differing = pixelsDifferingFromTheJapaneseCard(card);
    EXPECT_EQ(differing, 0) << when << " (the card shown is saved as help-card-shown.png)";
    if (differing != 0) {
        card.save(QStringLiteral("help-card-shown.png"));
    }
}

// The card as the game has it, pixel for pixel: without a word about the language, after English
// was taken back, and after a language the game does not have.
TEST_F(HelpLanguageTest, TheCardIsJapaneseWhateverTheLocaleUntilEnglishIsAsked) {
    ASSERT_EQ(QLocale::system().language(), QLocale::English);
    expectTheJapaneseCard(openCard().grab().toImage(), "with no language asked");

    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_TRUE(loadHelpLanguage(app, QStringLiteral("en")));
    EXPECT_GT(pixelsDifferingFromTheJapaneseCard(openCard().grab().toImage()), 0)
        << "English changed nothing";
    ASSERT_TRUE(loadHelpLanguage(app, QStringLiteral("ja")));
    expectTheJapaneseCard(openCard().grab().toImage(), "after English");

    ASSERT_TRUE(loadHelpLanguage(app, QStringLiteral("en")));
    for (const char* unknown : {"fr", "", "../en", "briquo_en"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(loadHelpLanguage(app, QString::fromLatin1(unknown)));
        expectTheJapaneseCard(openCard().grab().toImage(), "after a language the game does not have");
    }
}

// The text as the label draws it, with nothing to stop it at the label's edges.
QImage unclippedText(const QLabel& label) {
    QImage canvas(600, 200, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::white);
    const int flags =
        static_cast<int>(label.alignment()) | Qt::TextDontClip | (label.wordWrap() ? Qt::TextWordWrap : 0);
    painter.drawText(QRect(QPoint(0, 0), label.size()), flags, label.text());
    return canvas;
}

// Where the ink of that text lies, how much of it there is, and how much of it the card leaves
// black (cut off by the label's edges, or covered).
struct Ink {
    QRect bounds;
    int pixels = 0;
    int missingOnTheCard = 0;
};

Ink inkOf(const QLabel& label, const QImage& card) {
    const QImage text = unclippedText(label);
    const QPoint place = label.mapTo(label.window(), QPoint(0, 0));
    const QRect onCard(QPoint(0, 0), card.size());
    Ink ink;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            if (text.pixel(x, y) == qRgb(0, 0, 0)) {
                continue;
            }
            ink.bounds |= QRect(x, y, 1, 1);
            ++ink.pixels;
            const QPoint there = place + QPoint(x, y);
            ink.missingOnTheCard += !onCard.contains(there) || card.pixel(there) == qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    return ink;
}

TEST_F(HelpLanguageTest, EveryEnglishTextIsWholeInItsLabel) {
    ASSERT_TRUE(loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("en")));
    HelpWindow& card = openCard();
    const QImage shown = card.grab().toImage();
    for (const English& english : kEnglish) {
        const auto* label = card.findChild<QLabel*>(QString::fromLatin1(english.name));
        ASSERT_NE(label, nullptr) << english.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(english.text)) << english.name;

        // The font's own measure of the width, wrapped as the label wraps it. Its line box is
        // taller than the letters (two lines of it are more than the design's two-line labels),
        // so the height is told by the ink.
        const QFontMetrics metrics(label->font());
        const QRect measured = label->wordWrap() ? metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                                        Qt::TextWordWrap, label->text())
                                                 : metrics.boundingRect(label->text());
        EXPECT_LE(measured.width(), label->width()) << english.name << ": " << english.text;

        // The ink: all of it inside the label, and all of it on the card.
        const Ink ink = inkOf(*label, shown);
        EXPECT_GT(ink.pixels, 0) << english.name;
        EXPECT_TRUE(QRect(QPoint(0, 0), label->size()).contains(ink.bounds))
            << english.name << ": the ink reaches " << ink.bounds.right() << "," << ink.bounds.bottom()
            << " in a label of " << label->width() << "×" << label->height();
        EXPECT_EQ(ink.missingOnTheCard, 0) << english.name << ": the card cuts or covers the text";
    }
}

}  // namespace
}  // namespace briquo::test
