// Names the user types, wherever the windows show them: cut short only as far as needed, between
// characters as a reader sees them, and never turning their line around.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/fonts.h"
#include "app/frmsplash2.h"
#include "app/mainfrm.h"
#include "app/qt_seam.h"
#include "app/scorefrm.h"
#include "support/text_span.h"

namespace korvanta {
namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

std::vector<int> LetterEnds(const QString& text) {
    std::vector<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        ends.push_back(static_cast<int>(p));
    return ends;
}

// A name and the words after it in rooms of every width, in the table's plain and bold faces: a
// name cut short keeps the longest start that fits with "…" and the rest (a single letter too),
// cut between characters as a reader sees them; what shows never passes its room.
TEST(NameFit, ACutNameKeepsEveryLetterThatFits) {
    const QStringList names = {
        QStringLiteral("AVA"),
        QStringLiteral("Mongkwan"),
        QStringLiteral("WWWWWWWW"),
        U("ฒฒฒฒฒฒฒฒ"),
        U("ศรีสมบูรณ์"),
        U("กำนันทำน้ำ"), // marks, SARA AM
        U("👍🏽Ann👨‍👩‍👧🇹🇭"),
        U("שלום😀"),
        U("محمد علي"),
    };
    const QStringList rests = {QString(), U(" หงายไพ่ที่เล่น"), QStringLiteral(" -9999 K"),
                               QStringLiteral("-2 K "), U(" เล่น  ได้คะแนน -80  คะแนน และได้  -1  K")};
    for (const bool bold : {false, true}) {
        const QFont design = SansFont(8.25, bold);
        for (const QString& name : names) {
            const std::vector<int> ends = LetterEnds(name);
            for (const QString& rest : rests) {
                const QString full = name + rest;
                for (int room = 12; room <= 160; ++room) {
                    const Fitted fit = FitOne(design, {full, static_cast<int>(name.size())}, room);
                    const int free = room - kTextGap;
                    const QFontMetrics fm(fit.font);
                    auto where = [&] {
                        return full.toStdString() + " in " + std::to_string(room) +
                               (bold ? " px, bold: " : " px: ") + fit.shown.toStdString();
                    };
                    ASSERT_TRUE(
                        testing::ShortenedFrom(fit.shown, full, static_cast<int>(name.size())))
                        << where();
                    const QString shown = testing::Unisolated(fit.shown);
                    EXPECT_EQ(fit.whole, fm.horizontalAdvance(fit.shown) <= free) << where();
                    if (shown == full) {
                        EXPECT_TRUE(fit.whole) << where();
                        continue;
                    }
                    // Cut short only in the smallest cut.
                    EXPECT_EQ(fit.font.pixelSize(), kSmallestPixels) << where();
                    EXPECT_EQ(fit.font.stretch(), kNarrowestStretch) << where();
                    // No longer start fits; and one that fits shows.
                    const int at = static_cast<int>(shown.indexOf(testing::kEllipsis));
                    for (const int end : ends) {
                        if (end <= at || end == name.size()) continue;
                        const QString longer = AsDrawn(name.left(end) + testing::kEllipsis, rest);
                        EXPECT_GT(fm.horizontalAdvance(longer), free)
                            << where() << " drops " << end - at << " of what fits";
                    }
                    if (!fit.whole) {
                        EXPECT_EQ(at, 0) << where();
                    }
                }
            }
        }
    }
}

// Names of any length fit: a long run of letters that draw nothing (zero-width spaces, which
// never grow too wide on their own) before wide ones, Latin or led by a right-to-left letter,
// keeps every letter that fits.
TEST(NameFit, ALongNameOfLettersThatDrawNothingKeepsEveryLetterThatFits) {
    const QString blanks(1300, QChar(0x200B));
    const QString wide(40, QLatin1Char('W'));
    const QStringList names = {blanks + wide, U("ש") + blanks + wide};
    const QStringList rests = {QString(), QStringLiteral(" -9999 K")};
    const QFont design = SansFont(8.25);
    for (const QString& name : names) {
        const std::vector<int> ends = LetterEnds(name);
        const int zeroWidthEnd = static_cast<int>(name.size() - wide.size());
        for (const QString& rest : rests) {
            for (const int room : {60, 100}) {
                const QString full = name + rest;
                const Fitted fit = FitOne(design, {full, static_cast<int>(name.size())}, room);
                const int free = room - kTextGap;
                const QFontMetrics fm(fit.font);
                SCOPED_TRACE(name.left(1).toStdString() + "… " + rest.toStdString() + " in " +
                             std::to_string(room) + " px");
                ASSERT_TRUE(testing::ShortenedFrom(fit.shown, full, static_cast<int>(name.size())));
                EXPECT_TRUE(fit.whole);
                EXPECT_LE(fm.horizontalAdvance(fit.shown), free);
                const int at =
                    static_cast<int>(testing::Unisolated(fit.shown).indexOf(testing::kEllipsis));
                ASSERT_GE(at, zeroWidthEnd) << "drops letters that draw nothing";
                for (const int end : ends) {
                    if (end <= at || end == name.size()) continue;
                    const QString longer = AsDrawn(name.left(end) + testing::kEllipsis, rest);
                    EXPECT_GT(fm.horizontalAdvance(longer), free)
                        << "drops " << end - at << " of what fits";
                }
            }
        }
    }
}

// A text shows whole in the largest cut it fits (a larger size first, then a wider stretch), and
// is cut short, in the smallest cut, only when it fits none.
TEST(NameFit, ATextTakesTheLargestCutItFitsWhole) {
    const QFont design = SansFont(8.25);
    struct Cut {
        int pixels, stretch;
    };
    std::vector<Cut> cuts;
    for (int px = design.pixelSize(); px >= kSmallestPixels; --px)
        for (const int stretch : {100, 90, kNarrowestStretch})
            cuts.push_back({px, stretch});
    const QStringList names = {QStringLiteral("Mongkwan"), U("ศรีสมบูรณ์"), U("שלום😀")};
    for (const QString& name : names) {
        const QString rest = U(" เล่น  ได้คะแนน -80");
        const QString whole = AsDrawn(name, rest);
        for (int room = 20; room <= 200; ++room) {
            const Fitted fit = FitOne(design, {name + rest, static_cast<int>(name.size())}, room);
            SCOPED_TRACE(fit.shown.toStdString() + " in " + std::to_string(room) + " px");
            const auto largest = std::find_if(cuts.begin(), cuts.end(), [&](const Cut& c) {
                QFont f = design;
                f.setPixelSize(c.pixels);
                f.setStretch(c.stretch);
                return QFontMetrics(f).horizontalAdvance(whole) <= room - kTextGap;
            });
            const Cut shown = largest == cuts.end() ? cuts.back() : *largest;
            EXPECT_EQ(fit.shown == whole, largest != cuts.end());
            EXPECT_EQ(fit.font.pixelSize(), shown.pixels);
            EXPECT_EQ(fit.font.stretch() == 0 ? 100 : fit.font.stretch(), shown.stretch);
        }
    }
}

// A letter that draws otherwise beside the next letter than beside "…", in the table's bold
// face: Arabic HEH joined to the letter after it draws wider than alone, LAM narrower. Where the
// cut falls is read from the whole name shaped once, where its letters stand joined; each name
// still keeps every letter that fits, in a room that its kept start with "…" and the rest fill
// exactly.
TEST(NameFit, ALetterShapedOtherwiseAtTheCutKeepsEveryLetterThatFits) {
    struct Case {
        const char* name;
        const char* rest;
        int kept;
    };
    const Case cases[] = {
        // The kept start is too wide as it stands in the whole name.
        {"هاني", "", 1},
        {"مهدي", "", 2},
        {"هشام", " -9 K", 1},
        {"إبراهيم", " -9999 K", 5},
        // The next start would fit as it stands in the whole name.
        {"بلال", " -9999 K", 1},
        {"سلام", " -9 K", 1},
    };
    const QFont design = SansFont(8.25, true);
    QFont smallest = design;
    smallest.setPixelSize(kSmallestPixels);
    smallest.setStretch(kNarrowestStretch);
    const QFontMetrics fm(smallest);
    const QChar joiner(0x200D);
    for (const Case& c : cases) {
        const QString name = U(c.name), rest = U(c.rest);
        SCOPED_TRACE(name.toStdString() + rest.toStdString());
        auto width = [&](int end, const QString& seam) {
            return fm.horizontalAdvance(AsDrawn(name.left(end) + seam + testing::kEllipsis, rest));
        };
        const std::vector<int> ends = LetterEnds(name);
        const int next = *std::upper_bound(ends.begin(), ends.end(), c.kept);
        const int free = width(c.kept, QString());
        ASSERT_GT(fm.horizontalAdvance(AsDrawn(name, rest)), free);
        ASSERT_GT(width(next, QString()), free);
        // Joined to the letter after them, as in the whole name, the kept start would not fit
        // or the next start would.
        ASSERT_TRUE(width(c.kept, joiner) > free || width(next, joiner) <= free);

        const Fitted fit =
            FitOne(design, {name + rest, static_cast<int>(name.size())}, free + kTextGap);
        EXPECT_EQ(fit.shown.toStdString(),
                  AsDrawn(name.left(c.kept) + testing::kEllipsis, rest).toStdString());
        EXPECT_TRUE(fit.whole);
    }
}

// Where the characters [from, from + length) of `text` stand when it is drawn on one line in
// `font`, its direction read from the text as a label reads it (none for blanks).
QRectF InkOf(const QString& text, const QFont& font, int from, int length) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns(from, length))
        ink |= run.boundingRect();
    return ink;
}

