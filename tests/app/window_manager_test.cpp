#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frmabout.h"
#include "app/frmcredit.h"
#include "app/frmsplash1.h"
#include "app/frmsplash2.h"
#include "app/frmsplash3.h"
#include "app/gameapp.h"
#include "app/hlpfrm.h"
#include "app/mainfrm.h"
#include "app/placement.h"
#include "app/scorefrm.h"
#include "app/twips.h"
#include "support/fake_seam.h"

namespace korvanta {
namespace {

// The windows' places under a real window manager, which draws a frame around each window only
// once it is shown and places windows by their frames. They run on an X display with a window
// manager (tools/setup.sh test runs them under Xvfb with openbox) and are skipped elsewhere,
// except where KORVANTA_WINDOW_MANAGER_TESTS=required asks for them: there they fail, and so
// does a run that selects none of them (the test main sees to it).

// Long enough for a slow window manager, short enough that a wrong place fails soon.
constexpr int kWaitMs = 5000;

bool WaitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, kWaitMs);
}

// On the screen, with the frame the window manager drew around it.
bool Framed(const QWidget* w) {
    return w != nullptr && w->isVisible() && w->windowHandle() != nullptr &&
           w->windowHandle()->isExposed() && !FrameMargins(w).isNull();
}

bool Exposed(const QWidget* w) {
    return w != nullptr && w->isVisible() && w->windowHandle() != nullptr &&
           w->windowHandle()->isExposed();
}

// The window, frame included, in the middle of the screen's free area (to a pixel, for odd
// sizes).
bool CentredOnScreen(const QWidget* w) {
    const QRect avail = w->screen()->availableGeometry();
    const QRect f = FrameRect(w);
    return std::abs((f.left() - avail.left()) - (avail.right() - f.right())) <= 1 &&
           std::abs((f.top() - avail.top()) - (avail.bottom() - f.bottom())) <= 1;
}

std::string Text(const QRect& r) {
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
}

std::string Where(const QWidget* w) {
    return "frame " + Text(FrameRect(w)) + ", client " + Text(w->geometry()) +
           ", screen's free area " + Text(w->screen()->availableGeometry());
}

