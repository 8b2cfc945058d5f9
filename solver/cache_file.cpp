// cache_file.cpp: size-checked whole-file reads and atomic writes through a temporary file.
#include "solver/cache_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

// Moves whole files between memory and disk. Reading compares the size on disk before allocating
// or opening anything; writing fills a temporary file first and puts it under the final name as
// the last step.
std::optional<std::vector<std::uint8_t>> ReadFileOfSize(const fs::path& path,
                                                        std::uintmax_t expectedSize,
                                                        std::string& error) {
  error.clear();
  std::error_code code;
  const std::uintmax_t size = fs::file_size(path, code);
  if (code) {
    // A file that does not exist leaves `error` empty, so callers can tell it from a failure.
    if (code != std::errc::no_such_file_or_directory) error = path.string() + ": " + code.message();
    return std::nullopt;
  }
  if (size != expectedSize) {
    error = path.string() + ": " + std::to_string(size) + " bytes instead of " +
            std::to_string(expectedSize);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  // The peek past the last byte catches a file that grew after its size was taken.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)) ||
      in.peek() != std::ifstream::traits_type::eof()) {
    error = path.string() + ": could not be read in full";
    return std::nullopt;
  }
  return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error) {
  std::error_code code;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), code);
  if (code) {
    error = path.parent_path().string() + ": " + code.message();
    return false;
  }
  // mkstemp gives a fresh name of our own, so that two programs writing at once never share one.
  std::string temporary = path.string() + ".XXXXXX";
  // mkstemp replaces the X's in place, so `temporary` holds the real name from here on.
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    error = temporary + ": " + std::strerror(errno);
    return false;
  }
  const auto fail = [&](const std::string& what) {
    // The message is built first because close and unlink may change errno.
    error = what + ": " + std::strerror(errno);
    close(fd);
    unlink(temporary.c_str());
    return false;
  };
  std::size_t done = 0;
  // write may take only part: of 10 bytes it may accept 4, and the next round offers the other 6.
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(temporary);
    done += std::size_t(n);
  }
  // Flushed before the rename, so the final name does not come to point at data still unwritten.
  if (fsync(fd) != 0) return fail(temporary);
  // Does not go through `fail`, which would close the descriptor a second time.
  if (close(fd) != 0) {
    error = temporary + ": " + std::strerror(errno);
    unlink(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = path.string() + ": " + std::strerror(errno);
    unlink(temporary.c_str());
    return false;
  }
  return true;
}
