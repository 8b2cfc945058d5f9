// gamepack_paths.h: where the game looks for gamepacks given by a bare file name.
//
// The search path, in order: the current directory, the user's gamepack folder
// ($XDG_DATA_HOME/Kelvaro/gamepacks, by default ~/.local/share/Kelvaro/gamepacks), then the
// installed gamepacks: <executable dir>/gamepacks in the build tree, and when installed the
// gamepack folder of the install layout the build was configured with, found from the
// executable's folder (<prefix>/share/games/kelvaro/gamepacks beside <prefix>/games/kelvaro in
// the games layout, <prefix>/share/kelvaro/gamepacks beside <prefix>/bin/kelvaro otherwise).
// Needs a QCoreApplication for the executable's folder.
#pragma once

#include <QString>
#include <QStringList>

// The folders of the installed gamepacks, in search order. By default <executable dir>/gamepacks
// and <executable dir>/../share/kelvaro/gamepacks (needs a QCoreApplication); a program or a
// test may name its own, and an empty list brings the default back.
void SetInstalledGamepackFolders(const QStringList& folders);
QStringList InstalledGamepackFolders();

// The folders of the search path, absolute and in order, each once; folders that do not exist
// are left out.
QStringList GamepackFolders();

// The first existing regular file called `name` along the search path. A name with a folder
// part (or an absolute path) is used as it is. When nothing is found `name` comes back
// unchanged, so that opening it fails as the caller expects.
QString ResolveGamepack(const QString& name);
