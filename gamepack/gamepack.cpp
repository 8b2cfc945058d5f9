// gamepack.cpp: reading, checking and writing gamepack files.
#include "gamepack/gamepack.h"

#include <algorithm>
#include <cstring>

// Turns a gamepack's content into file bytes and back, and checks headers before their sizes are
// used. A file is a scrambled header, then the songs as they are, then the pictures, each
// scrambled on its own, and at times a text section at the end. Blob positions are not stored:
// SongOffset and PictureOffset add up the header's sizes, so one wrong size shifts what follows
// it. Writing runs from BuildHeader through WriteGamepackLayout to the optional TextSection.
// Reading starts with ReadHeader, whose result is unchecked until HeaderUsable or ValidateGamepack
// has looked at it. Texts are UTF-8 in memory and Windows-1252 in the header.
void Scramble(std::uint8_t* buffer, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // XOR with a byte that depends only on the position undoes itself, so the same call scrambles
    // and unscrambles. The position counts from the start of the buffer: a blob has to be passed
    // whole, from its first byte, or it comes out wrong.
    buffer[i] ^= static_cast<std::uint8_t>(ScrambleKey[i % ScrambleKey.size()] + (i & 0xFF));
  }
}

std::optional<int> DimensionOf(std::int32_t dimensionIndex) {
  if (dimensionIndex < 0 || dimensionIndex >= static_cast<std::int32_t>(Dimensions.size()))
    return std::nullopt;
  // The size is the first character of the table's entry, so an entry that begins with '4' gives
  // 4. This holds only while sizes have one digit.
  return Dimensions[dimensionIndex][0] - '0';
}

std::optional<std::string_view> DifficultyNameOf(std::int32_t difficulty) {
  if (difficulty < 0 || difficulty >= static_cast<std::int32_t>(DifficultyNames.size()))
    return std::nullopt;
  return DifficultyNames[difficulty];
}

std::optional<int> CountdownSecondsOf(std::int32_t timerIndex) {
  if (timerIndex < 0 || timerIndex >= static_cast<std::int32_t>(CountdownSeconds.size()))
    return std::nullopt;
  return CountdownSeconds[timerIndex];
}

namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Handles code points up to 0xFFFF, which is enough for Windows-1252. The euro sign, 0x20AC, takes
// the last branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 code point at `pos`; nothing for a malformed or cut-off sequence.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
  // `pos` must be inside the text. It moves on only after a whole sequence was read, so a caller
  // has to stop on an empty result or it would try the same byte for ever.
  auto b = static_cast<unsigned char>(s[pos]);
  // The lead byte's high bits tell how many continuation bytes follow; -1 stands for a byte that
  // can't start a sequence.
  int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || pos + extra >= s.size()) return std::nullopt;
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
  // bytes. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    auto t = static_cast<unsigned char>(s[pos + k]);
    if ((t & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (t & 0x3F);
  }
  pos += extra + 1;
  return c;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char ch : cp1252) {
    auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    // Outside 0x80..0x9F a Windows-1252 byte equals its code point. An unassigned byte also keeps
    // its own value, so decoding has no failure case.
    if (b >= 0x80 && b < 0xA0 && Cp1252High[b - 0x80] != 0) c = Cp1252High[b - 0x80];
    AppendUtf8(out, c);
  }
  return out;
}

// Strict: one character without a Windows-1252 byte, or one malformed sequence, makes the whole
// result empty. FitsCp1252 relies on that, and Cp1252StandIn calls it one character at a time to
// find those to replace.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    auto c = NextUtf8(utf8, pos);
    if (!c) return std::nullopt;
    if (*c < 0x80 || (*c >= 0xA0 && *c <= 0xFF)) {
      out += static_cast<char>(*c);
      continue;
    }
    const char32_t* hit = std::find(std::begin(Cp1252High), std::end(Cp1252High), *c);
    if (*c == 0 || hit == std::end(Cp1252High)) return std::nullopt;
    // The place in the table gives the byte: 0x2122 stands at index 25, so it becomes 0x80 + 25 =
    // 0x99.
    out += static_cast<char>(0x80 + (hit - std::begin(Cp1252High)));
  }
  return out;
}

// Counts code points, not bytes, since the limits on texts are in characters: "é" counts as 1
// though it takes two bytes. An empty text gives 0, which differs from the empty result for a bad
// one.
std::optional<std::size_t> Utf8Length(std::string_view utf8) {
  std::size_t pos = 0, count = 0;
  while (pos < utf8.size()) {
    const auto c = NextUtf8(utf8, pos);
    if (!c || *c == 0) return std::nullopt;
    ++count;
  }
  return count;
}

