// lh5packer.cpp: packing with the LHA "-lh5-" method.
//
// The input is cut into pieces of at most MaxRangeBytes, packed independently (several at a
// time) and written one after the other. For each piece:
// 1. the matches of every position are found once (hash chains) and kept in a table that every
//    later parse reads, since they do not depend on the bit costs;
// 2. a rough parse (greedy, or cheapest under flat costs), then the cheapest parse under the
//    Huffman code lengths that the rough one implies;
// 3. that parse is cut into segments of SegmentSymbols symbols, and neighbouring segments are
//    merged into one block while one code table for both is cheaper than two;
// 4. each block is parsed again with its own code lengths, keeping the smallest parse.
#include "lha/lh5packer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <atomic>
#include <cstring>
#include <future>
#include <numeric>
#include <system_error>
#include <thread>

#include "lha/lh5_format.h"
#include "lha/lha.h"
#include "platform/base/cpus.h"

namespace {

using lh5::MaxBlockSymbols;
using lh5::MaxMatch;
using lh5::MinMatch;
using lh5::WindowSize;
// Distances up to the whole window (offset 8,191): data that repeats every 8,192 bytes, as
// register dumps of 512 frames do, packs to almost nothing.
constexpr int MaxDistance = WindowSize;
constexpr int NC = lh5::SymbolCount;      // literal-or-length symbols
constexpr int NP = lh5::OffsetCount;      // offset classes
constexpr int NT = lh5::LengthCodeCount;  // code-length code symbols
constexpr int MaxCodeBits = lh5::MaxCodeLength;

// Search and parse effort. Matches at least ForceLength long are taken without weighing the
// positions inside them, which keeps long runs (common in register dumps) and repeated text
// fast; a match NiceLength long ends the search at its position. Songs of the usual sizes get
// the thorough search; larger inputs one that is several times faster for a few tenths of a
// percent in size.
struct Effort {
  int MaxChain;     // hash chain candidates tried per position
  int ForceLength;
  int NiceLength;
  int BlockPasses;  // parses of each block with its own codes, while they get smaller
  bool FirstParseGreedy;  // else a cheapest parse under flat costs, slower and a little better
  bool RepeatEndsSearch;  // a long match at the last match's distance skips the chain
};
constexpr Effort Thorough{256, 128, MaxMatch, 3, false, false};
constexpr Effort Fast{64, 32, 128, 2, true, true};
constexpr std::size_t ThoroughUpTo = 256 * 1024;  // input bytes
constexpr int HashBits = 15;
constexpr std::size_t MaxRangeBytes = 1 << 20;  // bounds the match table and parse memory
constexpr std::size_t SegmentSymbols = 2048;
constexpr std::size_t MaxPackThreads = 4;  // pieces packed at once

constexpr std::uint32_t Infinite = 0x3FFFFFFF;

struct Symbol {
  std::uint16_t Code;    // 0..255 a literal, 256..509 a match of length Code - 253
  std::uint16_t Offset;  // match distance - 1
};

int OffsetClass(unsigned offset) { return offset == 0 ? 0 : std::bit_width(offset); }

struct Stats {
  std::array<std::uint32_t, NC> C{};
  std::array<std::uint32_t, NP> P{};
  std::uint64_t ExtraBits = 0;
  std::size_t Symbols = 0;

