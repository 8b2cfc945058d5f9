// song_check.h: whether a song that the engine has just loaded can be played, and why not.
//
// A song plays when it unpacked, its data starts with one of the five magics and holds what its
// header announces (else the parser's SongProblem says what is wrong), and it has at least one
// frame (a song without frames loads, but the player has nothing to play). The game plays such
// songs as silence; kvx refuses to pack them into gamepacks and reports them.
#pragma once

#include <cstdint>
#include <string>

#include "music/ymsong.h"

enum class SongFault : std::uint8_t { None, NotUnpacked, NotYmSong, NoFrames };

struct SongCheck {
  SongFault Fault = SongFault::None;
  std::string Reason;  // "" when playable, else a phrase such as "it has no frames"
  bool Playable() const { return Fault == SongFault::None; }
};

// `loaded` is what LoadSong or LoadUnpackedSong returned; the rest is the engine's state after it.
SongCheck CheckLoadedSong(bool loaded, YmFormat format, const std::string& problem,
                          std::uint32_t frameCount);

// The same for a CYmCore or CYmEngine.
template <class Engine>
SongCheck CheckLoadedSong(bool loaded, const Engine& engine) {
  return CheckLoadedSong(loaded, engine.SongFormat(), engine.SongProblem(),
                         static_cast<std::uint32_t>(engine.Song().FrameCount));
}
