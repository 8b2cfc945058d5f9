// hostile_jpeg.h: JPEG files that cost a decoder much for few bytes, and photo-sized pictures
// of every kind a user might pick, for the picture tests, the benchmarks and the fuzz seeds.
#pragma once

#include <cstdint>
#include <vector>

// A JPEG made of headers only: tables, a frame header claiming Width x Height, then `Scans`
// scan headers with no entropy data between them. A decoder still walks every block of every
// scan (and a progressive one keeps every block's coefficients), which is what makes such a
// file cheap to send and dear to decode.
struct HeaderOnlyJpeg {
  int Width = 10000;
  int Height = 10000;
  int Components = 4;        // 1 (grayscale), 3 (YCbCr) or 4 (CMYK, with an Adobe marker)
  bool Progressive = true;   // every scan a DC scan of all components; else sequential scans
                             // of the first component alone (give it 3 or 4 components)
  bool Arithmetic = false;   // arithmetic coding instead of Huffman tables
  int Scans = 1000;
  bool WithData = false;     // fill each scan with zero bits: one Huffman code per block, so
                             // that every block is really decoded (Huffman coding only)
};
std::vector<std::uint8_t> MakeHeaderOnlyJpeg(const HeaderOnlyJpeg& shape);

// A photograph-like picture (smooth colour with fine noise, so that it compresses about as
// badly as a real photograph does) encoded as a user's camera or editor would.
struct PhotoJpeg {
  int Width = 6000;
  int Height = 4000;
  bool Progressive = false;
  bool FullChroma = false;  // 4:4:4 instead of 4:2:0 (colour pictures only)
  bool Cmyk = false;        // four components, inverted, Adobe marker (what Photoshop writes)
  bool Arithmetic = false;
  int Quality = 90;
};
std::vector<std::uint8_t> MakePhotoJpeg(const PhotoJpeg& shape);
