/*
 * Builds the Hall of Fame dialog from a HallOfFame record. A fixed-size panel carries a painted
 * background, the column headings and three ranked rows for each of the two lists. The record
 * labels stay reachable through names_, scores_ and times_: names 1..3 belong to the money list
 * and 4..6 to the time list. Once placed, each column is fitted to the width up to the next
 * column. showModal runs one dialog on the stack until "OK" or the close box ends it.
 */
#include "app/scorefrm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include "app/fonts.h"
#include "app/placement.h"
#include "app/shellart.h"
#include "app/shellbutton.h"

namespace korvanta {

namespace {

// Creates a child label at a position given in twips, then sizes it to its text so fitting later
// starts from its natural width. For example, left 720 becomes Px(720) = 48 pixels.
QLabel* Text(QWidget* parent, int left, int top, const QString& text, QColor colour,
             bool heading = false, bool underline = false) {
    auto* l = new QLabel(text, parent);
    QFont f = SansFont(9.75, heading);
    // A heading is always underlined, whatever `underline` says.
    f.setUnderline(heading || underline);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->move(Px(left), Px(top));
    l->adjustSize();
    return l;
}

QString Q(const std::string& s) {
    return QString::fromUtf8(s.c_str());
}

} // namespace

ScoreFrm::ScoreFrm(const HallOfFame& hall, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ScoreFrm"));
    setWindowTitle(QStringLiteral("Hall of Fame"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // 6405 x 4935 twips is 427 x 329 pixels.
    setFixedSize(Px(6405), Px(4935));
    // The game's own 32 x 32 icon (a dialog would otherwise show none).
    if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());

    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(Px(120), Px(120), Px(6165), Px(4725));
    QPixmap background =
        SplashBackground(Px(6165), Px(4725), QColor(0xFF, 0xF4, 0xD0), QColor(0xE8, 0xC8, 0x80));
    {
        // A dark plaque under the "OK" button: its white (and, under the mouse, red) text does
        // not read on the light paper.
        QPainter p(&background);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xC8, 0x96, 0x3C), 1.5));
        p.setBrush(QColor(0x40, 0x24, 0x0E));
        // The plaque is the button's rectangle widened by 4 pixels on each side and 3 above and
        // below: Px(4560) = 304 and Px(945) = 63, so it spans x 300..371.
        p.drawRoundedRect(QRectF(Px(4560) - 4, Px(4200) - 3, Px(945) + 8, Px(240) + 6), 6, 6);
    }
    panel->setPixmap(background);

    const QColor red(0xFF, 0, 0), blue(0, 0, 0xFF);
    Text(panel, 720, 1200, QString::fromUtf8("เงินที่ได้สูงสุด"), blue, true);
    Text(panel, 360, 1680, QString::fromUtf8("ลำดับที่"), red, false, true);
    Text(panel, 1320, 1680, QString::fromUtf8("ชื่อ"), red, false, true);
    Text(panel, 1920, 1680, QString::fromUtf8("เงินที่ได้"), red, false, true);
    Text(panel, 3600, 1200, QString::fromUtf8("เวลาดีที่สุด"), blue, true);
    Text(panel, 3120, 1680, QString::fromUtf8("ลำดับที่"), red, false, true);
    Text(panel, 4200, 1680, QString::fromUtf8("ชื่อ"), red, false, true);
    Text(panel, 4800, 1680, QString::fromUtf8("เวลาที่ใช้"), red, false, true);

    // Slot 0 is unused, so rows[i] lines up with the 1-based rank. The rows are 360 twips (24
    // pixels) apart.
    const int rows[] = {0, 2160, 2520, 2880};
    for (int i = 1; i <= 3; ++i) {
        Text(panel, 480, rows[i], QString::number(i), red);
        Text(panel, 3240, rows[i], QString::number(i), red);
        // The time list's names sit three slots above the money list's, in hall.Names as in
        // names_.
        names_[i] = Text(panel, 1080, rows[i], Q(hall.Names[i]), red);
        scores_[i] = Text(panel, 2040, rows[i], Q(hall.Money[i]), red);
        names_[3 + i] = Text(panel, 3840, rows[i], Q(hall.Names[3 + i]), red);
        times_[i] = Text(panel, 4920, rows[i], Q(hall.Times[i]), red);
    }
    // Each record keeps to its column: up to the next column, the last up to the panel's margin.
    // The names of a list read as one column, in one size; the money and times show whole.
    const QFont font = names_[1]->font();
    const Qt::Alignment align = names_[1]->alignment();
    // Each list's three names go to SizeToTexts together. The money list gets 2040 - 1080 = 960
    // twips (64 pixels) up to the money column; the time list gets 1080 twips (72 pixels).
    for (const int first : {1, 4}) {
        std::vector<QLabel*> column;
        std::vector<FitText> texts;
        for (int i = first; i < first + 3; ++i) {
            column.push_back(names_[i]);
            texts.push_back(NameText(names_[i]->text()));
        }
        SizeToTexts(column, font, align, first == 1 ? Px(2040 - 1080) : Px(4920 - 3840), texts);
    }
    for (int i = 1; i <= 3; ++i) {
        SizeToText(scores_[i], font, align, Px(3240 - 2040), FixedText(scores_[i]->text()));
        // The times run to the panel's right edge less its 120-twip margin: 6165 - 120 - 4920 =
        // 1125 twips, or 75 pixels.
        SizeToText(times_[i], font, align, Px(6165 - 120 - 4920), FixedText(times_[i]->text()));
    }

    button_ = new ShellLabelButton(QStringLiteral("OK"), panel);
    button_->setGeometry(Px(4560), Px(4200), Px(945), Px(240));
    button_->setFont(SansFont(9.75, true)); // the lists' face, not the other screens' 8.25
    // A mouse move over the panel but off the button sets the caption back to white.
    button_->whitenOver(panel);
    connect(button_, &ShellLabelButton::clicked, this, &QDialog::accept);

    CentreOnScreen(this);
}

// The dialog lives on the stack, so it is destroyed when exec returns; the result is not used.
void ScoreFrm::showModal(const HallOfFame& hall, QWidget* parent) {
    ScoreFrm dlg(hall, parent);
    dlg.exec();
}

void ScoreFrm::keyPressEvent(QKeyEvent* e) {
    // QDialog would close the dialog on Escape; returning here swallows the key. Every other key
    // still reaches the base class.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

} // namespace korvanta
