// seed_songs.h: small YM songs of every variant and a literal-only LH5 packer, for the seed
// corpora of the fuzz targets.
//
// The songs are written from the format's layout so that every parser branch and every effect
// kind of the sequencer is reachable from a seed; they are not meant to sound good.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzzseeds {

struct NamedBytes {
  std::string Name;
  std::vector<std::uint8_t> Bytes;
};

// Raw (unpacked) songs: "YM2!", "YM3!", "YM3b", "YM5!" (interleaved and frame by frame, with a
// SID voice and a digidrum) and "YM6!" (both layouts, with all four effect kinds).
std::vector<NamedBytes> RawSongs();

// A level-0 LHA member holding `data` packed with the "-lh5-" method, in one block of literals
// with fixed 8-bit codes (the smallest valid encoder; the fuzzer finds matches by itself).
std::vector<std::uint8_t> PackLiteralsLh5(const std::vector<std::uint8_t>& data,
                                          const std::string& memberName = "song.ym");

}  // namespace fuzzseeds
