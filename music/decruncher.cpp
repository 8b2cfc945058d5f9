// decruncher.cpp: the "-lh5-" unpacker of packed songs.
#include "music/decruncher.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace lh5;

std::int32_t ReadInt32(const std::uint8_t* bytes) {
  const std::uint32_t value = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                              std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
  return static_cast<std::int32_t>(value);
}

// Copies a match of `length` bytes from `distance` (1..8,192) back to `out`, cut at `end`;
// bytes before `begin` read as zeros. Returns the new write position.
std::uint8_t* CopyMatch(std::uint8_t* out, const std::uint8_t* begin, const std::uint8_t* end,
                        std::size_t distance, std::size_t length) {
  // Wide copies may write up to 15 bytes past the match; those bytes are produced again later.
  constexpr std::size_t Slack = 16;
  const std::size_t room = std::size_t(end - out);
  if (distance <= std::size_t(out - begin) && room >= length + Slack) {
    const std::uint8_t* from = out - distance;
    std::uint8_t* const stop = out + length;
    if (distance >= 16) {
      for (std::uint8_t* to = out; to < stop; to += 16, from += 16) std::memcpy(to, from, 16);
    } else if (distance >= 8) {
      for (std::uint8_t* to = out; to < stop; to += 8, from += 8) std::memcpy(to, from, 8);
    } else if (distance == 1) {
      std::memset(out, out[-1], length);
    } else {
      // A period of 2..7 bytes: each byte needs the one just written.
      for (std::size_t i = 0; i < length; ++i) out[i] = from[i];
    }
    return stop;
  }
  // Near the start or the end of the buffer, byte by byte.
  const std::size_t n = std::min(length, room);
  const std::ptrdiff_t at = (out - begin) - std::ptrdiff_t(distance);
  for (std::size_t i = 0; i < n; ++i) {
    const std::ptrdiff_t source = at + std::ptrdiff_t(i);
    out[i] = source >= 0 ? begin[source] : 0;
  }
  return out + n;
}

}  // namespace

CYmDecruncher::CYmDecruncher() = default;
CYmDecruncher::~CYmDecruncher() = default;

const std::uint8_t* CYmDecruncher::UnpackedData() const { return UnpackedData_.get(); }
std::uint8_t* CYmDecruncher::UnpackedData() { return UnpackedData_.get(); }
std::int32_t CYmDecruncher::UnpackedSize() const { return UnpackedData_ ? UnpackedSize_ : 0; }

bool CYmDecruncher::Decrunch(std::span<const std::uint8_t> levelStream) {
  UnpackedSize_ = 0;
  // Whatever happens next, the previous song's data is not kept: a failed call leaves none.
  UnpackedData_.reset();

  std::uint8_t header[BaseHeaderBytes] = {};
  const std::size_t headerRead = std::min<std::size_t>(levelStream.size(), BaseHeaderBytes);
  if (headerRead > 0) std::memcpy(header, levelStream.data(), headerRead);
  if (std::memcmp(header + MethodOffset, Method, MethodBytes) != 0) return false;

  const std::int32_t packedSize = ReadInt32(header + PackedSizeOffset);
  const std::int32_t unpackedSize = ReadInt32(header + UnpackedSizeOffset);
  if (unpackedSize < 0 || unpackedSize > MaxUnpackedSize) return false;

  // The packed data starts at the header size byte + 2 and ends at the packed size or the
  // stream's end, whichever comes first; a negative packed size holds no bytes.
  const std::size_t dataStart = std::min<std::size_t>(std::size_t(header[0]) + 2, levelStream.size());
  const std::size_t available = levelStream.size() - dataStart;
  const std::size_t packed = packedSize > 0 ? std::min<std::size_t>(std::size_t(packedSize), available) : 0;
  Bits = {0, 0, levelStream.data() + dataStart, levelStream.data() + dataStart + packed};
  Bits.Refill();

  UnpackedSize_ = unpackedSize;
  // Every byte is written by UnpackAll before it is read, so no clearing is needed.
  UnpackedData_ = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(unpackedSize));
  const bool ok = UnpackAll();
  Bits = {};
  if (!ok) {
    UnpackedData_.reset();
    UnpackedSize_ = 0;
  }
  return ok;
}

