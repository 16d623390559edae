/*
 * Builds the table window from a fixed design measured in twips: card faces and backs, name tags,
 * totals, the status strip, the summary and score book panels, the info box, the menus and the
 * timers. Each piece is registered in a map keyed by role and index, and the game reaches it
 * through control, menuItem, popup or timer. Pictures come from a pictures folder under the given
 * folder; a missing file gives a null picture, and the control is then drawn without it. The
 * window does not run the game: menu choices, typed keys and close requests leave it as signals,
 * and a close is refused when a receiver sets the cancel flag.
 */
#include "app/mainfrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

#include "app/fonts.h"
#include "app/placement.h"
#include "app/skinpicture.h"
#include "app/twips.h"
#include "shared/cards.h"

namespace korvanta {
namespace {

// The design's client area in twips; Px turns twips into pixels, and the constructor adds the menu
// bar's height on top.
constexpr int kClientWidth = 11880; // twips
constexpr int kClientHeight = 8310;
// The status strip's size; its last two captions may grow from their left edge up to this width.
constexpr int kStripWidth = 9045;
constexpr int kStripHeight = 615;

// Builds design-style names, e.g. Element("imgCard", 3) gives "imgCard_3".
QString Element(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// An item is reachable when it and every menu above it is enabled.
bool Reachable(const QAction* a) {
    if (!a->isEnabled()) return false;
    // Walks from each menu that holds the action up through its parent menus; a parent that is not
    // a menu (the bar, or the window for the play menu) ends the walk.
    for (QObject* o : a->associatedObjects()) {
        for (auto* m = qobject_cast<QMenu*>(o); m != nullptr;
             m = qobject_cast<QMenu*>(m->parent())) {
            // A hidden action reads as disabled (the play menu that is never on the bar): there
            // the menu's own enabled state tells.
            const QAction* up = m->menuAction();
            if ((up->isVisible() && !up->isEnabled()) || !m->isEnabled()) return false;
        }
    }
    return true;
}

} // namespace

// Sets the text colour for the enabled and the disabled state alike, so a disabled control keeps
// its colour instead of greying.
void SetFore(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
    w->setPalette(pal);
}

// Loads the card art from the folder; the other constructor takes art that was loaded earlier.
MainFrm::MainFrm(const QString& pictureFolder, QWidget* parent)
    : MainFrm(pictureFolder, LoadCardArt(pictureFolder), parent) {}

MainFrm::MainFrm(const QString& pictureFolder, CardArt cards, QWidget* parent)
    : QMainWindow(parent), folder_(pictureFolder), art_(std::move(cards)) {
    setObjectName(QStringLiteral("mainFrm"));
    setWindowTitle(QStringLiteral("Korvanta 1.30"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // A missing icon leaves the platform's default. A missing hand picture falls back to the
    // pointing hand; otherwise the hot spot is at (9, 2) of the picture.
    const QPixmap icon = picture(QStringLiteral("icon.png"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    const QPixmap hand = picture(QStringLiteral("hand.png"));
    handCursor_ = hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 9, 2);

    surface_ = new TablePanel(this);
    surface_->setObjectName(QStringLiteral("table"));
    surface_->setBackColor(FromBgr(0x808080));
    surface_->setMouseTracking(true);
    surface_->setFocusPolicy(Qt::StrongFocus);
    surface_->setFont(SansFont(8.25));
    SetFore(surface_, FromBgr(0xC0C0C0));
    setCentralWidget(surface_);
    // Role Window with index 0 names the surface itself; addLabel never registers under that role,
    // so the unnamed captions built later cannot replace it.
    registerControl(Ctl::Window, 0, surface_);

    // The order sets stacking, because later children of the surface sit above earlier ones: the
    // panels built after buildTable cover the cards and labels.
    buildTable();
    buildStatusStrip();
    buildSummary();
    buildScoreBook();
    buildInfoBox();
    buildMenus();
    buildTimers();

    // The client area is the design's; the frame adds the menu bar above it.
    surface_->setMinimumSize(1, 1);
    // The surface gets the design's client size, and the menu bar's height is added because the
    // bar sits inside the main window, above the central widget.
    resize(Px(kClientWidth), Px(kClientHeight) + menuBar()->sizeHint().height());
    CentreOnScreen(this);
}

QPixmap MainFrm::picture(const QString& file) const {
    // No folder means no pictures at all, and a path that is not a regular file gives a null
    // pixmap, which callers treat as absent.
    if (folder_.isEmpty()) return {};
    const QString path = folder_ + QStringLiteral("/pictures/") + file;
    if (!QFileInfo(path).isFile()) return {};
    return QPixmap(path);
}

void MainFrm::registerControl(Ctl role, int index, QWidget* w) {
    // A second registration under the same role and index replaces the first widget in the map.
    controls_[{role, index}] = w;
}

void MainFrm::unregisterControl(Ctl role, int index) {
    controls_.erase({role, index});
}

QWidget* MainFrm::control(Ctl role, int index) const {
    const auto it = controls_.find({role, index});
    // An unknown pair gives null, e.g. card backs 1..kCards exist only once createCardBacks has
    // run.
    return it == controls_.end() ? nullptr : it->second;
}

QAction* MainFrm::menuItem(Menu item, int index) const {
    const auto it = menus_.find({item, index});
    return it == menus_.end() ? nullptr : it->second;
}

QMenu* MainFrm::popup(Menu item) const {
    const auto it = popups_.find(item);
    return it == popups_.end() ? nullptr : it->second;
}

QTimer* MainFrm::timer(TimerId id) const {
    const auto it = timers_.find(id);
    return it == timers_.end() ? nullptr : it->second;
}

TableControl* MainFrm::addLabel(QWidget* parent, const QString& name, Ctl role, int index,
                                QRect r) {
    auto* l = new TableControl(parent);
    l->setObjectName(name);
    l->setGeometry(PxRect(r.x(), r.y(), r.width(), r.height()));
    l->setMouseTracking(true);
    // Texts on the table and in the status strip lie on the skin's picture.
    l->setHalo(parent == surface_ || parent->objectName() == QStringLiteral("Picture3"));
    if (role != Ctl::Window) registerControl(role, index, l);
    return l;
}

TableControl* MainFrm::addImage(QWidget* parent, const QString& name, Ctl role, int index, QRect r,
                                const QString& pictureFile) {
    TableControl* img = addLabel(parent, name, role, index, r);
    // An empty file name leaves the label with no picture, and a missing file sets a null one.
    if (!pictureFile.isEmpty()) img->setPicture(picture(pictureFile));
    return img;
}

TablePanel* MainFrm::addPanel(QWidget* parent, const QString& name, Ctl role, int index, QRect r) {
    auto* p = new TablePanel(parent);
    p->setObjectName(name);
    p->setGeometry(PxRect(r.x(), r.y(), r.width(), r.height()));
    p->setMouseTracking(true);
    registerControl(role, index, p);
    return p;
}

void MainFrm::buildTable() {
    // Front-to-back as the design stacks them: the decoration and markers at the back, then
    // the cards, then the labels; the panels (built after) cover all of them.
    TableControl* deco = addImage(surface_, QStringLiteral("Image5"), Ctl::Decoration, 0,
                                  QRect(9120, 0, 2805, 2820), QStringLiteral("decoration.png"));
    // The decoration and the last-discard mark start hidden; the two turn markers start shown but
    // disabled.
    deco->hide();
    TableControl* last = addImage(surface_, QStringLiteral("Image6"), Ctl::LastDiscardMark, 0,
                                  QRect(120, 720, 1665, 510), QStringLiteral("lastdiscard.png"));
    last->hide();
    TableControl* cw = addImage(surface_, QStringLiteral("Image2"), Ctl::MarkerClockwise, 0,
                                QRect(1920, 960, 480, 480), QStringLiteral("clockwise.png"));
    cw->setEnabled(false);
    TableControl* ccw =
        addImage(surface_, QStringLiteral("Image3"), Ctl::MarkerCounter, 0,
                 QRect(1680, 840, 480, 480), QStringLiteral("counterclockwise.png"));
    ccw->setEnabled(false);

    // The faces lie in four columns by suit at design; every deal moves them.
    for (int c = 1; c <= kCards; ++c) {
        // The column comes from the suit and the row from the rank: card c sits at left 240 +
        // suit×1080 and top 240 + rank×420, so suit 2 and rank 3 give (2400, 1500) twips.
        const int col = SuitOf(c), row = RankOf(c);
        TableControl* face = addLabel(surface_, Element("imgCard", c), Ctl::CardFace, c,
                                      QRect(240 + col * 1080, 240 + row * 420, 930, 1260));
        face->setPicture(art_.faces[c]);
        face->setToolTip(QString::fromStdString(CardName(c)));
        face->setCursor(handCursor_);
        face->hide();
    }
    // The single back at index 0 is the template that createCardBacks copies for backs 1..kCards.
    TableControl* back =
        addLabel(surface_, Element("DeckCard", 0), Ctl::CardBack, 0, QRect(600, 1440, 915, 1260));
    back->setPicture(art_.back);
    back->setToolTip(U("ไพ่ในกอง"));
    back->setCursor(handCursor_);
    back->setEnabled(false);
    back->hide();

    // Name tags; the last number is the room a long name may take before it would reach the
    // pile, the top hand, the window's edge or the score book.
    static constexpr int kTags[5][5] = {{},
                                        {1320, 3050, 630, 195, 1680},
                                        {1545, 240, 645, 195, 3360},
                                        {10560, 3050, 645, 195, 1305},
                                        {4440, 4990, 645, 195, 1455}};
    // Row 0 of kTags is empty so that rows match seats 1..4; the columns are left, top, width,
    // height and the auto-size room, all in twips.
    for (int i = 1; i <= 4; ++i) {
        TableControl* tag = addLabel(surface_, Element("Label1", i), Ctl::NameTag, i,
                                     QRect(kTags[i][0], kTags[i][1], kTags[i][2], kTags[i][3]));
        tag->setText(QStringLiteral("Player") + QString::number(i));
        tag->setFont(SansFont(8.25, true));
        SetFore(tag, FromBgr(0xFF00));
        tag->setAlignment(Qt::AlignCenter);
        tag->setAutoSize(true);
        // A long name grows the tag only up to its room; seat 3, for example, stops at 1305 twips.
        tag->setAutoSizeLimit(Px(kTags[i][4]));
        tag->setCursor(handCursor_);
        tag->hide();
    }
    TableControl* counter = addLabel(surface_, QStringLiteral("Label2"), Ctl::StockCounter, 0,
                                     QRect(600, 1080, 855, 240));
    counter->setText(U("เหลือ 23 ใบ"));
    counter->setFont(SansFont(9.75));
    SetFore(counter, FromBgr(0xFFFF));
    counter->setAlignment(Qt::AlignCenter);
    counter->setAutoSize(true);
    counter->hide();

    // The right panel: game totals.
    static constexpr int kRowTops[5] = {0, 840, 1155, 1485, 1800};
    static constexpr int kNameTops[5] = {0, 960, 1280, 1600, 1920};
    struct Column {
        const char* name;
        Ctl role;
        int left, width, height;
        std::uint32_t color;
    };
    static constexpr Column kColumns[] = {
        {"Label7", Ctl::TotalsName, 9360, 735, 255, 0xFF},
        {"Label8", Ctl::TotalsPoints, 10160, 375, 375, 0xFF0000},
        {"Label9", Ctl::TotalsK, 10560, 375, 375, 0xFFFF},
        {"Label10", Ctl::TotalsFoolsLost, 11040, 255, 375, 0xFFFF},
        {"Label11", Ctl::TotalsFoolsWon, 11520, 255, 375, 0xFFFF},
    };
    std::vector<TableControl*> names;
    // Five columns by four seats make twenty labels, each registered under its column's role with
    // the seat as index.
    for (const Column& col : kColumns) {
        for (int i = 1; i <= 4; ++i) {
            const bool isName = col.role == Ctl::TotalsName;
            const int left = col.role == Ctl::TotalsPoints && i == 4 ? 10155 : col.left;
            TableControl* l =
                addLabel(surface_, Element(col.name, i), col.role, i,
                         QRect(left, isName ? kNameTops[i] : kRowTops[i], col.width, col.height));
            SetFore(l, FromBgr(col.color));
            if (isName) {
                l->setFont(SansFont(8.25));
                names.push_back(l);
            } else {
                l->setFont(AngsanaFont(14.25));
                l->setText(QStringLiteral("0"));
            }
            // Shrink-to-fit keeps a long value inside the fixed width instead of growing the
            // label.
            l->setShrinkToFit(true);
            l->hide();
        }
    }
    // The four names read as one list: one size for all.
    TableControl::MakeColumn(names);
    // The colour is read once, at build time, so a later palette change does not reach these two
    // lines.
    const QColor highlight = palette().color(QPalette::Highlight);
    TableControl* endScore = addLabel(surface_, QStringLiteral("Label13"), Ctl::EndScoreLine, 0,
                                      QRect(9360, 2160, 2415, 255));
    endScore->setText(U("แต้มจบเกม  -  แต้ม"));
    TableControl* values = addLabel(surface_, QStringLiteral("Label14"), Ctl::ValuesLine, 0,
                                    QRect(9360, 2400, 2415, 255));
    values->setText(U("ค่าเค -  บาท  ,ค่าโง่  -  บาท"));
    for (TableControl* l : {endScore, values}) {
        SetFore(l, highlight);
        l->setFont(SansFont(8.25));
        l->setAlignment(Qt::AlignCenter);
        l->setShrinkToFit(true);
        l->hide();
    }

    // Round-end headings over the columns of the round-end display.
    static constexpr int kHandLefts[5] = {0, 4200, 5160, 6240, 7200};
    static constexpr int kLaidLefts[5] = {0, 8040, 9000, 9960, 10800};
    // A heading takes at most the room up to the next column (the last one up to the edge).
    auto room = [](const int* lefts, int i, int next) {
        return Px((i < 4 ? lefts[i + 1] : next) - lefts[i]);
    };
    const QColor buttonFace = palette().color(QPalette::Button);
    for (int i = 1; i <= 4; ++i) {
        TableControl* h = addLabel(surface_, Element("Label3", i), Ctl::HandHeading, i,
                                   QRect(kHandLefts[i], 600, 525, 210));
        h->setText(QStringLiteral("Player1"));
        SetFore(h, buttonFace);
        TableControl* l = addLabel(surface_, Element("Label4", i), Ctl::LaidHeading, i,
                                   QRect(kLaidLefts[i], 600, 495, 210));
        l->setText(QStringLiteral("Label4"));
        SetFore(l, FromBgr(0xFFFF));
        l->setCursor(handCursor_);
        for (TableControl* x : {h, l}) {
            x->setFont(SansFont(8.25));
            x->setAlignment(Qt::AlignCenter);
            x->setAutoSize(true);
            x->hide();
        }
        h->setAutoSizeLimit(room(kHandLefts, i, kLaidLefts[1]));
        l->setAutoSizeLimit(room(kLaidLefts, i, kClientWidth));
    }
}

void MainFrm::buildStatusStrip() {
    // Built first among the panels, at the surface's top-left, so every panel built later lies
    // above it.
    TablePanel* strip = addPanel(surface_, QStringLiteral("Picture3"), Ctl::StatusStrip, 0,
                                 QRect(0, 0, kStripWidth, kStripHeight));
    strip->setBackColor(FromBgr(0x8000));
    strip->hide();
    // bringToFront stacks surface controls just beneath this panel, so a card brought forward
    // never rises over the strip.
    bottomPanel_ = strip;
    // The strip's picture label is not registered, because role Window tells addLabel to skip it.
    addImage(strip, QStringLiteral("Image9"), Ctl::Window, 0, QRect(120, 0, 8835, 630),
             QStringLiteral("strip.png"));
    // The last number is the room a text may take before the next caption or the strip's end.
    struct Caption {
        int element, left, top;
        const char* text;
        std::uint32_t color;
        Ctl role;
        int room;
    };
    static constexpr Caption kCaptions[] = {
        {13, 360, 30, "Level :", 0xFF, Ctl::Window, 720},
        {9, 1080, 30, "ง่าย", 0xFF0000, Ctl::LevelText, 1440},
        {12, 2520, 30, "เงินที่เหลือ :", 0xFF, Ctl::Window, 1080},
        {8, 3600, 30, "8000", 0xFF0000, Ctl::MoneyText, 1320},
        {11, 4920, 30, "เวลาที่ใช้ :", 0xFF, Ctl::Window, 960},
        {7, 5880, 30, "100", 0xFF0000, Ctl::ClockText, kStripWidth - 5880},
        {15, 360, 360, "คำแนะนำ :", 0x0, Ctl::Window, 960},
        {10, 1320, 360, "Label 26", 0xC000C0, Ctl::StatusLine, kStripWidth - 1320},
    };
    // Each role is used once here, always with index 0; the four fixed captions use Window and
    // stay unregistered.
    for (const Caption& c : kCaptions) {
        TableControl* l =
            addLabel(strip, Element("Label26", c.element), c.role, 0, QRect(c.left, c.top, 0, 0));
        l->setFont(SansFont(8.25, true));
        SetFore(l, FromBgr(c.color));
        l->setAutoSize(true);
        l->setAutoSizeLimit(Px(c.room));
        l->setCaption(U(c.text));
    }
}

void MainFrm::buildSummary() {
    TablePanel* panel = addPanel(surface_, QStringLiteral("Picture1"), Ctl::SummaryPanel, 0,
                                 QRect(-80, 4920, 5985, 3015));
    panel->setPicture(picture(QStringLiteral("summary.png")));
    panel->setBackColor(FromBgr(0xC0E0F0));
    // The forbidden cursor shows over the summary's background, while the close image keeps the
    // default cursor given here.
    panel->setCursor(Qt::ForbiddenCursor);
    panel->hide();
    TableControl* close = addImage(panel, QStringLiteral("Image1"), Ctl::SummaryClose, 0,
                                   QRect(5280, 105, 525, 570), QStringLiteral("close.png"));
    close->setEnabled(false);
    close->hide();
    static constexpr int kTops[5] = {0, 1080, 1440, 1800, 2160};
    std::vector<TableControl*> lines;
    for (int i = 1; i <= 4; ++i) {
        TableControl* l = addLabel(panel, Element("Label5", i), Ctl::SummaryLine, i,
                                   QRect(480, kTops[i], 480, 210));
        l->setFont(SansFont(8.25));
        SetFore(l, Qt::black);
        l->setAutoSize(true);
        // The room is the panel width less the line's left and a margin: 5985 - 480 - 120 = 5385
        // twips.
        l->setAutoSizeLimit(Px(5985 - 480 - 120)); // to the panel's margin
        l->hide();
        lines.push_back(l);
    }
    // The four results read as one list: one size for all.
    TableControl::MakeColumn(lines);
}

void MainFrm::buildScoreBook() {
    // The book starts at 5900, while the summary ends at -80 + 5985 = 5905, so the two panels
    // overlap by 5 twips.
    TablePanel* book = addPanel(surface_, QStringLiteral("picScrBrd"), Ctl::ScoreBook, 0,
                                QRect(5900, 4920, 6105, 3015));
    book->setPicture(picture(QStringLiteral("scorebook.png")));
    book->setBackColor(FromBgr(0x204020));
    book->setCursor(Qt::ArrowCursor);
    book->setFont(AngsanaFont(14.25));
    book->hide();

    static const char* const kScrollTips[2] = {"เลื่อนดูะแนนข้างบน", "เลื่อนดูคะแนนด้านล่าง"};
    static const char* const kScrollIcons[2] = {"scrollup.png", "scrolldown.png"};
    static constexpr int kScrollTops[2] = {1080, 1750};
    // Index 0 scrolls up and index 1 scrolls down; both start disabled and are registered as
    // ScoreScroll 0 and 1.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(book);
        b->setObjectName(Element("Command2", i));
        b->setGeometry(PxRect(5400, kScrollTops[i], 380, 510));
        const QPixmap icon = picture(QString::fromLatin1(kScrollIcons[i]));
        // Without the picture, the button shows a triangle character instead.
        if (!icon.isNull()) {
            b->setIcon(QIcon(icon));
            b->setIconSize(QSize(22, 22));
        } else {
            b->setText(i == 0 ? U("\u25B2") : U("\u25BC"));
        }
        b->setToolTip(U(kScrollTips[i]));
        b->setCursor(handCursor_);
        b->setEnabled(false);
        if (i == 1) b->setStyleSheet(QStringLiteral("background-color: #808080;"));
        registerControl(Ctl::ScoreScroll, i, b);
    }

    TablePanel* rows =
        addPanel(book, QStringLiteral("Picture5"), Ctl::ScoreRows, 0, QRect(360, 1060, 4815, 1215));
    rows->setBackColor(FromBgr(0x808080));
    static const char* const kTemplates[5] = {"Label31", "Label32", "Label33", "Label34",
                                              "Label35"};
    static constexpr Ctl kRowRoles[5] = {Ctl::ScoreRowRound, Ctl::ScoreRowSeat1, Ctl::ScoreRowSeat2,
                                         Ctl::ScoreRowSeat3, Ctl::ScoreRowSeat4};
    static constexpr int kTemplateLefts[5] = {0, 720, 1740, 2760, 3780};
    for (int k = 0; k < 5; ++k) {
        // One label for each column at index 0, placed at top -240 above the rows panel's visible
        // area and hidden; the column's role tells them apart.
        TableControl* t = addLabel(rows, Element(kTemplates[k], 0), kRowRoles[k], 0,
                                   QRect(kTemplateLefts[k], -240, k == 0 ? 675 : 1005, 360));
        t->setFont(AngsanaFont(11.25));
        SetFore(t, FromBgr(0xFFFF00));
        t->setAlignment(Qt::AlignCenter);
        t->setShrinkToFit(true);
        t->hide();
    }

    TableControl* close = addImage(book, QStringLiteral("Image4"), Ctl::ScoreClose, 0,
                                   QRect(5400, 105, 525, 570), QStringLiteral("close.png"));
    close->setEnabled(false);
    close->hide();

    static constexpr int kTotalLefts[5] = {360, 1080, 2040, 3120, 4200};
    static constexpr int kTotalWidths[5] = {735, 975, 1095, 1095, 1065};
    // Index 0 gets a fixed caption, and 1..4 start empty; unlike the other labels, these stay
    // shown.
    for (int i = 0; i <= 4; ++i) {
        TableControl* t = addLabel(book, Element("Label43", i), Ctl::ScoreTotal, i,
                                   QRect(kTotalLefts[i], 2400, kTotalWidths[i], 360));
        t->setFont(SansFont(9.75));
        // Auto-fill with the Window colour set below gives each total its own grey fill over the
        // book's picture.
        t->setAutoFillBackground(true);
        QPalette pal = t->palette();
        pal.setColor(QPalette::Window, FromBgr(0x808080));
        t->setPalette(pal);
        SetFore(t, FromBgr(0xFFFF));
        t->setFrameShape(QFrame::Box);
        t->setAlignment(Qt::AlignCenter);
        if (i == 0) t->setText(U("รวม"));
        t->setShrinkToFit(true);
    }
    static constexpr int kHeadLefts[5] = {0, 960, 2080, 3200, 4200};
    static constexpr int kHeadWidths[5] = {0, 975, 975, 855, 975};
    for (int i = 1; i <= 4; ++i) {
        TableControl* h = addLabel(book, Element("Label6", i), Ctl::ScoreHeading, i,
                                   QRect(kHeadLefts[i], 750, kHeadWidths[i], 240));
        h->setText(QStringLiteral("1018"));
        h->setFont(SansFont(8.25));
        SetFore(h, FromBgr(0xFF00));
        h->setAlignment(Qt::AlignCenter);
        h->setShrinkToFit(true);
    }
}

void MainFrm::buildInfoBox() {
    // The shadow is built before the box so that the box covers it; it sits 240 twips right of and
    // 120 below the box.
    TablePanel* shadow = addPanel(surface_, QStringLiteral("Picture4"), Ctl::InfoShadow, 0,
                                  QRect(6000, 3000, 3495, 1815));
    shadow->setBackColor(FromBgr(0x404040));
    shadow->hide();
    TablePanel* box = addPanel(surface_, QStringLiteral("HlpBox"), Ctl::InfoBox, 0,
                               QRect(5760, 2880, 3615, 1815));
    box->setBackColor(FromBgr(0xC0FFFF));
    box->hide();

    auto underlined = [](QFont f) {
        f.setUnderline(true);
        return f;
    };
    TableControl* penalty =
        addLabel(box, QStringLiteral("lblTxt"), Ctl::InfoPenalty, 0, QRect(120, 120, 390, 240));
    penalty->setFont(underlined(SansFont(9.75)));
    SetFore(penalty, FromBgr(0xFF0000));
    penalty->setAutoSize(true);
    // The room is the box width less both margins: 3615 - 240 = 3375 twips.
    penalty->setAutoSizeLimit(Px(3615 - 120 - 120)); // within the box's margins
    TableControl* caption =
        addLabel(box, QStringLiteral("Label19"), Ctl::InfoCaption, 0, QRect(120, 480, 1125, 240));
    caption->setFont(underlined(SansFont(9.75)));
    SetFore(caption, FromBgr(0x404040));
    caption->setAutoSize(true);
    caption->setCaption(U("ไพ่ที่เล่นในรอบนี้"));
    caption->move(Px(120), Px(480));
    for (int k = 1; k <= 12; ++k) {
        TableControl* line = addLabel(box, Element("Label20", k), Ctl::InfoLine, k,
                                      QRect(240, 840 + 360 * (k - 1), 735, 240));
        line->setFont(SansFont(9.75));
        SetFore(line, FromBgr(0x000080));
        line->setText(U("ไพ่ใบที่เล่น"));
        line->setAutoSize(true);
        line->setAutoSizeLimit(Px(3615 - 240 - 120));
        line->hide();
    }
}

QAction* MainFrm::addItem(QMenu* menu, const QString& name, const QString& caption, Menu item,
                          int index) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    menus_[{item, index}] = a;
    // Every item reports through one signal with its menu and index; the third beginner end score,
    // for example, emits (EndScoreEasy, 3).
    connect(a, &QAction::triggered, this, [this, a, item, index] {
        // The game sets check marks itself; a click never toggles one.
        if (a->isCheckable()) a->setChecked(a->property("korvantaChecked").toBool());
        // A shortcut of an item in a disabled menu does nothing, as the item cannot be reached.
        if (!Reachable(a)) return;
        emit menuTriggered(item, index);
    });
    return a;
}

QMenu* MainFrm::addSubmenu(QMenu* menu, const QString& name, const QString& caption, Menu item) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    // A submenu is registered as its menu action at index 0; disabling that action cuts off every
    // item beneath it, since Reachable checks each parent's action.
    menus_[{item, 0}] = sub->menuAction();
    return sub;
}

void MainFrm::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setFont(SansFont(8.25));

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    menus_[{Menu::Game, 0}] = game->menuAction();
    QMenu* newGame =
        addSubmenu(game, QStringLiteral("NewItem"), QStringLiteral("New Game"), Menu::NewGame);
    addItem(newGame, QStringLiteral("MissionItem"),
            QStringLiteral("Play in  Mission  Mode        "), Menu::Mission)
        ->setShortcut(QKeySequence(Qt::Key_F2));
    newGame->addSeparator();
    QMenu* normal = addSubmenu(newGame, QStringLiteral("normalItem"),
                               QStringLiteral("Play in  Normal Mode"), Menu::Normal);
    QMenu* easy = addSubmenu(normal, QStringLiteral("EasyLevelItem"),
                             QStringLiteral("Beginner Level"), Menu::EasyLevel);
    static const char* const kEasy[3] = {"แต้มจบเกม 300 แต้ม", "แต้มจบเกม 500 แต้ม",
                                         "แต้มจบเกม 700 แต้ม"};
    for (int i = 1; i <= 3; ++i)
        addItem(easy, Element("EndScoreEasy", i), U(kEasy[i - 1]), Menu::EndScoreEasy, i);
    QMenu* vip = addSubmenu(normal, QStringLiteral("VIPLevelItem"), QStringLiteral("VIP Level"),
                            Menu::VipLevel);
    static const char* const kHard[3] = {"แต้มจบเกม 500 แต้ม", "แต้มจบเกม 1000 แต้ม",
                                         "แต้มจบเกม 2000 แต้ม"};
    for (int i = 1; i <= 3; ++i)
        addItem(vip, Element("EndScoreHard", i), U(kHard[i - 1]), Menu::EndScoreHard, i);
    game->addSeparator();
    addItem(game, QStringLiteral("ScoreBrdItem"), QStringLiteral("ScoreBook"), Menu::ScoreBook);
    addItem(game, QStringLiteral("BestTimeItem"), QStringLiteral("Hall of Fame"), Menu::HallOfFame);
    game->addSeparator();
    skinMenu_ = addSubmenu(game, QStringLiteral("skinItem"), QStringLiteral("SKIN"), Menu::Skin);
    // Kept both as a pop-up and as skinMenu_, where ensureSkinItem inserts items beyond the
    // seventh.
    popups_[Menu::Skin] = skinMenu_;
    static const char* const kSkins[7] = {"Base Skin       ",  "Gray Style",   "Casino Style",
                                          "Black-Green  Skin", "Galaxy Style", "None Skin",
                                          "View Style "};
    for (int i = 1; i <= 7; ++i) {
        QAction* a = addItem(skinMenu_, Element("SelectSkinItem", i),
                             QString::fromLatin1(kSkins[i - 1]), Menu::SelectSkin, i);
        a->setCheckable(true);
        // Item 2 starts checked, and the property that each click restores starts the same way, so
        // the mark and the property agree.
        a->setChecked(i == 2);
        a->setProperty("korvantaChecked", i == 2);
    }
    // This separator marks where ensureSkinItem inserts extra skin items: after item 7 and before
    // the add-skin item.
    skinItemsEnd_ = skinMenu_->addSeparator();
    addItem(skinMenu_, QStringLiteral("AddSkinItem"), QStringLiteral("Add New Skin....."),
            Menu::AddSkin);
    skinMenu_->addSeparator();
    addItem(skinMenu_, QStringLiteral("RandomSkinItem"), QStringLiteral("Random Skin"),
            Menu::RandomSkin);
    game->addSeparator();
    addItem(game, QStringLiteral("ExitItem"), QStringLiteral("Exit Game"), Menu::Exit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    // The play menu is never on the bar: it holds the two pop-ups.
    auto* play = new QMenu(QStringLiteral("&Play"), this);
    play->setObjectName(QStringLiteral("mnuPlay"));
    menus_[{Menu::Play, 0}] = play->menuAction();
    // Never added to the bar and hidden as well; its two submenus are reached through popup().
    play->menuAction()->setVisible(false);
    QMenu* playItem = addSubmenu(play, QStringLiteral("mnuPlayItem"), QStringLiteral("Play Menu"),
                                 Menu::PlayMenu);
    popups_[Menu::PlayMenu] = playItem;
    addItem(playItem, QStringLiteral("mnuPlayArrangeCard"), U("จัดไพ่ในมือ"), Menu::PlayArrange);
    addItem(playItem, QStringLiteral("mnuPlayShowCard"), U("หงายไพ่ในมือ"), Menu::PlayShow);
    addItem(playItem, QStringLiteral("mnuPlayDrawnCard"), U("ทิ้งไพ่"), Menu::PlayDiscard);
    QMenu* dummy =
        addSubmenu(play, QStringLiteral("shwCardItem"), U("เลือกชนิดของไพ่ดัมมี่"), Menu::DummyKind);
    popups_[Menu::DummyKind] = dummy;
    addItem(dummy, QStringLiteral("showdummyTongItem"), U("หงายไพ่ดัมมี่ของไพ่ตอง"), Menu::DummySets);
    addItem(dummy, QStringLiteral("showDummyStateItem"), U("หงายไพ่ดัมมี่ของไพ่เรียง"), Menu::DummyRuns);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    menus_[{Menu::Help, 0}] = help->menuAction();
    addItem(help, QStringLiteral("HlpItem"), QStringLiteral("How to play Korvanta"),
            Menu::HowToPlay)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, QStringLiteral("idxItem"), QStringLiteral("Index"), Menu::Index)
        ->setEnabled(false);
    help->addSeparator();
    addItem(help, QStringLiteral("AboutItem"), QStringLiteral("About Korvanta1.30 "), Menu::About)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

QAction* MainFrm::ensureSkinItem(int index) {
    // Skin items run from 1 to 15, and 1..7 are built with the menus. A present index is returned
    // as it is; otherwise the missing items from 8 up to index are made, and the last one is
    // returned, e.g. with 8 present, 10 makes 9 and 10 and returns 10.
    if (index < 1 || index > 15) return nullptr;
    if (QAction* a = menuItem(Menu::SelectSkin, index)) return a;
    QAction* made = nullptr;
    for (int i = 8; i <= index; ++i) {
        if (menuItem(Menu::SelectSkin, i)) continue;
        // Starts with empty text and is inserted before the separator, so new items follow the
        // others in number order.
        auto* a = new QAction(QString(), skinMenu_);
        a->setObjectName(Element("SelectSkinItem", i));
        a->setCheckable(true);
        a->setProperty("korvantaChecked", false);
        skinMenu_->insertAction(skinItemsEnd_, a);
        menus_[{Menu::SelectSkin, i}] = a;
        // The same click handling that addItem gives its items, written out here because these
        // actions are inserted rather than added.
        connect(a, &QAction::triggered, this, [this, a, i] {
            a->setChecked(a->property("korvantaChecked").toBool());
            if (!Reachable(a)) return;
            emit menuTriggered(Menu::SelectSkin, i);
        });
        made = a;
    }
    return made;
}

void MainFrm::buildTimers() {
    struct Spec {
        TimerId id;
        const char* name;
        int interval;
        bool on;
    };
    // Intervals are in milliseconds; only the blink timer runs from the start, and the others wait
    // for the game to start them.
    static constexpr Spec kTimers[] = {
        {TimerId::Turn, "Timer1", 1000, false},
        {TimerId::Clock, "Timer2", 1000, false},
        {TimerId::Flight, "Timer3", 1000, false},
        {TimerId::Blink, "Timer4", 100, true},
    };
    for (const Spec& s : kTimers) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(s.name));
        t->setInterval(s.interval);
        timers_[s.id] = t;
        if (s.on) t->start();
    }
}

