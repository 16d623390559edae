// The table window built for real in the offscreen platform: every named control at its place
// in the design, the menus and timers, and a deal shown through the seam.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>

#include "app/fonts.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/scorebook_window.h"
#include "app/twips.h"
#include "art/deck.h"
#include "rules/deal.h"
#include "shared/cards.h"
#include "support/contrast.h"
#include "support/test_runs.h"
#include "support/text_span.h"
#include "table/skin.h"

namespace korvanta {
namespace {

QString Folder() {
    return QStringLiteral(KORVANTA_BUILD_DIR);
}

struct Placed {
    const char* name;
    const char* parent;
    int left, top, width, height;
};

// The design's controls with their twip places, in the client area or in their panel.
const Placed kPlaced[] = {
    {"Label1_1", "table", 1320, 3050, 630, 195},
    {"Label1_2", "table", 1545, 240, 645, 195},
    {"Label1_3", "table", 10560, 3050, 645, 195},
    {"Label1_4", "table", 4440, 4990, 645, 195},
    {"Label2", "table", 600, 1080, 855, 240},
    {"Image2", "table", 1920, 960, 480, 480},
    {"Image3", "table", 1680, 840, 480, 480},
    {"Image6", "table", 120, 720, 1665, 510},
    {"Image5", "table", 9120, 0, 2805, 2820},
    {"DeckCard_0", "table", 600, 1440, 915, 1260},
    {"Label7_1", "table", 9360, 960, 735, 255},
    {"Label7_4", "table", 9360, 1920, 735, 255},
    {"Label8_1", "table", 10160, 840, 375, 375},
    {"Label8_3", "table", 10160, 1485, 375, 375},
    {"Label8_4", "table", 10155, 1800, 375, 375},
    {"Label9_2", "table", 10560, 1155, 375, 375},
    {"Label10_3", "table", 11040, 1485, 255, 375},
    {"Label11_4", "table", 11520, 1800, 255, 375},
    {"Label13", "table", 9360, 2160, 2415, 255},
    {"Label14", "table", 9360, 2400, 2415, 255},
    {"Label3_1", "table", 4200, 600, 525, 210},
    {"Label3_4", "table", 7200, 600, 525, 210},
    {"Label4_2", "table", 9000, 600, 495, 210},
    {"Label4_4", "table", 10800, 600, 495, 210},
    {"Picture3", "table", 0, 0, 9045, 615},
    {"Image9", "Picture3", 120, 0, 8835, 630},
    {"Picture1", "table", -80, 4920, 5985, 3015},
    {"Image1", "Picture1", 5280, 105, 525, 570},
    {"Label5_1", "Picture1", 480, 1080, 480, 210},
    {"Label5_4", "Picture1", 480, 2160, 480, 210},
    {"picScrBrd", "table", 5900, 4920, 6105, 3015},
    {"Command2_0", "picScrBrd", 5400, 1080, 380, 510},
    {"Command2_1", "picScrBrd", 5400, 1750, 380, 510},
    {"Picture5", "picScrBrd", 360, 1060, 4815, 1215},
    {"Label31_0", "Picture5", 0, -240, 675, 360},
    {"Label33_0", "Picture5", 1740, -240, 1005, 360},
    {"Label35_0", "Picture5", 3780, -240, 1005, 360},
    {"Image4", "picScrBrd", 5400, 105, 525, 570},
    {"Label43_0", "picScrBrd", 360, 2400, 735, 360},
    {"Label43_2", "picScrBrd", 2040, 2400, 1095, 360},
    {"Label43_4", "picScrBrd", 4200, 2400, 1065, 360},
    {"Label6_1", "picScrBrd", 960, 750, 975, 240},
    {"Label6_3", "picScrBrd", 3200, 750, 855, 240},
    {"HlpBox", "table", 5760, 2880, 3615, 1815},
    {"Picture4", "table", 6000, 3000, 3495, 1815},
    {"lblTxt", "HlpBox", 120, 120, 390, 240},
    {"Label20_1", "HlpBox", 240, 840, 735, 240},
    {"Label20_12", "HlpBox", 240, 840 + 360 * 11, 735, 240},
};

class MainFrmTest : public ::testing::Test {
  protected:
    MainFrm frm{Folder()};

