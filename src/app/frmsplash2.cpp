/*
 * Shows the statistics table: a panel with a title, eight row captions, and for each seat a name,
 * six value cells and a money label. The constructor builds everything once and records the design
 * fonts, then fills the table with an empty StatisticsScreen. showModal writes new texts through
 * setTexts, which fits each text into its box starting from the recorded fonts, and then runs the
 * dialog. "Continue" runs the onContinue callback, sets leaving_ and accepts. closeEvent refuses
 * any close while leaving_ is false, and reject ignores Esc, so the button is the only way out.
 * The dialog is hidden, not destroyed, between showings.
 */
#include "app/frmsplash2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <utility>

#include "app/fonts.h"
#include "app/placement.h"
#include "app/shellart.h"
#include "app/shellbutton.h"

namespace korvanta {

namespace {

// Columns stand 960 apart; each money label starts 255 to the right of its column.
constexpr int kColumnLefts[4] = {1800, 2760, 3720, 4680};
constexpr int kMoneyLefts[4] = {2055, 3015, 3975, 4935};
// The six value rows from the top: points, K units, fools won, fools lost, discards on top of
// three, dummy discards.
constexpr int kRowTops[6] = {1440, 1800, 2160, 2520, 2880, 3240};

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// points only picks the pixel size: above 10 gives 15 px, otherwise 12, so the title's 12 becomes
// 15 and the default 9.75 becomes 12. The label lets mouse events through to the panel beneath it.
QLabel* Label(QWidget* parent, const QString& text, QRect twips, QColor color, Qt::Alignment align,
              bool underline = false, double points = 9.75) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
    QFont f = SansFont(9.75);
    f.setPixelSize(points > 10 ? 15 : 12);
    f.setUnderline(underline);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

FrmSplash2::FrmSplash2(std::function<void()> onContinue, QWidget* parent)
    : QDialog(parent), onContinue_(std::move(onContinue)) {
    setObjectName(QStringLiteral("frmSplash2"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(Px(6135), Px(4980));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0x80)); // &H80C0FF
    setPalette(pal);
    setAutoFillBackground(true);

    panel_ = new QLabel(this);
    panel_->setObjectName(QStringLiteral("picMoney"));
    panel_->setGeometry(Px(120), Px(120), Px(5895), Px(4695));
    // The gradient is drawn at a fixed 399 x 319 and scaled to fill the panel.
    static_cast<QLabel*>(panel_)->setPixmap(
        SplashBackground(399, 319, QColor(0x18, 0x30, 0x50), QColor(0x06, 0x0C, 0x18)));
    static_cast<QLabel*>(panel_)->setScaledContents(true);
    panel_->setCursor(Qt::ArrowCursor);

    QLabel* title = Label(panel_, U("สถิติเกม"), QRect(240, 840, 5415, 375), QColor(0, 0xFF, 0),
                          Qt::AlignHCenter, true, 12);
    title->setObjectName(QStringLiteral("Label13"));
    // Its box reaches down into the names' row: the title stands at the top of the box, in a
    // size whose underline stays above the names.
    QFont titleFont = title->font();
    titleFont.setPixelSize(13);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Row captions, right-aligned to the left of the value columns.
    struct Caption {
        int element;
        const char* text;
        int top;
        QColor color;
    };
    const QColor cyan(0, 0xFF, 0xFF);
    // element only forms the object name Label12_<element>; the order on screen follows top, so
    // element 5 stands in the third row.
    const Caption captions[] = {
        {0, "ชื่อผู้เล่น", 1080, QColor(0xFF, 0xFF, 0)},
        {1, "แต้มรวมที่ได้", 1440, cyan},
        {5, "K ที่ได้", 1800, cyan},
        {2, "ได้โง่(ครั้ง)", 2160, cyan},
        {4, "เสียโง่(ครั้ง)", 2520, cyan},
        {6, "ทิ้งทับ 3 ใบ(ครั้ง)", 2880, cyan},
        {7, "ทิ้งไพ่ดัมมี่(ครั้ง)", 3240, cyan},
        {3, "เงินที่เหลือ(บาท)", 3720, QColor(0x80, 0xFF, 0x80)},
    };
    for (const Caption& c : captions) {
        QLabel* l = Label(panel_, U(c.text), QRect(120, c.top, 1620, 300), c.color, Qt::AlignRight);
        l->setObjectName(QStringLiteral("Label12_%1").arg(c.element));
    }

    // Object-name stems for the six value rows, in kRowTops order.
    static const char* const kRowNames[6] = {"Label15", "Label36", "Label16",
                                             "Label17", "Label2",  "Label3"};
    for (int seat = 1; seat <= 4; ++seat) {
        // names_ and money_ are indexed by seat 1 to 4, leaving element 0 null; cells_ is indexed
        // by seat - 1.
        names_[seat] = Label(panel_, QString(), QRect(kColumnLefts[seat - 1], 1080, 975, 360),
                             QColor(0xFF, 0xFF, 0), Qt::AlignHCenter, true);
        names_[seat]->setObjectName(QStringLiteral("Label5_%1").arg(seat));
        for (int row = 0; row < 6; ++row) {
            QLabel* l = Label(panel_, QStringLiteral("0"),
                              QRect(kColumnLefts[seat - 1], kRowTops[row], 975, 255),
                              QColor(0xFF, 0, 0), Qt::AlignHCenter);
            l->setObjectName(
                QStringLiteral("%1_%2").arg(QLatin1String(kRowNames[row])).arg(seat - 1));
            cells_[row][seat - 1] = l;
        }
        money_[seat] = Label(panel_, QString(), QRect(kMoneyLefts[seat - 1], 3720, 975, 255),
                             QColor(0x80, 0xFF, 0x80), Qt::AlignLeft, true);
        money_[seat]->setObjectName(QStringLiteral("Label4_%1").arg(seat));
    }

    button_ = new ShellLabelButton(QStringLiteral("Continue"), panel_);
    button_->setObjectName(QStringLiteral("Label1"));
    button_->setGeometry(Px(4440), Px(4200), Px(1095), Px(255));
    button_->whitenOver(this);
    button_->whitenOver(panel_);
    connect(button_, &ShellLabelButton::clicked, this, &FrmSplash2::continueClicked);

    // These fonts are taken before any fitting, so each setTexts starts again from the design size
    // and a shrunk font does not carry over from a long text in the last game.
    nameFont_ = names_[1]->font();
    cellFont_ = cells_[0][0]->font();
    moneyFont_ = money_[1]->font();
    // Every cell begins with an empty text until the first game's table arrives.
    setTexts(StatisticsScreen{});

    CentreOnScreen(this);
}

QLabel* FrmSplash2::cell(int row, int seat) const {
    // Out-of-range arguments return null instead of indexing past the array.
    if (row < 0 || row > 5 || seat < 1 || seat > 4) return nullptr;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(seat - 1)];
}

void FrmSplash2::setTexts(const StatisticsScreen& t) {
    // The order must match the rows of cells_ and kRowTops.
    const std::array<const std::array<std::string, 4>*, 6> rows{
        &t.Points, &t.KUnits, &t.FoolsWon, &t.FoolsLost, &t.ThreeOnTop, &t.DummyDiscards};
    for (int seat = 1; seat <= 4; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        // Names and Money are indexed by seat 1 to 4, while the value arrays use seat - 1.
        FitInBox(names_[s], nameFont_, Qt::AlignHCenter | Qt::AlignVCenter,
                 NameText(QString::fromStdString(t.Names[s])));
        for (std::size_t row = 0; row < rows.size(); ++row)
            FitInBox(cells_[row][s - 1], cellFont_, Qt::AlignHCenter | Qt::AlignVCenter,
                     FixedText(QString::fromStdString((*rows[row])[s - 1])));
        // Sized to its text up to the next column (the last one up to the panel's edge).
        SizeToText(money_[s], moneyFont_, Qt::AlignLeft | Qt::AlignVCenter, Px(960),
                   FixedText(QString::fromStdString(t.Money[s])));
    }
}

void FrmSplash2::showModal(const StatisticsScreen& texts) {
    setTexts(texts);
    // Cleared so the close box is refused again throughout this showing.
    leaving_ = false;
    exec();
}

void FrmSplash2::continueClicked() {
    // The callback runs before the dialog is accepted and exec returns.
    if (onContinue_) onContinue_();
    leaving_ = true;
    accept(); // hides the screen; it stays with its contents until the next game's end
}

void FrmSplash2::reject() {}

void FrmSplash2::closeEvent(QCloseEvent* e) {
    // Without leaving_, the close box could hide the screen without handing the money back.
    if (!leaving_) e->ignore();
}

} // namespace korvanta
