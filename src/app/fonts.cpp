#include "app/fonts.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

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
// `places`, if given, is told where each place of the name (0 to its length) stands in it.
QString Isolated(const QString& name, std::vector<int>* places = nullptr) {
    QString drawn(kFirstStrongIsolate);
    int open = 0;
    for (const QChar c : name) {
        if (places) places->push_back(static_cast<int>(drawn.size()));
        const QChar::Direction d = c.direction();
        if (d == QChar::DirLRI || d == QChar::DirRLI || d == QChar::DirFSI) {
            ++open;
        } else if (d == QChar::DirPDI) {
            if (open == 0) continue;
            --open;
        }
        drawn += c;
    }
    if (places) places->push_back(static_cast<int>(drawn.size()));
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

// The text with its whole name and "…", shaped once: the width of any start of the name with
// "…" and the rest is read from where that start's letters stand in it, each start costing no
// shaping of its own. It is exact but at the cut: the last letter kept is shaped here beside
// the letter after it (its joining form, a kerning, a ligature), and beside "…" once cut.
class ShapedOnce {
  public:
    ShapedOnce(const QFont& font, const QString& name, const QString& rest) {
        const QString cut = name + kEllipsis;
        QString drawn = cut;
        if (TurnsLine(cut)) {
            drawn = Isolated(cut, &places_);
        } else {
            places_.resize(cut.size() + 1);
            std::iota(places_.begin(), places_.end(), 0);
        }
        layout_.setText(drawn + rest);
        layout_.setFont(font);
        // Spaces at the end are measured too, as QFontMetrics measures them.
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        // Kept after the layout, or reading the widths would shape the text again.
        layout_.setCacheEnabled(true);
        layout_.beginLayout();
        line_ = layout_.createLine();
        layout_.endLayout();
        tail_ = Span(places_[name.size()], static_cast<int>(layout_.text().size()));
    }

    // Of the name's first `end` characters with "…" and the rest, rounded as QFontMetrics
    // rounds.
    int Width(int end) const {
        return static_cast<int>(std::lround(Span(places_.front(), places_[end]) + tail_));
    }

  private:
    // The width of the drawn characters [from, to), in the order they were typed: the runs of
    // each direction they fall in, however the line orders them. A run gives the box of its
    // stretch of the range; the runs of a stretch drawn in more than one face (a fallback
    // face's letters) share that box, so it counts once.
    qreal Span(int from, int to) const {
        if (to <= from) return 0;
        qreal width = 0;
        QRectF last;
        for (const QGlyphRun& run : line_.glyphRuns(from, to - from)) {
            const QRectF box = run.boundingRect();
            if (box.left() == last.left() && box.width() == last.width()) continue;
            width += box.width();
            last = box;
        }
        return width;
    }

    std::vector<int> places_; // where each place of the name stands in the drawn text
    QTextLayout layout_;
    QTextLine line_;
    qreal tail_ = 0; // "…" and the rest
};

// The last of the starts [-1, count) for which `fits` holds, measured from `guess` on: `fits`
// holds for a start and every shorter one, and -1 (the bare "…", what is left when no letter
// fits) is never measured. A guess one start off costs two measurements; the steps away from
// it double, so one far off costs a handful, never one per letter.
template <typename Fits> int LastFitting(int guess, int count, const Fits& fits) {
    int fitting = guess, tooWide = guess + 1;
    if (guess >= 0 && !fits(guess)) {
        tooWide = guess;
        for (int step = 1;; step *= 2) {
            fitting = std::max(-1, tooWide - step);
            if (fitting < 0 || fits(fitting)) break;
            tooWide = fitting;
        }
    } else {
        for (int step = 2; tooWide < count && fits(tooWide); step *= 2) {
            fitting = tooWide;
            tooWide = std::min(count, fitting + step);
        }
    }
    while (tooWide - fitting > 1) {
        const int mid = fitting + (tooWide - fitting) / 2;
        (fits(mid) ? fitting : tooWide) = mid;
    }
    return fitting;
}

// `t`, too wide whole for `room` in `font`: with its name cut short after the longest start that
// fits with "…" and the rest, so that the rest shows whole. Widths are measured on the joined
// text as drawn: kerning and shaping across the seam make it differ from its parts. A long
// name is shaped once to find where the cut falls, and that cut is confirmed by measuring it
// and the start one letter longer: a shaping at the cut may draw either wider or narrower.
Fitted Shorten(const QFont& font, const FitText& t, int room) {
    const int length = NameLength(t);
    const QString name = t.text.left(length), rest = t.text.mid(length);
    if (length == 0) return {font, Whole(t), false};
    const std::vector<int> ends = LetterEnds(name);
    auto shortened = [&](int i) {
        return AsDrawn(name.left(i < 0 ? 0 : ends[i]) + kEllipsis, rest);
    };
    const ShapedOnce shaped(font, name, rest);
    const auto past = std::partition_point(ends.begin(), ends.end(),
                                           [&](int end) { return shaped.Width(end) <= room; });
    const int kept =
        LastFitting(static_cast<int>(past - ends.begin()) - 1, static_cast<int>(ends.size()),
                    [&](int i) { return FitsIn(font, shortened(i), room); });
    const QString shown = shortened(kept);
    return {font, shown, kept >= 0 || FitsIn(font, shown, room)};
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
    auto allFit = [&](const QFont& cut) {
        return std::all_of(texts.begin(), texts.end(),
                           [&](const FitText& t) { return FitsIn(cut, Whole(t), free); });
    };
    auto whole = [&](const QFont& cut) {
        std::vector<Fitted> fits;
        for (const FitText& t : texts)
            fits.push_back({cut, Whole(t), true});
        return fits;
    };
    if (allFit(cuts.front())) return whole(cuts.front());
    // The narrowest cut is tried next: a text too wide for it is too wide for every cut between,
    // each larger or wider, so a long name is measured in two cuts, not in each.
    const QFont& narrowest = cuts.back();
    std::vector<Fitted> fits;
    bool cutShort = false;
    for (const FitText& t : texts) {
        if (FitsIn(narrowest, Whole(t), free)) {
            fits.push_back({narrowest, Whole(t), true});
        } else {
            fits.push_back(Shorten(narrowest, t, free));
            cutShort = true;
        }
    }
    if (cutShort) return fits;
    for (std::size_t i = 1; i + 1 < cuts.size(); ++i)
        if (allFit(cuts[i])) return whole(cuts[i]);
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
