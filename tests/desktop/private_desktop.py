# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for a test: an X server of its own, a D-Bus session
bus, and where asked the accessibility bus and openbox, in an environment
that reaches none of the caller's displays, buses, files or looks.

Every process is started here and ended here by its id, never looked up by
name. A part that cannot start raises Unavailable, which a test reports as
skipped (SKIP, exit code 77). `run` beside this file starts one for a
command: the shell tests and the X11 runs of the Qt test programs."""

import ctypes
import os
import random
import shutil
import signal
import socket
import subprocess
import tempfile
import time

SKIP = 77

# Display numbers.
#
# Two tests started at the same moment must never share an X server (they
# once did, and typed into each other's windows), and a server of another
# sandbox on this machine must never be taken for ours. What settles who
# has a number is Xvfb itself, twice over:
#  - its lock file /tmp/.X<n>-lock, which it puts in place by link(2), so
#    that of two servers for one number only one can; the other finds the
#    lock's process alive and exits;
#  - its abstract socket @/tmp/.X11-unix/X<n>, which can be bound once in
#    a network namespace; a server that cannot bind it exits, lock or no
#    lock. Clients try that socket first, so whoever holds it is the
#    display. Another sandbox may share our network but not our /tmp: its
#    server then holds a number through that socket alone, with no lock
#    file we could see.
# Only our own server's word tells us that it won. Started with SIGUSR1
# ignored, an X server sends its parent SIGUSR1 once it listens on all its
# sockets; a server that lost exits without sending it. What can be seen
# in /tmp or /proc/net/unix proves nothing: a loser that met the winner's
# half-made lock waits and retries, up to six seconds, before it gives up,
# while the winner's socket is already there to be mistaken for its own.
# -displayfd is not used: with it Xvfb takes no lock, and ignores the
# locks of others (it takes a number whose server has locked it and not
# yet bound its sockets), so it would race every server that locks.
#
# Which number to try is only a guess that spares failed starts: one with
# no lock file (a stale one too, as its process may live where we cannot
# see it), no half-made lock, no socket file and no abstract socket, from
# a random place in the range, so that tests started together seldom try
# the same; a test that loses a number anyway tries the next.
DISPLAYS = range(200, 300)
ATTEMPTS = 20
# A display number with nothing behind it, for tests of a program that
# finds no server: outside DISPLAYS, so no desktop of ours starts there.
UNSERVED = range(400, 500)

# Set to the display inside a desktop: the shell tests start one for
# themselves where it is missing, and so never type into the caller's.
MARKER = "ZIMROL_TEST_DESKTOP"

# Variables of the caller that a test's programs must not see: they would
# reach another display, session or bus, the user's own files, or change
# how Qt and GTK draw and scale. The desktop sets its own DISPLAY,
# XAUTHORITY, HOME, XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS.
CLEARED = (
    "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP", "XDG_CURRENT_DESKTOP",
    "DESKTOP_SESSION", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
    "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
    "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_ACCESSIBILITY",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "GTK_THEME", "GTK_MODULES", "GTK2_RC_FILES", "NO_AT_BRIDGE", MARKER,
)

AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
AT_SPI_REGISTRY = "/usr/libexec/at-spi2-registryd"

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class Unavailable(Exception):
    """A part of the desktop could not start: the test is skipped."""


def own_session():
    """Runs in each child before it starts: a session of its own, ended as
    a group, and ended too if this process dies without cleaning up (a
    test runner's kill), so that nothing outlives the test."""
    os.setsid()
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _x_server_child():
    own_session()
    signal.signal(signal.SIGUSR1, signal.SIG_IGN)  # asks the server to say when it listens


def end(process, grace=3.0):
    """Ends one process started here, and the group it leads."""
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


def wait_for(predicate, timeout, step=0.05):
    """The predicate's first true result within timeout seconds, or None."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            return None
        time.sleep(step)


def scrubbed(base=None, locale=None):
    """The caller's environment less CLEARED, in the given locale, or the
    caller's LC_ALL, or C.UTF-8."""
    env = dict(os.environ if base is None else base)
    for name in CLEARED:
        env.pop(name, None)
    env["LC_ALL"] = locale or env.get("LC_ALL") or "C.UTF-8"
    return env


def held_displays():
    """The display numbers some server holds or is taking, as far as this
    sandbox can see."""
    held = set()
    for name in os.listdir("/tmp"):
        for prefix in (".X", ".tX"):
            if name.startswith(prefix) and name.endswith("-lock") and name[len(prefix):-5].isdigit():
                held.add(int(name[len(prefix):-5]))
    try:
        held.update(int(name[1:]) for name in os.listdir("/tmp/.X11-unix") if name[1:].isdigit())
    except OSError:
        pass
    with open("/proc/net/unix", encoding="utf-8", errors="replace") as table:
        for line in table.readlines()[1:]:
            path = line.split()[-1] if len(line.split()) > 7 else ""
            if path.startswith("@/tmp/.X11-unix/X") and path[17:].isdigit():
                held.add(int(path[17:]))
    return held


def unserved_display():
    """A display number no server holds and no desktop of ours will take."""
    held = held_displays()
    for number in UNSERVED:
        if number not in held:
            return number
    raise Unavailable(f"every display from :{UNSERVED[0]} to :{UNSERVED[-1]} is held")


def _candidates():
    """DISPLAYS from a random place on, wrapping round, less those held."""
    start = random.SystemRandom().randrange(len(DISPLAYS))
    order = list(DISPLAYS[start:]) + list(DISPLAYS[:start])
    held = held_displays()
    return [number for number in order if number not in held]


def _write_cookie(path, number):
    """An X authority file with one fresh cookie for the display, as xauth
    writes it: family local, this host, the display number."""
    def counted(data):
        return len(data).to_bytes(2, "big") + data
    entry = ((256).to_bytes(2, "big") + counted(socket.gethostname().encode()) + counted(str(number).encode())
             + counted(b"MIT-MAGIC-COOKIE-1") + counted(os.urandom(16)))
    with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "wb") as out:
        out.write(entry)


