#pragma once
// State of the table window kept for the start routine, the records and the small screens.
#include <string>
#include <vector>

#include "shared/globals.h"
#include "shared/seam.h"

namespace korvanta {

// One place of a list of the records while it is being updated, and a won game waiting to be
// entered into them.
struct HallRow {
    std::string Name;
    Baht Money = 0;
    Baht Seconds = 0;
    std::string TimeText;
};

struct ShellState {
    // The user's data folder: the records file and the skin list. A folder the start could not
    // make keeps its name here, and the first save that can makes it. Empty: neither is read or
    // written (no place for one was found, and every test that does not ask for one).
    std::string DataFolder;

    // The opening screen exists from the first write to one of its labels (or its explicit
    // load) until it closes after a showing; it reads the table flags when it comes to exist.
    bool Splash1Loaded = false;
    OpeningScreen Splash1;

    // The first key of the hidden sequence was the last key pressed on the table window.
    bool ArmKeySeen = false;

    // The user confirmed leaving: the program is ending, and nothing the start-up or a turn
    // still had to do (a game to start, a round to deal, a turn to play) runs any more.
    bool Leaving = false;

    // The statistics screen's table as the game last wrote it, and the user's money left as
    // the number its money cell shows ("Continue" hands it back as PlayerMoney).
    StatisticsScreen Splash2;
    Baht Splash2UserMoney = 10000;

    // Won games not yet in the records file: another game held the data folder past the wait
    // when they were saved, or the save failed. Each is entered once, at the next records save or
    // when leaving (into a wait file, when the file cannot take it then).
    std::vector<HallRow> PendingRecords;
};

} // namespace korvanta
