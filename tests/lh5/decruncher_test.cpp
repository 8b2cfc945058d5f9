// The "-lh5-" unpacker on hand-built streams: chunking, block sizes, single-symbol codes, bad
// tables, header handling and size bounds.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

#include "music/decruncher.h"
#include "tests/lh5/lh5_stream.h"

namespace {

using namespace lh5test;

std::vector<std::uint8_t> Unpacked(const CYmDecruncher& d) {
  return {d.UnpackedData(), d.UnpackedData() + d.UnpackedSize()};
}

// `ops` as the packed data of one block with the full codes.
std::vector<std::uint8_t> OneBlock(const std::vector<Op>& ops) {
  Bits bits;
  Block block(bits, static_cast<unsigned>(ops.size()));
  for (const Op& op : ops) {
    if (op.Length == 1) block.Literal(op.Byte);
    else block.Match(op.Length, op.Distance);
  }
  return bits.Bytes();
}

// The three single-symbol codes of a block: code-length code `t`, symbol `c`, offset class `p`.
void PutSingleCodes(Bits& bits, unsigned c, unsigned p = 0) {
  PutSingleShort(bits, 5, 0);  // code-length code: one symbol, unused
  bits.Put(9, 0);              // literal-or-length code: count 0 ...
  bits.Put(9, c);              // ... its only symbol, sent with no bits
  PutSingleShort(bits, 4, p);  // offset code: one class
}

TEST(Decruncher, ChunksOf8192And3616WithMatchesAcrossChunkEnds) {
  // 20,000 bytes come out as chunks of 8,192, 8,192 and 3,616. Matches straddle both chunk
  // ends (the second one from the full window distance), and the last one runs past the end.
  std::vector<Op> ops;
  auto literals = [&](int count) {
    for (int i = 0; i < count; ++i) ops.push_back({1, 0, static_cast<std::uint8_t>(ops.size() * 7 + 3)});
  };
  literals(8190);
  ops.push_back({10, 300, 0});   // bytes 8,190..8,199
  literals(8180);
  ops.push_back({20, 8192, 0});  // bytes 16,380..16,399
  literals(3590);
  ops.push_back({50, 1, 0});     // bytes 19,990.., cut at 20,000

  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(OneBlock(ops), 20000)));
  ASSERT_EQ(d.UnpackedSize(), 20000);
  EXPECT_EQ(Unpacked(d), Expand(ops, 20000));
}

TEST(Decruncher, MatchesBeforeTheFirstByteReadZeros) {
  const std::vector<Op> ops = {{5, 3, 0}, {1, 0, 'x'}, {4, 2, 0}, {6, 8000, 0}};
  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(OneBlock(ops), 16)));
  EXPECT_EQ(Unpacked(d), Expand(ops, 16));
}

TEST(Decruncher, CodesLongerThanTheLookupTablesDecode) {
  // Literal codes up to 16 bits, a code-length code up to 16 bits, offset codes up to 13 bits.
  const lh5test::Stream stream = lh5test::LongCodesStream();
  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(stream.Packed, stream.UnpackedSize)));
  EXPECT_EQ(Unpacked(d), Expand(stream.Ops, std::size_t(stream.UnpackedSize)));
}

TEST(Decruncher, MatchesOfEveryDistanceKindAwayFromAndNearTheEnds) {
  // Matches are copied in wide steps where the distance and the room left allow, byte by byte
  // otherwise; every distance class meets both, at the start, in the middle and in the last
  // bytes of the output, where a match is also cut off.
  std::vector<Op> ops;
  std::mt19937 rng(9);
  auto literals = [&](int count) {
    for (int i = 0; i < count; ++i) ops.push_back({1, 0, static_cast<std::uint8_t>(rng())});
  };
  int produced = 0;
  for (const int distance : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 300, 8191, 8192})
    for (const int length : {3, 8, 17, 255, 256}) {
      ops.push_back({length, distance, 0});
      literals(1 + int(rng() % 5));
    }
  literals(9000);
  for (const int distance : {1, 2, 5, 8, 16, 17, 8192})
    for (const int length : {3, 16, 40}) {
      ops.push_back({length, distance, 0});
      literals(1);
    }
  ops.push_back({256, 3, 0});  // runs past the end
  for (const Op& op : ops) produced += op.Length;
  const int size = produced - 100;

  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(OneBlock(ops), size)));
  EXPECT_EQ(Unpacked(d), Expand(ops, std::size_t(size)));
}