    QWidget* named(const char* name) { return frm.findChild<QWidget*>(QString::fromLatin1(name)); }
    TableControl* card(const char* kind, int c) {
        return frm.findChild<TableControl*>(QString::fromLatin1(kind) + QLatin1Char('_') +
                                            QString::number(c));
    }
};

TEST_F(MainFrmTest, EveryNamedControlStandsAtItsDesignPlace) {
    for (const Placed& p : kPlaced) {
        SCOPED_TRACE(p.name);
        QWidget* w = named(p.name);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        const auto* label = qobject_cast<TableControl*>(w);
        if (label != nullptr && label->autoSize() && !label->text().isEmpty()) {
            // Sized to its text from its design place.
            EXPECT_EQ(w->pos(), PxRect(p.left, p.top, 0, 0).topLeft());
            EXPECT_EQ(w->size(), label->sizeHint());
        } else {
            EXPECT_EQ(w->geometry(), PxRect(p.left, p.top, p.width, p.height));
        }
    }
    // The arrays, element by element.
    struct Column {
        const char* array;
        const char* parent;
        std::array<int, 5> lefts, tops;
        int width, height;
    };
    const Column columns[] = {
        {"Label7", "table", {0, 9360, 9360, 9360, 9360}, {0, 960, 1280, 1600, 1920}, 735, 255},
        {"Label8", "table", {0, 10160, 10160, 10160, 10155}, {0, 840, 1155, 1485, 1800}, 375, 375},
        {"Label9", "table", {0, 10560, 10560, 10560, 10560}, {0, 840, 1155, 1485, 1800}, 375, 375},
        {"Label10", "table", {0, 11040, 11040, 11040, 11040}, {0, 840, 1155, 1485, 1800}, 255, 375},
        {"Label11", "table", {0, 11520, 11520, 11520, 11520}, {0, 840, 1155, 1485, 1800}, 255, 375},
        {"Label3", "table", {0, 4200, 5160, 6240, 7200}, {0, 600, 600, 600, 600}, 525, 210},
        {"Label4", "table", {0, 8040, 9000, 9960, 10800}, {0, 600, 600, 600, 600}, 495, 210},
        {"Label5", "Picture1", {0, 480, 480, 480, 480}, {0, 1080, 1440, 1800, 2160}, 480, 210},
        {"Label6", "picScrBrd", {0, 960, 2080, 3200, 4200}, {0, 750, 750, 750, 750}, 0, 240},
        {"Label1", "table", {0, 1320, 1545, 10560, 4440}, {0, 3050, 240, 3050, 4990}, 0, 195},
    };
    for (const Column& col : columns) {
        for (int i = 1; i <= 4; ++i) {
            const QString name =
                QString::fromLatin1(col.array) + QLatin1Char('_') + QString::number(i);
            SCOPED_TRACE(name.toStdString());
            auto* l = frm.findChild<TableControl*>(name);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->parentWidget()->objectName(), QString::fromLatin1(col.parent));
            EXPECT_EQ(l->pos(), QPoint(Px(col.lefts[i]), Px(col.tops[i])));
            if (!l->autoSize() && col.width > 0) {
                EXPECT_EQ(l->size(), QSize(Px(col.width), Px(col.height)));
            }
        }
    }
    static constexpr int kTotalLefts[5] = {360, 1080, 2040, 3120, 4200};
    static constexpr int kTotalWidths[5] = {735, 975, 1095, 1095, 1065};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(named(("Label43_" + std::to_string(i)).c_str())->geometry(),
                  PxRect(kTotalLefts[i], 2400, kTotalWidths[i], 360));
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(named(("Label20_" + std::to_string(k)).c_str())->pos(),
                  QPoint(Px(240), Px(840 + 360 * (k - 1))));
    struct {
        int element, left, top;
    } const strip[] = {{13, 360, 30},  {9, 1080, 30}, {12, 2520, 30}, {8, 3600, 30},
                       {11, 4920, 30}, {7, 5880, 30}, {15, 360, 360}, {10, 1320, 360}};
    for (const auto& e : strip) {
        QWidget* l = named(("Label26_" + std::to_string(e.element)).c_str());
        ASSERT_NE(l, nullptr) << e.element;
        EXPECT_EQ(l->parentWidget()->objectName(), QStringLiteral("Picture3"));
        EXPECT_EQ(l->pos(), QPoint(Px(e.left), Px(e.top))) << e.element;
    }
    // In front of the strip's picture, as the design stacks them.
    const QObjectList strip3 = named("Picture3")->children();
    EXPECT_GT(strip3.indexOf(named("Label26_10")), strip3.indexOf(named("Image9")));
    // The panels cover the table, the info box its shadow.
    const QObjectList all = frm.surface()->children();
    EXPECT_GT(all.indexOf(named("HlpBox")), all.indexOf(named("Picture4")));
    EXPECT_GT(all.indexOf(named("Picture3")), all.indexOf(named("Label1_4")));
    EXPECT_GT(all.indexOf(named("Picture3")), all.indexOf(card("imgCard", 52)));
    for (int c = 1; c <= kCards; ++c) {
        TableControl* face = card("imgCard", c);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->size(), QSize(62, 84));
        EXPECT_TRUE(face->isHidden());
        EXPECT_EQ(face->picture().size(), QSize(62, 84));
    }
    EXPECT_EQ(card("DeckCard", 0)->picture().size(), QSize(61, 84));
}

TEST_F(MainFrmTest, TheWindowOpensAsDesigned) {
    frm.show();
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Korvanta 1.30"));
    EXPECT_EQ(frm.surface()->size(), QSize(792, 554));
    EXPECT_EQ(frm.surface()->backColor(), QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Both direction markers show until the first deal; the status strip and panels do not.
    EXPECT_TRUE(named("Image2")->isVisible());
    EXPECT_TRUE(named("Image3")->isVisible());
    EXPECT_FALSE(named("Image2")->isEnabled());
    for (const char* hidden : {"Picture3", "Picture1", "picScrBrd", "HlpBox", "Picture4", "Label2",
                               "Image5", "Image6", "DeckCard_0"})
        EXPECT_FALSE(named(hidden)->isVisible()) << hidden;
    EXPECT_EQ(card("imgCard", 1)->toolTip(), QString::fromUtf8("2 ดอกจิก"));
    EXPECT_EQ(card("imgCard", 50)->toolTip(), QString::fromUtf8("Q โพดำ"));
    EXPECT_EQ(card("DeckCard", 0)->toolTip(), QString::fromUtf8("ไพ่ในกอง"));
    EXPECT_EQ(named("Command2_0")->toolTip(), QString::fromUtf8("เลื่อนดูะแนนข้างบน"));
}

TEST_F(MainFrmTest, AWiderWindowKeepsTheTableAtTheTopLeft) {
    frm.show();
    const QPoint tag = named("Label1_3")->pos();
    frm.resize(frm.width() + 200, frm.height() + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(named("Label1_3")->pos(), tag);
    EXPECT_EQ(named("Picture3")->pos(), QPoint(0, 0));
}

TEST_F(MainFrmTest, TheTimersHaveTheirIntervalsAndOnlyTheBlinkRunsAtFirst) {
    struct {
        TimerId id;
        int interval;
        bool active;
    } const cases[] = {{TimerId::Turn, 1000, false},
                       {TimerId::Clock, 1000, false},
                       {TimerId::Flight, 1000, false},
                       {TimerId::Blink, 100, true}};
    for (const auto& c : cases) {
        QTimer* t = frm.timer(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->interval(), c.interval);
        EXPECT_EQ(t->isActive(), c.active);
    }
}

TEST_F(MainFrmTest, EveryCharacterKeyReachesTheGameThaiLettersToo) {
    // A key that types a character continues a finished round, whatever the keyboard layout: a
    // Thai letter arrives as its value in the Thai code page (TIS-620), which the game's key
    // handlers compare with.
    struct {
        Qt::Key key;
        const char* text;
        int code;
    } const cases[] = {{Qt::Key_7, "7", '7'},        {Qt::Key_Tab, "\t", 9},
                       {Qt::Key_A, "a", 'a'},        {Qt::Key_unknown, "ก", 0xA1},
                       {Qt::Key_unknown, "๙", 0xF9}, {Qt::Key_unknown, "ж", '?'}};
    for (const auto& c : cases) {
        int got = -1;
        const auto link =
            QObject::connect(&frm, &MainFrm::keyPressed, [&got](int code) { got = code; });
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromUtf8(c.text));
        QCoreApplication::sendEvent(&frm, &press);
        QObject::disconnect(link);
        EXPECT_EQ(got, c.code) << c.text;
    }
    // A key that types nothing (an arrow) is no key press of the game.
    int got = -1;
    const auto link =
        QObject::connect(&frm, &MainFrm::keyPressed, [&got](int code) { got = code; });
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&frm, &arrow);
    QObject::disconnect(link);
    EXPECT_EQ(got, -1);
}

