#pragma once
// The game-over screen: the lost or the won game's two pictures taking turns, and one label
// button ("New Game", or "Continue" on to the Hall of Fame after a won game).
#include <QDialog>
#include <array>

#include "shell/splash.h"

class QLabel;
class QTimer;

namespace korvanta {

class ShellLabelButton;

class FrmSplash3 : public QDialog {
    Q_OBJECT
  public:
    FrmSplash3(bool won, bool lost, QWidget* parent = nullptr);
    // Shows the screen modally; true when it was left with "Continue".
    static bool showModal(bool won, bool lost, QWidget* parent);

    const Splash3Step& step() const { return step_; }
    ShellLabelButton* button() const { return button_; }
    QLabel* picture(int i) const { return images_[i]; }
    void frame(); // one animation frame, as the timer takes it

  public slots:
    void reject() override; // Esc does nothing
  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void labelClicked();
    void render();

    Splash3Step step_;
    std::array<QLabel*, 4> images_{};
    ShellLabelButton* button_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace korvanta