TEST(Decruncher, BlockSizeZeroLasts65536Symbols) {
  Bits bits;
  bits.Put(16, 0);        // block size 0: 65,536 symbols
  PutSingleCodes(bits, 'A');
  bits.Put(16, 10);       // the next block, 10 symbols
  PutSingleCodes(bits, 'B');
  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(bits.Bytes(), 65536 + 10)));
  std::vector<std::uint8_t> expected(65536, 'A');
  expected.insert(expected.end(), 10, 'B');
  EXPECT_EQ(Unpacked(d), expected);
}

TEST(Decruncher, SingleSymbolMatchCodeTakesNoBits) {
  Bits bits;
  Block first(bits, 3);
  first.Literal('a');
  first.Literal('b');
  first.Literal('c');
  bits.Put(16, 4);              // second block: 4 symbols
  PutSingleCodes(bits, 258, 2); // every symbol a 5-byte match; offset class 2 (offsets 2, 3)
  for (unsigned extra : {0u, 1u, 0u, 1u}) bits.Put(1, extra);  // each match's one extra bit
  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(bits.Bytes(), 23)));
  const std::vector<Op> ops = {{1, 0, 'a'}, {1, 0, 'b'}, {1, 0, 'c'}, {5, 3, 0},
                               {5, 4, 0},   {5, 3, 0},   {5, 4, 0}};
  EXPECT_EQ(Unpacked(d), Expand(ops, 23));
}

TEST(Decruncher, BadTablesFailAndKeepNothing) {
  auto lengthsWith = [](std::vector<int> lengths, std::size_t at, int value) {
    lengths[at] = value;
    return lengths;
  };
  struct Case {
    const char* Name;
    std::function<void(Bits&)> Tables;  // everything after the block size
  };
  const Case cases[] = {
      {"literal-or-length lengths under-full",
       [&](Bits& b) {
         PutCodeLengthCode(b);
         PutSymbolLengths(b, lengthsWith(FullSymbolLengths(), 509, 9));
         PutShortLengths(b, FullOffsetLengths(), 4, false);
       }},
      {"literal-or-length lengths over-full",
       [&](Bits& b) {
         PutCodeLengthCode(b);
         PutSymbolLengths(b, lengthsWith(FullSymbolLengths(), 0, 8));
         PutShortLengths(b, FullOffsetLengths(), 4, false);
       }},
      {"offset lengths under-full",
       [&](Bits& b) {
         PutCodeLengthCode(b);
         PutSymbolLengths(b, FullSymbolLengths());
         PutShortLengths(b, lengthsWith(FullOffsetLengths(), 13, 5), 4, false);
       }},
      {"code-length lengths over-full",
       [](Bits& b) { PutShortLengths(b, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 5, true, 3); }},
      {"code-length count 20 of 19", [](Bits& b) { b.Put(5, 20); }},
      {"code length 17", [](Bits& b) { PutShortLengths(b, {17, 1, 1}, 5, true, 0); }},
      {"literal-or-length count 511 of 510",
       [](Bits& b) {
         PutCodeLengthCode(b);
         b.Put(9, 511);
       }},
      {"zero run past 510 lengths",
       [](Bits& b) {
         // Code-length code: long zero run (symbol 2) = 0, length 9 (symbol 11) = 1.
         PutShortLengths(b, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 5, true, 3);
         b.Put(9, 510);                          // 510 lengths ...
         for (int i = 0; i < 500; ++i) b.Put(1, 1);  // ... 500 of them 9 ...
         b.Put(1, 0);                            // ... then a zero run
         b.Put(9, 30);                           // of 50 (20 + 30), 40 past the end
       }},
      {"offset count 15 of 14",
       [](Bits& b) {
         PutCodeLengthCode(b);
         PutSymbolLengths(b, FullSymbolLengths());
         b.Put(4, 15);
       }},
      {"single literal-or-length symbol 510",
       [](Bits& b) {
         PutSingleShort(b, 5, 0);
         b.Put(9, 0);
         b.Put(9, 510);
       }},
      {"single code-length symbol 19", [](Bits& b) { PutSingleShort(b, 5, 19); }},
      {"single offset class 14",
       [](Bits& b) {
         PutCodeLengthCode(b);
         PutSymbolLengths(b, FullSymbolLengths());
         PutSingleShort(b, 4, 14);
       }},
  };
  // A good stream first, so that each failure is seen to drop the previous song too.
  Bits good;
  good.Put(16, 1);
  PutSingleCodes(good, 'g');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CYmDecruncher d;
    ASSERT_TRUE(d.Decrunch(Member(good.Bytes(), 1)));
    Bits bits;
    bits.Put(16, 100);  // block size
    c.Tables(bits);
    for (int i = 0; i < 64; ++i) bits.Put(8, 0x5A);  // symbols that must not be decoded
    EXPECT_FALSE(d.Decrunch(Member(bits.Bytes(), 100)));
    EXPECT_EQ(d.UnpackedData(), nullptr);
    EXPECT_EQ(d.UnpackedSize(), 0);
  }
}

