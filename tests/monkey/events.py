# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The random event list: a function of the seed alone.

Events name what a user aims at (a control, a point of the window, an item
of the open menu, the About window's controls) rather than screen
coordinates; the driver finds the coordinates when it sends the event, so a
list replays on any screen and under any window decoration.

A "check" ends a burst: there the window is read and its promises checked.
A "check_copy" copies a unit through its menu, a "check_shortcut_copy" by
its shortcut (Ctrl and the unit's digit, under either layout), and both
compare the clipboard with the unit's labels.
A "dms_paste" pastes that copy back into its row, as the program writes it
or as a word processor or a keyboard's accents write its marks, and may
undo and redo it in a box of the row.
A "number_typing" types a number into the box of the unit being typed, its
point by any key that gives one under the layout; a "number_paste" pastes
one as a document writes it, with a decimal comma; both check what the box
and the labels then show.
A "restart" ends an episode: the program is closed and started afresh, which
bounds how much one run's pastes can explain."""

import random

from keyboard import KEYS, LAYOUTS

# Keys whose characters a value box takes, by their place in KEYS: the
# digits, "-", "," (turned into "."), "." and the Cyrillic layout's point,
# and the keys of "ю" and "б" there, which give the point too.
NUMBER_KEYS = [i for i, (name, _, _) in enumerate(KEYS)
               if name in ("1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "minus", "comma", "period", "slash")]

SPECIAL = ["BackSpace", "BackSpace", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "Tab", "Tab",
           "Return", "KP_Enter", "Escape", "Menu", "F10", "Insert", "Page_Up", "Page_Down"]

# What pasted texts are made of.
ALPHABETS = {
    "digits": "0123456789",
    "signs": "+-",
    "points": ".",
    "commas": ",",
    "blanks": " \t\u00a0",
    "letters": "eEabcxyzрадгЁёЯя°'",
    "controls": "".join(chr(c) for c in list(range(1, 32)) + [127]),
    # What word processors and keyboards put in for a minus and the marks.
    "typography": "\u2212\u2019\u201d\u00b4\u2032\u2033\u00ba",
}

# The signs a pasted number may carry, and what the box holds for each.
SIGNS = {"": "", "+": "", "-": "-", "\u2212": "-"}
# The blanks around a pasted number.
NUMBER_BLANKS = ["", " ", "\t", "\n", "\u00a0", "\u202f", " \r\n"]
# The keys that give the point under each layout, and with Shift where that
# gives it too: under the Russian layout the keys of "ю" and "б" are those of
# the Latin "." and ",", and its own point is on the Latin "/".
POINT_KEYS = {
    "latin": [("period", False), ("comma", False)],
    "cyrillic": [("period", False), ("period", True), ("comma", False), ("comma", True), ("slash", False),
                 ("slash", True)],
}
# How a degrees-minutes-seconds copy is written before it is pasted back:
# as the program writes it, with a word processor's quotes (one or two
# after the seconds) and minus, or with acute accents.
DMS_MARKS = ["own", "own", "quotes", "single-quotes", "accents"]

BURSTS_PER_EPISODE = 40


def paste_text(recipe):
    """The text a paste event puts on a selection, made again from its
    recorded seed, length and alphabet."""
    rng = random.Random(recipe["seed"])
    alphabet = "".join(ALPHABETS[name] for name in recipe["alphabets"])
    if not alphabet:
        return ""
    weights = [8 if c in "0123456789" else 1 for c in alphabet]
    return "".join(rng.choices(alphabet, weights=weights, k=recipe["length"]))


def _paste_recipe(rng):
    roll = rng.random()
    if roll < 0.05:
        length = 0
    elif roll < 0.55:
        length = rng.randint(1, 12)
    elif roll < 0.80:
        length = rng.randint(13, 60)   # past 39 digits a number leaves the float range
    elif roll < 0.95:
        length = rng.randint(61, 5000)
    else:
        length = rng.randint(5001, 50000)
    names = sorted(ALPHABETS)
    chosen = sorted(set(rng.sample(names, rng.randint(1, 4))) | ({"digits"} if rng.random() < 0.7 else set()))
    return {"seed": rng.randrange(1 << 30), "length": length, "alphabets": chosen}


def _digits(rng):
    return "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 4)))


def _number_typing(rng):
    layout = rng.choice(["latin", "cyrillic", "cyrillic"])
    point, shift = rng.choice(POINT_KEYS[layout])
    return {"t": "number_typing", "layout": layout, "point": point, "shift": shift, "whole": _digits(rng),
            "fraction": _digits(rng)}


def _number_paste(rng):
    selection = rng.choice(["clipboard", "primary"])
    act = rng.choice(["ctrl_v", "shift_insert"]) if selection == "clipboard" else "middle"
    number = {"sign": rng.choice(list(SIGNS)), "blanks": [rng.choice(NUMBER_BLANKS), rng.choice(NUMBER_BLANKS)],
              "whole": _digits(rng), "fraction": _digits(rng)}
    return {"t": "number_paste", "selection": selection, "act": act, "number": number}


def _modifiers(rng, allowed, chance):
    return sorted(m for m in allowed if rng.random() < chance)


def _place(rng):
    """Where a pointer event aims, in the main window."""
    roll = rng.random()
    fx, fy = round(rng.random(), 3), round(rng.random(), 3)
    if roll < 0.35:
        return {"on": "option", "i": rng.randrange(4), "fx": fx, "fy": fy}
    if roll < 0.80:
        return {"on": "value", "i": rng.randrange(6), "fx": fx, "fy": fy}
    return {"on": "window", "fx": fx, "fy": fy}


def _pointer(rng):
    roll = rng.random()
    if roll < 0.15:
        target = {"on": "menu", "fx": round(rng.random(), 3), "fy": rng.choice([0.25, 0.5, 0.75, round(rng.random(), 3)])}
    elif roll < 0.25:
        target = {"on": "about", "child": rng.randrange(12), "fx": round(rng.random(), 3), "fy": round(rng.random(), 3)}
    else:
        target = _place(rng)
    action = rng.choices(["click", "press", "release", "double"], weights=[8, 1, 2, 1])[0]
    button = rng.choices([1, 2, 3], weights=[4, 1, 3])[0]
    return {"t": "pointer", "action": action, "button": button, "target": target,
            "mods": _modifiers(rng, ["Shift", "Control", "Alt"], 0.07)}


def _event(rng):
    roll = rng.random()
    if roll < 0.40:
        key = rng.choice(NUMBER_KEYS) if rng.random() < 0.6 else rng.randrange(len(KEYS))
        mods = _modifiers(rng, ["Control", "Alt", "Super"], 0.08) if rng.random() < 0.5 else []
        return {"t": "key", "layout": rng.choice(LAYOUTS) if rng.random() < 0.3 else "latin", "key": key,
                "shift": rng.random() < 0.25, "mods": mods}
    if roll < 0.58:
        name = rng.choice(SPECIAL)
        mods = _modifiers(rng, ["Shift", "Control", "Alt"], 0.12)
        if name == "F10" and rng.random() < 0.7:
            mods = sorted(set(mods) | {"Shift"})
        return {"t": "special", "key": name, "mods": mods}
    if roll < 0.63:
        # The box's own shortcuts: select all, copy, cut, paste, undo, redo.
        letter = rng.choice(["a", "c", "x", "v", "z", "y"])
        key = next(i for i, (name, _, _) in enumerate(KEYS) if name == letter)
        return {"t": "key", "layout": "latin", "key": key, "shift": letter == "z" and rng.random() < 0.3,
                "mods": ["Control"]}
    if roll < 0.70:
        selection = rng.choice(["clipboard", "primary"])
        act = rng.choice(["ctrl_v", "shift_insert"]) if selection == "clipboard" else "middle"
        event = {"t": "paste", "selection": selection, "act": act, "text": _paste_recipe(rng)}
        if act == "middle":
            event["target"] = {"on": "value", "i": rng.randrange(6), "fx": round(rng.random(), 3), "fy": 0.5}
        return event
    if roll < 0.73:
        return {"t": "open_about", "via": rng.choice(["mouse", "keys"]), "target": _place(rng)}
    if roll < 0.76:
        return {"t": "close_about", "how": rng.choice(["ok", "return", "kp_enter", "escape", "space", "wm"])}
    return _pointer(rng)


def generate(seed):
    """The endless event list of a seed."""
    rng = random.Random(seed)
    while True:
        for _ in range(BURSTS_PER_EPISODE):
            for _ in range(rng.randint(1, 12)):
                yield _event(rng)
            if rng.random() < 0.3:
                yield {"t": "check_copy", "unit": rng.randrange(4), "via": rng.choice(["label", "option"]),
                       "fy": round(rng.random(), 3)}
            if rng.random() < 0.3:
                yield {"t": "check_shortcut_copy", "unit": rng.randrange(4), "layout": rng.choice(LAYOUTS)}
            if rng.random() < 0.1:
                # The degrees-minutes-seconds copy pasted back into its row.
                yield {"t": "dms_paste", "act": rng.choice(["ctrl_v", "shift_insert", "middle"]),
                       "marks": rng.choice(DMS_MARKS), "undo_in": rng.choice([None, 2, 4, 5])}
            if rng.random() < 0.1:
                yield _number_typing(rng)
            if rng.random() < 0.1:
                yield _number_paste(rng)
            yield {"t": "check"}
        yield {"t": "restart"}
