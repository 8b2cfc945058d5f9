// extract.cpp: kvx extract PACK.kvx DIR, a gamepack's pictures, songs and a manifest for
// kvx create.
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>

#include "picture/picture.h"
#include "platform/base/fileio.h"
#include "tools/commands.h"
#include "platform/base/visible_text.h"
#include "tools/manifest.h"
#include "packbuild/song_file.h"

namespace {

// Unpacks a gamepack into a folder from which kvx create can build it again. RunExtract reads and
// validates the pack, then builds the pictures, the songs and the manifest as OutputFile entries
// in memory. Alongside them it fills a GamepackContent with the same values, from which
// LostDetails builds a header to compare with the original and so find what a rebuilt pack would
// lack. WriteFolderInPlace comes last: it writes a temporary folder and renames it to the target.
// Failures travel as CommandFailed exceptions, while warnings are gathered and printed once the
// folder is in place.
constexpr const char* ManifestFileName = "manifest.toml";

struct ExtractOptions {
  // The options are filled by the command-line parser before RunExtract reads them.
  std::string Pack;
  std::string Directory;
  bool Force = false;
};

// Looks for nonzero bytes behind the text, which a header built from the text alone would not
// reproduce. With a FieldSize of 21 and a Length of 5, it checks Chars[5] to Chars[19].
template <std::size_t FieldSize>
bool HasUnusedBytes(const ShortText<FieldSize>& text) {
  // A length larger than the field can hold would skip the loop below and look normal, so it is
  // counted here.
  if (text.Length > FieldSize - 1) return true;
  for (std::size_t k = text.Length; k < FieldSize - 1; ++k)
    if (text.Chars[k] != 0) return true;
  return false;
}

template <std::size_t FieldSize>
bool RoundTrips(const ShortText<FieldSize>& text) {
  // The comparison is on raw bytes. A conversion back that yields no value also compares unequal,
  // so it counts as a loss too.
  std::string raw = RawText(text);
  return Utf8ToCp1252(Cp1252ToUtf8(raw)) == raw;
}

// What a manifest cannot carry over from `header` (and a file of `fileSize` bytes) into the pack
// that kvx create would make from `content`.
std::vector<std::string> LostDetails(const GamepackHeader& header, std::int64_t fileSize,
                                     std::int64_t textSectionSize, const GamepackContent& content) {
  std::vector<std::string> lost;
  GamepackHeader rebuilt;
  // The header kvx create would write is built here for real, so its own checks decide whether the
  // content is acceptable. Without a rebuilt header there is nothing to compare, so a refusal is
  // the only detail returned.
  try {
    rebuilt = BuildHeader(content);
  } catch (const GamepackError& e) {
    lost.push_back(std::string("kvx create will refuse the manifest: ") + e.what());
    return lost;
  }
  const int levels = header.LevelCount;
  if (std::memcmp(header.Reserved, rebuilt.Reserved, sizeof header.Reserved) != 0)
    lost.push_back("the header's 7 reserved bytes are not kept (the game does not read them)");
  // Both flags gather over all the text fields, so each kind of loss gives one warning however
  // many fields show it.
  bool unusedBytes = HasUnusedBytes(header.Description);
  bool encoding = !RoundTrips(header.Description);
  for (int k = 0; k < levels; ++k) {
    unusedBytes = unusedBytes || HasUnusedBytes(header.ScreenNames[k]);
    encoding = encoding || !RoundTrips(header.ScreenNames[k]);
    // A song title is checked byte by byte only where the level has a song. Without one the
    // manifest has no place for the title, so any title there is reported as lost in full.
    if (header.MusicSizes[k] != 0) {
      unusedBytes = unusedBytes || HasUnusedBytes(header.MusicNames[k]);
      encoding = encoding || !RoundTrips(header.MusicNames[k]);
    } else if (header.MusicNames[k].Length != 0) {
      lost.push_back("the song title \"" + Cp1252ToUtf8(RawText(header.MusicNames[k])) +
                     "\" of level " + std::to_string(k + 1) +
                     " is not kept: the level has no song");
    }
  }
  if (unusedBytes)
    lost.push_back("bytes after the end of the texts in their fields are not kept");
  if (encoding) lost.push_back("some text bytes do not survive conversion to UTF-8 and back");
  bool unusedSlots = false;
  // Slots from LevelCount up are compared as raw bytes, length included, because any nonzero byte
  // there is lost. The numbers in the warning are slot indexes from 0: a pack of 3 levels reports
  // slots 3 to 9.
  for (int k = levels; k < MaxLevels; ++k) {
    const auto* name = reinterpret_cast<const std::uint8_t*>(&header.ScreenNames[k]);
    const auto* song = reinterpret_cast<const std::uint8_t*>(&header.MusicNames[k]);
    // One index walks both fields, which relies on the picture title and song title fields having
    // the same size.
    for (std::size_t b = 0; b < sizeof header.ScreenNames[k]; ++b)
      unusedSlots = unusedSlots || name[b] != 0 || song[b] != 0;
    unusedSlots = unusedSlots || header.PictureSizes[k] != 0 || header.MusicSizes[k] != 0;
  }
  if (unusedSlots)
    lost.push_back("the titles and sizes of the unused level slots " + std::to_string(levels) +
                   " to 9 are not kept");
  if (header.MusicCount != rebuilt.MusicCount) {
    // Each sum covers the sizes its own MusicCount takes in. If the pack counts songs of 100, 200
    // and 50 bytes and the rebuilt header only the first two, 350 - 300 = 50 bytes are reported.
    std::int64_t areaBefore = 0, areaAfter = 0;
    for (int k = 0; k < header.MusicCount; ++k) areaBefore += header.MusicSizes[k];
    for (int k = 0; k < rebuilt.MusicCount; ++k) areaAfter += rebuilt.MusicSizes[k];
    std::string message = "MusicCount " + std::to_string(header.MusicCount) + " becomes " +
                          std::to_string(rebuilt.MusicCount);
    if (areaBefore != areaAfter)
      message += "; the " + std::to_string(areaBefore - areaAfter) +
                 " song-area bytes that belong to no level are not kept";
    lost.push_back(message);
  }
  // A text section is carried over as the manifest's texts, and written again where needed.
  const std::int64_t end = *ContentEnd(header) + textSectionSize;
  // With content and text section ending at 5000, a file of 5012 bytes gives a warning about 12
  // bytes.
  if (fileSize > end)
    lost.push_back(std::to_string(fileSize - end) +
                   " bytes after the last picture are not kept");
  return lost;
}

namespace fs = std::filesystem;

// One file of the extract, held whole in memory; Name is relative to the target folder.
struct OutputFile {
  std::string Name;
  std::vector<std::uint8_t> Bytes;
};

// Whether a folder holds only files an extract writes, so that --force may replace it whole.
std::optional<std::string> ForeignEntry(const fs::path& folder) {
  // The pattern must match the whole name: level-0.jpg and level-12.lzh pass, level-0.jpg.bak does
  // not. It has to follow the names RunExtract gives its files, or --force would refuse an earlier
  // extract.
  static const std::regex extracted(R"(manifest\.toml|level-[0-9]+\.(jpg|lzh))");
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    // is_regular_file follows links, so a link to a regular file needs the separate is_symlink
    // test to count as foreign.
    if (!entry.is_regular_file(code) || entry.is_symlink(code) || !std::regex_match(name, extracted))
      return entry.path().string();
  }
  // A folder that cannot be opened gives no entries, only an error code. Returning the folder
  // itself makes the caller refuse, where an empty result would read as nothing foreign found.
  if (code) return folder.string();
  return std::nullopt;
}

