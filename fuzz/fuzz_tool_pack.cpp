// fuzz_tool_pack.cpp: kvx info (text and JSON) and kvx extract, run in-process on a gamepack.
//
// The input is a gamepack file; its size chooses the command (size % 3: info, info --json,
// extract --force), so that each input costs one command's work (each level's song is unpacked
// once or twice, up to 16 MiB each). The command must end with one of its exit statuses, never
// another exception, and what it prints must hold no control character but the line end.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/commands.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("kelvaro-fuzz-tool-" + std::to_string(getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

void CheckPrintable(const std::string& output) {
  for (std::size_t i = 0; i < output.size(); ++i) {
    const auto byte = static_cast<unsigned char>(output[i]);
    const bool c1 = byte == 0xC2 && i + 1 < output.size() &&
                    static_cast<unsigned char>(output[i + 1]) <= 0x9F;
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) std::abort();
  }
}

// Runs one kvx command with its output captured; the exit status it would give.
int Run(void (*registerCommand)(CLI::App&), const std::vector<std::string>& args) {
  CLI::App app;
  app.require_subcommand(1);
  registerCommand(app);
  std::vector<const char*> argv{"kvx"};
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  int status = 0;
  try {
    app.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
  } catch (const CommandFailed& e) {
    status = e.status();
  } catch (...) {
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    std::abort();
  }
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  CheckPrintable(out.str());
  CheckPrintable(err.str());
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path pack = Folder() / "pack.kvx";
  const fs::path extracted = Folder() / "extracted";
  {
    std::ofstream file(pack, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  int status = 0;
  switch (size % 3) {
    case 0: status = Run(RegisterInfoCommand, {"info", pack.string()}); break;
    case 1: status = Run(RegisterInfoCommand, {"info", pack.string(), "--json"}); break;
    default:
      status = Run(RegisterExtractCommand, {"extract", "--force", pack.string(), extracted.string()});
  }
  if (status < 0 || status > 2) std::abort();
  std::error_code ignored;
  fs::remove_all(extracted, ignored);
  return 0;
}
