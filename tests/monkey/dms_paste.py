# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A degrees-minutes-seconds copy pasted back into its row, as a user does
it: "Копировать" in the menu of the row's option button, a left click on
that button, then Ctrl+V, Shift+Insert or the middle button (the copy put on
the primary selection) in the row's degrees box; the copy as the program
wrote it, or with its marks and minus as a word processor writes them, or
with acute accents. A copy of the row typed into must be the angle it
held, within half a second; the three boxes must then hold the copy's
parts, the sign in front of the degrees, and every label the angle
copied; and where asked, one Ctrl+Z in a box of the row must give all
three boxes back what they held, and Ctrl+Shift+Z the angle again."""

import re
import time

import invariants as inv
from driver import LETTER_V, LETTER_Z

CONFIRM_AFTER = 0.5  # a failing check is read again after this

# The grammar the program reads a pasted angle by (README, "Pasting an
# angle back"), written once more.
_BLANKS = "[ \t\n\r\u00a0\u202f]*"
_LAST = "([0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)"
_MINUTE_MARK = "['\u2032\u2019\u00b4]"
_SECOND_MARK = "(?:''|\"|\u2033|\u201d|\u2019\u2019|\u00b4\u00b4)"
DMS_TEXT = re.compile(_BLANKS + "([-+\u2212])?([0-9]+)[\u00b0\u00ba]" + _BLANKS
                      + "(?:([0-9]+)" + _MINUTE_MARK + _BLANKS + _LAST + _SECOND_MARK + "|" + _LAST + _MINUTE_MARK
                      + ")" + _BLANKS)

# The copy's marks as others write them: its seconds' mark, its minutes'
# mark and its minus.
REWRITTEN = {
    "quotes": ("\u201d", "\u2019", "\u2212"),
    "single-quotes": ("\u2019\u2019", "\u2019", "\u2212"),
    "accents": ("\u00b4\u00b4", "\u00b4", "-"),
}


def rewritten(copied, marks):
    """The program's copy as another program would write it."""
    if marks not in REWRITTEN:
        return copied
    seconds, minutes, minus = REWRITTEN[marks]
    text = copied.replace("''", seconds).replace("'", minutes)
    return minus + text[1:] if text.startswith("-") else text

DEGREES_BOX, MINUTES_BOX, SECONDS_BOX = 2, 4, 5
ROW = (DEGREES_BOX, MINUTES_BOX, SECONDS_BOX)


def row_held(shot):
    """The texts of the row's three boxes."""
    return [shot.boxes[i].text for i in ROW]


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


# A text of the row's boxes that the program reads whole: a number, "-"
# in front where a paste or the minus key put it, or the start of one.
READ_WHOLE = re.compile(r"-?(?:[0-9]+\.?[0-9]*|\.[0-9]+)?")


def angle_of(texts):
    """The degrees that the row's three texts make, as the program sums them;
    each text one that it reads whole."""
    degrees, minutes, seconds = (float(t.lstrip("-") or 0) for t in texts)
    magnitude = degrees + minutes / 60.0 + seconds / 3600.0
    return -magnitude if texts[0].startswith("-") else magnitude


def held_angle(shot):
    """The angle typed in the row, with what the program's floats may be
    off from it, in seconds; None unless the row is typed into and every
    box holds a number of fewer than seven digits before its point, read
    whole and held."""
    if shot.input_unit() != inv.DMS:
        return None
    boxes = [shot.boxes[i] for i in ROW]
    texts = [box.text for box in boxes]
    if any(box.out_of_range or not READ_WHOLE.fullmatch(box.text) for box in boxes):
        return None
    parts = [float(t.lstrip("-") or 0) for t in texts]
    if any(part >= 1e6 for part in parts):
        return None  # the copy shows seven digits of such a part
    # Each part is held as the float nearest it, within 2^-24 of its size.
    slack = (parts[0] * 3600.0 + parts[1] * 60.0 + parts[2]) * 2.0 ** -23
    return angle_of(texts), slack


def check_copy(copied, held):
    """Failures of the copy of a row that was typed: it must be the angle
    held, within half a second."""
    if held is None:
        return []
    parts = row_texts(copied)
    if parts is None:
        return []  # check_row says so
    angle, slack = held
    off = abs(angle_of(parts) - angle) * 3600.0
    if off > 0.5 + slack + 1e-6:
        return [f"the row held {angle!r}° but its copy {copied!r} is {off:.3f}'' off it"]
    return []


def check_row(shot, copied):
    """Failures of the row after the copy was pasted into it."""
    parts = row_texts(copied)
    if parts is None:
        return [f"the degrees-minutes-seconds copy {copied[:80]!r} is not a whole angle"]
    held = row_held(shot)
    if held != parts:
        return [f"pasting {copied!r} into the degrees box left the row holding {held!r}, not {parts!r}"]
    if any(shot.boxes[i].out_of_range for i in ROW):
        return []  # beyond the float range: the labels stop part-way, as the mark says
    return inv.check_labels_show(shot, angle_of(parts), f"pasting {copied!r}")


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
    held = held_angle(runner.reader.snapshot())
    copied, kept = copy_row(runner, at)
    if copied is None:
        return kept
    if runner.reader.snapshot().input_unit() != inv.DMS:
        driver.click(*driver.options[inv.DMS].point(0.5, 0.5), 1)
        driver.settle()
    if not runner.fail("dms-paste", check_copy(copied, held), at):
        return False
    before = row_held(runner.reader.snapshot())
    written = rewritten(copied, event.get("marks", "own"))
    act = event["act"]
    if written != copied and act != "middle":
        driver.put_on_selection("clipboard", written)
    copied = written
    driver.pasted(undo=True)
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
    if failures or event.get("undo_in") is None or row_texts(copied) == before:
        return runner.fail("dms-paste", failures, at)
    return undo_and_redo(runner, event["undo_in"], before, row_texts(copied), at)


def undo_and_redo(runner, box, before, parts, at):
    """Ctrl+Z in a box of the row right after the paste must give the three
    boxes back their texts, and Ctrl+Shift+Z the angle again."""
    driver = runner.driver
    driver.click_into_box(box)
    driver.keyboard.set_layout("latin")
    for shift, expected in ((False, before), (True, parts)):
        driver.tap(driver.keyboard.keycodes[LETTER_Z], ["Control", "Shift"] if shift else ["Control"])
        driver.settle()
        held = row_held(runner.reader.snapshot())
        key = "Ctrl+Shift+Z" if shift else "Ctrl+Z"
        if held != expected:
            return runner.fail("dms-paste", [f"{key} in box {box} after the paste left the row holding {held!r}, "
                                             f"not {expected!r}"], at)
    return True