// Adds backs 1..kCards that copy the template back's geometry and tip; backs already present are
// skipped, so a second call adds nothing.
void MainFrm::createCardBacks() {
    const QWidget* tmpl = control(Ctl::CardBack, 0);
    for (int c = 1; c <= kCards; ++c) {
        if (control(Ctl::CardBack, c)) continue;
        TableControl* back = addLabel(surface_, Element("DeckCard", c), Ctl::CardBack, c,
                                      QRect(600, 1440, 915, 1260));
        back->setGeometry(tmpl->geometry());
        back->setPicture(art_.back);
        back->setToolTip(tmpl->toolTip());
        back->setCursor(handCursor_);
        back->setEnabled(false);
        back->hide();
        // Each new back goes straight beneath the status strip, so a later back lies above an
        // earlier one.
        bringToFront(back);
    }
}

void MainFrm::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    if (!text.isEmpty()) {
        // Every key that types a character is a key press of the game, on a Thai keyboard too:
        // a Thai letter counts as its Thai code page value, any other character as "?".
        const int u = text.at(0).unicode();
        int code = u;
        // Thai letters U+0E01..U+0E5B map to 0xA1..0xFB, so U+0E01 becomes 0xA1; characters below
        // 256 pass unchanged.
        if (u >= 0x0E01 && u <= 0x0E5B)
            code = u - 0x0E00 + 0xA0;
        else if (u >= 256)
            code = '?';
        // Only the first character of the event's text counts, and the event is not passed on.
        emit keyPressed(code);
        return;
    }
    // Keys that type nothing go on to the normal handling of the main window.
    QMainWindow::keyPressEvent(e);
}

