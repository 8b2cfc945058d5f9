// records.h: the player's best results per gamepack and level, kept in one JSON file.
//
// A gamepack is known by its file name and a hash of its bytes, so two different packs that
// share a name never share records. Each level keeps its fewest moves and its best time, each
// with the date it was set; levels finished with the help of hints keep theirs apart. A level
// completed with the solve combination is never submitted. Plain C++, no Qt: the game owns one
// RecordBook on its GUI thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

struct PackIdentity {
  std::string FileName;  // the pack's file name without folders, e.g. "default.kvx"
  std::string Hash;      // 16 lower-case hex digits of the pack's bytes (FNV-1a, 64 bits)
  std::string Key() const { return FileName + "#" + Hash; }
  bool operator==(const PackIdentity&) const = default;
};

// The identity of a pack from its file name and its whole contents.
PackIdentity IdentifyPack(const std::string& fileName, std::span<const std::uint8_t> bytes);
// The same from the file itself, read as a stream of small blocks (never whole) and only within
// `limit` bytes; nothing, with the reason in `error`, when it can't be read or is larger.
std::optional<PackIdentity> IdentifyPackFile(const std::filesystem::path& path, std::uintmax_t limit,
                                             std::string& error);

struct RecordValue {
  std::int64_t Value = 0;  // moves, or seconds
  std::string Date;        // "YYYY-MM-DD", local time of the day it was set
  bool operator==(const RecordValue&) const = default;
};

// One kind of result for a level: fewest moves and best time, each held independently.
struct RecordPair {
  std::optional<RecordValue> FewestMoves;
  std::optional<RecordValue> BestTime;
  bool operator==(const RecordPair&) const = default;
};

struct LevelRecords {
  RecordPair Unaided;  // finished without hints
  RecordPair Hinted;   // finished after asking for at least one hint
  bool operator==(const LevelRecords&) const = default;
};

struct PackRecords {
  PackIdentity Pack;
  std::map<std::int32_t, LevelRecords> Levels;  // by level number, counted from 1
};

struct CompletedLevel {
  std::int32_t Level = 1;  // counted from 1
  std::int64_t Moves = 0;
  std::int64_t Seconds = 0;
  bool Hinted = false;
  std::string Date;  // "YYYY-MM-DD"
};

// Which records a completed level set.
struct NewRecords {
  bool FewestMoves = false;
  bool BestTime = false;
  bool Any() const { return FewestMoves || BestTime; }
};

class RecordBook {
 public:
  // Reads the records file. A missing file gives an empty book. A file that cannot be read or
  // parsed is renamed aside (to "<name>.damaged-<n>") so that it is never lost or overwritten,
  // and `warning` then says so; the book starts empty.
  static RecordBook Load(const std::filesystem::path& file, std::string* warning);
  // The records of a file's text, or nothing with the reason in `problem`; bound to no file.
  static std::optional<RecordBook> FromText(std::span<const std::uint8_t> text, std::string& problem);

  // Enters a completed level; a result replaces a record only when it is strictly better.
  NewRecords Submit(const PackIdentity& pack, const CompletedLevel& result);
  // Forgets every record of one pack (by name and hash).
  void Forget(const PackIdentity& pack);
  // Every pack with at least one record, sorted by file name, then hash.
  std::vector<PackRecords> Packs() const;
  const LevelRecords* Find(const PackIdentity& pack, std::int32_t level) const;

  // Writes the book atomically (a temporary file beside it, then a rename), creating the folder
  // when needed. Under the file's lock it first reads what is there, so that results another game
  // saved meanwhile are kept: per level the better of each record, and only the packs this book
  // forgot are dropped; the book then holds the merged records. The file never grows past the
  // size it is read with: the packs played longest ago give way first, and `warning` says so.
  // Temporary files that killed saves left beside it are removed. False with `error` set when it
  // could not be written; the old file is then untouched.
  bool Save(std::string* error, std::string* warning = nullptr);

  const std::filesystem::path& File() const { return Path; }

 private:
  std::filesystem::path Path;
  std::map<std::string, PackRecords> ByKey;
  std::set<std::string> Forgotten;  // keys forgotten since the last save
};

// "$XDG_DATA_HOME/Kelvaro/records.json", with ~/.local/share when XDG_DATA_HOME is unset or
// relative.
std::filesystem::path DefaultRecordsFile();
// Today's date as "YYYY-MM-DD" in local time.
std::string TodayDate();
