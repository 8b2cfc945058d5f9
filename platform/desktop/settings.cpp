// settings.cpp: the settings store over QSettings in INI format.
#include "platform/desktop/settings.h"

#include <QSettings>

namespace {

// Keeps string settings in a per-user INI file through QSettings. Open hands a working store to
// the private constructor, Read and Write use it, and Flush forces pending changes out. FilePath
// builds a store with the same names, so it reports the same file.
std::unique_ptr<QSettings> MakeStore() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Dornhall"), QStringLiteral("Kelvaro"));
}

}  // namespace

std::unique_ptr<SettingsKey> SettingsKey::Open() {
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

QString SettingsKey::FilePath() { return MakeStore()->fileName(); }