  void Add(const Symbol& s) {
    ++C[s.Code];
    ++Symbols;
    if (s.Code >= 256) {
      const int k = OffsetClass(s.Offset);
      ++P[std::size_t(k)];
      ExtraBits += k > 1 ? unsigned(k - 1) : 0u;
    }
  }
  void Add(const Stats& o) {
    for (int i = 0; i < NC; ++i) C[std::size_t(i)] += o.C[std::size_t(i)];
    for (int i = 0; i < NP; ++i) P[std::size_t(i)] += o.P[std::size_t(i)];
    ExtraBits += o.ExtraBits;
    Symbols += o.Symbols;
  }
};

Stats StatsOf(const Symbol* begin, const Symbol* end) {
  Stats stats;
  for (const Symbol* s = begin; s != end; ++s) stats.Add(*s);
  return stats;
}

// ---- Huffman codes -------------------------------------------------------------------------

// A prefix code over `n` symbols: either one symbol sent with no bits (Single >= 0) or
// canonical codes of lengths 1..16.
template <int N>
struct Code {
  int Single = -1;
  std::array<std::uint8_t, N> Length{};
  std::array<std::uint16_t, N> Bits{};
};

// Optimal code lengths limited to MaxCodeBits for the used symbols of `freq`.
template <int N>
Code<N> BuildCode(const std::array<std::uint32_t, N>& freq) {
  Code<N> code;
  std::array<int, N> used;
  int count = 0;
  for (int s = 0; s < N; ++s)
    if (freq[std::size_t(s)] != 0) used[std::size_t(count++)] = s;
  if (count <= 1) {
    code.Single = count == 1 ? used[0] : 0;
    return code;
  }
  // Leaves in increasing frequency; the tree is built with two queues (leaves, then merged
  // nodes, both in increasing weight).
  std::sort(used.begin(), used.begin() + count, [&](int a, int b) {
    return freq[std::size_t(a)] != freq[std::size_t(b)] ? freq[std::size_t(a)] < freq[std::size_t(b)]
                                                        : a < b;
  });
  std::array<std::uint64_t, 2 * N> weight{};
  std::array<int, 2 * N> parent{};
  for (int i = 0; i < count; ++i) weight[std::size_t(i)] = freq[std::size_t(used[std::size_t(i)])];
  int leaf = 0, node = count, next = count;
  auto take = [&]() {
    if (leaf < count && (node >= next || weight[std::size_t(leaf)] <= weight[std::size_t(node)]))
      return leaf++;
    return node++;
  };
  for (; next < 2 * count - 1; ++next) {
    const int a = take();
    const int b = take();
    weight[std::size_t(next)] = weight[std::size_t(a)] + weight[std::size_t(b)];
    parent[std::size_t(a)] = parent[std::size_t(b)] = next;
  }
  const int root = 2 * count - 2;
  std::array<int, 2 * N> depth{};
  depth[std::size_t(root)] = 0;
  for (int i = root - 1; i >= 0; --i) depth[std::size_t(i)] = depth[std::size_t(parent[std::size_t(i)])] + 1;

  // Count the leaves per length, fold those deeper than the limit in, and restore an exactly
  // full code by moving leaves down from the longest lengths below the limit.
  std::array<int, MaxCodeBits + 1> perLength{};
  for (int i = 0; i < count; ++i) ++perLength[std::size_t(std::min(depth[std::size_t(i)], MaxCodeBits))];
  std::uint64_t kraft = 0;
  for (int len = 1; len <= MaxCodeBits; ++len)
    kraft += std::uint64_t(perLength[std::size_t(len)]) << (MaxCodeBits - len);
  while (kraft > (1u << MaxCodeBits)) {
    --perLength[MaxCodeBits];
    for (int len = MaxCodeBits - 1; len > 0; --len) {
      if (perLength[std::size_t(len)] != 0) {
        --perLength[std::size_t(len)];
        perLength[std::size_t(len + 1)] += 2;
        break;
      }
    }
    --kraft;
  }
  // The least frequent symbols get the longest codes.
  int i = 0;
  for (int len = MaxCodeBits; len >= 1; --len)
    for (int k = 0; k < perLength[std::size_t(len)]; ++k)
      code.Length[std::size_t(used[std::size_t(i++)])] = static_cast<std::uint8_t>(len);

  std::array<std::uint32_t, MaxCodeBits + 2> start{};
  std::array<int, MaxCodeBits + 1> lengthCount{};
  for (int s = 0; s < N; ++s) ++lengthCount[code.Length[std::size_t(s)]];
  for (int len = 1; len <= MaxCodeBits; ++len)
    start[std::size_t(len + 1)] =
        start[std::size_t(len)] + (std::uint32_t(lengthCount[std::size_t(len)]) << (MaxCodeBits - len));
  for (int s = 0; s < N; ++s) {
    const int len = code.Length[std::size_t(s)];
    if (len == 0) continue;
    code.Bits[std::size_t(s)] = static_cast<std::uint16_t>(start[std::size_t(len)] >> (MaxCodeBits - len));
    start[std::size_t(len)] += 1u << (MaxCodeBits - len);
  }
  return code;
}

// ---- Bit output ----------------------------------------------------------------------------

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Put(int n, unsigned value) {
    if (n == 0) return;
    acc_ = (acc_ << n) | (value & ((1u << n) - 1));
    bits_ += n;
    while (bits_ >= 8) {
      bits_ -= 8;
      out_.push_back(static_cast<std::uint8_t>(acc_ >> bits_));
    }
  }
  void Flush() {
    if (bits_ > 0) out_.push_back(static_cast<std::uint8_t>(acc_ << (8 - bits_)));
    bits_ = 0;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t acc_ = 0;
  int bits_ = 0;
};

class BitCounter {
 public:
  void Put(int n, unsigned) { bits += std::uint64_t(n); }
  std::uint64_t bits = 0;
};

// The code-length code's view of the literal-or-length lengths: one symbol per length, zero
// runs as symbols 0 (one), 1 (3..18, 4 more bits) and 2 (20..531, 9 more bits).
struct LengthRun {
  std::uint8_t Symbol;
  std::uint16_t Extra;
};

std::vector<LengthRun> LengthRuns(const Code<NC>& c, int used) {
  std::vector<LengthRun> runs;
  for (int i = 0; i < used;) {
    if (c.Length[std::size_t(i)] != 0) {
      runs.push_back({static_cast<std::uint8_t>(c.Length[std::size_t(i)] + 2), 0});
      ++i;
      continue;
    }
    int run = 0;
    while (i < used && c.Length[std::size_t(i)] == 0) ++i, ++run;
    if (run <= 2) {
      for (int k = 0; k < run; ++k) runs.push_back({0, 0});
    } else if (run <= 18) {
      runs.push_back({1, static_cast<std::uint16_t>(run - 3)});
    } else if (run == 19) {
      runs.push_back({0, 0});
      runs.push_back({1, 15});
    } else {
      runs.push_back({2, static_cast<std::uint16_t>(run - 20)});
    }
  }
  return runs;
}

template <int N>
int UsedLength(const Code<N>& code) {
  int n = N;
  while (n > 0 && code.Length[std::size_t(n - 1)] == 0) --n;
  return n;
}

// Lengths of a short code: 3 bits each up to 6, longer ones as 111 then ones and a closing 0.
template <int N, class Out>
void PutShortLengths(Out& out, const Code<N>& code, int width, int zeroRunIndex) {
  if (code.Single >= 0) {
    out.Put(width, 0);
    out.Put(width, unsigned(code.Single));
    return;
  }
  const int n = UsedLength(code);
  out.Put(width, unsigned(n));
  for (int i = 0; i < n;) {
    const int len = code.Length[std::size_t(i++)];
    if (len <= 6)
      out.Put(3, unsigned(len));
    else
      out.Put(len - 3, (1u << (len - 3)) - 2);
    if (i == zeroRunIndex) {
      int zeros = 0;
      while (zeros < 3 && i < n && code.Length[std::size_t(i)] == 0) ++i, ++zeros;
      out.Put(2, unsigned(zeros));
    }
  }
}

struct BlockCodes {
  Code<NC> C;
  Code<NP> P;
  Code<NT> T;
  std::vector<LengthRun> Runs;
};

BlockCodes BuildBlockCodes(const Stats& stats) {
  BlockCodes codes;
  codes.C = BuildCode<NC>(stats.C);
  codes.P = BuildCode<NP>(stats.P);
  if (codes.C.Single < 0) {
    codes.Runs = LengthRuns(codes.C, UsedLength(codes.C));
    std::array<std::uint32_t, NT> freqT{};
    for (const auto& run : codes.Runs) ++freqT[run.Symbol];
    codes.T = BuildCode<NT>(freqT);
  }
  return codes;
}

template <class Out>
void PutTables(Out& out, const BlockCodes& codes, std::size_t symbols) {
  out.Put(lh5::BlockSizeBits, unsigned(symbols));
  if (codes.C.Single >= 0) {
    out.Put(lh5::LengthCodeCountBits, 0);
    out.Put(lh5::LengthCodeCountBits, 0);
    out.Put(lh5::SymbolCountBits, 0);
    out.Put(lh5::SymbolCountBits, unsigned(codes.C.Single));
  } else {
    PutShortLengths(out, codes.T, lh5::LengthCodeCountBits, lh5::LengthCodeZeroRunAt);
    out.Put(lh5::SymbolCountBits, unsigned(UsedLength(codes.C)));
    for (const auto& run : codes.Runs) {
      out.Put(codes.T.Length[run.Symbol], codes.T.Bits[run.Symbol]);
      if (run.Symbol == 1) out.Put(lh5::ShortRunBits, run.Extra);
      if (run.Symbol == 2) out.Put(lh5::LongRunBits, run.Extra);
    }
  }
  PutShortLengths(out, codes.P, lh5::OffsetCountBits, -1);
}

// Exact size in bits of a block with these statistics.
std::uint64_t BlockBits(const Stats& stats) {
  const BlockCodes codes = BuildBlockCodes(stats);
  BitCounter counter;
  PutTables(counter, codes, stats.Symbols);
  std::uint64_t bits = counter.bits + stats.ExtraBits;
  for (int s = 0; s < NC; ++s) bits += std::uint64_t(stats.C[std::size_t(s)]) * codes.C.Length[std::size_t(s)];
  for (int k = 0; k < NP; ++k) bits += std::uint64_t(stats.P[std::size_t(k)]) * codes.P.Length[std::size_t(k)];
  return bits;
}

void PutBlock(BitWriter& out, const Symbol* begin, const Symbol* end) {
  const Stats stats = StatsOf(begin, end);
  const BlockCodes codes = BuildBlockCodes(stats);
  PutTables(out, codes, stats.Symbols);
  for (const Symbol* s = begin; s != end; ++s) {
    out.Put(codes.C.Length[s->Code], codes.C.Bits[s->Code]);
    if (s->Code < 256) continue;
    const int k = OffsetClass(s->Offset);
    out.Put(codes.P.Length[std::size_t(k)], codes.P.Bits[std::size_t(k)]);
    if (k > 1) out.Put(k - 1, s->Offset - (1u << (k - 1)));
  }
}

// ---- Parsing -------------------------------------------------------------------------------

struct Match {
  std::uint16_t Length;
  std::uint16_t Distance;
};

// How many of the first `limit` bytes at `a` and `b` agree, compared 8 bytes at a time.
int CommonLength(const std::uint8_t* a, const std::uint8_t* b, int limit) {
  int length = 0;
  for (; length + 8 <= limit; length += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + length, 8);
    std::memcpy(&y, b + length, 8);
    if (x != y) {
      // The first byte that differs: the lowest one in memory order.
      const std::uint64_t diff = x ^ y;
      const int bits = std::endian::native == std::endian::little ? std::countr_zero(diff)
                                                                  : std::countl_zero(diff);
      return length + bits / 8;
    }
  }
  while (length < limit && a[length] == b[length]) ++length;
  return length;
}

