// song_info.cpp: kvx song-info SONG: what the song's header and loading tell about it.
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "gamepack/gamepack.h"
#include "tools/commands.h"
#include "tools/song_load.h"
#include "platform/base/visible_text.h"

namespace {

// Builds the one object that both output forms print, so text and JSON can't disagree. `core` must
// already hold the loaded song; whether it was packed comes from `file`.
nlohmann::json Describe(const CYmCore& core, const SongFile& file) {
  using nlohmann::json;
  const CYmSong& song = core.Song();
  // For the other formats the clock and rate become null, which PrintText shows as "(none: no
  // header)".
  const bool hasHeader = song.Format == sfYm5 || song.Format == sfYm6;
  json info;
  info["format"] = FormatName(song.Format);
  info["packed"] = file.Packed;
  // A raw song has no such key at all, rather than a null one.
  if (file.Packed) info["member_name"] = Cp1252ToUtf8(file.MemberName);
  info["frame_count"] = song.FrameCount;
  // Stored as 32-bit unsigned numbers; shown as such, not as what a signed field makes of them.
  info["loop_frame"] = static_cast<std::uint32_t>(song.LoopFrame);
  // Counts 50 frames a second whatever rate the header gives: 1234 frames make 24.68, and 1500
  // print as 30.0.
  info["seconds"] = song.FrameCount / 50.0;
  info["chip_clock"] = hasHeader ? json(static_cast<std::uint32_t>(song.ChipClock)) : json(nullptr);
  info["rate_millihertz"] = hasHeader ? json(song.SongRate) : json(nullptr);
  info["name"] = Cp1252ToUtf8(song.SongName);
  info["author"] = Cp1252ToUtf8(song.Author);
  info["comment"] = Cp1252ToUtf8(song.Comment);
  // Starts as an array so that a song without drums gives [] and not null.
  json sizes = json::array();
  for (const DigiDrum& drum : core.SongDrums()) sizes.push_back(drum.Size);
  info["digidrum_count"] = sizes.size();
  info["digidrum_sizes"] = sizes;
  return info;
}

// `info` must come from Describe: operator[] on a const object requires the key to exist, so the
// optional member name can't be read this way.
void PrintText(const nlohmann::json& info) {
  auto show = [](const nlohmann::json& v) {
    // Strings bypass dump(), which would put them in quotes and escape them.
    return v.is_null() ? std::string("(none: no header)") : v.is_string() ? VisibleText(v.get<std::string>()) : v.dump();
  };
  std::cout << "Format:      " << show(info["format"]) << (info["packed"] ? " (LHA-packed)" : "") << "\n"
            << "Frames:      " << show(info["frame_count"]) << " (" << show(info["seconds"]) << " s at 50 Hz)\n"
            << "Loop frame:  " << show(info["loop_frame"]) << "\n"
            << "Chip clock:  " << show(info["chip_clock"]) << (info["chip_clock"].is_null() ? "" : " Hz") << "\n"
            << "Player rate: " << show(info["rate_millihertz"]) << (info["rate_millihertz"].is_null() ? "" : " mHz") << "\n"
            << "Name:        " << show(info["name"]) << "\n"
            << "Author:      " << show(info["author"]) << "\n"
            << "Comment:     " << show(info["comment"]) << "\n"
            << "Digidrums:   " << show(info["digidrum_count"]);
  if (!info["digidrum_sizes"].empty()) {
    std::cout << " (bytes:";
    for (const auto& size : info["digidrum_sizes"]) std::cout << " " << size.dump();
    std::cout << ")";
  }
  std::cout << "\n";
}

}  // namespace

void RegisterSongInfoCommand(CLI::App& app) {
  struct Options {
    std::string Song;
    bool Json = false;
  };
  // The callback runs during parsing, after this function has returned, so its captured shared
  // pointer keeps the options alive.
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("song-info", "Show a YM song's format, length, loop and texts");
  cmd->add_option("SONG", options->Song, "YM song, raw or as an LHA archive")->required();
  cmd->add_flag("--json", options->Json, "print the information as JSON");
  cmd->callback([options] {
    auto core = std::make_unique<CYmCore>();
    // A failed load throws CommandFailed before anything is printed; RunCommandLine turns it into
    // the message and exit status.
    const SongFile file = LoadSongForTool(*core, options->Song);
    const nlohmann::json info = Describe(*core, file);
    // With the `replace` handler, invalid UTF-8 becomes U+FFFD where dump() would otherwise throw.
    if (options->Json)
      std::cout << JsonWithVisibleControls(
                       info.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))
                << "\n";
    else
      PrintText(info);
  });
}
