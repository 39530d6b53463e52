# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A number entered whole into the box of the unit being typed, as a user
enters one: typed key by key under either layout, the point by any key that
gives it (the Latin point or comma, and under the Russian layout the keys
of "ю" and "б", with Shift too, and its own point), or pasted from a
document that writes a decimal comma, a typographic minus and blanks
around. The box must then hold the number as typed with a point, and every
label the value of that number."""

import math
import time

import dms_paste
import invariants as inv
from driver import LETTER_V, Skipped
from events import SIGNS
from keyboard import KEYS

CONFIRM_AFTER = 0.5  # a failing check is read again after this

KEY_OF = {name: i for i, (name, _, _) in enumerate(KEYS)}
# The first box of each unit, by its place among the value places.
FIRST_BOX = [0, 1, 2, 3]
LATIN_CTRL_A = KEY_OF["a"]


def pasted_text(number):
    """The text a number_paste event puts on the selection."""
    before, after = number["blanks"]
    return f"{before}{number['sign']}{number['whole']},{number['fraction']}{after}"


def expected_text(number):
    """What the box must hold after it."""
    return f"{SIGNS[number['sign']]}{number['whole']}.{number['fraction']}"


def degrees_of(unit, value):
    if unit == inv.RADIAN:
        return value * 180.0 / math.pi
    if unit == inv.GRAD:
        return value * 0.9
    return value


def check_entry(shot, unit, expected):
    """Failures of the unit's first box and the labels after the entry."""
    box = shot.boxes[FIRST_BOX[unit]]
    if box.text != expected:
        return [f"the {inv.UNIT_NAMES[unit]} box holds {box.text[:80]!r}, not {expected!r}"]
    if any(b.out_of_range for b in shot.boxes if b.showing) or any(l.stale for l in shot.labels if l.showing):
        return []  # another box of the row out of range: the labels stop part-way, as the marks say
    if unit == inv.DMS:
        row = dms_paste.row_held(shot)
        if not all(dms_paste.READ_WHOLE.fullmatch(text) for text in row[1:]):
            return []  # the minutes or seconds hold a paste that is read in part
        angle = dms_paste.angle_of(row)
    else:
        angle = degrees_of(unit, float(expected))
    return inv.check_labels_show(shot, angle, f"{expected!r} was entered")


def into_first_box(runner):
    """Clicks into the first box of the unit being typed and selects its
    text: that unit."""
    driver = runner.driver
    driver.ready_to_copy()
    shot = runner.reader.snapshot()
    unit = shot.input_unit()
    if unit is None or not shot.main_active:
        raise Skipped("no unit is chosen, or the main window is not active")
    driver.click_into_box(FIRST_BOX[unit])
    if not runner.reader.snapshot().boxes[FIRST_BOX[unit]].focused:
        raise Skipped("the box did not take the focus")
    driver.keyboard.set_layout("latin")
    driver.tap(driver.keyboard.keycodes[LATIN_CTRL_A], ["Control"])
    # The box puts what Ctrl+A selects on the primary selection, which must
    # not come after a text the check puts there.
    driver.settle()
    return unit


def verdict(runner, unit, expected, at):
    runner.driver.settle()
    failures = check_entry(runner.reader.snapshot(), unit, expected)
    if failures:
        time.sleep(CONFIRM_AFTER)  # a middle click's selection may still be on its way
        failures = check_entry(runner.reader.snapshot(), unit, expected)
    return runner.fail("number-entry", failures, at)


def check_typing(runner, event, at):
    """A number_typing event: the digits, a point key, the fraction."""
    driver = runner.driver
    unit = into_first_box(runner)
    driver.special("BackSpace")
    # Keys sent just before the keyboard map changes can reach the program
    # under the new map: Ctrl+A would be Ctrl+ф and select nothing.
    driver.settle()
    keys = driver.keyboard
    keys.set_layout(event["layout"])
    for digit in event["whole"]:
        driver.tap(keys.keycodes[KEY_OF[digit]])
    driver.tap(keys.keycodes[KEY_OF[event["point"]]], ["Shift"] if event["shift"] else [])
    for digit in event["fraction"]:
        driver.tap(keys.keycodes[KEY_OF[digit]])
    return verdict(runner, unit, f"{event['whole']}.{event['fraction']}", at)


def check_paste(runner, event, at):
    """A number_paste event: over the whole text, by the keys or the middle
    button (into the box emptied first, as the middle button pastes at the
    pointer)."""
    driver = runner.driver
    number = event["number"]
    unit = into_first_box(runner)
    driver.put_on_selection(event["selection"], pasted_text(number))
    driver.pasted(undo=True)
    act = event["act"]
    if act == "ctrl_v":
        driver.tap(driver.keyboard.keycodes[LETTER_V], ["Control"])
    elif act == "shift_insert":
        driver.special("Insert", ["Shift"])
    else:
        driver.special("BackSpace")
        driver.click(*driver.spots[FIRST_BOX[unit]].point(0.9, 0.5), 2)
    return verdict(runner, unit, expected_text(number), at)