TEST(Decruncher, OnlyLh5MethodIsAccepted) {
  Bits bits;
  bits.Put(16, 4);
  PutSingleCodes(bits, 'q');
  for (const char* method : {"-lh0-", "-lh4-", "-lh6-", "-lh7-", "-lz5-", "-lzs-", "-LH5-"}) {
    SCOPED_TRACE(method);
    CYmDecruncher d;
    EXPECT_FALSE(d.Decrunch(Member(bits.Bytes(), 4, 20, method)));
    EXPECT_EQ(d.UnpackedData(), nullptr);
  }
  const std::vector<std::uint8_t> cut = {20, 0, '-', 'l', 'h', '5'};  // ends inside the id
  CYmDecruncher d;
  EXPECT_FALSE(d.Decrunch(cut));
  EXPECT_FALSE(d.Decrunch({}));
}

TEST(Decruncher, PackedDataStartsAtHeaderSizePlusTwo) {
  Bits bits;
  Block block(bits, 3);
  block.Literal('h');
  block.Literal('i');
  block.Match(7, 2);
  const std::vector<Op> ops = {{1, 0, 'h'}, {1, 0, 'i'}, {7, 2, 0}};
  for (int h : {20, 21, 57, 255}) {
    SCOPED_TRACE(h);
    auto member = Member(bits.Bytes(), 9, h);
    member[20] = 1;    // header level and name length say other things; only H counts
    member[21] = 200;
    CYmDecruncher d;
    ASSERT_TRUE(d.Decrunch(member));
    EXPECT_EQ(Unpacked(d), Expand(ops, 9));
  }
}

TEST(Decruncher, UnpackedSizeBounds) {
  Bits bits;
  bits.Put(16, 1);
  PutSingleCodes(bits, 'z');
  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(bits.Bytes(), 0)));  // size 0: nothing to produce, success
  EXPECT_EQ(d.UnpackedSize(), 0);
  for (std::int64_t size : {std::int64_t{-1}, std::int64_t{INT_MIN},
                            std::int64_t{CYmDecruncher::MaxUnpackedSize} + 1,
                            std::int64_t{INT_MAX}}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(d.Decrunch(Member(bits.Bytes(), 1)));
    EXPECT_FALSE(d.Decrunch(Member(bits.Bytes(), size)));
    EXPECT_EQ(d.UnpackedData(), nullptr);
    EXPECT_EQ(d.UnpackedSize(), 0);
  }
}

TEST(Decruncher, MissingPackedBytesReadAsZeroBits) {
  // One block of 5 'A's, then nothing: the next block header reads as zeros, which is a block
  // of 65,536 zero literals. Bytes after the packed size must not be read, whatever they hold.
  Bits bits;
  bits.Put(16, 5);
  PutSingleCodes(bits, 'A');
  std::vector<std::uint8_t> expected(100, 0);
  std::fill_n(expected.begin(), 5, 'A');
  auto withJunk = bits.Bytes();
  withJunk.insert(withJunk.end(), 16, 0xFF);
  struct Case {
    const char* Name;
    std::vector<std::uint8_t> Stream;
  };
  const Case cases[] = {
      {"stream ends", Member(bits.Bytes(), 100)},
      {"packed size ends before later bytes", Member(withJunk, 100, 20, "-lh5-", std::int64_t(bits.Bytes().size()))},
      {"packed size past the stream", Member(bits.Bytes(), 100, 20, "-lh5-", 1 << 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CYmDecruncher d;
    ASSERT_TRUE(d.Decrunch(c.Stream));
    EXPECT_EQ(Unpacked(d), expected);
  }
  // A negative packed size reads no byte at all: everything is zero bits.
  CYmDecruncher d;
  ASSERT_TRUE(d.Decrunch(Member(withJunk, 100, 20, "-lh5-", -5)));
  EXPECT_EQ(Unpacked(d), std::vector<std::uint8_t>(100, 0));
}

}  // namespace
