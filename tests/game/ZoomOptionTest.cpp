// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The value of --zoom, and the zoom a screen holds: the window and its help card side by side,
// their frames not zoomed, never past the screen's free area.

#include <gtest/gtest.h>

#include "app/game/ZoomOption.h"

namespace briquo {
namespace {

TEST(ZoomOption, TakesFitOrAWholeFactorFromOneToFourAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<int> factor;
    };
    const Case cases[] = {
        {"1", 1},
        {"4", 4},
        {"2", 2},
        {"fit", kZoomFit},
        {"Fit", std::nullopt},
        {"0", std::nullopt},
        {"5", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
        {"2x", std::nullopt},
        {"-1", std::nullopt},
        {" 2", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseZoom(c.text), c.factor) << '"' << c.text << '"';
    }
}

// openbox's frame: one pixel round, a title bar of 20 above.
constexpr FrameExtents kOpenbox{1, 1, 20, 1};

TEST(ZoomFit, TheLargestZoomAtWhichWindowAndCardFitTheFreeArea) {
    struct Case {
        const char* screen;
        ScreenSize free;
        FrameExtents frame;
        int asked;
        int zoom;
    };
    const Case cases[] = {
        {"1024x768 holds zoom 1 only", {1024, 768}, kOpenbox, 2, 1},
        {"1920x1080: 3 is too tall", {1920, 1080}, kOpenbox, 3, 2},
        {"1920x1080 gives zoom 2 as asked", {1920, 1080}, kOpenbox, 2, 2},
        {"a smaller zoom is never raised", {3840, 2160}, kOpenbox, 1, 1},
        {"3840x2160 holds zoom 4", {3840, 2160}, kOpenbox, 4, 4},
        // 2 × 447 + 21 = 915: one pixel less of height and zoom 2 no longer fits.
        {"exactly tall enough", {1342, 915}, kOpenbox, 2, 2},
        {"one pixel short in height", {1342, 914}, kOpenbox, 2, 1},
        // 2 × (495 + 174) + 2 × 2 = 1342: the card's frame counts too.
        {"one pixel short in width", {1341, 915}, kOpenbox, 2, 1},
        // Where the card is drawn inside the main window, only that window's frame counts: 1340.
        {"one frame across with the card inside", {1340, 915}, {1, 1, 20, 1, 1}, 2, 2},
        {"a panel's height taken", {1920, 1080 - 166}, kOpenbox, 2, 1},
        {"no window manager: no frame", {1338, 894}, {}, 2, 2},
        {"a frame wider than the screen's margin", {1920, 1080}, {40, 40, 200, 40}, 2, 1},
        {"smaller than zoom 1: zoom 1 all the same", {640, 480}, kOpenbox, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(largestZoomThatFits(c.asked, c.free, c.frame), c.zoom) << c.screen;
    }
}

TEST(ZoomFit, ChoiceSaysInOneLineWhyTheZoomIsLessThanAsked) {
    struct Case {
        const char* what;
        int asked;
        std::optional<ScreenSize> free;
        int zoom;
        std::optional<std::string> note;
    };
    const Case cases[] = {
        {"fits: nothing said", 2, ScreenSize{1920, 1080}, 2, std::nullopt},
        {"too large", 3, ScreenSize{1920, 1080}, 2,
         "--zoom 3 needs 2011x1362 pixels with the help card, more than the screen's free 1920x1080: zoom 2"},
        {"fit takes the largest, quietly", kZoomFit, ScreenSize{3840, 2160}, 4, std::nullopt},
        {"fit on a small screen", kZoomFit, ScreenSize{1024, 768}, 1, std::nullopt},
        {"fit where nothing fits", kZoomFit, ScreenSize{600, 400}, 1,
         "zoom 1 needs 673x468 pixels with the help card, more than the screen's free 600x400"},
        {"off X11 the asked zoom is taken", 3, std::nullopt, 3, std::nullopt},
        {"off X11 fit is zoom 1", kZoomFit, std::nullopt, 1,
         "--zoom fit: the screen's size is not known here: zoom 1"},
    };
    for (const Case& c : cases) {
        const ZoomChoice choice = chooseZoom(c.asked, c.free, kOpenbox);
        EXPECT_EQ(choice.zoom, c.zoom) << c.what;
        EXPECT_EQ(choice.note, c.note) << c.what;
    }
}

TEST(ZoomFit, FullScreenTakesTheLargestWholeZoomWithRoomForTheCardBeside) {
    struct Case {
        ScreenSize screen;
        int cardWidth;  // the card's window, frame included
        int zoom;
        int left;
    };
    const Case cases[] = {
        {{1024, 768}, 176, 1, 264},
        {{1920, 1080}, 176, 2, 465},
        {{3840, 2160}, 350, 4, 930},
        // 5:4: zoom 2 is 990 wide, and the card needs 176 of the 290 left: the picture moves left
        // of the centre, by what the card needs.
        {{1280, 1024}, 176, 2, 114},
        // Too narrow for zoom 2 with its card beside it.
        {{1100, 1024}, 176, 1, 302},
        {{800, 600}, 176, 1, 129},
    };
    for (const Case& c : cases) {
        const int zoom = fullScreenZoom(c.screen, c.cardWidth);
        EXPECT_EQ(zoom, c.zoom) << sizeText(c.screen);
        EXPECT_EQ(fullScreenLeft(c.screen, zoom, c.cardWidth), c.left) << sizeText(c.screen);
    }
}

}  // namespace
}  // namespace briquo
