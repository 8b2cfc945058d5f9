// decruncher.cpp: the "-lh5-" unpacker of packed songs.
#include "music/decruncher.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int HeaderBytes = 22;  // the fixed start of an LHA level-0/1 header that is read
constexpr int MethodOffset = 2;
constexpr int PackedSizeOffset = 7;
constexpr int UnpackedSizeOffset = 11;
constexpr int MaxCodeLength = 16;

std::int32_t ReadInt32(const std::uint8_t* bytes) {
  const std::uint32_t value = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                              std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
  return static_cast<std::int32_t>(value);
}

}  // namespace

CYmDecruncher::CYmDecruncher() = default;
CYmDecruncher::~CYmDecruncher() = default;

const std::uint8_t* CYmDecruncher::UnpackedData() const { return UnpackedData_.get(); }
std::uint8_t* CYmDecruncher::UnpackedData() { return UnpackedData_.get(); }
std::int32_t CYmDecruncher::UnpackedSize() const { return UnpackedData_ ? UnpackedSize_ : 0; }

bool CYmDecruncher::Decrunch(std::span<const std::uint8_t> levelStream) {
  Failed = false;
  PackedRemaining = 0;
  UnpackedSize_ = 0;
  LhaHeader.fill(0);
  // Whatever happens next, the previous song's data is not kept: a failed call leaves none.
  UnpackedData_.reset();

  Stream = levelStream;
  const std::size_t headerRead = std::min<std::size_t>(Stream.size(), HeaderBytes);
  if (headerRead > 0) std::memcpy(LhaHeader.data(), Stream.data(), headerRead);
  if (std::memcmp(LhaHeader.data() + MethodOffset, "-lh5-", 5) != 0) return false;

  StreamPos = std::size_t(LhaHeader[0]) + 2;
  PackedRemaining = ReadInt32(LhaHeader.data() + PackedSizeOffset);
  UnpackedSize_ = ReadInt32(LhaHeader.data() + UnpackedSizeOffset);
  if (UnpackedSize_ < 0 || UnpackedSize_ > MaxUnpackedSize) {
    UnpackedSize_ = 0;
    return false;
  }

  // Every byte is written by UnpackAll before it is read, so no clearing is needed.
  UnpackedData_ = std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(UnpackedSize_));
  UnpackAll();
  Stream = {};
  if (Failed) {
    UnpackedData_.reset();
    UnpackedSize_ = 0;
    return false;
  }
  return true;
}

void CYmDecruncher::UnpackAll() {
  Failed = false;
  InputPos = 0;
  OutputPos = 0;
  // Bytes a match reaches back to before the first byte produced read as zeros.
  auto window = std::make_unique<std::uint8_t[]>(WindowSize);
  StartBits();
  BlockRemaining = 0;
  CopyRemaining = 0;
  std::int32_t remaining = UnpackedSize_;
  while (remaining > 0) {
    const int n = static_cast<int>(std::min<std::int32_t>(remaining, WindowSize));
    UnpackChunk(n, window.get());
    if (Failed) break;
    std::memcpy(UnpackedData_.get() + OutputPos, window.get(), std::size_t(n));
    OutputPos += n;
    remaining -= n;
  }
}

void CYmDecruncher::UnpackChunk(int n, std::uint8_t* window) {
  constexpr unsigned Mask = WindowSize - 1;
  int w = 0;
  // A match cut off by the end of the previous chunk resumes here.
  unsigned from = CopyPos;
  int copy = CopyRemaining;
  for (;;) {
    while (--copy >= 0) {
      window[w] = window[from];
      from = (from + 1) & Mask;
      if (++w == n) {
        CopyRemaining = static_cast<std::int16_t>(copy);
        CopyPos = static_cast<std::uint16_t>(from);
        return;
      }
    }
    for (;;) {
      const int s = DecodeSymbol();
      if (Failed) return;
      if (s <= 255) {
        window[w] = static_cast<std::uint8_t>(s);
        if (++w == n) {
          CopyRemaining = static_cast<std::int16_t>(copy);
          CopyPos = static_cast<std::uint16_t>(from);
          return;
        }
        continue;
      }
      copy = s - 253;
      const unsigned offset = unsigned(DecodeOffset());
      if (Failed) return;
      from = (unsigned(w) - offset - 1u) & Mask;
      break;
    }
  }
}

