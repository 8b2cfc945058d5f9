// settings.h: the user's settings store, string values under one key.
//
// The key Software/Dornhall/Kelvaro of the current user is kept, as Qt maps such a key on
// Linux, in the INI file $XDG_CONFIG_HOME/Dornhall/Kelvaro.ini (by default under ~/.config).
// Values are strings and come back exactly as written.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QSettings;

class SettingsKey {
 public:
  // Opens the key, creating it on the first write. Nothing when the store can't be used.
  static std::unique_ptr<SettingsKey> Open();
  ~SettingsKey();

  // The value, or nothing when it is missing.
  std::optional<QString> Read(const QString& name) const;
  void Write(const QString& name, const QString& value);
  // Writes pending values to the file; false when the file can't be written.
  bool Flush();

  // The INI file the key lives in.
  static QString FilePath();

 private:
  explicit SettingsKey(std::unique_ptr<QSettings> settings);
  std::unique_ptr<QSettings> Store;
};
