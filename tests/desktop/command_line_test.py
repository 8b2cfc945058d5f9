#!/usr/bin/env python3
"""The command lines. The game's, without a display: its own options exactly as written, Qt's
options left to Qt (also before --help and --version), usage errors with status 2, and a Qt
option on its own starting the game. kvx's: usage errors with status 2, the usage line and the
"kvx: " prefix, an unknown command named, every help within 80 columns."""
import os
import subprocess
import sys
import tempfile
import threading

program = sys.argv[1]
kvx = sys.argv[2]
score = sys.argv[3]
failures = []

with tempfile.TemporaryDirectory() as home:
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
               XDG_CACHE_HOME=home + "/cache", SDL_AUDIODRIVER="dummy")
    cases = [
        (["-reverse", "--version"], 0, "stdout", "kelvaro "),
        (["-stylesheet", "x.qss", "--help"], 0, "stdout", "Usage:"),
        (["-platformtheme", "x", "-v"], 0, "stdout", "kelvaro "),
        (["--bogus"], 2, "stderr", "kelvaro: Unknown option '--bogus'."),
        (["-rv"], 2, "stderr", "kelvaro: Unknown option '-rv'."),
        (["-style"], 2, "stderr", "kelvaro: Missing value after '-style'."),
        (["a.kvx", "b.kvx"], 2, "stderr", "kelvaro: one gamepack at a time, not 2"),
    ]
    for args, status, stream, start in cases:
        result = subprocess.run([program] + args, env=env, capture_output=True, text=True, timeout=30)
        text = result.stdout if stream == "stdout" else result.stderr
        if result.returncode != status or not text.startswith(start):
            failures.append("{}: status {}, {} {!r}".format(" ".join(args), result.returncode, stream, text[:120]))

    # A Qt option alone starts the game (here on the offscreen platform): still running after
    # two seconds.
    game = subprocess.Popen([program, "-reverse"], env=dict(env, QT_QPA_PLATFORM="offscreen"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        game.wait(timeout=2)
        failures.append("-reverse: the game ended with {}: {}".format(game.returncode, game.stderr.read()[:200]))
    except subprocess.TimeoutExpired:
        game.terminate()
        game.wait(timeout=10)

# A quit signal while the start-up message box is open (a saved gamepack that is gone) ends the
# game, and its settings are saved.
import signal, time
with tempfile.TemporaryDirectory() as home:
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
               XDG_CACHE_HOME=home + "/cache", XDG_RUNTIME_DIR=home, SDL_AUDIODRIVER="dummy",
               QT_QPA_PLATFORM="offscreen")
    os.makedirs(home + "/config/Dornhall")
    with open(home + "/config/Dornhall/Kelvaro.ini", "w") as ini:
        ini.write("[General]\nGamepackName=gone.kvx\nSlideSpeed=7\n")
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        game = subprocess.Popen([program], env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(2)  # the message box is open now
        game.send_signal(number)
        try:
            status = game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            failures.append("signal {}: the game did not end while its start-up box was open".format(number))
            continue
        with open(home + "/config/Dornhall/Kelvaro.ini") as ini:
            saved = ini.read()
        if status != 0 or "SlideSpeed=7" not in saved or "GamepackName=default.kvx" not in saved:
            failures.append("signal {}: status {}, settings {!r}".format(number, status, saved[:200]))

kvx_cases = [
    (["bogus"], "kvx: unknown command 'bogus'\nUsage: kvx [OPTIONS] SUBCOMMAND\n"),
    ([], "kvx: A subcommand is required\n"),
    (["info"], "kvx: PACK is required\nUsage: kvx info [OPTIONS] PACK\nTry 'kvx info --help'"),
    (["render", "a.ym", "b.wav", "--nope"], "kvx: The following argument was not expected: --nope\n"),
]
for args, start in kvx_cases:
    result = subprocess.run([kvx] + args, capture_output=True, text=True, timeout=30)
    if result.returncode != 2 or not result.stderr.startswith(start):
        failures.append("kvx {}: status {}, stderr {!r}".format(" ".join(args), result.returncode, result.stderr[:160]))
# kvx's outputs: "-" is standard output, a device or a FIFO is written straight into; inputs read
# once may come from standard input.
with tempfile.TemporaryDirectory() as folder:
    song = os.path.join(folder, "song.ym")
    with open(song, "wb") as out:
        composed = subprocess.run([kvx, "compose", score, "-o", "-"], stdout=out, stderr=subprocess.PIPE, timeout=60)
    if composed.returncode != 0 or os.path.getsize(song) < 100:
        failures.append("kvx compose SCORE -: status {} {}".format(composed.returncode, composed.stderr[:200]))
    render = [kvx, "render", song]
    if subprocess.run(render + ["/dev/null", "--seconds", "1"], timeout=60).returncode != 0:
        failures.append("kvx render SONG /dev/null failed")
    piped = subprocess.run(render + ["-", "--seconds", "1"], capture_output=True, timeout=60)
    if piped.returncode != 0 or not piped.stdout.startswith(b"RIFF") or len(piped.stdout) < 44100 * 4:
        failures.append("kvx render SONG - gave {} bytes, status {}".format(len(piped.stdout), piped.returncode))
    fifo = os.path.join(folder, "fifo")
    os.mkfifo(fifo)
    received = []
    def read_fifo():
        with open(fifo, "rb") as stream:
            received.append(len(stream.read()))
    reader = threading.Thread(target=read_fifo)
    reader.start()
    status = subprocess.run(render + [fifo, "--seconds", "1", "--raw"], timeout=60).returncode
    if not received:  # a writer that never opened the FIFO: let the reader go
        os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
    reader.join(timeout=60)
    if status != 0 or not received or received[0] < 44100 * 4 or not os.path.exists(fifo):
        failures.append("kvx render SONG FIFO: status {}, {} bytes".format(status, received))
    with open(song, "rb") as stdin:
        info = subprocess.run([kvx, "song-info", "-"], stdin=stdin, capture_output=True, text=True, timeout=60)
    if info.returncode != 0 or not info.stdout.startswith("Format:"):
        failures.append("kvx song-info - failed: {}".format(info.stderr[:200]))
    for refused in [folder, song]:
        if subprocess.run(render + [refused], capture_output=True, timeout=60).returncode == 0:
            failures.append("kvx render wrote into {}".format(refused))

commands = ["info", "extract", "create", "compose", "pack", "unpack", "render", "song-info", "play"]
for command in [[]] + [[c] for c in commands]:
    result = subprocess.run([kvx] + command + ["--help"], capture_output=True, text=True, timeout=30)
    for line in result.stdout.splitlines():
        if len(line) > 80:
            failures.append("kvx {} --help: a line of {} columns: {}".format(" ".join(command), len(line), line))

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
