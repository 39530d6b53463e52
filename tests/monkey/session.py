# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for one run: Xvfb, openbox, a D-Bus session with the
accessibility bus, and the program under test.

Every process is ours and is ended by its id; nothing is looked up by name.
Where no X server starts, Unavailable is raised and the run is skipped."""

import ctypes
import os
import shutil
import signal
import subprocess
import time

SKIP = 77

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


PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _own_session():
    """Run in each child before it starts: a session of its own, ended as
    a group, and ended too if this run dies without cleaning up (a test
    runner's kill), so that no server outlives it."""
    os.setsid()
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Unavailable(Exception):
    """No X server, window manager or accessibility bus could be started."""


def _wait_for(predicate, seconds, step=0.02):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(step)
    return predicate()


class Desktop:
    """Xvfb, openbox and the buses; outlives many starts of the program."""

    def __init__(self, work_dir):
        self.work_dir = work_dir
        self.processes = []
        self.env = None

    def start(self):
        for tool in ("Xvfb", "openbox", "dbus-daemon", "xclip"):
            if shutil.which(tool) is None:
                raise Unavailable(f"{tool} is not installed")
        if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
            raise Unavailable("at-spi2-core is not installed")
        display = self._start_xvfb()
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
                     "QT_QPA_PLATFORMTHEME", "SESSION_MANAGER"):
            env.pop(name, None)
        env["DISPLAY"] = display
        env["XDG_RUNTIME_DIR"] = self._dir("runtime", 0o700)
        env["HOME"] = self._dir("home", 0o700)
        env["LC_ALL"] = "C.UTF-8"
        self.env = env

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                          stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Unavailable("the D-Bus session did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        rc = os.path.join(self.work_dir, "openbox-rc.xml")
        with open(rc, "w", encoding="utf-8") as out:
            out.write(OPENBOX_RC)
        self._spawn(["openbox", "--config-file", rc], log="openbox.log")
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], log="at-spi.log")
        if not _wait_for(self._accessibility_bus_ready, 10):
            raise Unavailable("the accessibility bus did not start")

        stand_ins = self._dir("bin", 0o755)
        for name in ("xdg-open", "xdg-email"):
            path = os.path.join(stand_ins, name)
            with open(path, "w", encoding="utf-8") as out:
                out.write(MAIL_STAND_IN)
            os.chmod(path, 0o755)
        env["PATH"] = stand_ins + os.pathsep + env.get("PATH", "/usr/bin:/bin")
        os.environ.update(env)  # the accessibility client in this process reads them
        for name in ("WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(name, None)

    def _dir(self, name, mode):
        path = os.path.join(self.work_dir, name)
        os.makedirs(path, mode=mode, exist_ok=True)
        return path

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.work_dir, "xvfb.log"), "wb")
        try:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24",
                                     "-nolisten", "tcp"], pass_fds=(write_end,), stdout=log, stderr=log,
                                    preexec_fn=_own_session)
        finally:
            os.close(write_end)
            log.close()
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Unavailable("Xvfb did not start: " + self._log("xvfb.log"))
        return ":" + number

    def _accessibility_bus_ready(self):
        probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, timeout=5)
        return probe.returncode == 0

    def _log(self, name):
        try:
            with open(os.path.join(self.work_dir, name), encoding="utf-8", errors="replace") as log:
                return log.read()[-2000:]
        except OSError:
            return ""

    def _spawn(self, argv, log=None, stdout=None):
        out = open(os.path.join(self.work_dir, log), "ab") if log else subprocess.DEVNULL
        process = subprocess.Popen(argv, env=self.env, stdout=stdout or out, stderr=out, stdin=subprocess.DEVNULL,
                                   preexec_fn=_own_session)
        if log:
            out.close()
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            _end(process)
        self.processes.clear()


def _end(process, grace=3.0):
    """Ends one process we started, and the group it leads."""
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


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
                                        preexec_fn=_own_session)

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
        _end(self.process)
        self.log.close()

    def output(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()
