// fuzz_gamepack.cpp: the gamepack header, its validation, its texts (the header's and the text
// section's) and the level blob reader.
//
// The input is a whole gamepack file. Every level index the game or the dialog could ask for is
// read, in and out of range; the reader must stay within the file and never hold more than the
// file gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "gamepack/gamepack.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

template <std::size_t N>
void TouchText(const ShortText<N>& text) {
  std::string raw = RawText(text);
  Check(raw.size() <= N - 1);
  std::string shown = Cp1252ToUtf8(raw);
  Check(shown.size() <= 3 * raw.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto header = ParseHeader({data, size});
  if (!header) {
    Check(size < GamepackHeaderSize);
    return 0;
  }
  const auto fileSize = static_cast<std::int64_t>(size);
  auto problems = ValidateGamepack(*header, fileSize);
  (void)DimensionOf(header->DimensionIndex);
  (void)DifficultyNameOf(header->Difficulty);
  (void)CountdownSecondsOf(header->TimerIndex);
  TouchText(header->Description);
  for (int k = 0; k < MaxLevels; ++k) {
    TouchText(header->ScreenNames[k]);
    TouchText(header->MusicNames[k]);
  }

  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  // The level count comes from the file, so it may be INT32_MIN, whose predecessor has no int.
  const std::int32_t last = header->LevelCount == INT32_MIN ? INT32_MAX : header->LevelCount - 1;
  const std::int32_t levels[] = {0, 1, 9, 10, -1, last, header->LevelCount, INT32_MIN, INT32_MAX};
  for (std::int32_t level : levels) {
    file.clear();
    auto blobs = ReadLevelBlobs(file, *header, level);
    if (!blobs) continue;
    // Each blob is what lies from its offset to at most one block past its declared size.
    Check(blobs->Picture.size() <= size);
    Check(blobs->Song.size() <= size);
    auto song = SongOffset(*header, level);
    auto picture = PictureOffset(*header, level);
    Check(song.has_value() && picture.has_value());
  }
  // The text section after the last blob, and one at the very start of the input; whatever it
  // holds, texts come out within their fields (the header's may hold NUL characters, a section's
  // never does).
  const GamepackTexts texts = ReadGamepackTexts(file, *header);
  const auto within = [](const std::string& text, std::size_t limit) { Check(text.size() <= 4 * limit); };
  within(texts.Description, MaxDescriptionLength);
  for (int k = 0; k < MaxLevels; ++k) {
    within(texts.ScreenNames[std::size_t(k)], MaxTitleLength);
    within(texts.MusicNames[std::size_t(k)], MaxTitleLength);
  }
  if (const std::optional<GamepackTexts> section = ParseTextSection({data, size})) {
    const std::optional<std::size_t> characters = Utf8Length(section->Description);
    Check(characters && *characters <= MaxDescriptionLength);
    Check(ParseTextSection(TextSection(*section)) == section);
  }
  return 0;
}
