// make_seeds.cpp: writes the seed corpus of every fuzz target, made with our own code.
//
//   make_seeds DIR   ->  DIR/<target> for every fuzz target
//
// Run by the build; the seeds are small so that the fuzzers start fast.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_inputs.h"
#include "fuzz/seed_songs.h"
#include "gamepack/gamepack.h"
#include "lha/lh5packer.h"
#include "tests/lh5/lh5_stream.h"
#include "tests/support/hostile_jpeg.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/png_writer.h"
#include "tools/manifest.h"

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
      // Coding the decoder refuses or budgets: arithmetic, progressive CMYK and 4:4:4 photos,
      // and headers whose scans hold no data.
      {"arithmetic", MakePhotoJpeg({48, 32, false, false, false, true, 60})},
      {"arithmetic-progressive", MakePhotoJpeg({48, 32, true, false, false, true, 60})},
      {"progressive-cmyk", MakePhotoJpeg({40, 24, true, false, true, false, 60})},
      {"progressive-444", MakePhotoJpeg({40, 24, true, true, false, false, 60})},
      {"headers-progressive-cmyk", MakeHeaderOnlyJpeg({64, 48, 4, true, false, 20})},
      {"headers-sequential", MakeHeaderOnlyJpeg({64, 48, 3, false, false, 20})},
      {"headers-arithmetic", MakeHeaderOnlyJpeg({64, 48, 4, true, true, 20})},
      // Refused while decoding: one scan more than allowed, and 100 scans of a 25-megapixel
      // CMYK frame, too many blocks to visit.
      {"headers-too-many-scans", MakeHeaderOnlyJpeg({16, 16, 1, true, false, MaxScans + 1})},
      {"headers-too-many-blocks", MakeHeaderOnlyJpeg({5000, 5000, 4, true, false, MaxScans})},
  };
}

