// settings.cpp: the settings store over QSettings in INI format.
#include "platform/desktop/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <iostream>

#include "platform/base/fileio.h"
#include "platform/base/visible_text.h"

namespace {

// Settings are a few hundred bytes; a file far larger is not ours.
constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// Where QSettings keeps the user's INI file, found without opening it.
QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Dornhall/Kelvaro.ini");
}

// Whether the text holds a Qt variant ("@Variant(", not an escaped "@@Variant("). Every value
// the game writes is a plain string; a variant, nested deep enough, overflows the stack while
// Qt decodes it.
bool HoldsVariant(const QByteArray& text) {
  for (qsizetype at = text.indexOf("@Variant("); at >= 0; at = text.indexOf("@Variant(", at + 1))
    if (at == 0 || text[at - 1] != '@') return true;
  return false;
}

// Checks the settings file before Qt decodes it: one larger than the cap or holding a variant is
// renamed aside (to "<name>.damaged-<n>", as the records file is) with a warning, so that the
// defaults are used and the game starts. False when such a file could not be moved: it must then
// be neither read nor overwritten.
bool SetAsideHostileSettings() {
  const QString path = SettingsFile();
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return true;  // missing, or not a file: QSettings copes
  QString reason;
  if (info.size() > MaxSettingsFileBytes) {
    reason = QStringLiteral("it is %1 bytes, more than settings ever take").arg(info.size());
  } else {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;  // unreadable: QSettings gives the defaults
    if (HoldsVariant(file.read(MaxSettingsFileBytes + 1))) reason = QStringLiteral("it holds a Qt variant value");
  }
  if (reason.isEmpty()) return true;
  for (int n = 1; n < 1000; ++n) {
    const QString aside = path + QStringLiteral(".damaged-%1").arg(n);
    if (QFileInfo::exists(aside)) continue;
    const bool moved = QFile::rename(path, aside);
    PrintWarning("kelvaro", "the settings file " + QuotePath(path.toStdString()) + " is damaged (" +
                                reason.toStdString() + "); " +
                                (moved ? "it was kept as " + QuotePath(aside.toStdString()) + " and the defaults are used."
                                       : std::string("it could not be set aside; the defaults are used and it is left as it is.")));
    return moved;
  }
  return false;
}

// Keeps string settings in a per-user INI file through QSettings. Open hands a working store to
// the private constructor, Read and Write use it, and Flush forces pending changes out. FilePath
// builds a store with the same names, so it reports the same file.
std::unique_ptr<QSettings> MakeStore() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Dornhall"), QStringLiteral("Kelvaro"));
}

}  // namespace

std::unique_ptr<SettingsKey> SettingsKey::Open() {
  if (!SetAsideHostileSettings()) return nullptr;
  auto store = MakeStore();
  if (store->status() != QSettings::NoError) return nullptr;
  return std::unique_ptr<SettingsKey>(new SettingsKey(std::move(store)));
}

SettingsKey::SettingsKey(std::unique_ptr<QSettings> settings) : Store(std::move(settings)) {}
// Defined here because deleting the store needs the full QSettings type, which the header merely
// declares.
SettingsKey::~SettingsKey() = default;

std::optional<QString> SettingsKey::Read(const QString& name) const {
  if (!Store->contains(name)) return std::nullopt;
  return Store->value(name).toString();
}

void SettingsKey::Write(const QString& name, const QString& value) { Store->setValue(name, value); }

bool SettingsKey::Flush() {
  if (!Store->isWritable()) return false;
  Store->sync();
  return Store->status() == QSettings::NoError;
}

QString SettingsKey::FilePath() { return SettingsFile(); }
