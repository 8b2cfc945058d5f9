// The game window under Wayland, in a headless weston of its own: maximised, zoomed, in full
// screen and back while the frame loop paints, it keeps running and keeps its settings. Skipped,
// with the reason, only where weston or Qt's Wayland platform can't be started.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "game/main.h"
#include "tests/game/test_support.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define KELVARO_LEAK_CHECKS 1
#endif
#endif

namespace {

constexpr const char* Socket = "kelvaro-wayland-test";
pid_t Weston = 0;
std::string SkipReason;

// Starts weston on the headless backend in the private runtime folder; the reason when it can't.
std::string StartWeston() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime) return "no XDG_RUNTIME_DIR";
  const std::string socket = std::string(runtime) + "/" + Socket;
  Weston = fork();
  if (Weston < 0) return "fork failed";
  if (Weston == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    execlp("weston", "weston", "--backend=headless-backend.so", "--socket=kelvaro-wayland-test",
           "--width=1920", "--height=1080", "--idle-time=0", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int wait = 0; wait < 100; ++wait) {
    struct stat info {};
    if (::stat(socket.c_str(), &info) == 0) return {};
    int status = 0;
    if (waitpid(Weston, &status, WNOHANG) == Weston) {
      Weston = 0;
      return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "weston is not installed"
                                                               : "weston did not start";
    }
    usleep(50'000);
  }
  return "weston made no socket within 5 seconds";
}

// Runs the event loop (the frame loop paints meanwhile) for `ms`, or until `done`.
void RunLoop(int ms, const std::function<bool()>& done = {}) {
  for (int waited = 0; waited < ms && !(done && done()); waited += 20) QTest::qWait(20);
}

}  // namespace

TEST(Wayland, MaximiseZoomAndFullScreenKeepTheGameRunningAndItsSettings) {
  if (!SkipReason.empty()) GTEST_SKIP() << SkipReason;
  ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland")) << QGuiApplication::platformName().toStdString();
  std::optional<QTemporaryDir> folder;
  EnterTestFolder(folder);
  WriteFile(folder->filePath("default.kvx"), WriteGamepack(BlockPack(2, 1)));
  WriteSettingsFile({"Zoom=100"});
  {
    TForm1 form(std::make_unique<RecordingPlayer>(std::make_shared<PlayerLog>()),
                std::make_unique<RecordingEffects>(std::make_shared<EffectLog>()));
    ASSERT_FALSE(form.QuitRequested());
    form.ShowAndFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    RunLoop(300);
    form.showMaximized();
    RunLoop(2000, [&] { return form.isMaximized() && form.ShownFactor() > 1; });
    EXPECT_TRUE(form.isMaximized());
    EXPECT_GT(form.ShownFactor(), 1) << "the game fills the maximised window";
    form.showNormal();
    RunLoop(500);
    form.ZoomItems[1]->trigger();  // 200 %
    RunLoop(1000, [&] { return form.ShownFactor() == 2; });
    EXPECT_EQ(form.ShownFactor(), 2);
    form.FullScreen1->trigger();
    RunLoop(2000, [&] { return form.isFullScreen() && form.ShownFactor() > 2; });
    EXPECT_TRUE(form.isFullScreen());
    form.FullScreen1->trigger();
    RunLoop(2000, [&] { return !form.isFullScreen() && form.ShownFactor() == 2; });
    EXPECT_FALSE(form.isFullScreen());
    EXPECT_EQ(form.ShownFactor(), 2);
    EXPECT_TRUE(form.LoopRunning());
    RunLoop(300);
  }
  EXPECT_EQ(ReadSettingsValue("Zoom"), "200");
  EXPECT_EQ(ReadSettingsValue("WindowWidth"), "652");
  LeaveTestFolder(folder);
}

int main(int argc, char** argv) {
#ifdef KELVARO_LEAK_CHECKS
  // Qt's Wayland platform and its plugins keep what they allocate until after the last free,
  // some of it from plugins already unloaded by then, which no suppression can name. The offscreen
  // window tests check the game's own code for leaks.
  __lsan_disable();
#endif
  // Listing the tests (as the build does to register them) needs no compositor.
  bool listing = false;
  for (int k = 1; k < argc; ++k) listing = listing || std::string_view(argv[k]) == "--gtest_list_tests";
  const int result = RunGuiTests(argc, argv, "wayland-tests", QSize(), 1, [listing] {
    if (listing) return;
    SkipReason = StartWeston();
    if (!SkipReason.empty()) return;  // the offscreen platform, and the test says why it skips
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    setenv("WAYLAND_DISPLAY", Socket, 1);
    // Without a window decoration plugin the client draws its own (bradient) title bar.
    unsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
  });
  if (Weston > 0) {
    kill(Weston, SIGTERM);
    waitpid(Weston, nullptr, 0);
  }
  return result;
}