class MatchFinder {
 public:
  MatchFinder(std::span<const std::uint8_t> data, const Effort& effort)
      : data_(data), effort_(effort), head_(1u << HashBits), prev_(WindowSize) {}

  // Forgets every position, then learns the window before `start`.
  void Restart(std::size_t start) {
    std::fill(head_.begin(), head_.end(), -1);
    lastDistance_ = 0;
    for (std::size_t p = start > MaxDistance ? start - MaxDistance : 0; p < start; ++p) Insert(p);
  }

  void Insert(std::size_t pos) {
    if (pos + MinMatch > data_.size()) return;
    const std::uint32_t h = Hash(pos);
    prev_[pos & (WindowSize - 1)] = head_[h];
    head_[h] = static_cast<std::int32_t>(pos);
  }

  // The matches at `pos` of at most `maxLength` bytes, nearest first, each longer than the one
  // before; then `pos` is learnt. Returns how many were stored in `out`.
  int Find(std::size_t pos, int maxLength, Match* out) {
    int count = 0;
    if (maxLength >= MinMatch) {
      const std::uint8_t* current = data_.data() + pos;
      // Periodic data (register dumps above all) keeps matching at the distance of the last
      // match, often far down a chain full of short matches: that distance is tried first,
      // and a match there long enough to be taken whole ends the search.
      int repeat = 0;
      if (lastDistance_ != 0 && std::size_t(lastDistance_) <= pos)
        repeat = CommonLength(current - lastDistance_, current, maxLength);
      if (effort_.RepeatEndsSearch && repeat >= std::min(effort_.ForceLength, maxLength)) {
        out[count++] = {static_cast<std::uint16_t>(repeat), static_cast<std::uint16_t>(lastDistance_)};
      } else {
        int best = MinMatch - 1;
        std::int32_t candidate = head_[Hash(pos)];
        const std::int64_t limit = std::int64_t(pos) - MaxDistance;
        for (int chain = effort_.MaxChain; candidate >= 0 && candidate >= limit && chain > 0; --chain) {
          const std::uint8_t* earlier = data_.data() + candidate;
          if (earlier[best] == current[best] && earlier[0] == current[0] && earlier[1] == current[1]) {
            const int length = CommonLength(earlier, current, maxLength);
            if (length > best) {
              best = length;
              out[count++] = {static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(pos - std::size_t(candidate))};
              if (length >= std::min(maxLength, effort_.NiceLength)) break;
            }
          }
          candidate = prev_[std::size_t(candidate) & (WindowSize - 1)];
        }
        if (repeat > best)
          out[count++] = {static_cast<std::uint16_t>(repeat), static_cast<std::uint16_t>(lastDistance_)};
      }
      if (count > 0) lastDistance_ = out[count - 1].Distance;
    }
    Insert(pos);
    return count;
  }