// Writes every file into a new temporary folder beside `directory`, then renames it into place,
// so that a failure leaves nothing half-made. An existing folder must be empty, or with `force`
// hold nothing but an earlier extract, which is then replaced whole.
void WriteFolderInPlace(const fs::path& directory, const std::vector<OutputFile>& outputs, bool force,
                        const fs::path& input) {
  std::error_code code;
  fs::path absolute = fs::absolute(directory, code).lexically_normal();
  // "out/" and "out/." normalise to "out/": the folder is "out" itself (a link named so is still a
  // link), and its temporary and set-aside folders go beside it, not into it.
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  // symlink_status looks at the link and not at its target. The renames below would move the link
  // itself and leave the folder it points to untouched, so a link is refused.
  const fs::file_status status = fs::symlink_status(absolute, code);
  const bool exists = fs::exists(status);
  if (exists && fs::is_symlink(status))
    throw CommandFailed(2, "cannot extract into " + QuotePath(directory.string()) +
                               ": it is a symbolic link; name the folder itself");
  if (exists && !fs::is_directory(status))
    throw CommandFailed(2, "cannot extract into " + QuotePath(directory.string()) +
                               ": it exists and is not a folder");
  if (exists && !fs::is_empty(directory, code)) {
    if (!force) {
      // Without --force, the files that would have been overwritten are listed first, then the
      // whole extract is refused, even if none of the names clash.
      for (const OutputFile& output : outputs)
        if (fs::exists(directory / output.Name, code))
          std::cerr << "kvx: " << VisibleText((directory / output.Name).string()) << " exists\n";
      throw CommandFailed(1, "nothing extracted: " + QuotePath(directory.string()) +
                                 " is not empty; use --force to replace it");
    }
    if (std::optional<std::string> foreign = ForeignEntry(directory))
      throw CommandFailed(1, "nothing extracted: " + QuotePath(directory.string()) + " holds " +
                                 QuotePath(*foreign) +
                                 ", which kvx extract did not write; --force replaces only an "
                                 "earlier extract");
    // Replacing the folder must never remove the pack being extracted, whatever its name there
    // (compared by device and inode, so that links count).
    const fs::path inputs[] = {input};
    for (const auto& entry : fs::directory_iterator(directory, code))
      if (IsSameFileAsAnInput(entry.path(), inputs, nullptr))
        throw CommandFailed(1, "nothing extracted: " + QuotePath(entry.path().string()) +
                                   " is the gamepack being extracted; extract it into another folder");
  }
  // The temporary folder is made in the target's parent because rename cannot move a folder from
  // one file system to another.
  const fs::path parent = absolute.parent_path();
  fs::create_directories(parent, code);
  if (code) throw CommandFailed(2, "cannot create " + QuotePath(parent.string()) + ": " + code.message());
  // Short names of their own, so that a folder named as long as the file system allows still has
  // room for them.
  const std::string stem = (parent / ".kvx").string();
  std::string pattern = stem + "-XXXXXX";
  // mkdtemp creates the folder and writes its final name over the six X characters, so the string
  // must be writable and holds the real path afterwards.
  if (!mkdtemp(pattern.data()))
    throw CommandFailed(2, "cannot create a folder beside " + QuotePath(directory.string()) + ": " +
                               std::strerror(errno));
  const fs::path temporary = pattern;
  // Deletes the folder in Path when the function is left, by return or by exception. An empty Path
  // turns it off, and errors are swallowed because a destructor must not throw.
  struct RemoveOnFailure {
    fs::path Path;
    ~RemoveOnFailure() {
      std::error_code ignored;
      if (!Path.empty()) fs::remove_all(Path, ignored);
    }
  } cleanup{temporary};
  std::string error;
  for (const OutputFile& output : outputs)
    if (!WriteFileAtomically(temporary / output.Name, output.Bytes, error)) throw CommandFailed(2, error);
  // mkdtemp creates a folder only its owner can enter; this gives it mode 0755 before it becomes
  // the extract.
  fs::permissions(temporary, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec, code);
  if (!exists) {
    if (::rename(temporary.c_str(), absolute.c_str()) != 0)
      throw CommandFailed(2, "cannot create " + QuotePath(directory.string()) + ": " + std::strerror(errno));
    // The temporary folder now is the extract under its new name, so the cleanup has nothing left
    // to remove.
    cleanup.Path.clear();
    return;
  }
  // The old folder goes aside first, so that it can come back if the new one cannot take its place.
  std::string asidePattern = stem + "-old-XXXXXX";
  // The empty folder reserves a unique name. rename may replace an empty folder, so the old
  // extract can be moved straight onto it.
  if (!mkdtemp(asidePattern.data()))
    throw CommandFailed(2, "cannot replace " + QuotePath(directory.string()) + ": " + std::strerror(errno));
  if (::rename(absolute.c_str(), asidePattern.c_str()) != 0) {
    // errno is kept before the next system call, which could overwrite it and spoil the message.
    const int reason = errno;
    ::rmdir(asidePattern.c_str());
    throw CommandFailed(2, "cannot replace " + QuotePath(directory.string()) + ": " + std::strerror(reason));
  }
  // At this point the old extract exists only under its set-aside name. If the new one cannot take
  // its place, the old one is moved back, and the cleanup still removes the temporary folder.
  if (::rename(temporary.c_str(), absolute.c_str()) != 0) {
    const int reason = errno;
    ::rename(asidePattern.c_str(), absolute.c_str());
    throw CommandFailed(2, "cannot replace " + QuotePath(directory.string()) + ": " + std::strerror(reason));
  }
  // Until here the cleanup pointed at the new files. Pointing it at the old folder any earlier
  // would delete the old extract on a failure.
  cleanup.Path = asidePattern;  // the old extract goes now
}

