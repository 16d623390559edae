#pragma once
// The opening screen: an intro or a table picture scrolling up, the table's stakes and the
// user's money, and one label button that closes it.
#include <QDialog>
#include <array>

#include "shell/splash.h"

class QLabel;
class QTimer;

namespace korvanta {

class ShellLabelButton;

class FrmSplash1 : public QDialog {
    Q_OBJECT
  public:
    FrmSplash1(const OpeningScreen& screen, QWidget* parent = nullptr);
    // Shows the screen modally; returns when its closing caption was clicked.
    static void showModal(const OpeningScreen& screen, QWidget* parent);

    const Splash1Step& step() const { return step_; }
    ShellLabelButton* button() const { return button_; }
    QLabel* picture(int image) const { return images_[image]; }
    QLabel* stake(int i) const { return stakes_[i]; }
    QLabel* money() const { return money_; }
    // One scroll step, as the timer takes it.
    void scrollStep();

  public slots:
    void reject() override; // Esc does nothing
  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void labelClicked();
    void render();

    Splash1Step step_;
    QWidget* panel_ = nullptr;
    std::array<QLabel*, 5> images_{};
    std::array<QLabel*, 4> stakes_{};
    QLabel* money_ = nullptr;
    ShellLabelButton* button_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace korvanta
