// recent.h: the gamepacks and pictures played last, for File > Recent.
//
// Kept in "$XDG_DATA_HOME/Kelvaro/recent.json" (beside the records, not in the settings file),
// newest first, at most eight, each file once. Saved under the data files' lock after a fresh
// read, so that two games add to the same list; a damaged file is set aside like the records.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct RecentEntry {
  std::string Path;   // the pack's file, absolute
  std::string Title;  // what the menu shows, UTF-8
  bool operator==(const RecentEntry&) const = default;
};

class RecentList {
 public:
  static constexpr std::size_t Capacity = 8;

  // Reads the list; a missing file gives an empty one, a damaged one is set aside with `warning`.
  static RecentList Load(const std::filesystem::path& file, std::string* warning);

  // Puts `entry` first (an entry for the same file goes) and saves; false with `error` when it
  // could not be saved (the list in memory still has it).
  bool Add(const RecentEntry& entry, std::string* error);
  // Drops the entries whose file is gone and saves when any went.
  void DropMissing();
  const std::vector<RecentEntry>& Entries() const { return List; }

 private:
  // Makes `change` to the list in memory, then under the lock to the list in the file, and saves.
  bool Change(const std::function<void(std::vector<RecentEntry>&)>& change, std::string* error);
  bool Save(std::string* error);

  std::filesystem::path Path;
  std::vector<RecentEntry> List;
};

std::filesystem::path DefaultRecentFile();
