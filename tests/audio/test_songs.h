// test_songs.h: small YM songs built in memory, and what the engine core renders for them.
#pragma once

#include <cstdint>
#include <vector>

// A raw "YM3!" song of `frames` frames: a tone on voice A whose period changes every frame
// (so that a dropped, doubled or shifted buffer shows) and noise on voice B.
std::vector<std::uint8_t> Ym3Song(int frames, int seed = 0);

// The same bytes as a level's packed song (a level-0 "-lh5-" member).
std::vector<std::uint8_t> PackedSong(const std::vector<std::uint8_t>& raw);

// The bytes CYmCore renders for the raw song with the player's settings, buffer after buffer
// (as kvx render does), for at most `buffers` buffers or until a song that doesn't loop ends.
std::vector<std::uint8_t> RenderWithCore(const std::vector<std::uint8_t>& raw, bool loop,
                                         std::uint8_t volume, int buffers);

// Bytes of one full output buffer.
inline constexpr std::size_t FullBufferBytes = 65280;