 private:
  std::uint32_t Hash(std::size_t pos) const {
    const std::uint32_t v = std::uint32_t(data_[pos]) << 16 | std::uint32_t(data_[pos + 1]) << 8 |
                            data_[pos + 2];
    return (v * 0x9E3779B1u) >> (32 - HashBits);
  }

  std::span<const std::uint8_t> data_;
  Effort effort_;
  std::vector<std::int32_t> head_;
  std::vector<std::int32_t> prev_;
  int lastDistance_ = 0;  // distance of the longest match at the last position searched
};

// Bit costs of every literal-or-length symbol and offset class, for the parser.
struct Costs {
  std::array<std::uint32_t, NC> C{};
  std::array<std::uint32_t, NP> P{};  // including the class's extra bits
};

template <int N>
void CostsOf(const Code<N>& code, std::array<std::uint32_t, N>& cost, std::uint32_t singleOthers) {
  if (code.Single >= 0) {
    cost.fill(singleOthers);
    cost[std::size_t(code.Single)] = 0;
    return;
  }
  int longest = 0;
  for (auto len : code.Length) longest = std::max<int>(longest, len);
  const std::uint32_t unused = std::uint32_t(std::min(MaxCodeBits, longest + 2));
  for (int s = 0; s < N; ++s)
    cost[std::size_t(s)] = code.Length[std::size_t(s)] ? code.Length[std::size_t(s)] : unused;
}

