// pack_builder.cpp: pictures and songs made into what a gamepack stores.
#include "packbuild/pack_builder.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "lha/lh5packer.h"
#include "music/song_check.h"
#include "music/ymcore.h"
#include "packbuild/song_file.h"
#include "picture/convert.h"
#include "picture/picture.h"
#include "platform/base/fileio.h"

// A PNG is always decoded and encoded anew as a JPEG. A JPEG is decoded once to check it and learn
// its size, and is decoded again in full only when it has to be cropped.
std::optional<std::vector<std::uint8_t>> StoredPicture(const std::string& name, std::vector<std::uint8_t> bytes,
                                                       PictureFit fit, int jpegQuality,
                                                       std::vector<BuildFinding>& findings, bool acceptDamage) {
  const std::string quoted = QuotePath(name);
  std::string error;
  // Records the problem and yields the empty result, so that each failing step can report and
  // leave in one return.
  auto unusable = [&](const std::string& reason) {
    findings.push_back({BuildFinding::Problem, quoted + " is not a picture the game can show: " + reason});
    return std::nullopt;
  };
  if (bytes.empty()) {
    findings.push_back({BuildFinding::Problem, quoted + " is empty"});
    return std::nullopt;
  }
  const bool png = LooksLikePng(bytes);
  std::optional<RgbImage> image;  // the whole picture, once it has to be encoded anew
  int width = 0, height = 0;
  if (png) {
    image = DecodePng(bytes, error);
    if (!image) return unusable(error);
    width = image->Width;
    height = image->Height;
  } else {
    // Only the report of this decode is used; the picture it returns is dropped.
    PictureReport report;
    if (!DecodePicture(bytes, 1, error, report)) return unusable(error);
    if (report.WarningCount > 0) {
      // Recorded even when damage is accepted, so that the caller still hears of it. With three
      // warnings the text quotes the first and adds "and 2 more".
      findings.push_back({BuildFinding::Damage,
                          quoted + " is damaged (the decoder reports \"" + report.FirstWarning + "\"" +
                              (report.WarningCount > 1
                                   ? " and " + std::to_string(report.WarningCount - 1) + " more"
                                   : std::string()) +
                              ")"});
      if (!acceptDamage) return std::nullopt;
    }
    width = report.SourceWidth;
    height = report.SourceHeight;
  }
  // Sides up to 5% apart pass without a warning, in whole numbers: 1000 x 950 warns (100,000 >
  // 99,750), 1000 x 953 doesn't (100,000 < 100,075).
  const int longer = std::max(width, height), shorter = std::min(width, height);
  if (fit == PictureFit::Stretch && longer * 100 > shorter * 105)
    findings.push_back({BuildFinding::Warning,
                        quoted + " is " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels and looks squeezed on the square board; fit = \"crop\" "
                            "shows its centred square instead"});
  // A square picture has nothing to cut off, so with either fit a square JPEG leaves below byte
  // for byte, with no second loss from encoding; jpegQuality plays no part then.
  const bool crop = fit == PictureFit::Crop && width != height;
  if (!png && !crop) return bytes;
  // Reached without an image only by a JPEG to be cropped; a PNG was decoded above.
  if (!image) {
    image = DecodePicture(bytes, std::numeric_limits<int>::max(), error);
    if (!image) return unusable(error);
  }
  if (crop) *image = CropToCentredSquare(*image);
  std::optional<std::vector<std::uint8_t>> jpeg = CompressJpeg(*image, jpegQuality, error);
  if (!jpeg) return unusable(error);
  return jpeg;
}

// Works from the stored bytes rather than the source picture, so cropping and JPEG compression are
// already in what is compared.
std::vector<TilePair> LookAlikeTilesOf(std::span<const std::uint8_t> storedPicture, int dimension) {
  std::string error;
  const std::optional<RgbImage> picture = DecodePicture(storedPicture, BoardSide, error);
  if (!picture) return {};  // reported as a picture the game cannot show
  return LookAlikeTiles(*picture, dimension);
}

// Loads the song into a CYmCore of its own, made for this check and dropped after it. StoredSong
// decides by reason alone, so reason has to be empty for a playable song.
bool CheckPackedSong(std::span<const std::uint8_t> packed, std::string& reason) {
  auto core = std::make_unique<CYmCore>();
  const SongCheck check = CheckLoadedSong(core->LoadSong(packed), *core);
  reason = check.Reason;
  return check.Playable();
}

