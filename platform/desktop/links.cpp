// links.cpp: links through QDesktopServices.
#include "platform/desktop/links.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenLink(const QString& link) { return QDesktopServices::openUrl(QUrl(link)); }