Costs FlatCosts() {
  Costs costs;
  costs.C.fill(9);
  for (int k = 0; k < NP; ++k) costs.P[std::size_t(k)] = 4 + (k > 1 ? unsigned(k - 1) : 0u);
  return costs;
}

Costs CostsFrom(const Stats& stats) {
  Costs costs;
  CostsOf<NC>(BuildCode<NC>(stats.C), costs.C, 12);
  CostsOf<NP>(BuildCode<NP>(stats.P), costs.P, 6);
  for (int k = 2; k < NP; ++k) costs.P[std::size_t(k)] += unsigned(k - 1);
  return costs;
}

// Every position's matches in one piece of the input, found once and reused by every parse of
// the piece and of its blocks: the matches do not depend on the bit costs.
class MatchTable {
 public:
  MatchTable(std::span<const std::uint8_t> data, const Effort& effort)
      : finder_(data, effort), forceLength_(effort.ForceLength) {}

  // The matches of data[begin, end), each at most as long as the piece allows. Positions inside
  // a match of ForceLength bytes or more are only learnt, as no parse starts a symbol there.
  void Build(std::size_t begin, std::size_t end) {
    begin_ = begin;
    const std::size_t n = end - begin;
    first_.assign(n + 1, 0);
    visited_.assign(n, 0);
    matches_.clear();
    finder_.Restart(begin);
    Match found[MaxMatch];
    std::size_t skipUntil = 0;
    for (std::size_t i = 0; i < n; ++i) {
      first_[i] = static_cast<std::uint32_t>(matches_.size());
      if (i < skipUntil) {
        finder_.Insert(begin + i);
        continue;
      }
      visited_[i] = 1;
      const int maxLength = static_cast<int>(std::min<std::size_t>(MaxMatch, n - i));
      const int count = finder_.Find(begin + i, maxLength, found);
      matches_.insert(matches_.end(), found, found + count);
      if (count > 0 && found[count - 1].Length >= forceLength_)
        skipUntil = i + std::size_t(found[count - 1].Length);
    }
    first_[n] = static_cast<std::uint32_t>(matches_.size());
  }