TEST_F(MainFrmTest, MenusCarryTheirCaptionsAndShortcuts) {
    struct {
        Menu item;
        int index;
        const char* caption;
        QKeySequence shortcut;
    } const cases[] = {
        {Menu::Game, 0, "&Game", {}},
        {Menu::Mission, 0, "Play in  Mission  Mode        ", QKeySequence(Qt::Key_F2)},
        {Menu::Normal, 0, "Play in  Normal Mode", {}},
        {Menu::EndScoreEasy, 3, "แต้มจบเกม 700 แต้ม", {}},
        {Menu::EndScoreHard, 2, "แต้มจบเกม 1000 แต้ม", {}},
        {Menu::ScoreBook, 0, "ScoreBook", {}},
        {Menu::HallOfFame, 0, "Hall of Fame", {}},
        {Menu::SelectSkin, 1, "Base Skin       ", {}},
        {Menu::AddSkin, 0, "Add New Skin.....", {}},
        {Menu::Exit, 0, "Exit Game", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {Menu::PlayArrange, 0, "จัดไพ่ในมือ", {}},
        {Menu::PlayShow, 0, "หงายไพ่ในมือ", {}},
        {Menu::DummyKind, 0, "เลือกชนิดของไพ่ดัมมี่", {}},
        {Menu::DummyRuns, 0, "หงายไพ่ดัมมี่ของไพ่เรียง", {}},
        {Menu::HowToPlay, 0, "How to play Korvanta", QKeySequence(Qt::Key_F1)},
        {Menu::About, 0, "About Korvanta1.30 ", QKeySequence(Qt::CTRL | Qt::Key_A)},
    };
    for (const auto& c : cases) {
        QAction* a = frm.menuItem(c.item, c.index);
        ASSERT_NE(a, nullptr) << c.caption;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->shortcut(), c.shortcut) << c.caption;
    }
    EXPECT_FALSE(frm.menuItem(Menu::Index)->isEnabled());
    EXPECT_TRUE(frm.menuItem(Menu::SelectSkin, 2)->isChecked());
    // The play menu never shows on the bar; its two pop-ups exist.
    for (QAction* a : frm.menuBar()->actions())
        EXPECT_NE(a, frm.menuItem(Menu::Play));
    ASSERT_NE(frm.popup(Menu::PlayMenu), nullptr);
    EXPECT_EQ(frm.popup(Menu::PlayMenu)->actions().size(), 3);
    ASSERT_NE(frm.popup(Menu::DummyKind), nullptr);
    ASSERT_NE(frm.popup(Menu::Skin), nullptr);
}

TEST_F(MainFrmTest, AClickOnAnItemRunsItsHandlerAndNeverTogglesItsCheck) {
    std::vector<std::pair<Menu, int>> clicked;
    QObject::connect(&frm, &MainFrm::menuTriggered,
                     [&](Menu m, int i) { clicked.emplace_back(m, i); });
    frm.menuItem(Menu::SelectSkin, 2)->trigger();
    frm.menuItem(Menu::SelectSkin, 3)->trigger();
    EXPECT_TRUE(frm.menuItem(Menu::SelectSkin, 2)->isChecked());
    EXPECT_FALSE(frm.menuItem(Menu::SelectSkin, 3)->isChecked());
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[1], std::make_pair(Menu::SelectSkin, 3));

    // Items in a disabled menu do nothing, also through their shortcut.
    QtTableView view(frm);
    view.setMenuEnabled(Menu::Game, 0, false);
    frm.menuItem(Menu::Mission)->trigger();
    EXPECT_EQ(clicked.size(), 2u);
    view.setMenuEnabled(Menu::Game, 0, true);
    frm.menuItem(Menu::Mission)->trigger();
    EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(MainFrmTest, SkinItemsBeyondTheSeventhAreCreatedWhenNamed) {
    QtTableView view(frm);
    EXPECT_EQ(frm.menuItem(Menu::SelectSkin, 8), nullptr);
    view.setMenuCaption(Menu::SelectSkin, 9, "My skin");
    ASSERT_NE(frm.menuItem(Menu::SelectSkin, 8), nullptr);
    ASSERT_NE(frm.menuItem(Menu::SelectSkin, 9), nullptr);
    EXPECT_EQ(frm.menuItem(Menu::SelectSkin, 9)->text(), QStringLiteral("My skin"));
    // They come before the separator that leads to "Add New Skin.....".
    const QList<QAction*> items = frm.popup(Menu::Skin)->actions();
    EXPECT_LT(items.indexOf(frm.menuItem(Menu::SelectSkin, 9)),
              items.indexOf(frm.menuItem(Menu::AddSkin)));
    EXPECT_EQ(view.setPicture(Ctl::Window, 0, "/nonexistent.bmp"), false);
}

