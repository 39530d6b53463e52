# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for the accessibility tests: an Xvfb server, a D-Bus
session bus with the AT-SPI bus and registry on it, and optionally openbox
(tests/desktop/private_desktop.py), with what the tests do on it.

Nothing here touches the caller's display or buses. A part that cannot
start raises Skip, which the tests turn into exit code 77.
"""

import os
import shutil
import subprocess
import sys

# The desktop is this project's one private desktop for tests; the scripts
# that import this module have already turned bytecode off.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "desktop"))

import private_desktop  # noqa: E402
from private_desktop import SKIP, wait_for  # noqa: E402,F401

Skip = private_desktop.Unavailable


def need(tool):
    if shutil.which(tool) is None:
        raise Skip(f"{tool} is not installed")


class Session(private_desktop.Desktop):
    """The desktop with its accessibility bus, in the C.UTF-8 locale the
    expected texts are written in, and openbox where asked."""

    def __init__(self, window_manager=False, screen="640x480x24"):
        super().__init__(screen=screen, openbox=window_manager, accessibility=True, locale="C.UTF-8")

    def start(self):
        need("xdotool")
        super().start()
        self.enter()  # pyatspi reads the bus addresses from here

    def start_program(self, argv, env_extra=None):
        env = dict(self.env)
        env.update(env_extra or {})
        return self.spawn(argv, "program.log", env=env)


def xdotool(session, *args):
    return subprocess.run(["xdotool", *args], env=session.env, capture_output=True, text=True, timeout=30)


def find_window(session, title, timeout=15):
    """The X window id of the visible window whose title is exactly title."""
    def search():
        result = xdotool(session, "search", "--onlyvisible", "--name", f"^{title}$")
        ids = result.stdout.split()
        return ids[0] if ids else None
    return wait_for(search, timeout)


def run(main):
    """Runs main(), turning Skip into exit code 77 and failures into 1."""
    try:
        main()
    except Skip as reason:
        print(f"SKIP: {reason}", file=sys.stderr)
        sys.exit(SKIP)
    except AssertionError as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
