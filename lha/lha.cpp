// lha.cpp: LHA archive member headers (levels 0, 1 and 2) and the format's CRC-16.
#include "lha/lha.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "lha/lh5_format.h"

namespace {

// Turns an LHA member header of level 0, 1 or 2 into an LhaMember, and an LhaMember back into a
// level-0 header. ReadLhaMember decodes the fields at fixed offsets, then for levels 1 and 2 lets
// WalkExtensions follow the extended headers, whose file name replaces the one read before. Its
// PackedSize and DataOffset then tell ToLevel0Member which packed bytes to copy behind the output
// of Level0Header. LhaCrc16 checks level-2 headers and serves other callers. The only shared state
// is the CRC table set, built on first use.
constexpr std::size_t BaseHeaderBytes = lh5::BaseHeaderBytes;  // fields every level shares
// The size byte leaves out itself and the checksum byte, so an 8-byte name gives 22 + 8 = 30 for a
// header of 32 bytes.
constexpr std::size_t MaxLevel0Name = 255 - 22;  // header size byte = 22 + name length

// Little-endian, with no bounds check: callers must already know that at + 2 bytes fit.
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The file name part of a stored name (archivers on DOS write '\', on Unix '/').
std::string BaseName(std::string name) {
  // 0xFF counts as a separator too, because LHA headers can store directory breaks that way. A
  // name ending in a separator comes out empty.
  const auto slash = name.find_last_of("/\\\xFF");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Tables for taking 16 bytes a step: Table[0] is the usual byte table, Table[k][b] is the CRC
// of byte b followed by k zero bytes.
using CrcTables = std::array<std::array<std::uint16_t, 256>, 16>;

const CrcTables& CrcTable() {
  static const CrcTables tables = [] {
    CrcTables t{};
    for (unsigned i = 0; i < 256; ++i) {
      unsigned c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001 : c >> 1;
      t[0][i] = static_cast<std::uint16_t>(c);
    }
    // Appending a zero byte to a message shifts its CRC once through the byte table, so each row
    // derives from the one before it and k has to run upwards.
    for (std::size_t k = 1; k < 16; ++k)
      for (unsigned i = 0; i < 256; ++i)
        t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
    return t;
  }();
  return tables;
}

// Walks the chain of extended headers whose first size field (2 bytes) is at `at`, bounded by
// `end`. Each extended header is its type byte, its data and the size of the next one; a size
// of 0 ends the chain. Levels 1 and 2 share this layout.
struct Extensions {
  std::size_t End = 0;  // first byte after the last extended header
  std::optional<std::string> FileName;
  std::optional<std::uint16_t> HeaderCrc;
  std::size_t HeaderCrcAt = 0;
};

std::optional<Extensions> WalkExtensions(std::span<const std::uint8_t> b, std::size_t at,
                                         std::size_t end, std::string& error) {
  Extensions ext;
  if (at + 2 > end) {
    error = "the member header is cut short";
    return std::nullopt;
  }
  std::size_t size = Read16(b, at);
  // pos stays on the type byte of the current extended header. With size 5 that is the type, 2
  // data bytes and the next size, which is then read at the new pos - 2.
  std::size_t pos = at + 2;
  while (size != 0) {
    // The lower limit keeps size - 3 from wrapping; the upper one also covers the next size field,
    // as it lies inside these size bytes.
    if (size < 3 || pos + size > end) {
      error = "an extended header of the member runs past its end";
      return std::nullopt;
    }
    const std::uint8_t type = b[pos];
    const std::size_t dataBytes = size - 3;
    if (type == 0x00 && dataBytes >= 2) {
      ext.HeaderCrc = Read16(b, pos + 1);
      // The position is kept because the CRC was computed with its own two bytes as zero, and the
      // caller has to recreate that.
      ext.HeaderCrcAt = pos + 1;
    } else if (type == 0x01) {
      ext.FileName = std::string(b.begin() + static_cast<std::ptrdiff_t>(pos + 1),
                                 b.begin() + static_cast<std::ptrdiff_t>(pos + 1 + dataBytes));
    }
    pos += size;
    size = Read16(b, pos - 2);
  }
  ext.End = pos;
  return ext;
}

}  // namespace

bool LooksLikeLhaMember(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < BaseHeaderBytes) return false;
  return bytes[2] == '-' && bytes[3] == 'l' && (bytes[4] == 'h' || bytes[4] == 'z') &&
         bytes[6] == '-';
}

std::optional<LhaMember> ReadLhaMember(std::span<const std::uint8_t> archive, std::size_t offset,
                                       std::string& error) {
  // The offset is compared first so that the subtraction cannot wrap.
  if (offset > archive.size() || archive.size() - offset < BaseHeaderBytes) {
    error = "the member header is cut short";
    return std::nullopt;
  }
  const auto b = archive.subspan(offset);
  LhaMember m;
  m.Offset = offset;
  m.HeaderLevel = b[20];
  m.Method.assign(b.begin() + 2, b.begin() + 7);
  m.PackedSize = Read32(b, 7);
  m.UnpackedSize = Read32(b, 11);
  m.Attribute = b[19];

  if (m.HeaderLevel == 0 || m.HeaderLevel == 1) {
    const std::size_t headerEnd = std::size_t(b[0]) + 2;  // where the packed data (level 0) starts
    const std::size_t checked = std::min(headerEnd, b.size());
    unsigned sum = 0;
    for (std::size_t i = 2; i < checked; ++i) sum += b[i];
    // A header that runs past the data counts as a failed checksum. Level 0 carries on regardless,
    // while level 1 stops below.
    m.HeaderChecksumOk = headerEnd <= b.size() && (sum & 0xFF) == b[1];
    m.DosTime = Read32(b, 15);
    const std::size_t nameLength = b[21];
    // The name ends at the nearest of its stated length, the header's end and the data's end. A
    // header end below 22 leaves it empty.
    const std::size_t nameEnd = std::min({BaseHeaderBytes + nameLength, headerEnd, b.size()});
    if (nameEnd > BaseHeaderBytes)
      m.Name = BaseName(std::string(b.begin() + BaseHeaderBytes,
                                    b.begin() + static_cast<std::ptrdiff_t>(nameEnd)));
    const std::size_t crcAt = BaseHeaderBytes + nameLength;
    // Crc stays unset when the header has no room for it: an 8-byte name puts it at 30, so the
    // header must reach 32.
    if (crcAt + 2 <= std::min(headerEnd, b.size())) m.Crc = Read16(b, crcAt);

    if (m.HeaderLevel == 0) {
      m.DataOffset = offset + headerEnd;
      return m;
    }
    // Level 1: the base header ends with the size of the first extended header; the extended
    // headers follow it and are counted in the packed size.
    if (!m.HeaderChecksumOk) {
      error = "the member header is damaged (checksum mismatch)";
      return std::nullopt;
    }
    // After the name come the CRC (2), one more byte and the first extended size (2), so an 8-byte
    // name needs a header end of at least 35.
    if (headerEnd < BaseHeaderBytes + nameLength + 2 + 1 + 2 || !m.Crc) {
      error = "the member header is too short for its fields";
      return std::nullopt;
    }
    // The chain starts in the base header's last two bytes but continues after it, hence the bound
    // is the data's end and not headerEnd.
    auto ext = WalkExtensions(b, headerEnd - 2, b.size(), error);
    if (!ext) return std::nullopt;
    const std::size_t extBytes = ext->End - headerEnd;
    // Checked before the unsigned subtraction, which would otherwise wrap. A packed size of 1000
    // with 30 bytes of extended headers leaves 970.
    if (extBytes > m.PackedSize) {
      error = "the member's extended headers are larger than its packed size";
      return std::nullopt;
    }
    m.PackedSize -= static_cast<std::uint32_t>(extBytes);
    if (ext->FileName) m.Name = BaseName(*ext->FileName);
    m.DataOffset = offset + ext->End;
    return m;
  }

  if (m.HeaderLevel == 2) {
    // Level 2 has a 16-bit size for the whole header in place of size byte and checksum. The
    // minimum of 26 is 24 fixed bytes plus the first extended size.
    const std::size_t headerSize = Read16(b, 0);
    if (headerSize < 26 || headerSize > b.size()) {
      error = headerSize < 26 ? "the member header is too short for its fields"
                              : "the member header is cut short";
      return std::nullopt;
    }
    m.Crc = Read16(b, 21);
    const auto unixTime = Read32(b, 15);
    m.DosTime = DosTimeFromUnix(unixTime);
    auto ext = WalkExtensions(b, 24, headerSize, error);
    if (!ext) return std::nullopt;
    if (ext->HeaderCrc) {
      // Works on a copy, since the archive bytes are read-only and the CRC field must be zero
      // while summing.
      std::vector<std::uint8_t> header(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(headerSize));
      header[ext->HeaderCrcAt] = header[ext->HeaderCrcAt + 1] = 0;
      if (LhaCrc16(header) != *ext->HeaderCrc) {
        error = "the member header is damaged (header CRC mismatch)";
        return std::nullopt;
      }
    }
    if (ext->FileName) m.Name = BaseName(*ext->FileName);
    // Uses the stated header size and not the chain's end, so bytes left over after the last
    // extended header are skipped.
    m.DataOffset = offset + headerSize;
    return m;
  }

  error = "header level " + std::to_string(m.HeaderLevel) + " is not supported (only 0, 1 and 2)";
  return std::nullopt;
}

std::vector<std::uint8_t> Level0Header(const LhaMember& member) {
  const std::string name = member.Name.substr(0, MaxLevel0Name);
  std::vector<std::uint8_t> h;
  h.push_back(static_cast<std::uint8_t>(BaseHeaderBytes + name.size()));
  h.push_back(0);  // checksum, below
  std::string method = member.Method;
  // Padded or cut to exactly 5 bytes, because the later fields sit at fixed offsets.
  method.resize(5, ' ');
  h.insert(h.end(), method.begin(), method.end());
  Put32(h, member.PackedSize);
  Put32(h, member.UnpackedSize);
  Put32(h, member.DosTime);
  h.push_back(member.Attribute);
  h.push_back(0);  // header level
  h.push_back(static_cast<std::uint8_t>(name.size()));
  h.insert(h.end(), name.begin(), name.end());
  Put16(h, member.Crc.value_or(0));
  // Must follow the last field: the checksum is the low byte of the sum of everything from offset
  // 2.
  unsigned sum = 0;
  for (std::size_t i = 2; i < h.size(); ++i) sum += h[i];
  h[1] = static_cast<std::uint8_t>(sum);
  return h;
}

std::vector<std::uint8_t> ToLevel0Member(std::span<const std::uint8_t> archive,
                                         const LhaMember& member) {
  std::vector<std::uint8_t> out = Level0Header(member);
  // DataOffset may lie past the archive's end for a cut-off level-0 member; clamping then copies
  // nothing.
  const std::size_t start = std::min(member.DataOffset, archive.size());
  const std::size_t available = std::min<std::size_t>(archive.size() - start, member.PackedSize);
  out.insert(out.end(), archive.begin() + static_cast<std::ptrdiff_t>(start),
             archive.begin() + static_cast<std::ptrdiff_t>(start + available));
  return out;
}

// Passing an earlier result as `crc` continues the sum over data that arrives in pieces.
std::uint16_t LhaCrc16(std::span<const std::uint8_t> bytes, std::uint16_t crc) {
  const auto& t = CrcTable();
  unsigned c = crc;
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n >= 16; n -= 16, p += 16) {
    // Only the first two bytes mix with the 16-bit running value. Byte 0 has 15 bytes after it in
    // the step, so it uses table 15, and the last byte uses table 0.
    c ^= unsigned(p[0]) | unsigned(p[1]) << 8;
    c = t[15][c & 0xFF] ^ t[14][c >> 8] ^ t[13][p[2]] ^ t[12][p[3]] ^ t[11][p[4]] ^ t[10][p[5]] ^
        t[9][p[6]] ^ t[8][p[7]] ^ t[7][p[8]] ^ t[6][p[9]] ^ t[5][p[10]] ^ t[4][p[11]] ^
        t[3][p[12]] ^ t[2][p[13]] ^ t[1][p[14]] ^ t[0][p[15]];
  }
  for (; n > 0; --n, ++p) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
  return static_cast<std::uint16_t>(c);
}

std::uint32_t DosTimeFromUnix(std::int64_t unixTime) {
  const std::time_t t = static_cast<std::time_t>(unixTime);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr || local.tm_year < 80) return DosEpoch;
  // Seven bits of years since 1980, four of month and five of day: 1980-01-01 gives 0x0021.
  const std::uint32_t date = std::uint32_t((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 |
                                           local.tm_mday);
  // Seconds are stored in steps of two, so 13:45:30 becomes 13 << 11 | 45 << 5 | 15 = 0x6DAF.
  const std::uint32_t time =
      std::uint32_t(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
  return date << 16 | time;
}
