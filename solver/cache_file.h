// cache_file.h: whole-file reads with a size check, and writes that never leave half a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The file's bytes when it exists and holds exactly `expectedSize` bytes; otherwise nothing, with
// the reason in `error` (empty when the file does not exist).
std::optional<std::vector<std::uint8_t>> ReadFileOfSize(const std::filesystem::path& path,
                                                        std::uintmax_t expectedSize,
                                                        std::string& error);

// Writes `bytes` to a temporary file beside `path` (creating the folder) and renames it over
// `path`. False with a readable reason when any step fails; the temporary file is then removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);
