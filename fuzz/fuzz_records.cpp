// fuzz_records.cpp: the player's records file.
//
// The input is the file's text. A text that is read must hold what the book promises: every pack
// under its own key, every level numbered from 1, no record below zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "progress/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const std::optional<RecordBook> book = RecordBook::FromText(std::span(data, size), problem);
  if (!book) {
    if (problem.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  for (const PackRecords& pack : book->Packs())
    for (const auto& [number, level] : pack.Levels) {
      const LevelRecords* found = book->Find(pack.Pack, number);
      if (number < 1 || found == nullptr || !(*found == level)) std::abort();
      for (const RecordPair* pair : {&level.Unaided, &level.Hinted})
        for (const std::optional<RecordValue>* value : {&pair->FewestMoves, &pair->BestTime})
          if (*value && (*value)->Value < 0) std::abort();
    }
  return 0;
}
