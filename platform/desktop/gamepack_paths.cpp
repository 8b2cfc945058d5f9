// gamepack_paths.cpp: the gamepack search path.
#include "platform/desktop/gamepack_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "kelvaro/version.h"
#include "platform/base/xdg.h"

namespace {

// Builds the gamepack search path afresh on each call and looks a bare file name up along it.
// ResolveGamepack walks GamepackFolders, which joins the current directory, the user's folder and
// the installed folders. The installed ones come from a list shared by the whole program when it
// has been set, so a change to it shows in the next lookup.
QString UserDataHome() {
  const std::filesystem::path data = XdgHome(XdgFolder::Data);
  return data.empty() ? QDir::homePath() + QStringLiteral("/.local/share") : QString::fromStdString(data.string());
}

QStringList& InstalledOverride() {
  static QStringList folders;
  return folders;
}

}  // namespace

void SetInstalledGamepackFolders(const QStringList& folders) { InstalledOverride() = folders; }

QStringList InstalledGamepackFolders() {
  if (!InstalledOverride().isEmpty()) return InstalledOverride();
  // Without an application object the executable's folder is unknown, so only the first two places
  // are searched.
  if (!QCoreApplication::instance()) return {};
  const QString exeDir = QCoreApplication::applicationDirPath();
  // The build tree's folder beside the program, then the install layout's data folder.
  return {exeDir + QStringLiteral("/gamepacks"),
          exeDir + QLatin1Char('/') + QLatin1String(KelvaroGamepacksFromProgram)};
}

QStringList GamepackFolders() {
  QStringList candidates;
  candidates << QDir::currentPath();
  candidates << UserDataHome() + QStringLiteral("/Kelvaro/gamepacks");
  candidates << InstalledGamepackFolders();
  QStringList folders;
  QStringList seen;
  for (const QString& candidate : candidates) {
    QFileInfo info(candidate);
    if (!info.isDir()) continue;
    // Symbolic links are resolved for the comparison only: two links to one folder count once, and
    // the path kept is the first one as it was given.
    const QString canonical = info.canonicalFilePath();
    if (seen.contains(canonical)) continue;
    seen << canonical;
    folders << QDir::cleanPath(info.absoluteFilePath());
  }
  return folders;
}

QString ResolveGamepack(const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || QDir::isAbsolutePath(name)) return name;
  for (const QString& folder : GamepackFolders()) {
    const QString path = folder + QLatin1Char('/') + name;
    if (QFileInfo(path).isFile()) return path;
  }
  return name;
}
