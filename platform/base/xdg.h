// xdg.h: the user's base folders of the XDG rules, looked up in one place.
//
// $XDG_DATA_HOME and $XDG_CACHE_HOME when they are absolute paths (a relative one is invalid by
// the rules and ignored), else ~/.local/share and ~/.cache under $HOME. Plain C++, no Qt.
#pragma once

#include <filesystem>

enum class XdgFolder { Data, Cache };

// The base folder, or an empty path when neither the variable nor $HOME is set.
std::filesystem::path XdgHome(XdgFolder folder);