int CYmDecruncher::DecodeSymbol() {
  if (BlockRemaining == 0) {
    BlockRemaining = static_cast<std::uint16_t>(GetBits(16));
    ReadShortLengths(LengthCodeCount, 5, 3);
    if (Failed) return 0;
    ReadSymbolLengths();
    if (Failed) return 0;
    ReadShortLengths(OffsetCount, 4, -1);
    if (Failed) return 0;
  }
  --BlockRemaining;  // from 0 this wraps: a block size of 0 lasts 65,536 symbols
  unsigned s = SymbolTable[BitBuffer >> 4];
  if (s >= unsigned(SymbolCount)) {
    unsigned mask = 1u << 3;
    do {
      s = unsigned((BitBuffer & mask) ? RightChild[s] : LeftChild[s]);
      mask >>= 1;
    } while (s >= unsigned(SymbolCount) && mask != 0);
    if (s >= unsigned(SymbolCount)) {  // unreachable for a table that BuildTable accepted
      Failed = true;
      return 0;
    }
  }
  FillBits(SymbolLengths[s]);
  return static_cast<int>(s);
}

int CYmDecruncher::DecodeOffset() {
  unsigned k = ShortTable[BitBuffer >> 8];
  if (k >= unsigned(OffsetCount)) {
    unsigned mask = 1u << 7;
    do {
      k = unsigned((BitBuffer & mask) ? RightChild[k] : LeftChild[k]);
      mask >>= 1;
    } while (k >= unsigned(OffsetCount) && mask != 0);
    if (k >= unsigned(OffsetCount)) {
      Failed = true;
      return 0;
    }
  }
  FillBits(ShortLengths[k]);
  if (k == 0) return 0;
  return static_cast<int>((1u << (k - 1)) + GetBits(static_cast<int>(k) - 1));
}

void CYmDecruncher::ReadShortLengths(int count, int width, int zeroRunIndex) {
  const int m = static_cast<int>(GetBits(width));
  if (m == 0) {
    const unsigned c = GetBits(width);
    if (c >= unsigned(count)) {
      Failed = true;  // a single symbol outside the alphabet
      return;
    }
    std::fill_n(ShortLengths.begin(), count, std::uint8_t{0});
    ShortTable.fill(static_cast<std::uint16_t>(c));
    return;
  }
  if (m > count) {
    Failed = true;
    return;
  }
  int i = 0;
  while (i < m) {
    int c = BitBuffer >> 13;
    if (c == 7) {
      for (unsigned mask = 1u << 12; (BitBuffer & mask) != 0 && mask != 0; mask >>= 1) ++c;
      if (c > MaxCodeLength) {
        Failed = true;
        return;
      }
    }
    FillBits(c < 7 ? 3 : c - 3);
    ShortLengths[std::size_t(i++)] = static_cast<std::uint8_t>(c);
    if (i == zeroRunIndex) {
      const int z = static_cast<int>(GetBits(2));
      if (i + z > count) {
        Failed = true;
        return;
      }
      for (int k = 0; k < z; ++k) ShortLengths[std::size_t(i++)] = 0;
    }
  }
  std::fill(ShortLengths.begin() + i, ShortLengths.begin() + count, std::uint8_t{0});
  BuildTable(count, ShortLengths.data(), 8, ShortTable.data());
}

