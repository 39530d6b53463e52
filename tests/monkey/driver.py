# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sends one event of the list through the X server, the way a user's
keyboard and mouse would, and notes what it may have pasted."""

import subprocess
import time

from events import paste_text
from invariants import COPY_CHARACTERS
from keyboard import KEYS, Keyboard
from window import TITLE, NoAnswer

X_BUTTON = {1: 1, 2: 2, 3: 3}  # left, middle, right
SPACE = next(i for i, key in enumerate(KEYS) if key[0] == "space")
# How long the checks wait for a menu, in seconds: one that earlier input
# opened still appears within MENU_LATE, one that a right press may still
# open within MENU_OPENING. One that a check's own right click asked for is
# given MENU_ASKED: a loaded machine maps it late, and a second click would
# close a late menu rather than open one.
MENU_LATE = 0.15
MENU_OPENING = 0.5
MENU_ASKED = 2.0
FOCUS_BY_CLICK = 2.0  # how long a click is given to put the focus in a box

LETTER_V = next(i for i, key in enumerate(KEYS) if key[0] == "v")
LETTER_Z = next(i for i, key in enumerate(KEYS) if key[0] == "z")


class Skipped(Exception):
    """The event aims at something that is not there now (no menu is open,
    no About window): it does nothing, on every replay alike."""


class Driver:
    def __init__(self, screen, reader, allowance, env):
        self.screen = screen
        self.reader = reader
        self.allowance = allowance
        self.env = env
        self.keyboard = Keyboard(screen.display)
        self.window, self.options, self.spots = reader.geometry()
        self.held = set()
        self.moved_while_held = False
        self.menu_maybe_open = False
        self.last_texts = {"clipboard": "", "primary": ""}
        self.box_characters = set()
        self.selection_servers = []
        self.main_xid = None  # the main window's X window, once it is mapped
        self.slowest_wait = 0.0

    # Helpers.

    def settle(self):
        """Waits until the program has handled everything sent so far. Its
        answer to an X ping says it has read the input, but Qt may hand that
        input to the widgets after answering the next AT-SPI call: so two
        rounds of both. A second X ping comes back after every X request the
        program made meanwhile (to map a menu, say). Returns the longest
        wait, which covers all the work the input gave the program."""
        self.screen.sync()
        longest = 0.0
        for _ in range(2):
            start = time.monotonic()
            self.ping_over_x()
            longest = max(longest, time.monotonic() - start, self.reader.ping())
        start = time.monotonic()
        self.ping_over_x()
        longest = max(longest, time.monotonic() - start)
        self.slowest_wait = max(self.slowest_wait, longest)
        return longest

    def take_slowest_wait(self):
        """The longest settling since the last call: how long the program
        took, at worst, to answer again after an event."""
        slowest, self.slowest_wait = self.slowest_wait, 0.0
        return slowest

    def ping_over_x(self):
        if self.main_xid is None:
            main = [w for w in self.our_windows(("normal",)) if w.title == TITLE]
            self.main_xid = main[0].xid if main else None
        if self.main_xid is not None and not self.screen.ping_client(self.main_xid):
            raise NoAnswer("no answer to an X ping within 5 s")

    def about_open(self):
        """Whether an About window exists, mapped yet or not: the program
        makes it before the window manager shows it."""
        return bool(self.our_windows(("dialog",))) or self.reader.dialog_parts() is not None

    def our_windows(self, kinds):
        return [w for w in self.screen.mapped_windows() if w.pid == self.reader.pid and w.kind in kinds]

    def popup(self, wait=0.0):
        deadline = time.monotonic() + wait
        while True:
            menus = self.our_windows(("popup_menu", "dropdown_menu"))
            if menus or time.monotonic() >= deadline:
                return menus[0] if menus else None
            time.sleep(0.01)

    def ready_to_copy(self):
        """Lets go of the buttons, as a user does before copying, and skips
        the copy while a menu or the About window is open. The first menu of
        a run maps some tens of milliseconds after the program has answered,
        and may take a hundred: one still on its way would take the click or
        the keys, so it is waited for."""
        self.release_all()
        self.settle()
        late = MENU_OPENING if self.menu_maybe_open else MENU_LATE
        if self.popup(wait=late) is not None or self.about_open():
            raise Skipped("a menu or the About window is open")

    def open_menu(self, rect, note):
        """Right-clicks the middle of rect until the program's menu maps:
        the menu, or None after three clicks. note(text) logs a miss."""
        self.menu_maybe_open = True
        for attempt in range(3):  # again, in case the press came while a menu was still closing
            self.click(*rect.point(0.5, 0.5), 3)
            self.settle()
            menu = self.popup(wait=MENU_ASKED)
            if menu is not None:
                return menu
            note(f"attempt {attempt + 1}: no menu")
        return None

    def click_into_box(self, index):
        """Left-clicks the box of value place index, as a user does before
        typing or pasting into it, and waits until the box has the focus.
        Openbox holds a press on the window until it has focused and raised
        it, and lets keys through meanwhile: keys sent at once after the
        click could reach the control that had the focus."""
        self.click(*self.spots[index].point(0.9, 0.5), 1)
        deadline = time.monotonic() + FOCUS_BY_CLICK
        while True:
            self.settle()
            boxes = self.reader.snapshot().boxes  # none while the window is gone
            if (index < len(boxes) and boxes[index].focused) or time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def read_clipboard(self):
        """The clipboard's text as another program reads it, noted as what
        a paste may bring next."""
        copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                capture_output=True, timeout=5).stdout.decode("utf-8", errors="replace")
        self.last_texts["clipboard"] = copied
        return copied

    def carried(self):
        """Every character a paste, a drop or an undo could bring now."""
        return (set(self.last_texts["clipboard"]) | set(self.last_texts["primary"]) | COPY_CHARACTERS
                | self.box_characters)

    def pasted(self, undo=False):
        self.allowance.widen(self.carried(), undo=undo)

    def tap(self, keycode, modifiers=()):
        codes = [self.keyboard.modifier_keycodes[m] for m in modifiers]
        for code in codes:
            self.screen.key(code, True)
        self.screen.key(keycode, True)
        self.screen.key(keycode, False)
        for code in reversed(codes):
            self.screen.key(code, False)
        self.screen.sync()

    def special(self, name, modifiers=()):
        self.tap(self.keyboard.special_keycodes[name], modifiers)

    def point_of(self, target):
        on = target["on"]
        if on == "option":
            return self.options[target["i"]].point(target["fx"], target["fy"])
        if on == "value":
            return self.spots[target["i"]].point(target["fx"], target["fy"])
        if on == "window":
            return self.window.point(target["fx"], target["fy"])
        self.settle()
        if on == "menu":
            menu = self.popup()
            if menu is None:
                raise Skipped("no menu is open")
            return (menu.x + int(target["fx"] * (menu.width - 1)), menu.y + int(target["fy"] * (menu.height - 1)))
        if on == "about":
            parts = self.reader.dialog_parts()
            if parts is None:
                raise Skipped("no About window is open")
            rect, children = parts
            shown = [c for c, _ in children if not c.empty()]
            if not shown:
                return rect.point(target["fx"], target["fy"])
            return shown[target["child"] % len(shown)].point(target["fx"], target["fy"])
        raise ValueError(f"unknown target {on}")

    def move(self, x, y):
        if self.held:
            self.moved_while_held = True
        self.screen.move(x, y)

    def click(self, x, y, button, count=1, modifiers=()):
        codes = [self.keyboard.modifier_keycodes[m] for m in modifiers]
        for code in codes:
            self.screen.key(code, True)
        self.move(x, y)
        for _ in range(count):
            self.screen.button(X_BUTTON[button], True)
            self.screen.button(X_BUTTON[button], False)
        for code in reversed(codes):
            self.screen.key(code, False)
        self.screen.sync()

    # The events.

    def send(self, event):
        """Sends one event and waits until the program has handled it: a
        menu or window it opens is there before the next event, as for a
        user, so a log replays the same way. Within an event (a double
        click, a key with its modifiers) nothing waits."""
        kind = event["t"]
        getattr(self, "_" + kind)(event)
        self.settle()

    def _key(self, event):
        self.keyboard.set_layout(event["layout"])
        modifiers = list(event["mods"]) + (["Shift"] if event["shift"] else [])
        if "Control" in modifiers or self.menu_maybe_open:
            self.pasted(undo=True)  # Ctrl+V pastes, Ctrl+Z and Ctrl+Y bring back older texts
        self.tap(self.keyboard.keycodes[event["key"]], modifiers)

    def _special(self, event):
        name, modifiers = event["key"], event["mods"]
        if (name == "Insert" and "Shift" in modifiers) or self.menu_maybe_open:
            self.pasted(undo=True)
        if name == "Menu" or (name == "F10" and "Shift" in modifiers):
            self.menu_maybe_open = True
        self.special(name, modifiers)

    def _pointer(self, event):
        x, y = self.point_of(event["target"])
        button, action = event["button"], event["action"]
        if button == 2 or self.menu_maybe_open:
            self.pasted(undo=True)  # the middle button pastes the primary selection
        if button == 3 and action != "release":
            self.menu_maybe_open = True
        modifiers = event["mods"]
        if action in ("click", "double"):
            if button in self.held:
                raise Skipped("the button is already down")
            if button == 1 and self.held:
                self.pasted()
            self.click(x, y, button, 2 if action == "double" else 1, modifiers)
            return
        if action == "press":
            if button in self.held:
                raise Skipped("the button is already down")
            self.move(x, y)
            self.screen.button(X_BUTTON[button], True)
            self.held.add(button)
            self.screen.sync()
            return
        if button not in self.held:
            raise Skipped("the button is not down")
        self.move(x, y)
        if button == 1 and self.moved_while_held:
            self.pasted()  # a drag of selected text drops it here
        self.screen.button(X_BUTTON[button], False)
        self.held.discard(button)
        if not self.held:
            self.moved_while_held = False
        self.screen.sync()

    def _paste(self, event):
        text = paste_text(event["text"])
        self.put_on_selection(event["selection"], text)
        self.pasted(undo=True)
        act = event["act"]
        if act == "ctrl_v":
            self.keyboard.set_layout("latin")
            self.tap(self.keyboard.keycodes[LETTER_V], ["Control"])
        elif act == "shift_insert":
            self.special("Insert", ["Shift"])
        else:
            x, y = self.point_of(event["target"])
            self.click(x, y, 2)

    def put_on_selection(self, selection, text):
        """Makes an xclip of ours the owner of the selection, serving text."""
        before = self.screen.selection_owner(selection.upper())
        server = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i"], stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.env)
        server.stdin.write(text.encode("utf-8"))
        server.stdin.close()
        self.selection_servers = [s for s in self.selection_servers if s.poll() is None] + [server]
        deadline = time.monotonic() + 3.0
        while time.monotonic() < deadline:
            owner = self.screen.selection_owner(selection.upper())
            if owner not in (0, before):
                break
            time.sleep(0.005)
        self.last_texts[selection] = text

    def _open_about(self, event):
        x, y = self.point_of(event["target"])
        self.menu_maybe_open = True
        self.click(x, y, 3)
        self.settle()
        menu = self.popup(wait=0.3)
        if menu is None:
            raise Skipped("no menu opened")
        self.pasted(undo=True)  # the item chosen may be a box's own
        if event["via"] == "mouse":
            self.click(menu.x + menu.width // 2, menu.y + int(0.75 * (menu.height - 1)), 1)
        else:
            self.special("Up")
            self.special("Return")

    def _close_about(self, event):
        self.settle()
        if not self.about_open():
            raise Skipped("no About window is open")
        deadline = time.monotonic() + 2.0
        dialogs = self.our_windows(("dialog",))
        while not dialogs and time.monotonic() < deadline:
            time.sleep(0.02)
            dialogs = self.our_windows(("dialog",))
        if not dialogs:
            raise Skipped("the About window is not shown")
        how = event["how"]
        if how == "wm":
            self.screen.close_window(dialogs[0].xid)
        elif how == "ok":
            parts = self.reader.dialog_parts()
            buttons = [rect for rect, is_button in (parts[1] if parts else []) if is_button]
            if not buttons:
                raise Skipped("the About window has no button")
            self.click(*buttons[0].point(0.5, 0.5), 1)
        elif how == "space":
            self.tap(self.keyboard.keycodes[SPACE])
        else:
            self.special({"return": "Return", "kp_enter": "KP_Enter", "escape": "Escape"}[how])

    def _check(self, event):
        pass  # the runner reads the window here

    def _check_copy(self, event):
        pass  # the runner copies and compares here

    def _check_shortcut_copy(self, event):
        pass  # likewise

    def _restart(self, event):
        pass  # the runner starts the program afresh here

    def release_all(self):
        for button in sorted(self.held):
            self.screen.button(X_BUTTON[button], False)
        self.held.clear()
        self.moved_while_held = False
        self.screen.sync()

    def stop(self):
        for server in self.selection_servers:
            if server.poll() is None:
                server.terminate()
                try:
                    server.wait(2)
                except subprocess.TimeoutExpired:
                    server.kill()
                    server.wait()
        self.selection_servers.clear()
        try:
            self.keyboard.restore()
        except Exception:  # noqa: BLE001 - the server may be gone already
            pass
