# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the system tests: an X server (Xvfb), a desktop bus with the
accessibility bus behind it, optionally a window manager (openbox or xfwm4), and the program on the
desktop's own platform, driven by keys (xdotool). Everything it starts it stops again. Under
xvfb-run and dbus-run-session it takes the X server and the bus it is given.

Waiting is by polling with a deadline, never by a fixed sleep, so that a loaded machine only
makes a test slower."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 60  # seconds for anything a user would wait for
# The main window's caption, which carries the version: ctest gives it. MAIN is its xdotool pattern.
MAIN_CAPTION = os.environ["KALMENAR_MAIN_CAPTION"]
MAIN = re.escape(MAIN_CAPTION)
# What the result dialog says for the inputs the program starts with: each caption with its value,
# row by row, and the verdict; and what a screen reader reads out as it opens, all of it in order.
RESULT_ROWS = {
    "Długość trwania cyklu miesięcznego:": "30 dni",
    "Dzień cyklu podczas stosunku:": "0",
    "Ostatnia miesiączka wystąpiła:": "dzisiaj",
    "Data stosunku:": "dzisiaj",
    "Podczas stosunku dni:": "niepłodne",
}
VERDICT = "Stosunek odbędzie się podczas dni niepłodnych. Nie ma szans na zajście w ciążę."
# The information browser's blank pane, which stands under the topic panes, by its name.
BLANK_PANE = "Nie wybrano tematu"
RESULT_READ_OUT = " ".join(f"{caption} {value}." for caption, value in RESULT_ROWS.items()) + \
    " " + VERDICT


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def _deliver_events():
    """Runs the listeners of accessibility events that have arrived, if any are registered."""
    if "pyatspi" in sys.modules:
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


