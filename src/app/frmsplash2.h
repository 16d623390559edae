#pragma once
// The statistics screen: the table of a finished game (each seat's points, K units, fools,
// penalty counts and money left) and one label button, "Continue". It is made once, kept
// hidden between showings, and answers the game only through the user's money.
#include <QDialog>
#include <QFont>
#include <array>
#include <functional>

#include "shared/seam.h"

class QLabel;

namespace korvanta {

class ShellLabelButton;

class FrmSplash2 : public QDialog {
    Q_OBJECT
  public:
    // onContinue runs when the user leaves the screen (it hands the money back to the game).
    explicit FrmSplash2(std::function<void()> onContinue, QWidget* parent = nullptr);

    // Writes the texts into the table and shows the screen modally; returns after "Continue".
    void showModal(const StatisticsScreen& texts);
    void setTexts(const StatisticsScreen& texts);

    ShellLabelButton* button() const { return button_; }
    QLabel* name(int seat) const { return names_[seat]; }  // Label5(1..4)
    QLabel* cell(int row, int seat) const;                 // rows 0..5, seats 1..4
    QLabel* money(int seat) const { return money_[seat]; } // Label4(1..4)
    QWidget* panel() const { return panel_; }

  public slots:
    void reject() override; // Esc does nothing
  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void continueClicked();

    std::function<void()> onContinue_;
    QWidget* panel_ = nullptr;
    std::array<QLabel*, 5> names_{};
    std::array<std::array<QLabel*, 4>, 6> cells_{};
    std::array<QLabel*, 5> money_{};
    QFont nameFont_, cellFont_, moneyFont_; // the design's, that long texts are fitted from
    ShellLabelButton* button_ = nullptr;
    bool leaving_ = false;
};

} // namespace korvanta
