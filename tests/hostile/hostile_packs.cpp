// hostile_packs.cpp: building the broken gamepacks.
#include "tests/hostile/hostile_packs.h"

#include <climits>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "fuzz/seed_songs.h"
#include "music/ym_writer.h"
#include "tests/support/jpeg_writer.h"

namespace hostile {
namespace {

// Builds gamepacks and songs that are damaged in one chosen way, for the tests that feed them to
// the readers and the player. A pack starts as sound content, is split into a header and its blobs
// held here side by side, is changed by a small callback, and is then laid out as file bytes.
// Because header and blobs are separate, a change can touch one and leave the other, which makes
// the sizes lie. Song cases are put together from a header and unrelated data in the same spirit.
// Nothing is shared between cases: they start from fresh parts, so their order doesn't matter.
struct Parts {
  GamepackHeader Header;
  std::vector<Bytes> Songs;
  std::vector<Bytes> Pictures;
};

// Songs and Pictures are indexed by level here, like MusicSizes and PictureSizes in the header.
// The empty entry put in front stands for level 0, so the packed song lands in Songs[1]; without
// it the changes below that write Songs[1] would be out of range.
Parts SoundParts() {
  GamepackContent content = SoundContent();
  Parts parts{BuildHeader(content), {}, {}};
  for (const auto& level : content.Levels) {
    if (!level.Song.empty()) parts.Songs.push_back(level.Song);
    parts.Pictures.push_back(level.Picture);
  }
  // BuildHeader counts song slots up to the last level with a song: level 0 has none.
  parts.Songs.insert(parts.Songs.begin(), Bytes{});
  return parts;
}

Bytes Layout(const Parts& parts) {
  return WriteGamepackLayout(parts.Header, parts.Songs, parts.Pictures);
}

// `change` edits the parts in place before they are laid out. `kind` and `describable` are only
// recorded, not checked against the result, so the caller must pick the ones that fit the damage:
// the tests choose their expected status by Kind.
template <typename Change>
HostilePack Broken(std::string name, Damage kind, bool describable, Change change) {
  Parts parts = SoundParts();
  change(parts);
  return {std::move(name), kind, Layout(parts), describable};
}

}  // namespace

// Level 0 has no song and level 1 has one, so packs made from this cover both cases. The changes
// below count on exactly this shape: two pictures, with the song in slot 1.
GamepackContent SoundContent() {
  GamepackContent content;
  content.Description = "A sound pack that the hostile ones are made from";
  content.Difficulty = 2;
  content.TimerIndex = 3;
  content.DimensionIndex = 1;
  content.Levels = {{"Plain", "", SmallJpeg(48, 40), {}},
                    {"With song", "Seed tune", SmallJpeg(40, 64), PackedSong()}};
  return content;
}

Bytes SoundPack() { return WriteGamepack(SoundContent()); }

Bytes SmallJpeg(int width, int height) { return EncodeJpeg(GradientPicture(width, height)); }

// The image data stays that of a 16 x 16 picture; only the size fields change. They are 16 bits
// wide, so a side above 65,535 would lose its upper bits.
Bytes JpegClaimingSize(int width, int height, bool progressive) {
  Bytes jpeg = EncodeJpeg(GradientPicture(16, 16), progressive);
  // The frame header: FF C0 (baseline) or C2 (progressive), length (2), precision (1),
  // height (2), width (2).
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      // High byte first: 60,000 is 0xEA60, stored as EA then 60. The loop's bound of i + 8 keeps
      // these four writes inside the data.
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  throw std::logic_error("no frame header in the encoded JPEG");
}

// The seed is found by its name, so renaming "ym3" among the seed songs makes this throw instead
// of quietly packing another format.
Bytes PackedSong() {
  for (auto& song : fuzzseeds::RawSongs())
    if (song.Name == "ym3") return fuzzseeds::PackLiteralsLh5(song.Bytes);
  throw std::logic_error("no YM3 seed song");
}

// The size field takes bytes 11 to 14, low byte first: 0xFFFFFFF0 is stored as F0 FF FF FF. The
// packed data stays as it was, so only the claim is wrong.
Bytes PackedSongClaiming(std::uint32_t unpackedSize) {
  Bytes song = PackedSong();
  for (int i = 0; i < 4; ++i) song[11 + i] = static_cast<std::uint8_t>(unpackedSize >> (8 * i));
  return song;
}

namespace {

// A "YM5!"/"YM6!" header followed by `rest` as it is (drums, texts and frames, or not).
Bytes EffectSong(const Ym56Header& header, const Bytes& rest) {
  Bytes out;
  // The header is written without a look at `rest`, which lets frame, drum and extra-data counts
  // disagree with what follows.
  AppendYm56Header(out, header);
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

// Name, author and comment, one letter each with its closing zero: six bytes.
Bytes Texts() { return {'n', 0, 'a', 0, 'c', 0}; }

// Frames that start every effect kind on every voice, with drum numbers beyond any drum.
Bytes EffectFrames(int count, bool interleaved) {
  Bytes frames(static_cast<std::size_t>(count) * 16);
  for (int f = 0; f < count; ++f)
    for (int r = 0; r < 16; ++r) {
      std::uint8_t v = 0;
      switch (r) {
        case 1: v = static_cast<std::uint8_t>(0x30 | (f % 4) << 6); break;  // voice C, any kind
        // The kind bits run one step ahead of those in register 1, so the two slots never start
        // the same kind in one frame: frame 0 has 0x30 and 0x50, frame 3 has 0xF0 and 0x10.
        case 3: v = static_cast<std::uint8_t>(0x10 | ((f + 1) % 4) << 6); break;
        case 6: v = 0xE0; break;
        case 8: v = 0xFF; break;   // Slot2 prescaler 7, drum/level 31
        case 9: v = 0x1F; break;
        case 10: v = 0x1F; break;
        case 13: v = 0x0A; break;
        case 14: v = 1; break;
        case 15: v = 255; break;
        default: v = static_cast<std::uint8_t>(f * 7 + r);
      }
      // Interleaved data holds all values of register 0, then all of register 1, and so on. With 8
      // frames, register 3 of frame 2 goes to 3 * 8 + 2 = 26, or to 2 * 16 + 3 = 35 when stored
      // frame after frame.
      frames[interleaved ? r * count + f : f * 16 + r] = v;
    }
  return frames;
}

}  // namespace

std::vector<HostileSong> HostileSongs() {
  auto concat = [](std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // `n` must not exceed the length, or resize would pad with zeros instead of cutting.
  auto prefix = [](Bytes bytes, std::size_t n) {
    bytes.resize(n);
    return bytes;
  };
  // A drum is its size in four bytes, high byte first, then its samples: here 4, then 1 2 3 4.
  Bytes drum = {0, 0, 0, 4, 1, 2, 3, 4};
  // song_test.cpp picks four of these by their exact text: "empty", "three bytes", "YM3b shorter
  // than its loop field" and "YM6 header cut short". Rewording one would silently drop it from
  // that check.
  std::vector<HostileSong> cases = {
      {"empty", {}},
      {"three bytes", {'Y', 'M', '3'}},
      {"YM3 magic only", {'Y', 'M', '3', '!'}},
      {"YM3 with 13 bytes of frames", concat({{'Y', 'M', '3', '!'}, Bytes(13, 1)})},
      {"YM3b shorter than its loop field", {'Y', 'M', '3', 'b', 1, 2, 3}},
      {"YM3b with a loop far past the end", concat({{'Y', 'M', '3', 'b'}, Bytes(28, 5),
                                                     {0xFF, 0xFF, 0xFF, 0x7F}})},
      {"YM6 header cut short", prefix(EffectSong({.FrameCount = 8}, {}), 20)},
      {"YM6 with no frames", EffectSong({.FrameCount = 0}, Texts())},
      {"YM6 frame count far beyond the data", EffectSong({.FrameCount = 0x7FFFFFFF}, concat({Texts(), EffectFrames(4, false)}))},
      {"YM6 negative frame count", EffectSong({.FrameCount = 0x80000000}, concat({Texts(), EffectFrames(4, true)}))},
      {"YM6 loop at the frame count", EffectSong({.FrameCount = 8, .LoopFrame = 8}, concat({Texts(), EffectFrames(8, true)}))},
      {"YM6 loop far beyond", EffectSong({.FrameCount = 8, .LoopFrame = 0x7FFFFFFF}, concat({Texts(), EffectFrames(8, false)}))},
      {"YM6 65,535 digidrums in a few bytes", EffectSong({.FrameCount = 8, .DrumCount = 0xFFFF}, concat({drum, drum}))},
      {"YM6 drum larger than the data", EffectSong({.FrameCount = 8, .DrumCount = 1}, {0x7F, 0xFF, 0xFF, 0xFF, 1, 2})},
      {"YM6 drum of negative size", EffectSong({.FrameCount = 8, .DrumCount = 1}, concat({{0xFF, 0xFF, 0xFF, 0xF0}, Texts(), EffectFrames(8, true)}))},
      {"YM6 empty drum, drum numbers beyond it", EffectSong({.FrameCount = 8, .DrumCount = 1}, concat({{0, 0, 0, 0}, Texts(), EffectFrames(16, true)}))},
      {"YM6 one drum, frame after frame", EffectSong({.FrameCount = 8, .Attributes = 0, .DrumCount = 1}, concat({drum, Texts(), EffectFrames(16, false)}))},
      {"YM6 extra data past the end", EffectSong({.FrameCount = 8, .ExtraSize = 0xFFFF}, Texts())},
      {"YM6 texts without their zero bytes", EffectSong({.FrameCount = 8}, {'a', 'b', 'c'})},
      {"YM5 every effect, drums beyond the table", EffectSong({.Ym6 = false, .FrameCount = 16, .DrumCount = 1},
                                                            concat({drum, Texts(), EffectFrames(16, true)}))},
      {"YM5 frames cut in the middle", EffectSong({.Ym6 = false, .FrameCount = 16, .Attributes = 0},
                                                 concat({Texts(), prefix(EffectFrames(16, false), 100)}))},
  };
  return cases;
}

// The names also serve as file names in the info test, so they must be valid ones. There
// NotAGamepack must give status 2, Tolerable 0 or 1, and the other kinds 1.
std::vector<HostilePack> HostilePacks() {
  using D = Damage;
  std::vector<HostilePack> packs;
  Bytes sound = SoundPack();
  packs.push_back({"empty", D::NotAGamepack, {}, false});
  // The length must stay below what ParseHeader needs, since the blob test expects it to return
  // nothing for this kind.
  packs.push_back({"short-1382", D::NotAGamepack, Bytes(sound.begin(), sound.begin() + 1382), false});

  auto header = [&](std::string name, bool describable, auto change) {
    packs.push_back(Broken(std::move(name), D::HeaderValue, describable,
                           [&](Parts& p) { change(p.Header); }));
  };
  header("level-count-0", true, [](GamepackHeader& h) { h.LevelCount = 0; });
  header("level-count-11", true, [](GamepackHeader& h) { h.LevelCount = 11; });
  header("level-count-negative", true, [](GamepackHeader& h) { h.LevelCount = INT_MIN; });
  header("music-count-11", true, [](GamepackHeader& h) { h.MusicCount = 11; });
  header("music-count-negative", true, [](GamepackHeader& h) { h.MusicCount = -1; });
  header("dimension-5", false, [](GamepackHeader& h) { h.DimensionIndex = 5; });
  header("dimension-negative", false, [](GamepackHeader& h) { h.DimensionIndex = -1; });
  header("dimension-min", false, [](GamepackHeader& h) { h.DimensionIndex = INT_MIN; });
  header("timer-13", false, [](GamepackHeader& h) { h.TimerIndex = 13; });
  header("timer-negative", false, [](GamepackHeader& h) { h.TimerIndex = -1; });
  header("difficulty-5", false, [](GamepackHeader& h) { h.Difficulty = 5; });
  header("difficulty-negative", false, [](GamepackHeader& h) { h.Difficulty = -3; });

  // These changes leave sizes and blobs out of step on purpose; changes to a blob's content go
  // through the helpers further down, which keep the two equal.
  auto layout = [&](std::string name, auto change) {
    packs.push_back(Broken(std::move(name), D::BlobLayout, true, change));
  };
  layout("picture-size-negative", [](Parts& p) { p.Header.PictureSizes[0] = -1; });
  layout("picture-size-min", [](Parts& p) { p.Header.PictureSizes[1] = INT_MIN; });
  layout("picture-size-huge", [](Parts& p) { p.Header.PictureSizes[0] = INT_MAX; });
  layout("music-size-negative", [](Parts& p) { p.Header.MusicSizes[1] = -100; });
  layout("music-size-huge", [](Parts& p) { p.Header.MusicSizes[1] = INT_MAX; });
  // Two of these sizes already add up to 4,294,967,294, which wraps to -2 in a signed 32-bit sum.
  // Both counts are raised to MaxLevels so that every slot is in use.
  layout("sizes-overflow-32-bits", [](Parts& p) {
    for (int k = 0; k < MaxLevels; ++k) {
      p.Header.MusicSizes[k] = INT_MAX;
      p.Header.PictureSizes[k] = INT_MAX;
    }
    p.Header.MusicCount = MaxLevels;
    p.Header.LevelCount = MaxLevels;
  });
  layout("picture-past-end", [](Parts& p) { p.Header.PictureSizes[1] = p.Header.PictureSizes[1] + 5000; });
  layout("song-past-end", [](Parts& p) {
    p.Header.MusicSizes[1] = 3000;
    // With the pictures left in, their bytes could fill up the 3,000 claimed for the song.
    p.Pictures.clear();
  });
  layout("no-blobs", [](Parts& p) {
    p.Songs.clear();
    p.Pictures.clear();
  });
  {
    Bytes cut(sound.begin(), sound.end() - 300);  // ends inside the last picture
    packs.push_back({"cut-in-last-picture", D::BlobLayout, cut, true});
  }

  auto content = [&](std::string name, auto change) {
    packs.push_back(Broken(std::move(name), D::BlobContent, true, change));
  };
  // Size and bytes change together, so the blobs after this one are still found and only the
  // content is at fault.
  auto resized = [](Parts& p, int level, Bytes picture) {
    p.Header.PictureSizes[level] = static_cast<std::int32_t>(picture.size());
    p.Pictures[level] = std::move(picture);
  };
  content("picture-not-jpeg", [&](Parts& p) {
    std::string text = "This is not a picture, just some text in a gamepack.";
    resized(p, 0, Bytes(text.begin(), text.end()));
  });
  // The last level's picture, so that nothing follows it (an empty picture before another one
  // reads the next picture, which is a sound load).
  content("picture-empty", [&](Parts& p) { resized(p, 1, {}); });
  // Either side fits its 16-bit field, but the product, 3,600,000,000 pixels, is more than a
  // signed 32-bit integer holds.
  content("picture-60000-square", [&](Parts& p) { resized(p, 0, JpegClaimingSize(60000, 60000)); });
  auto song = [](Parts& p, Bytes bytes) {
    p.Header.MusicSizes[1] = static_cast<std::int32_t>(bytes.size());
    p.Songs[1] = std::move(bytes);
  };
  content("song-not-lha", [&](Parts& p) {
    std::string text = "YM3! raw song bytes, but not packed as an LHA member at all......";
    song(p, Bytes(text.begin(), text.end()));
  });
  content("song-huge-unpacked", [&](Parts& p) { song(p, PackedSongClaiming(0x7FFFFFFF)); });
  // As a signed 32-bit number this size is -16.
  content("song-negative-unpacked", [&](Parts& p) { song(p, PackedSongClaiming(0xFFFFFFF0)); });
  auto tolerable = [&](std::string name, auto change) {
    packs.push_back(Broken(std::move(name), D::Tolerable, true, change));
  };
  tolerable("picture-cut-short", [&](Parts& p) {
    Bytes jpeg = SmallJpeg(64, 64);
    jpeg.resize(jpeg.size() / 2);
    resized(p, 1, jpeg);
  });
  // Just under the pixel cap, progressive: the decoder holds every coefficient (a few hundred
  // MB) and fills the missing scans in grey.
  tolerable("picture-progressive-10000-square",
            [&](Parts& p) { resized(p, 0, JpegClaimingSize(10000, 10000, true)); });
  tolerable("song-header-only", [&](Parts& p) {
    Bytes b = PackedSong();
    // Byte 0 is the header size and the packed data starts two bytes after it, so this keeps the
    // header and drops all packed data; a first byte of 20 leaves 22 bytes. The unpacker reads
    // missing data as zero bits, so this can still unpack.
    b.resize(b[0] + 2);
    song(p, b);
  });

  // Texts whose length bytes run past their fields and hold every byte value.
  tolerable("texts-garbage", [](Parts& p) {
    // Going through raw bytes reaches the length bytes and the padding of the texts alike. It
    // relies on the field order: whatever lies between Description and PictureSizes is
    // overwritten.
    auto* bytes = reinterpret_cast<std::uint8_t*>(&p.Header);
    for (std::size_t i = offsetof(GamepackHeader, Description);
         i < offsetof(GamepackHeader, PictureSizes); ++i)
      bytes[i] = static_cast<std::uint8_t>(255 - i);
  });
  return packs;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  auto parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, and there is no folder to create for it.
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too: it sets the stream's fail state, and the write then does
  // nothing.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace hostile