// Bytes whose frequencies follow the Fibonacci numbers, in a scrambled order: an unrestricted
// Huffman code for them is deeper than 16 bits, so our packer must limit its code lengths.
Bytes FibonacciBytes() {
  std::vector<std::uint32_t> counts = {1, 1};
  while (counts.size() < 21) counts.push_back(counts[counts.size() - 1] + counts[counts.size() - 2]);
  Bytes bytes;
  for (std::size_t b = 0; b < counts.size(); ++b) bytes.insert(bytes.end(), counts[b], std::uint8_t(b * 11));
  std::uint32_t state = 1;
  for (std::size_t i = bytes.size() - 1; i > 0; --i) {
    state = state * 1103515245u + 12345u;
    std::swap(bytes[i], bytes[(state >> 8) % (i + 1)]);
  }
  return bytes;
}

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A PNG whose header claims another size: the IHDR width and height rewritten (bytes 16 to 23)
// and its CRC made anew, so that the decoder reads the header and refuses the picture by its size.
Bytes WithPngSize(Bytes png, std::uint32_t width, std::uint32_t height) {
  const auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k)
      png[at + std::size_t(k)] = static_cast<std::uint8_t>(value >> (24 - 8 * k));
  };
  put32(16, width);
  put32(20, height);
  std::uint32_t crc = 0xFFFFFFFF;  // over the chunk type and data, bytes 12 to 28
  for (std::size_t i = 12; i < 29; ++i) {
    crc ^= png[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  put32(29, ~crc);
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: make_seeds DIR [SOURCE_DIR]\n");
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path source = argc > 2 ? fs::path(argv[2]) : fs::path();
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

    // Codes longer than the unpacker's lookup tables: a hand-built block, and our packer on
    // bytes whose best code is deeper than the format allows.
    const lh5test::Stream longCodes = lh5test::LongCodesStream();
    Write(root / "decrunch", "long-codes", lh5test::Member(longCodes.Packed, longCodes.UnpackedSize));
    Write(root / "decrunch", "fibonacci-lh5", PackLh5Member(FibonacciBytes(), "fibonacci.bin"));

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
    Write(root / "convert", "png-too-many-pixels",
          WithPngSize(EncodePng(24, 16, 3, gradient.Pixels), 8000, 8000));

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

    // Texts beyond Windows-1252: a text section after the last picture.
    GamepackContent utf8 = three;
    utf8.Description = "\u6771\u4eac \u2014 three levels";
    utf8.Levels[1].ScreenName = "\u30bf\u30ef\u30fc";
    utf8.Levels[2].MusicName = "\u3055\u304f\u3089";
    Write(root / "gamepack", "utf8-texts", WriteGamepack(utf8));

    // A damaged one: sizes that run past the end of the file.
    GamepackHeader damaged = BuildHeader(three);
    damaged.PictureSizes[2] = 1 << 30;
    damaged.MusicSizes[0] = -5;
    std::vector<Bytes> damagedSongs{song};
    std::vector<Bytes> damagedPictures{pictures[0].Jpeg};
    Write(root / "gamepack", "damaged",
          WriteGamepackLayout(damaged, damagedSongs, damagedPictures));

    // The same gamepacks for kvx info and extract, and for the game's header check.
    for (const char* target : {"tool_pack", "header_check"}) {
      fs::create_directories(root / target);
      for (const auto& entry : fs::directory_iterator(root / "gamepack"))
        fs::copy_file(entry.path(), root / target / entry.path().filename());
    }

    // Manifests: what extract writes for packs like the ones above, and a hand-written one with
    // every key, comments and escapes.
    Manifest manifest;
    manifest.Description = "Three levels \u00e9t\u00e9 \"quoted\"";
    manifest.Difficulty = 4;
    manifest.TimerIndex = 12;
    manifest.DimensionIndex = 4;
    for (int k = 0; k < 3; ++k) {
      ManifestLevel level;
      level.Title = "Level " + std::to_string(k);
      level.Picture = "level-" + std::to_string(k) + ".jpg";
      if (k > 0) {
        level.SongTitle = "Tune";
        level.Song = "level-" + std::to_string(k) + ".lzh";
      }
      manifest.Levels.push_back(level);
    }
    const std::string formatted = FormatManifest(manifest);
    Write(root / "manifest", "formatted", Bytes(formatted.begin(), formatted.end()));
    const std::string handWritten =
        "# a pack\ndescription = 'literal \\ string'\ndifficulty = \"Hard\"\ncountdown = \"5:00\"\n"
        "dimension = 7\n\n[[level]]\ntitle = \"\"\"multi\nline\"\"\"\npicture = \"a.jpg\"\n"
        "song_title = \"T\\u00fcne\"\nsong = \"a.ym\"  # comment\n[[level]]\npicture = \"b.jpg\"\n";
    Write(root / "manifest", "hand-written", Bytes(handWritten.begin(), handWritten.end()));
    // The picture settings, for the pack and for one level, in range and out of it, and letters
    // beyond ASCII in and out of strings (first after a line-ending backslash, and in a key).
    const std::string pictureSettings =
        "description = \"\"\"Une \\\n   \u00e9cole\"\"\"\ndifficulty = \"Easy\"\ncountdown = \"none\"\n"
        "dimension = 4\nfit = \"crop\"\njpeg_quality = 85\n[[level]]\ntitle = '\u00c9t\u00e9'\n"
        "picture = \"a.png\"\nfit = \"Stretch\"\njpeg_quality = 0\n[[level]]\npicture = \"b.jpg\"\n"
        "fit = 3\njpeg_quality = \"high\"\n";
    Write(root / "manifest", "picture-settings", Bytes(pictureSettings.begin(), pictureSettings.end()));
    const std::string accentedKey = "description = \"x\"\ndur\u00e9e = 1\n";
    Write(root / "manifest", "accented-key", Bytes(accentedKey.begin(), accentedKey.end()));

    // Scores: the shipped songs' scores (when the build names the source folder) and a small
    // one with every command.
    const std::string everyCommand =
        "#title Every command\n#author kvx\n#format YM5\nA t140 l8 o4 v12 c d+ e- f# g4. a8.. b\n"
        "B s8 m300 q6 k3 w5 y3 n40 n0 r & [c > c <]3 $\nC <c2 &c4 [[d e]2 f]2 ; comment\n";
    Write(root / "score", "every-command", Bytes(everyCommand.begin(), everyCommand.end()));
    if (!source.empty() && fs::is_directory(source / "gamepacks" / "songs"))
      for (const auto& entry : fs::directory_iterator(source / "gamepacks" / "songs"))
        if (entry.path().extension() == ".mml") {
          const std::string text = ReadText(entry.path());
          Write(root / "score", entry.path().stem().string(), Bytes(text.begin(), text.end()));
        }

    // Song files named on the command line: raw and packed songs, strict and forced, and a
    // member cut short.
    for (const auto& song : songs) {
      Write(root / "song_file", song.Name + "-raw", WithControl(0, song.Bytes));
      const Bytes packed = PackLh5Member(song.Bytes, song.Name + ".ym");
      Write(root / "song_file", song.Name + "-lh5", WithControl(0, packed));
      Write(root / "song_file", song.Name + "-cut-forced",
            WithControl(1, Bytes(packed.begin(), packed.begin() + long(packed.size() / 2))));
    }

    // The packer: songs, the long-code bytes, text and runs.
    for (const auto& song : songs) Write(root / "packer", song.Name, song.Bytes);
    Write(root / "packer", "fibonacci", FibonacciBytes());
    Write(root / "packer", "text", Bytes(everyCommand.begin(), everyCommand.end()));
    Write(root / "packer", "zeros", Bytes(3000, 0));
    Write(root / "packer", "empty", {});

    // Settings files: what the game writes, and odd ones.
    const std::string settings =
        "[General]\nPlayMusic=1\nPlaySoundFX=0\nOnTop=1\nMusicVolume=128\nSlideSpeed=10\n"
        "GamepackName=/home/player/packs/sunday.kvx\n";
    Write(root / "settings", "written", Bytes(settings.begin(), settings.end()));
    const std::string oddSettings =
        "[General]\nGamepackName=\"quoted, with \\\"escapes\\\" and \\x41\"\nMusicVolume=@Variant(\\0\\0\\0\\x2)\n"
        "SlideSpeed=1, 2, 3\n[Other%20Group]\nkey\\with=value\n";
    Write(root / "settings", "odd", Bytes(oddSettings.begin(), oddSettings.end()));

    // Records files: what the game writes, and one with keys it does not know.
    const std::string records =
        "{\n  \"format\": \"kelvaro-records\",\n  \"version\": 1,\n  \"packs\": [\n    {\"file\": \"default.kvx\", "
        "\"hash\": \"0123456789abcdef\", \"levels\": {\"1\": {\"moves\": {\"value\": 31, \"date\": \"2026-12-24\"}, "
        "\"time\": {\"value\": 95, \"date\": \"2026-12-24\"}, \"hinted_moves\": {\"value\": 20, \"date\": "
        "\"2026-12-25\"}}, \"12\": {\"hinted_time\": {\"value\": 7, \"date\": \"2026-12-26\"}}}}\n  ]\n}\n";
    Write(root / "records", "written", Bytes(records.begin(), records.end()));
    const std::string oddRecords =
        R"({"format":"kelvaro-records","extra":[[{"a":[null,true,1.5e300]}]],"version":1,"packs":[)"
        R"({"file":"a.kvx","hash":"1","levels":{}},{"file":"a.kvx","hash":"2","levels":{"3":{}}}]})";
    Write(root / "records", "odd", Bytes(oddRecords.begin(), oddRecords.end()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
