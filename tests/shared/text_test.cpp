/*
 * Pins down by example how numbers, clock times and card numbers become text, how a leading number
 * is read back, and how a generator's values in [0, 1) become whole draws; ScriptedRandom replays
 * fixed values so each draw can be traced by hand.
 */
#include <gtest/gtest.h>

#include "shared/cards.h"
#include "shared/random.h"
#include "shared/text.h"

namespace korvanta {
namespace {

TEST(SignedText, BlankBeforeZeroAndPositiveMinusBeforeNegative) {
    EXPECT_EQ(SignedText(0), " 0");
    EXPECT_EQ(SignedText(8000), " 8000");
    EXPECT_EQ(SignedText(-250), "-250");
}

struct NumericCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// Leading blanks are skipped and what follows the number ignored; no number reads as 0, a fraction
// rounds half to even (2.5 to 2, 3.5 to 4), and only a value past the 32-bit range gives none.
TEST(NumericValue, ReadsTheLeadingNumber) {
    const NumericCase cases[] = {
        {" 8000", 8000},
        {"   -120", -120},
        {"12abc", 12},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"0.49", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumericValue(c.text), c.value) << c.text;
}

TEST(ClockText, HoursAsSignedTextMinutesAndSecondsTwoDigits) {
    EXPECT_EQ(ClockText(0, 5, 7), " 0:05:07");
    EXPECT_EQ(ClockText(1, 0, 0), " 1:00:00");
    EXPECT_EQ(ClockText(12, 59, 59), " 12:59:59");
}

TEST(CardName, RankBlankSuitWord) {
    // Cards run 13 to a suit from 2 up to ace: 1 is the 2, 9 the 10, 26 the ace of the second
    // suit.
    EXPECT_EQ(CardName(1), "2 ดอกจิก");
    EXPECT_EQ(CardName(9), "10 ดอกจิก");
    EXPECT_EQ(CardName(26), "A ข้าวหลามตัด");
    EXPECT_EQ(CardName(37), "Q โพแดง");
    EXPECT_EQ(CardName(50), "Q โพดำ");
    EXPECT_EQ(CardName(52), "A โพดำ");
    EXPECT_EQ(CardName(0), "");
    EXPECT_EQ(CardName(53), "");
}

// A generator that replays fixed values.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::vector<double> v) : values_(std::move(v)) {}
    // Wraps back to the first value once all are used, so draws repeat in a cycle.
    double next() override { return values_[i_++ % values_.size()]; }

  private:
    std::vector<double> values_;
    std::size_t i_ = 0;
};

TEST(RandomDraws, OneToNAndNearest) {
    ScriptedRandom r({0.0, 0.999999, 0.5});
    EXPECT_EQ(DrawOneTo(r, 6), 1);
    EXPECT_EQ(DrawOneTo(r, 6), 6);
    // DrawOneTo scales into [0, n) and adds one: 0.5 times 6 is 3, giving 4.
    EXPECT_EQ(DrawOneTo(r, 6), 4);
    ScriptedRandom s({0.25, 0.75, 0.125});
    EXPECT_EQ(DrawNearest(s, 10), 2); // 2.5 ties to even
    EXPECT_EQ(DrawNearest(s, 10), 8); // 7.5 ties to even
    EXPECT_EQ(DrawNearest(s, 10), 1);
}

TEST(RandomDraws, SeededGeneratorRepeatsAndStaysInRange) {
    SeededRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const double u = a.next();
        EXPECT_EQ(u, b.next());
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
}

} // namespace
} // namespace korvanta
