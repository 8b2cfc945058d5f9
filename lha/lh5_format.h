// lh5_format.h: the constants of the LHA "-lh5-" method and of the member header fields that
// the unpacker reads, shared by the unpacker and the packer.
//
// The method is LZSS over an 8,192-byte window. Literals and match lengths share one Huffman
// code (256 literals, then lengths 3 to 256), match offsets are coded as a class (the bit width
// of offset) plus that many bits less one, and both codes are sent at the start of every block
// through a third code for their code lengths. Codes are at most 16 bits long.
#pragma once

#include <cstdint>

namespace lh5 {

inline constexpr int WindowSize = 8192;     // the dictionary: matches reach at most this far back
inline constexpr int MinMatch = 3;
inline constexpr int MaxMatch = 256;
inline constexpr int LiteralCount = 256;
inline constexpr int SymbolCount = 510;     // literal-or-length alphabet: 256 bytes + 254 lengths
inline constexpr int MatchSymbolBias = 253;  // a match symbol s stands for length s - 253
inline constexpr int OffsetCount = 14;      // offset classes: 0, then 1..13 with k - 1 extra bits
inline constexpr int LengthCodeCount = 19;  // code-length code: 3 zero-run symbols, lengths 1..16
inline constexpr int MaxCodeLength = 16;
inline constexpr int SymbolTableBits = 12;  // direct lookup of the literal-or-length code
inline constexpr int ShortTableBits = 8;    // direct lookup of the code-length and offset codes
inline constexpr int BlockSizeBits = 16;    // symbols per block; 0 stands for 65,536
inline constexpr int MaxBlockSymbols = 65535;  // the most a packer writes into one block

// Field widths of a block's code tables.
inline constexpr int LengthCodeCountBits = 5;  // count (and single symbol) of the code-length code
inline constexpr int SymbolCountBits = 9;      // count (and single symbol) of the literal-or-length code
inline constexpr int OffsetCountBits = 4;      // count (and single symbol) of the offset code
inline constexpr int LengthCodeZeroRunAt = 3;  // after this many code-length lengths, a 2-bit zero run
inline constexpr int ShortRunBits = 4;         // code-length symbol 1: 3..18 zero lengths
inline constexpr int LongRunBits = 9;          // code-length symbol 2: 20..531 zero lengths
inline constexpr int ShortRunBase = 3;
inline constexpr int LongRunBase = 20;

// The fixed start of a level-0/1 member header, as far as the unpacker reads it.
inline constexpr int BaseHeaderBytes = 22;
inline constexpr int MethodOffset = 2;
inline constexpr int PackedSizeOffset = 7;
inline constexpr int UnpackedSizeOffset = 11;
inline constexpr char Method[] = "-lh5-";
inline constexpr int MethodBytes = 5;

}  // namespace lh5
