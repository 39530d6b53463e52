# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Orca screen reader says of the program, driven by keyboard as a
blind user would: start, type, Tab, Where Am I, the window's title, flat
review of a value, the out-of-range mark and the stale values beside it,
a text read in part, the pop-up menu from the keyboard and the About
window. Orca runs on a private desktop (Xvfb, Openbox, its own D-Bus and
AT-SPI bus) with speech-dispatcher's dummy output; what it would speak is
read from the "SPEECH OUTPUT" lines of its debug log.

    orca_speech.py PROGRAM [--print]

Exits 77 where Orca or the dummy speech module is missing or Orca cannot
start.
"""

import os
import re
import sys
import time

# session is imported from the source tree, which the tests leave as they
# found it: no bytecode beside it.
sys.dont_write_bytecode = True

import session  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")
DUMMY_MODULE = "/usr/lib/speech-dispatcher-modules/sd_dummy"


class Orca:
    def __init__(self, desktop):
        if not os.path.exists("/usr/bin/orca"):
            raise session.Skip("Orca is not installed")
        if not os.path.exists(DUMMY_MODULE):
            raise session.Skip("speech-dispatcher's dummy module is not installed")
        # Speech goes nowhere: the dummy module, configured for this HOME.
        config = os.path.join(desktop.env["HOME"], ".config", "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        self.log_path = os.path.join(desktop.work, "orca-debug.log")
        desktop.spawn(["/usr/bin/python3", os.path.join(HERE, "orca_logged.py"), self.log_path], "orca.out")
        if not session.wait_for(lambda: "About to launch Orca" in self.log(), 30):
            raise session.Skip("Orca did not start: " + desktop.log("orca.out")[-500:])
        self.read = 0

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def spoken_since_last(self):
        text = self.log()
        new, self.read = text[self.read:], len(text)
        return [m.group(1) for m in map(SPOKEN.search, new.splitlines()) if m]


def main():
    program = sys.argv[1]
    printing = "--print" in sys.argv[2:]
    with session.Session(window_manager=True) as desktop:
        orca = Orca(desktop)
        time.sleep(2)  # Orca listens to the registry a moment after it says it launches
        desktop.start_program([program])
        window = session.find_window(desktop, "Зимрол")
        assert window, "the main window did not appear: " + desktop.log("program.log")
        failures = []

        def step(what, keys, expected, settle=1.0, patience=8.0):
            """Sends keys ("type:TEXT", "right-click:X,Y" or xdotool key names),
            and checks that each expected text is within what Orca says. Orca
            is given patience seconds to say it all, on a loaded machine, and
            then settle seconds more, so that the next step hears only its own."""
            for key in keys:
                if key.startswith("type:"):
                    session.xdotool(desktop, "type", "--delay", "60", key[5:])
                elif key.startswith("right-click:"):
                    x, y = key[12:].split(",")
                    session.xdotool(desktop, "mousemove", "--window", window, x, y, "click", "3")
                else:
                    session.xdotool(desktop, "key", key)
                time.sleep(0.25)
            said = []

            def heard_all():
                said.extend(orca.spoken_since_last())
                whole = " | ".join(said)
                return all(text in whole for text in expected)
            session.wait_for(heard_all, patience, step=0.2)
            time.sleep(settle)
            said.extend(orca.spoken_since_last())
            whole = " | ".join(said)
            if printing:
                print(f"{what}: {whole}")
            for text in expected:
                if text not in whole:
                    failures.append(f"{what}: Orca did not say {text!r}; it said: {whole!r}")

        step("start", [], ["Зимрол frame", "Радианы text"], patience=20)
        step("typing", ["type:123.5"], [])
        step("Tab to the option button", ["Tab"], ["Радиан"])
        step("Shift+Tab back to the box", ["shift+Tab"], ["Радианы text", "123.5 selected"])
        step("Where Am I", ["KP_Enter"], ["Радианы text", "123.5"])
        step("the window's title", ["Insert+KP_Enter"], ["Зимрол"])
        step("flat review on", ["KP_Subtract"], ["Entering flat review"])
        step("flat review, the degrees row", ["KP_Page_Up"], ["Градус 7076.029°"])
        step("flat review, item by item", ["KP_Right", "KP_Right"], ["7076.029°"])
        step("flat review off", ["KP_Subtract"], ["Leaving flat review"])
        step("a value beyond the range", ["ctrl+a", "type:1" + "0" * 39], ["Число вне допустимого диапазона"])
        step("flat review among stale values", ["KP_Subtract", "KP_Page_Up"], ["57295780000000000000000000000000000000.0°, устарело"])
        step("flat review off again", ["KP_Subtract"], ["Leaving flat review"])
        step("back in range", ["ctrl+a", "type:1"], [])
        step("a text read in part", ["type:.2.3"], ["Прочитано: 1.2"])
        step("read whole again", ["BackSpace", "BackSpace"], [])
        # The menu key of the unit's option button opens its menu.
        step("Tab to the option button again", ["Tab"], ["Радиан"])
        step("the pop-up menu from the keyboard", ["Menu", "Down"], ["Копировать"])
        step("the menu closed", ["Escape"], ["Радиан"])
        step("the About window", ["shift+F10", "Up", "Return"],
             ["О программе Зимрол dialog", "Зимрол. Zimrol.exe  Версия 1.1.1", "E-mail: zimrol@example.org",
              "Доступная физическая память:", "Значок программы"])
        step("the About closed", ["Escape"], ["Зимрол frame", "Радиан"])

        assert not failures, "\n".join(failures)
        if not printing:
            print("Orca said what was expected")


if __name__ == "__main__":
    session.run(main)