void CYmDecruncher::ReadSymbolLengths() {
  const int m = static_cast<int>(GetBits(9));
  if (m == 0) {
    const unsigned c = GetBits(9);
    if (c >= unsigned(SymbolCount)) {
      Failed = true;
      return;
    }
    SymbolLengths.fill(0);
    SymbolTable.fill(static_cast<std::uint16_t>(c));
    return;
  }
  if (m > SymbolCount) {
    Failed = true;
    return;
  }
  int i = 0;
  while (i < m) {
    unsigned c = ShortTable[BitBuffer >> 8];
    if (c >= unsigned(LengthCodeCount)) {
      unsigned mask = 1u << 7;
      do {
        c = unsigned((BitBuffer & mask) ? RightChild[c] : LeftChild[c]);
        mask >>= 1;
      } while (c >= unsigned(LengthCodeCount) && mask != 0);
      if (c >= unsigned(LengthCodeCount)) {
        Failed = true;
        return;
      }
    }
    FillBits(ShortLengths[c]);
    if (c <= 2) {
      const int zeros = c == 0 ? 1 : c == 1 ? static_cast<int>(GetBits(4)) + 3
                                            : static_cast<int>(GetBits(9)) + 20;
      if (i + zeros > SymbolCount) {
        Failed = true;
        return;
      }
      std::fill_n(SymbolLengths.begin() + i, zeros, std::uint8_t{0});
      i += zeros;
    } else {
      SymbolLengths[std::size_t(i++)] = static_cast<std::uint8_t>(c - 2);
    }
  }
  std::fill(SymbolLengths.begin() + i, SymbolLengths.end(), std::uint8_t{0});
  BuildTable(SymbolCount, SymbolLengths.data(), 12, SymbolTable.data());
}

void CYmDecruncher::BuildTable(int symbols, const std::uint8_t* lengths, int tableBits,
                               std::uint16_t* table) {
  unsigned count[MaxCodeLength + 1] = {};
  for (int s = 0; s < symbols; ++s) {
    if (lengths[s] > MaxCodeLength) {
      Failed = true;
      return;
    }
    ++count[lengths[s]];
  }
  // start[L]: the first code of length L, left-aligned in 16 bits (kept wider so that an
  // over-full set of lengths shows as a sum past 65,536 instead of wrapping).
  std::uint32_t start[MaxCodeLength + 2];
  start[1] = 0;
  for (int len = 1; len <= MaxCodeLength; ++len)
    start[len + 1] = start[len] + (count[len] << (MaxCodeLength - len));
  if (start[MaxCodeLength + 1] != 1u << 16) {
    Failed = true;
    return;
  }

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
          if (nextNode >= TreeSize) {  // cannot happen for lengths that fill the code space
            Failed = true;
            return;
          }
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
}

void CYmDecruncher::StartBits() {
  BitBuffer = 0;
  PendingByte = 0;
  PendingBits = 0;
  FillBits(16);
}

void CYmDecruncher::FillBits(int n) {
  unsigned buffer = unsigned(BitBuffer) << n;  // bits moved past the top are dropped below
  while (n > PendingBits) {
    n -= PendingBits;
    buffer |= unsigned(PendingByte) << n;
    if (PackedRemaining > 0) {
      --PackedRemaining;
      PendingByte = NextByte();
    } else {
      PendingByte = 0;  // past the packed size: zero bits for ever
    }
    PendingBits = 8;
  }
  PendingBits = static_cast<std::uint16_t>(PendingBits - n);
  buffer |= unsigned(PendingByte) >> PendingBits;
  BitBuffer = static_cast<std::uint16_t>(buffer);
}

unsigned CYmDecruncher::GetBits(int n) {
  const unsigned bits = n == 0 ? 0u : unsigned(BitBuffer) >> (16 - n);
  FillBits(n);
  return bits;
}

std::uint8_t CYmDecruncher::NextByte() {
  if (InputPos == 0) {
    // Past the stream's end the buffer is cleared, so that missing packed bytes read as zeros.
    const std::size_t available = StreamPos < Stream.size() ? Stream.size() - StreamPos : 0;
    const std::size_t take = std::min<std::size_t>(available, InputBlockSize);
    if (take > 0) std::memcpy(InputBuffer.data(), Stream.data() + StreamPos, take);
    std::fill(InputBuffer.begin() + take, InputBuffer.end(), std::uint8_t{0});
    StreamPos += take;
  }
  const std::uint8_t byte = InputBuffer[InputPos];
  InputPos = static_cast<std::uint16_t>((InputPos + 1) % InputBlockSize);
  return byte;
}
