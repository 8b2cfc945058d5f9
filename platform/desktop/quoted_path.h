// quoted_path.h: a file name as the game's messages show it.
#pragma once

#include <QString>

#include "platform/base/fileio.h"

// The name inside double quotes, its control characters shown as escapes, so that a name can
// neither forge a line of the message nor hide part of it.
inline QString QuotedPath(const QString& name) {
  return QString::fromStdString(QuotePath(name.toStdString()));
}
