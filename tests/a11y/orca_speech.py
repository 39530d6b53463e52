# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Orca screen reader says of the program, driven by keyboard as a
blind user would: start, type, Where Am I with the conversions, Enter, the
copy shortcuts (one under a Russian layout), Tab, the window's title, flat
review of a value, the out-of-range mark and the stale values beside it
(in flat review, Where Am I, Enter and a copy's confirmation), a text read
in part, the pop-up menu from the keyboard and the mouse, which leaves the
main window unannounced until it closes, and a copy from it, flat review of
a label shown by a unit switch, the About window with its mail link, and a
whole angle pasted into its row. Orca runs on a private desktop (Xvfb,
Openbox, its own D-Bus and AT-SPI bus) and speaks to a speech-dispatcher of
its own with the dummy output; what it would speak is read from the "SPEECH
OUTPUT" lines of its debug log, which Orca writes whether or not it has a
speech server, so the test fails when it has none.

    orca_speech.py PROGRAM [--print]

Exits 77 where Orca or the dummy speech module is missing or Orca cannot
start.
"""

import os
import re
import subprocess
import sys
import time

# session is imported from the source tree, which the tests leave as they
# found it: no bytecode beside it.
sys.dont_write_bytecode = True

import session  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")
DUMMY_MODULE = "/usr/lib/speech-dispatcher-modules/sd_dummy"
NO_SPEECH_SERVER = "Speech Dispatcher service failed to connect"
# What Orca's key echo says for a key sent or a character typed, where it
# does not say the character itself.
ECHO = {".": "dot", "ctrl+a": "left control", "BackSpace": "backspace"}


def start_speech_server(desktop):
    """speech-dispatcher with its dummy module, configured for this HOME.
    The module opens an audio device before it speaks: libao's null driver,
    which plays into nothing, is one that every machine has."""
    home = desktop.env["HOME"]
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(config)
    with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n')
    with open(os.path.join(home, ".libao"), "w", encoding="utf-8") as f:
        f.write("default_driver=null\n")
    server = desktop.spawn(["speech-dispatcher", "--run-single", "--timeout", "0"], "speech-dispatcher.log")
    socket = os.path.join(desktop.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    if not session.wait_for(lambda: server.poll() is not None or os.path.exists(socket), 20) or server.poll() is not None:
        raise AssertionError("speech-dispatcher did not start: " + desktop.log("speech-dispatcher.log")[-800:])


class Orca:
    def __init__(self, desktop):
        if not os.path.exists("/usr/bin/orca"):
            raise session.Skip("Orca is not installed")
        if not os.path.exists(DUMMY_MODULE):
            raise session.Skip("speech-dispatcher's dummy module is not installed")
        self.log_path = os.path.join(desktop.work, "orca-debug.log")
        start_speech_server(desktop)
        self.process = desktop.spawn(["/usr/bin/python3", os.path.join(HERE, "orca_logged.py"), self.log_path],
                                     "orca.out")
        if not session.wait_for(lambda: "About to launch Orca" in self.log(), 30):
            raise session.Skip("Orca did not start: " + desktop.log("orca.out")[-500:])
        self.read = 0

    def speech_failed(self):
        """Orca's own word that it has no speech server: it still logs what
        it would speak, so without this check a test could pass unheard."""
        return NO_SPEECH_SERVER in self.log()

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def wait_still(self, still, longest=30.0):
        """Waits until Orca has logged nothing for still seconds: it logs
        every event it takes, so by then it has dealt with all that the
        program sent. A later step that came upon Orca still behind would
        have it leave flat review for an old caret move, or find its queue
        flooded, when Orca drops the notifications that are not focused."""
        size, since, end = -1, time.monotonic(), time.monotonic() + longest
        while time.monotonic() < end:
            now = os.path.getsize(self.log_path) if os.path.exists(self.log_path) else 0
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= still:
                return
            time.sleep(0.1)

    def spoken_since_last(self):
        text = self.log()
        new, self.read = text[self.read:], len(text)
        return [m.group(1) for m in map(SPOKEN.search, new.splitlines()) if m]


def memory_kilobytes():
    """The machine's physical memory in kilobytes, written as one number:
    its groups would be read as numbers of their own."""
    return str(round(os.sysconf("SC_PHYS_PAGES") * os.sysconf("SC_PAGE_SIZE") / 1024))


def clipboard(desktop):
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=desktop.env, capture_output=True, timeout=10)
    return result.stdout.decode("utf-8", errors="replace")


def what_became_of(desktop, program, orca):
    """For a failure: where the X focus is, whether the program and Orca
    still run, what each wrote (a sanitizer's report goes to the
    program's), and the last of Orca's debug log."""
    def state(name, process):
        status = process.poll()
        return f"{name} still runs" if status is None else f"{name} ended with status {status}"
    # Qt says so each time the registry is late to answer for a key, which
    # it then delivers itself: a line a key here, of no interest.
    written = [line for line in desktop.log("program.log").splitlines() if "keyEventError" not in line]
    focus = session.xdotool(desktop, "getwindowfocus", "getwindowname").stdout.strip()
    tail = "\n".join(orca.log().splitlines()[-25:])
    return "\n".join([f"the X focus is on {focus!r}",
                      f"{state('the program', program)}; it wrote:", *written[-40:],
                      f"{state('Orca', orca.process)}; it wrote:", desktop.log("orca.out")[-1500:],
                      "Orca's log ends:", tail])


def main():
    program = sys.argv[1]
    printing = "--print" in sys.argv[2:]
    with session.Session(window_manager=True) as desktop:
        session.need("xclip")
        orca = Orca(desktop)
        time.sleep(2)  # Orca listens to the registry a moment after it says it launches
        assert not orca.speech_failed(), "Orca has no speech server: " + desktop.log("speech-dispatcher.log")[-800:]
        zimrol = desktop.start_program([program])
        window = session.find_window(desktop, "Зимрол")
        assert window, "the main window did not appear: " + desktop.log("program.log")
        failures = []

        def step(what, keys, expected, settle=1.0, patience=8.0, unheard=(), once=(), copied=None):
            """Sends keys ("type:TEXT", "layout:XKB LAYOUT", "rightclick:X,Y"
            in the main window, or xdotool key names), and checks that each
            expected text is within what Orca says, in that order, none of
            the unheard ones, and each of once exactly once; and, if copied
            is given, what the clipboard then holds. Orca is given patience
            seconds to say it all, on a loaded machine, and then until it has
            been still for settle seconds, so that the next step hears only
            its own and finds Orca caught up.

            Stillness alone is no proof: Orca can be held up for seconds
            before it takes the first key, and a step sent meanwhile would
            find it behind, its queue flooded. So a step also waits, a
            quarter of a second more per character, until Orca has echoed
            each character it typed and each key named in ECHO."""
            echoes = []
            for key in keys:
                if key.startswith("type:"):
                    echoes += [ECHO.get(c, c) for c in key[5:]]
                elif key in ECHO:
                    echoes.append(ECHO[key])
            patience += 0.25 * len(echoes)
            for key in keys:
                if key.startswith("type:"):
                    session.xdotool(desktop, "type", "--delay", "60", key[5:])
                elif key.startswith("layout:"):
                    subprocess.run(["setxkbmap", key[7:]], env=desktop.env, capture_output=True, timeout=10)
                elif key.startswith("rightclick:"):
                    x, y = key[11:].split(",")
                    session.xdotool(desktop, "mousemove", "--window", window, x, y, "click", "3")
                else:
                    session.xdotool(desktop, "key", key)
                time.sleep(0.25)
            said = []

            def in_order(whole):
                at = 0
                for text in expected:
                    at = whole.find(text, at)
                    if at < 0:
                        return False
                    at += len(text)
                return True

            def echoed():
                # In order: each "in" goes on through the one generator from
                # where the last echo was found.
                items = (item.strip() for item in said)
                return all(echo in items for echo in echoes)

            def heard_all():
                said.extend(orca.spoken_since_last())
                return echoed() and in_order(" | ".join(said))
            session.wait_for(heard_all, patience, step=0.2)
            orca.wait_still(settle)
            said.extend(orca.spoken_since_last())
            whole = " | ".join(said)
            if printing:
                print(f"{what}: {whole}")
            if not in_order(whole):
                failures.append(f"{what}: Orca did not say {expected!r} in this order; it said: {whole!r}")
            for text in unheard:
                if text in whole:
                    failures.append(f"{what}: Orca said {text!r}: {whole!r}")
            for text in once:
                if whole.count(text) != 1:
                    failures.append(f"{what}: Orca said {text!r} {whole.count(text)} times: {whole!r}")
            if copied is not None and clipboard(desktop) != copied:
                failures.append(f"{what}: the clipboard holds {clipboard(desktop)!r}, not {copied!r}")

        conversions = "57.29578°, 57° 17' 45'', 63.66198 град"
        step("start", [], ["Зимрол frame", "Радианы text"], patience=20)
        step("typing 1", ["type:1"], [])
        step("Where Am I reads the conversions", ["KP_Enter"], ["Радианы text", "1", conversions])
        step("Enter says them", ["Return"], ["notification " + conversions])
        step("Ctrl+2 copies the degrees", ["ctrl+2"], ["Скопировано: 57.29578°"], copied="57.29578°")
        step("Ctrl+3 under a Russian layout", ["layout:ru", "ctrl+3", "layout:us"], ["Скопировано: 57° 17' 45''"],
             copied="57° 17' 45''")
        step("typing", ["type:23.5"], [])
        step("Tab to the option button", ["Tab"], ["Радиан"])
        step("Shift+Tab back to the box", ["shift+Tab"], ["Радианы text", "123.5 selected"])
        step("Where Am I", ["KP_Enter"], ["Радианы text", "123.5", "7076.029°"])
        step("the window's title", ["Insert+KP_Enter"], ["Зимрол"])
        step("flat review on", ["KP_Subtract"], ["Entering flat review"])
        step("flat review, the degrees row", ["KP_Page_Up"], ["Градус 7076.029°"])
        step("flat review, item by item", ["KP_Right", "KP_Right"], ["7076.029°"])
        step("flat review off", ["KP_Subtract"], ["Leaving flat review"])
        # 10^36 radians is 5.7e37 degrees, the last power of ten whose
        # degrees a float holds; the one more zero is the key under test,
        # typed when Orca has caught up with the others.
        step("a value at the edge of the range", ["ctrl+a", "type:1" + "0" * 36], [])
        step("a value beyond the range", ["type:0"], ["Число вне допустимого диапазона"])
        stale_degrees = "57295780000000000000000000000000000000.0°, устарело"
        step("flat review among stale values", ["KP_Subtract", "KP_Page_Up"], [stale_degrees])
        step("flat review off again", ["KP_Subtract"], ["Leaving flat review"])
        # The conversions and a copy say it as the labels' names do: once a
        # value, the degrees-minutes-seconds row one value.
        stale_conversions = [stale_degrees, "57295780000000000000000000000000000000° 0' 0'', устарело",
                             "63661980000000000000000000000000000000.0 град, устарело"]
        step("Where Am I among stale values", ["KP_Enter"], ["Число вне допустимого диапазона text", *stale_conversions],
             unheard=["устарело, устарело"])
        step("Enter among stale values", ["Return"], ["notification " + stale_degrees, *stale_conversions[1:]],
             unheard=["устарело, устарело"])
        step("a copy of a stale value", ["ctrl+2"], ["Скопировано: " + stale_degrees],
             copied="57295780000000000000000000000000000000.0°")
        step("back in range", ["ctrl+a", "type:1"], [])
        step("a text read in part", ["type:.2.3"], ["Прочитано: 1.2"])
        step("read whole again", ["BackSpace"] * 4, [])
        # The menu key of the unit's option button opens its menu; the
        # first menu of the run copies, since after a menu closed by Escape
        # Orca finds the focus again by itself. While a menu is open the
        # main window is neither activated nor named; once it has closed,
        # the focus is told once.
        step("Tab to the option button again", ["Tab"], ["Радиан"])
        step("the pop-up menu from the keyboard", ["Menu"], ["Копировать"], unheard=["Зимрол"])
        step("a copy from the menu, the focus told again", ["Return"], ["Радиан", "Скопировано: 1.0 рад"],
             once=["Радиан."], copied="1.0 рад")
        step("Where Am I after the menu", ["KP_Enter"], ["Радиан"], unheard=["Зимрол frame"])
        step("the pop-up menu again", ["Menu"], ["Копировать"], unheard=["Зимрол"])
        step("down the menu", ["Down"], ["О Программе..."], unheard=["Зимрол"])
        step("the menu closed", ["Escape"], ["Радиан"], once=["Радиан."])
        # A right click on the degrees label: a menu opened by the mouse has
        # no item active, and Orca hears of the menu with the first arrow.
        step("the pop-up menu from the mouse", ["rightclick:150,40", "Down"], ["Копировать"], unheard=["Зимрол"])
        step("the menu closed again", ["Escape"], ["Радиан"], once=["Радиан."])
        step("Ctrl+4 from the option button", ["ctrl+4"], ["Скопировано: 63.66198 град"], copied="63.66198 град")
        step("the next unit", ["Down"], ["Градусы text"])
        step("typing 90", ["type:90"], [])
        step("flat review of the radian line after the switch", ["KP_Subtract", "KP_Home"],
             ["Entering flat review", "Радиан 1.570796 рад"])
        step("flat review off again", ["KP_Subtract"], ["Leaving flat review"])
        step("Tab to the selected option button", ["Tab"], ["Градус"])
        step("the pop-up menu by Shift+F10", ["shift+F10"], ["Копировать"], unheard=["Зимрол"])
        step("the About window", ["Up", "Return"],
             ["О программе Зимрол dialog", "Зимрол. Zimrol.exe  Версия 1.1.1", "E-mail: zimrol@example.org",
              f"Доступная физическая память: {memory_kilobytes()} КБ", "Значок программы"])
        step("Tab to OK", ["Tab"], ["ОК push button"])
        step("Tab to the mail link", ["Tab"], ["zimrol@example.org link"])
        step("the About closed", ["Escape"], ["Зимрол frame", "Градус"])
        # An angle copied and pasted back into the row of its unit.
        step("Ctrl+3 copies the angle", ["ctrl+3"], ["Скопировано: 90° 0' 0''"], copied="90° 0' 0''")
        step("the angle's unit", ["Down"], ["Градусы (целые) text"])
        step("the angle pasted fills its row", ["ctrl+v"], ["notification Вставлено: 90° 0' 0''"])

        assert not orca.speech_failed(), "Orca lost its speech server"
        assert not failures, "\n".join(failures) + "\n" + what_became_of(desktop, zimrol, orca)
        if not printing:
            print("Orca said what was expected")


if __name__ == "__main__":
    session.run(main)