TEST_F(MainFrmTest, APickedCardRisesAndKeepsItsLeft) {
    QtTableView view(frm);
    view.move(Ctl::CardFace, 5, 4450, 6700);
    view.setTop(Ctl::CardFace, 5, 6500);
    EXPECT_EQ(card("imgCard", 5)->pos(), QPoint(Px(4450), Px(6500)));
    view.raise(Ctl::CardFace, 5);
    view.lower(Ctl::CardFace, 5);
    EXPECT_EQ(frm.surface()->children().indexOf(card("imgCard", 5)), 0);
}

TEST_F(MainFrmTest, EveryCaptionFitsItsControlInAThaiFont) {
    frm.show();
    for (TableControl* l : frm.findChildren<TableControl*>()) {
        if (l->text().isEmpty()) continue;
        SCOPED_TRACE(l->objectName().toStdString());
        const QFontInfo info(l->font());
        EXPECT_TRUE(info.family() == QStringLiteral("Loma") ||
                    info.family() == QStringLiteral("Kinnari"))
            << info.family().toStdString();
        // The ink of the text, tone marks and lower vowels included, lies inside the control.
        const QFontMetrics fm(l->font());
        EXPECT_LE(fm.horizontalAdvance(l->text()), l->width());
        EXPECT_LE(fm.tightBoundingRect(l->text()).height(), l->height());
    }
}

TEST_F(MainFrmTest, TheTextsTheGameWritesFitTheirFixedControls) {
    frm.show();
    QtTableView view(frm);
    struct {
        Ctl role;
        int index;
        const char* text;
    } const cases[] = {
        {Ctl::EndScoreLine, 0, "จบเกม  2000 แต้ม(แต้มละ  50 บาท)"},
        {Ctl::ValuesLine, 0, "ค่าเค   1000  บาท , ค่าโง่   1000  บาท"},
        {Ctl::TotalsName, 2, " F.Ostrand "},
        {Ctl::TotalsPoints, 2, "-125"},
        {Ctl::TotalsPoints, 4, " 2150"},
        {Ctl::TotalsK, 3, "-12"},
        {Ctl::TotalsFoolsLost, 1, "12"},
        {Ctl::TotalsFoolsWon, 4, "12"},
        {Ctl::ScoreTotal, 1, "-12500"},
        {Ctl::ScoreHeading, 3, "L.Dorne"},
    };
    for (const auto& c : cases) {
        view.setText(c.role, c.index, c.text);
        auto* l = qobject_cast<TableControl*>(frm.control(c.role, c.index));
        ASSERT_NE(l, nullptr) << c.text;
        const QFontMetrics fm(l->font());
        EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << c.text;
        EXPECT_LE(fm.tightBoundingRect(l->text()).height(), l->height()) << c.text;
        EXPECT_GE(l->font().pixelSize(), 8) << c.text;
    }
    // A short text again gets the design's size back.
    view.setText(Ctl::TotalsPoints, 4, "0");
    EXPECT_EQ(frm.control(Ctl::TotalsPoints, 4)->font().pixelSize(),
              AngsanaFont(14.25).pixelSize());
}

// The longest texts a game writes: a total or K of five digits and a sign, money past 100000
// and below zero, a clock past an hour, a name of the prompt's eight characters. Every text
// shows whole and keeps clear of the texts beside it.
TEST_F(MainFrmTest, TheLongestTextsShowWholeAndApartFromTheirNeighbours) {
    frm.show();
    QtTableView view(frm);
    const std::string name = "Mongkwan";
    auto put = [&](Ctl c, int i, const std::string& text) {
        view.setText(c, i, text);
        view.setVisible(c, i, true);
    };
    auto putNamed = [&](Ctl c, int i, const std::string& n, const std::string& rest) {
        view.setNamedText(c, i, n, rest);
        view.setVisible(c, i, true);
    };
    for (Ctl panel : {Ctl::StatusStrip, Ctl::SummaryPanel, Ctl::ScoreBook, Ctl::InfoBox})
        view.setVisible(panel, 0, true);
    const char* const points[5] = {"", "-9999", " 99999", "-180", " 99999"};
    const char* const ks[5] = {"", " 99999", "-9999", "-2", "-9999"};
    for (int i = 1; i <= 4; ++i) {
        const std::string n = i == 4 ? name : " P.Verlund ";
        putNamed(Ctl::TotalsName, i, n, "");
        put(Ctl::TotalsPoints, i, points[i]);
        put(Ctl::TotalsK, i, ks[i]);
        put(Ctl::TotalsFoolsLost, i, "-99");
        put(Ctl::TotalsFoolsWon, i, " 99");
        putNamed(Ctl::HandHeading, i, n, "");
        putNamed(Ctl::LaidHeading, i, n, "");
        put(Ctl::ScoreTotal, i, points[i]);
        putNamed(Ctl::ScoreHeading, i, n, "");
        putNamed(Ctl::SummaryLine, i, n,
                 " น็อคมืด และ โง่ และได้โง่  ได้คะแนน -9999  คะแนน และได้   99999  K");
    }
    put(Ctl::EndScoreLine, 0, "จบเกม  2000 แต้ม(แต้มละ  50 บาท)");
    put(Ctl::ValuesLine, 0, "ค่าเค   1000  บาท , ค่าโง่   1000  บาท");
    put(Ctl::LevelText, 0, "Beginner Level");
    put(Ctl::MoneyText, 0, "-123456");
    put(Ctl::ClockText, 0, " 12:34:56");
    putNamed(Ctl::StatusLine, 0, name, " หงายไพ่ที่เล่น");
    put(Ctl::InfoPenalty, 0, "ทิ้งทับสามใบ  99 ครั้ง ,ทิ้งดัมมี่  99 ครั้ง");
    for (int r = 1; r <= 1; ++r) { // one row of the book, as it stands at the top
        ASSERT_TRUE(CreateScoreRowElement(frm, Ctl::ScoreRowRound, r));
        put(Ctl::ScoreRowRound, r, "รอบที่ 99");
        for (Ctl c :
             {Ctl::ScoreRowSeat1, Ctl::ScoreRowSeat2, Ctl::ScoreRowSeat3, Ctl::ScoreRowSeat4}) {
            ASSERT_TRUE(CreateScoreRowElement(frm, c, r));
            put(c, r, "-9999(-99K)^*");
        }
    }

    std::vector<TableControl*> texts;
    for (TableControl* l : frm.findChildren<TableControl*>())
        if (l->isVisible() && !l->text().isEmpty() && l->picture().isNull()) texts.push_back(l);
    ASSERT_GT(texts.size(), 50u);
    for (TableControl* l : texts) {
        SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
        EXPECT_TRUE(testing::Fits(l));
        EXPECT_EQ(l->text(), l->caption()); // nothing cut short
        EXPECT_GE(l->font().pixelSize(), kSmallestPixels);
    }
    // Texts side by side in one row of one panel stand at least a few pixels apart.
    for (TableControl* a : texts) {
        for (TableControl* b : texts) {
            if (a == b || a->parentWidget() != b->parentWidget()) continue;
            // One row: their lines stand at about one height (the design's boxes of a column
            // overlap, their lines do not).
            if (std::abs(a->geometry().center().y() - b->geometry().center().y()) > 8) continue;
            const testing::Span sa = testing::TextSpan(a), sb = testing::TextSpan(b);
            if (sa.left > sb.left) continue;
            SCOPED_TRACE(a->objectName().toStdString() + " | " + b->objectName().toStdString());
            EXPECT_GE(sb.left - sa.right, kTextGap);
        }
    }
}

