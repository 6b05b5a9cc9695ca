#!/usr/bin/python3
"""Plays the real program on a private X server and reads back what it recorded.

Starts the built program on Xvfb in a private home, wins a 6x6 puzzle by clicking its
cells with xdotool, leaves the next puzzle with New Game after one click, and checks
that the records file holds exactly those two games, then quits with Ctrl+Q.

  real_run_records_test.py <broadsider executable>

Exits 77 (skipped) when Xvfb or xdotool is missing; everything it starts is stopped
when it ends, and its temporary home is removed.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import PATIENCE, main_window, program_test, start, start_xvfb, stop, wait_for, xdotool  # noqa: E402

# The main window's design: its client area, the board's canvas in it, and where a 6x6
# puzzle's grid lies on the canvas.
CLIENT_HEIGHT = 636
CANVAS_LEFT, CANVAS_TOP = 20, 20
GRID_LEFT, GRID_TOP, CELL = 30, 46, 62
SIDE = 6


def records(path):
    try:
        with open(path) as games:
            return [json.loads(line) for line in games]
    except FileNotFoundError:
        return []


def run(program, home):
    processes = []
    try:
        server, display = start_xvfb()
        processes.append(server)
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                           XDG_RUNTIME_DIR=home)
        environment.pop("QT_SCALE_FACTOR", None)
        game = start([program, "--mode", "puzzle", "--size", str(SIDE)], env=environment,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(game)
        os.environ["DISPLAY"] = display

        window = main_window()
        xdotool("windowfocus", "--sync", window)
        height = int(dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())["HEIGHT"])
        menu_bar = height - CLIENT_HEIGHT

        def click(row, column):
            x = CANVAS_LEFT + GRID_LEFT + column * CELL + CELL // 2
            y = menu_bar + CANVAS_TOP + GRID_TOP + row * CELL + CELL // 2
            xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

        for row in range(SIDE):            # every cell: the puzzle is solved on the way
            for column in range(SIDE):
                click(row, column)
        path = os.path.join(home, "data", "broadsider", "games.jsonl")
        wait_for("the solved puzzle's record", lambda: len(records(path)) == 1, step=0.05)
        xdotool("key", "F2")
        click(0, 0)
        xdotool("key", "F2")               # the second puzzle is left after one click
        wait_for("the left puzzle's record", lambda: len(records(path)) == 2)

        won, left = records(path)
        for record in (won, left):
            assert record["v"] == 1 and record["mode"] == "puzzle" and record["size"] == SIDE, record
            assert "opponent" not in record, record
        assert won["result"] == "won", won
        assert 1 <= won["misses"] < won["shots"] <= SIDE * SIDE, won
        assert left["result"] == "abandoned" and left["shots"] == 1, left

        xdotool("key", "ctrl+q")
        assert game.wait(timeout=PATIENCE) == 0, "the program's exit status"
        assert len(records(path)) == 2, "quitting a game without a shot records nothing"
        print("the real program recorded a won puzzle and a left one")
    finally:
        stop(processes)


def in_private_home(program):
    with tempfile.TemporaryDirectory(prefix="broadsider-real-run-") as home:
        run(program, home)


def main():
    return program_test(__doc__, ("Xvfb", "xdotool"), in_private_home)


if __name__ == "__main__":
    sys.exit(main())