bool FitsCp1252(std::string_view utf8) { return Utf8ToCp1252(utf8).has_value(); }

namespace {

// The text as a header field holds it: Windows-1252, with '?' for each character it lacks.
std::string Cp1252StandIn(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    // Moves `pos` past one character, so that the bytes from `start` to `pos` can be converted
    // alone.
    if (!NextUtf8(utf8, pos)) break;
    const std::optional<std::string> one = Utf8ToCp1252(utf8.substr(start, pos - start));
    out += one ? *one : std::string("?");
  }
  return out;
}

}  // namespace

void SetTextBytes(std::uint8_t& length, char* chars, std::size_t capacity, std::string_view utf8,
                  std::string_view what) {
  // Both checks come before the first write, so a text that is refused leaves the field as it was.
  const std::optional<std::size_t> characters = Utf8Length(utf8);
  if (!characters)
    throw GamepackError(std::string(what) + " is not a valid text (bad UTF-8 or a NUL character)");
  if (*characters > capacity)
    throw GamepackError(std::string(what) + " is " + std::to_string(*characters) +
                        " characters long; at most " + std::to_string(capacity) + " fit");
  // Each character becomes exactly one byte, '?' included, so the character count checked above
  // also bounds the copy below. The length is kept in one byte, so `capacity` must not exceed 255.
  const std::string encoded = Cp1252StandIn(utf8);
  // Clears what a longer, earlier text would leave behind the new one.
  std::memset(chars, 0, capacity);
  std::memcpy(chars, encoded.data(), encoded.size());
  length = static_cast<std::uint8_t>(encoded.size());
}

// Empty only when there are too few bytes. The field values are not checked here, so counts and
// sizes may be anything.
std::optional<GamepackHeader> ParseHeader(std::span<const std::uint8_t> fileStart) {
  if (fileStart.size() < GamepackHeaderSize) return std::nullopt;
  std::uint8_t bytes[GamepackHeaderSize];
  // Unscrambles a copy, so the caller's bytes stay as they are in the file.
  std::memcpy(bytes, fileStart.data(), GamepackHeaderSize);
  Scramble(bytes, GamepackHeaderSize);
  GamepackHeader header;
  std::memcpy(&header, bytes, GamepackHeaderSize);
  return header;
}

std::optional<GamepackHeader> ReadHeader(std::istream& file) {
  std::uint8_t bytes[GamepackHeaderSize];
  // A stream that failed in an earlier read would refuse the seek until its state is cleared.
  file.clear();
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes), GamepackHeaderSize);
  if (file.gcount() != static_cast<std::streamsize>(GamepackHeaderSize)) return std::nullopt;
  return ParseHeader(bytes);
}

std::optional<std::int64_t> SongOffset(const GamepackHeader& header, std::int32_t level) {
  if (level < 0 || level >= MaxLevels) return std::nullopt;
  std::int64_t offset = GamepackHeaderSize;
  // A level without a song has size 0 and takes no room. With sizes 100, 0 and 50, level index 2
  // starts 100 bytes after the header. The sum is 64-bit because many 32-bit sizes can exceed 32
  // bits.
  for (std::int32_t k = 0; k < level; ++k) offset += header.MusicSizes[k];
  return offset;
}

std::optional<std::int64_t> PictureOffset(const GamepackHeader& header, std::int32_t level) {
  if (level < 0 || level >= MaxLevels) return std::nullopt;
  // MusicCount bounds the loop over MusicSizes below, so a count outside the array is refused
  // first.
  if (header.MusicCount < 0 || header.MusicCount > MaxLevels) return std::nullopt;
  std::int64_t offset = GamepackHeaderSize;
  // All stored songs come first, then the pictures of the earlier levels. With songs of 100 and 50
  // bytes and a first picture of 300, the second picture starts 450 bytes after the header.
  for (std::int32_t k = 0; k < header.MusicCount; ++k) offset += header.MusicSizes[k];
  for (std::int32_t k = 0; k < level; ++k) offset += header.PictureSizes[k];
  return offset;
}

