// gamepack.h: the gamepack file format: header record, scramble, fixed tables, level blobs, writer.
//
// A gamepack is a 1,383-byte scrambled header, then the song blobs of the levels, then their
// scrambled picture blobs, with no gaps. Integers are signed 32-bit little-endian; texts are
// one length byte followed by Windows-1252 characters. A pack whose texts go beyond
// Windows-1252 carries them all again as UTF-8 in a text section after its last picture, where
// readers that know nothing of it never look; its header then holds stand-ins ('?' for every
// character Windows-1252 lacks). Nothing in the file is trusted: every offset is computed in 64
// bits, every table index is checked before use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t GamepackHeaderSize = 1383;
inline constexpr int MaxLevels = 10;
inline constexpr int MaxTitleLength = 50;        // ScreenNames and MusicNames entries
inline constexpr int MaxDescriptionLength = 255;
// No picture or packed song comes near this; a header declaring a larger blob is damaged, and
// reading it would hold the whole rest of a huge file in memory.
inline constexpr std::int32_t MaxBlobSize = 256 * 1024 * 1024;

// A signed 32-bit little-endian integer kept as its 4 bytes. The record's integers sit at odd
// offsets; as byte arrays they need no alignment, so reading one (or binding a reference to it)
// is always well-defined, whatever the host's byte order.
struct LeInt32 {
  std::uint8_t Bytes[4];

  constexpr operator std::int32_t() const {
    return static_cast<std::int32_t>(std::uint32_t{Bytes[0]} | std::uint32_t{Bytes[1]} << 8 |
                                     std::uint32_t{Bytes[2]} << 16 | std::uint32_t{Bytes[3]} << 24);
  }
  constexpr std::int32_t Value() const { return *this; }
  constexpr LeInt32& operator=(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) Bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return *this;
  }
};

#pragma pack(push, 1)
// A length-prefixed text of a fixed field size: one length byte, then the characters.
template <std::size_t FieldSize>
struct ShortText {
  std::uint8_t Length;
  char Chars[FieldSize - 1];
};

struct GamepackHeader {
  std::uint8_t Reserved[7];          // not read by the game
  LeInt32 LevelCount;                // 1..10
  LeInt32 Difficulty;                // index into DifficultyNames
  LeInt32 TimerIndex;                // index into CountdownSeconds; 0 = no countdown
  LeInt32 DimensionIndex;            // index into Dimensions
  LeInt32 MusicCount;                // song blobs before the picture area, 0..10
  ShortText<256> Description;
  ShortText<51> ScreenNames[MaxLevels];
  ShortText<51> MusicNames[MaxLevels];
  LeInt32 PictureSizes[MaxLevels];
  LeInt32 MusicSizes[MaxLevels];     // 0 = the level has no song
};
#pragma pack(pop)

static_assert(sizeof(GamepackHeader) == GamepackHeaderSize && alignof(GamepackHeader) == 1);
static_assert(offsetof(GamepackHeader, LevelCount) == 7);
static_assert(offsetof(GamepackHeader, Difficulty) == 11);
static_assert(offsetof(GamepackHeader, TimerIndex) == 15);
static_assert(offsetof(GamepackHeader, DimensionIndex) == 19);
static_assert(offsetof(GamepackHeader, MusicCount) == 23);
static_assert(offsetof(GamepackHeader, Description) == 27);
static_assert(offsetof(GamepackHeader, ScreenNames) == 283);
static_assert(offsetof(GamepackHeader, MusicNames) == 793);
static_assert(offsetof(GamepackHeader, PictureSizes) == 1303);
static_assert(offsetof(GamepackHeader, MusicSizes) == 1343);

// The scramble key of headers and pictures. A file-format constant: changing it makes every
// existing gamepack unreadable.
inline constexpr std::array<std::uint8_t, 11> ScrambleKey = {
    0x4B, 0x65, 0x6C, 0x76, 0x61, 0x72, 0x6F, 0x21, 0x31, 0x30, 0x32};  // "Kelvaro!102"

// Scrambles or unscrambles one unit (the header, or one picture blob) in place; the key
// sequence starts again at the unit's first byte.
void Scramble(std::uint8_t* buffer, std::size_t count);
inline void Scramble(std::span<std::uint8_t> unit) { Scramble(unit.data(), unit.size()); }

