// hostile_packs.h: the corpus of broken gamepacks, made with the gamepack writer.
//
// Each pack starts from a sound two-level pack (JPEG pictures, a packed song on level 1) and
// breaks one thing: the file's length, one header value, one blob's size, or one blob's content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamepack/gamepack.h"

namespace hostile {

using Bytes = std::vector<std::uint8_t>;

// What the damage is, which decides what a reader may do with the pack.
enum class Damage {
  NotAGamepack,  // shorter than the header: no reader can take it
  HeaderValue,   // a header value outside its range
  BlobLayout,    // a blob that is not where (or as long as) the sizes say
  BlobContent,   // a picture or song that cannot be decoded
  Tolerable,     // odd but readable: texts running past their fields, a picture cut short
                 // that the decoder completes, a song that unpacks to something unplayable
};

struct HostilePack {
  std::string Name;
  Damage Kind;
  Bytes File;
  // The header's table indices are all within their tables, so the settings dialog can describe
  // the pack; otherwise it must show its labels cleared.
  bool Describable;
};

// The sound pack every hostile one is made from: 2 levels, 4 x 4, a song on level 1.
GamepackContent SoundContent();
Bytes SoundPack();

// A small JPEG; its header can be made to claim another size.
Bytes SmallJpeg(int width = 48, int height = 40);
Bytes JpegClaimingSize(int width, int height, bool progressive = false);

// A packed YM3 song (a level-0 "-lh5-" member), and the same with another unpacked size field.
Bytes PackedSong();
Bytes PackedSongClaiming(std::uint32_t unpackedSize);

std::vector<HostilePack> HostilePacks();

// Raw songs whose every sizing or positioning field lies: short data, frame counts and loop
// frames beyond the data, digidrum tables larger than the song, drum numbers beyond the drums.
struct HostileSong {
  const char* What;
  Bytes Song;
};
std::vector<HostileSong> HostileSongs();

// Writes `bytes` to `path` (creating folders); throws on failure.
void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace hostile
