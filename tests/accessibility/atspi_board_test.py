#!/usr/bin/python3
"""Reads the game's boards the way a Linux screen reader does: through AT-SPI.

Starts the real program on a private X server (Xvfb) with a private session bus and
accessibility bus, then, as an AT-SPI client (pyatspi):
- finds the board's table, reads its size and cell names, moves the keyboard cursor with
  real key presses (xdotool) and checks that the focused cell follows it and that a
  placed ship is named;
- walks through New Games so that every game the two popups offer (every size, every
  mode) follows every other, and after each one checks that both boards' tables, shown
  or hidden, match the new board's size, and sends both every Table call straight over
  D-Bus, with rows, columns and indexes on, at the edge of and off the board: the program
  must answer each call, or refuse it, and live on.

  atspi_board_test.py <broadsider executable>

Exits 77 (skipped) when a tool it needs is missing; everything it starts is stopped
when it ends.
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import PATIENCE, main_window, skip, skip_without, start, start_xvfb, stop, xdotool  # noqa: E402
import xsession  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SMALL_BOARD = "Computer Attacks on You"
INT_MAX = 2**31 - 1
INT_MIN = -2**31


def wait_for(what, check, step=0.01):
    """Waits for what it checks, pumping AT-SPI's events meanwhile."""
    return xsession.wait_for(what, check, step, meanwhile=pump_events)


def pump_events():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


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


