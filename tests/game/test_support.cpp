// test_support.cpp: environment, pictures, gamepacks and recorders for the game window tests.
#include "progress/places.h"
#include "tests/game/test_support.h"
#include "tests/support/board_setup.h"
#include "game/translations.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdlib>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <cmath>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "game/main.h"
#include "platform/desktop/gamepack_paths.h"
#include "platform/desktop/settings.h"
#include "tests/support/jpeg_writer.h"

// The remainders keep red and green within 60 to 249 and blue within 61 to 200. Block (1, 2), for
// example, gets red 60 + 53 = 113, green 60 + 142 = 202 and blue 200 - 69 = 131.
void BlockColour(int c, int r, std::uint8_t rgb[3]) {
  // Bright, well separated colours; none is black or white.
  rgb[0] = static_cast<std::uint8_t>(60 + (c * 53) % 190);
  rgb[1] = static_cast<std::uint8_t>(60 + (r * 71) % 190);
  rgb[2] = static_cast<std::uint8_t>(200 - ((c + r) * 23) % 140);
}

// Each channel is compared on its own and alpha is ignored, so a pixel fails as soon as one
// channel is further off than the tolerance.
bool Near(QRgb pixel, const std::uint8_t rgb[3], int tolerance) {
  return std::abs(qRed(pixel) - rgb[0]) <= tolerance && std::abs(qGreen(pixel) - rgb[1]) <= tolerance &&
         std::abs(qBlue(pixel) - rgb[2]) <= tolerance;
}

