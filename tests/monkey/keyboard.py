# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys as a user presses them: the printable keys of a Latin (US) and a
Cyrillic (Russian) layout, each with and without Shift, and the keys that
type nothing.

A layout is switched by rewriting the keyboard map of the printable keys,
as a desktop's layout switch does; the program sees the new map before the
next key, since both travel on the same connection."""

from Xlib import X, XK

# Each printable key by the US keysym of its first level, with what it types
# in either layout at the first and second level (Shift).
KEYS = [
    ("grave", "`~", "ёЁ"), ("1", "1!", "1!"), ("2", "2@", "2\""), ("3", "3#", "3№"), ("4", "4$", "4;"),
    ("5", "5%", "5%"), ("6", "6^", "6:"), ("7", "7&", "7?"), ("8", "8*", "8*"), ("9", "9(", "9("),
    ("0", "0)", "0)"), ("minus", "-_", "-_"), ("equal", "=+", "=+"),
    ("q", "qQ", "йЙ"), ("w", "wW", "цЦ"), ("e", "eE", "уУ"), ("r", "rR", "кК"), ("t", "tT", "еЕ"),
    ("y", "yY", "нН"), ("u", "uU", "гГ"), ("i", "iI", "шШ"), ("o", "oO", "щЩ"), ("p", "pP", "зЗ"),
    ("bracketleft", "[{", "хХ"), ("bracketright", "]}", "ъЪ"), ("backslash", "\\|", "\\/"),
    ("a", "aA", "фФ"), ("s", "sS", "ыЫ"), ("d", "dD", "вВ"), ("f", "fF", "аА"), ("g", "gG", "пП"),
    ("h", "hH", "рР"), ("j", "jJ", "оО"), ("k", "kK", "лЛ"), ("l", "lL", "дД"), ("semicolon", ";:", "жЖ"),
    ("apostrophe", "'\"", "эЭ"), ("z", "zZ", "яЯ"), ("x", "xX", "чЧ"), ("c", "cC", "сС"), ("v", "vV", "мМ"),
    ("b", "bB", "иИ"), ("n", "nN", "тТ"), ("m", "mM", "ьЬ"), ("comma", ",<", "бБ"), ("period", ".>", "юЮ"),
    ("slash", "/?", ".,"), ("space", "  ", "  "),
]
LAYOUTS = ("latin", "cyrillic")

# Keys that type no character, by keysym name.
SPECIAL_KEYS = ["BackSpace", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "Tab", "Return",
                "KP_Enter", "Escape", "Menu", "F10", "Insert", "Page_Up", "Page_Down"]

MODIFIERS = {"Shift": "Shift_L", "Control": "Control_L", "Alt": "Alt_L", "Super": "Super_L"}


def keysym_of(character):
    code = ord(character)
    if 0x20 <= code <= 0x7e:
        return code  # Latin-1 keysyms are the characters themselves
    return 0x01000000 + code  # the Unicode keysym


class Keyboard:
    def __init__(self, display):
        self.display = display
        self.keycodes = []
        for name, _, _ in KEYS:
            keycode = display.keysym_to_keycode(XK.string_to_keysym(name))
            if keycode == 0:
                raise RuntimeError(f"no key for {name} in the server's keyboard map")
            self.keycodes.append(keycode)
        self.modifier_keycodes = {m: display.keysym_to_keycode(XK.string_to_keysym(s)) for m, s in MODIFIERS.items()}
        self.special_keycodes = {n: display.keysym_to_keycode(XK.string_to_keysym(n)) for n in SPECIAL_KEYS}
        missing = [n for n, k in {**self.modifier_keycodes, **self.special_keycodes}.items() if k == 0]
        if missing:
            raise RuntimeError(f"no key for {', '.join(missing)} in the server's keyboard map")
        first = min(self.keycodes)
        count = max(self.keycodes) - first + 1
        self.original = display.get_keyboard_mapping(first, count)
        self.first = first
        self.layout = None
        self.set_layout("latin")

    def set_layout(self, layout):
        if layout == self.layout:
            return
        column = 1 if layout == "latin" else 2
        rows = [list(row) for row in self.original]
        for keycode, key in zip(self.keycodes, KEYS):
            lower, upper = key[column]
            row = rows[keycode - self.first]
            row[:] = [X.NoSymbol] * len(row)
            row[0], row[1] = keysym_of(lower), keysym_of(upper)
        self.display.change_keyboard_mapping(self.first, rows)
        self.display.sync()
        self.layout = layout

    def restore(self):
        self.display.change_keyboard_mapping(self.first, [list(row) for row in self.original])
        self.display.sync()
        self.layout = None

    @staticmethod
    def character(layout, key, shifted):
        return KEYS[key][1 if layout == "latin" else 2][1 if shifted else 0]