inline constexpr std::array<std::string_view, 5> Dimensions = {"3", "4", "5", "6", "7"};
inline constexpr std::array<std::string_view, 5> DifficultyNames = {"Very Easy", "Easy", "Medium",
                                                                    "Hard", "Impossible"};
inline constexpr std::array<int, 13> CountdownSeconds = {0,   30,  60,  90,  120, 150, 180,
                                                         210, 240, 270, 300, 600, 1200};

// Table lookups that answer nothing for an index outside the table.
std::optional<int> DimensionOf(std::int32_t dimensionIndex);          // 3..7
std::optional<std::string_view> DifficultyNameOf(std::int32_t difficulty);
std::optional<int> CountdownSecondsOf(std::int32_t timerIndex);

// Text fields. The raw bytes are Windows-1252; a length byte larger than the field counts only
// up to the field's end.
template <std::size_t FieldSize>
std::string RawText(const ShortText<FieldSize>& text) {
  std::size_t n = text.Length < FieldSize - 1 ? text.Length : FieldSize - 1;
  return std::string(text.Chars, n);
}
std::string Cp1252ToUtf8(std::string_view cp1252);
// Nothing when the text holds a character that Windows-1252 cannot encode (or invalid UTF-8).
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Header from the first 1,383 bytes of a file, unscrambled; nothing when fewer bytes are given.
std::optional<GamepackHeader> ParseHeader(std::span<const std::uint8_t> fileStart);
std::optional<GamepackHeader> ReadHeader(std::istream& file);

// Blob offsets from the start of the file; nothing when the level index or MusicCount lies
// outside 0..9 / 0..10, so that no size is read outside its array.
std::optional<std::int64_t> SongOffset(const GamepackHeader& header, std::int32_t level);
std::optional<std::int64_t> PictureOffset(const GamepackHeader& header, std::int32_t level);

// Reads a blob as the level loader does: 2,048-byte blocks appended until at least
// `declaredSize` bytes are held (at least one read, fewer bytes where the file ends first).
inline constexpr std::size_t BlobBlockSize = 2048;
std::vector<std::uint8_t> ReadBlobBlocks(std::istream& file, std::int64_t offset,
                                         std::int64_t declaredSize);

struct LevelBlobs {
  std::vector<std::uint8_t> Picture;  // unscrambled, with the trailing bytes of its last block
  std::vector<std::uint8_t> Song;     // as stored, with the trailing bytes of its last block
  bool PictureCut = false;            // the file ended before the declared picture size
  bool SongCut = false;               // the file ended before the declared song size
};
// Nothing when the level's offsets cannot be computed (see SongOffset / PictureOffset).
std::optional<LevelBlobs> ReadLevelBlobs(std::istream& file, const GamepackHeader& header,
                                         std::int32_t level);

// The header's table fields and the range each must lie in.
struct HeaderFieldRange {
  const char* Name;
  LeInt32 GamepackHeader::*Field;
  std::int32_t Low;
  std::int32_t High;
};
inline constexpr HeaderFieldRange HeaderFieldRanges[] = {
    {"LevelCount", &GamepackHeader::LevelCount, 1, MaxLevels},
    {"Difficulty", &GamepackHeader::Difficulty, 0, static_cast<std::int32_t>(DifficultyNames.size()) - 1},
    {"TimerIndex", &GamepackHeader::TimerIndex, 0, static_cast<std::int32_t>(CountdownSeconds.size()) - 1},
    {"DimensionIndex", &GamepackHeader::DimensionIndex, 0, static_cast<std::int32_t>(Dimensions.size()) - 1},
    {"MusicCount", &GamepackHeader::MusicCount, 0, MaxLevels},
};

// What a header is read for, and so which of its fields must lie inside their ranges.
enum class HeaderUse {
  // Showing what the gamepack holds: the difficulty, dimension and timer name table entries.
  Describe,
  // Playing level `level`: the level count, song count, dimension and timer inside their
  // ranges, the level below the level count, and the sizes of the level's blobs and of every
  // blob before them from 0 to MaxBlobSize, so that no offset or table index goes astray. The
  // difficulty is never looked at in play.
  Play,
};
// Whether the header can be used so without any index leaving its table.
bool HeaderUsable(const GamepackHeader& header, HeaderUse use, std::int32_t level = 0);

