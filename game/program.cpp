// program.cpp: the program's main block: the command line, the application and its one window.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QUrl>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

#include "game/main.h"
#include "kelvaro/version.h"

namespace {

// The game's command line: the help and version options and one optional gamepack.
struct CommandLine {
  QCommandLineParser Parser;
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Show this help and exit.")};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and the licence and exit.")};

  CommandLine() {
    Parser.setApplicationDescription(QStringLiteral(
        "Kelvaro! is a sliding-tile picture puzzle with chip music.\n"
        "Without PACK the game starts with the gamepack chosen in its settings. With PACK it\n"
        "plays that gamepack file for this run; the saved choice stays as it is."));
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.addPositionalArgument(QStringLiteral("PACK"),
                                 QStringLiteral("A gamepack file (.kvx) to play."),
                                 QStringLiteral("[PACK]"));
  }
};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// --help and --version are answered before the window system is opened, so that they work
// without a display. Any other command line is left to the full parse.
std::optional<int> AnswerInformationRequest(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  CommandLine line;
  line.Parser.parse(QCoreApplication::arguments());
  if (line.Parser.isSet(line.Help)) {
    Print(stdout, line.Parser.helpText());
    return 0;
  }
  if (line.Parser.isSet(line.Version)) {
    Print(stdout, QString::fromStdString(VersionNotice("kelvaro") + "\n"));
    return 0;
  }
  return std::nullopt;
}

// The gamepack to start with: a path, or the file: URL a file manager may hand over.
QString StartPackPath(const QString& argument) {
  const QUrl url(argument);
  return url.isLocalFile() ? url.toLocalFile() : argument;
}

// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP close the window as
// Exit does, so that the settings are saved. The handler only writes a byte into a socket pair;
// the event loop reads it. Signals that come during start-up wait there until the loop runs.
int QuitSignalSockets[2] = {-1, -1};

void OnQuitSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(QuitSignalSockets[1], &byte, 1);
}

void CatchQuitSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, QuitSignalSockets) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

void CloseOnQuitSignals(QWidget& window) {
  if (QuitSignalSockets[0] < 0) return;
  auto* notifier = new QSocketNotifier(QuitSignalSockets[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(QuitSignalSockets[0], &byte, 1);
    window.close();
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerInformationRequest(argc, argv)) return *status;

  CatchQuitSignals();
  QApplication application(argc, argv);
  // The application name is the window class, so that it matches the desktop file.
  QApplication::setApplicationName(QString::fromLatin1(KelvaroAppId));
  QApplication::setApplicationVersion(QString::fromLatin1(KelvaroVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(KelvaroAppId));

  CommandLine line;
  if (!line.Parser.parse(QApplication::arguments())) {
    Print(stderr, QStringLiteral("kelvaro: %1\nTry 'kelvaro --help' for more information.\n")
                      .arg(line.Parser.errorText()));
    return 2;
  }
  const QStringList packs = line.Parser.positionalArguments();
  if (packs.size() > 1) {
    Print(stderr, QStringLiteral("kelvaro: one gamepack at a time, not %1\n"
                                 "Try 'kelvaro --help' for more information.\n")
                      .arg(packs.size()));
    return 2;
  }

  TForm1 form(nullptr, nullptr, nullptr, packs.isEmpty() ? QString() : StartPackPath(packs[0]));
  // A first level that can't be loaded has already said so and asked for the end.
  if (form.QuitRequested()) return 1;
  CloseOnQuitSignals(form);
  form.ShowAndFocus();
  return application.exec();
}
