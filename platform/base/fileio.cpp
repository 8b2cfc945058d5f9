// fileio.cpp: bounded whole-file reads and safe atomic writes over POSIX calls.
#include "platform/base/fileio.h"

#include "platform/base/visible_text.h"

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
  return '"' + VisibleText(text) + '"';
}

bool IsRegularFile(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> ReadInputBytes(const fs::path& path, std::string& error,
                                                        std::uintmax_t limit,
                                                        const TooLargeReason& tooLarge) {
  if (path != "-") return ReadFileBytes(path, error, limit, tooLarge);
  // Standard input: read to its end in chunks, refused as soon as it holds more than the limit.
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "cannot read standard input: " + Reason(errno);
      return std::nullopt;
    }
    if (got == 0) return bytes;
    if (bytes.size() + static_cast<std::size_t>(got) > limit) {
      error = tooLarge ? tooLarge("standard input", bytes.size() + static_cast<std::size_t>(got))
                       : "standard input holds more than the " + std::to_string(limit) + " bytes it may have";
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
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

bool IsStreamOutput(const fs::path& output) {
  if (output == "-") return true;
  struct stat info {};
  return ::lstat(output.c_str(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode));
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard() {
  if (Descriptor >= 0) ::close(Descriptor);
  Descriptor = -1;
  Streaming = false;
  if (!Temporary.empty()) ::unlink(Temporary.c_str());
  Temporary.clear();
}

bool AtomicFileWriter::Open(const fs::path& output, std::span<const fs::path> inputs,
                            std::string& error, StreamOutputs streams) {
  Discard();
  Output = output;
  const std::string quoted = QuotePath(output.string());
  if (streams == StreamOutputs::WriteInto && output == "-") {
    // A duplicate, so that closing it leaves the program's own standard output open.
    Descriptor = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (Descriptor < 0) {
      error = "cannot write to standard output: " + Reason(errno);
      return false;
    }
    Streaming = true;
    return true;
  }
  struct stat existing {};
  mode_t mode = 0;
  if (::stat(output.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) {
      error = "cannot write " + quoted + ": it is a folder";
      return false;
    }
    if (streams == StreamOutputs::WriteInto && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
      // Written straight into, never replaced; not through a symlink, which may have been planted
      // to turn the write elsewhere. (A FIFO waits for its reader, as with any tool.)
      Descriptor = ::open(output.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
      if (Descriptor < 0) {
        error = "cannot write " + quoted + ": " + (errno == ELOOP ? std::string("it is a symbolic link to a device or FIFO") : Reason(errno));
        return false;
      }
      Streaming = true;
      return true;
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
    // A replaced file keeps its permissions, but its owner can always read and write what was
    // written (a cache saved unreadable would otherwise be rebuilt at every start).
    mode = (existing.st_mode & 07777) | S_IRUSR | S_IWUSR;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const fs::path folder = output.has_parent_path() ? output.parent_path() : fs::path(".");
  // A short name of its own, so that an output whose name is as long as the file system allows
  // still has room for its temporary file.
  std::string pattern = (folder / ".kvx-XXXXXX").string();
  // mkstemp creates the name with O_EXCL, which never follows a symlink planted at that name.
  Descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (Descriptor < 0) {
    error = "cannot write " + quoted + ": " + Reason(errno);
    return false;
  }
  Temporary = pattern;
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
  int code = Streaming ? ESPIPE : EBADF;
  if (Descriptor >= 0 && !Streaming &&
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
  if (Streaming) {
    // Nothing to sync or rename: what was written has gone to the stream.
    const bool closed = ::close(Descriptor) == 0;
    const int closeError = errno;
    Descriptor = -1;
    Streaming = false;
    if (!closed) {
      error = "cannot write " + quoted + ": " + Reason(closeError);
      return false;
    }
    return true;
  }
  // The descriptor is closed whatever fsync says, so that a failed sync leaks nothing.
  const bool synced = ::fsync(Descriptor) == 0;
  const int syncError = errno;
  const bool closed = ::close(Descriptor) == 0;
  const int closeError = errno;
  Descriptor = -1;
  if (!synced || !closed) {
    error = "cannot write " + quoted + ": " + Reason(synced ? closeError : syncError);
    Discard();
    return false;
  }
  if (::rename(Temporary.c_str(), Output.c_str()) != 0) {
    error = "cannot write " + quoted + ": " + Reason(errno);
    Discard();
    return false;
  }
  Temporary.clear();
  return true;
}

bool WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error, std::span<const fs::path> inputs, StreamOutputs streams) {
  AtomicFileWriter writer;
  return writer.Open(path, inputs, error, streams) && writer.Write(bytes, error) && writer.Commit(error);
}