// Every header value outside its range and every blob of a level below LevelCount that runs
// past the end of the file (or has a negative size), one message each.
std::vector<std::string> ValidateGamepack(const GamepackHeader& header, std::int64_t fileSize);

// A gamepack's texts in UTF-8.
struct GamepackTexts {
  std::string Description;
  std::array<std::string, MaxLevels> ScreenNames;
  std::array<std::string, MaxLevels> MusicNames;
  bool operator==(const GamepackTexts&) const = default;
};
// The texts of the header's own fields.
GamepackTexts TextsOf(const GamepackHeader& header);
// Where the last blob ends, and so where a text section starts; nothing for a header whose
// counts lie outside their ranges.
std::optional<std::int64_t> ContentEnd(const GamepackHeader& header);

// The text section: "KVXTEXT1", the body's size (32 bits), the body (for the description, then
// each level's picture title and song title: a 16-bit length and that many bytes of UTF-8) and
// the body's FNV-1a checksum (32 bits). Each text holds at most as many characters as its field.
inline constexpr char TextSectionMagic[8] = {'K', 'V', 'X', 'T', 'E', 'X', 'T', '1'};
inline constexpr std::size_t MaxTextSectionSize =
    8 + 4 + 2 * (1 + 2 * MaxLevels) + 4 * (MaxDescriptionLength + 2 * MaxLevels * MaxTitleLength) + 4;
std::vector<std::uint8_t> TextSection(const GamepackTexts& texts);
// The texts of a section that starts at the first byte of `bytes` (trailing bytes are ignored);
// nothing when it is not a whole, intact section of valid texts.
std::optional<GamepackTexts> ParseTextSection(std::span<const std::uint8_t> bytes);
// Whether a text can be stored in a Windows-1252 field as it is.
bool FitsCp1252(std::string_view utf8);
// The number of characters of a UTF-8 text; nothing when it is not valid UTF-8 or holds a NUL.
std::optional<std::size_t> Utf8Length(std::string_view utf8);

// The pack's texts: those of the text section `afterContent` starts with (the bytes from
// ContentEnd on, at most MaxTextSectionSize of them) when it is intact, else the header's.
GamepackTexts TextsOfPack(const GamepackHeader& header, std::span<const std::uint8_t> afterContent);
// The same, read from the file.
GamepackTexts ReadGamepackTexts(std::istream& file, const GamepackHeader& header);

// Writing whole gamepacks.
struct GamepackLevel {
  std::string ScreenName;               // UTF-8
  std::string MusicName;                // UTF-8; ignored by the game when Song is empty
  std::vector<std::uint8_t> Picture;    // a JPEG file, unscrambled
  std::vector<std::uint8_t> Song;       // a packed song; empty = no song
};
struct GamepackContent {
  std::string Description;              // UTF-8
  std::int32_t Difficulty = 0;
  std::int32_t TimerIndex = 0;
  std::int32_t DimensionIndex = 1;
  std::vector<GamepackLevel> Levels;
};

class GamepackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The header for `content`, unscrambled. MusicCount covers every song slot up to the last level
// that has a song, so that the picture area starts after all stored songs even when a level
// without a song comes first. Texts beyond Windows-1252 get stand-ins in the header (see
// above). Throws GamepackError for content the format cannot hold.
GamepackHeader BuildHeader(const GamepackContent& content);
// The whole file; with a text section only when a text goes beyond Windows-1252.
std::vector<std::uint8_t> WriteGamepack(const GamepackContent& content);
// The raw layout: the header as given (scrambled on the way out), the songs, the pictures
// (each scrambled). Used by tests to build damaged packs; no field is checked.
std::vector<std::uint8_t> WriteGamepackLayout(const GamepackHeader& header,
                                              std::span<const std::vector<std::uint8_t>> songs,
                                              std::span<const std::vector<std::uint8_t>> pictures);

// Stores a UTF-8 text into a field; throws GamepackError naming `what` when it is too long or
// holds a character that Windows-1252 cannot encode.
void SetTextBytes(std::uint8_t& length, char* chars, std::size_t capacity, std::string_view utf8,
                  std::string_view what);
template <std::size_t FieldSize>
void SetText(ShortText<FieldSize>& field, std::string_view utf8, std::string_view what) {
  SetTextBytes(field.Length, field.Chars, FieldSize - 1, utf8, what);
}
