// xdg.cpp: the XDG base folders.
#include "platform/base/xdg.h"

#include <cstdlib>

// Takes the variable only when it starts with a slash, so that an empty value falls through to
// $HOME like an unset one.
std::filesystem::path XdgHome(XdgFolder folder) {
  const bool data = folder == XdgFolder::Data;
  if (const char* set = std::getenv(data ? "XDG_DATA_HOME" : "XDG_CACHE_HOME"); set && set[0] == '/') return set;
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
    return std::filesystem::path(home) / (data ? ".local/share" : ".cache");
  return {};
}
