/*
 * Builds card names from tables indexed by RankOf and SuitOf; any id outside 1..52 gives an empty
 * string.
 */
#include "shared/cards.h"

namespace korvanta {

std::string RankText(int card) {
    static const char* const kRanks[13] = {"2", "3",  "4", "5", "6", "7", "8",
                                           "9", "10", "J", "Q", "K", "A"};
    if (!IsCard(card)) return {};
    return kRanks[RankOf(card)];
}

std::string SuitWord(int card) {
    static const char* const kSuits[4] = {"ดอกจิก", "ข้าวหลามตัด", "โพแดง", "โพดำ"};
    if (!IsCard(card)) return {};
    return kSuits[SuitOf(card)];
}

std::string CardName(int card) {
    if (!IsCard(card)) return {};
    return RankText(card) + " " + SuitWord(card);
}

} // namespace korvanta
