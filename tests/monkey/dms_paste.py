# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A degrees-minutes-seconds copy pasted back into its row, as a user does
it: "Копировать" in the menu of the row's option button, a left click on
that button, then Ctrl+V, Shift+Insert or the middle button (the copy put on
the primary selection) in the row's degrees box. The three boxes must then
hold the copy's parts, the sign in front of the degrees, and every label
the angle copied."""

import math
import re
import time

import invariants as inv
from driver import LETTER_V

CONFIRM_AFTER = 0.5  # a failing check is read again after this

# The grammar the program reads a pasted angle by (README, "Pasting an
# angle back"), written once more.
_BLANKS = "[ \t\n\r\u00a0\u202f]*"
_LAST = "([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)"
DMS_TEXT = re.compile(_BLANKS + "([-+\u2212])?([0-9]+)[\u00b0\u00ba]" + _BLANKS
                      + "(?:([0-9]+)['\u2032]" + _BLANKS + _LAST + "(?:''|\"|\u2033)|" + _LAST + "['\u2032])"
                      + _BLANKS)

DEGREES_BOX, MINUTES_BOX, SECONDS_BOX = 2, 4, 5


def row_texts(text):
    """The texts the three boxes take from a whole angle, or None."""
    found = DMS_TEXT.fullmatch(text)
    if found is None:
        return None
    sign, degrees, minutes, seconds, only_minutes = found.groups()
    negative = sign in ("-", "\u2212")
    if minutes is None:
        minutes, seconds = only_minutes.replace(",", "."), ""
    else:
        seconds = seconds.replace(",", ".")
    return [("-" if negative else "") + degrees, minutes, seconds]


def angle_of(texts):
    """The degrees that the row's three texts make, as the program sums them."""
    degrees, minutes, seconds = (float(t.lstrip("-") or 0) for t in texts)
    magnitude = degrees + minutes / 60.0 + seconds / 3600.0
    return -magnitude if texts[0].startswith("-") else magnitude


def check_row(shot, copied):
    """Failures of the row after the copy was pasted into it."""
    parts = row_texts(copied)
    if parts is None:
        return [f"the degrees-minutes-seconds copy {copied[:80]!r} is not a whole angle"]
    held = [shot.boxes[DEGREES_BOX].text, shot.boxes[MINUTES_BOX].text, shot.boxes[SECONDS_BOX].text]
    if held != parts:
        return [f"pasting {copied!r} into the degrees box left the row holding {held!r}, not {parts!r}"]
    if any(shot.boxes[i].out_of_range for i in (DEGREES_BOX, MINUTES_BOX, SECONDS_BOX)):
        return []  # beyond the float range: the labels stop part-way, as the mark says
    angle = angle_of(parts)
    failures = []
    for name, value in inv.shown_row(shot).items():
        if value is None:
            failures.append(f"the {name} label cannot be read after pasting {copied!r}")
            continue
        shown, error = value
        if not math.isfinite(angle) or abs(shown - angle) > 2e-6 * max(abs(shown), abs(angle)) + error:
            failures.append(f"after pasting {copied!r} the {name} label shows {shown!r}°, not {angle!r}°: "
                            + " | ".join(label.shown for label in shot.labels if label.showing))
    return failures


def copy_row(runner, at):
    """Copies the degrees-minutes-seconds unit through its option button's
    menu: the text read from the clipboard by another program, or None when
    no menu opened; and whether the run goes on."""
    driver = runner.driver
    menu = driver.open_menu(driver.options[inv.DMS], runner.note)
    if menu is None:
        return None, runner.fail("dms-paste", ["a right click on the degrees-minutes-seconds option button "
                                               "opened no menu"], at)
    driver.click(menu.x + menu.width // 2, menu.y + int(0.25 * (menu.height - 1)), 1)
    driver.settle()
    copied = driver.read_clipboard()
    runner.outcome.copies += 1
    return copied, True


def check(runner, event, at):
    """The event: copy, choose the row, paste, read. False when the run must stop."""
    driver = runner.driver
    driver.ready_to_copy()
    copied, kept = copy_row(runner, at)
    if copied is None:
        return kept
    if runner.reader.snapshot().input_unit() != inv.DMS:
        driver.click(*driver.options[inv.DMS].point(0.5, 0.5), 1)
        driver.settle()
    driver.pasted(undo=True)
    act = event["act"]
    if act == "ctrl_v":
        driver.click_into_box(DEGREES_BOX)
        driver.keyboard.set_layout("latin")
        driver.tap(driver.keyboard.keycodes[LETTER_V], ["Control"])
    elif act == "shift_insert":
        driver.click_into_box(DEGREES_BOX)
        driver.special("Insert", ["Shift"])
    else:
        driver.put_on_selection("primary", copied)
        driver.click(*driver.spots[DEGREES_BOX].point(0.9, 0.5), 2)
    driver.settle()
    failures = check_row(runner.reader.snapshot(), copied)
    if failures:
        time.sleep(CONFIRM_AFTER)  # a middle click's selection may still be on its way
        failures = check_row(runner.reader.snapshot(), copied)
    return runner.fail("dms-paste", failures, at)
