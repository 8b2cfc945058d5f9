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
// Main thread only; one object is reused for every song (each Decrunch replaces the data).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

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
  static constexpr int WindowSize = 8192;      // dictionary and output chunk size
  static constexpr int InputBlockSize = 8192;  // packed bytes read from the stream at a time
  static constexpr int SymbolCount = 510;      // literal-or-length alphabet: 256 bytes + 254 lengths
  static constexpr int OffsetCount = 14;       // offset classes
  static constexpr int LengthCodeCount = 19;   // code-length code alphabet
  static constexpr int TreeSize = 2 * SymbolCount - 1;

  void UnpackAll();
  void UnpackChunk(int n, std::uint8_t* window);
  int DecodeSymbol();
  int DecodeOffset();
  void ReadShortLengths(int count, int width, int zeroRunIndex);
  void ReadSymbolLengths();
  void BuildTable(int symbols, const std::uint8_t* lengths, int tableBits, std::uint16_t* table);
  void StartBits();
  void FillBits(int n);
  unsigned GetBits(int n);
  std::uint8_t NextByte();

  std::array<std::uint8_t, 22> LhaHeader{};  // the header as read (zeros past a short stream)
  std::int32_t OutputPos = 0;                // bytes written to UnpackedData so far
  std::uint16_t BitBuffer = 0;               // next 16 bits of packed data, first bit at the top
  std::uint16_t PendingByte = 0;             // input byte whose low bits are not yet in BitBuffer
  std::uint16_t PendingBits = 0;             // how many bits of PendingByte are still pending
  std::array<std::uint8_t, InputBlockSize> InputBuffer{};
  std::uint16_t InputPos = 0;                // read position in InputBuffer
  std::array<std::int16_t, TreeSize> LeftChild{};   // tree link taken on a 0 bit
  std::array<std::int16_t, TreeSize> RightChild{};  // tree link taken on a 1 bit
  std::array<std::uint16_t, 256> ShortTable{};      // 8-bit lookup: code-length code, then offsets
  std::array<std::uint8_t, LengthCodeCount> ShortLengths{};
  std::array<std::uint16_t, 4096> SymbolTable{};    // 12-bit lookup of the literal-or-length code
  std::array<std::uint8_t, SymbolCount> SymbolLengths{};
  std::uint16_t BlockRemaining = 0;          // symbols left in the current block (0 = 65,536)
  std::unique_ptr<std::uint8_t[]> UnpackedData_;  // the unpacked song, or none
  bool Failed = false;                       // a bad code table was met
  std::int32_t PackedRemaining = 0;          // packed bytes not yet taken from the stream
  std::int32_t UnpackedSize_ = 0;            // unpacked size from the header
  std::int16_t CopyRemaining = 0;            // bytes of the current match still to copy, minus 1
  std::uint16_t CopyPos = 0;                 // window position the match copies from next

  std::span<const std::uint8_t> Stream;      // the level stream being unpacked
  std::size_t StreamPos = 0;                 // read position in Stream
};