// A name of any length stays within its own room: the tags, headings and status line clip it
// before the next column, the score book or the window's edge.
TEST_F(MainFrmTest, ALongNameIsClippedWithinItsOwnRoom) {
    frm.show();
    QtTableView view(frm);
    const std::string name(200, 'W');
    struct {
        Ctl role;
        int index;
        int reach; // twips in the parent that the text must not pass
    } const cases[] = {
        {Ctl::NameTag, 3, 11880},     {Ctl::NameTag, 4, 5900},      {Ctl::HandHeading, 4, 8040},
        {Ctl::LaidHeading, 3, 10800}, {Ctl::LaidHeading, 4, 11880}, {Ctl::TotalsName, 4, 10160},
        {Ctl::ScoreHeading, 1, 2080}, {Ctl::StatusLine, 0, 9045},   {Ctl::SummaryLine, 1, 5985},
    };
    for (const auto& c : cases) {
        view.setText(c.role, c.index, name + " 12 K ");
        auto* l = qobject_cast<TableControl*>(frm.control(c.role, c.index));
        ASSERT_NE(l, nullptr);
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_LE(l->geometry().right() + 1, Px(c.reach));
        // Clipped, its start shows.
        EXPECT_LE(testing::TextSpan(l).left, l->x() + 2);
    }
    // A short name afterwards gets the design's font and alignment back.
    view.setText(Ctl::HandHeading, 4, "Noname");
    auto* h = qobject_cast<TableControl*>(frm.control(Ctl::HandHeading, 4));
    EXPECT_EQ(h->font(), SansFont(8.25));
    EXPECT_EQ(h->alignment(), Qt::AlignCenter);
}

// Every place of the table that shows a name: an ordinary name shows whole; a long one ends in
// "…" in a cut that still reads, keeps the text after it (the K, the score) whole, and stands on
// the line of its row. The right panel's names share one size, as do the round's result lines.
TEST_F(MainFrmTest, NamesShowWholeOrEndInAnEllipsisAtAReadableSize) {
    frm.show();
    QtTableView view(frm);
    struct Place {
        Ctl role;
        const char* rest;
    };
    const Place places[] = {
        {Ctl::NameTag, ""},
        {Ctl::NameTag, "-2 K "},
        {Ctl::TotalsName, ""},
        {Ctl::HandHeading, ""},
        {Ctl::LaidHeading, ""},
        {Ctl::ScoreHeading, ""},
        {Ctl::SummaryLine, " เล่น  ได้คะแนน -9999  คะแนน และได้  -2  K"},
    };
    auto check = [&](const QString& name, bool ordinary) {
        SCOPED_TRACE(name.toStdString());
        for (const Place& p : places) {
            for (int i = 1; i <= 4; ++i) {
                view.setNamedText(p.role, i, name.toStdString(), p.rest);
                auto* l = qobject_cast<TableControl*>(frm.control(p.role, i));
                ASSERT_NE(l, nullptr);
                SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
                const QString full = name + QString::fromUtf8(p.rest);
                EXPECT_EQ(l->caption(), full); // the whole name is kept
                if (ordinary) {
                    EXPECT_EQ(l->text(), full);
                }
                EXPECT_TRUE(testing::ShortenedFrom(l->text(), full, static_cast<int>(name.size())));
                EXPECT_TRUE(testing::Fits(l));
                EXPECT_GE(l->font().pixelSize(), kSmallestPixels);
                EXPECT_TRUE(l->font().stretch() == 0 || l->font().stretch() >= kNarrowestStretch);
            }
        }
        view.setNamedText(Ctl::StatusLine, 0, name.toStdString(), " หงายไพ่ที่เล่น");
        auto* status = qobject_cast<TableControl*>(frm.control(Ctl::StatusLine, 0));
        if (ordinary) {
            EXPECT_EQ(status->text(), status->caption());
        }
        EXPECT_TRUE(testing::Fits(status));
    };
    for (const QString& name : testing::OrdinaryNames())
        check(name, true);
    for (const QString& name : testing::LongNames()) {
        check(name, false);
        // Too long for the narrow places: cut short there.
        for (Ctl c : {Ctl::TotalsName, Ctl::ScoreHeading, Ctl::HandHeading, Ctl::NameTag})
            EXPECT_TRUE(qobject_cast<TableControl*>(frm.control(c, 4))
                            ->text()
                            .contains(testing::kEllipsis));
    }

    // One long name in the right panel: all four names in its size; the round-end headings of one
    // row on one line.
    const QStringList names = {QStringLiteral("Mongkwan"), testing::LongNames()[0],
                               QStringLiteral(" T.Holm "), QString::fromUtf8("ศรีสมบูรณ์")};
    for (int i = 1; i <= 4; ++i) {
        const std::string n = names[i - 1].toStdString();
        view.setNamedText(Ctl::TotalsName, i, n, "");
        view.setNamedText(Ctl::HandHeading, i, n, "");
        view.setNamedText(Ctl::LaidHeading, i, n, "");
        view.setNamedText(Ctl::ScoreHeading, i, n, "");
        view.setNamedText(Ctl::SummaryLine, i, n, " เล่น  ได้คะแนน  5  คะแนน และได้   0  K");
    }
    auto label = [&](Ctl c, int i) { return qobject_cast<TableControl*>(frm.control(c, i)); };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(label(Ctl::TotalsName, i)->font(), label(Ctl::TotalsName, 1)->font());
        // The round's results read as one list too, however long one line is.
        EXPECT_EQ(label(Ctl::SummaryLine, i)->font(), label(Ctl::SummaryLine, 2)->font());
        EXPECT_EQ(label(Ctl::TotalsName, i)->text().endsWith(testing::kEllipsis), i == 2);
        for (Ctl c : {Ctl::HandHeading, Ctl::LaidHeading}) {
            EXPECT_NEAR(testing::Baseline(label(c, i)),
                        testing::Baseline(label(Ctl::HandHeading, 1)), 1);
        }
        EXPECT_NEAR(testing::Baseline(label(Ctl::ScoreHeading, i)),
                    testing::Baseline(label(Ctl::ScoreHeading, 3)), 1);
    }
    EXPECT_LT(label(Ctl::HandHeading, 2)->font().pixelSize(), SansFont(8.25).pixelSize() + 1);
    EXPECT_EQ(label(Ctl::HandHeading, 3)->font(), SansFont(8.25)); // " T.Holm " as designed
}