// A label that shows `name` and then `rest` keeps the line's order and direction: the name,
// whole or cut short, in its own isolate at the start, the rest after it read left to right; the
// "…" of a cut name at the name's end, which for a right-to-left name is its left.
void ExpectIsolatedAtTheStart(const QLabel* l, const QString& name, const QString& rest) {
    const QString text = l->text();
    SCOPED_TRACE(l->objectName().toStdString() + " " + text.toStdString());
    EXPECT_FALSE(text.isRightToLeft());
    ASSERT_TRUE(text.startsWith(testing::kFirstStrongIsolate));
    const int pop = static_cast<int>(text.indexOf(testing::kPopDirectionalIsolate));
    ASSERT_GT(pop, 0);
    EXPECT_EQ(text.mid(pop + 1), rest);
    EXPECT_TRUE(testing::ShortenedFrom(text, name + rest, static_cast<int>(name.size())));
    EXPECT_TRUE(testing::Fits(l));

    const QFont& font = l->font();
    const QRectF named = InkOf(text, font, 1, pop - 1);
    const std::vector<int> ends = LetterEnds(text);
    int from = pop + 1;
    double left = named.right() - 0.5;
    for (const int end : ends) {
        if (end <= pop + 1) continue;
        const QRectF letter = InkOf(text, font, from, end - from);
        if (!letter.isEmpty()) {
            EXPECT_GE(letter.left(), left) << "at " << from;
            left = letter.left();
        }
        from = end;
    }
    const int cut = static_cast<int>(text.indexOf(testing::kEllipsis));
    if (cut < 0) return;
    const QRectF ellipsis = InkOf(text, font, cut, 1);
    const QRectF letters = InkOf(text, font, 1, cut - 1);
    EXPECT_LE(ellipsis.right(), letters.left() + 0.5);
}

