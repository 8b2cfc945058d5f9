// places.cpp: reading, merging and writing the places file.
#include "progress/places.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

#include "platform/base/data_file.h"
#include "platform/base/fileio.h"

namespace {

using nlohmann::json;

// Turns the places file into a map of packs and back, and merges it with what another game wrote.
// ParseBook checks the JSON through Require, whose failures throw Damaged; Load catches them and
// gives an empty book with a warning, the file set aside. Put notes which keys changed. Save reads
// the file again under its lock, lays the changed packs over it, writes the result and takes it
// over as this book. An empty Path marks a book that must not be written.
constexpr const char* FormatName = "kelvaro-places";
constexpr int FormatVersion = 1;
// A place is a few hundred bytes (a long undo history a few hundred kilobytes).
constexpr std::uintmax_t MaxPlacesFileBytes = 16 * 1024 * 1024;
// Small checks against this before it casts, so the cast to 32 bits can't lose anything.
constexpr std::int64_t MaxIndex = 1'000'000;  // levels, cells and moves stay far below this

struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Require(bool condition, const char* what) {
  if (!condition) throw Damaged(what);
}

const json& Member(const json& object, const char* key, const char* what) {
  const auto it = object.find(key);
  Require(it != object.end(), what);
  return *it;
}

std::int64_t Whole(const json& value, std::int64_t low, std::int64_t high, const char* what) {
  Require(value.is_number_integer(), what);
  // Read signed or unsigned, so that a number beyond 64 bits' range is refused, not wrapped.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(high)
                                               : value.get<std::int64_t>() >= low &&
                                                     value.get<std::int64_t>() <= high;
  Require(fits, what);
  return value.get<std::int64_t>();
}

std::int32_t Small(const json& value, const char* what) {
  return static_cast<std::int32_t>(Whole(value, 0, MaxIndex, what));
}

std::vector<std::int32_t> Cells(const json& value, const char* what) {
  // At most 64 cells, as on an 8 x 8 board. The count is not compared with the board's "n", so
  // users of the place can't take the two to agree.
  Require(value.is_array() && value.size() <= 64, what);
  std::vector<std::int32_t> cells;
  for (const json& cell : value) cells.push_back(Small(cell, what));
  return cells;
}

std::vector<PlaceMove> Moves(const json& value, const char* what) {
  Require(value.is_array(), what);
  std::vector<PlaceMove> moves;
  for (const json& move : value) {
    Require(move.is_array() && move.size() == 2, what);
    moves.push_back({Small(move[0], what), Small(move[1], what)});
  }
  return moves;
}

json MovesToJson(const std::vector<PlaceMove>& moves) {
  json list = json::array();
  // Two numbers in braces become a JSON array: a slide from cell 3 to cell 7 is written as [3, 7],
  // the pair that Moves reads back.
  for (const PlaceMove& move : moves) list.push_back({move.From, move.To});
  return list;
}

LevelPlace BoardFromJson(const json& board) {
  Require(board.is_object(), "a board is not an object");
  LevelPlace place;
  place.Dimension = Small(Member(board, "n", "a board has no size"), "a board size is not a number");
  place.Tiles = Cells(Member(board, "tiles", "a board has no tiles"), "a board's tiles are not numbers");
  place.StartTiles = Cells(Member(board, "start", "a board has no start"), "a board's start is not numbers");
  // The move count and the time get the full 64-bit range instead of Small's limit, which a time
  // in milliseconds would pass after 17 minutes.
  place.Moves = Whole(Member(board, "moves", "a board has no moves"), 0, INT64_MAX, "a move count is not a number");
  place.ElapsedMs = Whole(Member(board, "ms", "a board has no time"), 0, INT64_MAX, "a time is not a number");
  place.TimeLeft = Small(Member(board, "time_left", "a board has no countdown"), "a countdown is not a number");
  const json& hinted = Member(board, "hinted", "a board does not say whether hints were taken");
  Require(hinted.is_boolean(), "a board's hint mark is not true or false");
  place.Hinted = hinted.get<bool>();
  place.Done = Moves(Member(board, "done", "a board has no history"), "a history move is not two cells");
  place.Undone = Moves(Member(board, "undone", "a board has no undone moves"), "an undone move is not two cells");
  return place;
}

json BoardToJson(const LevelPlace& place) {
  return {{"n", place.Dimension},      {"tiles", place.Tiles},     {"start", place.StartTiles},
          {"moves", place.Moves},      {"ms", place.ElapsedMs},    {"time_left", place.TimeLeft},
          {"hinted", place.Hinted},    {"done", MovesToJson(place.Done)},
          {"undone", MovesToJson(place.Undone)}};
}

std::map<std::string, PackPlace> ParseBook(const std::string& text) {
  const json root = json::parse(text);  // throws json::parse_error
  Require(root.is_object(), "the file is not a JSON object");
  // A "format" that is not a text makes value() throw a json::type_error, which Load catches with
  // the parse errors.
  Require(root.value("format", "") == FormatName, "the file is not a places file");
  Require(Whole(Member(root, "version", "the file has no version"), 0, MaxIndex,
                "the version is not a number") == FormatVersion,
          "the places file has another version");
  const json& packs = Member(root, "packs", "the places file has no pack list");
  Require(packs.is_array(), "the pack list is not a list");
  std::map<std::string, PackPlace> book;
  for (const json& pack : packs) {
    Require(pack.is_object(), "a pack entry is not an object");
    const json& key = Member(pack, "pack", "a pack entry has no pack");
    Require(key.is_string(), "a pack entry's pack is not a text");
    PackPlace place;
    place.Level = Small(Member(pack, "level", "a pack entry has no level"), "a level is not a number");
    place.Furthest = Small(Member(pack, "furthest", "a pack entry has no furthest level"),
                           "a furthest level is not a number");
    const json& finished = Member(pack, "finished", "a pack entry does not say whether it was finished");
    Require(finished.is_boolean(), "a finish mark is not true or false");
    place.Finished = finished.get<bool>();
    // The board may be absent, and SerializeBook then leaves the member out; a null board is
    // present and is refused as not an object.
    if (const auto board = pack.find("board"); board != pack.end()) place.Board = BoardFromJson(*board);
    Require(book.emplace(key.get<std::string>(), std::move(place)).second, "a pack is listed twice");
  }
  return book;
}

std::string SerializeBook(const std::map<std::string, PackPlace>& book) {
  json packs = json::array();
  for (const auto& [key, place] : book) {
    json entry = {{"pack", key},
                  {"level", place.Level},
                  {"furthest", place.Furthest},
                  {"finished", place.Finished}};
    if (place.Board) entry["board"] = BoardToJson(*place.Board);
    packs.push_back(std::move(entry));
  }
  const json root = {{"format", FormatName}, {"version", FormatVersion}, {"packs", packs}};
  return root.dump(1) + "\n";
}

}  // namespace

