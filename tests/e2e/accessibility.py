"""Reading a running Qt program through the accessibility tree (AT-SPI), as a screen reader does."""

import pyatspi
from gi.repository import GLib

pyatspi.setCacheLevel(None)


def read_while_still(read, attempts=5):
    """`read()` walks a tree that a closing window can take nodes out of under it; such a walk
    is read again."""
    for attempt in range(attempts):
        try:
            return read()
        except GLib.GError:
            if attempt + 1 == attempts:
                raise


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                app.clearCache()
                return app
        except Exception:  # an application that went away while we looked
            continue
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def role(node):
    return node.getRoleName()


def find_all(pid, role_name=None, name=None):
    def read():
        app = application(pid)
        if app is None:
            return []
        return [node for node in descendants(app)
                if (role_name is None or role(node) == role_name) and (name is None or node.name == name)]
    return read_while_still(read)


def text_of(node):
    return node.queryText().getText(0, -1)


def is_enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def is_checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def centre(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2


def press(button):
    """Presses the button through its own action: for where screen positions are not to be had
    (Wayland) or not in the screen's pixels (a scaled program)."""
    button.queryAction().doAction(0)


def message_boxes(pid):
    """Every message box showing: (caption, text, {button name: node})."""
    def read():
        boxes = []
        for alert in find_all(pid, "alert"):
            if not is_showing(alert):
                continue
            labels = [n.name for n in descendants(alert) if role(n) == "label" and n.name]
            buttons = {n.name.replace("&", ""): n for n in descendants(alert) if role(n) == "push button"}
            boxes.append((alert.name, labels[0] if labels else "", buttons))
        return boxes
    return read_while_still(read)
