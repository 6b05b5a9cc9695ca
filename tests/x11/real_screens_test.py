#!/usr/bin/python3
"""Opens the real program on private X servers of common set-ups and checks what a player sees.

  real_screens_test.py <broadsider executable>

- On an 800x600 screen, and on a 1920x1200 screen at QT_SCALE_FACTOR=2, the whole main
  window (status line and buttons included) lies on the screen.
- Under a dark desktop palette (Qt's KDE platform theme reading a dark colour scheme from
  the private home's kdeglobals), every text of the main window, the menu bar's included,
  keeps a contrast of at least 4.5:1 against what lies behind it (the red placement
  instructions the 4.0:1 of their design), read from the X server's own pixels.

Exits 77 (skipped) when Xvfb, xdotool or xwd is missing; everything it starts is stopped
when it ends, and its temporary home is removed.
"""
import os
import subprocess
import sys
import tempfile
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import grab_window, main_window, program_test, start, start_xvfb, stop, wait_for, xdotool  # noqa: E402

CLIENT_HEIGHT = 636

# Texts of the main window in its design (client) pixels, as it opens on a medium duel.
TEXTS = {
    "DifficultyLabel": (540, 380, 120, 20), "GameModeLabel": (670, 380, 110, 20),
    "DifficultyPopup": (540, 400, 120, 20), "GameModePopup": (670, 400, 110, 20),
    "NewGameButton": (540, 340, 120, 30), "SolveButton": (670, 340, 110, 30),
    "OrientationButton": (540, 544, 120, 30), "ResetPlacementButton": (672, 544, 110, 30),
    "btnLicense": (540, 586, 120, 30), "btnAbout": (670, 586, 110, 30),
    "StatusLabel": (20, 532, 500, 82), "PlacementInstructionLabel": (540, 432, 240, 90),
    "board title": (20, 20, 300, 25),
}

# The placement instructions are pure red on white by design, 4.0:1 on any desktop.
LEAST_CONTRAST = {"PlacementInstructionLabel": 3.99}

# KDE's colour groups: what Qt's KDE theme reads its palette from.
DARK_SCHEME = "".join("[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=%s\n" % group for group in (
    ("Window", "35,38,41", "239,240,241"), ("Button", "49,54,59", "239,240,241"),
    ("View", "27,30,32", "239,240,241"), ("Selection", "61,174,233", "252,252,252"),
    ("Tooltip", "49,54,59", "239,240,241")))


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(picture, left, top, width, height):
    """The contrast of the text in a box against the box's most common colour, its background."""
    pixels = [picture.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]
    background = Counter(pixels).most_common(1)[0][0]
    return max(contrast(background, pixel) for pixel in pixels)


def geometry(window):
    fields = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return {key: int(fields[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")}


def open_program(program, home, screen, **variables):
    """Starts Xvfb and the program on it: the processes to stop and the main window."""
    server, display = start_xvfb(*screen)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_RUNTIME_DIR=home, **variables)
    if "QT_SCALE_FACTOR" not in variables:
        environment.pop("QT_SCALE_FACTOR", None)
    game = start([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    return [server, game], main_window()


def check_whole_window_on_screen(program, home, screen, **variables):
    processes, window = open_program(program, home, screen, **variables)
    try:
        shown = geometry(window)
        width, height = screen
        assert shown["X"] >= 0 and shown["Y"] >= 0, shown
        assert shown["X"] + shown["WIDTH"] <= width and shown["Y"] + shown["HEIGHT"] <= height, (shown, screen)
        print("on %dx%d %s the window is at %s" % (width, height, variables or "", shown))
    finally:
        stop(processes)


def check_texts_under_dark_palette(program, home):
    os.makedirs(os.path.join(home, "config"), exist_ok=True)
    with open(os.path.join(home, "config", "kdeglobals"), "w") as scheme:
        scheme.write(DARK_SCHEME)
    processes, window = open_program(program, home, (1280, 1024), QT_QPA_PLATFORMTHEME="kde",
                                     KDE_SESSION_VERSION="5")
    try:
        def painted():
            picture = grab_window(window)
            left, top, width, height = TEXTS["board title"]
            shows_title = text_contrast(picture, left, top + picture.height - CLIENT_HEIGHT, width, height) > 4.5
            return picture if shows_title else None
        picture = wait_for("the main window's first paint", painted, step=0.1)
        menu_bar = picture.height - CLIENT_HEIGHT
        assert menu_bar > 10, "the window has no menu bar"
        boxes = dict(TEXTS, **{"menu bar": (0, -menu_bar, 200, menu_bar)})
        low = {}
        for name, (left, top, width, height) in boxes.items():
            ratio = text_contrast(picture, left, top + menu_bar, width, height)
            if ratio < LEAST_CONTRAST.get(name, 4.5):
                low[name] = round(ratio, 2)
        assert not low, "texts below a contrast of 4.5:1 under a dark palette: %s" % low
        print("under a dark palette every text keeps its contrast")
    finally:
        stop(processes)


def check_all(program):
    for screen, variables in (((800, 600), {}), ((1920, 1200), {"QT_SCALE_FACTOR": "2"})):
        with tempfile.TemporaryDirectory(prefix="broadsider-screens-") as home:
            check_whole_window_on_screen(program, home, screen, **variables)
    with tempfile.TemporaryDirectory(prefix="broadsider-dark-") as home:
        check_texts_under_dark_palette(program, home)


def main():
    return program_test(__doc__, ("Xvfb", "xdotool", "xwd"), check_all)


if __name__ == "__main__":
    sys.exit(main())
