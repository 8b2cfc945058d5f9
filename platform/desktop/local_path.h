// local_path.h: a file name from Qt as the file system takes it.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

// The path in the local 8-bit encoding the file system uses (what QFile itself opens).
inline std::filesystem::path LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
