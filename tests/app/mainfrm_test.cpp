#include <gtest/gtest.h>

#include "app/mainfrm.h"

namespace korvanta {
namespace {

TEST(MainFrm, ShowsTheGreyTableAtTheDesignSize) {
    MainFrm frm;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Korvanta 1.30"));
    EXPECT_EQ(frm.size(), QSize(792, 554));
    EXPECT_EQ(frm.palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
}

} // namespace
} // namespace korvanta