bool CYmDecruncher::UnpackAll() {
  std::uint8_t* const begin = UnpackedData_.get();
  std::uint8_t* const end = begin + UnpackedSize_;
  std::uint8_t* out = begin;
  // Local copies: stores through `out` could alias the members, which would make the compiler
  // reload them for every symbol.
  BitReader bits = Bits;
  std::uint16_t remaining = 0;
  while (out != end) {
    if (remaining == 0) {
      Bits = bits;
      if (!ReadBlockTables()) return false;
      bits = Bits;
      remaining = BlockRemaining;
    }
    --remaining;  // from 0 this wraps: a block size of 0 lasts 65,536 symbols
    // One refill covers a symbol, an offset class and its extra bits (at most 44 bits).
    bits.Refill();
    unsigned s;
    if (const unsigned entry = SymbolEntries[bits.Buffer >> (64 - SymbolTableBits)]; entry != NoEntry) {
      s = entry & 511;
      bits.Drop(int(entry >> 9));
    } else {
      s = WalkTree(SymbolTable[bits.Buffer >> (64 - SymbolTableBits)], SymbolCount,
                   1u << (15 - SymbolTableBits), bits.Peek16());
      if (s >= unsigned(SymbolCount)) return false;  // unreachable for a table BuildTable accepted
      bits.Drop(SymbolLengths[s]);
    }
    if (s < unsigned(LiteralCount)) {
      *out++ = static_cast<std::uint8_t>(s);
      continue;
    }
    unsigned k;
    if (const unsigned entry = OffsetEntries[bits.Buffer >> (64 - ShortTableBits)]; entry != NoEntry) {
      k = entry & 511;
      bits.Drop(int(entry >> 9));
    } else {
      k = WalkTree(ShortTable[bits.Buffer >> (64 - ShortTableBits)], OffsetCount,
                   1u << (15 - ShortTableBits), bits.Peek16());
      if (k >= unsigned(OffsetCount)) return false;
      bits.Drop(ShortLengths[k]);
    }
    unsigned offset = k;  // classes 0 and 1 are the offsets 0 and 1
    if (k > 1) {
      offset = (1u << (k - 1)) + unsigned(bits.Buffer >> (65 - k));
      bits.Drop(int(k) - 1);
    }
    out = CopyMatch(out, begin, end, std::size_t(offset) + 1, s - MatchSymbolBias);
  }
  return true;
}

bool CYmDecruncher::ReadBlockTables() {
  BlockRemaining = static_cast<std::uint16_t>(GetBits(BlockSizeBits));
  if (!ReadShortLengths(LengthCodeCount, LengthCodeCountBits, LengthCodeZeroRunAt) ||
      !ReadSymbolLengths() || !ReadShortLengths(OffsetCount, OffsetCountBits, -1))
    return false;
  FillEntries(SymbolEntries, SymbolTable.data(), SymbolLengths.data(), SymbolCount);
  FillEntries(OffsetEntries, ShortTable.data(), ShortLengths.data(), OffsetCount);
  return true;
}

template <std::size_t N>
void CYmDecruncher::FillEntries(std::array<std::uint16_t, N>& entries, const std::uint16_t* table,
                                const std::uint8_t* lengths, unsigned symbols) {
  for (std::size_t i = 0; i < N; ++i) {
    const unsigned s = table[i];
    entries[i] = s < symbols ? static_cast<std::uint16_t>(unsigned(lengths[s]) << 9 | s) : NoEntry;
  }
}

unsigned CYmDecruncher::WalkTree(unsigned node, unsigned symbols, unsigned mask,
                                 unsigned bits16) const {
  // One link per code bit below the lookup table's bits; a walk that runs out of bits ends on
  // a node (>= symbols), which the callers treat as a bad table.
  do {
    node = unsigned((bits16 & mask) ? RightChild[node] : LeftChild[node]);
    mask >>= 1;
  } while (node >= symbols && mask != 0);
  return node;
}

bool CYmDecruncher::ReadShortLengths(int count, int width, int zeroRunIndex) {
  const int m = static_cast<int>(GetBits(width));
  if (m == 0) {
    const unsigned c = GetBits(width);
    if (c >= unsigned(count)) return false;  // a single symbol outside the alphabet
    std::fill_n(ShortLengths.begin(), count, std::uint8_t{0});
    ShortTable.fill(static_cast<std::uint16_t>(c));
    return true;
  }
  if (m > count) return false;
  int i = 0;
  while (i < m) {
    // A length is 3 bits; 7 goes on with one more for each further 1 bit (and a closing 0).
    Bits.Refill();
    const unsigned bits = Bits.Peek16();
    int c = int(bits >> 13);
    if (c == 7) {
      for (unsigned mask = 1u << 12; (bits & mask) != 0 && mask != 0; mask >>= 1) ++c;
      if (c > MaxCodeLength) return false;
    }
    Bits.Drop(c < 7 ? 3 : c - 3);
    ShortLengths[std::size_t(i++)] = static_cast<std::uint8_t>(c);
    if (i == zeroRunIndex) {
      const int z = static_cast<int>(GetBits(2));
      if (i + z > count) return false;
      for (int k = 0; k < z; ++k) ShortLengths[std::size_t(i++)] = 0;
    }
  }
  std::fill(ShortLengths.begin() + i, ShortLengths.begin() + count, std::uint8_t{0});
  return BuildTable(count, ShortLengths.data(), ShortTableBits, ShortTable.data());
}

