// records.cpp: reading, updating and writing the records file.
#include "progress/records.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ctime>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/base/data_file.h"
#include "platform/base/fileio.h"

namespace {

using nlohmann::json;

constexpr const char* FormatName = "kelvaro-records";
constexpr int FormatVersion = 1;
// A records file is a few kilobytes; anything far larger is not ours.
constexpr std::uintmax_t MaxRecordsFileBytes = 16 * 1024 * 1024;

struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Require(bool condition, const char* what) {
  if (!condition) throw Damaged(what);
}

json ValueToJson(const RecordValue& value) { return {{"value", value.Value}, {"date", value.Date}}; }

std::optional<RecordValue> ValueFromJson(const json& level, const char* key) {
  const auto it = level.find(key);
  if (it == level.end()) return std::nullopt;
  Require(it->is_object(), "a record is not an object");
  const auto value = it->find("value");
  const auto date = it->find("date");
  Require(value != it->end() && value->is_number_integer() && value->get<std::int64_t>() >= 0,
          "a record has no valid value");
  Require(date != it->end() && date->is_string(), "a record has no date");
  return RecordValue{value->get<std::int64_t>(), date->get<std::string>()};
}

void PutValue(json& level, const char* key, const std::optional<RecordValue>& value) {
  if (value) level[key] = ValueToJson(*value);
}

bool Improves(const std::optional<RecordValue>& old, std::int64_t value) {
  return !old || value < old->Value;
}

std::map<std::string, PackRecords> ParseBook(const std::string& text) {
  const json root = json::parse(text);  // throws json::parse_error
  Require(root.is_object(), "the file is not a JSON object");
  Require(root.value("format", "") == FormatName, "the file is not a records file");
  Require(root.value("version", 0) == FormatVersion, "the records file has another version");
  const auto packs = root.find("packs");
  Require(packs != root.end() && packs->is_array(), "the records file has no pack list");
  std::map<std::string, PackRecords> book;
  for (const json& pack : *packs) {
    Require(pack.is_object(), "a pack entry is not an object");
    PackRecords records;
    const auto file = pack.find("file");
    const auto hash = pack.find("hash");
    const auto levels = pack.find("levels");
    Require(file != pack.end() && file->is_string(), "a pack entry has no file name");
    Require(hash != pack.end() && hash->is_string(), "a pack entry has no hash");
    Require(levels != pack.end() && levels->is_object(), "a pack entry has no levels");
    records.Pack = {file->get<std::string>(), hash->get<std::string>()};
    for (const auto& [number, level] : levels->items()) {
      char* end = nullptr;
      const long index = std::strtol(number.c_str(), &end, 10);
      Require(!number.empty() && *end == '\0' && index >= 1 && index <= 1'000'000,
              "a level number is not a positive number");
      Require(level.is_object(), "a level entry is not an object");
      LevelRecords entry;
      entry.Unaided.FewestMoves = ValueFromJson(level, "moves");
      entry.Unaided.BestTime = ValueFromJson(level, "time");
      entry.Hinted.FewestMoves = ValueFromJson(level, "hinted_moves");
      entry.Hinted.BestTime = ValueFromJson(level, "hinted_time");
      records.Levels[static_cast<std::int32_t>(index)] = entry;
    }
    book[records.Pack.Key()] = std::move(records);
  }
  return book;
}

std::string SerializeBook(const std::map<std::string, PackRecords>& book) {
  json packs = json::array();
  for (const auto& [key, records] : book) {
    json levels = json::object();
    for (const auto& [number, level] : records.Levels) {
      json entry = json::object();
      PutValue(entry, "moves", level.Unaided.FewestMoves);
      PutValue(entry, "time", level.Unaided.BestTime);
      PutValue(entry, "hinted_moves", level.Hinted.FewestMoves);
      PutValue(entry, "hinted_time", level.Hinted.BestTime);
      levels[std::to_string(number)] = entry;
    }
    packs.push_back({{"file", records.Pack.FileName}, {"hash", records.Pack.Hash}, {"levels", levels}});
  }
  const json root = {{"format", FormatName}, {"version", FormatVersion}, {"packs", packs}};
  return root.dump(2) + "\n";
}

// The better of two records: the smaller value, the earlier date when they tie.
std::optional<RecordValue> Better(const std::optional<RecordValue>& a, const std::optional<RecordValue>& b) {
  if (!a) return b;
  if (!b) return a;
  if (a->Value != b->Value) return a->Value < b->Value ? a : b;
  return a->Date <= b->Date ? a : b;
}

void MergePair(RecordPair& into, const RecordPair& from) {
  into.FewestMoves = Better(into.FewestMoves, from.FewestMoves);
  into.BestTime = Better(into.BestTime, from.BestTime);
}

}  // namespace

namespace {

constexpr std::uint64_t HashStart = 0xcbf29ce484222325ULL;

std::uint64_t HashOn(std::uint64_t hash, std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

PackIdentity IdentityOf(const std::string& fileName, std::uint64_t hash) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return {std::filesystem::path(fileName).filename().string(), hex};
}

}  // namespace

