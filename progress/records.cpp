// records.cpp: reading, updating and writing the records file.
#include "progress/records.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/base/data_file.h"
#include "platform/base/fileio.h"
#include "platform/base/fnv_hash.h"

namespace {

using nlohmann::json;

constexpr const char* FormatName = "kelvaro-records";
constexpr int FormatVersion = 1;
// A records file is a few kilobytes; anything far larger is not ours.
constexpr std::uintmax_t MaxRecordsFileBytes = 16 * 1024 * 1024;
constexpr std::int32_t MaxLevelNumber = 1'000'000;

// Thrown by ParseBook and caught in RecordBook::FromText, which hands its text on as the problem.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

json ValueToJson(const RecordValue& value) { return {{"value", value.Value}, {"date", value.Date}}; }

// A missing record leaves its key out instead of writing null, which the reader would refuse as a
// record that is not an object.
void PutValue(json& level, const char* key, const std::optional<RecordValue>& value) {
  if (value) level[key] = ValueToJson(*value);
}

// Equal is no improvement, so a tie keeps the record and its earlier entry: against 50 moves, 49
// improves and 50 does not.
bool Improves(const std::optional<RecordValue>& old, std::int64_t value) {
  return !old || value < old->Value;
}

// Reads a records file as a stream of JSON events straight into the book, so that a large file
// costs about what the book itself holds (a parsed document costs tens of times its text). Keys
// it does not know are skipped with their values; a key twice in one object, a pack twice or a
// level twice is damage, since one of the copies would be lost at the next save.
class BookReader {
 public:
  // Each pack is built up in Pack and moved in here when its object closes. A handler that returns
  // false stops the parser, and ParseBook then discards whatever has been collected.
  std::map<std::string, PackRecords> Book;
  std::string Problem;  // why the file was refused