bool CYmDecruncher::ReadSymbolLengths() {
  const int m = static_cast<int>(GetBits(SymbolCountBits));
  if (m == 0) {
    const unsigned c = GetBits(SymbolCountBits);
    if (c >= unsigned(SymbolCount)) return false;
    SymbolLengths.fill(0);
    SymbolTable.fill(static_cast<std::uint16_t>(c));
    return true;
  }
  if (m > SymbolCount) return false;
  int i = 0;
  while (i < m) {
    Bits.Refill();
    unsigned c = ShortTable[Bits.Peek16() >> (16 - ShortTableBits)];
    if (c >= unsigned(LengthCodeCount)) {
      c = WalkTree(c, LengthCodeCount, 1u << (15 - ShortTableBits), Bits.Peek16());
      if (c >= unsigned(LengthCodeCount)) return false;
    }
    Bits.Drop(ShortLengths[c]);
    if (c <= 2) {
      const int zeros = c == 0   ? 1
                        : c == 1 ? static_cast<int>(GetBits(ShortRunBits)) + ShortRunBase
                                 : static_cast<int>(GetBits(LongRunBits)) + LongRunBase;
      if (i + zeros > SymbolCount) return false;
      std::fill_n(SymbolLengths.begin() + i, zeros, std::uint8_t{0});
      i += zeros;
    } else {
      SymbolLengths[std::size_t(i++)] = static_cast<std::uint8_t>(c - 2);
    }
  }
  std::fill(SymbolLengths.begin() + i, SymbolLengths.end(), std::uint8_t{0});
  return BuildTable(SymbolCount, SymbolLengths.data(), SymbolTableBits, SymbolTable.data());
}

bool CYmDecruncher::BuildTable(int symbols, const std::uint8_t* lengths, int tableBits,
                               std::uint16_t* table) {
  unsigned count[MaxCodeLength + 1] = {};
  for (int s = 0; s < symbols; ++s) {
    if (lengths[s] > MaxCodeLength) return false;
    ++count[lengths[s]];
  }
  // start[L]: the first code of length L, left-aligned in 16 bits (kept wider so that an
  // over-full set of lengths shows as a sum past 65,536 instead of wrapping).
  std::uint32_t start[MaxCodeLength + 2];
  start[1] = 0;
  for (int len = 1; len <= MaxCodeLength; ++len)
    start[len + 1] = start[len] + (count[len] << (MaxCodeLength - len));
  if (start[MaxCodeLength + 1] != 1u << 16) return false;

  const int shift = MaxCodeLength - tableBits;
  std::uint32_t weight[MaxCodeLength + 1];
  for (int len = 1; len <= tableBits; ++len) {
    start[len] >>= shift;
    weight[len] = 1u << (tableBits - len);
  }
  for (int len = tableBits + 1; len <= MaxCodeLength; ++len) weight[len] = 1u << (MaxCodeLength - len);

  const std::uint32_t tableSize = 1u << tableBits;
  const std::uint32_t firstRoot = start[tableBits + 1] >> shift;
  if (firstRoot != tableSize)
    std::fill(table + firstRoot, table + tableSize, std::uint16_t{0});

  int nextNode = symbols;
  const std::uint32_t probe = 1u << (MaxCodeLength - 1 - tableBits);
  for (int s = 0; s < symbols; ++s) {
    const int len = lengths[s];
    if (len == 0) continue;
    if (len <= tableBits) {
      std::fill(table + start[len], table + start[len] + weight[len], static_cast<std::uint16_t>(s));
    } else {
      std::uint32_t code = start[len];
      std::uint16_t* link = &table[code >> shift];
      for (int extra = len - tableBits; extra > 0; --extra) {
        if (*link == 0) {
          if (nextNode >= TreeSize) return false;  // cannot happen for lengths that fill the code space
          LeftChild[std::size_t(nextNode)] = RightChild[std::size_t(nextNode)] = 0;
          *link = static_cast<std::uint16_t>(nextNode++);
        }
        auto& children = (code & probe) ? RightChild : LeftChild;
        link = reinterpret_cast<std::uint16_t*>(&children[*link]);
        code <<= 1;
      }
      *link = static_cast<std::uint16_t>(s);
    }
    start[len] += weight[len];
  }
  return true;
}

void CYmDecruncher::BitReader::Refill() {
  if (End - Pos >= 8) {
    // Whole bytes up to 56..63 bits; the part-byte below them is already the next bits.
    std::uint64_t word;
    std::memcpy(&word, Pos, 8);
    Buffer |= __builtin_bswap64(word) >> Count;
    Pos += (63 - Count) >> 3;
    Count |= 56;
    return;
  }
  while (Count < 56) {
    const std::uint64_t byte = Pos < End ? *Pos++ : 0;  // zero bits past the end
    Buffer |= byte << (56 - Count);
    Count += 8;
  }
}

unsigned CYmDecruncher::BitReader::Get(int n) {
  Refill();
  if (n == 0) return 0;
  const unsigned bits = unsigned(Buffer >> (64 - n));
  Drop(n);
  return bits;
}
