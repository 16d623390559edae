#include "app/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextBoundaryFinder>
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

const QChar kEllipsis(0x2026);
const QChar kFirstStrongIsolate(0x2068), kPopDirectionalIsolate(0x2069);

// A name that could turn its line around or carry the text after it along: a right-to-left
// letter, an Arabic digit, or a direction mark of its own.
bool TurnsLine(const QString& name) {
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// The name in an isolate of its own, which takes its direction from its first strong letter:
// the line keeps the direction of its own words. An isolate the name closes that it did not
// open is left out and one it leaves open is closed, so the isolate ends where the name does.
QString Isolated(const QString& name) {
    QString drawn(kFirstStrongIsolate);
    int open = 0;
    for (const QChar c : name) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirLRI || d == QChar::DirRLI || d == QChar::DirFSI) {
            ++open;
        } else if (d == QChar::DirPDI) {
            if (open == 0) continue;
            --open;
        }
        drawn += c;
    }
    return drawn + QString(open + 1, kPopDirectionalIsolate);
}

// Where a name may be cut: after each character as a reader sees it (a Thai letter with its
// marks and SARA AM, an emoji with its modifiers), the whole name excluded.
std::vector<int> LetterEnds(const QString& name) {
    std::vector<int> at;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    for (qsizetype p = finder.toNextBoundary(); p > 0 && p < name.size();
         p = finder.toNextBoundary())
        at.push_back(static_cast<int>(p));
    return at;
}

} // namespace

QString AsDrawn(const QString& name, const QString& rest) {
    return (TurnsLine(name) ? Isolated(name) : name) + rest;
}

namespace {

int NameLength(const FitText& t) {
    return std::clamp(t.nameLength, 0, static_cast<int>(t.text.size()));
}

// The whole text as drawn.
QString Whole(const FitText& t) {
    return AsDrawn(t.text.left(NameLength(t)), t.text.mid(NameLength(t)));
}

// `t` in `font` within `room`: whole, or with its name cut short after the longest start that
// fits with "…" and the rest, so that the rest shows whole. Widths are measured on the joined
// text as drawn: kerning and shaping across the seam make it differ from its parts.
Fitted Shorten(const QFont& font, const FitText& t, int room) {
    const int length = NameLength(t);
    const QString name = t.text.left(length), rest = t.text.mid(length);
    const QString whole = Whole(t);
    if (FitsIn(font, whole, room)) return {font, whole, true};
    if (length == 0) return {font, whole, false};
    const std::vector<int> ends = LetterEnds(name);
    auto shortened = [&](std::size_t i) { return AsDrawn(name.left(ends[i]) + kEllipsis, rest); };
    auto fits = [&](std::size_t i) { return FitsIn(font, shortened(i), room); };
    // A longer start draws wider, so the longest that fits is found by halves: a name of any
    // length (of letters that draw nothing, say) takes a handful of measurements. [0, below)
    // holds the starts known to fit, [above, size) those known not to.
    std::size_t below = 0, above = ends.size();
    while (below < above) {
        const std::size_t mid = below + (above - below) / 2;
        if (fits(mid))
            below = mid + 1;
        else
            above = mid;
    }
    // Shaping may draw a start or two beyond the first that is too wide no wider.
    static constexpr std::size_t kShapingSlack = 2;
    for (std::size_t i = below + kShapingSlack; i > below; --i)
        if (i < ends.size() && fits(i)) return {font, shortened(i), true};
    if (below > 0) return {font, shortened(below - 1), true};
    const QString bare = AsDrawn(QString(kEllipsis), rest);
    return {font, bare, FitsIn(font, bare, room)};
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
    // Drawn as it was measured, character for character: a name that looks like markup is a
    // name.
    label->setTextFormat(Qt::PlainText);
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
                                     [&](const FitText& t) { return FitsIn(cut, Whole(t), free); });
        if (!all) continue;
        std::vector<Fitted> fits;
        for (const FitText& t : texts)
            fits.push_back({cut, Whole(t), true});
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