  bool null() { return Scalar(Kind::Other); }
  bool boolean(bool) { return Scalar(Kind::Other); }
  // The cast of a negative number wraps around, but the flag passed beside it makes Integer refuse
  // the number wherever one is wanted.
  bool number_integer(json::number_integer_t value) { return Integer(value >= 0, std::uint64_t(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return Integer(true, value); }
  bool number_float(json::number_float_t, const json::string_t&) { return Scalar(Kind::Other); }
  bool binary(json::binary_t&) { return Scalar(Kind::Other); }
  bool string(json::string_t& text) {
    // The pointer is meant for the Scalar call that follows directly; the string belongs to the
    // parser.
    Text = &text;
    return Scalar(Kind::Text);
  }

  // Next tells what must stand here, and the matching frame goes on the stack. Pack, Level and
  // Record are single work areas used again for each object, so they are emptied on entry;
  // otherwise a level without a time would inherit the time of the level before it.
  bool start_object(std::size_t) {
    if (SkipDepth > 0 || Next() == Expect::Skip) return Skip();
    switch (Next()) {
      case Expect::RootObject: return Enter(Frame::Root);
      case Expect::PackObject: Pack = {}; return Enter(Frame::Pack);
      case Expect::LevelTable: return Enter(Frame::Levels);
      case Expect::LevelObject: Level = {}; return Enter(Frame::Level);
      case Expect::RecordObject: Record = {}; return Enter(Frame::Record);
      default: return Fail(WrongType());
    }
  }
  // A key only sets Expected, or Slot and LevelNumber with it; the value event that follows acts
  // on them. Keys inside a skipped value are ignored, so duplicates there do no harm.
  bool key(json::string_t& name) {
    if (SkipDepth > 0) return true;
    Frame& top = Stack.back();
    // Unknown keys are entered as well, so a repeated unknown key is refused like a known one.
    if (!top.Keys.insert(name).second) return Fail("the key \"" + name + "\" appears twice in one object");
    switch (top.What) {
      case Frame::Root:
        Expected = name == "format" ? Expect::Format : name == "version" ? Expect::Version
                 : name == "packs" ? Expect::PackList : Expect::Skip;
        return true;
      case Frame::Pack:
        Expected = name == "file" ? Expect::FileName : name == "hash" ? Expect::Hash
                 : name == "levels" ? Expect::LevelTable : Expect::Skip;
        return true;
      case Frame::Levels:
        // Level numbers as the game writes them: digits without a leading zero.
        if (name.empty() || name.size() > 7 || name[0] == '0' ||
            name.find_first_not_of("0123456789") != std::string::npos)
          return Fail("a level number is not a positive number");
        // At most seven digits arrive here, so the largest number is 9999999 and stoi cannot
        // overflow. The limit on level numbers is then applied to the result.
        LevelNumber = std::stoi(name);
        if (LevelNumber > MaxLevelNumber) return Fail("a level number is not a positive number");
        Expected = Expect::LevelObject;
        return true;
      case Frame::Level:
        // Slot points into the member Level, which stays in place until the record's object closes
        // and is assigned anew only when the next level opens.
        Slot = name == "moves" ? &Level.Unaided.FewestMoves : name == "time" ? &Level.Unaided.BestTime
             : name == "hinted_moves" ? &Level.Hinted.FewestMoves
             : name == "hinted_time" ? &Level.Hinted.BestTime : nullptr;
        Expected = Slot ? Expect::RecordObject : Expect::Skip;
        return true;
      case Frame::Record:
        Expected = name == "value" ? Expect::RecordValue : name == "date" ? Expect::RecordDate : Expect::Skip;
        return true;
      case Frame::PackList: break;
    }
    return Fail("the records file is not in the expected form");
  }
  bool end_object() {
    if (SkipDepth > 0) return Leave();
    // The frame is moved out before the pop because its set of keys is still needed for the checks
    // below.
    const Frame done = std::move(Stack.back());
    Stack.pop_back();
    switch (done.What) {
      case Frame::Root:
        // Required keys are checked at the closing brace because JSON allows them in any order.
        // Their values were already checked as they arrived, so presence is all that is left to
        // test.
        if (!done.Keys.contains("format")) return Fail("the file is not a records file");
        if (!done.Keys.contains("version")) return Fail("the records file has another version");
        if (!done.Keys.contains("packs")) return Fail("the records file has no pack list");
        return true;
      case Frame::Pack: {
        if (!done.Keys.contains("file")) return Fail("a pack entry has no file name");
        if (!done.Keys.contains("hash")) return Fail("a pack entry has no hash");
        if (!done.Keys.contains("levels")) return Fail("a pack entry has no levels");
        // The key is built before Pack is moved from, since it is made of Pack's own strings.
        const std::string key = Pack.Pack.Key();
        if (!Book.emplace(key, std::move(Pack)).second) return Fail("the gamepack " + key + " appears twice");
        return true;
      }
      // This assignment cannot overwrite a level of the same pack: equal keys were refused in
      // key(), and without leading zeros two different keys cannot mean the same number.
      case Frame::Level: Pack.Levels[LevelNumber] = Level; return true;
      case Frame::Record:
        if (!done.Keys.contains("value")) return Fail("a record has no valid value");
        if (!done.Keys.contains("date")) return Fail("a record has no date");
        *Slot = Record;
        return true;
      default: return true;
    }
  }
  // The pack list is the only array the format has; an array anywhere else is either skipped with
  // an unknown key or refused.
  bool start_array(std::size_t) {
    if (SkipDepth > 0 || Next() == Expect::Skip) return Skip();
    if (Next() != Expect::PackList) return Fail(WrongType());
    return Enter(Frame::PackList);
  }
  bool end_array() {
    if (SkipDepth > 0) return Leave();
    // The root frame is on top again, and its next key sets Expected anew.
    Stack.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    return Fail(error.what());
  }

 private:
  enum class Kind { Text, Integer, Other };
  enum class Expect {
    RootObject, Format, Version, PackList, PackObject, FileName, Hash, LevelTable, LevelObject,
    RecordObject, RecordValue, RecordDate, Skip
  };
  struct Frame {
    enum Type { Root, PackList, Pack, Levels, Level, Record } What;
    std::set<std::string> Keys;
  };

  // What the value about to come must be: set by the key before it, or by the array it is in.
  Expect Next() const {
    // Nothing has been opened yet, so the value to come is the whole document.
    if (Stack.empty()) return Expect::RootObject;
    // Array elements have no key to set Expected, which still holds what the last key asked for.
    // Inside the pack list the frame itself decides instead.
    return Stack.back().What == Frame::PackList ? Expect::PackObject : Expected;
  }
  bool Enter(Frame::Type what) {
    Stack.push_back({what, {}});
    return true;
  }
  // A value nobody reads: its containers are only counted, however deep they nest.
  bool Skip() {
    // An unknown key with the value {"a": [1]} takes the depth to 1 and then 2, and the closing
    // events bring it back to 0. No frame is pushed, so the stack still describes the object that
    // holds the unknown key.
    ++SkipDepth;
    return true;
  }
  bool Leave() {
    --SkipDepth;
    return true;
  }
  bool Fail(std::string problem) {
    // The first reason is kept, as it is the one nearest to the cause.
    if (Problem.empty()) Problem = std::move(problem);
    return false;
  }
  std::string WrongType() const {
    switch (Next()) {
      case Expect::RootObject: return "the file is not a JSON object";
      case Expect::Format: return "the file is not a records file";
      case Expect::Version: return "the records file has another version";
      case Expect::PackList: return "the records file has no pack list";
      case Expect::PackObject: return "a pack entry is not an object";
      case Expect::FileName: return "a pack entry has no file name";
      case Expect::Hash: return "a pack entry has no hash";
      case Expect::LevelTable: return "a pack entry has no levels";
      case Expect::LevelObject: return "a level entry is not an object";
      case Expect::RecordObject: return "a record is not an object";
      case Expect::RecordValue: return "a record has no valid value";
      case Expect::RecordDate: return "a record has no date";
      case Expect::Skip: break;
    }
    return "the records file is not in the expected form";
  }
  // Integers are wanted in two places, the version and a record's value. Anywhere else they go on
  // to Scalar, which refuses them unless the value is being skipped.
  bool Integer(bool nonNegative, std::uint64_t value) {
    if (SkipDepth > 0 || Next() == Expect::Skip) return true;
    if (Next() == Expect::Version)
      return nonNegative && value == FormatVersion ? true : Fail("the records file has another version");
    if (Next() == Expect::RecordValue) {
      // A value above INT64_MAX would turn negative in the cast below and then beat every genuine
      // record, since smaller is better. Zero is accepted.
      if (!nonNegative || value > std::uint64_t(INT64_MAX)) return Fail("a record has no valid value");
      Record.Value = static_cast<std::int64_t>(value);
      return true;
    }
    return Scalar(Kind::Integer);
  }
  bool Scalar(Kind kind) {
    if (SkipDepth > 0 || Next() == Expect::Skip) return true;
    // Only strings are left to accept here; null, booleans, fractions and misplaced integers are
    // refused with the wording for what was expected.
    if (kind != Kind::Text) return Fail(WrongType());
    switch (Next()) {
      case Expect::Format: return *Text == FormatName ? true : Fail("the file is not a records file");
      // The parser hands its strings over for the handler to keep, so they are moved and not
      // copied.
      case Expect::FileName: Pack.Pack.FileName = std::move(*Text); return true;
      case Expect::Hash: Pack.Pack.Hash = std::move(*Text); return true;
      case Expect::RecordDate: Record.Date = std::move(*Text); return true;
      default: return Fail(WrongType());
    }
  }

  std::vector<Frame> Stack;  // the containers being read, skipped ones apart
  int SkipDepth = 0;         // containers open inside a skipped value
  Expect Expected = Expect::RootObject;
  json::string_t* Text = nullptr;
  PackRecords Pack;
  std::int32_t LevelNumber = 0;
  LevelRecords Level;
  std::optional<RecordValue>* Slot = nullptr;
  RecordValue Record;
};

std::map<std::string, PackRecords> ParseBook(std::span<const std::uint8_t> text) {
  BookReader reader;
  // The parser also refuses text after the closing brace. The general message serves when it
  // stopped without giving a reason.
  if (!json::sax_parse(text.begin(), text.end(), &reader) || !reader.Problem.empty())
    throw Damaged(reader.Problem.empty() ? "the file is not valid JSON" : reader.Problem);
  return std::move(reader.Book);
}

// One pack's entry as it stands in the file's pack list (indented, without the comma).
std::string PackText(const PackRecords& records) {
  // The JSON object sorts its keys as text, so level "10" is written before "2". The reader does
  // not mind, because it puts them back into a map ordered by number.
  json levels = json::object();
  for (const auto& [number, level] : records.Levels) {
    json entry = json::object();
    PutValue(entry, "moves", level.Unaided.FewestMoves);
    PutValue(entry, "time", level.Unaided.BestTime);
    PutValue(entry, "hinted_moves", level.Hinted.FewestMoves);
    PutValue(entry, "hinted_time", level.Hinted.BestTime);
    levels[std::to_string(number)] = entry;
  }
  const json pack = {{"file", records.Pack.FileName}, {"hash", records.Pack.Hash}, {"levels", levels}};
  // dump indents from the left margin. Four spaces before the first line and after each line break
  // move the entry to its depth inside the pack list.
  std::string text = "    ";
  for (const char c : pack.dump(2)) {
    text += c;
    if (c == '\n') text += "    ";
  }
  return text;
}

// The day a pack was last played, as far as its records tell: the latest date among them.
std::string LastPlayed(const PackRecords& records) {
  // Dates in year-month-day form with leading zeros compare as text in the order of time, month
  // "09" before "10". A pack without any dated record gives an empty string, which sorts before
  // every date.
  std::string last;
  for (const auto& [number, level] : records.Levels)
    for (const RecordPair* pair : {&level.Unaided, &level.Hinted})
      for (const std::optional<RecordValue>* value : {&pair->FewestMoves, &pair->BestTime})
        if (*value && (*value)->Date > last) last = (*value)->Date;
  return last;
}

// The file's text. Where the book would not fit within the size the file is read with, the
// packs played longest ago are dropped from it (and named in `dropped`) until it does.
std::string SerializeBook(std::map<std::string, PackRecords>& book, std::size_t limit,
                          std::vector<std::string>& dropped) {
  const std::string head = std::string("{\n  \"format\": \"") + FormatName + "\",\n  \"version\": " +
                           std::to_string(FormatVersion) + ",\n  \"packs\": [";
  const std::string tail = "\n  ]\n}\n";
  std::map<std::string, std::string> texts;
  // The size is added up from the parts, so that packs can be dropped without building the text
  // again. It may run slightly high: three packs of 100 bytes count as 306, but take 305, because
  // the first is preceded by one character and not two.
  std::size_t size = head.size() + tail.size();
  for (const auto& [key, records] : book) {
    std::string& text = texts[key];
    text = PackText(records);
    size += text.size() + 2;  // ",\n" or the first "\n"
  }
  if (size > limit) {
    std::vector<std::pair<std::string, std::string>> byAge;  // (last played, key)
    for (const auto& [key, records] : book) byAge.emplace_back(LastPlayed(records), key);
    // Pairs sort by date first and then by key, so packs last played on the same day are dropped
    // in the order of their names.
    std::sort(byAge.begin(), byAge.end());
    // byAge holds copies of the keys, so `key` stays valid while the entries are erased from both
    // maps.
    for (const auto& [date, key] : byAge) {
      if (size <= limit) break;
      size -= texts[key].size() + 2;
      texts.erase(key);
      // The pack leaves the book too, so that the records Save keeps in memory match what it
      // wrote.
      book.erase(key);
      dropped.push_back(key);
    }
  }
  std::string out = head;
  out.reserve(size);
  bool first = true;
  for (const auto& [key, text] : texts) {
    out += first ? "\n" : ",\n";
    out += text;
    first = false;
  }
  // The head ends in an opening bracket, so without packs the list closes directly as [].
  out += texts.empty() ? "]\n}\n" : tail;
  return out;
}

// The better of two records: the smaller value, the earlier date when they tie.
std::optional<RecordValue> Better(const std::optional<RecordValue>& a, const std::optional<RecordValue>& b) {
  if (!a) return b;
  if (!b) return a;
  // Of 40 and 38 the 38 wins, whatever the dates. Dates decide only between equal values, again
  // compared as text.
  if (a->Value != b->Value) return a->Value < b->Value ? a : b;
  return a->Date <= b->Date ? a : b;
}

// Moves and time are merged separately, so the result may mix two games: 40 moves in 90 seconds
// merged with 38 moves in 100 seconds gives 38 moves and 90 seconds.
void MergePair(RecordPair& into, const RecordPair& from) {
  into.FewestMoves = Better(into.FewestMoves, from.FewestMoves);
  into.BestTime = Better(into.BestTime, from.BestTime);
}

}  // namespace

namespace {

// The identity drops the folders, so a pack that is moved keeps its records. The buffer holds 16
// digits and the terminator, and leading zeros are written so that the hash has a fixed width:
// 0xab becomes 00000000000000ab.
PackIdentity IdentityOf(const std::string& fileName, std::uint64_t hash) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return {std::filesystem::path(fileName).filename().string(), hex};
}

}  // namespace

PackIdentity IdentifyPack(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  return IdentityOf(fileName, FnvHash(FnvStart, bytes));
}

std::optional<PackIdentity> IdentifyPackFile(const std::filesystem::path& path, std::uintmax_t limit,
                                             std::string& error) {
  const std::string quoted = QuotePath(path.string());
  std::error_code code;
  // This comes before the file is opened, because opening a pipe could block and a folder has no
  // contents to hash.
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
  // FNV-1a takes its input byte by byte, so feeding each block's result into the next gives the
  // same hash as IdentifyPack gets from the whole contents at once.
  std::uint64_t hash = FnvStart;
  std::vector<std::uint8_t> block(1 << 16);
  std::uintmax_t read = 0;
  // The total is checked again here because the file may grow after its size was taken. A file of
  // 100000 bytes arrives as 65536 and then 34464; the short read ends the stream, but gcount still
  // reports its bytes, so they are hashed.
  while (file && read <= limit) {
    file.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(file.gcount());
    hash = FnvHash(hash, std::span(block.data(), got));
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
  // Reading and parsing both leave their reason in `problem`, so either failure falls through to
  // setting the file aside.
  if (std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file, problem, MaxRecordsFileBytes))
    if (std::optional<RecordBook> read = FromText(*bytes, problem)) {
      // Only the records are taken over: the parsed book has no path, while `book` already has the
      // one to save to.
      book.ByKey = std::move(read->ByKey);
      return book;
    }
  // When the damaged file could not be moved away, it must not be overwritten by a save.
  if (!SetAsideWithWarning(file, "records file", problem, warning)) book.Path.clear();
  return book;
}

// Turns the parser's exception into an empty result, so callers see damage as a reason and not as
// a throw.
std::optional<RecordBook> RecordBook::FromText(std::span<const std::uint8_t> text, std::string& problem) {
  try {
    RecordBook book;
    book.ByKey = ParseBook(text);
    return book;
  } catch (const Damaged& e) {
    problem = e.what();
  }
  return std::nullopt;
}

NewRecords RecordBook::Submit(const PackIdentity& pack, const CompletedLevel& result) {
  // The entries for the pack and the level are created on first use. They do not stay empty, since
  // a first result improves on a missing record in both kinds. Nothing reaches the file until
  // Save.
  PackRecords& records = ByKey[pack.Key()];
  records.Pack = pack;
  LevelRecords& level = records.Levels[result.Level];
  RecordPair& pair = result.Hinted ? level.Hinted : level.Unaided;
  NewRecords fresh;
  // Moves and time are judged apart, so a slow game with few moves can set one record and leave
  // the other.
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
  // Erasing from memory is not enough: Save merges with the file, which would bring the records
  // back. The key is therefore kept until a save has succeeded.
  Forgotten.insert(pack.Key());
}

std::vector<PackRecords> RecordBook::Packs() const {
  std::vector<PackRecords> packs;
  for (const auto& [key, records] : ByKey) packs.push_back(records);
  return packs;
}

// Looks up without creating entries, unlike Submit. The pointer leads into the book itself, so it
// must not be kept across Forget or Save, which remove or replace the entries.
const LevelRecords* RecordBook::Find(const PackIdentity& pack, std::int32_t level) const {
  const auto it = ByKey.find(pack.Key());
  if (it == ByKey.end()) return nullptr;
  const auto entry = it->second.Levels.find(level);
  return entry == it->second.Levels.end() ? nullptr : &entry->second;
}

bool RecordBook::Save(std::string* error, std::string* warning) {
  if (Path.empty()) {
    if (error) *error = "the records file is not writable (a damaged file is in its place)";
    return false;
  }
  std::string reason;
  // Held until the function returns, so that no other game taking this lock can save between the
  // read and the write.
  const std::optional<DataFileLock> lock = DataFileLock::Acquire(Path, reason);
  if (!lock) {
    if (error) *error = reason;
    return false;
  }
  // Another game may have saved since this one read the file: its records are merged with ours,
  // the better of each kept, and only what this game forgot is dropped.
  std::string damage;
  RecordBook onDisk = Load(Path, &damage);
  // An empty path means that a damaged file is still in place. This book's own path is cleared as
  // well, so later saves stop at the first check and leave that file alone.
  if (onDisk.Path.empty()) {
    if (error) *error = damage;
    Path.clear();
    return false;
  }
  // Forgotten packs go before the merge, not after it. A pack that was forgotten and then played
  // again thus loses its old records but keeps the new ones from ByKey.
  for (const std::string& key : Forgotten) onDisk.ByKey.erase(key);
  for (const auto& [key, records] : ByKey) {
    // A pack or level the file does not have is created empty here, and merging into an empty
    // record takes ours.
    PackRecords& merged = onDisk.ByKey[key];
    merged.Pack = records.Pack;
    for (const auto& [number, level] : records.Levels) {
      LevelRecords& into = merged.Levels[number];
      MergePair(into.Unaided, level.Unaided);
      MergePair(into.Hinted, level.Hinted);
    }
  }
  RemoveStaleTemporaries(Path, std::chrono::minutes(1));
  std::vector<std::string> dropped;
  // The limit is the one Load reads with, so a file written here is not refused for its size at
  // the next start.
  const std::string text = SerializeBook(onDisk.ByKey, MaxRecordsFileBytes, dropped);
  const bool written = WriteFileAtomically(
      Path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), reason);
  // On failure ByKey and Forgotten are left as they were, so a later Save can try the same changes
  // again.
  if (!written) {
    if (error) *error = reason;
    return false;
  }
  // Only after the write does the merged book replace this one, with the other games' results in
  // it and without the packs dropped for size.
  ByKey = std::move(onDisk.ByKey);
  Forgotten.clear();
  // The shift by 20 turns bytes into MiB: 16 * 1024 * 1024 becomes 16.
  if (!dropped.empty() && warning)
    *warning = "the records file would have grown past " + std::to_string(MaxRecordsFileBytes >> 20) +
               " MiB: the records of " + std::to_string(dropped.size()) +
               (dropped.size() == 1 ? " gamepack" : " gamepacks") + " played longest ago were dropped";
  return true;
}

std::filesystem::path DefaultRecordsFile() { return PlayerDataFolder() / "records.json"; }

std::string TodayDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills a buffer of the caller's, where localtime would share a static one. The date
  // takes ten characters and a terminator, and its fixed width is what lets LastPlayed and Better
  // compare dates as text.
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}