std::vector<std::uint8_t> ReadBlobBlocks(std::istream& file, std::int64_t offset,
                                         std::int64_t declaredSize) {
  std::vector<std::uint8_t> blob;
  file.clear();
  if (offset < 0) return blob;  // before the file's start: nothing can be read there
  file.seekg(offset);
  if (!file) return blob;
  std::uint8_t block[BlobBlockSize];
  // Reads whole blocks, so the result can run past the declared size into what follows in the
  // file, and even a declared size of 0 reads one block. A result shorter than declared means that
  // the file ended early.
  do {
    file.read(reinterpret_cast<char*>(block), BlobBlockSize);
    std::streamsize got = file.gcount();
    if (got <= 0) break;  // the file has ended: do not wait for bytes that never come
    blob.insert(blob.end(), block, block + got);
  } while (static_cast<std::int64_t>(blob.size()) < declaredSize);
  // Reaching the end of the file sets the stream's error flags; the next read should not inherit
  // them.
  file.clear();
  return blob;
}

std::optional<LevelBlobs> ReadLevelBlobs(std::istream& file, const GamepackHeader& header,
                                         std::int32_t level) {
  // Both offsets are worked out before any reading, so a level or song count out of range costs no
  // file access. A blob that is cut short is still returned, with its flag set.
  auto pictureOffset = PictureOffset(header, level);
  auto songOffset = SongOffset(header, level);
  if (!pictureOffset || !songOffset) return std::nullopt;
  LevelBlobs blobs;
  blobs.Picture = ReadBlobBlocks(file, *pictureOffset, header.PictureSizes[level]);
  blobs.PictureCut = static_cast<std::int64_t>(blobs.Picture.size()) < header.PictureSizes[level];
  // Only the picture is unscrambled, as songs are stored plain. Extra bytes at its end don't
  // disturb those before them, because the key follows the position from the start.
  Scramble(blobs.Picture);
  blobs.Song = ReadBlobBlocks(file, *songOffset, header.MusicSizes[level]);
  blobs.SongCut = static_cast<std::int64_t>(blobs.Song.size()) < header.MusicSizes[level];
  return blobs;
}

namespace {

void CheckRange(std::vector<std::string>& problems, const char* field, std::int32_t value,
                std::int32_t low, std::int32_t high) {
  if (value < low || value > high)
    problems.push_back(std::string(field) + " is " + std::to_string(value) + "; it must be " +
                       std::to_string(low) + " to " + std::to_string(high));
}

void CheckBlob(std::vector<std::string>& problems, const std::string& what, std::int64_t offset,
               std::int32_t size, std::int64_t fileSize) {
  // One problem at most per blob, the most basic first. The end is computed in 64 bits, so a large
  // size can't wrap round and seem to fit.
  if (size < 0) {
    problems.push_back(what + " has a negative size (" + std::to_string(size) + ")");
  } else if (size > MaxBlobSize) {
    problems.push_back(what + " declares " + std::to_string(size) + " bytes, more than the " +
                       std::to_string(MaxBlobSize) + " a gamepack blob may hold");
  } else if (offset + size > fileSize) {
    problems.push_back(what + " runs past the end of the file (bytes " + std::to_string(offset) +
                       " to " + std::to_string(offset + size) + " of " +
                       std::to_string(fileSize) + ")");
  }
}

bool InRange(const GamepackHeader& header, const HeaderFieldRange& range) {
  const std::int32_t value = header.*range.Field;
  return value >= range.Low && value <= range.High;
}

}  // namespace

bool HeaderUsable(const GamepackHeader& header, HeaderUse use, std::int32_t level) {
  for (const HeaderFieldRange& range : HeaderFieldRanges) {
    // A description doesn't depend on the two counts, and play doesn't depend on the difficulty,
    // so a bad value there doesn't rule out that use.
    const bool needed = use == HeaderUse::Describe
                            ? range.Field != &GamepackHeader::LevelCount &&
                                  range.Field != &GamepackHeader::MusicCount
                            : range.Field != &GamepackHeader::Difficulty;
    if (needed && !InRange(header, range)) return false;
  }
  if (use == HeaderUse::Describe) return true;
  if (level < 0 || level >= header.LevelCount) return false;
  // Only sizes up to this level matter for its offsets, so a pack with bad picture sizes in later
  // levels can still play the earlier ones.
  for (std::int32_t k = 0; k <= level; ++k)
    if (header.PictureSizes[k] < 0 || header.MusicSizes[k] < 0) return false;
  if (header.PictureSizes[level] > MaxBlobSize || header.MusicSizes[level] > MaxBlobSize)
    return false;
  // Every stored song comes before the pictures, so each one's size counts for their offset.
  for (std::int32_t k = 0; k < header.MusicCount; ++k)
    if (header.MusicSizes[k] < 0) return false;
  return true;
}

