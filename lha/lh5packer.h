// lh5packer.h: packing with the LHA "-lh5-" method, for the kvx tool and the shipped songs.
//
// LZSS over an 8,192-byte window (matches of 3 to 256 bytes) with Huffman codes chosen per
// block. Matches are found with hash chains and the parse is optimised for the block's own
// codes (a shortest-path search over bit costs, repeated with the codes it produces); blocks
// are split where separate code tables pay for themselves. Code lengths are at most 16 bits.
// Inputs above 256 KB get a faster search, and inputs above 1 MB are packed in 1 MB pieces on
// up to four threads; the output is the same whatever the number of processors.
// The output unpacks with CYmDecruncher and with ordinary LHA archivers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lha/lha.h"

// MS-DOS time stamp used when none is given (1980-01-01 00:00), so that packing the same bytes
// always gives the same member.
inline constexpr std::uint32_t DefaultLhaDosTime = DosEpoch;

// The packed "-lh5-" data of `data`, without any header.
std::vector<std::uint8_t> PackLh5(std::span<const std::uint8_t> data);

// The Huffman code lengths the packer gives symbols with these frequencies (at most 510):
// 1..16 for each used symbol, 0 for unused ones; all 0 when fewer than two are used (such a
// code is sent as its one symbol, with no bits).
std::vector<std::uint8_t> Lh5CodeLengths(std::span<const std::uint32_t> frequencies);

// A level-0 LHA member: header (method "-lh5-", sizes, time, `memberName` cut to 233 bytes,
// CRC-16, checksum) followed by the packed data. An archive file is this plus a 0 end byte.
std::vector<std::uint8_t> PackLh5Member(std::span<const std::uint8_t> data,
                                        const std::string& memberName,
                                        std::uint32_t dosTime = DefaultLhaDosTime);
