# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the X server shows: the mapped top-level windows, what kind each
is, and input sent through XTest.

Pop-up menus are not in the program's accessibility tree (Qt leaves its
pop-up windows out of it), so menus are found here, as override-redirect
windows of the pop-up menu type."""

import time
from dataclasses import dataclass

from Xlib import X, Xatom, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent


@dataclass
class MappedWindow:
    xid: int
    kind: str        # "normal", "dialog", "popup_menu", "tooltip", "dnd", ... or "unknown"
    title: str
    wm_class: str
    pid: int
    x: int
    y: int
    width: int
    height: int
    managed: bool    # reparented by the window manager


class Screen:
    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)
        self.root = self.display.screen().root
        self._atoms = {}
        self.width = self.display.screen().width_in_pixels
        self.height = self.display.screen().height_in_pixels
        # A client answers _NET_WM_PING by sending it back to the root with
        # this mask.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self._pings = 0

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self.display.intern_atom(name)
        return self._atoms[name]

    def close(self):
        self.display.close()

    # Input through XTest.

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))

    def button(self, number, down):
        xtest.fake_input(self.display, X.ButtonPress if down else X.ButtonRelease, number)

    def key(self, keycode, down):
        xtest.fake_input(self.display, X.KeyPress if down else X.KeyRelease, keycode)

    def sync(self):
        self.display.sync()

    def ping_client(self, xid, seconds=5.0):
        """Sends _NET_WM_PING to a client's window and waits for the answer;
        False if none came. The client reads it from the same queue as the
        input sent before it, so by the answer it has taken in all that
        input."""
        self._pings += 1
        token = self._pings
        window = self.display.create_resource_object("window", xid)
        message = xevent.ClientMessage(window=window, client_type=self.atom("WM_PROTOCOLS"),
                                       data=(32, [self.atom("_NET_WM_PING"), token, xid, 0, 0]))
        try:
            window.send_event(message, event_mask=0)
            self.display.flush()
        except xerror.XError:
            return False
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.display.pending_events():
                event = self.display.next_event()
                if (event.type == X.ClientMessage and event.client_type == self.atom("WM_PROTOCOLS")
                        and event.data[1][0] == self.atom("_NET_WM_PING") and event.data[1][1] == token):
                    return True
            time.sleep(0.0005)
            self.display.sync()  # reads what has arrived
        return False

    def pointer(self):
        reply = self.root.query_pointer()
        return reply.root_x, reply.root_y

    # Windows.

    def _property(self, window, name, kind=X.AnyPropertyType):
        try:
            reply = window.get_full_property(self.atom(name), kind)
        except xerror.XError:
            return None
        return reply.value if reply is not None else None

    def _text(self, window, name):
        value = self._property(window, name)
        if value is None:
            return ""
        if isinstance(value, bytes):
            return value.decode("utf-8", errors="replace")
        return str(value)

    def _kind(self, window):
        types = self._property(window, "_NET_WM_WINDOW_TYPE", Xatom.ATOM)
        if not types:
            return "unknown"
        names = [self.display.get_atom_name(t).replace("_NET_WM_WINDOW_TYPE_", "").lower() for t in types]
        # Qt lists the specific type first and "normal" after it; some
        # windows carry only a KDE type and "normal".
        specific = [n for n in names if n != "normal" and not n.startswith("_kde")]
        return specific[0] if specific else names[0]

    def _describe(self, window, managed, override_redirect=False):
        try:
            return self._read(window, managed, override_redirect)
        except xerror.XError:
            return None  # gone while it was read

    def _read(self, window, managed, override_redirect):
        pid = self._property(window, "_NET_WM_PID", Xatom.CARDINAL)
        wm_class = self._property(window, "WM_CLASS")
        if isinstance(wm_class, bytes):
            wm_class = wm_class.split(b"\0")[-2 if wm_class.endswith(b"\0") else -1].decode(errors="replace")
        try:
            geometry = window.get_geometry()
            origin = window.translate_coords(self.root, 0, 0)
            x, y, width, height = -origin.x, -origin.y, geometry.width, geometry.height
        except xerror.XError:
            x = y = width = height = 0
        title = self._text(window, "_NET_WM_NAME") or self._text(window, "WM_NAME")
        kind = self._kind(window)
        if override_redirect and kind in ("normal", "unknown"):
            kind = "popup_menu"  # Qt types a box's own context menu as a normal window
        return MappedWindow(window.id, kind, title, wm_class or "", int(pid[0]) if pid else 0,
                            x, y, width, height, managed)

    def mapped_windows(self):
        """Every viewable window of a client: those the window manager
        manages (its client list) and the override-redirect children of the
        root (menus, tooltips), less the manager's own."""
        found = []
        try:
            children = self.root.query_tree().children
        except xerror.XError:
            return found
        check = self._property(self.root, "_NET_SUPPORTING_WM_CHECK", Xatom.WINDOW)
        manager = int(check[0]) if check else None
        for child in children:
            if child.id == manager:
                continue  # the window manager's sign of life, 1x1 off the screen
            try:
                attributes = child.get_attributes()
            except xerror.XError:
                continue
            if attributes.map_state == X.IsViewable and attributes.override_redirect:
                found.append(self._describe(child, managed=False, override_redirect=True))
        managed = self._property(self.root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []
        for xid in managed:
            client = self.display.create_resource_object("window", int(xid))
            try:
                if client.get_attributes().map_state != X.IsViewable:
                    continue
            except xerror.XError:
                continue
            found.append(self._describe(client, managed=True))
        return [w for w in found if w is not None]

    def close_window(self, xid):
        """Asks the window manager to close a window, as its close button or
        Alt+F4 would."""
        message = xevent.ClientMessage(window=self.display.create_resource_object("window", xid),
                                       client_type=self.atom("_NET_CLOSE_WINDOW"),
                                       data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()

    def selection_owner(self, selection):
        owner = self.display.get_selection_owner(self.atom(selection))
        return owner if isinstance(owner, int) else owner.id
