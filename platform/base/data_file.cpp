// data_file.cpp: the player's data folder, damaged files set aside, the save lock.
#include "platform/base/data_file.h"

#include "platform/base/fileio.h"
#include "platform/base/xdg.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

// Keeps a player's files usable after crashes and between games running at once. The folder path
// falls back to the current folder when no base folder is known; the other functions take a file
// path and work in that file's folder. Neither setting a file aside nor clearing temporaries takes
// the lock, so a caller that needs exclusion holds a DataFileLock around them.
std::filesystem::path PlayerDataFolder() {
  const std::filesystem::path base = XdgHome(XdgFolder::Data);
  return (base.empty() ? std::filesystem::path(".") : base) / "Kelvaro";
}

// Tries the numbers 1 to 999 in order: with .damaged-1 and .damaged-2 present, the file becomes
// .damaged-3. A failed rename gives up at once.
std::string SetAsideDamaged(const std::filesystem::path& file) {
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    std::error_code error;
    if (std::filesystem::exists(aside, error) || error) continue;
    std::filesystem::rename(file, aside, error);
    if (!error) return aside.string();
    return {};
  }
  return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& file, std::chrono::seconds age) {
  namespace fs = std::filesystem;
  std::string legacy(".");
  legacy += file.filename().string();
  legacy += ".partial-";
  const auto before = fs::file_time_type::clock::now() - age;
  std::error_code error;
  fs::directory_iterator entries(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    // Eleven characters are the five of ".kvx-" plus the six that mkostemp fills in.
    const bool temporary = (name.size() == 11 && name.starts_with(".kvx-")) || name.starts_with(legacy);
    // Kept apart from the loop's own code, so that a file that can't be examined is skipped and
    // the loop goes on.
    std::error_code problem;
    if (!temporary || !entries->is_regular_file(problem) || problem) continue;
    const auto changed = entries->last_write_time(problem);
    if (!problem && changed < before) fs::remove(entries->path(), problem);
  }
}

bool SetAsideWithWarning(const std::filesystem::path& file, std::string_view what, const std::string& problem,
                         std::string* warning) {
  const std::string aside = SetAsideDamaged(file);
  if (warning) {
    *warning = "The " + std::string(what) + " " + QuotePath(file.string()) + " is damaged (" + problem + "); ";
    *warning += aside.empty() ? "it could not be set aside and will not be overwritten."
                              : "it was kept as " + QuotePath(aside) + " and a new one is started.";
  }
  return !aside.empty();
}

std::optional<DataFileLock> DataFileLock::Acquire(const std::filesystem::path& file, std::string& error) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // The lock needs a file of its own: a save renames a new file over the data file, and a lock on
  // the old one would not hold back a program that opens the new one.
  std::filesystem::path lockPath = file;
  lockPath += ".lock";
  const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) {
    error = "the lock file " + lockPath.string() + " can't be opened: " + std::strerror(errno);
    return std::nullopt;
  }
  // Polled rather than waited for, so that a game that hangs while holding it can't hang this one.
  for (int attempt = 0; attempt < 250; ++attempt) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return DataFileLock(descriptor);
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    // 250 tries of 20 ms make the five seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  error = "the lock file " + lockPath.string() + " is held by another program";
  ::close(descriptor);
  return std::nullopt;
}

// A moved-from object holds -1 and closes nothing.
DataFileLock::~DataFileLock() {
  if (Descriptor >= 0) ::close(Descriptor);  // closing lets go of the lock
}