  // Whether Build searched matches at `pos`, and if so they are At(pos).
  bool Known(std::size_t pos) const { return visited_[pos - begin_] != 0; }
  std::span<const Match> At(std::size_t pos) const {
    const std::size_t i = pos - begin_;
    return {matches_.data() + first_[i], matches_.data() + first_[i + 1]};
  }

 private:
  MatchFinder finder_;
  int forceLength_;
  std::size_t begin_ = 0;
  std::vector<std::uint32_t> first_;
  std::vector<std::uint8_t> visited_;  // bytes, not bits: read once per position in the parse
  std::vector<Match> matches_;
};

class Parser {
 public:
  Parser(const MatchTable& table, std::span<const std::uint8_t> data, int forceLength)
      : data_(data), table_(table), forceLength_(forceLength) {}

  // The longest match at every step (or a literal): a quick parse whose statistics give the
  // first bit costs.
  void Greedy(std::size_t begin, std::size_t end, std::vector<Symbol>& out) const {
    for (std::size_t pos = begin; pos < end;) {
      const int maxLength = static_cast<int>(std::min<std::size_t>(MaxMatch, end - pos));
      const Match* longest = nullptr;
      if (table_.Known(pos))
        for (const Match& match : table_.At(pos)) {
          longest = &match;
          if (match.Length >= maxLength) break;
        }
      if (longest == nullptr) {
        out.push_back({data_[pos++], 0});
        continue;
      }
      const int length = std::min<int>(longest->Length, maxLength);
      out.push_back({static_cast<std::uint16_t>(length + lh5::MatchSymbolBias),
                     static_cast<std::uint16_t>(longest->Distance - 1)});
      pos += std::size_t(length);
    }
  }

