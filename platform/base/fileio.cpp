// fileio.cpp: bounded whole-file reads and safe atomic writes over POSIX calls.
#include "platform/base/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Reads whole regular files into memory, and replaces output files in one step through a temporary
// file. A read opens first and then checks the open descriptor, so the type and size belong to the
// file that is really read. A write goes through Open, then Write and WriteAt as often as needed,
// then Commit. Descriptor and Temporary carry the state between these calls, and Discard clears
// both. After a failed Write, WriteAt or Commit the writer has no descriptor, so further writes
// fail with EBADF until Open succeeds again.
std::string Reason(int error) { return std::strerror(error); }

// Closes a descriptor when the scope ends.
struct Descriptor {
  int Fd = -1;
  ~Descriptor() {
    // A failed open leaves -1 here, while 0 is a valid descriptor.
    if (Fd >= 0) ::close(Fd);
  }
};

// A negative `offset` appends at the descriptor's own position. Otherwise pwrite is used, which
// leaves that position alone, so a header patched through WriteAt doesn't disturb later appends.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, std::int64_t offset, int& error) {
  while (size > 0) {
    const ssize_t written = offset < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    // The kernel may take less than asked: if 4 of 10 bytes go out at offset 100, the next round
    // writes 6 bytes at offset 104.
    data += written;
    size -= static_cast<std::size_t>(written);
    if (offset >= 0) offset += written;
  }
  return true;
}

}  // namespace

std::string QuotePath(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

bool IsRegularFile(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& path, std::string& error,
                                                       std::uintmax_t limit,
                                                       const TooLargeReason& tooLarge) {
  const std::string quoted = QuotePath(path.string());
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.Fd < 0) {
    error = "cannot read " + quoted + ": " + Reason(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) {
    error = "cannot read " + quoted + ": " + Reason(errno);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    error = "cannot read " + quoted + ": it is a folder";
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "cannot read " + quoted + ": it is not a regular file";
    return std::nullopt;
  }
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > limit) {
    // An empty std::function tests false, which selects the built-in wording.
    error = tooLarge ? tooLarge(quoted, size)
                     : quoted + " is " + std::to_string(size) + " bytes, more than the " +
                           std::to_string(limit) + " it may have";
    return std::nullopt;
  }
  // The buffer is fixed at the size fstat gave, so a file that grows meanwhile is read up to that
  // size and `limit` still holds. An empty file skips the loop and gives an empty vector, not
  // nullopt.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.Fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "cannot read " + quoted + ": " + Reason(errno);
      return std::nullopt;
    }
    if (got == 0) break;  // the file shrank while being read: keep what is there
    done += static_cast<std::size_t>(got);
  }
  // If 100 bytes were expected and the file ended after 60, this cuts off the 40 zero bytes that
  // were never filled.
  bytes.resize(done);
  return bytes;
}

bool IsSameFileAsAnInput(const fs::path& output, std::span<const fs::path> inputs, fs::path* which) {
  struct stat out {};
  if (::stat(output.c_str(), &out) != 0) return false;
  for (const fs::path& input : inputs) {
    struct stat in {};
    // Inode numbers repeat between file systems, so the device must match too. An input that can't
    // be examined is passed over.
    if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
      if (which) *which = input;
      return true;
    }
  }
  return false;
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

// Both members are reset after use, so a repeated call does nothing; closing the same number twice
// could hit a descriptor opened since.
void AtomicFileWriter::Discard() {
  if (Descriptor >= 0) ::close(Descriptor);
  Descriptor = -1;
  if (!Temporary.empty()) ::unlink(Temporary.c_str());
  Temporary.clear();
}

bool AtomicFileWriter::Open(const fs::path& output, std::span<const fs::path> inputs,
                            std::string& error) {
  Discard();
  Output = output;
  const std::string quoted = QuotePath(output.string());
  struct stat existing {};
  mode_t mode = 0;
  if (::stat(output.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) {
      error = "cannot write " + quoted + ": it is a folder";
      return false;
    }
    if (!S_ISREG(existing.st_mode)) {
      error = "cannot write " + quoted + ": it exists and is not a regular file";
      return false;
    }
    fs::path input;
    if (IsSameFileAsAnInput(output, inputs, &input)) {
      error = "cannot write " + quoted + ": it is the input " + QuotePath(input.string()) +
              "; choose another output";
      return false;
    }
    mode = existing.st_mode & 07777;  // a replaced file keeps its permissions
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new output gets the mode an ordinary create would give it: with a mask of 022, 0666
    // becomes 0644.
    mode = 0666 & ~mask;
  }
  // The temporary file shares the output's folder because rename can't move a file between file
  // systems.
  const fs::path folder = output.has_parent_path() ? output.parent_path() : fs::path(".");
  std::string name = ".";
  name += output.filename().string();
  name += ".partial-XXXXXX";
  std::string pattern = (folder / name).string();
  // mkstemp creates the name with O_EXCL, which never follows a symlink planted at that name.
  Descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (Descriptor < 0) {
    error = "cannot write " + quoted + ": " + Reason(errno);
    return false;
  }
  // Stored once the file exists, so that Discard doesn't unlink a name this writer didn't create.
  // By now mkostemp has replaced the X's in `pattern`.
  Temporary = pattern;
  // mkostemp creates the file for its owner alone (0600), so the chosen mode has to be set
  // explicitly.
  if (::fchmod(Descriptor, mode) != 0) {
    error = "cannot write " + quoted + ": " + Reason(errno);
    Discard();
    return false;
  }
  return true;
}

bool AtomicFileWriter::Write(std::span<const std::uint8_t> bytes, std::string& error) {
  // EBADF stands when there is no descriptor, since WriteAll is then not called.
  int code = EBADF;
  if (Descriptor >= 0 && WriteAll(Descriptor, bytes.data(), bytes.size(), -1, code)) return true;
  error = "cannot write " + QuotePath(Output.string()) + ": " + Reason(code);
  Discard();
  return false;
}

bool AtomicFileWriter::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                               std::string& error) {
  int code = EBADF;
  if (Descriptor >= 0 &&
      WriteAll(Descriptor, bytes.data(), bytes.size(), static_cast<std::int64_t>(offset), code))
    return true;
  error = "cannot write " + QuotePath(Output.string()) + ": " + Reason(code);
  Discard();
  return false;
}

bool AtomicFileWriter::Commit(std::string& error) {
  const std::string quoted = QuotePath(Output.string());
  if (Descriptor < 0) {
    error = "cannot write " + quoted + ": " + Reason(EBADF);
    return false;
  }
  // The descriptor is closed whatever fsync says, so that a failed sync leaks nothing.
  const bool synced = ::fsync(Descriptor) == 0;
  // Saved at once, because the close below may change errno.
  const int syncError = errno;
  const bool closed = ::close(Descriptor) == 0;
  const int closeError = errno;
  // The number is given up even if close failed, so that Discard won't close it again.
  Descriptor = -1;
  if (!synced || !closed) {
    error = "cannot write " + quoted + ": " + Reason(synced ? closeError : syncError);
    Discard();
    return false;
  }
  // The rename comes last, so the output's name passes to contents that are already synced.
  if (::rename(Temporary.c_str(), Output.c_str()) != 0) {
    error = "cannot write " + quoted + ": " + Reason(errno);
    Discard();
    return false;
  }
  // The temporary name is gone now; clearing it leaves the destructor nothing to unlink.
  Temporary.clear();
  return true;
}

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error, std::span<const fs::path> inputs) {
  AtomicFileWriter writer;
  return writer.Open(path, inputs, error) && writer.Write(bytes, error) && writer.Commit(error);
}
