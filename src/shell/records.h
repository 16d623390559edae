#pragma once
// The records file "ScoreData.Dat" (the Hall of Fame): the three best money results and the
// three shortest times of won games, 15 lines of text in the records folder.
#include <cstddef>
#include <string>

#include "rules/game.h"
#include "shared/saveresult.h"
#include "shared/textlines.h"

namespace korvanta {

// The path of the records file in a folder.
std::string ScoreFilePath(const std::string& folder);

// The game writes 15 short lines; a larger file is not a records file.
constexpr std::size_t kMaxScoreFileBytes = 64 * 1024;
// A line (a name as typed) is cut to this when saved, so a saved file is never too large.
constexpr std::size_t kMaxScoreLineBytes = 4096;
// (With a byte-order mark before a first line that begins with one.)
static_assert(kByteOrderMark.size() + 15 * (kMaxScoreLineBytes + 2) <= kMaxScoreFileBytes);

// A wait file holds the won games a game could not save when it ended (at most this many; a
// game with more leaves more wait files), each value cut as the records file cuts it, so it
// is never larger than a records file may be.
constexpr std::size_t kMaxWaitGames = 7;
constexpr std::size_t kMaxWaitFileBytes = kMaxScoreFileBytes;
static_assert(64 + kMaxWaitGames * (2 * (kMaxScoreLineBytes + 2) + 2 * 16) <= kMaxWaitFileBytes);

// Reads the records file of `folder` into ScoreData (15 reads; a failed read keeps the line
// before it; empty seconds lines read "10000"), sets BestMoney and BestTime and returns what the
// Hall of Fame shows. Only a regular file of at most kMaxScoreFileBytes is read; a leading
// byte-order mark is dropped; a CR alone inside a line reads as a blank, as it is saved. Won
// games still waiting to be saved are shown entered: those of the wait files that the next save
// would take in (at most kMaxWaitFilesPerSave of them, and kMaxWaitBytesPerSave of their bytes:
// the others show once saves have taken those in), then PendingRecords.
HallOfFame ReadScoreData(Game& g, const std::string& folder);

// Enters a won game (PlayerName, PlayerMoney, GameSeconds, GameTimeText) into either list or
// both and saves the file, also when neither list changed: SavePendingRecords with this game
// added.
SaveResult UpdateRecords(Game& g, const std::string& folder);

// Enters the won games waiting (those of the wait files in the folder that one save takes in,
// as ReadScoreData shows them, then PendingRecords) into the records as the file holds them now,
// read again under the folder's lock, so the records another running game saved meanwhile stay;
// ScoreData, BestMoney and BestTime then hold the lists as saved. Saved or Unsynced: each game
// taken in is in the file once, and no longer waits; a wait file past the bound, or one that
// could not be renamed to be taken in, waits for a later save. LockBusy or NotSaved (no folder,
// a failed write or sync): the games go on waiting for the next save. ReadOnly: nothing is ever
// saved over the file; the lists in memory are read again as ReadScoreData reads them, so they
// take the games once, and the games no longer wait. A regular file too large to read is kept
// beside (kRefusedSuffix) before it is replaced. With nothing waiting, the file is not written:
// only what lies beside it is cleared away.
SaveResult SavePendingRecords(Game& g, const std::string& folder);

// The won games still waiting when the game ends go into wait files of this game's own in
// `folder`, which the next records save of any game enters; they no longer wait once written
// (also when a sync failed: their bytes are there). What could not be written at all, or has no
// folder to go to, still waits in PendingRecords.
void PutOffPendingRecords(Game& g, const std::string& folder);

// Exchange sorts of rows 1..4 (rows 0 and 5 unused): money descending, seconds ascending; only
// strictly better values move.
void SortByMoney(std::array<HallRow, 6>& rows);
void SortByTime(std::array<HallRow, 6>& rows);

} // namespace korvanta