  // The cheapest symbols for data[begin, end) (inside the table's piece) under `costs`,
  // appended to `out`.
  void Parse(std::size_t begin, std::size_t end, const Costs& costs, std::vector<Symbol>& out) {
    const std::size_t n = end - begin;
    node_.assign(n + 1, Node{Infinite, 0, 0});
    node_[0].Cost = 0;
    std::size_t skipUntil = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t pos = begin + i;
      if (i < skipUntil) continue;
      const std::uint32_t here = node_[i].Cost;
      Relax(i, 1, 0, here + costs.C[data_[pos]]);
      // A block's parse may start a symbol where the piece's did not; there it has literals only.
      if (!table_.Known(pos)) continue;
      // The piece's matches, cut at this parse's end: those shorter than the room left, then
      // the first that reaches it.
      const int maxLength = static_cast<int>(std::min<std::size_t>(MaxMatch, n - i));
      const std::span<const Match> matches = table_.At(pos);
      std::size_t count = 0;
      int longest = 0;
      while (count < matches.size() && longest < maxLength)
        longest = std::min<int>(matches[count++].Length, maxLength);
      if (count == 0) continue;
      if (longest >= forceLength_) {
        // Taken whole, without weighing the positions inside it.
        const int distance = matches[count - 1].Distance;
        Relax(i, longest, distance,
              here + costs.C[std::size_t(longest + lh5::MatchSymbolBias)] +
                  costs.P[std::size_t(OffsetClass(unsigned(distance - 1)))]);
        skipUntil = i + std::size_t(longest);
        continue;
      }
      int length = MinMatch;
      for (std::size_t m = 0; m < count; ++m) {
        const std::uint32_t base =
            here + costs.P[std::size_t(OffsetClass(unsigned(matches[m].Distance - 1)))];
        const int upTo = std::min<int>(matches[m].Length, maxLength);
        for (; length <= upTo; ++length)
          Relax(i, length, matches[m].Distance, base + costs.C[std::size_t(length + lh5::MatchSymbolBias)]);
      }
    }
    // Walk back from the end, then append in order.
    const std::size_t first = out.size();
    for (std::size_t j = n; j > 0;) {
      const Node& node = node_[j];
      if (node.Length == 1)
        out.push_back({data_[begin + j - 1], 0});
      else
        out.push_back({static_cast<std::uint16_t>(node.Length + lh5::MatchSymbolBias),
                       static_cast<std::uint16_t>(node.Distance - 1)});
      j -= node.Length;
    }
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  }

 private:
  // The cheapest way found so far to reach a position: its cost and the symbol that ends there.
  struct Node {
    std::uint32_t Cost;
    std::uint16_t Length;
    std::uint16_t Distance;
  };

  void Relax(std::size_t i, int length, int distance, std::uint32_t total) {
    Node& node = node_[i + std::size_t(length)];
    if (total < node.Cost) node = {total, static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)};
  }

  std::span<const std::uint8_t> data_;
  const MatchTable& table_;
  int forceLength_;
  std::vector<Node> node_;
};

std::size_t BytesOf(const Symbol* begin, const Symbol* end) {
  std::size_t bytes = 0;
  for (const Symbol* s = begin; s != end; ++s) bytes += s->Code < lh5::LiteralCount ? 1 : s->Code - unsigned(lh5::MatchSymbolBias);
  return bytes;
}

struct Block {
  std::size_t Begin, End;  // input bytes
  Stats Stats_;
  std::uint64_t Bits = 0;  // BlockBits(Stats_)
};


// Neighbouring segments of `symbols` (which start at input byte `position`) merged into one
// block while one code table for both is cheaper than two.
std::vector<Block> MergeSegments(const std::vector<Symbol>& symbols, std::size_t position) {
  std::vector<Block> blocks;
  for (std::size_t s = 0; s < symbols.size(); s += SegmentSymbols) {
    const Symbol* begin = symbols.data() + s;
    const Symbol* end = symbols.data() + std::min(symbols.size(), s + SegmentSymbols);
    Block segment{position, position + BytesOf(begin, end), StatsOf(begin, end)};
    segment.Bits = BlockBits(segment.Stats_);
    position = segment.End;
    if (!blocks.empty()) {
      Block& last = blocks.back();
      Stats merged = last.Stats_;
      merged.Add(segment.Stats_);
      if (merged.Symbols <= MaxBlockSymbols - SegmentSymbols) {
        const std::uint64_t mergedBits = BlockBits(merged);
        if (mergedBits <= last.Bits + segment.Bits) {
          last.End = segment.End;
          last.Stats_ = merged;
          last.Bits = mergedBits;
          continue;
        }
      }
    }
    blocks.push_back(segment);
  }
  return blocks;
}

