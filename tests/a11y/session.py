# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for the accessibility tests: an Xvfb server, a D-Bus
session bus with the AT-SPI bus and registry on it, and optionally openbox.

Nothing here touches the caller's display or buses. A part that cannot
start raises Skip, which the tests turn into exit code 77.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


class Skip(Exception):
    pass


def need(tool):
    if shutil.which(tool) is None:
        raise Skip(f"{tool} is not installed")


def wait_for(predicate, timeout, step=0.1):
    """The predicate's first true result within timeout seconds, or None."""
    end = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > end:
            return None
        time.sleep(step)


def unix_sockets():
    with open("/proc/net/unix", encoding="utf-8", errors="replace") as f:
        return {line.split()[-1] for line in f.readlines()[1:] if len(line.split()) > 7}


def free_display(first=200, last=299):
    taken = unix_sockets()
    for number in range(first, last + 1):
        if not os.path.exists(f"/tmp/.X{number}-lock") and f"@/tmp/.X11-unix/X{number}" not in taken:
            return number
    raise Skip(f"no free X display between :{first} and :{last}")


class Session:
    def __init__(self, window_manager=False, screen="640x480x24"):
        self.window_manager = window_manager
        self.screen = screen
        self.work = tempfile.mkdtemp(prefix="zimrol-a11y-")
        self.processes = []
        self.env = dict(os.environ)

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def spawn(self, argv, log_name, env=None, **kwargs):
        log = open(os.path.join(self.work, log_name), "wb")
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def log(self, name):
        try:
            with open(os.path.join(self.work, name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def _start(self):
        for tool in ("Xvfb", "dbus-daemon", "xdotool"):
            need(tool)
        for daemon in ("/usr/libexec/at-spi-bus-launcher", "/usr/libexec/at-spi2-registryd"):
            if not os.access(daemon, os.X_OK):
                raise Skip(f"{daemon} is missing (at-spi2-core)")

        # A display number of our own. Another sandbox's server may hold a
        # number through its abstract socket alone, which -displayfd misses;
        # a test started at the same moment may take the same number, and
        # then Xvfb finds its lock and exits, and the next number is tried.
        for _ in range(10):
            number = free_display()
            xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", self.screen, "-nolisten", "tcp"],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    start_new_session=True)
            self.processes.append(xvfb)
            wait_for(lambda: xvfb.poll() is not None or f"@/tmp/.X11-unix/X{number}" in unix_sockets(), 10)
            if xvfb.poll() is None:
                break
        else:
            raise Skip("Xvfb did not start")

        env = self.env
        env["DISPLAY"] = f":{number}"
        env.pop("WAYLAND_DISPLAY", None)
        for name in ("XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "GTK_THEME", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["LC_ALL"] = "C.UTF-8"
        env["NO_AT_BRIDGE"] = "0"
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        env["HOME"] = os.path.join(self.work, "home")
        os.mkdir(env["HOME"])

        # A session bus of our own; the AT-SPI bus launcher is started on it
        # by D-Bus activation when the first client asks for org.a11y.Bus.
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(bus)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise Skip("the D-Bus session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # Qt and GTK clients ask the bus whether assistive technology is
        # wanted; the screen reader says so when it starts, this says it
        # for the tests that read the tree without one.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                        "string:IsEnabled", "variant:boolean:true"],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
        probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=env, capture_output=True, timeout=20)
        if probe.returncode != 0:
            raise Skip("the AT-SPI bus did not start: " + probe.stderr.decode(errors="replace").strip())

        if self.window_manager:
            need("openbox")
            self.spawn(["openbox", "--sm-disable"], "openbox.log")
            # Openbox names itself before it is done starting, and a window
            # mapped in between is never managed.
            wait_for(lambda: "window" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                        capture_output=True, text=True).stdout, 10)
            time.sleep(1)

        os.environ.update(env)  # pyatspi reads the bus addresses from here

    def start_program(self, argv, env_extra=None):
        env = dict(self.env)
        env.update(env_extra or {})
        return self.spawn(argv, "program.log", env=env)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.work, ignore_errors=True)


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
