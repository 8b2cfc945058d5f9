// lh5_stream.h: a tiny "-lh5-" stream writer for hand-built test streams.
//
// Each helper writes one field of the format exactly as the unpacker reads it, so that a test
// can spell out a stream field by field, including fields no packer would write.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lh5test {

// Bits written first-bit-first (most significant bit of each byte first).
class Bits {
 public:
  void Put(int n, unsigned value) {
    for (int i = n - 1; i >= 0; --i) {
      if (used_ == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> used_);
      used_ = (used_ + 1) % 8;
    }
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int used_ = 0;
};

// Canonical codes of `lengths` (by increasing length, then increasing symbol).
inline std::vector<unsigned> CanonicalCodes(const std::vector<int>& lengths) {
  std::vector<unsigned> codes(lengths.size());
  unsigned code = 0;
  for (int len = 1; len <= 16; ++len) {
    for (std::size_t s = 0; s < lengths.size(); ++s)
      if (lengths[s] == len) codes[s] = code++;
    code <<= 1;
  }
  return codes;
}

// A short code's lengths (code-length code: width 5, zero run after entry 3; offset code:
// width 4, no zero run): the count, then each length in 3 bits, or 111 + ones + 0 above 6.
// `zeroRunAfter3` is the 2-bit run written after the third entry (code-length code only).
inline void PutShortLengths(Bits& bits, const std::vector<int>& lengths, int width,
                            bool codeLengthCode, unsigned zeroRunAfter3 = 0) {
  bits.Put(width, static_cast<unsigned>(lengths.size()));  // count of lengths sent
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const int len = lengths[i];
    if (len <= 6)
      bits.Put(3, static_cast<unsigned>(len));
    else
      bits.Put(len - 3, (1u << (len - 3)) - 2);  // 111, then len - 7 ones, then 0
    if (codeLengthCode && i == 2) {
      bits.Put(2, zeroRunAfter3);  // zero lengths following entry 3
      i += zeroRunAfter3;
    }
  }
}

// A short code with one symbol and no bits: count 0, then the symbol.
inline void PutSingleShort(Bits& bits, int width, unsigned symbol) {
  bits.Put(width, 0);
  bits.Put(width, symbol);
}

// The code-length code used by PutSymbolLengths: length 9 (symbol 11) = 0, symbol 0 (one zero
// length) = 10, length 8 (symbol 10) = 11. Sent as 12 lengths: 2,0,0 | run of 3 zeros |
// 0,0,0,0 | 2,1 (entries 3..5 come from the run).
inline void PutCodeLengthCode(Bits& bits) {
  PutShortLengths(bits, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1}, 5, true, 3);
}

// Literal-or-length lengths (each 0, 8 or 9) through the code of PutCodeLengthCode.
inline void PutSymbolLengths(Bits& bits, const std::vector<int>& lengths) {
  bits.Put(9, static_cast<unsigned>(lengths.size()));  // count of lengths sent
  for (int len : lengths) {
    if (len == 0) bits.Put(2, 0b10);
    else if (len == 8) bits.Put(2, 0b11);
    else bits.Put(1, 0b0);
  }
}

// Literal-or-length lengths that fill the code space: every literal and every match length
// 9 bits, except the two longest matches (symbols 508, 509), 8 bits.
inline std::vector<int> FullSymbolLengths() {
  std::vector<int> lengths(510, 9);
  lengths[508] = lengths[509] = 8;
  return lengths;
}

// Offset-class lengths that fill the code space: classes 0 and 1 3 bits, the others 4.
inline std::vector<int> FullOffsetLengths() {
  std::vector<int> lengths(14, 4);
  lengths[0] = lengths[1] = 3;
  return lengths;
}

// One block with the full codes above; Literal/Match write its symbols.
class Block {
 public:
  Block(Bits& bits, unsigned symbols) : bits_(bits) {
    bits.Put(16, symbols);  // block size in symbols
    PutCodeLengthCode(bits);
    PutSymbolLengths(bits, FullSymbolLengths());
    PutShortLengths(bits, FullOffsetLengths(), 4, false);
  }
  void Literal(std::uint8_t byte) { bits_.Put(9, symbolCodes_[byte]); }
  // A match of `length` (3..256) bytes from `distance` (1..8192) bytes back.
  void Match(int length, int distance) {
    const int symbol = length + 253;
    bits_.Put(symbol >= 508 ? 8 : 9, symbolCodes_[std::size_t(symbol)]);
    const unsigned offset = unsigned(distance - 1);
    int k = 0;
    while ((offset >> k) != 0) ++k;  // offset class: its bit length
    bits_.Put(k <= 1 ? 3 : 4, offsetCodes_[std::size_t(k)]);
    if (k > 1) bits_.Put(k - 1, offset - (1u << (k - 1)));  // extra bits below the top one
  }

 private:
  Bits& bits_;
  std::vector<unsigned> symbolCodes_ = CanonicalCodes(FullSymbolLengths());
  std::vector<unsigned> offsetCodes_ = CanonicalCodes(FullOffsetLengths());
};

