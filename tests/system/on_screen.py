# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows as a user with a mouse meets them on a desktop (desktop.Desktop): laid
out side by side, clicked where no control is, the browser's list opened by a click, and every
window the window manager makes active on the way, as it tells it (_NET_ACTIVE_WINDOW)."""

import subprocess
import threading

from desktop import Failure, expect, poll

# Where each window is put, its outer frame's top-left corner, so that none covers another on
# the test's 1024 × 768 screen; and a point of its client area that no control covers, as a
# fraction of its size.
PLACES = {
    "main": ((0, 0), (0.86, 0.2)),
    "Informacje": ((520, 0), (0.12, 0.5)),
    "Wynik": ((0, 320), (0.04, 0.95)),
    "O programie": ((520, 440), (0.1, 0.95)),
}


class ActiveWindowLog:
    """Every window the window manager names active, in order, as the root window's property
    changes (xprop -spy), from its start until stop()."""

    def __init__(self):
        self.windows = []
        self._spy = subprocess.Popen(
            ["stdbuf", "-oL", "xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"],
            stdout=subprocess.PIPE, text=True)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        # xprop prints the value it finds first: from then on it reports each change.
        poll(lambda: self.windows, "the active window's first report")

    def _read(self):
        for line in self._spy.stdout:
            window = line.rpartition("#")[2].split(",")[0].strip()
            self.windows.append(int(window, 16) if window.startswith("0x") else 0)

    def mark(self):
        """A position in the log: what comes after it is since()."""
        return len(self.windows)

    def since(self, mark):
        return self.windows[mark:]

    def stop(self):
        self._spy.terminate()
        self._spy.wait()


def place(session, window, title):
    """Moves `window` to its place in PLACES and waits until the window manager has put it there."""
    (x, y), _ = PLACES[title]
    subprocess.run(["xdotool", "windowmove", str(window), str(x), str(y)], check=True)

    def there():
        ox, oy = session.origin(window)
        # The client area lies inside the frame: within its border and caption of the corner.
        return x <= ox <= x + 40 and y <= oy <= y + 60
    poll(there, f'"{title}" at {x}, {y}')


def click_background(session, window, title):
    """A click into `window` where no control is."""
    _, (fx, fy) = PLACES[title]
    x, y = session.origin(window)
    width, height = size(window)
    session.pointer("mousemove", x + int(fx * width), y + int(fy * height), "click", "1")


def size(window):
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True,
                          check=True).stdout
    fields = dict(line.strip().split(": ", 1) for line in info.splitlines()
                  if line.strip().startswith(("Width:", "Height:")))
    return int(fields["Width"]), int(fields["Height"])


def centre_of(tree, accessible):
    box = accessible.queryComponent().getExtents(tree.pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def topic_list(tree):
    lists = [child for child in tree.children(tree.window("Informacje"))
             if tree.role(child) == "combo box"]
    expect(len(lists) == 1, "not one list in the information browser")
    return lists[0]


def shown_topic(tree):
    """The name of the one topic pane the browser shows, or None."""
    return tree.shown_topic(tree.window("Informacje"))


def popups(session):
    """The program's windows on the screen that the window manager does not manage: an open list."""
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "kalmenar"],
                           capture_output=True, text=True).stdout.split()
    managed = session.client_list()
    return [int(w) for w in shown if int(w) not in managed]


def open_list_by_click(session, tree, browser):
    """A click onto the browser's closed list: it opens, and the browser is the active window."""
    session.pointer("mousemove", *centre_of(tree, topic_list(tree)), "click", "1")
    poll(lambda: popups(session) and session.active_window() == browser,
         "the list to open in the active browser")


def expect_only(log, mark, window, what):
    """Nothing but `window` was active since `mark`."""
    others = [w for w in log.since(mark) if w != window]
    if others:
        raise Failure(f"{what}: the active window was {[hex(w) for w in log.since(mark)]}, "
                      f"not only {window:#x}")
