/*
 * Tests the help screen's text and how it lays out on resize. HelpLines splits HelpText into
 * lines. Find matches a line by substring and FindLine by the whole line; RuleText uses both to
 * cut out one numbered rule. The text tests check the asterisk frame, the order of the headings
 * and their '=' underlines, the seven numbered rules, and the runs listed in the notes. The
 * HelpResize tests check that the text box and close button follow the window size, and that a box
 * size below zero is left unset.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "shell/help.h"

namespace korvanta {
namespace {

std::vector<std::string> HelpLines() {
    std::vector<std::string> lines;
    // getline drops each '\n', so a text that ends in '\n' gives no empty last line, and
    // lines.back() is the closing row of asterisks.
    std::istringstream in(HelpText());
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// Index of the first line from `from` on that contains `what`; -1 when none.
int Find(const std::vector<std::string>& lines, const std::string& what, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i].find(what) != std::string::npos) return i;
    return -1;
}

// Index of the line from `from` on that is exactly `what`; -1 when none.
int FindLine(const std::vector<std::string>& lines, const std::string& what, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == what) return i;
    return -1;
}

bool IsUnderline(const std::string& l) {
    // Skips the frame's asterisks and any spaces or tabs. "*  ====" gives b = 3 with only '='
    // after it, so it is an underline; "*****" gives npos, so it is not.
    const std::size_t b = l.find_first_not_of("* \t");
    return b != std::string::npos && l.find_first_not_of('=', b) == std::string::npos;
}

TEST(HelpText, EveryLineBeginsWithAnAsteriskAndFramesCloseIt) {
    const auto lines = HelpLines();
    ASSERT_GT(lines.size(), 50u);
    for (const auto& l : lines)
        EXPECT_EQ(l.substr(0, 1), "*") << l;
    // An all-asterisk line also passes this check when empty, but the loop above already requires
    // a leading '*'.
    EXPECT_EQ(lines.front().find_first_not_of('*'), std::string::npos);
    EXPECT_EQ(lines.back().find_first_not_of('*'), std::string::npos);
    // Checks the raw text, because HelpLines cannot see the final newline.
    EXPECT_EQ(HelpText().back(), '\n');
}

TEST(HelpText, BlocksStandInTheirOrderWithUnderlinedHeadings) {
    const auto lines = HelpLines();
    const int title = Find(lines, "Korvanta เวอร์ชั่น 1.30");
    const int heading = Find(lines, "กติกาและวิธีการเล่น", title);
    const int rules = FindLine(lines, "*  กติกาการเล่น");
    const int notes = FindLine(lines, "*  หมายเหตุ");
    const int howTo = FindLine(lines, "*  วิธีการเล่นเกม");
    const int contact = Find(lines, "ข้อเสนอแนะ", howTo);
    ASSERT_GE(title, 0);
    // Each marker must come after the title, which is at least 0, so this also rules out any
    // marker that was not found (-1).
    for (int at : {heading, rules, notes, howTo, contact})
        ASSERT_GT(at, title);
    EXPECT_LT(heading, rules);
    EXPECT_LT(rules, notes);
    EXPECT_LT(notes, howTo);
    EXPECT_LT(howTo, contact);
    // Each heading's next line must be an '=' underline.
    for (int h : {heading, rules, notes, howTo})
        EXPECT_TRUE(IsUnderline(lines[h + 1])) << h;

    // Seven numbered rules between the rules heading and the notes, in order, each on its
    // subject: the deal, melds, taking the pile, lay-offs, knocks, speto and fools, scoring.
    const char* subjects[] = {"การแจกไพ่", "การหงายไพ่",      "การเก็บไพ่ในวง", "การฝากไพ่",
                              "การน็อค",   "ไพ่สเปโตและไพ่โง่", "การนับคะแนน"};
    int at = rules;
    for (int k = 1; k <= 7; ++k) {
        // Each search starts past the previous rule, so rules 1 to 7 must appear in this order.
        at = Find(lines, "*  " + std::to_string(k) + ". ", at + 1);
        ASSERT_GT(at, rules) << k;
        EXPECT_LT(at, notes) << k;
        EXPECT_NE(lines[at].find(subjects[k - 1]), std::string::npos) << lines[at];
    }
    // No eighth rule anywhere after the rules heading.
    EXPECT_EQ(Find(lines, "*  8. ", rules), -1);
    EXPECT_GT(Find(lines, "น็อคมืด", rules), rules);
    EXPECT_GT(Find(lines, "\t3.1 ", rules), rules); // sub-items indented with a tab
}

// The lines of rule k of the rules block: from "*  k. " up to the next rule or the notes.
std::string RuleText(const std::vector<std::string>& lines, int k) {
    const int rules = FindLine(lines, "*  กติกาการเล่น");
    const int notes = FindLine(lines, "*  หมายเหตุ");
    const int at = Find(lines, "*  " + std::to_string(k) + ". ", rules);
    std::string text;
    // If the rule or the notes heading is missing, the bounds fail at once and the text is empty.
    for (int i = at; i >= 0 && i < notes; ++i) {
        // A new rule is "*  " followed by a digit 1 to 9 at index 3. Tab-indented sub-items such
        // as "3.1" fail this test, so they stay in their rule's text.
        if (i > at && lines[i].rfind("*  ", 0) == 0 && lines[i].size() > 3 && lines[i][3] >= '1' &&
            lines[i][3] <= '9')
            break;
        text += lines[i] + "\n";
    }
    return text;
}

// Each rule says what this game does, where a looser wording would state another game.
TEST(HelpText, RulesStateWhatThisGameDoes) {
    struct Case {
        int rule;
        const char* says;
        const char* neverSays;
        const char* why;
    };
    // Each case's says text must be in the rule's text; a non-null neverSays text must not be.
    const Case cases[] = {
        {3, "ต้องเกิดกับไพ่ในมือ 2 ใบ หรือกับไพ่ในมือ 1 ใบ", "(หรือกับไพ่ที่เก็บมาด้วยกัน)",
         "the chosen pile card melds with at least one hand card, never with pile cards alone"},
        {4, "เมื่อเปิดมือแล้ว", nullptr, "only a seat that has opened lays cards off"},
        {4, "ผู้ทิ้งไม่ต้องจ่ายค่าปรับเอง", "ถูกปรับครั้งละ",
         "the fines make a pot for the leader; nobody's money pays them"},
        {5, "ยังไม่เคยเก็บไพ่ในวงก่อนตานั้น", nullptr,
         "taking the pile and knocking in the same turn is still a dark knock"},
        {6, "ใบนั้นใบเดียว", nullptr, "a fool only when the knocker took the fresh discard alone"},
    };
    const auto lines = HelpLines();
    for (const Case& c : cases) {
        const std::string rule = RuleText(lines, c.rule);
        EXPECT_NE(rule.find(c.says), std::string::npos) << c.why << "\n" << rule;
        if (c.neverSays) {
            EXPECT_EQ(rule.find(c.neverSays), std::string::npos) << c.why;
        }
    }
}

TEST(HelpText, NotesListEveryRunFromTwoThreeFourToQueenKingAce) {
    const std::string& t = HelpText();
    // Runs are searched only from the first notes heading on, so matches earlier in the text do
    // not count.
    const std::size_t notes = t.find("หมายเหตุ");
    for (const char* run : {"2 3 4,", "3 4 5,", "4 5 6,", "5 6 7,", "6 7 8,", "7 8 9,", "8 9 10,",
                            "9 10 J,", "10 J Q,", "J Q K,", "Q K A"})
        EXPECT_NE(t.find(run, notes), std::string::npos) << run;
    EXPECT_NE(t.find("2 ดอกจิก และ Q โพดำ", notes), std::string::npos);
}

TEST(HelpResize, TextBoxAndButtonFollowTheWindowSize) {
    // The window size is the client size plus the frame: the size the layout was designed for.
    const int w = kHelpClientWidth + kHelpFrameWidth, h = kHelpClientHeight + kHelpFrameHeight;
    const HelpLayout design = HelpResize(w, h);
    EXPECT_EQ(design.textHeight, h - 1500);
    EXPECT_EQ(design.textWidth, w - 100);
    EXPECT_EQ(design.closeTop, h - 800);
    EXPECT_EQ(design.closeLeft, w / 2 - 200);

    const HelpLayout wider = HelpResize(w + 1000, h);
    // Both sizes hold a value here, so they are dereferenced; extra width goes wholly to the box
    // and half of it to the button's left edge.
    EXPECT_EQ(*wider.textWidth - *design.textWidth, 1000);
    EXPECT_EQ(wider.closeLeft - design.closeLeft, 500);
    EXPECT_EQ(wider.textHeight, design.textHeight);
    EXPECT_EQ(wider.closeTop, design.closeTop);

    const HelpLayout taller = HelpResize(w, h + 1000);
    EXPECT_EQ(*taller.textHeight - *design.textHeight, 1000);
    EXPECT_EQ(taller.closeTop - design.closeTop, 1000);
    EXPECT_EQ(taller.textWidth, design.textWidth);

    // 7111 / 2 truncates to 3555, so closeLeft is 3355.
    EXPECT_EQ(HelpResize(7111, h).closeLeft, 3555 - 200); // the integer part of W / 2
}

TEST(HelpResize, ASizeTheTextBoxCannotTakeIsLeftOut) {
    // Here the width gives 90 - 100 = -10 and the height 1200 - 1500 = -300, so both box sizes are
    // left unset. The button is still placed: top 1200 - 800 = 400, left 45 - 200 = -155.
    const HelpLayout tiny = HelpResize(90, 1200);
    EXPECT_FALSE(tiny.textHeight);
    EXPECT_FALSE(tiny.textWidth);
    EXPECT_EQ(tiny.closeTop, 400); // the later steps still run
    EXPECT_EQ(tiny.closeLeft, 45 - 200);
    // 100 by 1500 gives exactly 0 for each size, and 0 is still set.
    const HelpLayout edge = HelpResize(100, 1500);
    EXPECT_EQ(edge.textHeight, 0);
    EXPECT_EQ(edge.textWidth, 0);
}

} // namespace
} // namespace korvanta
