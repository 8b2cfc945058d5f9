// decruncher.h: the "-lh5-" unpacker of packed songs.
//
// A packed song is an LHA member: a header whose first byte H is the header size (the packed
// data starts at H + 2), the method id "-lh5-" at offset 2, the packed size at 7 and the
// unpacked size at 11 (little-endian). Decrunch never reads outside `levelStream`.
//
// The method is LZSS over an 8,192-byte window; literals and match lengths share one Huffman
// code, match offsets have another, and both are sent anew (through a third, code-length code)
// at the start of every block. Packed data that ends early, or a packed size smaller than the
// data needs, reads as zero bits from there on; decoding still produces UnpackedSize bytes.
// Unpacking fails (and keeps nothing) when the method id is not "-lh5-", when the unpacked size
// is negative or above MaxUnpackedSize, or when a block's code tables are bad: lengths that do
// not fill the code space exactly, more lengths than the code has symbols, a length above 16,
// or a single-symbol code naming a symbol outside its alphabet.
//
// The song is decoded straight into its buffer (the buffer is the dictionary); matches that
// reach back before the first byte read zeros.
//
// Main thread only; one object is reused for every song (each Decrunch replaces the data).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "lha/lh5_format.h"

class CYmDecruncher {
 public:
  // The biggest real YM songs unpack to a few megabytes; a header asking for more than this is
  // treated as damaged rather than allowed to reserve memory (and the time to fill it).
  static constexpr std::int32_t MaxUnpackedSize = 16 * 1024 * 1024;

  CYmDecruncher();
  virtual ~CYmDecruncher();
  CYmDecruncher(const CYmDecruncher&) = delete;
  CYmDecruncher& operator=(const CYmDecruncher&) = delete;

  // Unpacks the song at the start of `levelStream`; false (and no data kept) on failure.
  bool Decrunch(std::span<const std::uint8_t> levelStream);

  const std::uint8_t* UnpackedData() const;  // null until a Decrunch succeeds
  std::uint8_t* UnpackedData();              // the parser converts drum samples in place
  std::int32_t UnpackedSize() const;         // bytes at UnpackedData()

 private:
  static constexpr int TreeSize = 2 * lh5::SymbolCount - 1;

  bool UnpackAll();
  bool ReadBlockTables();
  bool ReadShortLengths(int count, int width, int zeroRunIndex);
  bool ReadSymbolLengths();
  bool BuildTable(int symbols, const std::uint8_t* lengths, int tableBits, std::uint16_t* table);
  // Follows the tree from `node` with the code bits of `bits16` from `mask` down.
  unsigned WalkTree(unsigned node, unsigned symbols, unsigned mask, unsigned bits16) const;
  template <std::size_t N>
  static void FillEntries(std::array<std::uint16_t, N>& entries, const std::uint16_t* table,
                          const std::uint8_t* lengths, unsigned symbols);

  // Bit reader: Buffer holds the next Count bits of packed data at its top (bits below them
  // are either zero or the bits that follow). Past the packed data it supplies zero bits for
  // ever. A plain value, so that the decoding loop can keep a copy in registers.
  struct BitReader {
    std::uint64_t Buffer = 0;
    int Count = 0;
    const std::uint8_t* Pos = nullptr;  // next packed byte not yet in Buffer
    const std::uint8_t* End = nullptr;  // end of the packed data (and of the stream)

    void Refill();  // at least 56 bits afterwards
    unsigned Peek16() const { return unsigned(Buffer >> 48); }
    void Drop(int n) { Buffer <<= n; Count -= n; }
    unsigned Get(int n);  // n <= 16
  };
  unsigned GetBits(int n) { return Bits.Get(n); }

  BitReader Bits;
  std::array<std::int16_t, TreeSize> LeftChild{};   // tree link taken on a 0 bit
  std::array<std::int16_t, TreeSize> RightChild{};  // tree link taken on a 1 bit
  std::array<std::uint16_t, 1 << lh5::ShortTableBits> ShortTable{};  // code-length code, then offsets
  std::array<std::uint8_t, lh5::LengthCodeCount> ShortLengths{};
  std::array<std::uint16_t, 1 << lh5::SymbolTableBits> SymbolTable{};  // literal-or-length code
  std::array<std::uint8_t, lh5::SymbolCount> SymbolLengths{};
  // The lookup tables again with each entry's code length beside its symbol (length << 9 |
  // symbol), so that a short code takes one load; NoEntry where the tree takes over.
  static constexpr std::uint16_t NoEntry = 0xFFFF;
  std::array<std::uint16_t, 1 << lh5::SymbolTableBits> SymbolEntries{};
  std::array<std::uint16_t, 1 << lh5::ShortTableBits> OffsetEntries{};
  std::uint16_t BlockRemaining = 0;  // symbols in the block whose tables were read last (0 = 65,536)

  std::unique_ptr<std::uint8_t[]> UnpackedData_;  // the unpacked song, or none
  std::int32_t UnpackedSize_ = 0;                 // unpacked size from the header
};
