// fuzz_settings.cpp: the game's settings file (an INI file read through QSettings).
//
// The input is the settings file (up to 1 MiB, past the size at which the game sets a file aside
// unread). Every setting the game reads is read from it; a value written back and read again
// must come back as written.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QString>

#include "platform/desktop/settings.h"

namespace {

const char* const SettingNames[] = {"PlayMusic", "PlaySoundFX", "OnTop",
                                    "MusicVolume", "SlideSpeed", "GamepackName"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The settings file lives under XDG_CONFIG_HOME: a folder of this run's own.
  const auto home = std::filesystem::temp_directory_path() /
                    ("kelvaro-fuzz-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = SettingsKey::FilePath().toStdString();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto key = SettingsKey::Open();
  // A file that is refused is set aside beside it; those copies go, so that every input is judged
  // the same way (after a thousand of them none could be set aside).
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) std::filesystem::remove(entry.path());
  if (!key) return 0;
  for (const char* name : SettingNames) (void)key->Read(QString::fromLatin1(name));
  const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data),
                                          static_cast<qsizetype>(std::min<std::size_t>(size, 64)));
  key->Write(QStringLiteral("GamepackName"), value);
  if (key->Read(QStringLiteral("GamepackName")) != value) std::abort();
  return 0;
}
