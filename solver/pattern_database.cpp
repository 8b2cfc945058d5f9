// pattern_database.cpp: building the 4 x 4 pattern tables, their file image and the cache.
#include "solver/pattern_database.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/base/fileio.h"
#include "platform/base/xdg.h"
#include "solver/puzzle.h"

namespace {

constexpr int Cells = 16;
constexpr int BlankCell = 15;

// Cells (a, b) are a * 4 + b. Group 0: the first column and the two cells beside its middle;
// group 1: the block of six around the blank's home; group 2: the rest of the first line. Of
// the partitions tried this one pruned best (about a third of the nodes of two 2 x 3 blocks).
// It is not symmetric about the diagonal, so the mirrored reading adds information.
constexpr int Group0[] = {0, 4, 5, 8, 9, 12};
constexpr int Group1[] = {6, 7, 10, 11, 13, 14};
constexpr int Group2[] = {1, 2, 3};

constexpr std::size_t TableSize(std::size_t tiles) { return std::size_t{1} << (4 * tiles); }
constexpr std::size_t PayloadSize = TableSize(6) * 2 + TableSize(3);
constexpr char Magic[8] = {'K', 'V', 'H', 'I', 'N', 'T', '4', '1'};
constexpr std::size_t HeaderSize = sizeof Magic + 8;

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  // FNV-1a, started on the groups' tiles: a file made for other groups fails the check too.
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](std::uint8_t b) { hash = (hash ^ b) * 1099511628211ull; };
  for (const auto& group : {std::span<const int>(Group0), std::span<const int>(Group1),
                            std::span<const int>(Group2)}) {
    for (const int tile : group) add(std::uint8_t(tile));
    add(0xFF);
  }
  for (const std::uint8_t b : bytes) add(b);
  return hash;
}

void PutU64(std::uint8_t* out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out[i] = std::uint8_t(v >> (8 * i));
}

std::uint64_t GetU64(const std::uint8_t* in) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= std::uint64_t(in[i]) << (8 * i);
  return v;
}

// A bit per (placement of the group's tiles, blank cell).
class StateBits {
 public:
  explicit StateBits(std::size_t count) : Words((count + 63) / 64) {}
  bool Test(std::uint32_t key) const { return (Words[key >> 6] >> (key & 63)) & 1; }
  void Set(std::uint32_t key) { Words[key >> 6] |= std::uint64_t{1} << (key & 63); }

 private:
  std::vector<std::uint64_t> Words;
};

// Breadth-first search backwards from the solved placement over (placement, blank cell), where
// a move of the blank onto a cell without a group tile costs nothing and a move of a group tile
// costs one. Each level expands whole regions the blank can reach for free, so a table entry is
// the fewest group-tile moves over every blank cell.
void BuildGroupTable(std::span<const int> tiles, std::uint8_t* table) {
  const int k = int(tiles.size());
  const std::size_t placements = TableSize(std::size_t(k));
  std::memset(table, 0xFF, placements);
  // Key: placement << 4 | blank cell. `queued` stops duplicates in the levels, `expanded`
  // marks the states whose free region has been visited.
  StateBits queued(placements * Cells), expanded(placements * Cells);
  std::uint32_t solved = 0;
  for (int j = 0; j < k; ++j) solved |= std::uint32_t(tiles[std::size_t(j)]) << (4 * j);
  std::vector<std::uint32_t> level{solved << 4 | BlankCell}, next;
  queued.Set(level[0]);
  for (std::uint8_t distance = 0; !level.empty(); ++distance) {
    next.clear();
    for (const std::uint32_t key : level) {
      if (expanded.Test(key)) continue;
      const std::uint32_t placement = key >> 4;
      std::array<int, Cells> slotAt;
      slotAt.fill(-1);
      std::uint32_t occupied = 0;
      for (int j = 0; j < k; ++j) {
        const int cell = int(placement >> (4 * j)) & 15;
        slotAt[std::size_t(cell)] = j;
        occupied |= 1u << cell;
      }
      // The blank's free region.
      std::uint32_t region = 1u << (key & 15), frontier = region;
      while (frontier) {
        const int cell = std::countr_zero(frontier);
        frontier &= frontier - 1;
        int around[4];
        const int count = NeighbourCells(4, cell, around);
        for (int i = 0; i < count; ++i) {
          const std::uint32_t bit = 1u << around[i];
          if (!(occupied & bit) && !(region & bit)) {
            region |= bit;
            frontier |= bit;
          }
        }
      }
      if (table[placement] > distance) table[placement] = distance;
      for (std::uint32_t cells = region; cells; cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        expanded.Set(placement << 4 | std::uint32_t(cell));
        int around[4];
        const int count = NeighbourCells(4, cell, around);
        for (int i = 0; i < count; ++i) {
          const int slot = slotAt[std::size_t(around[i])];
          if (slot < 0) continue;
          // The group tile beside the region slides into `cell`; the blank takes its place.
          const std::uint32_t moved =
              (placement & ~(15u << (4 * slot))) | std::uint32_t(cell) << (4 * slot);
          const std::uint32_t successor = moved << 4 | std::uint32_t(around[i]);
          if (queued.Test(successor)) continue;
          queued.Set(successor);
          next.push_back(successor);
        }
      }
    }
    level.swap(next);
  }
}

}  // namespace