QString Long(const char* words) {
    return U(words).repeated(12).trimmed();
}

// Right-to-left names (Hebrew, Arabic; ordinary and too long for any place) wherever the table
// joins a name with its own words, and where it shows a name alone.
TEST(RightToLeftNames, KeepTheLineInItsOrderAndDirection) {
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    frm.show();
    QtTableView view(frm);
    struct Place {
        Ctl role;
        int index;
        const char* rest;
    };
    const Place places[] = {
        {Ctl::SummaryLine, 1, " มืดคามือ  ได้คะแนน -80  คะแนน และได้  -1  K"},
        {Ctl::NameTag, 4, "-1 K "},
        {Ctl::NameTag, 2, ""},
        {Ctl::StatusLine, 0, " หงายไพ่ที่เล่น"},
        {Ctl::HandHeading, 2, ""},
        {Ctl::LaidHeading, 3, ""},
        {Ctl::ScoreHeading, 4, ""},
        {Ctl::TotalsName, 1, ""},
    };
    const QString hebrew = U("שלום😀"), arabic = U("محمد علي");
    const QStringList longNames = {Long("אברהם בן דוד "), Long("عبد الله بن محمد ")};
    for (const QString& name : {hebrew, arabic, longNames[0], longNames[1]}) {
        for (const Place& p : places) {
            const QString rest = U(p.rest);
            view.setNamedText(p.role, p.index, name.toStdString(), p.rest);
            auto* l = qobject_cast<TableControl*>(frm.control(p.role, p.index));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->caption(), name + rest); // the name as typed
            ExpectIsolatedAtTheStart(l, name, rest);
            if (longNames.contains(name)) {
                EXPECT_TRUE(l->text().contains(testing::kEllipsis))
                    << l->objectName().toStdString();
            }
        }
    }
    // The name that turned the round's result around, beside ordinary names in one size.
    view.setNamedText(Ctl::SummaryLine, 2, "Mongkwan", " เล่น  ได้คะแนน  5  คะแนน และได้   0  K");
    view.setNamedText(Ctl::SummaryLine, 1, hebrew.toStdString(), places[0].rest);
    const QLabel* turned = qobject_cast<QLabel*>(frm.control(Ctl::SummaryLine, 1));
    EXPECT_EQ(turned->text(), testing::kFirstStrongIsolate + hebrew +
                                  testing::kPopDirectionalIsolate + U(places[0].rest));
    EXPECT_EQ(turned->font(), frm.control(Ctl::SummaryLine, 2)->font());
    // An ordinary name needs no isolate.
    EXPECT_EQ(frm.control(Ctl::SummaryLine, 2)->property("text").toString(),
              U("Mongkwan เล่น  ได้คะแนน  5  คะแนน และได้   0  K"));
}

