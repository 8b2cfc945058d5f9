// hostile_jpeg.cpp: header-only JPEGs written byte by byte, photo-like JPEGs with libjpeg.
#include "tests/support/hostile_jpeg.h"

#include "tests/support/jpeg_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

// A marker segment: FF, the marker, the 16-bit length (which counts itself), the payload.
void Segment(Bytes& out, std::uint8_t marker, const Bytes& payload) {
  out.push_back(0xFF);
  out.push_back(marker);
  Put16(out, static_cast<int>(payload.size()) + 2);
  out.insert(out.end(), payload.begin(), payload.end());
}

}  // namespace

Bytes MakeHeaderOnlyJpeg(const HeaderOnlyJpeg& shape) {
  Bytes out = {0xFF, 0xD8};
  if (shape.Components == 4)  // "Adobe", version 100, no flags, transform 0 (plain CMYK)
    Segment(out, 0xEE, {'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 0});
  Bytes quantisation = {0x00};  // 8-bit table 0, every step 1
  quantisation.resize(65, 1);
  Segment(out, 0xDB, quantisation);

  // SOF0 baseline, SOF2 progressive; SOF9 and SOF10 the same with arithmetic coding.
  const std::uint8_t frame = shape.Arithmetic ? (shape.Progressive ? 0xCA : 0xC9)
                                              : (shape.Progressive ? 0xC2 : 0xC0);
  Bytes sof = {8};
  Put16(sof, shape.Height);
  Put16(sof, shape.Width);
  sof.push_back(static_cast<std::uint8_t>(shape.Components));
  for (int c = 0; c < shape.Components; ++c) {
    sof.push_back(static_cast<std::uint8_t>(c + 1));  // component id
    sof.push_back(0x11);                              // no subsampling
    sof.push_back(0);                                 // quantisation table 0
  }
  Segment(out, frame, sof);

  if (!shape.Arithmetic) {
    // DC table 0 and AC table 0, each one code of length 1 (category 0, end of block).
    Bytes tables;
    for (std::uint8_t tableClass : {0x00, 0x10}) {
      tables.push_back(tableClass);
      tables.push_back(1);
      tables.insert(tables.end(), 15, 0);
      tables.push_back(0);
    }
    Segment(out, 0xC4, tables);
  }

  // Progressive: a DC first scan of every component, again and again; libjpeg accepts the
  // repeats without a warning. Sequential: the first component alone, again and again.
  const int inScan = shape.Progressive ? shape.Components : 1;
  Bytes sos = {static_cast<std::uint8_t>(inScan)};
  for (int c = 0; c < inScan; ++c) {
    sos.push_back(static_cast<std::uint8_t>(c + 1));
    sos.push_back(0x00);  // DC table 0, AC table 0
  }
  sos.push_back(0);                                          // Ss
  sos.push_back(shape.Progressive ? 0 : 63);                 // Se
  sos.push_back(0);                                          // Ah, Al
  // With data: the one code of length 1 is a zero bit, so a zero byte holds eight blocks.
  const std::int64_t blocks = std::int64_t{(shape.Width + 7) / 8} * ((shape.Height + 7) / 8) * inScan;
  const std::size_t dataBytes = shape.WithData ? static_cast<std::size_t>(blocks / 8 + 1) : 0;
  for (int s = 0; s < shape.Scans; ++s) {
    Segment(out, 0xDA, sos);
    out.insert(out.end(), dataBytes, 0);
  }
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

Bytes MakePhotoJpeg(const PhotoJpeg& shape) {
  const int components = shape.Cmyk ? 4 : 3;
  Bytes pixels(static_cast<std::size_t>(shape.Width) * shape.Height * components);
  std::uint32_t noise = 12345;
  std::size_t i = 0;
  for (int y = 0; y < shape.Height; ++y)
    for (int x = 0; x < shape.Width; ++x)
      for (int c = 0; c < components; ++c) {
        noise = noise * 1664525u + 1013904223u;
        const int smooth = c == 0 ? x * 255 / shape.Width
                                  : c == 1 ? y * 255 / shape.Height : ((x + y) / 7) % 256;
        const int value = smooth + static_cast<int>(noise >> 27) - 16;
        pixels[i++] = static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
      }
  return EncodePixels(shape.Width, shape.Height, components, pixels, shape.Progressive,
                      shape.FullChroma && !shape.Cmyk, shape.Arithmetic, shape.Quality);
}
