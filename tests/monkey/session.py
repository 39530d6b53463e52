# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for one run: Xvfb, openbox, a D-Bus session with the
accessibility bus (tests/desktop/private_desktop.py), and the program under
test.

Every process is ours and is ended by its id; nothing is looked up by name.
Where no X server starts, Unavailable is raised and the run is skipped."""

import os
import shutil
import subprocess
import sys

# The desktop is this project's one private desktop for tests; tests/monkey/run
# has already turned bytecode off.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "desktop"))

import private_desktop  # noqa: E402
from private_desktop import SKIP, Unavailable, end, own_session  # noqa: E402,F401

# No key or title-bar bindings: a random key must reach the program, never
# the window manager (Alt+F4 or a desktop switch would end the run).
# Clicks in a window still focus and raise it, as a desktop does.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""

# What the About window's mail link starts: a stand-in that only notes the
# address, so that no other program's window appears.
MAIL_STAND_IN = """#!/bin/sh
echo "$*" >> "$(dirname "$0")/mail-links.log"
"""


class Desktop(private_desktop.Desktop):
    """Xvfb, openbox and the buses; outlives many starts of the program."""

    def __init__(self, work_dir):
        super().__init__(openbox_config=os.path.join(work_dir, "openbox-rc.xml"), accessibility=True,
                         locale="C.UTF-8", work=work_dir)

    def start(self):
        if shutil.which("xclip") is None:
            raise Unavailable("xclip is not installed")
        with open(self.openbox_config, "w", encoding="utf-8") as out:
            out.write(OPENBOX_RC)
        super().start()
        stand_ins = self._dir("bin")
        for name in ("xdg-open", "xdg-email"):
            path = os.path.join(stand_ins, name)
            with open(path, "w", encoding="utf-8") as out:
                out.write(MAIL_STAND_IN)
            os.chmod(path, 0o755)
        self.env["PATH"] = stand_ins + os.pathsep + self.env.get("PATH", "/usr/bin:/bin")
        self.enter()  # the accessibility client in this process reads them


class Program:
    """One start of the program under test, its output kept in a log."""

    def __init__(self, path, desktop, log_path, suppressions):
        self.log_path = log_path
        env = dict(desktop.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        if suppressions:
            env["LSAN_OPTIONS"] = f"suppressions={suppressions}"
        self.log = open(log_path, "ab")
        self.process = subprocess.Popen([path], env=env, stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL,
                                        preexec_fn=own_session)

    def alive(self):
        return self.process.poll() is None

    def exit_code(self):
        return self.process.poll()

    def wait_closed(self, seconds):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        end(self.process)
        self.log.close()

    def output(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()