def poll(condition, what, timeout=TIMEOUT):
    """Returns the first true value of condition(), or fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        _deliver_events()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


# The window managers a desktop may run, each as it is started.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    # Its settings come from xfconfd, which the desktop bus starts on demand.
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
}


class Desktop:
    def __init__(self, window_manager=None, own_servers=True):
        """`window_manager` names one of WINDOW_MANAGERS, or None for none."""
        servers = ["Xvfb", "dbus-daemon"] if own_servers else []
        wm_tools = [window_manager, "xprop", "xwininfo"] if window_manager else []
        for tool in servers + ["xdotool"] + wm_tools:
            if not shutil.which(tool):
                raise Failure(f"{tool} is missing (scripts/install-deps installs it)")
        self.window_manager = window_manager
        self.own_servers = own_servers
        self.work = tempfile.mkdtemp(prefix="kalmenar-desktop-")
        self.processes = []
        self.program = None
        self.tree = None  # the program's accessible tree, once a test reads it

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self):
        if self.own_servers:
            self._start_servers()
        for variable in ["DISPLAY", "DBUS_SESSION_BUS_ADDRESS"]:
            if variable not in os.environ:
                raise Failure(f"no {variable}: run under xvfb-run and dbus-run-session")

        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        os.environ.pop("QT_QPA_PLATFORM", None)  # the desktop's platform, not the suites' offscreen

        if self.window_manager:
            self.processes.append(subprocess.Popen(
                WINDOW_MANAGERS[self.window_manager], stdout=subprocess.DEVNULL,
                stderr=open(os.path.join(self.work, self.window_manager + ".log"), "w")))
            poll(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self._root_property(
                "_NET_SUPPORTING_WM_CHECK"), "the window manager")

    def _start_servers(self):
        display_file = os.path.join(self.work, "display")
        self._spawn_ready([os.path.join(os.path.dirname(__file__), "x-server"), "{fd}"],
                          display_file)
        os.environ["DISPLAY"] = ":" + open(display_file).read().strip()

        bus_file = os.path.join(self.work, "bus")
        self._spawn_ready(["dbus-daemon", "--session", "--nofork",
                           "--address=unix:path=" + os.path.join(self.work, "bus-socket"),
                           "--print-address={fd}"], bus_file)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = open(bus_file).readline().strip()

    def _spawn_ready(self, command, ready_file):
        """Starts a server that writes to a descriptor when it is ready."""
        read_end, write_end = os.pipe()
        command = [part.replace("{fd}", str(write_end)) for part in command]
        process = subprocess.Popen(command, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(process)
        data = b""
        with os.fdopen(read_end, "rb") as pipe:
            deadline = time.monotonic() + TIMEOUT
            while b"\n" not in data and time.monotonic() < deadline:
                chunk = pipe.read1(256)
                if not chunk:
                    break
                data += chunk
        if b"\n" not in data:
            raise Failure(f"{command[0]} did not start")
        with open(ready_file, "wb") as file:
            file.write(data)

    def __exit__(self, kind, *exc):
        if kind is not None:
            self._report_ended()
        if self.program and self.program.poll() is None:
            os.killpg(self.program.pid, signal.SIGKILL)
            self.program.wait()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def _report_ended(self):
        """Says, when a test has failed, which of the processes it needed had ended by then: a
        step that waited in vain for one of them failed for that reason."""
        named = [(self.program, "the program")] if self.program else []
        named += [(process, os.path.basename(process.args[0])) for process in self.processes]
        for process, name in named:
            status = process.poll()
            if status is not None:
                how = f"by signal {-status}" if status < 0 else f"with exit code {status}"
                print(f"{os.path.basename(sys.argv[0])}: {name} had ended {how}", file=sys.stderr)

    def enable_accessibility(self):
        """Asks the desktop's accessibility bus for assistive technology, as a screen reader
        does when it starts: programs started afterwards expose their accessible tree."""
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       check=True, stdout=subprocess.DEVNULL, timeout=TIMEOUT)

    def start_program(self, build_dir, stderr=None):
        program = os.path.join(build_dir, "bin", "kalmenar")
        # In a process group of its own, so that a program that hangs goes with all it started.
        self.program = subprocess.Popen([program], start_new_session=True, stderr=stderr)
        return self.program

    def wait_program_end(self):
        poll(lambda: self.program.poll() is not None, "the program to end")
        status = self.program.returncode
        self.program = None
        return status

    def end_program(self):
        """Alt+W, from the main window once it is active: the program ends with exit code 0."""
        self.wait_active(MAIN)
        self.keys("alt+w")
        status = self.wait_program_end()
        expect(status == 0, f"the program ended with exit code {status}")

    # X windows, as the window manager and the user see them.

    def _root_property(self, name):
        return subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout

    def window(self, title):
        """The id of the program's window with exactly this title once it exists."""
        def find():
            result = subprocess.run(["xdotool", "search", "--name", f"^{title}$"],
                                    capture_output=True, text=True)
            ids = result.stdout.split()
            return ids[0] if ids else None
        return int(poll(find, f'a window "{title}"'))

    def is_viewable(self, window):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                                capture_output=True, text=True)
        return str(window) in result.stdout.split()

    def active_window(self):
        """The window manager's active window (its _NET_ACTIVE_WINDOW), or the X focus."""
        command = ["getactivewindow"] if self.window_manager else ["getwindowfocus"]
        result = subprocess.run(["xdotool"] + command, capture_output=True, text=True)
        return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else None

    def wait_active(self, title):
        """Waits until the window manager has made the program's window `title` (an xdotool
        pattern) the active one, and, once the test reads the accessible tree, until the program
        has taken that activation too. Until then the program may still ask for the activation
        of a window it has just mapped, a request that the window manager grants even after a
        later activate() of the test's: the test would then wait on the wrong window."""
        window = self.window(title)
        try:
            poll(lambda: self.active_window() == window, f'"{title}" to be the active window')
        except Failure as failure:
            raise Failure(f"{failure}; the active window is {self.describe(self.active_window())}")
        if self.tree:
            self.tree.wait_active(title)
        return window

    def describe(self, window):
        """A window as a failure names it: its title, or that there is none."""
        if window is None:
            return "none"
        name = subprocess.run(["xdotool", "getwindowname", str(window)],
                              capture_output=True, text=True).stdout.strip()
        return f'"{name}"' if name else f"{window:#x}, untitled"

    def is_iconic(self, window):
        state = subprocess.run(["xprop", "-id", str(window), "WM_STATE"],
                               capture_output=True, text=True).stdout
        return "Iconic" in state

    def property(self, window, name, format=None):
        """The window's property as xprop prints it, after the "=" (or "" if it is unset); in
        xprop's `format` (such as "32c") if given."""
        command = ["xprop", "-id", str(window)] + (["-f", name, format] if format else []) + [name]
        line = subprocess.run(command, capture_output=True, text=True).stdout
        return line.partition("=")[2].strip()

    def stacking(self):
        """The window manager's client windows from the bottom of the stack to its top."""
        listed = self._root_property("_NET_CLIENT_LIST_STACKING").partition("#")[2]
        return [int(w, 16) for w in listed.replace(",", " ").split()]

    def client_list(self):
        listed = self._root_property("_NET_CLIENT_LIST").partition("#")[2]
        return [int(w, 16) for w in listed.replace(",", " ").split()]

    def origin(self, window):
        """The screen position of the window's client area (xdotool counts a reparenting window
        manager's frame in twice)."""
        info = subprocess.run(["xwininfo", "-id", str(window)],
                              capture_output=True, text=True, check=True).stdout
        found = dict(re.findall(r"Absolute upper-left ([XY]):\s+(-?\d+)", info))
        return int(found["X"]), int(found["Y"])

    def pointer(self, *actions):
        """xdotool's mouse commands (mousemove x y, click, mousedown, mouseup), one after another."""
        subprocess.run(["xdotool"] + [str(a) for a in actions], check=True)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)

    def request_minimise(self, window):
        """What a minimise box asks of the window manager, which may refuse."""
        subprocess.run(["xdotool", "windowminimize", str(window)], check=True)

    def minimise(self, window):
        self.request_minimise(window)
        poll(lambda: self.is_iconic(window), f"window {window} to be minimised")

    def activate(self, window):
        """What a taskbar does when its entry is clicked: asks the window manager to activate."""
        subprocess.run(["xdotool", "windowactivate", str(window)], check=True)