PackIdentity IdentifyPack(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  return IdentityOf(fileName, HashOn(HashStart, bytes));
}

std::optional<PackIdentity> IdentifyPackFile(const std::filesystem::path& path, std::uintmax_t limit,
                                             std::string& error) {
  const std::string quoted = QuotePath(path.string());
  std::error_code code;
  if (!std::filesystem::is_regular_file(path, code)) {
    error = "cannot read " + quoted + ": it is not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code || size > limit) {
    error = code ? "cannot read " + quoted + ": " + code.message()
                 : quoted + " is " + std::to_string(size) + " bytes, more than a gamepack may have";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + quoted;
    return std::nullopt;
  }
  std::uint64_t hash = HashStart;
  std::vector<std::uint8_t> block(1 << 16);
  std::uintmax_t read = 0;
  while (file && read <= limit) {
    file.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(file.gcount());
    hash = HashOn(hash, std::span(block.data(), got));
    read += got;
    if (got == 0) break;
  }
  if (read > limit) {
    error = quoted + " grew past the " + std::to_string(limit) + " bytes a gamepack may have";
    return std::nullopt;
  }
  return IdentityOf(path.filename().string(), hash);
}

RecordBook RecordBook::Load(const std::filesystem::path& file, std::string* warning) {
  RecordBook book;
  book.Path = file;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return book;
  std::string problem;
  try {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file, problem, MaxRecordsFileBytes);
    if (!bytes) throw Damaged(problem);
    const std::string text(bytes->begin(), bytes->end());
    book.ByKey = ParseBook(text);
    return book;
  } catch (const json::exception& e) {
    problem = e.what();
  } catch (const Damaged& e) {
    problem = e.what();
  }
  book.ByKey.clear();
  const std::string aside = SetAsideDamaged(file);
  if (warning) {
    *warning = "The records file " + file.string() + " is damaged (" + problem + "); ";
    *warning += aside.empty() ? "it could not be set aside and will not be overwritten."
                              : "it was kept as " + aside + " and a new one is started.";
  }
  // When the damaged file could not be moved away, it must not be overwritten by a save.
  if (aside.empty()) book.Path.clear();
  return book;
}

NewRecords RecordBook::Submit(const PackIdentity& pack, const CompletedLevel& result) {
  PackRecords& records = ByKey[pack.Key()];
  records.Pack = pack;
  LevelRecords& level = records.Levels[result.Level];
  RecordPair& pair = result.Hinted ? level.Hinted : level.Unaided;
  NewRecords fresh;
  if (Improves(pair.FewestMoves, result.Moves)) {
    pair.FewestMoves = RecordValue{result.Moves, result.Date};
    fresh.FewestMoves = true;
  }
  if (Improves(pair.BestTime, result.Seconds)) {
    pair.BestTime = RecordValue{result.Seconds, result.Date};
    fresh.BestTime = true;
  }
  return fresh;
}

void RecordBook::Forget(const PackIdentity& pack) {
  ByKey.erase(pack.Key());
  Forgotten.insert(pack.Key());
}

std::vector<PackRecords> RecordBook::Packs() const {
  std::vector<PackRecords> packs;
  for (const auto& [key, records] : ByKey) packs.push_back(records);
  return packs;
}

const LevelRecords* RecordBook::Find(const PackIdentity& pack, std::int32_t level) const {
  const auto it = ByKey.find(pack.Key());
  if (it == ByKey.end()) return nullptr;
  const auto entry = it->second.Levels.find(level);
  return entry == it->second.Levels.end() ? nullptr : &entry->second;
}

bool RecordBook::Save(std::string* error) {
  if (Path.empty()) {
    if (error) *error = "the records file is not writable (a damaged file is in its place)";
    return false;
  }
  std::string reason;
  const std::optional<DataFileLock> lock = DataFileLock::Acquire(Path, reason);
  if (!lock) {
    if (error) *error = reason;
    return false;
  }
  // Another game may have saved since this one read the file: its records are merged with ours,
  // the better of each kept, and only what this game forgot is dropped.
  std::string warning;
  RecordBook onDisk = Load(Path, &warning);
  if (onDisk.Path.empty()) {
    if (error) *error = warning;
    Path.clear();
    return false;
  }
  for (const std::string& key : Forgotten) onDisk.ByKey.erase(key);
  for (const auto& [key, records] : ByKey) {
    PackRecords& merged = onDisk.ByKey[key];
    merged.Pack = records.Pack;
    for (const auto& [number, level] : records.Levels) {
      LevelRecords& into = merged.Levels[number];
      MergePair(into.Unaided, level.Unaided);
      MergePair(into.Hinted, level.Hinted);
    }
  }
  const std::string text = SerializeBook(onDisk.ByKey);
  const bool written = WriteFileAtomically(
      Path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), reason);
  if (!written) {
    if (error) *error = reason;
    return false;
  }
  ByKey = std::move(onDisk.ByKey);
  Forgotten.clear();
  return true;
}

std::filesystem::path DefaultRecordsFile() { return PlayerDataFolder() / "records.json"; }

std::string TodayDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}
