// recent.cpp: the list of the gamepacks and pictures played last.
#include "progress/recent.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <system_error>

#include "platform/base/data_file.h"
#include "platform/base/fileio.h"

namespace {

using nlohmann::json;

constexpr const char* FormatName = "kelvaro-recent";
constexpr int FormatVersion = 1;
constexpr std::uintmax_t MaxRecentFileBytes = 64u << 10;  // eight entries take well under 8 KiB

// The entries of the file's text, or nothing with the reason.
std::optional<std::vector<RecentEntry>> ParseList(const std::vector<std::uint8_t>& bytes, std::string& problem) {
  // With exceptions turned off, a syntax error yields a discarded value, so broken text takes the
  // same path as a root that is not an object.
  const json root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    problem = "it is not a JSON object";
    return std::nullopt;
  }
  const auto format = root.find("format");
  const auto version = root.find("version");
  const auto entries = root.find("entries");
  // The iterators are tested before they are dereferenced. A value of another JSON type simply
  // compares unequal, so a version written as "1" is refused without a type check.
  if (format == root.end() || *format != FormatName || version == root.end() || *version != FormatVersion ||
      entries == root.end() || !entries->is_array()) {
    problem = "it is not a list of recent files this game knows";
    return std::nullopt;
  }
  std::vector<RecentEntry> list;
  for (const json& entry : *entries) {
    const auto path = entry.is_object() ? entry.find("path") : entry.end();
    const auto title = entry.is_object() ? entry.find("title") : entry.end();
    if (!entry.is_object() || path == entry.end() || !path->is_string() || title == entry.end() ||
        !title->is_string()) {
      // One bad entry refuses the whole list, and the entries read before it are discarded.
      problem = "an entry has no path or title";
      return std::nullopt;
    }
    list.push_back({path->get<std::string>(), title->get<std::string>()});
  }
  // The cut is made at the back, where the oldest entries stand: of ten entries the first eight
  // stay.
  if (list.size() > RecentList::Capacity) list.resize(RecentList::Capacity);
  return list;
}

// The error code keeps the query from throwing. A path that cannot be queried counts as gone, and
// so does one that is now a folder.
bool Gone(const RecentEntry& entry) {
  std::error_code error;
  return !std::filesystem::is_regular_file(entry.Path, error);
}

}  // namespace

RecentList RecentList::Load(const std::filesystem::path& file, std::string* warning) {
  RecentList list;
  list.Path = file;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return list;
  std::string problem;
  if (std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file, problem, MaxRecentFileBytes)) {
    if (std::optional<std::vector<RecentEntry>> entries = ParseList(*bytes, problem)) {
      list.List = std::move(*entries);
      return list;
    }
  }
  // An empty Path marks a list that must not be written; Change tests for it before it touches the
  // file.
  if (!SetAsideWithWarning(file, "list of recent files", problem, warning)) list.Path.clear();
  return list;
}

bool RecentList::Add(const RecentEntry& entry, std::string* error) {
  return Change(
      [&entry](std::vector<RecentEntry>& list) {
        std::erase_if(list, [&](const RecentEntry& old) { return old.Path == entry.Path; });
        list.insert(list.begin(), entry);
        if (list.size() > Capacity) list.resize(Capacity);
      },
      error);
}

void RecentList::DropMissing() {
  // With nothing missing from the list in memory, neither the lock nor a write is needed.
  if (std::none_of(List.begin(), List.end(), Gone)) return;
  Change([](std::vector<RecentEntry>& list) { std::erase_if(list, Gone); }, nullptr);
}

// `change` runs up to twice, on two different lists, so it must carry nothing over from the first
// run to the second.
bool RecentList::Change(const std::function<void(std::vector<RecentEntry>&)>& change, std::string* error) {
  change(List);
  if (Path.empty()) {
    if (error) *error = "the list of recent files is not writable (a damaged file is in its place)";
    return false;
  }
  std::string reason;
  // The lock lives until the function returns, so the read, the change and the write happen as one
  // step for games that take the same lock.
  const std::optional<DataFileLock> lock = DataFileLock::Acquire(Path, reason);
  if (!lock) {
    if (error) *error = reason;
    return false;
  }
  // Another game may have changed the list since it was read: the change is made to what is there.
  RecentList onDisk = Load(Path, nullptr);
  change(onDisk.List);
  // The changed list from the file replaces the one in memory, which brings in entries added by
  // other games.
  List = std::move(onDisk.List);
  return Save(error);
}

// Writes List as it stands, without merging. Change calls it while holding the lock.
bool RecentList::Save(std::string* error) {
  json entries = json::array();
  for (const RecentEntry& entry : List) entries.push_back({{"path", entry.Path}, {"title", entry.Title}});
  const std::string text =
      json{{"format", FormatName}, {"version", FormatVersion}, {"entries", entries}}.dump(2) + "\n";
  RemoveStaleTemporaries(Path, std::chrono::minutes(1));
  std::string reason;
  if (!WriteFileAtomically(Path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                           reason)) {
    if (error) *error = reason;
    return false;
  }
  return true;
}

std::filesystem::path DefaultRecentFile() { return PlayerDataFolder() / "recent.json"; }
