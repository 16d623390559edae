/*
 * Builds the About dialog and keeps at most one of it at a time. It shows a painted program
 * picture (a felt gradient, four fanned cards and a title sized to fit), a sunken frame of Thai
 * notice labels, and Credit and OK buttons. Positions are given in the units that Px and PxRect
 * take. LoadFrmAbout creates the dialog only when none exists, and ShowFrmAbout brings it to the
 * front.
 */
#include "app/frmabout.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "app/colours.h"
#include "app/fonts.h"
#include "app/frmcredit.h"
#include "app/placement.h"
#include "app/twips.h"

namespace korvanta {
namespace {

// The only dialog. The QPointer goes null when WA_DeleteOnClose deletes the dialog after it is
// closed, so the next LoadFrmAbout builds a fresh one.
QPointer<FrmAbout> gFrmAbout;

// The label is moved with Px and then sized to its own text. `bgr` goes through FromBgr, so 0xFF
// and 0xFF0000 give different colours.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, std::uint32_t bgr,
                  bool underline = false) {
    auto* l = new QLabel(text, parent);
    QFont f = SansFont(8.25);
    f.setUnderline(underline);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, FromBgr(bgr));
    l->setPalette(p);
    l->move(Px(left), Px(top));
    l->adjustSize();
    return l;
}

// One card face, drawn plainly: white with its corner rank and a large suit mark.
void DrawCard(QPainter& p, const QRectF& r, const QString& rank, const QString& suit, bool red) {
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    p.fillPath(path, Qt::white);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawPath(path);
    p.setPen(red ? QColor(200, 20, 30) : QColor(20, 20, 20));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    // The rank stands above the suit in the top-left corner, inset 4 px from the left and 2 px
    // from the top.
    p.drawText(r.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank + QChar('\n') + suit);
    f.setPixelSize(30);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, suit);
}

} // namespace

QPixmap ProgramPicture() {
    // The picture has a fixed size of 310×152. image1_ stretches it to its box because its
    // contents are scaled.
    QPixmap pm(310, 152);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient felt(0, 0, 0, 152);
    felt.setColorAt(0, QColor(22, 110, 52));
    felt.setColorAt(1, QColor(8, 60, 28));
    p.fillRect(pm.rect(), felt);
    p.setPen(QPen(QColor(212, 175, 55), 3));
    // The 3 px pen is centred on 2.5, so it covers pixels 1 to 4 and the border stays inside the
    // picture.
    p.drawRect(QRectF(2.5, 2.5, 305, 147));

    // The two speto cards fanned with two of their companions.
    struct {
        const char* rank;
        const char* suit;
        bool red;
        double angle;
    } const cards[] = {{"2", "\u2663", false, -18},
                       {"A", "\u2665", true, -6},
                       {"K", "\u2666", true, 6},
                       {"Q", "\u2660", false, 18}};
    for (const auto& c : cards) {
        p.save();
        // Every card turns about the same point, (92, 150). Each card's box lies 46 to 112 px
        // above that point, so the four cards fan out from below.
        p.translate(92, 150);
        p.rotate(c.angle);
        DrawCard(p, QRectF(-24, -112, 48, 66), QString::fromUtf8(c.rank), QString::fromUtf8(c.suit),
                 c.red);
        p.restore();
    }
    // The name as large as fits beside the cards.
    const QRectF titleBox(150, 30, 152, 50);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setBold(true);
    // The loop keeps the largest size from 34 px down whose width fits 152 px. If no size fits,
    // the font is left at 13 px, the last size set.
    for (int px = 34; px > 12; --px) {
        title.setPixelSize(px);
        if (QFontMetricsF(title).horizontalAdvance(QStringLiteral("Korvanta")) <= titleBox.width())
            break;
    }
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 120));
    // A translucent black copy is drawn 2 px down and to the right before the gold text, so it
    // shows as a shadow.
    p.drawText(titleBox.translated(2, 2), Qt::AlignCenter, QStringLiteral("Korvanta"));
    p.setPen(QColor(240, 205, 90));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Korvanta"));
    QFont sub = SansFont(10);
    p.setFont(sub);
    p.setPen(Qt::white);
    p.drawText(QRectF(150, 80, 152, 24), Qt::AlignCenter, QStringLiteral("ไพ่ดัมมี่  Version 1.30"));
    return pm;
}

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Closing from the title bar destroys the dialog, while OK only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Korvanta Version 1.30"));
    setFixedSize(Px(6225), Px(4200));

    image1_ = new QLabel(this);
    image1_->setGeometry(PxRect(120, 120, 2415, 1335));
    image1_->setFrameShape(QFrame::Box);
    image1_->setScaledContents(true);
    image1_->setPixmap(ProgramPicture());

    auto* frame2 = new QFrame(this);
    frame2->setGeometry(PxRect(120, 1560, 6015, 2055));
    frame2->setFrameShape(QFrame::StyledPanel);
    frame2->setFrameShadow(QFrame::Sunken);
    // Where to report problems and suggestions.
    MakeLabel(frame2, QStringLiteral("พบปัญหาการใช้งานหรือมีข้อเสนอแนะ"), 120, 120, 0x404040);
    MakeLabel(frame2, QStringLiteral("แจ้งทีมผู้พัฒนา Korvanta"), 120, 442, 0x404040);
    MakeLabel(frame2, QStringLiteral("ได้ที่ระบบแจ้งปัญหาของโครงการ"), 120, 765, 0x404040);
    MakeLabel(frame2, QStringLiteral("คำเตือน"), 360, 1320, 0x404040, true);
    MakeLabel(frame2, QStringLiteral("ใช้โปรแกรมเพื่อความบันเทิงเท่านั้น  ไม่ควรใช้เพื่อการพนัน"), 1200, 1320,
              0xFF0000);
    MakeLabel(frame2, QStringLiteral("\"การพนันไม่ได้สร้างความร่ำรวยให้ใครอย่างยั่งยืน\""), 1200, 1680, 0xFF);

    cmdCredit_ = new QPushButton(QStringLiteral("&Credit"), this);
    cmdCredit_->setGeometry(PxRect(3360, 3720, 1215, 375));
    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setGeometry(PxRect(4800, 3720, 1335, 375));
    // Because OK is the default button, Enter hides the dialog.
    cmdOK_->setDefault(true);
    connect(cmdCredit_, &QPushButton::clicked, this, &FrmAbout::cmdCredit_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);

    CentreOnScreen(this);
}

void FrmAbout::cmdOK_Click() {
    // Hiding keeps the dialog and gFrmAbout alive, so the next ShowFrmAbout shows the same window
    // again.
    hide();
}

void FrmAbout::cmdCredit_Click() {
    ShowFrmCredit(this);
}

FrmAbout* LoadFrmAbout() {
    // The dialog is created without a parent.
    if (!gFrmAbout) gFrmAbout = new FrmAbout;
    return gFrmAbout;
}

// Returns null when the dialog has never been loaded or has been deleted on close.
FrmAbout* FrmAboutInstance() {
    return gFrmAbout;
}

void ShowFrmAbout() {
    FrmAbout* frm = LoadFrmAbout();
    // raise and activateWindow bring a dialog that is already open to the front.
    frm->show();
    frm->raise();
    frm->activateWindow();
}

} // namespace korvanta
