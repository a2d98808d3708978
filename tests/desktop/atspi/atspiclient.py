"""A small AT-SPI client: starts a program with Qt's accessibility on, finds it on the desktop,
reads its objects afresh and records the events a screen reader would get."""

import os
import subprocess
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The bindings flag the action calls as deprecated yet offer no other way to reach them.
warnings.filterwarnings("ignore", message="Atspi.Action", category=DeprecationWarning)

# Events a screen reader listens to; Qt sends only those some client has asked for.
EVENTS = ("object:property-change", "object:state-changed", "object:text-changed",
          "object:value-changed")


class Recorder:
    """Every event since the last clear, as (type, source name) pairs."""

    def __init__(self):
        self.events = []
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in EVENTS:
            self._listener.register(kind)

    def _on_event(self, event):
        try:
            source = event.source.get_name()
        except GLib.Error:
            source = None
        self.events.append((event.type, source))

    def clear(self):
        pump(0.2)
        self.events.clear()

    def count(self, kind, source=None):
        return sum(1 for t, s in self.events if t == kind and (source is None or s == source))


def pump(seconds):
    """Delivers events for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_until(predicate, timeout=10.0, what="condition"):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError(f"no {what} within {timeout} s")
        pump(0.05)


def fresh(accessible):
    """The object with its cached name, description and states dropped, so reads ask the
    program."""
    accessible.clear_cache()
    return accessible


def states(accessible):
    return {Atspi.StateType(s).value_nick for s in fresh(accessible).get_state_set().get_states()}


def actions(accessible):
    return [Atspi.Action.get_action_name(accessible, i)
            for i in range(Atspi.Action.get_n_actions(accessible))]


def do_action(accessible, name):
    names = actions(accessible)
    if name not in names:
        raise AssertionError(f"{accessible.get_name()!r} has no action {name!r}, only {names}")
    return Atspi.Action.do_action(accessible, names.index(name))


def xwindows(pid, title):
    """The X windows of process `pid` on the screen with this title."""
    # Only what is on the screen: a menu that has been shown keeps its hidden window.
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            f"^{title}$"], capture_output=True, text=True, check=False)
    # xdotool's pattern also matches a window whose title is not plain Latin-1 text (the
    # diagram's, with its ν): the name read back decides.
    return [w for w in found.stdout.split()
            if subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True,
                              check=False).stdout.rstrip("\n") == title]


class Program:
    """The program under test, started on the current display and session bus."""

    def __init__(self, path, env=None, timeout=30.0, args=()):
        Atspi.init()
        self.recorder = Recorder()
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        environment.update(env or {})
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([path, *args], env=environment, stderr=self.log)
        try:
            self.app = wait_until(self._find, timeout, "application on the AT-SPI desktop")
            self.window = wait_until(lambda: self.app.get_child_count() and
                                     self.app.get_child_at_index(0), timeout, "window")
            wait_until(lambda: self.window.get_child_count() > 0, timeout, "controls")
        except BaseException:
            self.close()
            raise

    def _find(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"the program exited with {self.process.returncode}")
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def children(self):
        return [self.window.get_child_at_index(i) for i in range(self.window.get_child_count())]

    def find(self, role, name=None, description=None):
        """The one child of the window with this role and name or description."""
        found = [c for c in self.children() if c.get_role_name() == role
                 and (name is None or fresh(c).get_name() == name)
                 and (description is None or c.get_description() == description)]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} objects {role!r} {name!r} {description!r}")
        return found[0]

    def close_window(self, title, timeout=30.0):
        """Asks the window to close as a window manager does; returns the program's exit status
        and what it wrote to standard error."""
        windows = xwindows(self.process.pid, title)
        if len(windows) != 1:
            raise AssertionError(f"{len(windows)} windows named {title!r}")
        subprocess.run([os.environ["KEPLER_XCLOSE"], windows[0]], check=True)
        status = self.process.wait(timeout)
        self.log.seek(0)
        return status, self.log.read()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        self.log.close()
