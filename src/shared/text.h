#pragma once
// Numbers as the game writes and reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta {

// A whole number with one leading blank when it is 0 or more, "-" when negative.
std::string SignedText(std::int64_t value);

// The decimal number a text starts with (leading blanks skipped, a leading "-" accepted,
// fractions rounded to the nearest integer with ties to even); 0 when the text starts with
// no number. A value that does not fit in 32 bits gives no value: the caller keeps what it had.
std::optional<std::int32_t> NumericValue(std::string_view text);

// The same number as a double, unrounded (0 when the text starts with no number).
double NumericDouble(std::string_view text);

// Rounds to the nearest integer, ties to even.
std::int64_t RoundEven(double value);

// "h:mm:ss" with the hours as signed text: " 0:05:07".
std::string ClockText(int hours, int minutes, int seconds);

} // namespace korvanta