// A level-0 style member: header size byte H, checksum 0, `method`, packed size, unpacked size,
// time, attribute, level, name length 0; then filler up to H + 2 and the packed bytes.
inline std::vector<std::uint8_t> Member(const std::vector<std::uint8_t>& packed,
                                        std::int64_t unpackedSize, int headerSize = 20,
                                        const std::string& method = "-lh5-",
                                        std::optional<std::int64_t> packedSizeField = {}) {
  const std::int64_t packedSize = packedSizeField.value_or(std::int64_t(packed.size()));
  const std::size_t dataStart = std::size_t(headerSize) + 2;
  std::vector<std::uint8_t> m(dataStart + packed.size(), 0xEE);  // filler the unpacker skips
  m[0] = static_cast<std::uint8_t>(headerSize);
  m[1] = 0;
  for (int i = 0; i < 5; ++i) m[std::size_t(2 + i)] = static_cast<std::uint8_t>(method[std::size_t(i)]);
  for (int i = 0; i < 4; ++i) {
    m[std::size_t(7 + i)] = static_cast<std::uint8_t>(std::uint64_t(packedSize) >> (8 * i));
    m[std::size_t(11 + i)] = static_cast<std::uint8_t>(std::uint64_t(unpackedSize) >> (8 * i));
  }
  std::copy(packed.begin(), packed.end(), m.begin() + static_cast<std::ptrdiff_t>(dataStart));
  return m;
}

// What LZSS symbols produce, with zeros before the first byte: the model the streams are
// checked against.
struct Op {
  int Length;    // 1 = literal
  int Distance;  // 0 for a literal
  std::uint8_t Byte;
};

inline std::vector<std::uint8_t> Expand(const std::vector<Op>& ops, std::size_t size) {
  std::vector<std::uint8_t> out;
  for (const Op& op : ops) {
    if (op.Length == 1) {
      out.push_back(op.Byte);
    } else {
      for (int i = 0; i < op.Length; ++i) {
        const std::ptrdiff_t from = std::ptrdiff_t(out.size()) - op.Distance;
        out.push_back(from < 0 ? 0 : out[std::size_t(from)]);
      }
    }
  }
  out.resize(size);
  return out;
}


// One "-lh5-" block whose codes are as long as the format allows, so that the unpacker's paths
// for codes longer than its lookup tables are taken: literal-or-length codes of 1 to 16 bits,
// a code-length code of 1 to 16 bits and offset codes of 1 to 13 bits, each filling its code
// space exactly. The block writes bytes 0..14 as literals, a 3-byte match for every offset
// class and one 256-byte match.
struct Stream {
  std::vector<std::uint8_t> Packed;
  std::vector<Op> Ops;  // what it holds
  std::int64_t UnpackedSize = 0;
};
inline Stream LongCodesStream() {
  // Code-length code: symbols 3..17 (lengths 1..15) get lengths 1..15, symbols 2 (a long zero
  // run) and 18 (length 16) length 16.
  std::vector<int> lengthCode(19, 0);
  for (int s = 3; s <= 17; ++s) lengthCode[std::size_t(s)] = s - 2;
  lengthCode[2] = lengthCode[18] = 16;
  // Literal-or-length code: bytes 0..14 lengths 1..15, the 3-byte match (256) and the 256-byte
  // match (509) length 16.
  std::vector<int> symbolLengths(510, 0);
  for (int b = 0; b <= 14; ++b) symbolLengths[std::size_t(b)] = b + 1;
  symbolLengths[256] = symbolLengths[509] = 16;
  // Offset classes 0..12 lengths 1..13, class 13 length 13.
  std::vector<int> offsetLengths(14);
  for (int k = 0; k < 14; ++k) offsetLengths[std::size_t(k)] = std::min(k + 1, 13);

  const auto lengthCodes = CanonicalCodes(lengthCode);
  const auto symbolCodes = CanonicalCodes(symbolLengths);
  const auto offsetCodes = CanonicalCodes(offsetLengths);
  Bits bits;
  auto putLengthSymbol = [&](int s) { bits.Put(lengthCode[std::size_t(s)], lengthCodes[std::size_t(s)]); };
  const unsigned symbols = 15 + 14 + 1;
  bits.Put(16, symbols);
  PutShortLengths(bits, lengthCode, 5, true, 0);
  bits.Put(9, 510);
  auto putZeros = [&](int count) {  // runs of 20 and more with symbol 2 and 9 extra bits
    putLengthSymbol(2);
    bits.Put(9, static_cast<unsigned>(count - 20));
  };
  for (int b = 0; b <= 14; ++b) putLengthSymbol(symbolLengths[std::size_t(b)] + 2);
  putZeros(256 - 15);
  putLengthSymbol(16 + 2);
  putZeros(509 - 257);
  putLengthSymbol(16 + 2);
  PutShortLengths(bits, offsetLengths, 4, false);

  Stream out;
  for (int b = 0; b <= 14; ++b) {
    bits.Put(b + 1, symbolCodes[std::size_t(b)]);
    out.Ops.push_back({1, 0, std::uint8_t(b)});
  }
  auto match = [&](int symbol, int length, unsigned distance) {
    bits.Put(16, symbolCodes[std::size_t(symbol)]);
    const unsigned offset = distance - 1;
    int k = 0;
    while ((offset >> k) != 0) ++k;
    bits.Put(offsetLengths[std::size_t(k)], offsetCodes[std::size_t(k)]);
    if (k > 1) bits.Put(k - 1, offset - (1u << (k - 1)));
    out.Ops.push_back({length, int(distance), 0});
  };
  for (int k = 0; k < 14; ++k) match(256, 3, k == 0 ? 1u : (1u << (k - 1)) + 1);
  match(509, 256, 7);
  out.Packed = bits.Bytes();
  for (const Op& op : out.Ops) out.UnpackedSize += op.Length;
  return out;
}

}  // namespace lh5test
