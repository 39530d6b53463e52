# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the buttons Openbox draws in a window's title bar, from left to
right, as "enabled" or "disabled", for an Openbox theme whose button
images are cyan when enabled and magenta when disabled.

    title_buttons.py <window id>

Openbox keeps a button greyed where the window does not offer what it does
(the maximise button of a window of fixed size) but draws it all the same;
its own themes draw a greyed button like the others."""

import sys

from Xlib import X, display as xdisplay

ENABLED = (0x00, 0xFF, 0xFF)
DISABLED = (0xFF, 0x00, 0xFF)
GAP = 4  # empty columns between two buttons' images, at the least


def frame_of(window, root):
    """The window manager's frame: the ancestor just below the root."""
    while True:
        parent = window.query_tree().parent
        if parent.id == root.id:
            return window
        window = parent


def main():
    d = xdisplay.Display()
    root = d.screen().root
    client = d.create_resource_object("window", int(sys.argv[1], 0))
    extents = client.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    title_height = extents.value[2]
    frame = frame_of(client, root)
    width = frame.get_geometry().width
    raw = frame.get_image(0, 0, width, title_height, X.ZPixmap, 0xFFFFFFFF).data
    # 32 bits a pixel, blue first, as the X server on this byte order keeps a
    # 24-bit screen.
    columns = []
    for x in range(width):
        kinds = set()
        for y in range(title_height):
            b, g, r = raw[4 * (y * width + x):4 * (y * width + x) + 3]
            if (r, g, b) == ENABLED:
                kinds.add("enabled")
            elif (r, g, b) == DISABLED:
                kinds.add("disabled")
        columns.append(kinds.pop() if len(kinds) == 1 else None)
    # A glyph may have an empty column inside; buttons lie further apart.
    buttons, last = [], -GAP
    for x, kind in enumerate(columns):
        if kind is None:
            continue
        if x - last >= GAP or buttons[-1] != kind:
            buttons.append(kind)
        last = x
    print(" ".join(buttons))


if __name__ == "__main__":
    main()
