/*
 * Checks that a Game passes view effects through to the view given by setView, where a
 * RecordingView keeps them by control and index.
 */
#include <gtest/gtest.h>

#include "rules/game.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

TEST(FakeSeam, GameRoutesEffectsToTheWiredView) {
    Game g;
    testing::RecordingView view;
    g.setView(view);
    g.view().setText(Ctl::StatusLine, 0, "hello");
    g.view().setVisible(Ctl::CardFace, 7, true);
    EXPECT_EQ(view.at(Ctl::StatusLine, 0).text, "hello");
    EXPECT_TRUE(view.at(Ctl::CardFace, 7).visible);
    // The status text lands in statusLines once, and the card's visibility adds nothing there.
    EXPECT_EQ(view.statusLines.size(), 1u);
}

} // namespace
} // namespace korvanta