std::span<const int> PatternGroupTiles(int group) {
  switch (group) {
    case 0: return Group0;
    case 1: return Group1;
    default: return Group2;
  }
}

std::size_t PatternDatabase::FileSize() { return HeaderSize + PayloadSize + 8; }

std::vector<std::uint8_t> PatternDatabase::Serialize() const {
  std::vector<std::uint8_t> file(FileSize());
  std::memcpy(file.data(), Magic, sizeof Magic);
  PutU64(file.data() + sizeof Magic, Tables.size());
  std::memcpy(file.data() + HeaderSize, Tables.data(), Tables.size());
  PutU64(file.data() + HeaderSize + Tables.size(), Checksum(Tables));
  return file;
}

std::optional<PatternDatabase> PatternDatabase::Parse(std::span<const std::uint8_t> file) {
  if (file.size() != FileSize() || std::memcmp(file.data(), Magic, sizeof Magic) != 0 ||
      GetU64(file.data() + sizeof Magic) != PayloadSize)
    return std::nullopt;
  const auto payload = file.subspan(HeaderSize, PayloadSize);
  if (GetU64(file.data() + HeaderSize + PayloadSize) != Checksum(payload)) return std::nullopt;
  PatternDatabase database;
  database.Tables.assign(payload.begin(), payload.end());
  database.Offsets[1] = TableSize(6);
  database.Offsets[2] = TableSize(6) * 2;
  return database;
}

PatternDatabase BuildPatternDatabase() {
  PatternDatabase database;
  database.Tables.resize(PayloadSize);
  database.Offsets[1] = TableSize(6);
  database.Offsets[2] = TableSize(6) * 2;
  std::uint8_t* tables = database.Tables.data();
  // The two large tables are independent: one of them on a second thread halves the wait.
  std::thread second([&] { BuildGroupTable(Group1, tables + database.Offsets[1]); });
  BuildGroupTable(Group0, tables);
  BuildGroupTable(Group2, tables + database.Offsets[2]);
  second.join();
  return database;
}

std::filesystem::path DefaultHintCacheDirectory() {
  const std::filesystem::path cache = XdgHome(XdgFolder::Cache);
  return cache.empty() ? cache : cache / "Kelvaro";
}

PatternDatabaseLoad LoadOrBuildPatternDatabase(const std::filesystem::path& directory,
                                               PatternDatabase (*build)()) {
  PatternDatabaseLoad result;
  if (!directory.empty()) {
    const std::filesystem::path path = directory / PatternDatabaseFileName;
    std::string error;
    std::optional<std::vector<std::uint8_t>> file;
    std::error_code missing;
    // A missing cache is simply built; anything else that is wrong with it is worth a warning.
    if (std::filesystem::exists(path, missing))
      file = ReadFileBytes(path, error, PatternDatabase::FileSize(),
                           [](const std::string& quoted, std::uintmax_t size) {
                             return quoted + " has the wrong size (" + std::to_string(size) + " bytes)";
                           });
    if (file && file->size() != PatternDatabase::FileSize()) {
      error = QuotePath(path.string()) + " has the wrong size (" + std::to_string(file->size()) + " bytes)";
      file.reset();
    }
    if (file) {
      if (auto database = PatternDatabase::Parse(*file)) {
        result.Database = std::make_shared<const PatternDatabase>(std::move(*database));
        return result;
      }
      error = path.string() + ": damaged (wrong header or checksum)";
    }
    if (!error.empty()) result.Warning = error + "; rebuilt";
    result.Database = std::make_shared<const PatternDatabase>(build());
    result.Built = true;
    std::string writeError;
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    if (!WriteFileAtomically(path, result.Database->Serialize(), writeError)) {
      if (!result.Warning.empty()) result.Warning += "; ";
      result.Warning += "could not save the hint database: " + writeError;
    }
    return result;
  }
  result.Database = std::make_shared<const PatternDatabase>(build());
  result.Built = true;
  return result;
}
