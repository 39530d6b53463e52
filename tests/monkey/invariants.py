# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a user is promised, as checks over what the window shows.

Each check returns a list of failures, one line each; empty means kept.
The names are those that --known-failing takes."""

import math

NAMES = ["alive", "typed-characters", "label-copies", "labels-agree", "focus", "one-about", "mapped-windows",
         "clean-exit", "dms-paste", "number-entry"]

DIGITS = set("0123456789")
# What typing can put in a box: digits and "." (a typed "," arrives as "."),
# and in the boxes of a whole value the sign that the minus key puts in front.
TYPEABLE = [DIGITS | {".", "-"}] * 4 + [DIGITS | {"."}] * 2
# What the program's own copies put on the clipboard, and so a paste can
# bring into a box.
COPY_CHARACTERS = DIGITS | set(".-°' радг")

UNIT_NAMES = ["radians", "degrees", "degrees-minutes-seconds", "grads"]
RADIAN, DEGREE, DMS, GRAD = range(4)
LABEL_OF_UNIT = {RADIAN: [0], DEGREE: [1], DMS: [2, 4, 5], GRAD: [3]}
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "AddressSanitizer:DEADLYSIGNAL")


class Allowance:
    """For each box, the characters beyond the typeable ones that a paste,
    a drop or an undo may have put there.

    A paste-like act widens every box's allowance by what it could carry;
    a box seen holding only typeable characters is narrowed again. An undo
    can bring back any text the box has held, so each box also remembers
    every character it was ever allowed or seen holding.

    A middle-button paste asks another program for the selection, so it
    can land after the check that follows it: a widened allowance is
    narrowed at the second check after it, not the first."""

    def __init__(self):
        self.extra = [set() for _ in range(6)]
        self.history = [set() for _ in range(6)]
        self.widened = False

    def widen(self, carried, undo=False):
        self.widened = True
        for box in range(6):
            added = set(carried) | (self.history[box] if undo else set())
            self.extra[box] |= added
            self.history[box] |= added

    def observe(self, texts):
        recent, self.widened = self.widened, False
        for box, text in enumerate(texts):
            held = set(text)
            self.history[box] |= held
            if held <= TYPEABLE[box] and not recent:
                self.extra[box] = set()


def check_alive(program_alive, shot, answered_in, exit_code):
    if not program_alive:
        return [f"the program ended (exit code {exit_code})"]
    failures = []
    if answered_in > 1.0:
        failures.append(f"the program took {answered_in:.2f} s to answer")
    if shot is not None and not shot.main_found:
        failures.append("the main window is not in the accessibility tree")
    return failures


def check_typed_characters(shot, allowance):
    failures = []
    for index, box in enumerate(shot.boxes):
        foreign = set(box.text) - TYPEABLE[index] - allowance.extra[index]
        if foreign:
            shown = "".join(sorted(foreign))
            failures.append(f"box {box.name} holds {shown!r}, which no key types and no paste brought: {box.text[:80]!r}")
    return failures


def check_focus(shot, menu_open):
    if not shot.main_active or shot.dialogs or menu_open:
        return []
    focused = [f"option button {o.caption}" + ("" if o.checked else " (not selected)")
               for o in shot.options if o.focused and (not o.checked or not o.showing)]
    focused += [f"box {b.name} (hidden)" for b in shot.boxes if b.focused and not b.showing]
    good = [o for o in shot.options if o.focused and o.checked and o.showing]
    good += [b for b in shot.boxes if b.focused and b.showing]
    if focused:
        return ["the focus is on " + ", ".join(focused)]
    if not good:
        return ["the main window is active but no box or selected option button has the focus"]
    return []


def check_one_about(shot, windows):
    dialogs = [w for w in windows if w.kind == "dialog"]
    if shot.dialogs > 1 or len(dialogs) > 1:
        return [f"{max(shot.dialogs, len(dialogs))} About windows are open"]
    return []


def check_mapped_windows(windows, pid):
    failures = []
    normal = 0
    menus = 0
    for w in windows:
        ours = w.pid == pid
        if ours and w.kind == "normal" and w.title == "Зимрол" and normal == 0:
            normal += 1
        elif ours and w.kind == "dialog":
            pass
        elif ours and w.kind in ("popup_menu", "dropdown_menu") and menus == 0:
            menus += 1
        elif ours and w.kind == "tooltip":
            pass  # the out-of-range mark and the mail link have tooltips
        else:
            failures.append(f"a window is mapped that should not be: {w.kind} '{w.title}' of "
                            f"{'the program' if ours else 'process ' + str(w.pid)} ({w.wm_class}) "
                            f"at {w.x},{w.y} {w.width}x{w.height}")
    return failures


def parse_number(text, suffixes):
    for suffix in suffixes:
        if text.endswith(suffix):
            text = text[: -len(suffix)]
            break
    try:
        return float(text)
    except ValueError:
        return None


def shown_row(shot):
    """The degrees equivalent of each unit whose labels are shown, with
    the error its rendering allows; None where a label cannot be read."""
    unit = shot.input_unit()
    values = {}
    labels = shot.labels
    if unit != RADIAN and labels[0].showing:
        r = parse_number(labels[0].shown, [" рад"])
        values["radians"] = None if r is None else (r * 180.0 / math.pi, 0.5e-8 * 180.0 / math.pi)
    if unit != DEGREE and labels[1].showing:
        d = parse_number(labels[1].shown, ["°"])
        values["degrees"] = None if d is None else (d, 0.5e-8)
    if unit != GRAD and labels[3].showing:
        g = parse_number(labels[3].shown, [" град"])
        values["grads"] = None if g is None else (g * 0.9, 0.5e-8 * 0.9)
    if unit != DMS and labels[2].showing:
        text = labels[2].shown
        negative = text.startswith("-")
        d = parse_number(text.lstrip("-"), ["°"])
        m = parse_number(labels[4].shown, ["'"])
        s = parse_number(labels[5].shown, ["''"])
        if None in (d, m, s) or not (0 <= m < 60) or not (0 <= s < 60):
            values["degrees-minutes-seconds"] = None
        else:
            magnitude = d + m / 60.0 + s / 3600.0
            values["degrees-minutes-seconds"] = (-magnitude if negative else magnitude, 0.5 / 3600.0)
    return values


def check_labels_show(shot, angle, after):
    """Failures of the labels shown, each of which must be the angle, in
    degrees, that the boxes hold after what was done: "after {after}"."""
    failures = []
    for name, value in shown_row(shot).items():
        if value is None:
            failures.append(f"the {name} label cannot be read after {after}")
            continue
        shown, error = value
        if not math.isfinite(angle) or abs(shown - angle) > 2e-6 * max(abs(shown), abs(angle)) + error:
            failures.append(f"after {after} the {name} label shows {shown!r}°, not {angle!r}°: "
                            + " | ".join(label.shown for label in shot.labels if label.showing))
    return failures


def check_labels_agree(shot):
    if any(b.out_of_range for b in shot.boxes if b.showing) or any(l.stale for l in shot.labels if l.showing):
        return []  # an out-of-range value stops the recalculation part-way, as the marks say
    values = shown_row(shot)
    failures = [f"the {name} label cannot be read: " + " | ".join(l.shown for l in shot.labels if l.showing)
                for name, value in values.items() if value is None]
    readable = [(n, v) for n, v in values.items() if v is not None]
    for i, (name_a, (a, err_a)) in enumerate(readable):
        for name_b, (b, err_b) in readable[i + 1:]:
            # Seven significant digits, each value once rounded to float
            # and once to its rendering: a few parts in ten million.
            tolerance = 2e-6 * max(abs(a), abs(b)) + err_a + err_b
            if abs(a - b) > tolerance:
                failures.append(f"the {name_a} label ({a!r}°) and the {name_b} label ({b!r}°) disagree: "
                                + " | ".join(l.shown for l in shot.labels if l.showing))
    return failures


def expected_copy(shot, unit):
    """What the unit's copy must be, from its labels as shown."""
    labels = shot.labels
    if unit == RADIAN:
        shown = labels[0].shown
        return shown if shown.endswith(" рад") else shown + " рад"
    if unit == DEGREE:
        return labels[1].shown
    if unit == GRAD:
        return labels[3].shown
    return f"{labels[2].shown} {labels[4].shown} {labels[5].shown}"


def check_label_copies(shot, unit, copied):
    if not all(shot.labels[i].showing for i in LABEL_OF_UNIT[unit]):
        return []
    expected = expected_copy(shot, unit)
    failures = []
    if unit == RADIAN and not copied.endswith(" рад"):
        failures.append(f"the radian copy {copied[:80]!r} does not end in ' рад'")
    if unit == RADIAN and shot.input_unit() != DMS and not shot.labels[0].shown.endswith(" рад"):
        failures.append(f"the radian label {shot.labels[0].shown!r} lacks its unit")
    if copied != expected:
        shown = repr(copied) if len(copied) <= 80 else f"{copied[:80]!r}... ({len(copied)} characters)"
        failures.append(f"the {UNIT_NAMES[unit]} labels show {expected!r} but its copy is {shown}")
    return failures


def check_clean_exit(exit_code, output):
    failures = []
    if exit_code != 0:
        failures.append(f"closing the main window ended the program with exit code {exit_code}")
    for mark in SANITIZER_MARKS:
        if mark in output:
            at = output.index(mark)
            failures.append("the program's output has a sanitizer report: " + output[at:at + 300].replace("\n", " | "))
            break
    return failures
