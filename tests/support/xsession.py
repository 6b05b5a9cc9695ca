"""What the tests that run the real program on a private X server share: starting
Xvfb and the program so that they go when the test goes, waiting for what a test
checks, skipping where a tool is missing, and stopping everything at the end."""
import ctypes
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
