# Finds the program's windows and controls by what they are, over AT-SPI, as a screen
# reader does, and tells where they lie on the X display, for xdotool to click them.
#
#   locate.py window ROLE NAME         the X window (hex id) whose frame shows a ROLE
#                                      named NAME, such as: push button Calculate
#   locate.py box WINDOW ROLE NAME     "x y width height": where the ROLE named NAME
#                                      lies in the frame of X window WINDOW, in that
#                                      window's pixels
#   locate.py point WINDOW ROLE NAME   "x y": the middle of that box
#   locate.py text WINDOW ROLE NAME    the text that ROLE named NAME holds
#
# ROLE is AT-SPI's name of a role ("text" for a field, "menu item", "push button"); NAME
# is the accessible name, which a field takes from its caption. Each command waits up
# to 20 s for the object to be shown, then fails with status 1 and the reason.
#
# The program speaks AT-SPI only with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and a session
# bus, as lib.sh gives every run. Qt tells the extents of its objects in its own
# device-independent pixels, and the X display counts device pixels: where Qt scales
# windows (QT_FONT_DPI=120 makes a 600-pixel-wide window 750 pixels wide) the two
# differ by the window's scale, which is read off the window itself.
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

SECONDS = 20.0

# A busy machine answers slowly; the reader's own limit is under a second.
Atspi.set_timeout(5000, 5000)


class NotFound(Exception):
    pass


def fail(reason):
    print("FAIL: " + reason, file=sys.stderr)
    sys.exit(1)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(node, role, name):
    """The first object under node with that role and name that is shown, or None."""
    for child in descendants(node):
        if child.getRoleName() == role and child.name == name and showing(child):
            return child
    return None


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None:
            yield app


def shown_frames():
    for app in applications():
        app.clearCache()
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and showing(frame):
                yield app, frame


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def x_geometry(window):
    """x, y, width and height of the X window, in device pixels."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                         check=True, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def x_windows_of(pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout
    return [int(line) for line in out.split()]


def scale(frame_box, x_box):
    """The window's scale, if the X window is this frame: the same place and size, each
    side multiplied by one factor."""
    fx, fy, fw, fh = frame_box
    x, y, w, h = x_box
    if fw <= 0 or fh <= 0:
        return None
    factor = w / fw
    close = all(abs(logical * factor - device) <= 2
                for logical, device in ((fx, x), (fy, y), (fh, h)))
    return factor if close else None


def frame_of_window(window):
    """The frame shown as the X window, and the window's scale."""
    x_box = x_geometry(window)
    for _app, frame in shown_frames():
        factor = scale(extents(frame), x_box)
        if factor is not None:
            return frame, factor
    raise NotFound("no shown frame is the X window %s" % window)


def window_showing(role, name):
    for app, frame in shown_frames():
        if find(frame, role, name) is None:
            continue
        frame_box = extents(frame)
        for window in x_windows_of(app.get_process_id()):
            if scale(frame_box, x_geometry(window)) is not None:
                return "0x%x" % window
    raise NotFound('no X window shows a %s named "%s"' % (role, name))


def box_in_window(window, role, name):
    """Left, top, width and height of the object within the X window, in its pixels."""
    frame, factor = frame_of_window(window)
    found = find(frame, role, name)
    if found is None:
        raise NotFound('window %s shows no %s named "%s"' % (window, role, name))
    fx, fy, _, _ = extents(frame)
    x, y, w, h = extents(found)
    return (x - fx) * factor, (y - fy) * factor, w * factor, h * factor


def box(window, role, name):
    return "%d %d %d %d" % tuple(round(value) for value in box_in_window(window, role, name))


def point(window, role, name):
    x, y, w, h = box_in_window(window, role, name)
    return "%d %d" % (round(x + w / 2), round(y + h / 2))


def text(window, role, name):
    frame, _ = frame_of_window(window)
    found = find(frame, role, name)
    if found is None:
        raise NotFound('window %s shows no %s named "%s"' % (window, role, name))
    return found.queryText().getText(0, -1)


def wait_for(answer, seconds=SECONDS):
    """Asks until there is an answer. An object that went away while it was looked at,
    or a program too busy to answer in time, fails that try only."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            return answer()
        except (NotFound, GLib.GError, subprocess.CalledProcessError) as error:
            if time.monotonic() > deadline:
                fail("%s (waited %g s)" % (error, seconds))
        time.sleep(0.05)


def main(arguments):
    commands = {"window": (window_showing, 2), "box": (box, 3), "point": (point, 3),
                "text": (text, 3)}
    if not arguments or arguments[0] not in commands or \
            len(arguments) != commands[arguments[0]][1] + 1:
        fail("usage: locate.py window ROLE NAME | box|point|text WINDOW ROLE NAME")
    command, _ = commands[arguments[0]]
    print(wait_for(lambda: command(*arguments[1:])))


if __name__ == "__main__":
    main(sys.argv[1:])
