"""What the tests that run the real program on a private X server share: starting
Xvfb and the program so that they go when the test goes, waiting for what a test
checks, skipping where a tool is missing, and stopping everything at the end."""
import ctypes
import struct
import shutil
import signal
import subprocess
import sys
import time
import os

SKIP = 77
PATIENCE = 60  # seconds to wait for anything the X server, the buses or the program do


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def skip_without(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            skip(tool + " is missing (scripts/install-deps.sh installs it)")


def die_with_parent():
    """Runs in each child before exec: it goes when the test goes."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def program_test(doc, tools, run):
    """The command line of a test of the real program, `<broadsider executable>`: runs
    run(program) with the program's absolute path, or skips without the tools."""
    if len(sys.argv) != 2:
        print(doc)
        return 2
    skip_without(*tools)
    run(os.path.abspath(sys.argv[1]))
    return 0


def start(command, **options):
    return subprocess.Popen(command, preexec_fn=die_with_parent, **options)


def wait_for(what, check, step=0.01, meanwhile=None):
    """Calls check until it answers something true; meanwhile runs between the calls."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        answer = check()
        if answer:
            return answer
        if meanwhile is not None:
            meanwhile()
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


def start_xvfb(width=1280, height=1024):
    """A private X server on the first free display: the server and its ":N"."""
    read_end, write_end = os.pipe()
    server = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
                    "-nolisten", "tcp"], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        number = display_number.readline().strip()
    if not number:
        raise AssertionError("Xvfb did not start")
    return server, ":" + number


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, timeout=PATIENCE, capture_output=True,
                          text=True).stdout


def main_window():
    """The X window of the game's main window, once it shows."""
    return wait_for("the main window on the X server", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "Vantor Broadsider"],
        capture_output=True, text=True).stdout.split())[0]


def stop(processes):
    """Ends the processes, the last started first."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
    for process in reversed(processes):
        try:
            process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Picture:
    """What xwd grabbed of a window: its size and the colour of each pixel."""

    def __init__(self, width, height, rows):
        self.width, self.height, self._rows = width, height, rows

    def pixel(self, x, y):
        """(red, green, blue) of the pixel."""
        return self._rows[y][x]


def grab_window(window):
    """The pixels of an X window as xwd reads them from the server (true colour, 24 or 32 bits a pixel)."""
    data = subprocess.run(["xwd", "-silent", "-id", window], check=True, timeout=PATIENCE, capture_output=True).stdout
    header = struct.unpack(">25I", data[:100])
    header_size, width, height, byte_order = header[0], header[4], header[5], header[7]
    bits_per_pixel, bytes_per_line, colours = header[11], header[12], header[19]
    if bits_per_pixel not in (24, 32):
        raise AssertionError("xwd gave %d bits a pixel" % bits_per_pixel)
    step = bits_per_pixel // 8
    red, green, blue = (2, 1, 0) if byte_order == 0 else (step - 3, step - 2, step - 1)
    start = header_size + 12 * colours
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        rows.append([(line[x + red], line[x + green], line[x + blue]) for x in range(0, width * step, step)])
    return Picture(width, height, rows)