// Gathers every problem it finds instead of stopping at the first; an empty list means that none
// was found.
std::vector<std::string> ValidateGamepack(const GamepackHeader& header, std::int64_t fileSize) {
  std::vector<std::string> problems;
  for (const HeaderFieldRange& range : HeaderFieldRanges)
    CheckRange(problems, range.Name, header.*range.Field, range.Low, range.High);
  for (int k = 0; k < MaxLevels; ++k) {
    if (header.MusicSizes[k] < 0)
      problems.push_back("MusicSizes[" + std::to_string(k) + "] is negative (" +
                         std::to_string(header.MusicSizes[k]) + ")");
  }
  if (header.MusicCount >= 0 && header.MusicCount <= MaxLevels) {
    // The first picture starts where the songs end. The result can be read without a check because
    // level 0 and the count tested above are both in range.
    std::int64_t songsEnd = *PictureOffset(header, 0);
    if (songsEnd > fileSize)
      problems.push_back("the song area runs past the end of the file (ends at " +
                         std::to_string(songsEnd) + " of " + std::to_string(fileSize) + ")");
  }
  // A level count out of range was reported above; clamping it keeps the loop inside the header's
  // arrays.
  int levels = std::clamp<std::int32_t>(header.LevelCount, 0, MaxLevels);
  for (int k = 0; k < levels; ++k) {
    std::string level = "level " + std::to_string(k + 1);  // counted from 1, as the game shows them
    if (auto offset = PictureOffset(header, k))
      CheckBlob(problems, level + " picture", *offset, header.PictureSizes[k], fileSize);
    // Size 0 means no song, and a negative size was reported above.
    if (header.MusicSizes[k] > 0) {
      CheckBlob(problems, level + " song", *SongOffset(header, k), header.MusicSizes[k], fileSize);
      // With MusicCount 1 and a song in the second level, that song and the first picture would
      // both start right after the first song.
      if (k >= header.MusicCount)
        problems.push_back(level + " has a song but MusicCount (" +
                           std::to_string(header.MusicCount) +
                           ") ends the song area before it: its song overlaps the pictures");
    }
  }
  return problems;
}

GamepackHeader BuildHeader(const GamepackContent& content) {
  // The limits are checked before anything is filled in, since the level number indexes fixed
  // arrays in the header.
  if (content.Levels.empty() || content.Levels.size() > MaxLevels)
    throw GamepackError("a gamepack holds 1 to " + std::to_string(MaxLevels) + " levels, not " +
                        std::to_string(content.Levels.size()));
  if (!DifficultyNameOf(content.Difficulty))
    throw GamepackError("difficulty index " + std::to_string(content.Difficulty) +
                        " is outside 0 to 4");
  if (!CountdownSecondsOf(content.TimerIndex))
    throw GamepackError("timer index " + std::to_string(content.TimerIndex) +
                        " is outside 0 to 12");
  if (!DimensionOf(content.DimensionIndex))
    throw GamepackError("dimension index " + std::to_string(content.DimensionIndex) +
                        " is outside 0 to 4");

  GamepackHeader header;
  // Unused level slots and text tails must be zero, and the same content then gives the same bytes
  // each time.
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.Reserved, "Kelvaro", sizeof header.Reserved);
  header.LevelCount = static_cast<std::int32_t>(content.Levels.size());
  header.Difficulty = content.Difficulty;
  header.TimerIndex = content.TimerIndex;
  header.DimensionIndex = content.DimensionIndex;
  SetText(header.Description, content.Description, "the description");
  header.MusicCount = 0;
  for (std::size_t k = 0; k < content.Levels.size(); ++k) {
    const GamepackLevel& level = content.Levels[k];
    std::string which = "level " + std::to_string(k + 1);
    SetText(header.ScreenNames[k], level.ScreenName, "the picture title of " + which);
    if (level.Picture.empty()) throw GamepackError(which + " has no picture");
    // Tested before the casts below, which would turn a larger size into a wrong, perhaps
    // negative, number.
    if (level.Picture.size() > INT32_MAX || level.Song.size() > INT32_MAX)
      throw GamepackError(which + " has a blob larger than 2 GB");
    header.PictureSizes[k] = static_cast<std::int32_t>(level.Picture.size());
    header.MusicSizes[k] = static_cast<std::int32_t>(level.Song.size());
    if (!level.Song.empty()) {
      SetText(header.MusicNames[k], level.MusicName, "the song title of " + which);
      // Ends as the place of the last level with a song, not as the number of songs. With a song
      // only in the second of three levels it is 2, and the first level counts as a song of size
      // 0.
      header.MusicCount = static_cast<std::int32_t>(k + 1);
    }
  }
  return header;
}