// Starts from a null rectangle, which a union ignores, so the first match sets the box and later
// ones grow it. Without a match the result is a null QRect. The area must lie within the frame, as
// pixel() needs valid coordinates.
QRect InkBox(const QImage& frame, const QRect& area, const std::function<bool(QRgb)>& match) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (match(frame.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// The brightest channel v stands for the antialiasing strength, and the wanted colour is scaled by
// v / 255 before comparing. For Shade(255, 128, 0) a half-covered pixel (128, 64, 0) gives v = 128
// and expects 128, 64, 0. This needs a colour whose strongest channel is at or near 255.
std::function<bool(QRgb)> Shade(int r, int g, int b) {
  return [=](QRgb p) {
    const int v = std::max({qRed(p), qGreen(p), qBlue(p)});
    // In dark pixels the tolerance of 40 would swallow the hue: at v = 40 any pixel would match
    // any colour.
    if (v < 90) return false;
    auto channel = [&](int got, int want) { return std::abs(got - want * v / 255) <= 40; };
    return channel(qRed(p), r) && channel(qGreen(p), g) && channel(qBlue(p), b);
  };
}

// Integer division maps a pixel to its block: with width 160 and 4 columns, x = 39 gives column 0
// and x = 40 column 1.
std::vector<std::uint8_t> BlockJpeg(int width, int height, int cols, int rows) {
  RgbImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      BlockColour(x * cols / width, y * rows / height,
                  &image.Pixels[(static_cast<std::size_t>(y) * width + x) * 3]);
  return EncodeJpeg(image, false, 95);
}

GamepackContent BlockPack(int levels, int dimensionIndex, int timerIndex,
                          std::vector<std::uint8_t> songBytes) {
  // Dimension index 1 means a 4 x 4 board, so the picture below is 160 x 160 pixels, 40 for each
  // block.
  const int n = 3 + dimensionIndex;
  GamepackContent content;
  content.Description = "test pack";
  content.DimensionIndex = dimensionIndex;
  content.TimerIndex = timerIndex;
  for (int k = 0; k < levels; ++k) {
    GamepackLevel level;
    level.ScreenName = "Screen " + std::to_string(k + 1);
    level.MusicName = songBytes.empty() ? "" : "Song " + std::to_string(k + 1);
    level.Picture = BlockJpeg(40 * n, 40 * n, n, n);
    level.Song = songBytes;
    content.Levels.push_back(level);
  }
  return content;
}

// Replaces an existing file. The folder must already exist, otherwise opening fails and this
// throws.
void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("can't write " + path.toStdString());
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void EnterTestFolder(std::optional<QTemporaryDir>& folder) {
  folder.emplace();
  ASSERT_TRUE(folder->isValid());
  QDir::setCurrent(folder->path());
  RemoveSettingsFile();
  // Every test starts its packs afresh: no place kept from another test's pack of the same bytes.
  QFile::remove(QString::fromStdString(DefaultPlacesFile().string()));
}

void LeaveTestFolder(std::optional<QTemporaryDir>& folder) {
  // The current folder is moved away first, because resetting the QTemporaryDir deletes the folder
  // it names.
  QDir::setCurrent(TestRoot);
  folder.reset();
}

// A failed ASSERT returns from this helper alone; the calling test goes on with the failure
// recorded.
void ShowActive(TForm1& form) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void RunFrames(TForm1& form, int count) {
  for (int i = 0; i < count; ++i) form.GameLoop();
}

QImage DrawnFrame(TForm1& form) {
  form.DrawFrame();
  return form.PaintBox1->Frame();
}

void PlaceBlank(TForm1& form, int c, int r) { PlaceBlank(form.Session().Board(), c, r); }

void SetState(TForm1& form, TGameState state) {
  // Indexed by the numeric value of TGameState, so the entries must stay in the order of that
  // enum, and a new state needs its phase at the matching position.
  static constexpr Phase Phases[] = {Phase::Playing, Phase::LevelUnplayable, Phase::Loading,
                                     Phase::LevelComplete, Phase::PausedByPlayer};
  form.Session().Arrange(Phases[state], form.Session().Level());
}

void SetLevel(TForm1& form, int level) {
  form.Session().Arrange(form.Session().CurrentPhase(), level);
}

// Rounds to the nearest whole factor, so a window shown at 1.4 counts as zoom 1.
int ShownZoom(const TForm1& form) { return static_cast<int>(std::lround(form.ShownFactor())); }

// Zooms count from 1 and menu items from 0: zoom 2 triggers item 1. A zoom of 0 would wrap to a
// huge index.
void ChooseZoom(TForm1& form, int zoom) { form.ZoomItems[std::size_t(zoom - 1)]->trigger(); }

// Each line is raw INI text such as "Zoom=100". QSettings treats keys under [General] as having no
// group, which is why ReadSettingsValue finds them by their bare names.
void WriteSettingsFile(const QStringList& lines) {
  const QString path = SettingsKey::FilePath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    throw std::runtime_error("can't write the settings");
  file.write("[General]\n");
  for (const QString& line : lines) file.write((line + "\n").toUtf8());
}

QString ReadSettingsValue(const QString& name) {
  QSettings settings(SettingsKey::FilePath(), QSettings::IniFormat);
  // The marker lets a test tell an absent key from one stored with an empty value.
  return settings.contains(name) ? settings.value(name).toString() : QStringLiteral("<missing>");
}

void RemoveSettingsFile() { QFile::remove(SettingsKey::FilePath()); }

// Stopping first adds to Stops, and with FailStop set it throws before the load is counted or the
// bytes are kept. The bytes are copied because a span doesn't own them.
bool RecordingPlayer::LoadSong(std::span<const std::uint8_t> levelStream) {
  Stop();
  ++Log->LoadSongs;
  Log->LastSong.assign(levelStream.begin(), levelStream.end());
  return true;
}

void RecordingPlayer::Play() {
  // Thrown before anything is recorded, so Plays counts successful starts and Playing keeps its
  // old value.
  if (Log->FailPlay) throw std::runtime_error("[waveOutOpen]\nno device");
  ++Log->Plays;
  Log->Playing = true;
}

void RecordingPlayer::Stop() {
  if (Log->FailStop) throw std::runtime_error("[waveOutReset]\nthe device failed");
  ++Log->Stops;
  Log->Playing = false;
}

// Returns an empty name for an empty image and "?" for bytes that equal none of the resources.
std::string SoundNameOf(std::span<const std::uint8_t> wavImage) {
  if (wavImage.empty()) return "";
  for (const char* name : {"appl", "good", "slide"}) {
    QFile file(QStringLiteral(":/wav/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    // The sizes are compared first because std::equal is given no end for the second range and
    // would read past it.
    if (bytes.size() == static_cast<qsizetype>(wavImage.size()) &&
        std::equal(wavImage.begin(), wavImage.end(), reinterpret_cast<const std::uint8_t*>(bytes.constData())))
      return name;
  }
  return "?";
}

void RecordingEffects::PlayWave(std::span<const std::uint8_t> wavImage) {
  Log->Played.push_back(SoundNameOf(wavImage));
}

// The timer also fires inside a modal dialog's own event loop, so a box can be answered while the
// call that opened it is still blocked. The watcher must therefore exist before that call.
ModalWatcher::ModalWatcher() {
  connect(&Timer, &QTimer::timeout, this, &ModalWatcher::Poll);
  Timer.start(10);
}

void ModalWatcher::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  // QMessageBox is itself a QDialog, so it has to be tested before the general case.
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    Texts << box->text();
    Formats << box->textFormat();
    if (TickCheckBox && box->checkBox()) box->checkBox()->setChecked(true);
    // If no button carries the wanted text, the box is ended with Answer and Click stays set for a
    // later box.
    if (!Click.isEmpty())
      for (QAbstractButton* button : box->buttons())
        if (button->text().remove(u'&') == Click) {
          Click.clear();
          button->click();
          return;
        }
    box->done(Answer);
    return;
  }
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    Dialogs << (dialog->objectName().isEmpty() ? dialog->windowTitle() : dialog->objectName());
    if (WhileOpen) WhileOpen();
    if (AcceptDialogs) dialog->accept();
    else dialog->reject();
  }
}

QString TestRoot;

void ForgetApplicationEnd() {
  // Queued rather than called directly, since exit() has no effect before a loop runs; the zero
  // timer fires once exec() has started.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

int RunGuiTests(int argc, char** argv, const char* name, QSize screenSize, double scaleFactor,
                const std::function<void()>& beforeApplication) {
  // A clean, headless environment before Qt and SDL look at it.
  static QTemporaryDir root(QDir::tempPath() + "/kelvaro-" + name + "-XXXXXX");
  TestRoot = root.path();
  const QByteArray base = root.path().toLocal8Bit();
  const QByteArray runtime = base + "/runtime";
  QDir().mkpath(QString::fromLocal8Bit(runtime));
  // The XDG rules ask for a runtime folder that its owner alone can access.
  chmod(runtime.constData(), 0700);
  // The default QSize() is invalid and so selects the plain offscreen platform.
  if (screenSize.isValid()) {
    const QByteArray config = base + "/screen.json";
    QFile file(QString::fromLocal8Bit(config));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": %1, "
                              "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}\n")
                   .arg(screenSize.width())
                   .arg(screenSize.height())
                   .toUtf8());
    // Closing flushes the text to disk before the platform plugin reads it.
    file.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).constData(), 1);
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  if (scaleFactor != 1) setenv("QT_SCALE_FACTOR", QByteArray::number(scaleFactor).constData(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
  setenv("HOME", (base + "/home").constData(), 1);
  setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
  setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
  setenv("XDG_CACHE_HOME", (base + "/cache").constData(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QDir().mkpath(QString::fromLocal8Bit(base + "/home"));
  // The installed gamepacks' folder of this run only, never the one beside the executable,
  // which test programs running at the same time would share.
  SetInstalledGamepackFolders({root.path() + QStringLiteral("/installed")});
  ::testing::InitGoogleTest(&argc, argv);
  // Runs after the variables above are set, so it can override them, as the Wayland test does with
  // QT_QPA_PLATFORM.
  if (beforeApplication) beforeApplication();
  // In English whatever the machine's language, with the catalogues the game itself installs.
  setenv("LC_ALL", "C.UTF-8", 1);
  // LANGUAGE is a separate list of preferred languages that setting LC_ALL doesn't clear.
  unsetenv("LANGUAGE");
  // Qt reads the platform and scale factor while this object is built, so the environment must be
  // complete by now.
  QApplication application(argc, argv);
  InstallTranslations(application);
  return RUN_ALL_TESTS();
}
