// fileio.cpp: bounded whole-file reads and atomic writes.
#include "platform/base/fileio.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

std::string QuotePath(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& path, std::string& error,
                                                       std::uintmax_t limit,
                                                       const TooLargeReason& tooLarge) {
  const std::string quoted = QuotePath(path.string());
  std::error_code code;
  if (fs::is_directory(path, code)) {
    error = "cannot read " + quoted + ": it is a folder";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + quoted + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // The size comes from the file system, so that a pipe or device (which has none) is refused
  // instead of being read without end.
  const std::uintmax_t size = fs::file_size(path, code);
  if (code) {
    error = "cannot read " + quoted + ": " + code.message();
    return std::nullopt;
  }
  if (size > limit) {
    error = tooLarge ? tooLarge(quoted, size)
                     : quoted + " is " + std::to_string(size) + " bytes, more than the " +
                           std::to_string(limit) + " it may have";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + quoted + ": read error";
    return std::nullopt;
  }
  return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error) {
  const std::string quoted = QuotePath(path.string());
  fs::path temporary = path;
  temporary += ".kvx-partial";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) {
      error = "cannot write " + quoted + ": " + std::strerror(errno);
      return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      error = "cannot write " + quoted + ": write error";
      return false;
    }
  }
  std::error_code code;
  fs::rename(temporary, path, code);
  if (code) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    error = "cannot write " + quoted + ": " + code.message();
    return false;
  }
  return true;
}