// The sizes in the header must match the blobs passed, in the same order; they are not compared
// here. The header is taken as it stands, so its values are not checked either.
std::vector<std::uint8_t> WriteGamepackLayout(const GamepackHeader& header,
                                              std::span<const std::vector<std::uint8_t>> songs,
                                              std::span<const std::vector<std::uint8_t>> pictures) {
  std::vector<std::uint8_t> file(GamepackHeaderSize);
  std::memcpy(file.data(), &header, GamepackHeaderSize);
  Scramble(file.data(), GamepackHeaderSize);
  for (const auto& song : songs) file.insert(file.end(), song.begin(), song.end());
  for (const auto& picture : pictures) {
    // An index rather than a pointer, because the insertion may move the file's bytes. Scrambling
    // from here restarts the key for each picture, as ReadLevelBlobs expects.
    std::size_t start = file.size();
    file.insert(file.end(), picture.begin(), picture.end());
    Scramble(file.data() + start, picture.size());
  }
  return file;
}

std::vector<std::uint8_t> WriteGamepack(const GamepackContent& content) {
  GamepackHeader header = BuildHeader(content);
  std::vector<std::vector<std::uint8_t>> songs, pictures;
  // Empty songs are passed along too; they add no bytes and keep the list in step with MusicSizes.
  for (std::int32_t k = 0; k < header.MusicCount; ++k) songs.push_back(content.Levels[k].Song);
  for (const auto& level : content.Levels) pictures.push_back(level.Picture);
  std::vector<std::uint8_t> file = WriteGamepackLayout(header, songs, pictures);
  GamepackTexts texts;
  texts.Description = content.Description;
  bool beyond = !FitsCp1252(content.Description);
  for (std::size_t k = 0; k < content.Levels.size(); ++k) {
    texts.ScreenNames[k] = content.Levels[k].ScreenName;
    // Without a song the title is left out, just as BuildHeader leaves it out of the header.
    if (!content.Levels[k].Song.empty()) texts.MusicNames[k] = content.Levels[k].MusicName;
    beyond = beyond || !FitsCp1252(texts.ScreenNames[k]) || !FitsCp1252(texts.MusicNames[k]);
  }
  // The section is added only when some text has a character the header could hold only as '?'.
  // Otherwise the header already has the texts in full.
  if (beyond) {
    const std::vector<std::uint8_t> section = TextSection(texts);
    file.insert(file.end(), section.begin(), section.end());
  }
  return file;
}

// ---- Texts ----

GamepackTexts TextsOf(const GamepackHeader& header) {
  GamepackTexts texts;
  texts.Description = Cp1252ToUtf8(RawText(header.Description));
  for (int k = 0; k < MaxLevels; ++k) {
    texts.ScreenNames[std::size_t(k)] = Cp1252ToUtf8(RawText(header.ScreenNames[k]));
    texts.MusicNames[std::size_t(k)] = Cp1252ToUtf8(RawText(header.MusicNames[k]));
  }
  return texts;
}

// Where the last picture ends, which is where a text section would begin. The sizes are added as
// they stand, so the result may lie past the end of a shortened file.
std::optional<std::int64_t> ContentEnd(const GamepackHeader& header) {
  if (header.LevelCount < 1 || header.LevelCount > MaxLevels) return std::nullopt;
  const std::optional<std::int64_t> last = PictureOffset(header, header.LevelCount - 1);
  if (!last) return std::nullopt;
  return *last + header.PictureSizes[header.LevelCount - 1];
}

