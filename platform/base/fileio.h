// fileio.h: whole files for the tool and the game: bounded reads, atomic writes, quoted paths.
//
// Plain C++ (no Qt). Every failure comes back as a readable reason naming the file; nothing
// throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A path or name inside double quotes, for messages.
std::string QuotePath(std::string_view text);

// Words the refusal of a file larger than a read's limit; gets the quoted path and the size.
using TooLargeReason = std::function<std::string(const std::string& quotedPath, std::uintmax_t size)>;

// The whole of a regular file, or nothing with the reason in `error` (a folder, a file that
// cannot be opened or read, or one larger than `limit` bytes, which is refused before anything
// is allocated). `tooLarge` words that last refusal; without it the reason says the limit.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(
    const std::filesystem::path& path, std::string& error,
    std::uintmax_t limit = UINTMAX_MAX, const TooLargeReason& tooLarge = {});

// Writes the bytes into a temporary file beside `path`, then renames it over `path`, so that a
// failure never leaves half a file (and an existing file stays as it was). False with the
// reason in `error`; the temporary file is removed then.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);
