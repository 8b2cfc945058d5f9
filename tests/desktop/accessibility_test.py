#!/usr/bin/python3
"""accessibility_test.py KELVARO KVX: a 3 x 3 level finished from the accessibility tree alone.

The game runs under a private X server and a private session bus with the accessibility bus
on; this script reads the board only through AT-SPI (as a screen reader does), finds the moves
that finish it, walks the keyboard focus to each tile with Ctrl and the arrows, reading where
the focus is from the tree, and slides it with Return. Needs Xvfb, xdotool, ImageMagick,
at-spi2-core and python3-pyatspi (scripts/install-deps.sh installs them)."""
import os
import subprocess
import sys
import tempfile
import time
from collections import deque

GOAL = [f"Tile {k}" for k in range(1, 9)] + ["Gap"]


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def solution(names):
    """The cells to slide, in order, that take `names` (row by row) to GOAL."""
    start = tuple(names)
    came = {start: None}
    queue = deque([start])
    while queue and tuple(GOAL) not in came:
        at = queue.popleft()
        gap = at.index("Gap")
        for step in (-3, 3, -1, 1):
            cell = gap + step
            if cell < 0 or cell > 8 or (abs(step) == 1 and cell // 3 != gap // 3):
                continue
            nxt = list(at)
            nxt[gap], nxt[cell] = nxt[cell], nxt[gap]
            nxt = tuple(nxt)
            if nxt not in came:
                came[nxt] = (at, cell)
                queue.append(nxt)
    moves, at = [], tuple(GOAL)
    while came[at] is not None:
        at, cell = came[at]
        moves.append(cell)
    return moves[::-1]


def inner(kelvaro, pack):
    import pyatspi

    subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    # In English, the names this script reads.
    env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="", LC_ALL="", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([kelvaro, pack], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def find(acc, role):
            if acc is None:
                return None
            if acc.getRole() == role:
                return acc
            for i in range(acc.childCount):
                found = find(acc.getChildAtIndex(i), role)
                if found:
                    return found
            return None

        table = None
        for _ in range(100):
            apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
            apps = [a for a in apps if a is not None and "kelvaro" in (a.name or "")]
            table = find(apps[0], pyatspi.ROLE_TABLE) if apps else None
            if table is not None:
                break
            time.sleep(0.1)
        if table is None:
            fail("no table in the game's accessibility tree")
        grid = table.queryTable()
        if (grid.nRows, grid.nColumns) != (3, 3):
            fail(f"the board is {grid.nRows} x {grid.nColumns}")

        def names():
            return [grid.getAccessibleAt(r, c).name for r in range(3) for c in range(3)]

        def focused():
            for k in range(9):
                if grid.getAccessibleAt(k // 3, k % 3).getState().contains(pyatspi.STATE_FOCUSED):
                    return k
            return -1

        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kelvaro!$"],
                                capture_output=True, text=True, timeout=30).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=30)

        def key(name):
            subprocess.run(["xdotool", "key", name], check=True, timeout=30)

        def move_focus(name):
            """Presses Ctrl and an arrow and waits until the tree shows the focus moved."""
            before = focused()
            key(name)
            for _ in range(100):
                if focused() != before:
                    return
                time.sleep(0.02)

        start = names()
        if sorted(start) != sorted(GOAL):
            fail(f"the cells are not the tiles and a gap: {start}")
        print("board:", start, "-", table.description)
        moves = solution(start)
        move_focus("ctrl+Right")  # the focus appears in the top-left cell
        for cell in moves:
            for _ in range(20):
                at = focused()
                if at == cell:
                    break
                if at < 0 or at % 3 < cell % 3:
                    move_focus("ctrl+Right")
                elif at % 3 > cell % 3:
                    move_focus("ctrl+Left")
                elif at // 3 < cell // 3:
                    move_focus("ctrl+Down")
                else:
                    move_focus("ctrl+Up")
            if focused() != cell:
                fail(f"the focus did not reach cell {cell}")
            before = names()
            key("Return")
            for _ in range(200):
                if names() != before:
                    break
                time.sleep(0.025)
            else:
                fail(f"Return did not slide the tile in cell {cell}")
        status = ""
        for _ in range(50):
            status = table.description
            if "The picture is complete" in status:
                break
            time.sleep(0.1)
        else:
            fail(f"the board's status after {len(moves)} moves: {status}")
        print(f"finished in {len(moves)} moves: {status}")
    finally:
        game.terminate()
        game.wait(timeout=30)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        inner(sys.argv[2], sys.argv[3])
        return
    kelvaro, kvx = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="kelvaro-a11y-") as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
                   XDG_CACHE_HOME=f"{home}/cache", XDG_RUNTIME_DIR=f"{home}/runtime")
        os.makedirs(f"{home}/runtime", mode=0o700)
        # A 3 x 3 pack of a picture with detail everywhere.
        subprocess.run(["convert", "-seed", "7", "-size", "300x300", "plasma:fractal", f"{home}/picture.png"],
                       check=True, env=env)
        with open(f"{home}/manifest.toml", "w") as manifest:
            manifest.write('description = "Three by three"\ndifficulty = "Easy"\ncountdown = "none"\ndimension = 3\n'
                           '[[level]]\ntitle = "Plasma"\npicture = "picture.png"\n')
        subprocess.run([kvx, "create", f"{home}/manifest.toml", "-o", f"{home}/small.kvx"], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                  pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        display = os.read(read, 16).decode().strip()
        os.close(read)
        try:
            env["DISPLAY"] = f":{display}"
            result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inner", kelvaro,
                                     f"{home}/small.kvx"], env=env, timeout=180,
                                    stderr=subprocess.PIPE, text=True)
            if result.returncode != 0:
                print(result.stderr[-2000:])
            sys.exit(result.returncode)
        finally:
            server.terminate()
            server.wait(timeout=30)


if __name__ == "__main__":
    main()