// Texts lying on the skin's picture (the table and the status strip) get a halo that they read
// on, dark or light; texts on the panels' own opaque pictures need none.
TEST_F(MainFrmTest, TextsOnTheSkinHaveAHaloTheyReadOn) {
    int halos = 0;
    for (TableControl* l : frm.findChildren<TableControl*>()) {
        SCOPED_TRACE(l->objectName().toStdString());
        const QString parent = l->parentWidget()->objectName();
        const bool onSkin = l->parentWidget() == frm.surface() || parent == "Picture3";
        EXPECT_EQ(l->halo(), onSkin);
        if (!l->halo()) continue;
        ++halos;
        const QColor ink = l->palette().color(QPalette::WindowText);
        QColor halo = HaloColour(ink);
        halo.setAlpha(255);
        EXPECT_GE(testing::Contrast(ink, halo), 3.5) << ink.name().toStdString();
    }
    EXPECT_GT(halos, 0);
    // Drawn: a red tag over black shows its light halo beside the letters.
    auto* tag = qobject_cast<TableControl*>(named("Label7_1"));
    tag->setText(QStringLiteral("IIII"));
    tag->show();
    QPixmap shot(tag->size());
    shot.fill(Qt::black);
    tag->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    const QImage img = shot.toImage();
    bool light = false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            light = light || testing::Luminance(img.pixelColor(x, y)) > 0.5;
    EXPECT_TRUE(light);
    // A heading keeps the border that the mouse gives it.
    QtTableView view(frm);
    auto* heading = qobject_cast<TableControl*>(named("Label4_2"));
    heading->show();
    view.setBorder(Ctl::LaidHeading, 2, true);
    QPixmap framed(heading->size());
    framed.fill(Qt::black);
    heading->render(&framed, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_GT(testing::Contrast(framed.toImage().pixelColor(0, heading->height() / 2), Qt::black),
              3.0);
}

// The mouse's border on a round-end heading whose long name is drawn in a smaller cut: the
// heading keeps its height and its line, and the border lies around the whole control.
TEST_F(MainFrmTest, AHoveredHeadingKeepsItsNameOnTheLineWithinItsBorder) {
    frm.show();
    QtTableView view(frm);
    view.setNamedText(Ctl::LaidHeading, 3, "L.Dorne", "");
    view.setNamedText(Ctl::LaidHeading, 4, testing::LongNames()[0].toStdString(), "");
    auto* plain = qobject_cast<TableControl*>(frm.control(Ctl::LaidHeading, 3));
    auto* cut = qobject_cast<TableControl*>(frm.control(Ctl::LaidHeading, 4));
    const int line = testing::Baseline(plain);
    ASSERT_NE(cut->font(), SansFont(8.25));
    ASSERT_NEAR(testing::Baseline(cut), line, 1);
    for (int i : {3, 4}) {
        frm.control(Ctl::LaidHeading, i)->show();
        view.setBorder(Ctl::LaidHeading, i, true);
    }
    EXPECT_EQ(cut->height(), plain->height());
    EXPECT_NEAR(testing::Baseline(cut), testing::Baseline(plain), 1);
    EXPECT_TRUE(cut->text().endsWith(testing::kEllipsis));
    EXPECT_TRUE(testing::Fits(cut));
    QPixmap shot(cut->size());
    shot.fill(Qt::black);
    cut->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    const QImage img = shot.toImage();
    const QColor ink = cut->palette().color(QPalette::WindowText);
    for (int y : {0, img.height() - 1})
        EXPECT_EQ(img.pixelColor(img.width() / 2, y).rgb(), ink.rgb()) << y;
    view.setBorder(Ctl::LaidHeading, 4, false);
    EXPECT_NEAR(testing::Baseline(cut), line, 1);
}

class DealShownTest : public MainFrmTest {
  protected:
    Game g;
    QtTableView view{frm};
    SeededRandom random{7};

    void SetUp() override {
        g.setView(view);
        g.setRandom(random);
        frm.createCardBacks();
        UseBuiltInSkins(g, Folder().toStdString());
        for (int i = 1; i <= 4; ++i)
            g.Players[i].Name = std::string("P").append(std::to_string(i));
        g.EndScore = 300;
        g.StackedRunLength = 3;
        frm.show();
        StartNewRound(g);
    }
};

TEST_F(DealShownTest, TheDealShowsEveryCardWhereTheLayoutPutsIt) {
    // The user's seven faces in a row at the bottom, with their own pictures.
    for (int i = 1; i <= 7; ++i) {
        const int c = g.Players[kUser].Hand[i];
        SCOPED_TRACE(c);
        EXPECT_TRUE(card("imgCard", c)->isVisible());
        EXPECT_FALSE(card("DeckCard", c)->isVisible());
        EXPECT_EQ(card("imgCard", c)->pos(), QPoint(Px(4000 + (i - 1) * 450), Px(6700)));
        EXPECT_EQ(card("imgCard", c)->picture().cacheKey(), frm.cardArt().faces[c].cacheKey());
    }
    // The computer hands as backs: columns at the sides, a row at the top.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(card("DeckCard", g.Players[kLeft].Hand[i])->pos(),
                  QPoint(Px(200), Px(3500 + (i - 1) * 250)));
        EXPECT_EQ(card("DeckCard", g.Players[kTop].Hand[i])->pos(),
                  QPoint(Px(4000 + (i - 1) * 450), Px(150)));
        EXPECT_EQ(card("DeckCard", g.Players[kRight].Hand[i])->pos(),
                  QPoint(Px(10880), Px(3500 + (i - 1) * 250)));
        for (int seat : {kLeft, kTop, kRight}) {
            const int c = g.Players[seat].Hand[i];
            EXPECT_TRUE(card("DeckCard", c)->isVisible());
            EXPECT_FALSE(card("imgCard", c)->isVisible());
            EXPECT_EQ(card("DeckCard", c)->picture().cacheKey(), frm.cardArt().back.cacheKey());
        }
    }
    // The stock spread from the left, its top card in front; the first discard face up.
    const PlayerRec& table = g.Players[kTable];
    QWidget* surface = frm.surface();
    for (int i = 1; i <= 23; ++i) {
        TableControl* back = card("DeckCard", table.Hand[i]);
        EXPECT_TRUE(back->isVisible());
        EXPECT_EQ(back->pos(), QPoint(Px(180 + (i - 1) * 70), Px(1440)));
        if (i > 1) {
            EXPECT_GT(surface->children().indexOf(back),
                      surface->children().indexOf(card("DeckCard", table.Hand[i - 1])));
        }
    }
    TableControl* pile = card("imgCard", table.FaceUp[1]);
    EXPECT_TRUE(pile->isVisible());
    EXPECT_EQ(pile->pos(), QPoint(Px(3000), Px(3000)));
    EXPECT_FALSE(card("DeckCard", table.FaceUp[1])->isVisible());
    // Every picture stays beneath the panels.
    EXPECT_LT(surface->children().indexOf(card("DeckCard", table.Hand[23])),
              surface->children().indexOf(named("Picture3")));

    auto* counter = qobject_cast<TableControl*>(named("Label2"));
    EXPECT_EQ(counter->text(), QString::fromUtf8("เหลือ  23 ใบ"));
    EXPECT_TRUE(counter->isVisible());
    EXPECT_TRUE(named("Image2")->isVisible());
    EXPECT_FALSE(named("Image3")->isVisible());
    EXPECT_TRUE(frm.timer(TimerId::Turn)->isActive());
    EXPECT_TRUE(frm.timer(TimerId::Clock)->isActive());
    EXPECT_EQ(qobject_cast<TableControl*>(named("Label1_4"))->text(), QStringLiteral("P4"));
}

