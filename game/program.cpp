// program.cpp: the program's main block: the command line, the application and its one window.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QUrl>
#include <csignal>
#include <cstdio>
#include <algorithm>
#include <iterator>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

#include "game/main.h"
#include "game/translations.h"
#include "kelvaro/version.h"
#include "platform/base/visible_text.h"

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
                                 QStringLiteral("A gamepack file (.kvx), or a JPEG or PNG picture, to play."),
                                 QStringLiteral("[PACK]"));
  }
};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// Qt's own options, which QApplication takes out of the command line: those followed by a value,
// and the others.
constexpr const char* QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name",
    "title", "fn", "font", "bg", "background", "fg", "foreground", "btn", "button", "im", "inputstyle",
    "visual", "ncols", "cmap"};
constexpr const char* QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// What the command line asks for, read before any window system is opened, so that help,
// version and usage errors work without a display.
struct EarlyParse {
  enum { Play, Help, Version, Wrong } What = Play;
  QString Problem;     // Wrong: the usage error
  QStringList Packs;   // Play: the gamepacks named
};

EarlyParse ParseEarly(int argc, char** argv) {
  EarlyParse parse;
  bool optionsEnd = false;
  for (int k = 1; k < argc; ++k) {
    const QString word = QString::fromLocal8Bit(argv[k]);
    if (optionsEnd || !word.startsWith(u'-') || word == QLatin1String("-")) {
      parse.Packs << word;
      continue;
    }
    if (word == QLatin1String("--")) {
      optionsEnd = true;
      continue;
    }
    // Our options exactly as written: "-reverse" is Qt's, not -r -e -v...
    if (word == QLatin1String("-h") || word == QLatin1String("--help")) {
      parse.What = EarlyParse::Help;
      return parse;
    }
    if (word == QLatin1String("-v") || word == QLatin1String("--version")) {
      parse.What = EarlyParse::Version;
      return parse;
    }
    const QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    const auto isOne = [&name](const auto& list) {
      return std::any_of(std::begin(list), std::end(list), [&name](const char* option) { return name == QLatin1String(option); });
    };
    if (isOne(QtFlags)) continue;
    if (isOne(QtOptionsWithValue)) {
      if (k + 1 >= argc) {
        parse.What = EarlyParse::Wrong;
        parse.Problem = QStringLiteral("Missing value after '%1'.").arg(word);
        return parse;
      }
      ++k;
      continue;
    }
    parse.What = EarlyParse::Wrong;
    parse.Problem = QStringLiteral("Unknown option '%1'.").arg(word);
    return parse;
  }
  if (parse.Packs.size() > 1) {
    parse.What = EarlyParse::Wrong;
    parse.Problem = QStringLiteral("one gamepack at a time, not %1").arg(parse.Packs.size());
  }
  return parse;
}

// --help, --version and usage errors are answered before the window system is opened, so that
// they work without a display; a command line to play is left to QApplication, which takes its
// own options out.
std::optional<int> AnswerWithoutWindow(int argc, char** argv, QStringList& packs) {
  QCoreApplication core(argc, argv);
  const EarlyParse parse = ParseEarly(argc, argv);
  CommandLine line;
  switch (parse.What) {
    case EarlyParse::Help:
      Print(stdout, line.Parser.helpText());
      return 0;
    case EarlyParse::Version:
      Print(stdout, QString::fromStdString(VersionNotice("kelvaro") + "\n"));
      return 0;
    case EarlyParse::Wrong:
      // The option as typed, its control characters escaped: it may hold anything.
      PrintWarning("kelvaro", parse.Problem.toStdString());
      Print(stderr, QStringLiteral("Try 'kelvaro --help' for more information.\n"));
      return 2;
    case EarlyParse::Play: break;
  }
  packs = parse.Packs;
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

bool QuitSignalled = false;
QPointer<QWidget> GameWindow;  // the window to close, once there is one

// Reads the signal's byte in the event loop, any loop: the application's, or a dialog's. Whatever
// dialog is open (the start-up message box included) ends first, then the window closes as Exit
// does, so that the settings, the records and the player's place are saved.
void EndOnQuitSignals(QObject& application) {
  if (QuitSignalSockets[0] < 0) return;
  auto* notifier = new QSocketNotifier(QuitSignalSockets[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(QuitSignalSockets[0], &byte, 1);
    QuitSignalled = true;
    for (int open = 0; open < 16; ++open) {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) break;
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
      if (QApplication::activeModalWidget() == modal) break;  // it would not go
    }
    if (GameWindow) QMetaObject::invokeMethod(GameWindow.data(), &QWidget::close, Qt::QueuedConnection);
  });
}

}  // namespace

int main(int argc, char** argv) {
  QStringList packs;
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv, packs)) return *status;

  CatchQuitSignals();
  QApplication application(argc, argv);
  // The application name is the window class, so that it matches the desktop file.
  QApplication::setApplicationName(QString::fromLatin1(KelvaroAppId));
  QApplication::setApplicationVersion(QString::fromLatin1(KelvaroVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(KelvaroAppId));
  InstallTranslations(application);

  EndOnQuitSignals(application);
  TForm1 form(nullptr, nullptr, nullptr, packs.isEmpty() ? QString() : StartPackPath(packs[0]));
  // A first level that can't be loaded has already said so and asked for the end.
  if (form.QuitRequested()) return 1;
  // A signal during the start-up (its message box, say): the game ends, its settings saved.
  if (QuitSignalled) return 0;
  GameWindow = &form;
  form.ShowAndFocus();
  return application.exec();
}
