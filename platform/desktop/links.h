// links.h: opening a web address or a mailto: link with the desktop's default program.
#pragma once

#include <QString>

// Asks the desktop to open the link; false when it refused. Returns at once.
bool OpenLink(const QString& link);
