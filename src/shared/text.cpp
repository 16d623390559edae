/*
 * Writes numbers the way the game shows them and reads them back from text; both readers share one
 * parser of blanks or tabs, sign, digits and an optional fraction, so they accept exactly the same
 * texts.
 */
#include "shared/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace korvanta {

std::string SignedText(std::int64_t value) {
    // Built in one buffer: prefixing a blank to a temporary string makes GCC 12 at -O3 warn
    // falsely about an overlapping copy.
    char buf[24];
    char* start = buf;
    // Negatives get their "-" from to_chars itself; 24 bytes hold the blank or sign plus all 19
    // digits.
    if (value >= 0) *start++ = ' ';
    const auto written = std::to_chars(start, buf + sizeof buf, value);
    return std::string(buf, written.ptr);
}

std::int64_t RoundEven(double value) {
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

namespace {

// Parses the leading number; returns false when the text starts with no digits.
bool ParseLeading(std::string_view text, double& out) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        any = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    // A sign or a point with no digit, as in "-" or ".", counts as no number, while "-.5" reads as
    // -0.5.
    if (!any) return false;
    out = negative ? -value : value;
    return true;
}

} // namespace

double NumericDouble(std::string_view text) {
    double v = 0;
    if (!ParseLeading(text, v)) return 0;
    return v;
}

std::optional<std::int32_t> NumericValue(std::string_view text) {
    double v = 0;
    // No number reads as 0, not as no value.
    if (!ParseLeading(text, v)) return 0;
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);
    if (r > std::numeric_limits<std::int32_t>::max() ||
        r < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::string ClockText(int hours, int minutes, int seconds) {
    char buf[16];
    // The modulo keeps each field at two digits: hours 0, minutes 5, seconds 7 give " 0:05:07".
    std::snprintf(buf, sizeof buf, ":%02d:%02d", minutes % 100, seconds % 100);
    return SignedText(hours) + buf;
}

} // namespace korvanta