namespace {

std::uint32_t Fnv1a32(std::span<const std::uint8_t> bytes) {
  // The start value and the factor are those of 32-bit FNV-1a, and the product is meant to wrap at
  // 32 bits. Any change here would make existing text sections fail their check.
  std::uint32_t hash = 2166136261u;
  for (const std::uint8_t b : bytes) hash = (hash ^ b) * 16777619u;
  return hash;
}

// Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

std::uint32_t GetU32(const std::uint8_t* in) {
  return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

// The texts in section order, each with the number of characters its field holds.
template <typename Texts, typename Visit>
void EachText(Texts& texts, Visit visit) {
  // Writer and reader both walk the texts through here, so this order is part of the file format.
  // Changing it would put texts from existing files into the wrong fields.
  visit(texts.Description, std::size_t(MaxDescriptionLength));
  for (int k = 0; k < MaxLevels; ++k) {
    visit(texts.ScreenNames[std::size_t(k)], std::size_t(MaxTitleLength));
    visit(texts.MusicNames[std::size_t(k)], std::size_t(MaxTitleLength));
  }
}

}  // namespace

std::vector<std::uint8_t> TextSection(const GamepackTexts& texts) {
  std::vector<std::uint8_t> body;
  EachText(texts, [&body](const std::string& text, std::size_t) {
    // The length counts bytes, not characters, in two bytes with the low one first: 300 is stored
    // as 2C 01. A text must therefore stay below 65536 bytes.
    body.push_back(std::uint8_t(text.size()));
    body.push_back(std::uint8_t(text.size() >> 8));
    body.insert(body.end(), text.begin(), text.end());
  });
  std::vector<std::uint8_t> section(std::begin(TextSectionMagic), std::end(TextSectionMagic));
  // The section is the magic, the body's size, the body and a checksum of the body alone.
  PutU32(section, std::uint32_t(body.size()));
  section.insert(section.end(), body.begin(), body.end());
  PutU32(section, Fnv1a32(body));
  return section;
}

std::optional<GamepackTexts> ParseTextSection(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t Head = sizeof TextSectionMagic + 4;
  // The shortest section to pass has an empty body: magic, size and checksum. This also makes the
  // subtraction below unable to go under zero.
  if (bytes.size() < Head + 4 || !std::equal(std::begin(TextSectionMagic), std::end(TextSectionMagic), bytes.begin()))
    return std::nullopt;
  const std::size_t size = GetU32(bytes.data() + sizeof TextSectionMagic);
  if (size > MaxTextSectionSize || bytes.size() - Head - 4 < size) return std::nullopt;
  const std::span<const std::uint8_t> body = bytes.subspan(Head, size);
  // The checksum lies just behind the body; the size check above made sure that its four bytes are
  // there.
  if (GetU32(body.data() + size) != Fnv1a32(body)) return std::nullopt;
  GamepackTexts texts;
  std::size_t at = 0;
  bool intact = true;
  EachText(texts, [&](std::string& text, std::size_t limit) {
    // The walk can't be ended from inside, so after the first failure the flag makes the remaining
    // visits do nothing.
    if (!intact || body.size() - at < 2) {
      intact = false;
      return;
    }
    const std::size_t length = body[at] | std::size_t(body[at + 1]) << 8;
    at += 2;
    if (body.size() - at < length) {
      intact = false;
      return;
    }
    text.assign(reinterpret_cast<const char*>(body.data() + at), length);
    at += length;
    const std::optional<std::size_t> characters = Utf8Length(text);
    // A matching checksum doesn't prove that the texts obey the limits, so encoding and length are
    // checked here as SetTextBytes does when writing.
    intact = characters && *characters <= limit;
  });
  // All or nothing: one bad text, or bytes left over in the body, rejects the section, so the
  // caller never gets a partly filled set.
  if (!intact || at != body.size()) return std::nullopt;
  return texts;
}

GamepackTexts TextsOfPack(const GamepackHeader& header, std::span<const std::uint8_t> afterContent) {
  // A missing or damaged section is no error: the header's texts serve instead, with '?' where a
  // character did not fit.
  if (std::optional<GamepackTexts> texts = ParseTextSection(afterContent)) return *texts;
  return TextsOf(header);
}

GamepackTexts ReadGamepackTexts(std::istream& file, const GamepackHeader& header) {
  std::vector<std::uint8_t> bytes;
  if (const std::optional<std::int64_t> end = ContentEnd(header)) {
    file.clear();
    file.seekg(*end);
    if (file) {
      // The section's length isn't known yet, so this asks for the largest amount and then shrinks
      // the buffer to what came. Meeting the end of the file here is normal.
      bytes.resize(MaxTextSectionSize);
      file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    }
    file.clear();
  }
  // If there was no usable end or the seek failed, `bytes` is empty and the header's own texts are
  // returned.
  return TextsOfPack(header, bytes);
}