void RunExtract(const ExtractOptions& options) {
  std::string error;
  // The size limit is passed to the read itself, so the file is bounded before any of it is
  // parsed.
  std::optional<std::vector<std::uint8_t>> file = ReadInputBytes(options.Pack, error, MaxGamepackFileBytes);
  if (!file) throw CommandFailed(2, error);
  std::optional<GamepackHeader> header = ParseHeader(*file);
  if (!header)
    throw CommandFailed(2, options.Pack + " is not a gamepack: it is " +
                               std::to_string(file->size()) + " bytes long, shorter than the " +
                               std::to_string(GamepackHeaderSize) + "-byte header");
  const std::int64_t fileSize = static_cast<std::int64_t>(file->size());
  // Validation comes before any offset or size from the header is used: the iterator arithmetic
  // further down has no bounds checks of its own. Every problem is printed before the command
  // fails.
  std::vector<std::string> problems = ValidateGamepack(*header, fileSize);
  if (!problems.empty()) {
    for (const std::string& problem : problems)
      std::cerr << options.Pack << ": " << VisibleText(problem) << "\n";
    throw CommandFailed(1, options.Pack + " is damaged; nothing extracted");
  }

  // The files to write, named and filled before anything touches the folder.
  std::vector<OutputFile> outputs;
  std::vector<std::string> warnings;
  Manifest manifest;
  // The texts in UTF-8: from the pack's text section when it has one.
  const std::int64_t contentEnd = *ContentEnd(*header);
  const std::optional<GamepackTexts> section =
      ParseTextSection(std::span(*file).subspan(static_cast<std::size_t>(contentEnd)));
  const GamepackTexts texts = section ? *section : TextsOf(*header);
  // This is the size of the section when written out again, not of everything behind the pictures.
  // LostDetails can therefore report bytes that follow the section.
  const std::int64_t sectionSize =
      section ? static_cast<std::int64_t>(TextSection(*section).size()) : 0;
  manifest.Description = texts.Description;
  manifest.Difficulty = header->Difficulty;
  manifest.TimerIndex = header->TimerIndex;
  manifest.DimensionIndex = header->DimensionIndex;
  // The game stretches every picture to the board; so must the pack rebuilt from these files.
  manifest.Fit = PictureFit::Stretch;
  // The same values as the manifest, in the form BuildHeader takes. Whatever is set in one must be
  // set in the other, or LostDetails would compare against a pack the manifest does not describe.
  GamepackContent content;
  content.Description = manifest.Description;
  content.Difficulty = manifest.Difficulty;
  content.TimerIndex = manifest.TimerIndex;
  content.DimensionIndex = manifest.DimensionIndex;
  for (int k = 0; k < header->LevelCount; ++k) {
    // File names count from 0 and messages from 1, so level-0.jpg is the picture of "level 1".
    std::string stem = "level-" + std::to_string(k);
    ManifestLevel level;
    GamepackLevel packLevel;
    level.Title = packLevel.ScreenName = texts.ScreenNames[std::size_t(k)];
    level.Picture = stem + ".jpg";
    auto pictureAt = file->begin() + *PictureOffset(*header, k);
    std::vector<std::uint8_t> picture(pictureAt, pictureAt + header->PictureSizes[k]);
    // The stored bytes decode as a picture only after this call, and it is this form that goes to
    // the file, the decoder and the content.
    Scramble(picture);
    PictureReport report;
    // A picture that does not decode is still written out unchanged; the warning tells the user
    // that the rebuild will fail on it. Songs are handled the same way below.
    if (!DecodePicture(picture, 1, error, report))
      warnings.push_back("the picture of level " + std::to_string(k + 1) +
                         " does not decode (" + error + "); kvx create will refuse it");
    else if (report.WarningCount > 0)
      warnings.push_back("the picture of level " + std::to_string(k + 1) + " is damaged (" +
                         report.FirstWarning + "); kvx create packs it only with --force");
    // The copy for the content must come before the move into outputs, which leaves the local
    // vector without its bytes. The song below follows the same order.
    packLevel.Picture = picture;
    outputs.push_back({level.Picture, std::move(picture)});
    // A level without a song keeps Song and SongTitle empty, and FormatManifest then leaves out
    // both keys.
    if (header->MusicSizes[k] > 0) {
      level.SongTitle = packLevel.MusicName = texts.MusicNames[std::size_t(k)];
      level.Song = stem + ".lzh";
      auto songAt = file->begin() + *SongOffset(*header, k);
      std::vector<std::uint8_t> song(songAt, songAt + header->MusicSizes[k]);
      std::string reason;
      if (!CheckPackedSong(song, reason))
        warnings.push_back("the song of level " + std::to_string(k + 1) + " cannot be played (" +
                           reason + "); kvx create will refuse it");
      else if (const std::string damage = PackedSongDamage(song); !damage.empty())
        warnings.push_back("the song of level " + std::to_string(k + 1) + " is damaged (" + damage +
                           "); kvx create packs it only with --force");
      packLevel.Song = song;
      outputs.push_back({level.Song, std::move(song)});
    }
    manifest.Levels.push_back(std::move(level));
    content.Levels.push_back(std::move(packLevel));
  }
  std::string manifestText = FormatManifest(manifest);
  outputs.push_back({ManifestFileName, std::vector<std::uint8_t>(manifestText.begin(),
                                                                 manifestText.end())});
  for (const std::string& lost : LostDetails(*header, fileSize, sectionSize, content))
    warnings.push_back(lost);

  // The warnings wait until the folder is in place, so a failed extract reports its error without
  // advice about files that do not exist.
  WriteFolderInPlace(options.Directory, outputs, options.Force, options.Pack);
  for (const std::string& warning : warnings)
    std::cerr << "kvx: warning: " << VisibleText(options.Pack) << ": " << VisibleText(warning) << "\n";
  std::cout << "extracted " << header->LevelCount << (header->LevelCount == 1 ? " level" : " levels")
            << " of " << VisibleText(options.Pack) << " into " << VisibleText(options.Directory)
            << "; rebuild with: kvx create "
            << VisibleText((fs::path(options.Directory) / ManifestFileName).string()) << " -o PACK.kvx\n";
}

}  // namespace

void RegisterExtractCommand(CLI::App& app) {
  // The parser stores values through references and runs the callback after this function has
  // returned. The callback's copy of the shared pointer keeps the options alive until then.
  auto options = std::make_shared<ExtractOptions>();
  CLI::App* command = app.add_subcommand(
      "extract", "Write out a gamepack's pictures, songs and manifest");
  command->add_option("PACK", options->Pack, "the gamepack (PACK.kvx)")->required();
  command->add_option("DIR", options->Directory, "the folder to write into")->required();
  command->add_flag("-f,--force", options->Force, "replace the folder of an earlier extract");
  command->callback([options] { RunExtract(*options); });
}
