// picture_pack.cpp: a player's own picture made into a gamepack of one level.
#include "packbuild/picture_pack.h"

#include <algorithm>
#include <cstdio>

#include "picture/convert.h"
#include "picture/picture.h"
#include "picture/tiles.h"
#include "platform/base/fileio.h"
#include "platform/base/fnv_hash.h"

// The quality pictures are encoded at: the manifests' default.
constexpr int PlayerPictureQuality = DefaultJpegQuality;

bool LooksLikePicture(std::span<const std::uint8_t> bytes) {
  // The size test comes first, so input shorter than three bytes is never indexed. FF D8 is JPEG's
  // start-of-image marker and the next FF opens the marker after it.
  const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
  return jpeg || LooksLikePng(bytes);
}

std::optional<std::vector<std::uint8_t>> PlayerPicture(const std::string& name, std::vector<std::uint8_t> bytes,
                                                       PictureFit fit, std::string& problem) {
  if (!LooksLikePicture(bytes)) {
    problem = "it is not a JPEG or PNG picture";
    return std::nullopt;
  }
  std::vector<BuildFinding> findings;
  std::optional<std::vector<std::uint8_t>> stored =
      StoredPicture(name, std::move(bytes), fit, PlayerPictureQuality, findings, false);
  // Warnings don't stop the picture. The first finding of another kind does, even if a stored
  // picture came back, and it is looked for before the empty result so that its own message wins
  // over the general one below.
  for (const BuildFinding& finding : findings)
    if (finding.What != BuildFinding::Warning) {
      problem = finding.Message;
      return std::nullopt;
    }
  if (!stored) {
    problem = "it can't be read";
    return std::nullopt;
  }
  // The stored picture is square unless stretched; the board needs BoardSide pixels both ways.
  PictureReport report;
  std::string error;
  // Decoded only to check it and learn its size. A minimum side of 1 lets the decoder take its
  // smallest scale, 1/8, while the report still gives the unscaled size from the header.
  if (!DecodePicture(*stored, 1, error, report)) {
    problem = error;
    return std::nullopt;
  }
  if (std::min(report.SourceWidth, report.SourceHeight) < BoardSide) {
    problem = "it is " + std::to_string(report.SourceWidth) + " x " + std::to_string(report.SourceHeight) +
              " pixels, smaller than the board (" + std::to_string(BoardSide) + " x " +
              std::to_string(BoardSide) + ")";
    return std::nullopt;
  }
  return stored;
}

std::optional<std::int32_t> LargestDistinctDimension(std::span<const std::uint8_t> storedPicture) {
  // Decoded once at the board's size, then measured for every board.
  std::string error;
  const std::optional<RgbImage> picture = DecodePicture(storedPicture, BoardSide, error);
  if (!picture) return std::nullopt;
  // Counts down so that the first board without look-alikes is the highest index. The index is
  // signed so that it can reach -1 and end the loop.
  for (std::int32_t index = static_cast<std::int32_t>(Dimensions.size()) - 1; index >= 0; --index)
    if (LookAlikeTiles(*picture, *DimensionOf(index)).empty()) return index;
  return std::nullopt;
}

std::string PictureTitle(std::string_view utf8Name) {
  std::string title;
  int characters = 0;
  for (std::size_t k = 0; k < utf8Name.size() && characters < MaxTitleLength;) {
    const auto lead = static_cast<unsigned char>(utf8Name[k]);
    // The lead byte gives the length of the sequence: 0xC3 means 2 bytes. A stray continuation
    // byte (0x80 to 0xBF) counts as 1, so the loop moves on.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // substr stops at the end of the name, so a sequence cut short there is safe to take.
    const std::string_view one = utf8Name.substr(k, length);
    const bool control = lead < 0x20 || lead == 0x7F;
    title += !control && Utf8Length(one) == 1u ? std::string(one) : std::string("?");
    k += length;
    ++characters;
  }
  return title;
}

GamepackContent PicturePackContent(const std::string& title, std::vector<std::uint8_t> storedPicture,
                                   const PictureChoice& choice, PictureSong song) {
  GamepackContent content;
  content.Description = "Your own picture: " + title + ".";
  content.DimensionIndex = choice.DimensionIndex;
  content.TimerIndex = choice.TimerIndex;
  GamepackLevel level;
  level.ScreenName = title;
  level.Picture = std::move(storedPicture);
  // Without packed bytes the song's title is dropped too.
  if (!song.Packed.empty()) {
    level.Song = std::move(song.Packed);
    level.MusicName = song.Title;
  }
  content.Levels.push_back(std::move(level));
  return content;
}

std::string PicturePackFileName(std::span<const std::uint8_t> pictureFile, const PictureChoice& choice) {
  // 16 hex digits and the terminating zero.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(FnvHash(FnvStart, pictureFile)));
  // at() throws on an index outside the table; a negative one becomes huge in the cast and throws
  // too.
  const std::string side(Dimensions.at(static_cast<std::size_t>(choice.DimensionIndex)));
  std::string name = "picture-" + std::string(hash) + "-" + side + "x" + side;
  if (choice.Fit == PictureFit::Stretch) name += "-stretch";
  if (choice.TimerIndex != 0)
    name += "-countdown-" + std::to_string(CountdownSeconds.at(static_cast<std::size_t>(choice.TimerIndex)));
  return name + ".kvx";
}

std::size_t SongForPicture(std::span<const std::uint8_t> pictureFile, std::size_t songCount) {
  // Zero songs also gives 0, which is then no valid index. With 5 songs, a hash of 17 picks song
  // 2; another count may pick another song.
  return songCount == 0 ? 0 : static_cast<std::size_t>(FnvHash(FnvStart, pictureFile) % songCount);
}
