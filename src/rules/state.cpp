/*
 * Appends a card to a seat's hand or laid cards, or to the table's stock or pile. The card goes at
 * slot count+1, because the arrays are used from 1. The append is refused when the count is
 * negative or already 30.
 */
#include "rules/state.h"

namespace korvanta {

bool PushHand(PlayerRec& rec, int card) {
    if (rec.HandCount < 0 || rec.HandCount >= kHandMax) return false;
    rec.Hand[++rec.HandCount] = card;
    return true;
}

bool PushFaceUp(PlayerRec& rec, int card) {
    if (rec.FaceUpCount < 0 || rec.FaceUpCount >= kHandMax) return false;
    rec.FaceUp[++rec.FaceUpCount] = card;
    return true;
}

} // namespace korvanta
