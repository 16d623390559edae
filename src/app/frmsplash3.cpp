/*
 * Shows the game-over screen: four pictures stacked in one box on a blue panel, and one label
 * button. The constructor loads all pictures hidden, fills step_ with Splash3_Load, then calls
 * render() and starts the frame timer. Each frame runs Splash3_Timer and render(), which raises
 * the model's chosen picture and sets each picture's visibility. A click runs Splash3_LabelClick,
 * and once Closed is set the timer stops and the dialog accepts. showModal returns the model's
 * OpenHallOfFame flag.
 */
#include "app/frmsplash3.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include "app/placement.h"
#include "app/shellart.h"
#include "app/shellbutton.h"

namespace korvanta {

FrmSplash3::FrmSplash3(bool won, bool lost, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash3"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(Px(6060), Px(4935));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0xFF)); // &HFF0000 is blue
    setPalette(pal);
    setAutoFillBackground(true);

    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(Px(120), Px(120), Px(5775), Px(4695));
    panel->setPixmap(
        SplashBackground(Px(5775), Px(4695), QColor(0x10, 0x20, 0x60), QColor(0x04, 0x08, 0x20)));

    // All four pictures share one box; the model picks which ones show and which one lies on top.
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(panel);
        l->setGeometry(Px(600), Px(840), Px(4800), Px(3000));
        l->setPixmap(GameOverPicture(i));
        l->setScaledContents(true);
        l->hide();
        images_[i] = l;
    }

    button_ = new ShellLabelButton(QStringLiteral("New Game"), panel);
    button_->setGeometry(Px(4440), Px(4200), Px(1095), Px(255));
    button_->whitenOver(this);
    button_->whitenOver(panel);
    connect(button_, &ShellLabelButton::clicked, this, &FrmSplash3::labelClicked);

    timer_ = new QTimer(this);
    timer_->setInterval(kSplash3FrameMs);
    connect(timer_, &QTimer::timeout, this, &FrmSplash3::frame);

    Splash3_Load(step_, won, lost);
    render();
    timer_->start();

    CentreOnScreen(this);
}

bool FrmSplash3::showModal(bool won, bool lost, QWidget* parent) {
    FrmSplash3 dlg(won, lost, parent);
    dlg.exec();
    // The dialog is still alive here, so its final step can be read after exec returns.
    return dlg.step().OpenHallOfFame;
}

void FrmSplash3::frame() {
    Splash3_Timer(step_);
    render();
}

void FrmSplash3::labelClicked() {
    Splash3_LabelClick(step_);
    if (step_.Closed) {
        // Stopped before accepting, so no frame runs on a closing screen.
        timer_->stop();
        accept();
    }
}

void FrmSplash3::render() {
    // A negative Raised leaves the stacking as it is.
    if (step_.Raised >= 0) images_[step_.Raised]->raise();
    for (int i = 0; i < 4; ++i)
        images_[i]->setVisible(step_.ImageVisible[i]);
    button_->setText(QString::fromUtf8(step_.ButtonCaption.c_str()));
    // Raised after the picture, so the button stays on top.
    button_->raise();
}

void FrmSplash3::reject() {}

void FrmSplash3::closeEvent(QCloseEvent* e) {
    if (!step_.Closed) e->ignore();
}

} // namespace korvanta
