/*
 * Runs the credits window: a fixed black dialog with a title label and one hidden design line,
 * whose CreditState is changed only by the model's steps (CreditActivate, CreditFadeTick,
 * CreditRollTick, CreditUnload). Every step is followed by draw(), which copies the state onto the
 * widgets and starts or stops the two timers. One window is kept in a QPointer. Because of
 * WA_DeleteOnClose, the close box deletes it and the pointer empties, so LoadFrmCredit builds a
 * fresh one. ShowFrmCredit parents it to the about box and runs it modally.
 */
#include "app/frmcredit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "app/colours.h"
#include "app/fonts.h"
#include "app/twips.h"

namespace korvanta {
namespace {

// Set to null by QPointer when the window deletes itself on close.
QPointer<FrmCredit> gFrmCredit;

// A double ampersand stands for one ampersand on screen.
QString Shown(const std::string& caption) {
    // For example, "A && B" is shown as "A & B".
    return QString::fromStdString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The colour arrives as a BGR integer; FromBgr turns it into a QColor.
void SetTextColor(QLabel* l, std::uint32_t bgr) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, FromBgr(bgr));
    l->setPalette(p);
}

QLabel* MakeLine(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFont(SansFont(12, true));
    l->setAlignment(Qt::AlignCenter);
    // Lets the black window show around the text.
    l->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColor(l, 0);
    return l;
}

} // namespace

FrmCredit::FrmCredit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Closing deletes the window, which empties gFrmCredit.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Korvanta 1.30 - Credits"));
    // Only a starting size; Form_Activate replaces it with the about box's.
    setFixedSize(Px(6210), Px(3840));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    label2_ = MakeLine(this);
    label2_->setGeometry(PxRect(1440, 1680, 3495, 495));
    label2_->setText(Shown(state_.TitleCaption));

    // The design's element 0 stays hidden with its placeholder text until draw takes it over as
    // Labels[0].
    QLabel* first = MakeLine(this);
    first->setGeometry(PxRect(240, 360, 855, 300));
    first->setText(QStringLiteral("Label1"));
    first->hide();
    lblCredits_.push_back(first);

    timer1_.setInterval(50);
    timer2_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &FrmCredit::Timer1_Timer);
    connect(&timer2_, &QTimer::timeout, this, &FrmCredit::Timer2_Timer);
}

void FrmCredit::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs on each show() or exec() by the program, not on shows sent by the window system.
    if (!e->spontaneous()) Form_Activate();
}

void FrmCredit::Form_Activate() {
    // Lie exactly over the about box: the same client area, whose frame is of the same kind.
    // The client rectangle is set, not the frame's place: this window's frame is not drawn yet.
    if (QWidget* about = parentWidget()) {
        setFixedSize(about->size());
        setGeometry(about->geometry());
    }
    // The model gets the size as it stands after matching the about box.
    CreditActivate(state_, width(), height());
    draw();
}

void FrmCredit::Timer2_Timer() {
    label2_->repaint();
    CreditFadeTick(state_);
    draw();
}

void FrmCredit::Timer1_Timer() {
    CreditRollTick(state_);
    draw();
}

void FrmCredit::closeEvent(QCloseEvent* e) {
    CreditUnload(state_);
    draw();
    QDialog::closeEvent(e);
}

void FrmCredit::draw() {
    // A timer that keeps running keeps its rhythm; only a switch starts or stops it.
    if (state_.FadeTimerOn != timer2_.isActive())
        state_.FadeTimerOn ? timer2_.start() : timer2_.stop();
    if (state_.RollTimerOn != timer1_.isActive())
        state_.RollTimerOn ? timer1_.start() : timer1_.stop();

    label2_->setText(Shown(state_.TitleCaption));
    SetTextColor(label2_, state_.TitleColor);
    if (state_.TitleAtCorner) label2_->move(0, 0);

    // Labels are only ever added, so lblCredits_ keeps up with a growing LabelCount.
    while (static_cast<int>(lblCredits_.size()) < state_.LabelCount)
        lblCredits_.push_back(MakeLine(this));
    for (int i = 0; i < static_cast<int>(lblCredits_.size()); ++i) {
        QLabel* l = lblCredits_[i];
        const CreditLabel& s = state_.Labels[i];
        // Before TitleAtCorner, and beyond LabelCount, a label keeps its design text and place.
        if (i >= state_.LabelCount || !state_.TitleAtCorner) continue; // still the design's
        l->setText(Shown(s.Caption));
        const int w = l->sizeHint().width();
        // Centred on its own text, whatever the caption.
        l->setGeometry(state_.Width / 2 - w / 2, s.Top, w, kCreditLineHeight);
        SetTextColor(l, s.ForeColor);
        l->setVisible(s.Visible);
    }
}

FrmCredit* LoadFrmCredit() {
    if (!gFrmCredit) gFrmCredit = new FrmCredit;
    return gFrmCredit;
}

FrmCredit* FrmCreditInstance() {
    return gFrmCredit;
}

void ShowFrmCredit(QWidget* aboutBox) {
    FrmCredit* frm = LoadFrmCredit();
    // Passing the current flags keeps it a top-level dialog; without them setParent would make it
    // a child widget.
    if (frm->parentWidget() != aboutBox) frm->setParent(aboutBox, frm->windowFlags());
    frm->exec();
}

} // namespace korvanta
