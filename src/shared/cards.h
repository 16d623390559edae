#pragma once
// Card ids 1..52: suit = (id - 1) / 13 (clubs, diamonds, hearts, spades), rank = (id - 1) % 13
// (0 is the 2, 12 the ace).
#include <string>

namespace korvanta {

constexpr int kCards = 52;
constexpr int kTwoOfClubs = 1;     // speto card
constexpr int kQueenOfSpades = 50; // speto card

constexpr int SuitOf(int card) {
    return (card - 1) / 13;
}
constexpr int RankOf(int card) {
    return (card - 1) % 13;
}
constexpr bool IsCard(int card) {
    return card >= 1 && card <= kCards;
}
constexpr bool IsSpeto(int card) {
    return card == kTwoOfClubs || card == kQueenOfSpades;
}

// "2", "3", ..., "10", "J", "Q", "K", "A".
std::string RankText(int card);
// "ดอกจิก", "ข้าวหลามตัด", "โพแดง", "โพดำ".
std::string SuitWord(int card);
// The card's name as its picture's tooltip shows it: rank, a blank, suit word ("Q โพดำ").
std::string CardName(int card);

} // namespace korvanta
