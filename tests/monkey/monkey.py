# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs an event list against the program on a private desktop and checks
its promises after every burst.

The log is one JSON object a line: a header, every event as it was sent
(with "n", its place in the list), and any failure with the invariant's
name and the place of the check that found it."""

import json
import os
import shutil
import subprocess
import time
from dataclasses import dataclass, field

import dms_paste
import invariants as inv
import number_entry
from driver import Driver, Skipped
from keyboard import KEYS
from session import Program
from window import NoAnswer, Reader
from xwindows import Screen

# The keys of the copy shortcuts' digits, by unit, by their place in KEYS.
DIGIT_KEYS = [next(i for i, (name, _, _) in enumerate(KEYS) if name == digit) for digit in "1234"]
BEFORE_SHORTCUT = "(not copied)"
CONFIRM_AFTER = 0.5  # a failing check is read again after this, to rule out a window caught mid-change


@dataclass
class Failure:
    invariant: str
    message: str
    at: int
    seconds: float
    events: int


@dataclass
class Outcome:
    failures: list = field(default_factory=list)   # of invariants not known to fail
    known: list = field(default_factory=list)      # of invariants known to fail, in order found
    events: int = 0
    checks: int = 0
    copies: int = 0
    seconds: float = 0.0
    episodes: int = 0
    slowest_answer: float = 0.0  # seconds, after any event


class Runner:
    def __init__(self, desktop, program_path, log_path, known_failing=(), suppressions=None, header=None,
                 stop_at_first=True, quiet=False):
        self.desktop = desktop
        self.program_path = program_path
        self.known_failing = set(known_failing)
        self.suppressions = suppressions
        self.stop_at_first = stop_at_first
        self.quiet = quiet
        self.log_path = log_path
        self.log = open(log_path, "w", encoding="utf-8")
        self.log.write(json.dumps(dict(header or {}, program=program_path), ensure_ascii=False) + "\n")
        self.screen = Screen(desktop.env["DISPLAY"])
        self.program = None
        self.reader = None
        self.driver = None
        self.allowance = None
        self.outcome = Outcome()
        self.started = None
        self.reported_known = set()

    # Episodes.

    def start_program(self):
        log = os.path.join(os.path.dirname(self.log_path), f"program-{self.outcome.episodes}.log")
        if os.path.exists(log):
            os.remove(log)
        self.program = Program(self.program_path, self.desktop, log, self.suppressions)
        self.outcome.episodes += 1
        self.reader = Reader(self.program.process.pid)
        self.allowance = inv.Allowance()
        self.driver = Driver(self.screen, self.reader, self.allowance, self.desktop.env)

    def end_program(self, at):
        """Closes the program as a user does, and checks how it ended."""
        if self.program is None:
            return True
        kept = True
        try:
            if self.program.alive():
                self.driver.release_all()
                self.driver.settle()  # an About still opening is mapped before we look
                for _ in range(3):
                    if not self.driver.our_windows(("dialog", "popup_menu", "dropdown_menu")):
                        break
                    self.driver.special("Escape")
                    time.sleep(0.2)
                # A modal About blocks the main window's close. One that Escape
                # did not reach (it mapped late, or had no focus) is closed as
                # its user would, by the window manager, and the main window
                # is asked again.
                closed = None
                for wait in (5, 15):
                    for w in self.driver.our_windows(("dialog",)):
                        self.screen.close_window(w.xid)
                    for w in self.driver.our_windows(("normal",)):
                        self.screen.close_window(w.xid)
                    closed = self.program.wait_closed(wait)
                    if closed is not None:
                        break
                if closed is None:
                    kept = self.fail("clean-exit", ["closing the main window did not end the program within 20 s"], at)
            if kept and self.program.exit_code() is not None:
                kept = self.fail("clean-exit", inv.check_clean_exit(self.program.exit_code(), self.program.output()), at)
        finally:
            self.driver.stop()
            self.program.stop()
            self.program = None
        return kept

    # Failures.

    def note(self, text):
        """A line in the log for whoever reads a failure's events."""
        self.log.write(json.dumps({"note": text}) + "\n")

    def fail(self, invariant, messages, at):
        """Records failures; False when the run must stop."""
        if not messages:
            return True
        elapsed = time.monotonic() - self.started
        for message in messages:
            failure = Failure(invariant, message, at, elapsed, self.outcome.events)
            self.log.write(json.dumps({"failure": invariant, "message": message, "at": at,
                                       "seconds": round(elapsed, 2), "events": self.outcome.events},
                                      ensure_ascii=False) + "\n")
            self.log.flush()
            if invariant in self.known_failing:
                self.outcome.known.append(failure)
                if invariant not in self.reported_known and not self.quiet:
                    print(f"known failure [{invariant}] after {elapsed:.1f} s and {self.outcome.events} events "
                          f"(event {at}): {message}", flush=True)
                self.reported_known.add(invariant)
            else:
                if not self.outcome.failures:
                    self.screenshot()
                self.outcome.failures.append(failure)
                if not self.quiet:
                    print(f"FAILURE [{invariant}] after {elapsed:.1f} s and {self.outcome.events} events "
                          f"(event {at}): {message}", flush=True)
        return invariant in self.known_failing or not self.stop_at_first

    def screenshot(self):
        """The screen as the failure left it, beside the log."""
        if shutil.which("import") is None:
            return
        path = os.path.splitext(self.log_path)[0] + ".png"
        subprocess.run(["import", "-window", "root", path], env=self.desktop.env, capture_output=True, timeout=10)

    # Checks.

    def read(self):
        self.driver.settle()
        answered = max(self.driver.take_slowest_wait(), self.reader.ping())
        self.outcome.slowest_answer = max(self.outcome.slowest_answer, answered)
        shot = self.reader.snapshot()
        windows = self.screen.mapped_windows()
        return answered, shot, windows

    def evaluate(self, answered, shot, windows):
        pid = self.program.process.pid
        menu_open = any(w.pid == pid and w.kind in ("popup_menu", "dropdown_menu") for w in windows)
        return {
            "alive": inv.check_alive(True, shot, answered, None),
            "typed-characters": inv.check_typed_characters(shot, self.allowance),
            "labels-agree": inv.check_labels_agree(shot),
            "focus": inv.check_focus(shot, menu_open),
            "one-about": inv.check_one_about(shot, windows),
            "mapped-windows": inv.check_mapped_windows(windows, pid),
        }, menu_open

    def check(self, at):
        self.outcome.checks += 1
        if not self.program.alive():
            return self.fail("alive", inv.check_alive(False, None, 0, self.program.exit_code())
                             + self.sanitizer_lines(), at)
        try:
            answered, shot, windows = self.read()
            found, menu_open = self.evaluate(answered, shot, windows)
            if any(found.values()):
                # A state is read again, to rule out a window caught
                # mid-change; a slow answer has happened and stays.
                slow = [m for m in found["alive"] if "to answer" in m]
                time.sleep(CONFIRM_AFTER)
                answered, shot, windows = self.read()
                again, menu_open = self.evaluate(answered, shot, windows)
                found = {name: again[name] for name, messages in found.items() if messages and again[name]}
                if slow:
                    found["alive"] = slow + [m for m in found.get("alive", []) if m not in slow]
            else:
                shot = None
        except NoAnswer as failure:
            return self.fail("alive", [f"the program does not answer: {failure}"] + self.sanitizer_lines(), at)
        if shot is None:
            shot = self.reader.snapshot()
        kept = True
        for name, messages in found.items():
            kept = self.fail(name, messages, at) and kept
        self.allowance.observe([b.text for b in shot.boxes])
        self.driver.box_characters = set().union(*(set(b.text) for b in shot.boxes))
        self.driver.menu_maybe_open = menu_open
        return kept

    def sanitizer_lines(self):
        output = self.program.output() if self.program else ""
        for mark in inv.SANITIZER_MARKS:
            if mark in output:
                at = output.index(mark)
                return ["sanitizer: " + output[at:at + 600].replace("\n", " | ")]
        return []

    def check_copy(self, event, at):
        """Copies a unit through its menu, reads the clipboard from another
        process and compares it with the unit's labels."""
        unit = event["unit"]
        driver = self.driver
        driver.ready_to_copy()
        shot = self.reader.snapshot()
        if shot.input_unit() == unit or not all(shot.labels[i].showing for i in inv.LABEL_OF_UNIT[unit]):
            raise Skipped("the unit is the input unit")
        if event["via"] == "option":
            rect = driver.options[unit]
        else:
            places = inv.LABEL_OF_UNIT[unit]
            rect = driver.spots[places[min(int(event["fy"] * len(places)), len(places) - 1)]]
        menu = driver.open_menu(rect, self.note)
        if menu is None:
            return self.fail("label-copies", [f"a right click on the {inv.UNIT_NAMES[unit]} {event['via']} "
                                              "opened no menu"], at)
        owner = self.screen.selection_owner("CLIPBOARD")
        driver.click(menu.x + menu.width // 2, menu.y + int(0.25 * (menu.height - 1)), 1)
        driver.settle()
        if self.screen.selection_owner("CLIPBOARD") == owner:  # for whoever reads a failure's log
            still = [hex(m.xid) for m in driver.our_windows(("popup_menu",))]
            self.note(f"the clipboard kept its owner {owner:#x} after a click on the menu "
                      f"{menu.xid:#x} at {menu.x},{menu.y}; menus now {still}")
        copied = driver.read_clipboard()
        self.outcome.copies += 1
        failures = inv.check_label_copies(self.reader.snapshot(), unit, copied)
        if failures:
            time.sleep(CONFIRM_AFTER)
            failures = inv.check_label_copies(self.reader.snapshot(), unit, copied)
        return self.fail("label-copies", failures, at)

    def check_shortcut_copy(self, event, at):
        """Copies a unit by its shortcut, Ctrl and the unit's digit, wherever
        the focus is, under the event's layout, and compares the clipboard
        with the unit's labels. The clipboard is given another text first,
        so that a shortcut that copies nothing is seen."""
        unit = event["unit"]
        driver = self.driver
        driver.ready_to_copy()
        shot = self.reader.snapshot()
        if shot.input_unit() == unit or not all(shot.labels[i].showing for i in inv.LABEL_OF_UNIT[unit]):
            raise Skipped("the unit is the input unit")
        if not shot.main_active:
            raise Skipped("the main window is not active: the keys go elsewhere")
        driver.keyboard.set_layout(event["layout"])

        def copy():
            driver.put_on_selection("clipboard", BEFORE_SHORTCUT)
            driver.tap(driver.keyboard.keycodes[DIGIT_KEYS[unit]], ["Control"])
            driver.settle()
            copied = driver.read_clipboard()
            self.outcome.copies += 1
            return inv.check_label_copies(self.reader.snapshot(), unit, copied)

        failures = copy()
        if failures:
            # A paste by the middle button lands when the selection's owner
            # has answered, maybe after the copy: the copy is made again.
            time.sleep(CONFIRM_AFTER)
            failures = copy()
        return self.fail("label-copies", [f"Ctrl+{unit + 1} ({event['layout']}): {m}" for m in failures], at)

    # The list.

    def run(self, events, seconds=None):
        """Sends events until the list or the time ends, or a failure that
        is not known stops the run (unless the runner goes on after
        failures, starting the program afresh after each)."""
        self.started = time.monotonic()
        try:
            self.start_program()
        except NoAnswer as failure:
            self.fail("alive", [f"the program did not start: {failure}"], 0)
            return self.finish()
        at = 0
        keep_going = True
        failures_seen = 0
        for at, event in enumerate(events):
            if seconds is not None and time.monotonic() - self.started > seconds:
                break
            record = dict(event, n=at)
            try:
                kind = event["t"]
                if kind == "check":
                    keep_going = self.check(at)
                elif kind == "check_copy":
                    keep_going = self.check_copy(event, at)
                elif kind == "check_shortcut_copy":
                    keep_going = self.check_shortcut_copy(event, at)
                elif kind == "dms_paste":
                    keep_going = dms_paste.check(self, event, at)
                elif kind == "number_typing":
                    keep_going = number_entry.check_typing(self, event, at)
                elif kind == "number_paste":
                    keep_going = number_entry.check_paste(self, event, at)
                elif kind == "restart":
                    keep_going = self.end_program(at)
                    if keep_going:
                        self.start_program()
                else:
                    self.driver.send(event)
            except Skipped as why:
                record["skipped"] = str(why)
            except NoAnswer as failure:
                keep_going = self.fail("alive", [f"the program does not answer: {failure}"] + self.sanitizer_lines(), at)
            except Exception:  # noqa: BLE001 - an X error when the program has gone, say
                if self.program is not None and not self.program.alive():
                    keep_going = self.fail("alive", inv.check_alive(False, None, 0, self.program.exit_code())
                                           + self.sanitizer_lines(), at)
                else:
                    raise
            if event["t"] != "check":
                self.outcome.events += 1
            self.log.write(json.dumps(record, ensure_ascii=False) + "\n")
            if not keep_going:
                break
            if len(self.outcome.failures) > failures_seen:
                # Going on after a failure: afresh, and said so in the log,
                # so that it replays the same way.
                failures_seen = len(self.outcome.failures)
                self.log.write(json.dumps({"t": "restart", "after": "failure"}) + "\n")
                self.end_program(at)
                self.start_program()
        else:
            at += 1
        if keep_going:
            if self.program is not None and self.program.alive():
                keep_going = self.check(at)
            if keep_going:
                self.end_program(at)
        return self.finish()

    def finish(self):
        if self.program is not None:
            self.driver.stop()
            self.program.stop()
            self.program = None
        self.outcome.seconds = time.monotonic() - self.started
        self.log.write(json.dumps({"summary": {"events": self.outcome.events, "checks": self.outcome.checks,
                                               "copies": self.outcome.copies, "episodes": self.outcome.episodes,
                                               "seconds": round(self.outcome.seconds, 1),
                                               "slowest_answer": round(self.outcome.slowest_answer, 3)}}) + "\n")
        self.log.close()
        self.screen.close()
        return self.outcome


def read_log(path):
    """The events of a log, and the invariant of its first failure."""
    events, failure = [], None
    with open(path, encoding="utf-8") as log:
        for line in log:
            line = line.strip()
            if not line:
                continue
            entry = json.loads(line)
            if "t" in entry:
                entry.pop("n", None)
                entry.pop("skipped", None)
                events.append(entry)
            elif "failure" in entry and failure is None:
                failure = entry
    return events, failure
