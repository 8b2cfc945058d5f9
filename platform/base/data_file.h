// data_file.h: the player's own data files (records, places): where they live, a damaged one set
// aside, and a lock that lets two games read, merge and write the same file in turn.
//
// Plain C++ (no Qt), POSIX. The lock is advisory (flock on "<file>.lock" beside the file), so it
// orders only programs that take it too: every save of a shared file takes it, re-reads the file
// under it, merges its own changes in and writes atomically before letting go.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// "$XDG_DATA_HOME/Kelvaro", with ~/.local/share when XDG_DATA_HOME is unset or relative.
std::filesystem::path PlayerDataFolder();

// Renames a damaged file to the first free "<name>.damaged-<n>"; the new name, or an empty text
// when it could not be moved (it must then never be overwritten).
std::string SetAsideDamaged(const std::filesystem::path& file);
// The same, worded for the terminal in `warning`: "The <what> "<file>" is damaged (<problem>);"
// and where it was kept. False when it could not be moved: it must then never be overwritten.
bool SetAsideWithWarning(const std::filesystem::path& file, std::string_view what, const std::string& problem,
                         std::string* warning);

// Removes what saves of `file` left behind when they were killed: temporary files beside it
// (".kvx-XXXXXX", and ".<name>.partial-..." of earlier versions) last changed more than `age`
// ago. A save in progress is younger than that, so it is never touched.
void RemoveStaleTemporaries(const std::filesystem::path& file, std::chrono::seconds age);

// An exclusive lock on "<file>.lock", held while the object lives.
class DataFileLock {
 public:
  // Waits up to about five seconds for the lock (another game holds it only while it saves);
  // nothing, with the reason in `error`, when it can't be had.
  static std::optional<DataFileLock> Acquire(const std::filesystem::path& file, std::string& error);
  DataFileLock(DataFileLock&& other) noexcept : Descriptor(other.Descriptor) { other.Descriptor = -1; }
  DataFileLock& operator=(DataFileLock&&) = delete;
  DataFileLock(const DataFileLock&) = delete;
  ~DataFileLock();

 private:
  explicit DataFileLock(int descriptor) : Descriptor(descriptor) {}
  int Descriptor = -1;
};