// A song that comes packed is kept as it is and checked once. A raw one is checked, packed, and
// then checked again in its packed form, so that what is returned has itself been loaded.
std::optional<std::vector<std::uint8_t>> StoredSong(const std::filesystem::path& path, const std::string& title,
                                                    std::vector<BuildFinding>& findings, bool acceptDamage) {
  const std::string quoted = QuotePath(title);
  std::string error;
  std::optional<SongFile> song = ReadSongFile(path.string(), error, true);
  if (!song) {
    findings.push_back({BuildFinding::Problem, error});  // the reason names the file
    return std::nullopt;
  }
  if (!song->Damage.empty()) {
    findings.push_back({BuildFinding::Damage, quoted + " is damaged: " + song->Damage});
    if (!acceptDamage) return std::nullopt;
  }
  std::vector<std::uint8_t> packed;
  std::string reason;
  if (song->Packed) {
    packed = std::move(song->Bytes);
  } else {
    // Raw songs are checked before packing, so that the reason names the song itself.
    auto core = std::make_unique<CYmCore>();
    // Emptiness is tested before loading, which gives this case its own wording. Each failing
    // branch sets reason and leaves packed empty.
    if (song->Bytes.empty()) {
      reason = "it is empty";
    } else if (const SongCheck check = CheckLoadedSong(core->LoadUnpackedSong(song->Bytes), *core);
               !check.Playable()) {
      reason = check.Reason;
    } else {
      packed = PackLh5Member(song->Bytes, path.filename().string());
    }
  }
  // Skipped when the raw song has already failed, as there is nothing packed to load and the first
  // reason would be overwritten.
  if (reason.empty()) CheckPackedSong(packed, reason);
  if (!reason.empty()) {
    findings.push_back({BuildFinding::Problem, quoted + " is not a song the game can play: " + reason});
    return std::nullopt;
  }
  return packed;
}

// Goes on after a failure, so that one run reports the findings of the whole plan; failed is
// remembered and the content is dropped only at the end.
std::optional<GamepackContent> BuildPackContent(const PackPlan& plan, std::vector<LevelFinding>& findings,
                                                bool acceptDamage) {
  GamepackContent content;
  content.Description = plan.Description;
  content.Difficulty = plan.Difficulty;
  content.TimerIndex = plan.TimerIndex;
  content.DimensionIndex = plan.DimensionIndex;
  // Without a valid dimension the look-alike check is left out, and that alone doesn't fail the
  // build.
  const std::optional<std::int32_t> dimension = DimensionOf(plan.DimensionIndex);
  bool failed = false;
  for (std::size_t k = 0; k < plan.Levels.size(); ++k) {
    const PlannedLevel& source = plan.Levels[k];
    GamepackLevel level;
    level.ScreenName = source.Title;
    level.MusicName = source.SongTitle;
    std::vector<BuildFinding> found;
    // Moves what one part produced to findings, tagged with its level (from 0, while messages
    // count from 1). It must run after the picture and again after the song: found is shared, and
    // the picture's findings would otherwise be tagged as the song's.
    const auto keep = [&](LevelFinding::Part part) {
      for (BuildFinding& finding : found) {
        // Once set, failed stays set. The kind is read before the finding is moved from.
        failed = failed || finding.What == BuildFinding::Problem ||
                 (finding.What == BuildFinding::Damage && !acceptDamage);
        findings.push_back({k, part, std::move(finding)});
      }
      found.clear();
    };
    if (!source.Picture.empty()) {
      std::string error;
      if (std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(source.Picture, error, MaxPictureFileBytes)) {
        std::optional<std::vector<std::uint8_t>> stored =
            StoredPicture(source.PictureName, std::move(*bytes), source.Fit.value_or(plan.Fit),
                          source.JpegQuality.value_or(plan.JpegQuality), found, acceptDamage);
        // Must come before the move into level.Picture, which empties stored. These are warnings,
        // so they don't fail the build.
        if (stored && dimension)
          for (const TilePair& pair : LookAlikeTilesOf(*stored, *dimension))
            found.push_back({BuildFinding::Warning,
                             "level " + std::to_string(k + 1) + ": " + DescribeLookAlike(pair, *dimension)});
        if (stored) level.Picture = std::move(*stored);
      } else {
        found.push_back({BuildFinding::Problem, error});
      }
      keep(LevelFinding::Picture);
    }
    // A song file takes precedence over PackedSong; with neither, the level keeps its default
    // Song.
    if (!source.Song.empty()) {
      if (std::optional<std::vector<std::uint8_t>> song = StoredSong(source.Song, source.SongName, found, acceptDamage))
        level.Song = std::move(*song);
      keep(LevelFinding::Song);
    } else if (!source.PackedSong.empty()) {
      level.Song = source.PackedSong;
    }
    // Added even when its picture or song failed, which does no harm because failed then discards
    // the whole content.
    content.Levels.push_back(std::move(level));
  }
  if (failed) return std::nullopt;
  return content;
}
