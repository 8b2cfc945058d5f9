// pattern_database.h: the additive pattern database that makes optimal 4 x 4 hints fast.
//
// The fifteen tiles are split into three groups (seven, seven and one); for every placement of
// a group's tiles a table holds the fewest moves of that group's own tiles that bring them home,
// counting no move of any other tile. The three values add up to a lower bound of the moves
// left, and the same tables read with the board mirrored on its diagonal give a second bound;
// the search takes the larger. A placement is indexed compactly (PlacementIndex), one byte an
// entry: the database is 110 MB.
//
// Building takes several seconds on a machine's cores (about 7 on fifteen, 80 on one) and 130 MB
// of working memory besides the tables. BuildPatternDatabase is a plain function with no shared state,
// meant for a worker thread; a built database is immutable and may be read from any thread.
// The cache file ($XDG_CACHE_HOME/Kelvaro/hints-4x4.pdb) saves the build on later runs: it is
// read back only when its size and checksum are right, and written through a temporary file and
// a rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class PatternDatabase {
 public:
  static constexpr int GroupCount = 3;

  // The tables as one block (the cache file's payload): group 0, group 1, group 2.
  std::span<const std::uint8_t> Bytes() const { return Tables; }
  // Group g's table, indexed by PlacementIndex of the cells of its tiles in group order.
  const std::uint8_t* Table(int g) const { return Tables.data() + Offsets[g]; }

  // The file image: a magic, the payload's size, the payload and its checksum.
  std::vector<std::uint8_t> Serialize() const;
  // The database in a file image; nothing when its size, magic or checksum is wrong.
  static std::optional<PatternDatabase> Parse(std::span<const std::uint8_t> file);
  // Exact size of a file image.
  static std::size_t FileSize();

 private:
  friend PatternDatabase BuildPatternDatabase();
  std::vector<std::uint8_t> Tables;
  std::size_t Offsets[GroupCount] = {};
};

// The tiles of each group (tile k belongs in cell k, cell (i / 4, i % 4), blank in cell 15).
std::span<const int> PatternGroupTiles(int group);

// The number of cells in a set of 4 x 4 cells (bit i for cell i), without relying on a
// population-count instruction the target may lack.
inline std::uint32_t CellCount(std::uint32_t cells) {
  cells = cells - ((cells >> 1) & 0x5555u);
  cells = (cells & 0x3333u) + ((cells >> 2) & 0x3333u);
  cells = (cells + (cells >> 4)) & 0x0F0Fu;
  return (cells + (cells >> 8)) & 0x1Fu;
}

// The table index of `count` tiles standing in the distinct `cells` (the j-th tile's cell
// first): their placement ranked among all 16 x 15 x ... placements of that many tiles.
inline std::uint32_t PlacementIndex(const int* cells, int count) {
  std::uint32_t index = 0, used = 0;
  for (int j = 0; j < count; ++j) {
    const auto cell = static_cast<std::uint32_t>(cells[j]);
    index = index * std::uint32_t(16 - j) + cell - CellCount(used & ((1u << cell) - 1));
    used |= 1u << cell;
  }
  return index;
}

// Builds the database from scratch (seconds; see above).
PatternDatabase BuildPatternDatabase();

// $XDG_CACHE_HOME/Kelvaro when XDG_CACHE_HOME is an absolute path, else $HOME/.cache/Kelvaro;
// empty when neither variable is usable.
std::filesystem::path DefaultHintCacheDirectory();

struct PatternDatabaseLoad {
  std::shared_ptr<const PatternDatabase> Database;  // never null
  bool Built = false;   // the cache file was missing or bad and the database was built
  std::string Warning;  // a bad cache file or a failed write, readable; empty when all went well
};

// The database from `directory`/hints-4x4.pdb, or built and saved there when that file is
// missing, damaged or of another size. An empty directory builds without saving. `build` makes
// the database when one is needed (tests pass a quicker one).
PatternDatabaseLoad LoadOrBuildPatternDatabase(const std::filesystem::path& directory,
                                               PatternDatabase (*build)() = BuildPatternDatabase);

// The cache file's name inside the cache directory.
inline constexpr const char* PatternDatabaseFileName = "hints-4x4.pdb";
