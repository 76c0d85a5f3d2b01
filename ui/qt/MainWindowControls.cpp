// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/MainWindowControls.h"

#include <QPixmap>

#include "rules/Game.h"
#include "ui/qt/BoardWidget.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/InkCentredLabel.h"
#include "ui/qt/PauseOverlay.h"

namespace briquo {

namespace {

// The layout is designed in twips, 15 to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr QRect twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

const QColor kHelpLabelBackground(255, 128, 128);
// The help labels keep the system's default control text colour, which the game was drawn with.
const QColor kControlText(0, 0, 0);

// A text of the window, or a label that acts as a button when it is kept as one.
struct LabelPlace {
    const char* name;
    const char* text;
    QRect place;
    QFont font;
    Qt::Alignment alignment;
    QColor foreground;
    QColor background;
    ClickLabel* MainWindowControls::*button;
};

// A frame of the right column with the value it shows, a label placed inside it.
struct PanelPlace {
    Panel panel;
    const char* frame;
    const char* caption;
    QRect frameRect;
    const char* label;
    int labelWidth;  // twips
};

constexpr PanelPlace kPanels[] = {
    {Panel::hiscore, "Frame1", "Hi-Score", twips(4920, 1680, 2175, 735), "hiscore", 1935},
    {Panel::score, "Frame2", "Score", twips(4920, 2400, 2175, 735), "score", 1935},
    {Panel::lines, "Frame3", "LINES", twips(4920, 3120, 2175, 735), "lines", 1935},
    {Panel::level, "Frame5", "LEVEL", twips(4920, 3840, 1455, 735), "level", 1215},
    {Panel::linesLast, "Frame4", "L.", twips(6360, 3840, 735, 735), "llc", 495},
};

}  // namespace

// Back to front, as the design stacks them: the board cells, then the labels and images, then the
// frames and the title picture. Places are in twips; what sits in a frame is placed inside it.
void MainWindowControls::build(QWidget& window, const TileSet& tiles) {
    const QFont windowFont = fonts::windowFont();

    board = new BoardWidget(kBoardCols, kBoardRows, tiles, &window);
    board->setObjectName("mm");

    // The font's line is taller than the label: centred by the ink, the brackets keep their tops.
    startPrompt = new InkCentredLabel("[SPACEKEY]or[BUTTON1] START", &window);
    placeLabel(*startPrompt, "t1", twips(600, 4200, 3675, 240), fonts::mincho(16, true, false),
               Qt::AlignCenter);
    // The masks hide the margins and the wall's leftmost pixel column, so the well shows its walls;
    // the help labels and the version sit under the frames.
    const LabelPlace labels[] = {
        {"Label2", "", twips(0, 0, 495, 6735), windowFont, Qt::AlignLeft, Qt::white, Qt::black, nullptr},
        {"Label3", "", twips(4320, 0, 495, 6735), windowFont, Qt::AlignLeft, Qt::white, Qt::black, nullptr},
        {"hel", "HELPON", twips(6120, 6240, 975, 255), fonts::arial(15, true),
         Qt::AlignLeft | Qt::AlignVCenter, kControlText, kHelpLabelBackground, &MainWindowControls::helpOn},
        {"heloff", "HELPOFF", twips(4920, 6240, 1095, 255), fonts::pMincho(15, true),
         Qt::AlignLeft | Qt::AlignVCenter, kControlText, kHelpLabelBackground, &MainWindowControls::helpOff},
        {"Label4", "version 3.00", twips(6000, 6480, 1215, 255), windowFont, Qt::AlignLeft, Qt::white,
         Qt::black, nullptr},
    };
    for (const LabelPlace& place : labels) {
        GameLabel* label = nullptr;
        if (place.button != nullptr) {
            auto* button = new ClickLabel(QString::fromLatin1(place.text), &window);
            this->*place.button = button;
            label = button;
        } else {
            label = new GameLabel(QString::fromLatin1(place.text), &window);
        }
        placeLabel(*label, place.name, place.place, place.font, place.alignment, place.foreground,
                   place.background);
    }

    logo = makePicture(&window, "torvik", QPixmap(":/briquo/torvik.png"), 0, twips(2040, 5760, 840, 480));
    wipe = makeLabel(&window, "wipe", QString(), twips(1200, 6360, 1440, 240), windowFont, Qt::AlignLeft);

    auto* next = makeFrame(&window, "Frame7", "NEXT", twips(4920, 120, 2175, 1575));
    previewBoard = new BoardWidget(5, 5, tiles, next);
    previewBoard->setObjectName("nex");
    previewBoard->setGamePlace(QRect(twips(480, 240, 0, 0).topLeft(), previewBoard->gamePlace().size()));

    const QFont panelFont = fonts::pGothic(21, true, true);
    for (const PanelPlace& place : kPanels) {
        CaptionFrame* frame = makeFrame(&window, place.frame, place.caption, place.frameRect);
        panels[static_cast<std::size_t>(place.panel)] = makeLabel(
            frame, place.label, "0", twips(120, 240, place.labelWidth, 375), panelFont, Qt::AlignCenter);
    }

    auto* ranking = makeFrame(&window, "Frame6", "RANKING", twips(4920, 4560, 2175, 1575));
    for (int i = 0; i < kRankLines; ++i) {
        const QByteArray name = "rank" + QByteArray::number(i);
        rankLines[static_cast<std::size_t>(i)] =
            makeLabel(ranking, name.constData(), "Label5", twips(120, 240 + 240 * i, 1935, 255), windowFont,
                      Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The title frame with its big caption lies wholly behind the title picture.
    titleFrame = makeFrame(&window, "t3", QString(), twips(840, 1560, 3135, 2175));
    makeLabel(titleFrame, "t2", "BRIQUO", twips(240, 240, 2775, 1815), fonts::mincho(64, true, true),
              Qt::AlignLeft);
    titlePicture =
        makePicture(&window, "tit1", QPixmap(":/briquo/title.png"), 1, twips(240, 1080, 4530, 3030));

    // Over everything left of the panels (the well, its walls and both masks) and over the preview.
    pauseOverlay = new PauseOverlay(
        twips(0, 0, 4815, 6735), previewBoard->gamePlace().translated(next->gamePlace().topLeft()), &window);

    // The palette tiles are never shown, and the wipe bar only when a row is wiped.
    wipe->hide();
}

void MainWindowControls::showTitleOverlay(bool visible) {
    titlePicture->setVisible(visible);
    startPrompt->setVisible(visible);
    titleFrame->setVisible(visible);
    logo->setVisible(visible);
}

bool MainWindowControls::titleOverlayShown() const {
    return !titlePicture->isHidden();
}

}  // namespace briquo