// Packs data[begin, end) on its own (its matches may reach back before `begin`): the symbols
// of each block to write, in order.
std::vector<std::vector<Symbol>> PackPiece(std::span<const std::uint8_t> data, std::size_t begin,
                                           std::size_t end, const Effort& effort) {
  MatchTable table(data, effort);
  table.Build(begin, end);
  Parser parser(table, data, effort.ForceLength);

  // 1. A rough parse of the piece, then the cheapest under the costs that it implies.
  std::vector<Symbol> rough, symbols;
  if (effort.FirstParseGreedy)
    parser.Greedy(begin, end, rough);
  else
    parser.Parse(begin, end, FlatCosts(), rough);
  parser.Parse(begin, end, CostsFrom(StatsOf(rough.data(), rough.data() + rough.size())), symbols);

  // 2. Segments merged into blocks; 3. each block parsed again for its own codes, the smaller
  // parse kept.
  std::vector<std::vector<Symbol>> written;
  std::vector<Symbol> best, trial;
  for (const Block& block : MergeSegments(symbols, begin)) {
    Stats stats = block.Stats_;
    std::uint64_t bestBits = ~std::uint64_t{0};
    best.clear();
    for (int pass = 0; pass < effort.BlockPasses; ++pass) {
      trial.clear();
      parser.Parse(block.Begin, block.End, CostsFrom(stats), trial);
      stats = StatsOf(trial.data(), trial.data() + trial.size());
      // A parse longer than one block can hold is cut into several when written; count it as
      // such so that the comparison stays fair.
      std::uint64_t bits = 0;
      for (std::size_t s = 0; s < trial.size(); s += MaxBlockSymbols) {
        const Symbol* b = trial.data() + s;
        bits += BlockBits(StatsOf(b, trial.data() + std::min(trial.size(), s + MaxBlockSymbols)));
      }
      if (bits < bestBits) {
        bestBits = bits;
        best.swap(trial);
      } else {
        break;
      }
    }
    for (std::size_t s = 0; s < best.size(); s += MaxBlockSymbols)
      written.emplace_back(best.begin() + static_cast<std::ptrdiff_t>(s),
                           best.begin() + static_cast<std::ptrdiff_t>(std::min(best.size(), s + MaxBlockSymbols)));
  }
  return written;
}

}  // namespace

std::vector<std::uint8_t> PackLh5(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> packed;
  if (data.empty()) return packed;
  // Pieces are packed independently, several at a time on big inputs; the output does not
  // depend on how many run at once.
  const std::size_t pieces = (data.size() + MaxRangeBytes - 1) / MaxRangeBytes;
  std::vector<std::vector<std::vector<Symbol>>> results(pieces);
  const Effort& effort = data.size() <= ThoroughUpTo ? Thorough : Fast;
  // Each worker takes the next piece not yet taken; the calling thread is one of them, so all
  // pieces get packed even when no further thread can be started.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t k; (k = next++) < pieces;)
      results[k] = PackPiece(data, k * MaxRangeBytes, std::min(data.size(), (k + 1) * MaxRangeBytes), effort);
  };
  const std::size_t workers = std::min<std::size_t>({pieces, MaxPackThreads, UsableCpus()});
  std::vector<std::future<void>> running;
  for (std::size_t w = 1; w < workers; ++w) {
    try {
      running.push_back(std::async(std::launch::async, work));
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (auto& worker : running) worker.get();  // rethrows a worker's failure (out of memory)
  BitWriter out(packed);
  for (const auto& blocks : results)
    for (const auto& block : blocks) PutBlock(out, block.data(), block.data() + block.size());
  out.Flush();
  return packed;
}

std::vector<std::uint8_t> Lh5CodeLengths(std::span<const std::uint32_t> frequencies) {
  std::array<std::uint32_t, NC> freq{};
  std::copy_n(frequencies.begin(), std::min<std::size_t>(frequencies.size(), NC), freq.begin());
  const Code<NC> code = BuildCode<NC>(freq);
  return std::vector<std::uint8_t>(code.Length.begin(),
                                   code.Length.begin() + static_cast<std::ptrdiff_t>(
                                                             std::min<std::size_t>(frequencies.size(), NC)));
}

std::vector<std::uint8_t> PackLh5Member(std::span<const std::uint8_t> data,
                                        const std::string& memberName, std::uint32_t dosTime) {
  const std::vector<std::uint8_t> packed = PackLh5(data);
  LhaMember member;
  member.Method = "-lh5-";
  member.Name = memberName;
  member.PackedSize = static_cast<std::uint32_t>(packed.size());
  member.UnpackedSize = static_cast<std::uint32_t>(data.size());
  member.DosTime = dosTime;
  member.Attribute = 0x20;
  member.Crc = LhaCrc16(data);
  std::vector<std::uint8_t> out = Level0Header(member);
  out.insert(out.end(), packed.begin(), packed.end());
  return out;
}
