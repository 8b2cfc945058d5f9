// places.h: where the player left each gamepack: the level reached and the board as it was left,
// kept in one JSON file beside the records, so that a game goes on where the last one stopped.
//
// A pack is known by the key of its identity (file name and hash, as the records know it). The
// book only stores what it is given; whether a saved board fits the pack it is played with is
// the game session's to judge. Plain C++, no Qt: the game owns one PlaceBook on its GUI thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// One slide of the undo history: the cell the tile left and the cell it moved into.
struct PlaceMove {
  std::int32_t From = 0;
  std::int32_t To = 0;
  bool operator==(const PlaceMove&) const = default;
};

// A level's board as the player left it.
struct LevelPlace {
  std::int32_t Dimension = 0;            // N of the N x N board
  std::vector<std::int32_t> Tiles;       // the tile in each cell, cells numbered down each column
  std::vector<std::int32_t> StartTiles;  // the level's shuffle, which Restart goes back to
  std::int64_t Moves = 0;
  std::int64_t ElapsedMs = 0;
  std::int32_t TimeLeft = 0;             // seconds of the countdown left; 0 without one
  bool Hinted = false;
  std::vector<PlaceMove> Done;           // the undo history, oldest first
  std::vector<PlaceMove> Undone;         // moves undone and not redone, the last undone last
  bool operator==(const LevelPlace&) const = default;
};

struct PackPlace {
  std::int32_t Level = 0;            // the level play goes on at, from 0
  std::optional<LevelPlace> Board;   // that level's board as it was left, when it had been begun
  std::int32_t Furthest = 0;         // the furthest level reached, from 0
  bool Finished = false;             // every level has been completed at least once
  bool operator==(const PackPlace&) const = default;
};

class PlaceBook {
 public:
  // Reads the places file. A missing file gives an empty book; one that cannot be read or parsed
  // is renamed aside ("<name>.damaged-<n>") with `warning` saying so, as the records file is.
  static PlaceBook Load(const std::filesystem::path& file, std::string* warning);

  const PackPlace* Find(const std::string& packKey) const;
  void Put(const std::string& packKey, const PackPlace& place);

  // Writes the book atomically under the file's lock, after merging in what another game saved
  // meanwhile: the packs this book changed take this book's place (the furthest level and the
  // finish kept from either), every other pack keeps the file's. False with `error` set when it
  // could not be written.
  bool Save(std::string* error);

  const std::filesystem::path& File() const { return Path; }

 private:
  std::filesystem::path Path;
  std::map<std::string, PackPlace> ByKey;
  std::set<std::string> Changed;  // keys put since the last save
};

// "$XDG_DATA_HOME/Kelvaro/places.json" (see PlayerDataFolder).
std::filesystem::path DefaultPlacesFile();