bool MainFrm::focusNextPrevChild(bool) {
    return false; // Tab is a key of the game, not a move between controls
}

void MainFrm::closeEvent(QCloseEvent* e) {
    bool cancel = false;
    // The flag is read back once the signal returns, so a receiver must run during the emit for
    // its cancel to count.
    emit closeRequested(cancel);
    if (cancel) {
        e->ignore();
    } else {
        e->accept();
    }
}

void MainFrm::bringToFront(QWidget* w) {
    if (w == nullptr) return;
    // Panels, widgets that are not direct children of the surface, and any widget handled before
    // the strip exists simply rise to the top.
    if (qobject_cast<TablePanel*>(w) || w->parentWidget() != surface_ || bottomPanel_ == nullptr) {
        w->raise();
        return;
    }
    w->stackUnder(bottomPanel_);
}

bool MainFrm::loadWindowPicture(const QString& path) {
    // Only regular files of a sane size are opened; a refused or unreadable picture leaves
    // the old one in place. The table draws its picture from its top-left corner, unscaled, so
    // only the part a window as large as the screens could show is kept.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, an empty size is passed on.
    QImage img = ReadSkinPicture(path, screen != nullptr ? screen->virtualSize() : QSize());
    if (img.isNull()) return false;
    surface_->setPicture(QPixmap::fromImage(std::move(img)));
    return true;
}

void MainFrm::clearWindowPicture() {
    surface_->setPicture(QPixmap());
}

void MainFrm::paintStripFromWindow() {
    auto* strip = qobject_cast<TablePanel*>(control(Ctl::StatusStrip, 0));
    const QPixmap& from = surface_->picture();
    // Without the strip or a window picture there is nothing to copy, and the strip keeps the
    // picture it had.
    if (strip == nullptr || from.isNull()) return;
    // The part of the background the strip covers; a smaller picture leaves the strip's own
    // colour where it ends.
    QPixmap part(strip->size());
    part.fill(strip->backColor());
    QPainter p(&part);
    // The copy is taken from the picture's top-left corner, whatever the strip's current place on
    // the table.
    p.drawPixmap(0, 0, from, 0, 0, strip->width(), strip->height());
    p.end();
    strip->setPicture(part);
}

} // namespace korvanta