def main(test):
    """Runs test() and turns a Failure into a message and exit code 1."""
    try:
        test()
    except Failure as failure:
        print(f"{os.path.basename(sys.argv[0])}: {failure}", file=sys.stderr)
        sys.exit(1)


class AccessibleTree:
    """The program as a screen reader meets it: its accessible objects on the accessibility bus."""

    def __init__(self, session=None):
        """`session`, the Desktop the program runs on, waits for the program's own account of
        each activation from then on (Desktop.wait_active)."""
        import pyatspi  # connects to the bus named by the environment, so only once it is set
        self.pyatspi = pyatspi

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "kalmenar":
                    return app
            return None
        self.application = poll(application, "the program on the accessibility bus")
        # The names of the objects that take the focus, as a reader hears of them; the list grows
        # while `poll` waits. Listened to from the start: the program learns of a new listener
        # only a while after it registers.
        self.focused = []
        pyatspi.Registry.registerEventListener(
            lambda event: event.detail1 and self.focused.append(event.source.name),
            "object:state-changed:focused")
        if session:
            session.tree = self

    def window(self, name):
        """The program's top-level accessible object of this name once it is showing."""
        def find():
            for window in self.application:
                if window is not None and window.name == name and self.showing(window):
                    return window
            return None
        return poll(find, f'an accessible window "{name}"')

    def wait_active(self, title):
        """Waits until the program counts its window named by the pattern `title` as its active
        one, as it tells a reader."""
        def active():
            for window in self.application:
                if window is not None and re.fullmatch(title, window.name) and \
                        window.getState().contains(self.pyatspi.STATE_ACTIVE):
                    return True
            return False
        poll(active, f'the program to take the activation of "{title}"')

    def showing(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SHOWING)

    def role(self, accessible):
        """The role by its number, as pyatspi names it ("push button"), not as one release of
        at-spi2-core spells it (Debian 13's calls the same role "button")."""
        role = str(self.pyatspi.Role(int(accessible.getRole())))
        return role.removeprefix("ROLE_").replace("_", " ").lower()

    def children(self, accessible):
        return [child for child in accessible if child is not None]

    def relations(self, accessible, kind):
        """The names of the objects `accessible` has a relation of this kind to."""
        names = []
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == kind:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    def read_out_on_opening(self, dialog):
        """What a reader says of a dialog as it opens, after its name and role: the showing
        labels of three words or more that are in no relation, else the dialog's description."""
        labels = []

        def collect(accessible):
            for child in self.children(accessible):
                if not self.showing(child):
                    continue
                if self.role(child) == "label" and not child.getRelationSet():
                    if len(child.name.split()) >= 3:
                        labels.append(child.name)
                collect(child)
        collect(dialog)
        return labels or ([dialog.description] if dialog.description else [])

    def shown_topic(self, browser):
        """The name of the one topic pane `browser` shows above its blank pane, else None."""
        panes = [child.name for child in self.children(browser)
                 if self.role(child) == "text" and self.showing(child)
                 and child.name not in ("", BLANK_PANE)]
        return panes[0] if len(panes) == 1 else None

    def focus(self, window, name):
        """Moves the keyboard focus onto the button `name` of `window` as a reader's "go to" does,
        whatever the tab order, and waits until it has it."""
        button = next((child for child in self.children(self.window(window))
                       if child.name == name and self.role(child) == "push button"), None)
        expect(button is not None, f'no button "{name}" in "{window}"')
        button.queryComponent().grabFocus()
        poll(lambda: button.getState().contains(self.pyatspi.STATE_FOCUSED),
             f'"{name}" to have the focus')

    def key_binding(self, accessible):
        action = accessible.queryAction()
        return action.getKeyBinding(0) if action.nActions else ""

    def labelled_by(self, container, caption):
        """The child of `container` that the label `caption` labels."""
        for child in self.children(container):
            if self.relations(child, self.pyatspi.RELATION_LABELLED_BY) == [caption]:
                return child
        raise Failure(f'nothing labelled "{caption}"')

    def text(self, accessible):
        return accessible.queryText().getText(0, -1)

    def actions(self, accessible):
        """The names of the actions `accessible` offers, if any."""
        try:
            action = accessible.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def do_action(self, accessible, name):
        """Does the action `name` ("Press", "Toggle") of `accessible`, as a screen reader, switch
        access or voice control does: nothing moves the focus first."""
        from gi.repository import GLib
        names = self.actions(accessible)
        expect(name in names, f'"{accessible.name}" offers the actions {names}, not "{name}"')
        try:
            accessible.queryAction().doAction(names.index(name))
        except GLib.Error as error:  # the program did not answer: a message box holds it
            raise Failure(f'"{name}" on "{accessible.name}" got no answer: {error.message}')
