#!/usr/bin/python3
"""Reads the game's main board the way a Linux screen reader does: through AT-SPI.

Starts the real program on a private X server (Xvfb) with a private session bus and
accessibility bus, then, as an AT-SPI client (pyatspi), finds the board's table, reads
its size and cell names, moves the keyboard cursor with real key presses (xdotool) and
checks that the focused cell follows it and that a placed ship is named.

  atspi_board_test.py <broadsider executable>

Exits 77 (skipped) when a tool it needs is missing; everything it starts is stopped
when it ends.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77
PATIENCE = 60  # seconds to wait for anything the X server, the buses or the program do
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def die_with_parent():
    """Runs in each child before exec: it goes when this script goes."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start(command, **options):
    return subprocess.Popen(command, preexec_fn=die_with_parent, **options)


def wait_for(what, check, step=0.05):
    """Calls check until it answers something true, pumping AT-SPI's events meanwhile."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        answer = check()
        if answer:
            return answer
        pump_events()
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


def pump_events():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def start_xvfb():
    read_end, write_end = os.pipe()
    server = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        number = display_number.readline().strip()
    if not number:
        raise AssertionError("Xvfb did not start")
    return server, ":" + number


def children_of(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def find(root, matches):
    """Breadth first, without going into tables (their cells are many and known)."""
    import pyatspi
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        if matches(node):
            return node
        if node.getRole() != pyatspi.ROLE_TABLE:
            queue.extend(children_of(node))
    return None


def focused_cell(table):
    import pyatspi
    grid = table.queryTable()
    for row in range(grid.nRows):
        for column in range(grid.nColumns):
            cell = grid.getAccessibleAt(row, column)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                return cell.name
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=PATIENCE, stdout=subprocess.DEVNULL)


def run(program):
    import pyatspi

    processes = []
    try:
        server, display = start_xvfb()
        processes.append(server)
        os.environ["DISPLAY"] = display
        processes.append(start([BUS_LAUNCHER, "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_SCALE_FACTOR", None)
        processes.append(start([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

        heard_focus = []
        pyatspi.Registry.registerEventListener(lambda event: heard_focus.append(event.source.name), "focus:")

        desktop = pyatspi.Registry.getDesktop(0)
        application = wait_for("the program on the accessibility bus", lambda: next(
            (app for app in children_of(desktop) if app is not None and "Broadsider" in (app.name or "")), None))
        table = wait_for("the board's table", lambda: find(
            application, lambda node: node.getRole() == pyatspi.ROLE_TABLE and node.name == "Place Your Ships"))
        grid = table.queryTable()
        assert (grid.nRows, grid.nColumns) == (8, 8), "an 8x8 board: %d x %d" % (grid.nRows, grid.nColumns)
        assert table.childCount == 64, "a cell per square: %d" % table.childCount
        corner = grid.getAccessibleAt(7, 7)
        assert corner.getRole() == pyatspi.ROLE_TABLE_CELL, corner.getRoleName()
        assert corner.name == "H8: untouched", corner.name
        small = find(application, lambda node: node.getRole() == pyatspi.ROLE_TABLE
                     and node.name == "Computer Attacks on You")
        assert small is not None, "the board of the computer's shots"

        window = wait_for("the main window on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "Vantor Broadsider"],
            capture_output=True, text=True).stdout.split())[0]
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "Right", "Down")
        wait_for("the focused cell to follow the cursor to B2", lambda: focused_cell(table) == "B2: untouched")
        wait_for("a focus event for B2", lambda: "B2: untouched" in heard_focus)
        xdotool("key", "space")
        wait_for("the ship placed at the cursor", lambda: grid.getAccessibleAt(1, 1).name == "B2: ship"
                 and grid.getAccessibleAt(1, 2).name == "C2: ship")
        print("AT-SPI reads the board: table, cells, focused cell and a placed ship")
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in reversed(processes):
            try:
                process.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    if os.environ.get("BROADSIDER_ATSPI_SESSION") != "1":
        for tool in ("Xvfb", "xdotool", "dbus-run-session"):
            if shutil.which(tool) is None:
                skip(tool + " is missing (scripts/install-deps.sh installs it)")
        if not os.access(BUS_LAUNCHER, os.X_OK):
            skip("at-spi2-core is missing (scripts/install-deps.sh installs it)")
        try:
            import pyatspi  # noqa: F401
        except ImportError:
            skip("python3-pyatspi is missing (scripts/install-deps.sh installs it)")
        # Again inside a session bus of its own, which ends with the script.
        environment = dict(os.environ, BROADSIDER_ATSPI_SESSION="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, __file__, program],
                              env=environment).returncode
    run(program)
    return 0


if __name__ == "__main__":
    sys.exit(main())
