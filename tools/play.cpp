// play.cpp: kvx-play, the program behind kvx play SONG: plays a song through the default sound
// device with the game's player.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "gamepack/gamepack.h"
#include "music/song_check.h"
#include "music/ymplayer.h"
#include "platform/base/time_text.h"
#include "tools/commands.h"
#include "platform/base/visible_text.h"
#include "tools/song_load.h"

namespace {

volatile sig_atomic_t Interrupted = 0;

extern "C" void OnInterrupt(int) { Interrupted = 1; }

// Ctrl+C and SIGTERM end the wait so that the device is closed properly; a second Ctrl+C
// (the handler resets itself) ends the program at once.
class InterruptCatcher {
 public:
  InterruptCatcher() {
    Interrupted = 0;
    struct sigaction action {};
    action.sa_handler = &OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &OldInt);
    sigaction(SIGTERM, &action, &OldTerm);
  }
  ~InterruptCatcher() {
    sigaction(SIGINT, &OldInt, nullptr);
    sigaction(SIGTERM, &OldTerm, nullptr);
  }
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;

 private:
  struct sigaction OldInt {};
  struct sigaction OldTerm {};
};

struct PlayOptions {
  std::string Song;
  int Volume = 255;
  double Seconds = 0;  // 0: no limit
  bool NoLoop = false;
};

std::string Duration(std::uint32_t frames) {
  return FormatTime(frames / 50);
}

void Play(const PlayOptions& o) {
  std::string error;
  std::optional<SongFile> file = ReadSongFile(o.Song, error);
  if (!file) throw CommandFailed(1, error);

  CYmEngine player;
  player.SetLoop(!o.NoLoop);
  player.SetVolume(static_cast<std::uint8_t>(o.Volume));
  // A raw YM file goes in as it is; an archive member is unpacked as a level's song is.
  const bool loaded = file->Packed ? player.LoadSong(file->Bytes) : player.LoadUnpackedSong(file->Bytes);
  if (const SongCheck check = CheckLoadedSong(loaded, player); !check.Playable())
    throw CommandFailed(1, "\"" + o.Song + "\" is not a playable YM song: " + check.Reason);

  const CYmSong& song = player.Song();
  auto orNone = [](const std::string& text) {
    return text.empty() ? std::string("(none)") : VisibleText(Cp1252ToUtf8(text));
  };
  std::cout << "Title:  " << orNone(song.SongName) << "\n"
            << "Author: " << orNone(song.Author) << "\n"
            << "Length: " << Duration(song.FrameCount) << " (" << song.FrameCount << " frames, "
            << FormatName(song.Format) << ")" << std::endl;

  InterruptCatcher catcher;
  try {
    player.Play();
  } catch (const WaveOutError& e) {
    throw CommandFailed(1, e.what());
  }
  if (!player.IsPlaying()) {
    std::cout << "The song has nothing to play." << std::endl;
    return;
  }
  const auto started = std::chrono::steady_clock::now();
  const auto limit = std::chrono::duration<double>(o.Seconds);
  // The player streams on its own threads; this one only watches for the end, a few times a
  // second, which costs next to nothing.
  while (player.IsPlaying() && !Interrupted) {
    if (o.Seconds > 0 && std::chrono::steady_clock::now() - started >= limit) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  try {
    player.Stop();
  } catch (const WaveOutError& e) {
    throw CommandFailed(1, e.what());
  }
  if (Interrupted) std::cout << "Stopped." << std::endl;
}

}  // namespace

void RegisterPlayCommand(CLI::App& app) {
  auto options = std::make_shared<PlayOptions>();
  CLI::App* cmd = app.add_subcommand("play", PlayDescription);
  cmd->add_option("SONG", options->Song, "YM song, raw or as an LHA archive")->required();
  cmd->add_option("--volume", options->Volume, "music volume 0..255 (default 255)")
      ->check(CLI::Range(0, 255));
  cmd->add_option("--seconds", options->Seconds, "stop after S seconds (default: no limit)")
      ->check(CLI::Range(0.001, 86400.0));
  cmd->add_flag("--no-loop", options->NoLoop, "stop at the end of the song instead of looping");
  cmd->callback([options] { Play(*options); });
}

// Called by kvx as `kvx-play play ARGS...`, so that its command line reads as kvx's own.
int main(int argc, char** argv) {
  CLI::App app{"kvx play: play a YM song through the default sound device", "kvx"};
  app.require_subcommand(1);
  RegisterPlayCommand(app);
  return RunCommandLine(app, argc, argv);
}