TEST_F(DealShownTest, TheGalaxySkinLiesUnderTheTableAndTheStrip) {
    const QImage expected(Folder() + QStringLiteral("/bkGrnd5.bmp"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(frm.surface()->picture().size(), expected.size());
    EXPECT_GE(expected.width(), 792);
    EXPECT_GE(expected.height(), 554);
    auto* strip = qobject_cast<TablePanel*>(named("Picture3"));
    ASSERT_FALSE(strip->picture().isNull());
    EXPECT_EQ(strip->picture().toImage().pixel(10, 10),
              frm.surface()->picture().toImage().pixel(10, 10));
    EXPECT_FALSE(named("Image5")->isVisible());

    // A skin whose picture is gone leaves the galaxy in place.
    const qint64 before = frm.surface()->picture().cacheKey();
    g.SkinFiles[8] = (Folder() + QStringLiteral("/no-such-skin.bmp")).toStdString();
    ApplySkin(g, 8);
    EXPECT_EQ(frm.surface()->picture().cacheKey(), before);
    // The skin without a picture shows the plain colour, in the strip too.
    ApplySkin(g, 6);
    EXPECT_TRUE(frm.surface()->picture().isNull());
    EXPECT_EQ(strip->backColor(), QColor(0x80, 0x80, 0x80));
    // The galaxy painted into the strip is gone with the new colour: the strip is plain grey.
    EXPECT_TRUE(strip->picture().isNull());
}

TEST(CardPictures, ComeFromTheDeckOrArePlainlyDrawnWithoutIt) {
    if (QFileInfo(DefaultDeckFile()).isFile()) {
        const CardArt art = DrawCardArt();
        EXPECT_TRUE(art.fromDeck);
    }
    const CardArt plain = DrawCardArt(QStringLiteral("/nonexistent/deck.svgz"));
    EXPECT_FALSE(plain.fromDeck);
    EXPECT_EQ(plain.back.size(), QSize(61, 84));
    for (int c = 1; c <= kCards; ++c) {
        ASSERT_EQ(plain.faces[c].size(), QSize(62, 84));
        // Not blank: the rank and suit are drawn on the white face.
        const QImage img = plain.faces[c].toImage();
        EXPECT_NE(img.pixel(31, 50), img.pixel(31, 80)) << c;
    }
    EXPECT_EQ(DeckElement(1), QStringLiteral("2_club"));
    EXPECT_EQ(DeckElement(13), QStringLiteral("1_club"));
    EXPECT_EQ(DeckElement(50), QStringLiteral("queen_spade"));
    EXPECT_EQ(DeckElement(35), QStringLiteral("10_heart"));
}

bool SamePixels(const QPixmap& a, const QPixmap& b) {
    return a.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
           b.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void ExpectSameCards(const CardArt& got, const CardArt& want) {
    for (int c = 1; c <= kCards; ++c)
        EXPECT_TRUE(SamePixels(got.faces[c], want.faces[c])) << "face " << c;
    EXPECT_TRUE(SamePixels(got.back, want.back)) << "back";
}

// Whether this run runs the test `suite`.`name`.
bool WillRun(const char* suite, const char* name) {
    const ::testing::TestSuite* ts = testing::SuiteNamed(suite);
    for (int t = 0; ts && t < ts->total_test_count(); ++t)
        if (std::string(ts->GetTestInfo(t)->name()) == name)
            return ts->GetTestInfo(t)->should_run();
    return false;
}

// The deck's cards as the build's art step draws them: in a process that has not yet drawn
// text in a window. Once it has, the glyph outlines of the corner index come out a few pixels
// otherwise in the same process, so they are drawn once before any test runs.
class DeckDrawnFresh : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QFileInfo(DefaultDeckFile()).isFile() && WillRun("CardPictures", kTest))
            art = std::make_unique<CardArt>(DrawCardArt());
    }
    void TearDown() override { art.reset(); } // while the application still exists
    static constexpr const char* kTest = "TheBuiltPicturesAreTheDecksCardsExactly";
    static inline std::unique_ptr<CardArt> art;
};
[[maybe_unused]] ::testing::Environment* const kDeckDrawnFresh =
    ::testing::AddGlobalTestEnvironment(new DeckDrawnFresh);

