// pattern_database.cpp: building the 4 x 4 pattern tables, their file image and the cache.
#include "solver/pattern_database.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/base/cpus.h"
#include "platform/base/fileio.h"
#include "platform/base/xdg.h"

namespace {

constexpr int Cells = 16;
constexpr int BlankCell = 15;

// Cells (a, b) are a * 4 + b. Group 0: the last two lines but the blank's home; group 1: the
// first line and three cells of the second; group 2: the last cell of the second line. The
// partition is not symmetric about the diagonal, so the mirrored reading (groups of columns)
// adds information.
constexpr int Group0[] = {8, 9, 10, 11, 12, 13, 14};
constexpr int Group1[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int Group2[] = {7};

// Placements of `tiles` distinct tiles on the 16 cells.
constexpr std::size_t Placements(std::size_t tiles) {
  std::size_t count = 1;
  for (std::size_t k = 0; k < tiles; ++k) count *= Cells - k;
  return count;
}
constexpr std::size_t PayloadSize = Placements(7) * 2 + Placements(1);
constexpr char Magic[8] = {'K', 'V', 'H', 'I', 'N', 'T', '4', '2'};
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

// The cells one step from any cell of `cells` (4 x 4, bit i for cell i).
std::uint32_t Grow(std::uint32_t cells) {
  return (cells | cells << 4 | cells >> 4 | ((cells << 1) & ~0x1111u) | ((cells >> 1) & ~0x8888u)) & 0xFFFFu;
}

// The free cells the blank can reach from `start` without moving a group tile.
std::uint32_t Region(std::uint32_t start, std::uint32_t free) {
  std::uint32_t region = start;
  for (;;) {
    const std::uint32_t grown = Grow(region) & free;
    if (grown == region) return region;
    region = grown;
  }
}

// The search's states: a placement of the group's tiles and the region the blank is in, named by
// the region's lowest cell, as placement x free cells + that cell's rank among the free cells.
// Each state has two bits: 0 while unseen, 1 or 2 while it waits in an even or an odd level, 3
// once expanded; one pass over the marks finds the states of a level and closes them.
class GroupSearch {
 public:
  GroupSearch(std::span<const int> tiles, std::uint8_t* table)
      : Tiles(int(tiles.size())), FreeCells(std::uint32_t(Cells - int(tiles.size()))),
        Table(table), Count(Placements(tiles.size())), Marks((Count * FreeCells + 31) / 32) {
    std::memset(table, 0xFF, Count);
    int home[Cells];
    std::uint32_t occupied = 0;
    for (int j = 0; j < Tiles; ++j) {
      home[j] = tiles[std::size_t(j)];
      occupied |= 1u << home[j];
    }
    const std::uint32_t free = ~occupied & 0xFFFFu;
    const std::uint64_t start = State(PlacementIndex(home, Tiles), free, Region(1u << BlankCell, free));
    Mark(start, 0);
  }

  void Run(std::size_t threads) {
    for (std::uint8_t distance = 0;; ++distance) {
      std::atomic<std::uint64_t> added{0};
      // The states of a level crowd in some stretches of the marks: the workers take small
      // stretches in turn rather than one share each.
      std::atomic<std::size_t> taken{0};
      const std::size_t words = Marks.size();
      std::vector<std::thread> workers;
      for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back([&] {
          std::uint64_t found = 0;
          for (;;) {
            const std::size_t begin = taken.fetch_add(Stretch, std::memory_order_relaxed);
            if (begin >= words) break;
            found += Expand(begin, std::min(words, begin + Stretch), distance);
          }
          added.fetch_add(found, std::memory_order_relaxed);
        });
      for (std::thread& worker : workers) worker.join();
      if (added.load() == 0) return;
    }
  }

 private:
  std::uint64_t State(std::uint32_t placement, std::uint32_t free, std::uint32_t region) const {
    const std::uint32_t lowest = region & (~region + 1);
    return std::uint64_t(placement) * FreeCells + CellCount(free & (lowest - 1));
  }

  std::uint32_t MarkOf(std::uint64_t state) const {
    const std::uint64_t word = std::atomic_ref<const std::uint64_t>(Marks[state >> 5]).load(std::memory_order_relaxed);
    return std::uint32_t(word >> (2 * (state & 31))) & 3;
  }
  // Marks an unseen state (every thread that marks it in one level marks it alike).
  void Mark(std::uint64_t state, std::uint8_t distance) {
    const std::uint64_t bits = std::uint64_t(1 + distance % 2) << (2 * (state & 31));
    std::atomic_ref<std::uint64_t>(Marks[state >> 5]).fetch_or(bits, std::memory_order_relaxed);
  }

  // The states of level `distance` among the marks of words [begin, end): each is closed, gives
  // its placement its distance if it has none, and marks its successors not yet seen for the
  // next level. The number of states marked.
  std::uint64_t Expand(std::size_t begin, std::size_t end, std::uint8_t distance) {
    const std::uint64_t pattern = (1 + distance % 2) * 0x5555555555555555ull;
    // Setting the other bit of a waiting state's pair closes it.
    const int closing = distance % 2 == 0 ? 1 : 0;
    const std::uint8_t next = std::uint8_t(distance + 1);
    std::uint64_t added = 0;
    for (std::size_t w = begin; w < end; ++w) {
      const std::uint64_t word = std::atomic_ref<std::uint64_t>(Marks[w]).load(std::memory_order_relaxed);
      const std::uint64_t differs = word ^ pattern;
      std::uint64_t match = ~(differs | differs >> 1) & 0x5555555555555555ull;
      if (match) std::atomic_ref<std::uint64_t>(Marks[w]).fetch_or(match << closing, std::memory_order_relaxed);
      while (match) {
        const int bit = std::countr_zero(match);
        match &= match - 1;
        const std::uint64_t state = std::uint64_t(w) * 32 + std::uint64_t(bit / 2);
        // The states come in the order of their placements: the first one of a placement to
        // be expanded gives it its distance, which is the lowest of its regions'. Two threads
        // may share a placement's states at the edge of their words.
        std::atomic_ref<std::uint8_t> entry(Table[state / FreeCells]);
        if (entry.load(std::memory_order_relaxed) > distance) entry.store(distance, std::memory_order_relaxed);
        added += ExpandState(state, next);
      }
    }
    return added;
  }

  std::uint64_t ExpandState(std::uint64_t state, std::uint8_t next) {
    int cells[Cells];
    std::uint32_t occupied = Unrank(std::uint32_t(state / FreeCells), cells);
    const std::uint32_t free = ~occupied & 0xFFFFu;
    std::uint32_t blank = free;
    for (std::uint64_t r = state % FreeCells; r > 0; --r) blank &= blank - 1;
    const std::uint32_t region = Region(blank & (~blank + 1), free);
    // Every successor first, each one's marks asked for from memory at once (they lie far apart,
    // and waiting for them one by one is most of the build), then marked.
    std::uint64_t successors[4 * Cells];
    int count = 0;
    for (int j = 0; j < Tiles; ++j) {
      const int from = cells[j];
      // Tile j slides into any cell of the region beside it; the blank takes its cell.
      std::uint32_t into = Grow(1u << from) & region;
      const std::uint32_t afterFree = free | 1u << from;
      while (into) {
        const int to = std::countr_zero(into);
        into &= into - 1;
        cells[j] = to;
        const std::uint32_t moveFree = afterFree & ~(1u << to);
        const std::uint64_t successor = State(PlacementIndex(cells, Tiles), moveFree, Region(1u << from, moveFree));
        __builtin_prefetch(&Marks[successor >> 5], 1);
        successors[count++] = successor;
      }
      cells[j] = from;
    }
    std::uint64_t added = 0;
    for (int k = 0; k < count; ++k)
      if (MarkOf(successors[k]) == 0) {
        Mark(successors[k], next);
        ++added;
      }
    return added;
  }

  // The cells of the placement with index `placement`; their set.
  std::uint32_t Unrank(std::uint32_t placement, int* cells) const {
    std::uint32_t digits[Cells];
    for (int j = Tiles - 1; j >= 0; --j) {
      const std::uint32_t radix = std::uint32_t(Cells - j);
      digits[j] = placement % radix;
      placement /= radix;
    }
    std::uint32_t used = 0;
    for (int j = 0; j < Tiles; ++j) {
      std::uint32_t free = ~used & 0xFFFFu;
      for (std::uint32_t d = digits[j]; d > 0; --d) free &= free - 1;
      cells[j] = std::countr_zero(free);
      used |= 1u << cells[j];
    }
    return used;
  }

  static constexpr std::size_t Stretch = 4096;  // words of marks a worker takes at a time

  int Tiles;
  std::uint32_t FreeCells;
  std::uint8_t* Table;
  std::size_t Count;
  std::vector<std::uint64_t> Marks;
};

void BuildGroupTable(std::span<const int> tiles, std::uint8_t* table) {
  GroupSearch(tiles, table).Run(UsableCpus());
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
  database.Offsets[1] = Placements(7);
  database.Offsets[2] = Placements(7) * 2;
  return database;
}

PatternDatabase BuildPatternDatabase() {
  PatternDatabase database;
  database.Tables.resize(PayloadSize);
  database.Offsets[1] = Placements(7);
  database.Offsets[2] = Placements(7) * 2;
  // One table after the other, each on every CPU, so that only one table's marks are held.
  std::uint8_t* tables = database.Tables.data();
  BuildGroupTable(Group0, tables);
  BuildGroupTable(Group1, tables + database.Offsets[1]);
  BuildGroupTable(Group2, tables + database.Offsets[2]);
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
