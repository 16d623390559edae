#pragma once
// The texts of the user's turn: status lines, message boxes and play-menu captions.

namespace korvanta::input_text {

// after the draw
inline constexpr const char* kAfterDraw = "คลิ๊กขวาที่ไพ่ในมือ  เพื่อเลือกเมนูย่อย (จัดไพ่ในมือ / หงายไพ่ / ทิ้งไพ่)";
// the discard item with one card left
inline constexpr const char* kKnockCaption = "คว่ำไพ่";
// a meld left one card
inline constexpr const char* kAfterMeldLastCard = "คลิ๊กขวาที่ไพ่เพื่อเลือกเมนูคว่ำไพ่";
// a meld laid, more cards left
inline constexpr const char* kAfterMeld = "คลิ๊กไพ่ในมือ 3 ใบที่จะหงาย หรือ คลิ๊กขวาที่ไพ่ในมือเพื่อเลือกเมนูย่อย";
// refused meld
inline constexpr const char* kBadMeld = "ไพ่ชุดที่คุณหงายไม่ถูกต้อง กรุณาเลือกชุดใหม่ หรือ ทิ้งไพ่";
// title of every refusal
inline constexpr const char* kErrorTitle = "ผิดพลาด";
// first arrange pick
inline constexpr const char* kPickSwap = "คลิ๊กที่ไพ่ใบที่จะสับเปลี่ยนตำแหน่ง หรือ คลิ๊กขวาที่ไพ่ในมือเพื่อเลือกเมนูย่อย";
// dark knock offered by an arrange click
inline constexpr const char* kClickOffer = " เลือกปุ่มน็อคมืดเพื่อน็อคมืด  หรือทิ้งไพ่ถ้ายังไม่ต้องการน็อคในรอบนี้ ";
// a click with no mode on
inline constexpr const char* kNoMode = "คลิ๊กขวาที่ไพ่ในมือเพื่อเลือกเมนูย่อย (จัดไพ่ / หงายไพ่ / ทิ้งไพ่)";
// discard item, one card
inline constexpr const char* kDiscardKnock = "ดับเบิ้ลคลิ๊ก..ไพ่ในมือใบที่จะคว่ำน็อค";
// discard item
inline constexpr const char* kDiscardPick = "ดับเบิ้ลคลิ๊ก..ไพ่ในมือใบที่จะทิ้งเข้าวง";
// arrange item
inline constexpr const char* kArrange = "คลิ๊ก..ไพ่ใบที่จะสลับตำแหน่ง หรือ กดปุ่มทิ้งไพ่เพื่อทิ้งไพ่";
// dark knock offered by the arrange item
inline constexpr const char* kItemOffer =
    " กดปุ่ม น็อคมืด  เพื่อหงายไพ่น็อคมืด  หรือ กดปุ่มทิ้งไพ่ ถ้ายังไม่ต้องการน็อคในรอบนี้ ";
// lay-down item while a dark knock is offered
inline constexpr const char* kDarkKnockCaption = "น๊อคมืด";
// lay-down item
inline constexpr const char* kLayDown = "คลิ๊กที่ไพ่ในมือจำนวน 3 ใบ  เพื่อหงายไพ่";
// kind word: sets
inline constexpr const char* kSetWord = "ตอง";
// kind word: runs
inline constexpr const char* kRunWord = "เรียง";
// refused lay-off, before the name
inline constexpr const char* kNotDummyA = " ไพ่ ";
// after the name
inline constexpr const char* kNotDummyB = " ไม่ใช่  ไพ่ดัมมี่";
// after the kind word
inline constexpr const char* kNotDummyC = "  กรุณาเลือกไพ่ใบใหม่ หรือเลือกชนิดไพ่ดัมมี่ที่จะหงายใหม่  หรือ ทิ้งไพ่ ";
// one card left
inline constexpr const char* kLastCard = " กรุณากดปุ่มคว่ำไพ่ เพื่อคว่ำไพ่ใบสุดท้ายในมือ";
// the last card kept for the knock
inline constexpr const char* kKeepLastCard = " ไพ่ใบนี้ไว้สำหรับคว่ำ   กรุณากดปุ่มคว่ำไพ่  เพื่อคว่ำไพ่ในมือ";
// title of the risky-discard questions
inline constexpr const char* kWarnTitle = "คำเตือน";
// before a card's name
inline constexpr const char* kCardWord = "ไพ่ ";
// discarding a dummy card
inline constexpr const char* kDummyWarn =
    " เป็นไพ่ดัมมี่  กดปุ่ม OK เพื่อยืนยันทิ้งไพ่ดัมมี่ หรือ Cancle เพื่อเลือกไพ่ใบใหม่ ";
// a cancelled discard
inline constexpr const char* kChooseAgain = "เลือกไพ่ใบใหม่ที่จะทิ้งเข้าสู่วงใบใหม่";
// discarding onto a speto partner
inline constexpr const char* kSpetoWarn =
    " ที่คุณเลือกทิ้งทับกับไพ่ชุดสเปโตในวง ถ้าคนอื่นเล่นได้ภายใน 1 รอบคุณจะถูกหัก -1K     กดปุ่ม OK เพื่อยืนยันทิ้งไพ่ใบนี้ หรือ "
    "Cancle เพื่อเลือกไพ่ใบใหม่ ";
// refused take, before the box
inline constexpr const char* kTakeNoFit = "ไพ่ใบที่เลือกไม่เข้าชุดกับไพ่ในมือของคุณ";
// refused take, the box after the name
inline constexpr const char* kTakeRefused = " ที่คุณเลือกไม่สามารถเล่นได้ กรุณาเลือกไพ่ใบใหม่ หรือ เลือกจั่วไพ่";
// refused take, after the box
inline constexpr const char* kTakeAgain = "ไพ่ใบที่คุณเลือกไม่ถูกต้อง กรุณาเลือกใหม่ หรือ กดปุ่มจั่วไพ่";
// after the take
inline constexpr const char* kAfterTake = "คลิ๊กเลือกไพ่ในมือจำนวน 3 ใบ ที่จะหงาย";
// arrange item
inline constexpr const char* kArrangeCaption = "จัดไพ่ในมือ";
// lay-down item
inline constexpr const char* kShowCaption = "หงายไพ่";
// discard item
inline constexpr const char* kDiscardCaption = "ทิ้งไพ่";

// A lay-off before the meld with the card taken from the pile: the card's name goes between.
inline constexpr const char* kTakenMeldFirst = " กรุณาหงายไพ่ชุดที่มีไพ่ ";
inline constexpr const char* kTakenMeldFirstEnd = " ที่เล่นจากในวงก่อน  แล้วจึงหงายไพ่ดัมมี่ ";

} // namespace korvanta::input_text
