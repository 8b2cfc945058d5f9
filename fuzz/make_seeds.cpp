// make_seeds.cpp: writes the seed corpus of every fuzz target, made with our own code.
//
//   make_seeds DIR   ->  DIR/gamepack, DIR/decrunch, DIR/lha, DIR/song, DIR/picture,
//                        DIR/convert
//
// Run by the build; the seeds are small so that the fuzzers start fast.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_inputs.h"
#include "fuzz/seed_songs.h"
#include "gamepack/gamepack.h"
#include "music/lh5packer.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/png_writer.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void Write(const fs::path& dir, const std::string& name, const Bytes& bytes) {
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (dir / name).string());
}

Bytes WithControl(std::uint8_t control, const Bytes& body) {
  Bytes out;
  out.reserve(body.size() + 1);
  out.push_back(control);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

struct NamedPicture {
  std::string Name;
  Bytes Jpeg;
};

std::vector<NamedPicture> Pictures() {
  std::vector<std::uint8_t> gray(24 * 20);
  for (std::size_t i = 0; i < gray.size(); ++i) gray[i] = static_cast<std::uint8_t>(i * 7);
  std::vector<std::uint8_t> inks(16 * 16 * 4);
  for (std::size_t i = 0; i < inks.size(); ++i) inks[i] = static_cast<std::uint8_t>(i * 13);
  return {
      {"baseline", EncodeJpeg(GradientPicture(32, 24), false, 60)},
      {"progressive", EncodeJpeg(GradientPicture(40, 40), true, 60)},
      {"gray", EncodeGrayJpeg(24, 20, gray, false, 60)},
      {"gray-progressive", EncodeGrayJpeg(24, 20, gray, true, 60)},
      {"cmyk-adobe", EncodeCmykJpeg(16, 16, inks, CmykStorage::AdobeInverted, 60)},
      {"ycck", EncodeCmykJpeg(16, 16, inks, CmykStorage::AdobeInvertedYcck, 60)},
      {"cmyk-plain", EncodeCmykJpeg(16, 16, inks, CmykStorage::PlainNoMarker, 60)},
      // Large enough to be decoded with DCT scaling for a board of 245 pixels.
      {"scaled", EncodeJpeg(GradientPicture(1000, 520), false, 20)},
      {"wide", EncodeJpeg(GradientPicture(300, 8), true, 40)},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  try {
    auto songs = fuzzseeds::RawSongs();
    auto pictures = Pictures();

    // Unpacker: packed songs, one long enough for several output chunks.
    Bytes longSong;
    for (int i = 0; i < 20000; ++i) longSong.push_back(static_cast<std::uint8_t>(i % 251 ^ i / 97));
    // Our packer gives matches, several code tables and blocks; the literal-only packer the
    // plainest valid stream.
    Write(root / "decrunch", "long", fuzzseeds::PackLiteralsLh5(longSong));
    Write(root / "decrunch", "long-lh5", PackLh5Member(longSong, "long.bin"));
    for (const auto& song : songs) {
      Write(root / "decrunch", song.Name, fuzzseeds::PackLiteralsLh5(song.Bytes));
      Write(root / "decrunch", song.Name + "-lh5", PackLh5Member(song.Bytes, song.Name + ".ym"));
    }

    // LHA member headers: the same members (level 0; the fuzzer finds the other levels' fields).
    fs::create_directories(root / "lha");
    for (const auto& entry : fs::directory_iterator(root / "decrunch"))
      fs::copy_file(entry.path(), root / "lha" / entry.path().filename());

    // Song loading and rendering: every variant raw and packed, looping on and off, and a few
    // other output configurations.
    for (const auto& song : songs) {
      const Bytes packed = fuzzseeds::PackLiteralsLh5(song.Bytes);
      Write(root / "song", song.Name + "-raw", WithControl(SongControl{}.Encode(), song.Bytes));
      Write(root / "song", song.Name + "-raw-loop",
            WithControl(SongControl{.Looping = true}.Encode(), song.Bytes));
      Write(root / "song", song.Name + "-packed",
            WithControl(SongControl{.Packed = true}.Encode(), packed));
      Write(root / "song", song.Name + "-packed-loop",
            WithControl(SongControl{.Packed = true, .Looping = true}.Encode(), packed));
      Write(root / "song", song.Name + "-lh5",
            WithControl(SongControl{.Packed = true, .Looping = true, .ExtraBuffers = 1}.Encode(),
                        PackLh5Member(song.Bytes, song.Name + ".ym")));
    }
    for (int output = 1; output < 8; ++output)
      Write(root / "song", "ym6-output-" + std::to_string(output),
            WithControl(SongControl{.Looping = true, .Output = output}.Encode(), songs.back().Bytes));

    // Picture path: the unscrambled JPEG behind a control byte (dimension and board size).
    for (const auto& picture : pictures)
      for (int dimension : {0, 4})
        Write(root / "picture", picture.Name + "-" + std::to_string(dimension),
              WithControl(PictureControl{.DimensionIndex = dimension, .BoardShrink = dimension}
                              .Encode(),
                          picture.Jpeg));

    // Pictures for kvx create: the JPEGs as they are, and PNGs with and without alpha.
    for (const auto& picture : pictures) Write(root / "convert", picture.Name, picture.Jpeg);
    const RgbImage gradient = GradientPicture(24, 16);
    Bytes rgba;
    for (std::size_t i = 0; i < gradient.Pixels.size(); i += 3) {
      rgba.insert(rgba.end(), gradient.Pixels.begin() + static_cast<long>(i),
                  gradient.Pixels.begin() + static_cast<long>(i) + 3);
      rgba.push_back(static_cast<std::uint8_t>(i * 5));
    }
    Write(root / "convert", "png-rgb", EncodePng(24, 16, 3, gradient.Pixels));
    Write(root / "convert", "png-rgba", EncodePng(24, 16, 4, rgba));

    // Gamepacks: sound packs of several shapes, small pictures, packed songs.
    const Bytes song = fuzzseeds::PackLiteralsLh5(songs[1].Bytes);
    const Bytes effects = PackLh5Member(songs[5].Bytes, "effects.ym");
    GamepackContent one;
    one.Description = "One level, no song";
    one.Levels = {{"Only", "", pictures[0].Jpeg, {}}};
    Write(root / "gamepack", "one-level", WriteGamepack(one));

    GamepackContent three;
    three.Description = "Three levels, a song on the second and third";
    three.Difficulty = 4;
    three.TimerIndex = 12;
    three.DimensionIndex = 4;
    three.Levels = {{"First", "", pictures[2].Jpeg, {}},
                    {"Second", "Tune", pictures[1].Jpeg, song},
                    {"Third", "Effects", pictures[4].Jpeg, effects}};
    Write(root / "gamepack", "three-levels", WriteGamepack(three));

    GamepackContent ten;
    ten.Description = "Ten levels";
    ten.TimerIndex = 1;
    ten.DimensionIndex = 0;
    for (int k = 0; k < MaxLevels; ++k)
      ten.Levels.push_back({"Level " + std::to_string(k), k % 2 ? "Song" : "",
                            pictures[k % 3].Jpeg, k % 2 ? song : Bytes{}});
    Write(root / "gamepack", "ten-levels", WriteGamepack(ten));

    // A damaged one: sizes that run past the end of the file.
    GamepackHeader damaged = BuildHeader(three);
    damaged.PictureSizes[2] = 1 << 30;
    damaged.MusicSizes[0] = -5;
    std::vector<Bytes> damagedSongs{song};
    std::vector<Bytes> damagedPictures{pictures[0].Jpeg};
    Write(root / "gamepack", "damaged",
          WriteGamepackLayout(damaged, damagedSongs, damagedPictures));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
