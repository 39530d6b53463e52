# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window as the AT-SPI registry hands it to assistive technology:
starts the real program on a private desktop, types "1" in the radian box
and reads the role, name and description of every visible control, and
checks that a value label's change is told as a change of its name. Then,
listening as a screen reader does (which keeps what it hears), it selects
"Градус": the labels and the box shown by the switch must read as showing
and visible, and the box as described by the other units.

    atspi_tree.py PROGRAM [--print]

Exits 77 where no AT-SPI bus can be started.
"""

import sys
import time

# session is imported from the source tree, which the tests leave as they
# found it: no bytecode beside it.
sys.dont_write_bytecode = True

import session  # noqa: E402


def accessible_tree(node, depth=0):
    """(depth, role, name, description, text) of node and its showing descendants."""
    import pyatspi
    rows = [(depth, node.getRoleName(), node.name, node.description, text_of(node))]
    for child in node:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            rows += accessible_tree(child, depth + 1)
    return rows


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def find_application(pid, timeout=20):
    import pyatspi

    def search():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None
    return session.wait_for(search, timeout, step=0.2)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def main():
    program = sys.argv[1]
    printing = "--print" in sys.argv[2:]
    with session.Session() as desktop:
        try:
            import pyatspi
        except ImportError:
            raise session.Skip("python3-pyatspi is not installed")
        process = desktop.start_program([program])
        window = session.find_window(desktop, "Зимрол")
        assert window, "the main window did not appear: " + desktop.log("program.log")
        app = find_application(process.pid)
        assert app is not None, "the program did not join the AT-SPI registry"

        renamed = []
        listener = lambda event: renamed.append(event.source.name)  # noqa: E731
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
        session.xdotool(desktop, "type", "--window", window, "--delay", "50", "1")
        pump(1.5)
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")

        rows = accessible_tree(app)
        if printing:
            for depth, role, name, description, text in rows:
                shown = f"{'  ' * depth}{role} {name!r}"
                if description:
                    shown += f" ({description!r})"
                if text is not None and text != name:
                    shown += f" text={text!r}"
                print(shown)
            print("name changes:", renamed)
            return

        controls = {(role, name, description, text) for _, role, name, description, text in rows}
        expected = [
            ("frame", "Зимрол", "", None),
            ("radio button", "Радиан", "", None),
            ("radio button", "Градус", "", None),
            ("radio button", "Градус/мин/сек", "", None),
            ("radio button", "Град", "", None),
            ("text", "Радианы", "57.29578°, 57° 17' 45'', 63.66198 град", "1"),
            ("label", "57.29578°", "Градусы", None),
            ("label", "57°", "Градусы (целые)", None),
            ("label", "17'", "Минуты", None),
            ("label", "45''", "Секунды", None),
            ("label", "63.66198 град", "Грады", None),
        ]
        missing = [control for control in expected if control not in controls]
        assert not missing, f"not in the tree: {missing}; the tree: {sorted(controls, key=str)}"
        assert "57.29578°" in renamed, f"no name-changed event for the degrees label; name changes: {renamed}"
        check_unit_switch(desktop, window, app)
        print("tree, name-changed events and the unit switch as expected")


def check_unit_switch(desktop, window, app):
    """A screen reader keeps the states it read of a control, and updates
    them by the events it hears, while its event loop runs. Here it read
    the radian label while that was hidden; once "Градус" is selected the
    label must be showing and visible to it, or flat review passes it over."""
    import pyatspi
    from gi.repository import GLib

    def states(node):
        found = node.getState()
        return {"showing": found.contains(pyatspi.STATE_SHOWING), "visible": found.contains(pyatspi.STATE_VISIBLE)}

    def controls():
        return {control_name(c): (states(c), c.name, c.description) for c in app[0]}

    seen = {}
    failure = []

    def before():
        seen["before"] = controls()
        # The centre of the "Градус" option button.
        session.xdotool(desktop, "mousemove", "--window", window, "58", "40", "click", "1")
        GLib.timeout_add(1500, after)
        return False

    def after():
        try:
            seen["after"] = controls()
        except Exception as error:  # noqa: BLE001 - reported once the loop has stopped
            failure.append(error)
        pyatspi.Registry.stop()
        return False

    heard = lambda event: None  # noqa: E731  (what the loop hears updates what it keeps)
    kinds = ["object:state-changed", "object:children-changed", "object:property-change"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(heard, kind)
    GLib.timeout_add(300, before)
    GLib.timeout_add(20000, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(heard, kind)
    if failure:
        raise failure[0]
    assert "after" in seen, f"the switch was not read: {seen}"
    hidden = seen["before"].get(("label", "Радианы"))
    assert hidden and hidden[0] == {"showing": False, "visible": False}, f"the radian label before: {hidden}"
    after = seen["after"]
    for control in [("label", "Радианы"), ("text", "Градусы"), ("label", "Грады")]:
        shown = after.get(control)
        assert shown and shown[0] == {"showing": True, "visible": True}, \
            f"{control} after the switch to degrees: {shown}; all: {after}"
    assert after[("label", "Радианы")][1] == "0.0 рад", after[("label", "Радианы")]
    assert after[("text", "Градусы")][2] == "0.0 рад, 0° 0' 0'', 0.0 град", after[("text", "Градусы")]


def control_name(node):
    """A value box by its role and name, a label by its unit."""
    role = node.getRoleName()
    return (role, node.description if role == "label" else node.name)


if __name__ == "__main__":
    session.run(main)
