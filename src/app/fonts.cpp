#include "app/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace korvanta {
namespace {

QFont Make(const char* family, double designPoints, double scale, bool bold) {
    QFont f(QString::fromLatin1(family));
    // Points at 96 dpi, scaled to the TLWG face's larger drawing.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(designPoints * 96.0 / 72.0 * scale))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QFont SansFont(double designPoints, bool bold) {
    return Make("Loma", designPoints, 1.0, bold);
}

QFont AngsanaFont(double designPoints, bool bold) {
    return Make("Kinnari", designPoints, 0.8, bold);
}

QFont CordiaFont(double designPoints, bool bold) {
    return Make("Umpush", designPoints, 0.8, bold);
}

namespace {

bool FitsIn(const QFont& font, const QString& text, int room) {
    return QFontMetrics(font).horizontalAdvance(text) <= room;
}

// The cuts of `design` from the largest down, the smallest last. A slightly narrower cut keeps
// the text's height and reads better than a smaller one, so each size tries its narrower cuts
// before the next size down.
std::vector<QFont> Cuts(const QFont& design) {
    std::vector<QFont> cuts{design};
    const int from = design.pixelSize();
    if (from <= 0) return cuts;
    static constexpr int kStretches[] = {90, kNarrowestStretch};
    QFont f = design;
    for (int px = from; px >= std::min(from, kSmallestPixels); --px) {
        f.setPixelSize(px);
        if (px != from) {
            f.setStretch(QFont::Unstretched);
            cuts.push_back(f);
        }
        for (const int s : kStretches) {
            f.setStretch(s);
            cuts.push_back(f);
        }
    }
    return cuts;
}

// `text` in `font` within `room`: whole, or with its name cut short at a letter's end (a Thai
// letter keeps its marks) and "…" after it, so that the rest shows whole.
Fitted Shorten(const QFont& font, const FitText& t, int room) {
    if (FitsIn(font, t.text, room)) return {font, t.text, true};
    const int length = std::clamp(t.nameLength, 0, static_cast<int>(t.text.size()));
    if (length == 0) return {font, t.text, false};
    const QFontMetrics fm(font);
    const QString name = t.text.left(length), rest = t.text.mid(length);
    const QString ellipsis(QChar(0x2026));
    // Shaping can make the joined text a little wider than its parts: give the name less room
    // until the whole fits.
    for (int nameRoom = room - fm.horizontalAdvance(rest); nameRoom > 0; nameRoom -= 2) {
        QString cut = fm.elidedText(name, Qt::ElideRight, nameRoom);
        if (!cut.endsWith(ellipsis)) cut = ellipsis; // no letter of the name fits
        if (FitsIn(font, cut + rest, room)) return {font, cut + rest, true};
        if (cut == ellipsis) break;
    }
    return {font, ellipsis + rest, false};
}

// Lowers the label's text by `inset` pixels inside its frame (a frame's width lies in the
// contents margins too).
void SetTopInset(QLabel* label, int inset) {
    const int fw = label->frameWidth();
    label->setContentsMargins(fw, fw + inset, fw, fw);
}

// Where the design's font stands in a box of `height` aligned as `vertical`: its baseline from
// the box's top.
int Baseline(const QFont& design, Qt::Alignment vertical, int height) {
    const QFontMetrics d(design);
    if (vertical & Qt::AlignBottom) return height - d.descent();
    if (vertical & Qt::AlignVCenter) return (height - d.height()) / 2 + d.ascent();
    return d.ascent();
}

// The label drawn as `fit`: in a box of fixed size (`maxWidth` 0) or sized to its text up to
// `maxWidth` pixels. A smaller cut stands on the design's baseline, as its row's other texts do.
void Show(QLabel* label, const QFont& design, Qt::Alignment align, const Fitted& fit,
          int maxWidth) {
    SetTopInset(label, 0);
    // Measured as designed: a label with a frame and a top alignment left by an earlier fit
    // would count an indent into its height.
    label->setAlignment(align);
    label->setText(fit.shown);
    if (maxWidth > 0) {
        const QPoint at = label->pos();
        label->setFont(design);
        label->adjustSize();
        const int height = label->height();
        label->setFont(fit.font);
        label->adjustSize();
        label->resize(std::min(label->width(), maxWidth), height);
        label->move(at);
    }
    label->setFont(fit.font);
    // A text clipped at the edge shows its start, whatever the alignment.
    const Qt::Alignment horizontal = fit.whole ? align & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    Qt::Alignment vertical = align & Qt::AlignVertical_Mask;
    if (fit.font != design) {
        const int base = Baseline(design, vertical, label->contentsRect().height());
        SetTopInset(label, std::max(0, base - QFontMetrics(fit.font).ascent()));
        vertical = Qt::AlignTop;
    }
    label->setAlignment(horizontal | vertical);
}

// The room a label's frame leaves for its text in `room` pixels.
int TextRoom(QLabel* label, int room) {
    SetTopInset(label, 0);
    return room - (label->width() - label->contentsRect().width());
}

} // namespace

std::vector<Fitted> FitTexts(const QFont& design, const std::vector<FitText>& texts, int room) {
    const int free = room - kTextGap;
    const std::vector<QFont> cuts = Cuts(design);
    for (const QFont& cut : cuts) {
        const bool all = std::all_of(texts.begin(), texts.end(),
                                     [&](const FitText& t) { return FitsIn(cut, t.text, free); });
        if (!all) continue;
        std::vector<Fitted> fits;
        for (const FitText& t : texts)
            fits.push_back({cut, t.text, true});
        return fits;
    }
    std::vector<Fitted> fits;
    for (const FitText& t : texts)
        fits.push_back(Shorten(cuts.back(), t, free));
    return fits;
}

Fitted FitOne(const QFont& design, const FitText& text, int room) {
    return FitTexts(design, {text}, room).front();
}

void FitInBoxes(const std::vector<QLabel*>& labels, const QFont& design, Qt::Alignment align,
                const std::vector<FitText>& texts) {
    if (labels.empty() || labels.size() != texts.size()) return;
    int room = TextRoom(labels.front(), labels.front()->width());
    for (QLabel* l : labels)
        room = std::min(room, TextRoom(l, l->width()));
    const std::vector<Fitted> fits = FitTexts(design, texts, room);
    for (std::size_t i = 0; i < labels.size(); ++i)
        Show(labels[i], design, align, fits[i], 0);
}

void FitInBox(QLabel* label, const QFont& design, Qt::Alignment align, const FitText& text) {
    FitInBoxes({label}, design, align, {text});
}

void SizeToTexts(const std::vector<QLabel*>& labels, const QFont& design, Qt::Alignment align,
                 int room, const std::vector<FitText>& texts) {
    if (labels.empty() || labels.size() != texts.size()) return;
    int textRoom = room;
    for (QLabel* l : labels)
        textRoom = std::min(textRoom, TextRoom(l, room));
    const std::vector<Fitted> fits = FitTexts(design, texts, textRoom);
    for (std::size_t i = 0; i < labels.size(); ++i)
        Show(labels[i], design, align, fits[i], room - kTextGap);
}

void SizeToText(QLabel* label, const QFont& design, Qt::Alignment align, int room,
                const FitText& text) {
    SizeToTexts({label}, design, align, room, {text});
}

} // namespace korvanta