class UnderAWindowManager : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) return;
        // The run made to check these places fails rather than pass with all of them skipped.
        if (const char* required = std::getenv("KORVANTA_WINDOW_MANAGER_TESTS");
            required != nullptr && std::string(required) == "required")
            FAIL() << "needs an X display with a window manager, and the platform is "
                   << QGuiApplication::platformName().toStdString();
        GTEST_SKIP() << "needs an X display with a window manager";
    }
    void TearDown() override {
        for (QWidget* w :
             {static_cast<QWidget*>(FrmCreditInstance()), static_cast<QWidget*>(FrmAboutInstance()),
              static_cast<QWidget*>(HlpFrmInstance())})
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The table window stands centred; the help window opens with its frame's top at the table
// window's and its client area's left edge at its designed 324 pixels.
TEST_F(UnderAWindowManager, TheTableStandsCentredAndTheHelpWindowAtItsTop) {
    MainFrm table{QString()};
    table.show();
    ASSERT_TRUE(WaitUntil([&] { return Framed(&table); }))
        << "no window manager framed the table window: " << Where(&table);
    EXPECT_TRUE(WaitUntil([&] { return CentredOnScreen(&table); })) << Where(&table);

    ShowHlpFrm(&table);
    HlpFrm* help = HlpFrmInstance();
    ASSERT_TRUE(WaitUntil([&] { return Framed(help); })) << Where(help);
    EXPECT_TRUE(WaitUntil([&] {
        return FrameRect(help).top() == FrameRect(&table).top() &&
               help->mapToGlobal(QPoint(0, 0)).x() == 324;
    })) << "help: "
        << Where(help) << "; table: " << Where(&table);
}

// The about box stands centred; its "&Credit" opens the credits exactly over it: the same client
// rectangle, and a frame that covers the about box's, buttons and all.
TEST_F(UnderAWindowManager, TheCreditsLieExactlyOverTheCentredAboutBox) {
    ShowFrmAbout();
    FrmAbout* about = FrmAboutInstance();
    ASSERT_TRUE(WaitUntil([&] { return Framed(about); }))
        << "no window manager framed the about box: " << Where(about);
    EXPECT_TRUE(WaitUntil([&] { return CentredOnScreen(about); })) << Where(about);

    bool placed = false;
    QRect client, frame;
    QPoint origin;
    QTimer::singleShot(0, about, [&] {
        // Inside the credits' modal loop.
        FrmCredit* credit = FrmCreditInstance();
        if (credit == nullptr) return;
        placed = WaitUntil([&] {
            return Framed(credit) && credit->geometry() == about->geometry() &&
                   FrameRect(credit).contains(FrameRect(about));
        });
        client = credit->geometry();
        frame = FrameRect(credit);
        origin = credit->mapToGlobal(QPoint(0, 0));
        credit->close();
    });
    about->cmdCredit()->click(); // returns when the credits are closed
    const std::string seen = "credits: frame " + Text(frame) + ", client " + Text(client) +
                             "; about box: " + Where(about);
    EXPECT_TRUE(placed) << seen;
    EXPECT_EQ(client, about->geometry()) << seen;
    EXPECT_EQ(origin, about->mapToGlobal(QPoint(0, 0))) << seen;
    EXPECT_TRUE(frame.contains(FrameRect(about))) << seen;
}

// Every screen the game shows centred stands centred, frame included.
TEST_F(UnderAWindowManager, TheScreensStandCentred) {
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> screens = {
        {"opening screen", [] { return new FrmSplash1(OpeningScreen{}); }},
        {"statistics screen", [] { return new FrmSplash2([] {}); }},
        {"game-over screen", [] { return new FrmSplash3(false, true); }},
        {"Hall of Fame", [] { return new ScoreFrm(HallOfFame{}); }},
    };
    for (const auto& [name, make] : screens) {
        std::unique_ptr<QWidget> w(make());
        w->show();
        ASSERT_TRUE(WaitUntil([&] { return Exposed(w.get()); })) << name;
        EXPECT_TRUE(WaitUntil([&] { return CentredOnScreen(w.get()); }))
            << name << ": " << Where(w.get());
    }
}

// The card flights bounce within the table window's outer size: once the window manager has
// framed the started window, the bounds are its frame's, not its client area's.
TEST_F(UnderAWindowManager, TheCardFlightsBounceWithinTheFramedTableWindow) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "korvanta-framed-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    {
        GameApp app(QCoreApplication::applicationDirPath());
        testing::ScriptedScreens screens;
        testing::NoPause pause;
        app.game().setScreens(screens);
        app.game().setPause(pause);
        app.start(folder + "/korvanta");
        MainFrm& table = app.window();
        ASSERT_TRUE(WaitUntil([&] { return Framed(&table); })) << Where(&table);
        EXPECT_TRUE(WaitUntil([&] {
            const QRect outer = FrameRect(&table);
            return app.game().AnimMaxX == Twips(outer.width()) &&
                   app.game().AnimMaxY == Twips(outer.height());
        })) << "bounds "
            << app.game().AnimMaxX << " x " << app.game().AnimMaxY
            << " twips; table: " << Where(&table);
        EXPECT_GT(app.game().AnimMaxY, Twips(table.height()));
        for (TimerId id : {TimerId::Turn, TimerId::Clock, TimerId::Flight, TimerId::Blink})
            table.timer(id)->stop();
    }
    fs::remove_all(folder);
}

// A frame watch runs its call once, when its window's frame is first seen, and goes; where no
// frame is drawn (the offscreen platform draws none around a frameless window) it goes without
// running it once the window is activated, and watches the window's events no more.
TEST(WhenFramed, TheWatchGoesOnceTheFrameIsSeenOrNoneIsDrawn) {
    const struct {
        const char* window;
        Qt::WindowFlags flags;
    } windows[] = {{"framed", Qt::Window}, {"frameless", Qt::Window | Qt::FramelessWindowHint}};
    for (const auto& [window, flags] : windows) {
        SCOPED_TRACE(window);
        QWidget w(nullptr, flags);
        w.resize(200, 100);
        int calls = 0;
        WhenFramed(&w, [&calls] { ++calls; });
        ASSERT_EQ(w.children().size(), 1) << "nothing watches the window";
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const bool framed = !FrameMargins(&w).isNull();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.children().isEmpty()) << "the watch stays";
        EXPECT_EQ(calls, framed ? 1 : 0);
    }
}

} // namespace
} // namespace korvanta
