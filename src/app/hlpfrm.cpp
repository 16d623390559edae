/*
 * Builds the help window from fixed twip measures: an underlined title, a read-only, unwrapped
 * text box holding the help text, and a Close button, with the window placed so that its frame's
 * top lines up with the table window's top. Each resize turns the client size back into the
 * design's outer twips and lets HelpResize decide the text box's size and the button's place. One
 * window is kept behind a guarded pointer, so ShowHlpFrm builds it on first use or after its close
 * box has deleted it, and otherwise only shows, raises and activates the existing one.
 */
#include "app/hlpfrm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <optional>

#include "app/fonts.h"
#include "app/mainfrm.h"
#include "app/placement.h"
#include "app/twips.h"
#include "shell/help.h"

namespace korvanta {
namespace {

// A guarded pointer: it turns null once the window deletes itself on close, and that is how
// ShowHlpFrm knows to build a new one.
QPointer<HlpFrm> gHlpFrm;

} // namespace

HlpFrm::HlpFrm(QWidget* table)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    // The close box deletes the window, while the Close button only hides it, so a hidden window
    // keeps its size and place for its next showing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kHelpCaption));
    resize(Px(kHelpClientWidth), Px(kHelpClientHeight));

    label1_ = new QLabel(QString::fromUtf8(kHelpTitle), this);
    // The largest size whose line, underline included, ends above the text box at Top 600.
    QFont title = SansFont(11.25);
    title.setUnderline(true);
    label1_->setFont(title);
    label1_->setForegroundRole(QPalette::Highlight);
    label1_->move(Px(120), Px(240));
    label1_->adjustSize();

    text1_ = new QPlainTextEdit(this);
    text1_->setGeometry(PxRect(kHelpTextLeft, kHelpTextTop, kHelpTextSize, kHelpTextSize));
    text1_->setReadOnly(true); // the text is only read
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setFont(SansFont(9.75));
    text1_->setTabStopDistance(24);
    text1_->setPlainText(QString::fromStdString(HelpText()));

    cmdClose_ = new QPushButton(QString::fromUtf8(kHelpClose), this);
    cmdClose_->setGeometry(
        PxRect(kHelpCloseLeft, kHelpCloseTop, kHelpCloseWidth, kHelpCloseHeight));
    cmdClose_->setCursor(Qt::PointingHandCursor);
    connect(cmdClose_, &QPushButton::clicked, this, &HlpFrm::cmdClose_Click);

    // The table window's icon and hand cursor.
    if (auto* frm = qobject_cast<MainFrm*>(table)) {
        setWindowIcon(frm->windowIcon());
        // Replaces the pointing-hand cursor set above with the table window's hand cursor, which
        // is itself the pointing hand when no hand picture loaded.
        cmdClose_->setCursor(frm->handCursor());
    }

    // Form_Load: the designed place, with the top of the frame at the table window's top.
    const std::optional<int> tableTop =
        table != nullptr ? std::optional(FrameRect(table).top()) : std::nullopt;
    // With no table window the designed Top is used; with one, the frame's top lands on the
    // table's frame top, so the client top is that top plus this window's own top frame margin.
    PlaceWindow(this, [this, tableTop](const QMargins& frame) {
        const int top = tableTop ? *tableTop + frame.top() : Px(kHelpTop);
        return QRect(QPoint(Px(kHelpLeft), top), size());
    });
}

void HlpFrm::cmdClose_Click() {
    hide();
}

void HlpFrm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void HlpFrm::Form_Resize() {
    // The rule works on the outer size as the design measured it: client plus frame.
    const int w = Twips(width()) + kHelpFrameWidth;
    const int h = Twips(height()) + kHelpFrameHeight;
    const HelpLayout l = HelpResize(w, h);
    // Each side changes only when the layout gives a value for it; an empty value leaves that side
    // as it was.
    if (l.textHeight) text1_->resize(text1_->width(), Px(*l.textHeight));
    if (l.textWidth) text1_->resize(Px(*l.textWidth), text1_->height());
    cmdClose_->move(Px(l.closeLeft), Px(l.closeTop));
}

HlpFrm* HlpFrmInstance() {
    return gHlpFrm;
}

void ShowHlpFrm(QWidget* table) {
    // A null pointer (never built, or deleted by its close box) means a fresh window is placed
    // beside the given table; otherwise the old one keeps the place it has.
    if (!gHlpFrm) gHlpFrm = new HlpFrm(table);
    gHlpFrm->show();
    gHlpFrm->raise();
    gHlpFrm->activateWindow();
}

} // namespace korvanta