TEST(RightToLeftNames, ShowInTheHallOfFameAndOnTheStatisticsScreen) {
    const QStringList names = {U("שלום😀"), U("محمد علي"), Long("אברהם בן דוד "),
                               Long("عبد الله بن محمد ")};
    HallOfFame hall;
    for (int i = 1; i <= 6; ++i)
        hall.Names[static_cast<std::size_t>(i)] = names[(i - 1) % 4].toStdString();
    hall.Money = {"", " 150000", " 9000", " 0"};
    hall.Times = {"", " 0:20:34", " 1:02:03", ""};
    ScoreFrm fame(hall);
    StatisticsScreen texts;
    for (int s = 1; s <= 4; ++s)
        texts.Names[static_cast<std::size_t>(s)] = names[s - 1].toStdString();
    FrmSplash2 stats({});
    stats.setTexts(texts);
    for (int i = 1; i <= 6; ++i) {
        ExpectIsolatedAtTheStart(fame.name(i), names[(i - 1) % 4], QString());
        // Its column reads from the left, as the money and times beside it.
        EXPECT_EQ(testing::TextSpan(fame.name(i)).left, fame.name(i)->x());
    }
    for (int s = 1; s <= 4; ++s)
        ExpectIsolatedAtTheStart(stats.name(s), names[s - 1], QString());
    EXPECT_EQ(fame.name(1)->text(),
              testing::kFirstStrongIsolate + names[0] + testing::kPopDirectionalIsolate);
    EXPECT_TRUE(fame.name(3)->text().contains(testing::kEllipsis));
    EXPECT_TRUE(stats.name(4)->text().contains(testing::kEllipsis));
}

// Hebrew and Arabic names are drawn in letters, not boxes: the Thai faces have none of them,
// and a face installed with the game stands in.
TEST(RightToLeftNames, AreDrawnInLetters) {
    const QString names = U("שלום محمد علي");
    for (const QFont& font : {SansFont(8.25), SansFont(8.25, true), SansFont(9.75)}) {
        QTextLayout layout(names, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (const QGlyphRun& run : line.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
                ++glyphs;
            }
        }
        EXPECT_GE(glyphs, 10);
    }
}

// A name's own direction marks end with the name: one that closes more isolates than it opens,
// or opens one and leaves it open, or turns the text after it around, does not reach the words
// after it.
TEST(RightToLeftNames, ANamesOwnDirectionMarksEndWithIt) {
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    frm.show();
    QtTableView view(frm);
    const QString rest = U(" หงายไพ่ที่เล่น");
    const QStringList names = {U("Ann\u2069שלום"), U("\u2067Ann"), U("\u202EAnn"),
                               U("\u2069\u2068محمد")};
    for (const QString& name : names) {
        view.setNamedText(Ctl::StatusLine, 0, name.toStdString(), rest.toStdString());
        const QLabel* l = qobject_cast<QLabel*>(frm.control(Ctl::StatusLine, 0));
        const QString text = l->text();
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(text.endsWith(rest));
        EXPECT_FALSE(text.isRightToLeft());
        // The isolate around the name is closed before the rest, and only there.
        int open = 0;
        for (const QChar c : text.chopped(rest.size())) {
            if (c == QChar(0x2066) || c == QChar(0x2067) || c == testing::kFirstStrongIsolate)
                ++open;
            if (c == testing::kPopDirectionalIsolate) {
                --open;
                EXPECT_GE(open, 0);
            }
        }
        EXPECT_EQ(open, 0);
        // The rest is drawn after the name, in its own order.
        const int restAt = static_cast<int>(text.size() - rest.size());
        const QRectF named = InkOf(text, l->font(), 0, restAt);
        const QRectF after = InkOf(text, l->font(), restAt, static_cast<int>(rest.size()));
        EXPECT_LE(named.right(), after.left() + 0.5);
    }
}