class Desktop:
    """Xvfb and a D-Bus session, and as asked the accessibility bus and
    openbox; outlives any number of starts of the program under test.

    screen: Xvfb's screen, WxHxD. openbox: a window manager, with the rc.xml
    at openbox_config or openbox's own. accessibility: the AT-SPI bus,
    with assistive technology said to be wanted. locale: LC_ALL for all its
    programs (default: the caller's LC_ALL, or C.UTF-8). work: where its
    files go (default: a new directory under /tmp, removed at the end).

    start() and stop() must be called from the main thread: the X server's
    word that it listens comes as a signal."""

    def __init__(self, screen="800x600x24", openbox=False, openbox_config=None, accessibility=False, locale=None,
                 work=None):
        self.screen = screen
        self.openbox = openbox or openbox_config is not None
        self.openbox_config = openbox_config
        self.accessibility = accessibility
        self.locale = locale
        self.own_work = work is None
        self.work = work or tempfile.mkdtemp(prefix="zimrol-desktop-")
        self.processes = []
        self.env = None
        self.display = None
        self._heard_listening = False
        self._caller_usr1 = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        for tool in ("Xvfb", "dbus-daemon", "dbus-send") + (("openbox", "xprop") if self.openbox else ()):
            if shutil.which(tool) is None:
                raise Unavailable(f"{tool} is not installed")
        if self.accessibility:
            for daemon in (AT_SPI_LAUNCHER, AT_SPI_REGISTRY):
                if not os.access(daemon, os.X_OK):
                    raise Unavailable(f"{daemon} is missing (at-spi2-core)")

        env = scrubbed(locale=self.locale)
        env["HOME"] = self._dir("home")
        env["XDG_RUNTIME_DIR"] = self._dir("runtime")
        env["XAUTHORITY"] = os.path.join(self.work, "Xauthority")
        env["QT_QPA_PLATFORM"] = "xcb"
        self.env = env
        self.display = self._start_x_server()
        env["DISPLAY"] = env[MARKER] = self.display

        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"], "dbus.log",
                         stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise Unavailable("the D-Bus session bus did not start: " + self.log("dbus.log"))
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        if self.accessibility:
            self._start_accessibility_bus()
        if self.openbox:
            self._start_openbox()

    def _dir(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def _heard(self, _number, _frame):
        self._heard_listening = True

    def _start_x_server(self):
        # Kept until stop(), so that no late word ends this process.
        self._caller_usr1 = signal.signal(signal.SIGUSR1, self._heard) or signal.SIG_DFL
        for number in _candidates()[:ATTEMPTS]:
            _write_cookie(self.env["XAUTHORITY"], number)
            self._heard_listening = False
            # -noreset: a server whose last client leaves starts afresh, and
            # drops a client that connects meanwhile (openbox, started as
            # the accessibility bus let go of the display, failed to open it
            # in one start of sixteen).
            with open(os.path.join(self.work, "xvfb.log"), "ab") as log:
                xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", self.screen, "-nolisten", "tcp",
                                         "-noreset", "-auth", self.env["XAUTHORITY"]],
                                        env=self.env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                        preexec_fn=_x_server_child)
            self.processes.append(xvfb)
            if wait_for(lambda: self._heard_listening or xvfb.poll() is not None, 30, step=0.01) is None:
                raise Unavailable(f"Xvfb :{number} neither started nor gave up in 30 s: "
                                  + self.log("xvfb.log")[-2000:])
            if self._heard_listening:
                return f":{number}"
            self.processes.remove(xvfb)  # lost the number to another server
        raise Unavailable(f"Xvfb did not start in {ATTEMPTS} tries: " + self.log("xvfb.log")[-2000:])

    def _start_accessibility_bus(self):
        self.spawn([AT_SPI_LAUNCHER, "--launch-immediately"], "at-spi.log")

        def bus(method, *args):
            return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                   method, *args], env=self.env, capture_output=True, timeout=20)
        if not wait_for(lambda: bus("org.a11y.Bus.GetAddress").returncode == 0, 20, step=0.1):
            raise Unavailable("the accessibility bus did not start: " + self.log("at-spi.log"))
        # Qt and GTK ask whether assistive technology is wanted: a screen
        # reader says so as it starts, and tests that read the tree
        # without one need it said.
        bus("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
            "variant:boolean:true")

    def _start_openbox(self):
        config = ["--config-file", self.openbox_config] if self.openbox_config else []
        self.spawn(["openbox", "--sm-disable", *config], "openbox.log")
        # Openbox names itself before it is done starting, and a window
        # mapped in between is never managed.
        wait_for(lambda: "window" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                                    capture_output=True, text=True).stdout, 10, step=0.1)
        time.sleep(1)

    def spawn(self, argv, log_name, env=None, stdout=None):
        """Starts argv on the desktop, its output in the log log_name."""
        with open(os.path.join(self.work, log_name), "ab") as log:
            process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=stdout or log,
                                       stderr=log, preexec_fn=own_session)
        self.processes.append(process)
        return process

    def log(self, name):
        """What the log log_name holds so far."""
        try:
            with open(os.path.join(self.work, name), encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def enter(self):
        """Makes this process's environment the desktop's, for clients in
        it (python-xlib, pyatspi) that read it from there."""
        for name in CLEARED:
            os.environ.pop(name, None)
        os.environ.update(self.env)

    def stop(self):
        for process in reversed(self.processes):
            end(process)
        self.processes.clear()
        if self._caller_usr1 is not None:
            signal.signal(signal.SIGUSR1, self._caller_usr1)
            self._caller_usr1 = None
        if self.own_work:
            shutil.rmtree(self.work, ignore_errors=True)
