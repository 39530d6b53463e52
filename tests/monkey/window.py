# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows as a screen reader sees them, over AT-SPI.

Nothing is cached: every read asks the program again, so what is read is
what it shows now."""

import time
from dataclasses import dataclass, field

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# What the window's boxes and labels are called, in their order in the
# window: Text1(0..3), Text3(2), Text4(2) and the labels over them.
VALUE_NAMES = ["Радианы", "Градусы", "Градусы (целые)", "Грады", "Минуты", "Секунды"]
OPTION_CAPTIONS = ["Радиан", "Градус", "Градус/мин/сек", "Град"]
OUT_OF_RANGE_TIP = "Число вне допустимого диапазона"
# What a label's name carries after its value while the value is stale.
STALE_NOTE = ", устарело"
TITLE = "Зимрол"

# Set the interval after which a call to the program counts as unanswered
# well above the one second that the program is allowed, so that a slow
# answer is measured rather than cut off.
Atspi.set_timeout(5000, 20000)


class NoAnswer(Exception):
    """The program did not answer over AT-SPI."""


READ_TRIES = 3


class ControlGone(Exception):
    """A control was replaced while the window was read."""


def gone(failure):
    """Whether an AT-SPI call failed because its object no longer exists: a
    window closed between the listing of the program's windows and the
    reading of one of them. The main window never closes while it runs."""
    return "No such object path" in str(failure) or "UnknownObject" in str(failure)


def label_shown_value(label, unit_name, offers_text):
    """What a value label shows, and whether its name says it is stale.
    Where the label offers its text, that; else its name without the stale
    note, unless the name is the unit's (an older program named each label
    after its unit and put the value in the description). offers_text:
    whether the label has the Text interface, asked once, as the asking
    costs an introspection."""
    name = label.get_name() or ""
    stale = name.endswith(STALE_NOTE)
    if offers_text:
        return label.get_text(0, -1), stale
    if stale:
        return name[: -len(STALE_NOTE)], stale
    if name and name != unit_name:
        return name, stale
    return label.get_description() or "", stale


@dataclass
class Rect:
    x: int
    y: int
    width: int
    height: int

    def point(self, fx, fy):
        return self.x + int(fx * max(self.width - 1, 0)), self.y + int(fy * max(self.height - 1, 0))

    def empty(self):
        return self.width <= 0 or self.height <= 0


@dataclass
class Option:
    caption: str
    checked: bool
    showing: bool
    focused: bool


@dataclass
class BoxState:
    name: str
    text: str
    showing: bool
    focused: bool
    out_of_range: bool


@dataclass
class LabelState:
    name: str
    shown: str
    showing: bool
    stale: bool = False


@dataclass
class Snapshot:
    answered_in: float
    main_found: bool = False
    main_active: bool = False
    options: list = field(default_factory=list)
    boxes: list = field(default_factory=list)
    labels: list = field(default_factory=list)
    dialogs: int = 0
    other_top_levels: list = field(default_factory=list)

    def input_unit(self):
        for index, option in enumerate(self.options):
            if option.checked:
                return index
        return None


def _extents(accessible):
    e = accessible.get_extents(Atspi.CoordType.SCREEN)
    return Rect(e.x, e.y, e.width, e.height)


def _states(accessible):
    return accessible.get_state_set()


class Reader:
    """Reads one running program, found by its process id."""

    def __init__(self, pid, wait_seconds=30.0):
        self.pid = pid
        self.app = self._find_application(wait_seconds)
        # The controls are made once, when the window is, but a box or label
        # that is shown comes back as a fresh accessible object (so that a
        # screen reader reads its states anew): they are found again at
        # every read.
        self.main = self._main()
        self.options, self.boxes, self.labels = self._parts(self.main)
        self.labels_offer_text = ["Text" in label.get_interfaces() for label in self.labels]

    def _find_application(self, wait_seconds):
        deadline = time.monotonic() + wait_seconds
        while time.monotonic() < deadline:
            desktop = Atspi.get_desktop(0)
            desktop.clear_cache()
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                try:
                    if app is not None and app.get_process_id() == self.pid:
                        app.set_cache_mask(Atspi.Cache.NONE)
                        if self._main(app) is not None:
                            return app
                except gi.repository.GLib.Error:
                    continue
            time.sleep(0.1)
        raise NoAnswer(f"no accessible main window of process {self.pid} within {wait_seconds:.0f} s")

    @staticmethod
    def _top_levels(app):
        app.clear_cache()
        return [top for top in (app.get_child_at_index(i) for i in range(app.get_child_count())) if top is not None]

    def _main(self, app=None):
        for top in self._top_levels(app or self.app):
            if top is not None and top.get_name() == TITLE and top.get_role() != Atspi.Role.DIALOG:
                return top
        return None

    def _parts(self, main):
        options, boxes, labels = [], [], []
        for i in range(main.get_child_count()):
            child = main.get_child_at_index(i)
            role = child.get_role()
            if role == Atspi.Role.RADIO_BUTTON:
                options.append(child)
            elif role in (Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT):
                boxes.append(child)
            elif role == Atspi.Role.LABEL:
                labels.append(child)
        if len(options) != 4 or len(boxes) != 6 or len(labels) != 6:
            raise NoAnswer(f"the main window has {len(options)} option buttons, {len(boxes)} boxes and "
                           f"{len(labels)} labels")
        return options, boxes, labels

    def ping(self):
        """One round trip to the program; its time in seconds."""
        start = time.monotonic()
        try:
            self.app.clear_cache()
            self.app.get_child_count()
        except gi.repository.GLib.Error as failure:
            raise NoAnswer(str(failure)) from failure
        return time.monotonic() - start

    def geometry(self):
        """Screen rectangles of the main window, its option buttons and its
        six value places (a box, or the label that lies exactly over it)."""
        main, options, boxes, labels = self.main, self.options, self.boxes, self.labels
        spots = []
        for box, label in zip(boxes, labels):
            rect = _extents(box)
            spots.append(rect if not rect.empty() else _extents(label))
        return _extents(main), [_extents(o) for o in options], spots

    def snapshot(self):
        """What the program shows now. A box or label shown while it is read
        is a fresh object, and the one listed a moment before is gone: the
        window is read again."""
        for _ in range(READ_TRIES - 1):
            try:
                return self._read()
            except ControlGone:
                time.sleep(0.05)
        try:
            return self._read()
        except ControlGone as failure:
            raise NoAnswer(str(failure)) from failure

    def _read(self):
        start = time.monotonic()
        try:
            self.app.clear_cache()
            tops = self._top_levels(self.app)
            answered = time.monotonic() - start
            shot = Snapshot(answered_in=answered)
            main = None
            for top in tops:
                try:
                    role, name = top.get_role(), top.get_name()
                except gi.repository.GLib.Error as failure:
                    if not gone(failure):
                        raise
                    continue
                if role == Atspi.Role.DIALOG:
                    shot.dialogs += 1
                elif main is None and name == TITLE:
                    main = top
                else:
                    shot.other_top_levels.append(f"{top.get_role_name()} '{name}'")
            if main is None:
                return shot
            shot.main_found = True
            shot.main_active = _states(self.main).contains(Atspi.StateType.ACTIVE)
            self.options, self.boxes, self.labels = self._parts(self.main)
            for option in self.options:
                states = _states(option)
                shot.options.append(Option(option.get_name(), states.contains(Atspi.StateType.CHECKED),
                                           states.contains(Atspi.StateType.SHOWING),
                                           states.contains(Atspi.StateType.FOCUSED)))
            for index, (name, box) in enumerate(zip(VALUE_NAMES, self.boxes)):
                states = _states(box)
                showing = states.contains(Atspi.StateType.SHOWING)
                # A hidden box is read too: what was pasted into it just
                # before it was hidden is still there when it is shown.
                shot.boxes.append(BoxState(name, box.get_text(0, -1), showing,
                                           states.contains(Atspi.StateType.FOCUSED),
                                           showing and OUT_OF_RANGE_TIP in (box.get_name() or "")))
            for name, label, offers_text in zip(VALUE_NAMES, self.labels, self.labels_offer_text):
                showing = _states(label).contains(Atspi.StateType.SHOWING)
                shown, stale = label_shown_value(label, name, offers_text) if showing else ("", False)
                shot.labels.append(LabelState(name, shown, showing, stale))
            return shot
        except gi.repository.GLib.Error as failure:
            if gone(failure):
                raise ControlGone(str(failure)) from failure
            raise NoAnswer(str(failure)) from failure

    def dialog_parts(self):
        """The About window's rectangle and, for each of its children, its
        rectangle and whether it is the button; or None."""
        try:
            for top in self._top_levels(self.app):
                if top.get_role() == Atspi.Role.DIALOG:
                    children = [top.get_child_at_index(i) for i in range(top.get_child_count())]
                    return _extents(top), [(_extents(c), c.get_role() == Atspi.Role.PUSH_BUTTON)
                                           for c in children if c is not None]
        except gi.repository.GLib.Error as failure:
            if gone(failure):
                return None  # closed while it was read
            raise NoAnswer(str(failure)) from failure
        return None