// Eight of the widest letters, the most the name prompt asks for: the right panel's narrow name
// column cuts them short in its smallest cut; the Hall of Fame and the statistics screen show
// them whole.
TEST(WidestNames, EightLettersShowWholeExceptInTheRightPanel) {
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    frm.show();
    QtTableView view(frm);
    for (const QString& name : {QStringLiteral("WWWWWWWW"), U("ฒฒฒฒฒฒฒฒ")}) {
        SCOPED_TRACE(name.toStdString());
        view.setNamedText(Ctl::TotalsName, 4, name.toStdString(), "");
        const QLabel* panel = qobject_cast<QLabel*>(frm.control(Ctl::TotalsName, 4));
        EXPECT_EQ(panel->text(), name.left(5) + testing::kEllipsis);
        EXPECT_EQ(panel->font().pixelSize(), kSmallestPixels);
        EXPECT_EQ(panel->font().stretch(), kNarrowestStretch);
        EXPECT_TRUE(testing::Fits(panel));

        HallOfFame hall;
        for (int i = 1; i <= 6; ++i)
            hall.Names[static_cast<std::size_t>(i)] = name.toStdString();
        hall.Money = {"", " 1234567", "-12345", " 100000"};
        hall.Times = {"", " 12:34:56", " 1:02:03", " 0:00:59"};
        ScoreFrm fame(hall);
        StatisticsScreen texts;
        for (int s = 1; s <= 4; ++s)
            texts.Names[static_cast<std::size_t>(s)] = name.toStdString();
        FrmSplash2 stats({});
        stats.setTexts(texts);
        std::vector<const QLabel*> whole;
        for (int i = 1; i <= 6; ++i)
            whole.push_back(fame.name(i));
        for (int s = 1; s <= 4; ++s)
            whole.push_back(stats.name(s));
        for (const QLabel* l : whole) {
            EXPECT_EQ(l->text(), name);
            EXPECT_TRUE(testing::Fits(l));
            EXPECT_GE(l->font().pixelSize(), kSmallestPixels);
        }
    }
}

// The label as it shows, and `text` drawn over its background in its font, colour and
// alignment, character for character.
std::pair<QImage, QImage> DrawnAndLiteral(QLabel* l, const QString& text) {
    const QImage drawn = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage literal(drawn.size(), QImage::Format_RGB32);
    literal.fill(drawn.pixel(0, 0));
    QPainter p(&literal);
    p.setFont(l->font());
    p.setPen(l->palette().color(l->foregroundRole()));
    p.drawText(l->contentsRect(), static_cast<int>(l->alignment()), text);
    return {drawn, literal};
}

// A name that looks like markup shows as typed, and fits as it shows: "<b>Ann</b>" is drawn as
// those ten characters, not as a bold "Ann".
TEST(NamesAsTyped, MarkupInANameIsText) {
    MainFrm frm{QStringLiteral(KORVANTA_BUILD_DIR)};
    frm.show();
    QtTableView view(frm);
    const std::string name = "<b>Ann</b>";
    view.setNamedText(Ctl::SummaryLine, 1, name, " เล่น  ได้คะแนน  5  คะแนน และได้   0  K");
    view.setNamedText(Ctl::ScoreHeading, 2, name, "");
    HallOfFame hall;
    hall.Names[1] = name;
    ScoreFrm fame(hall);
    QLabel* labels[] = {qobject_cast<QLabel*>(frm.control(Ctl::SummaryLine, 1)),
                        qobject_cast<QLabel*>(frm.control(Ctl::ScoreHeading, 2)), fame.name(1)};
    for (QLabel* l : labels) {
        SCOPED_TRACE(l->objectName().toStdString() + " " + l->text().toStdString());
        EXPECT_TRUE(l->text().startsWith(QString::fromStdString(name)));
        EXPECT_TRUE(testing::Fits(l));
        const auto [drawn, literal] = DrawnAndLiteral(l, l->text());
        EXPECT_TRUE(drawn == literal) << "not drawn as typed";
    }
}

} // namespace
} // namespace korvanta
