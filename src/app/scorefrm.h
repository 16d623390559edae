#pragma once
// The Hall of Fame: the three best money results and the three shortest times of won games.
#include <QDialog>
#include <array>

#include "shared/seam.h"

class QLabel;

namespace korvanta {

class ShellLabelButton;

class ScoreFrm : public QDialog {
    Q_OBJECT
  public:
    ScoreFrm(const HallOfFame& hall, QWidget* parent = nullptr);
    static void showModal(const HallOfFame& hall, QWidget* parent);

    QLabel* name(int i) const { return names_[i]; }     // 1..6
    QLabel* score(int i) const { return scores_[i]; }   // 1..3
    QLabel* usedTime(int i) const { return times_[i]; } // 1..3
    ShellLabelButton* button() const { return button_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override; // Esc does nothing; the close box and "OK" close

  private:
    std::array<QLabel*, 7> names_{};
    std::array<QLabel*, 4> scores_{};
    std::array<QLabel*, 4> times_{};
    ShellLabelButton* button_ = nullptr;
};

} // namespace korvanta
