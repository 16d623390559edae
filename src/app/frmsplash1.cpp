/*
 * Plays the opening screen: a green gradient window with a panel holding four scrolling pictures,
 * four stake labels, a money label and one label button. The constructor fills step_ with
 * Splash1_Load and then calls render(), which copies step_ onto the widgets and starts or stops
 * the scroll timer. Each timer tick runs Splash1_Timer and each click runs Splash1_LabelClick, and
 * both are followed by render(). The dialog accepts only once step_.Closed is set; until then Esc
 * and the close box are ignored. showModal builds a new dialog for each showing.
 */
#include "app/frmsplash1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include "app/fonts.h"
#include "app/placement.h"
#include "app/shellart.h"
#include "app/shellbutton.h"

namespace korvanta {

namespace {

// Places the label at the Px conversion of the design box and scales the picture to fill it,
// hidden until render shows it.
QLabel* Picture(QWidget* parent, int left, int top, int width, int height, const QPixmap& pm) {
    auto* l = new QLabel(parent);
    l->setGeometry(Px(left), Px(top), Px(width), Px(height));
    l->setPixmap(pm);
    l->setScaledContents(true);
    // Disabled in the design: mouse events pass through to the panel (a disabled QLabel
    // would draw its picture greyed).
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

} // namespace

FrmSplash1::FrmSplash1(const OpeningScreen& screen, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash1"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(Px(7050), Px(5160));
    QPalette pal = palette();
    // The gradient brush is made at the window's own fixed size.
    pal.setBrush(QPalette::Window, SplashBackground(Px(7050), Px(5160), QColor(0x0A, 0x50, 0x28),
                                                    QColor(0x02, 0x1E, 0x0E)));
    setPalette(pal);
    setAutoFillBackground(true);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Picture1"));
    panel_->setGeometry(Px(360), Px(240), Px(6255), Px(4695));
    QPalette pp = panel_->palette();
    // The panel is filled with the dialog's text colour.
    pp.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    panel_->setPalette(pp);
    panel_->setAutoFillBackground(true);

    // Each picture is painted when it is first shown: a showing uses one or two of the four.
    images_[4] = Picture(panel_, 840, 4440, 5115, 4215, QPixmap());
    for (int i = 1; i <= 3; ++i)
        images_[i] = Picture(panel_, 240, 0, 5985, 4785, QPixmap());

    // Umpush at the design's 9.75 points is too small to read over the picture.
    const QFont stakeFont = CordiaFont(13.5, true);
    // The first three stakes share a left edge; the fourth sits 120 further right, with each row
    // 360 lower than the last.
    const int stakeLeft[] = {1560, 1560, 1560, 1680};
    const int stakeTop[] = {960, 1320, 1680, 2040};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(screen.Stakes[i].c_str()), panel_);
        l->setGeometry(Px(stakeLeft[i]), Px(stakeTop[i]), Px(615), Px(255));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(stakeFont);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
        l->setPalette(lp);
        l->hide();
        stakes_[i] = l;
    }

    money_ = new QLabel(QString::fromUtf8(screen.Money.c_str()), panel_);
    money_->setGeometry(Px(3360), Px(4080), Px(1095), Px(255));
    money_->setAlignment(Qt::AlignCenter);
    QFont moneyFont = SansFont(8.25);
    moneyFont.setUnderline(true);
    money_->setFont(moneyFont);
    QPalette mp = money_->palette();
    mp.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0xFF));
    // Fills the money label with the panel's colour, so it hides whatever picture scrolls beneath
    // it.
    mp.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    money_->setPalette(mp);
    money_->setAutoFillBackground(true);
    money_->hide();

    button_ = new ShellLabelButton(QStringLiteral("Start Game"), panel_);
    button_->setGeometry(Px(4680), Px(4200), Px(1095), Px(255));
    button_->hide();
    button_->whitenOver(this);
    button_->whitenOver(panel_);
    connect(button_, &ShellLabelButton::clicked, this, &FrmSplash1::labelClicked);

    timer_ = new QTimer(this);
    timer_->setInterval(kSplash1ScrollMs);
    connect(timer_, &QTimer::timeout, this, &FrmSplash1::scrollStep);

    // The model has to be loaded first, because render reads every field of step_.
    Splash1_Load(step_, screen);
    render();

    CentreOnScreen(this);
}

void FrmSplash1::showModal(const OpeningScreen& screen, QWidget* parent) {
    // The dialog lives on the stack, so each showing starts from a newly loaded step.
    FrmSplash1 dlg(screen, parent);
    dlg.exec();
}

void FrmSplash1::scrollStep() {
    Splash1_Timer(step_);
    render();
}

void FrmSplash1::labelClicked() {
    Splash1_LabelClick(step_);
    render();
    // The model may keep the screen open after a click; accepting only when Closed also makes
    // closeEvent let it go.
    if (step_.Closed) accept();
}

void FrmSplash1::render() {
    for (int i = 1; i <= 4; ++i) {
        // Only the vertical place comes from the model; x keeps the design's left edge.
        images_[i]->move(images_[i]->x(), Px(step_.ImageTop[i]));
        if (step_.ImageVisible[i] && images_[i]->pixmap().isNull())
            images_[i]->setPixmap(OpeningPicture(i));
        images_[i]->setVisible(step_.ImageVisible[i]);
    }
    for (QLabel* l : stakes_)
        l->setVisible(step_.StakesVisible);
    money_->setVisible(step_.StakesVisible);
    button_->setText(QString::fromUtf8(step_.ButtonCaption.c_str()));
    button_->setVisible(step_.ButtonVisible);
    // Keeps the button on top of any picture among the panel's children.
    button_->raise();
    if (step_.Hourglass)
        setCursor(Qt::WaitCursor);
    else
        setCursor(Qt::ArrowCursor);
    // A running timer is not started again, so its rhythm is kept; stopping an idle timer changes
    // nothing.
    if (step_.TimerOn && !timer_->isActive()) timer_->start();
    if (!step_.TimerOn) timer_->stop();
}

void FrmSplash1::reject() {}

void FrmSplash1::closeEvent(QCloseEvent* e) {
    // Only the label button closes the opening screen.
    if (!step_.Closed) e->ignore();
}

} // namespace korvanta