def find_all(root, matches):
    import pyatspi
    found, queue = [], [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        if matches(node):
            found.append(node)
        if node.getRole() != pyatspi.ROLE_TABLE:
            queue.extend(children_of(node))
    return found


def has_state(accessible, state):
    return accessible.getState().contains(state)


def focused_cell(table):
    import pyatspi
    grid = table.queryTable()
    for row in range(grid.nRows):
        for column in range(grid.nColumns):
            cell = grid.getAccessibleAt(row, column)
            if has_state(cell, pyatspi.STATE_FOCUSED):
                return cell.name
    return None


def reads_the_board(application, window):
    import pyatspi

    heard_focus = []
    pyatspi.Registry.registerEventListener(lambda event: heard_focus.append(event.source.name), "focus:")
    table = wait_for("the board's table", lambda: find(
        application, lambda node: node.getRole() == pyatspi.ROLE_TABLE and node.name == "Place Your Ships"))
    grid = table.queryTable()
    assert (grid.nRows, grid.nColumns) == (8, 8), "an 8x8 board: %d x %d" % (grid.nRows, grid.nColumns)
    assert table.childCount == 64, "a cell per square: %d" % table.childCount
    corner = grid.getAccessibleAt(7, 7)
    assert corner.getRole() == pyatspi.ROLE_TABLE_CELL, corner.getRoleName()
    assert corner.name == "H8: untouched", corner.name
    small = find(application, lambda node: node.getRole() == pyatspi.ROLE_TABLE and node.name == SMALL_BOARD)
    assert small is not None, "the board of the computer's shots"

    xdotool("windowfocus", "--sync", window)
    xdotool("key", "Right", "Down")
    wait_for("the focused cell to follow the cursor to B2", lambda: focused_cell(table) == "B2: untouched")
    wait_for("a focus event for B2", lambda: "B2: untouched" in heard_focus)
    xdotool("key", "space")
    wait_for("the ship placed at the cursor", lambda: grid.getAccessibleAt(1, 1).name == "B2: ship"
             and grid.getAccessibleAt(1, 2).name == "C2: ship")
    print("AT-SPI reads the board: table, cells, focused cell and a placed ship")


class Popup:
    """One of the two popups that choose the next game, and its rows as AT-SPI lists them."""

    def __init__(self, combo):
        self.combo = combo
        self.rows = [item.name for item in children_of(combo.getChildAtIndex(0))]

    def keys_to_choose(self, row):
        """From the previous control, Tab to this popup and choose the row with the keyboard."""
        return ["Tab", "Home"] + ["Down"] * row


def every_pair_in_turn(games):
    """An order of games in which every game follows every game, itself too, once: an Euler
    circuit of the complete graph of games with loops (Hierholzer's)."""
    not_yet_followed = {game: list(games) for game in games}
    path, walk = [games[0]], []
    while path:
        here = path[-1]
        if not_yet_followed[here]:
            path.append(not_yet_followed[here].pop())
        else:
            walk.append(path.pop())
    return walk[::-1]


def coordinate(row, column):
    return chr(ord("A") + column) + str(row + 1)


class HostileClient:
    """Sends a board every Table call there is, with any arguments, straight over D-Bus (no
    library between that might check them), all at once: the program must answer or refuse
    each one and live on."""

    TABLE = "org.a11y.atspi.Table"
    CELL_CALLS = ("GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt", "IsSelected")
    LINE_CALLS = ("GetRowDescription", "GetColumnDescription", "GetRowHeader", "GetColumnHeader", "IsRowSelected",
                  "IsColumnSelected", "AddRowSelection", "AddColumnSelection", "RemoveRowSelection",
                  "RemoveColumnSelection")
    INDEX_CALLS = ("GetRowAtIndex", "GetColumnAtIndex", "GetRowColumnExtentsAtIndex")
    PROPERTIES = ("NRows", "NColumns", "NSelectedRows", "NSelectedColumns", "Caption", "Summary")

    def __init__(self, process):
        from gi.repository import Gio, GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address, = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                     GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.process = process

    def calls(self, side):
        """(interface, method, signature, arguments) of every call, rows, columns and indexes on,
        at the edge of and off the board."""
        lines = (-1, 0, side - 1, side, INT_MAX, INT_MIN)
        indexes = (-1, 0, side * side - 1, side * side, INT_MAX, INT_MIN)
        cells = sorted({pair for line in lines for pair in ((line, 0), (0, line), (line, line))})
        return ([(self.TABLE, name, "(ii)", cell) for name in self.CELL_CALLS for cell in cells]
                + [(self.TABLE, name, "(i)", (line,)) for name in self.LINE_CALLS for line in lines]
                + [(self.TABLE, name, "(i)", (index,)) for name in self.INDEX_CALLS for index in indexes]
                + [("org.a11y.atspi.Accessible", "GetChildAtIndex", "(i)", (index,)) for index in indexes]
                + [(self.TABLE, name, "()", ()) for name in ("GetSelectedRows", "GetSelectedColumns")]
                + [("org.freedesktop.DBus.Properties", "Get", "(ss)", (self.TABLE, name)) for name in self.PROPERTIES])

    def call_every_table_method(self, table, side):
        from gi.repository import Gio, GLib
        calls = self.calls(side)
        answers = [None] * len(calls)

        def answered(bus, result, number):
            try:
                bus.call_finish(result)
                answers[number] = "answered"
            except GLib.Error as error:
                answers[number] = error.message   # a refusal is an answer too, unless nobody answered

        for number, (interface, method, signature, arguments) in enumerate(calls):
            self.bus.call(table.app.bus_name, table.path, interface, method, GLib.Variant(signature, arguments),
                          None, Gio.DBusCallFlags.NONE, PATIENCE * 1000, None, answered, number)
        wait_for("answers to %d calls" % len(calls), lambda: None not in answers)
        if self.process.poll() is not None:
            # Refusals still waiting to be sent die with the program, so the culprit is this
            # call or a later one.
            lost = next(("%s%r" % (method, arguments) for (_, method, _, arguments), answer in zip(calls, answers)
                         if "NoReply" in answer), "?")
            raise AssertionError("the program died (status %d) answering a board of %d; the first call left "
                                 "without an answer: %s" % (self.process.returncode, side, lost))


def check_matches_board(table, side, what):
    """The table's rows, columns and children are those of a board of that side."""
    grid = table.queryTable()
    last = side * side - 1
    assert (grid.nRows, grid.nColumns) == (side, side), \
        "%s: %d x %d, not %d x %d" % (what, grid.nRows, grid.nColumns, side, side)
    assert table.childCount == side * side, "%s: %d children, not %d" % (what, table.childCount, side * side)
    corner = table.getChildAtIndex(last)
    assert corner is not None and corner.name.startswith(coordinate(side - 1, side - 1) + ":"), \
        "%s: its last child is %r" % (what, corner and corner.name)
    assert grid.getAccessibleAt(side - 1, side - 1) == corner, "%s: the corner cell is its last child" % what
    assert table.getChildAtIndex(last + 1) is None, "%s: a child past the last cell" % what
    assert grid.getIndexAt(side - 1, side - 1) == last, "%s: the corner's index" % what
    assert tuple(grid.getRowColumnExtentsAtIndex(last)) == (True, side - 1, side - 1, 1, 1, False), \
        "%s: the corner's extents %r" % (what, grid.getRowColumnExtentsAtIndex(last))


def survives_every_table_call(application, process):
    """Every game follows every game; after each, both boards match it and live through
    every table call."""
    import pyatspi

    combos = [Popup(combo) for combo in find_all(application, lambda node: node.getRole() == pyatspi.ROLE_COMBO_BOX)]
    sizes = [popup for popup in combos if all(re.search(r"\((\d+)x\1\)", row) for row in popup.rows)]
    assert len(combos) == 2 and len(sizes) == 1, "a size popup and a mode popup: %r" % [p.rows for p in combos]
    size_popup = sizes[0]
    mode_popup = next(popup for popup in combos if popup is not size_popup)
    sides = [int(re.search(r"\((\d+)x", row).group(1)) for row in size_popup.rows]
    tables = find_all(application, lambda node: node.getRole() == pyatspi.ROLE_TABLE)
    small = next(table for table in tables if table.name == SMALL_BOARD)
    main = next(table for table in tables if table is not small)

    client = HostileClient(process)
    games = [(size, mode) for size in range(len(sides)) for mode in range(len(mode_popup.rows))]
    walk = every_pair_in_turn(games)
    for size, mode in walk:
        game = "%s, %s" % (size_popup.rows[size], mode_popup.rows[mode])
        xdotool("key", "--delay", "0", *size_popup.keys_to_choose(size), *mode_popup.keys_to_choose(mode))
        wait_for("the popups to show " + game, lambda: has_state(mode_popup.combo, pyatspi.STATE_FOCUSED)
                 and (size_popup.combo.name, mode_popup.combo.name) == (size_popup.rows[size], mode_popup.rows[mode]))
        xdotool("key", "F2")
        wait_for("the board to take the focus in the new game", lambda: has_state(main, pyatspi.STATE_FOCUSED))
        for table, which in ((main, "main board"), (small, "small board")):
            what = "the %s after New Game of %s" % (which, game)
            check_matches_board(table, sides[size], what)
            client.call_every_table_method(table, sides[size])
            check_matches_board(table, sides[size], what + " and every table call")
    print("Both boards match every game after every other (%d New Games) and answer every table call"
          % len(walk))


def start_program(program, processes):
    """Xvfb, the accessibility bus and the program; each goes into processes as it starts."""
    server, display = start_xvfb()
    processes.append(server)
    os.environ["DISPLAY"] = display
    processes.append(start([BUS_LAUNCHER, "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_SCALE_FACTOR", None)
    process = start([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(process)
    return process


def run(program):
    import pyatspi
    from gi.repository import Atspi

    processes = []
    try:
        process = start_program(program, processes)
        desktop = pyatspi.Registry.getDesktop(0)
        application = wait_for("the program on the accessibility bus", lambda: next(
            (app for app in children_of(desktop) if app is not None and "Broadsider" in (app.name or "")), None))
        application.set_cache_mask(Atspi.Cache.NONE)   # every answer comes from the program, none from a cache
        window = main_window()
        reads_the_board(application, window)
        survives_every_table_call(application, process)
    finally:
        stop(processes)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    if os.environ.get("BROADSIDER_ATSPI_SESSION") != "1":
        skip_without("Xvfb", "xdotool", "dbus-run-session")
        if not os.access(BUS_LAUNCHER, os.X_OK):
            skip("at-spi2-core is missing (scripts/install-deps.sh installs it)")
        try:
            import pyatspi  # noqa: F401
        except ImportError:
            skip("python3-pyatspi is missing (scripts/install-deps.sh installs it)")
        # Again inside a session bus of its own, which ends with the script, and with
        # folders of its own for whatever the program and the accessibility bus keep.
        with tempfile.TemporaryDirectory(prefix="broadsider-atspi-") as home:
            folders = {name: os.path.join(home, name.lower()) for name in
                       ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR")}
            for folder in folders.values():
                os.mkdir(folder, 0o700)
            environment = dict(os.environ, BROADSIDER_ATSPI_SESSION="1", **folders)
            return subprocess.run(["dbus-run-session", "--", sys.executable, __file__, program],
                                  env=environment).returncode
    run(program)
    return 0


if __name__ == "__main__":
    sys.exit(main())