PlaceBook PlaceBook::Load(const std::filesystem::path& file, std::string* warning) {
  PlaceBook book;
  book.Path = file;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return book;
  std::string problem;
  try {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file, problem, MaxPlacesFileBytes);
    if (!bytes) throw Damaged(problem);
    book.ByKey = ParseBook(std::string(bytes->begin(), bytes->end()));
    return book;
  } catch (const json::exception& e) {
    problem = e.what();
  } catch (const Damaged& e) {
    problem = e.what();
  }
  book.ByKey.clear();
  // When the damaged file is still in its place, the empty path makes Save refuse, so that the
  // file is not overwritten with an empty book.
  if (!SetAsideWithWarning(file, "places file", problem, warning)) book.Path.clear();
  return book;
}

// The pointer leads into the map and is null for an unknown pack. A successful Save replaces the
// map, so don't keep the pointer across one.
const PackPlace* PlaceBook::Find(const std::string& packKey) const {
  const auto it = ByKey.find(packKey);
  return it == ByKey.end() ? nullptr : &it->second;
}

void PlaceBook::Put(const std::string& packKey, const PackPlace& place) {
  ByKey[packKey] = place;
  Changed.insert(packKey);
}

bool PlaceBook::Save(std::string* error) {
  if (Path.empty()) {
    if (error) *error = "the places file is not writable (a damaged file is in its place)";
    return false;
  }
  std::string reason;
  // Held until Save returns: reading, merging and writing must be one step, or a save by another
  // game in between would be lost.
  const std::optional<DataFileLock> lock = DataFileLock::Acquire(Path, reason);
  if (!lock) {
    if (error) *error = reason;
    return false;
  }
  RemoveStaleTemporaries(Path, std::chrono::minutes(1));
  std::string warning;
  PlaceBook onDisk = Load(Path, &warning);
  if (onDisk.Path.empty()) {
    if (error) *error = warning;
    Path.clear();
    return false;
  }
  for (const std::string& key : Changed) {
    // Merged in a copy, so that a failed write leaves this book as it was.
    PackPlace place = ByKey[key];
    if (const PackPlace* theirs = onDisk.Find(key)) {
      // With level 7 furthest here and 9 in the file, 9 is kept, and a finish on either side
      // stays. The current level and the board come from this book alone.
      place.Furthest = std::max(place.Furthest, theirs->Furthest);
      place.Finished = place.Finished || theirs->Finished;
    }
    onDisk.ByKey[key] = std::move(place);
  }
  const std::string text = SerializeBook(onDisk.ByKey);
  if (!WriteFileAtomically(Path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                           reason)) {
    if (error) *error = reason;
    return false;
  }
  // Only after the write has succeeded: until then Changed keeps its keys, so a later Save tries
  // them again. From here on Find also sees the packs another game saved.
  ByKey = std::move(onDisk.ByKey);
  Changed.clear();
  return true;
}

std::filesystem::path DefaultPlacesFile() { return PlayerDataFolder() / "places.json"; }