// The game loads the cards the build drew: they must be the deck's, pixel for pixel, with
// their transparent corners intact through the picture file.
TEST(CardPictures, TheBuiltPicturesAreTheDecksCardsExactly) {
    if (!QFileInfo(DefaultDeckFile()).isFile())
        GTEST_SKIP() << "no card deck at " << DefaultDeckFile().toStdString();
    const CardArt loaded = LoadCardArt(Folder());
    EXPECT_TRUE(loaded.fromDeck);
    ASSERT_NE(DeckDrawnFresh::art, nullptr);
    ExpectSameCards(loaded, *DeckDrawnFresh::art);
}

// A build without the deck draws no sheet (nor leaves an old one), so the game shows plain faces.
TEST(CardPictures, ABuildWithoutTheDeckLeavesThePlainFaces) {
    if (QFileInfo(DefaultDeckFile()).isFile())
        GTEST_SKIP() << "the card deck is installed at " << DefaultDeckFile().toStdString();
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/pictures/") + CardSheetFile()));
    const CardArt loaded = LoadCardArt(Folder());
    EXPECT_FALSE(loaded.fromDeck);
    ExpectSameCards(loaded, PlainCardArt());
}

TEST(CardPictures, ASheetComesBackFromItsFileUnchanged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
    const CardArt drawn = DrawCardArt();
    ASSERT_TRUE(CardSheet(drawn).save(dir.path() + QStringLiteral("/pictures/") + CardSheetFile()));
    ExpectSameCards(LoadCardArt(dir.path()), drawn);
}

TEST(CardPictures, WithoutTheBuiltPicturesTheCardsArePlainlyDrawn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CardArt plain = PlainCardArt();
    const CardArt missing = LoadCardArt(dir.path());
    EXPECT_FALSE(missing.fromDeck);
    ExpectSameCards(missing, plain);
    EXPECT_FALSE(LoadCardArt(QString()).fromDeck);

    // A sheet cut short, or not a picture at all, is no sheet.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
    const QString file = dir.path() + QStringLiteral("/pictures/") + CardSheetFile();
    ASSERT_TRUE(CardSheet(plain).copy(0, 0, 300, 84).save(file));
    EXPECT_FALSE(LoadCardArt(dir.path()).fromDeck);
    QFile junk(file);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("not a picture");
    junk.close();
    const CardArt fromJunk = LoadCardArt(dir.path());
    EXPECT_FALSE(fromJunk.fromDeck);
    ExpectSameCards(fromJunk, plain);
}

// Where faces overlap by 200 twips only their top 13 rows (or left 13 columns) show: the rank
// must lie there whole, or a Q reads as an O, a J as an I and a 10 as a 1.
TEST(CardPictures, TheRankLiesWholeInTheTopLeftThirteenPixels) {
    const auto inkRows = [](const QImage& img, int top, int bottom, int left = 2, int right = 16) {
        const QColor paper = img.pixelColor(3, 42);
        int ink = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                ink += testing::Contrast(img.pixelColor(x, y), paper) > 1.5 ? 1 : 0;
        return ink;
    };
    for (const QString& deck : {DefaultDeckFile(), QStringLiteral("/nonexistent/deck.svgz")}) {
        const CardArt art = DrawCardArt(deck);
        for (int c = 1; c <= kCards; ++c) {
            SCOPED_TRACE(c);
            const QImage img = art.faces[c].toImage();
            EXPECT_GT(inkRows(img, 2, kIndexRankBottom), 10) << "the rank is drawn";
            EXPECT_EQ(inkRows(img, 13, 15), 0) << "nothing of it runs below row 12";
            EXPECT_EQ(inkRows(img, 2, kIndexRankBottom, 13, 16), 0) << "nor right of column 12";
            // Upside down in the opposite corner.
            const QImage turned = img.transformed(QTransform().rotate(180));
            EXPECT_EQ(inkRows(turned, 13, 15), 0);
        }
    }
}

TEST(Pictures, EveryBackgroundIsAsLargeAsTheTable) {
    for (const char* name : {"bkGrnd1.bmp", "bkGrnd2.jpg", "bkGrnd3.jpg", "bkGrnd4.bmp",
                             "bkGrnd5.bmp", "bkGrnd6.jpg", "endround1.bmp"}) {
        const QImage img(Folder() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_GE(img.width(), 792) << name;
        EXPECT_GE(img.height(), 554) << name;
    }
}

} // namespace
} // namespace korvanta
