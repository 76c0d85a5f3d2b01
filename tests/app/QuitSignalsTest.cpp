// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <csignal>

#include "app/game/QuitSignals.h"

namespace briquo::test {
namespace {

bool hasDefaultAction(int signalNumber) {
    struct sigaction action {};
    sigaction(signalNumber, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

// A signal becomes one quit request on the event loop, and the handler goes with the object, so
// a later signal ends the program as it always did.
TEST(QuitSignalsTest, EachSignalArrivesOnTheEventLoopAndTheDefaultComesBackAfterwards) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        {
            QuitSignals quitSignals;
            QSignalSpy requests(&quitSignals, &QuitSignals::quitRequested);
            ASSERT_FALSE(hasDefaultAction(signalNumber));
            std::raise(signalNumber);
            // Only the loop hands it on, never the handler itself.
            EXPECT_EQ(requests.count(), 0);
            ASSERT_TRUE(requests.wait(2000));
            ASSERT_EQ(requests.count(), 1);
            EXPECT_EQ(requests.front().front().toInt(), signalNumber);
        }
        EXPECT_TRUE(hasDefaultAction(signalNumber));
    }
}

}  // namespace
}  // namespace briquo::test
