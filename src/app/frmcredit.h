#pragma once
// The credits window: shown modally over the about box, it fades its title in and out on
// black and then rolls the credit pages up without end. Its steps are the model's; this window
// only draws the state they leave. Closing it with its close box unloads it.
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "shell/credits.h"

class QLabel;

namespace korvanta {

class FrmCredit : public QDialog {
    Q_OBJECT
  public:
    explicit FrmCredit(QWidget* parent = nullptr);

    const CreditState& state() const { return state_; }
    QLabel* title() const { return label2_; }
    // The line labels created so far (element 0 first).
    const std::vector<QLabel*>& lines() const { return lblCredits_; }

    // One step of each timer, as the timers call them.
    void Timer2_Timer();
    void Timer1_Timer();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Form_Activate();
    void draw();

    CreditState state_;
    QLabel* label2_ = nullptr;
    std::vector<QLabel*> lblCredits_;
    QTimer timer1_; // the roll, 50 ms
    QTimer timer2_; // the title fade, 100 ms
};

// The one credits window: loaded (hidden) when missing; empty after its close box unloaded it.
FrmCredit* LoadFrmCredit();
FrmCredit* FrmCreditInstance();
// Shows the credits modally over the about box and returns when the user has closed them.
void ShowFrmCredit(QWidget* aboutBox);

} // namespace korvanta
