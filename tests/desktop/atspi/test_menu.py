"""The picture's menu as a screen reader reaches it, through AT-SPI: every entry by its name,
the language and palette as choices that keep the set-up, the diagram opened and closed, reset,
help and print.
Run by atspi.sh, which provides the display and the buses:  test_menu.py path/to/program"""

import re
import subprocess
import sys
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspiclient import Program, do_action, fresh, states, wait_until, xwindows  # noqa: E402

PROGRAM = None
GERMAN = "Animation zur Keplerschen Gleichung"
ENGLISH = "Animation of Kepler’s Equation"
SETUP = "e=0.3&M=90&projection=1"
ENTRIES = ["Einstellung kopieren", "Bild kopieren", "Bild speichern unter …", "Drucken …",
           "Sprache", "Farben", "Diagramm", "Zurücksetzen", "Hilfe"]
DIAGRAM = "Diagramm: E und ν über M"


class Shown:
    """The popup menus and dialogs as they appear: Qt lists neither among the application's
    children, a screen reader meets them by their events."""

    def __init__(self):
        self.objects = []
        self._listener = Atspi.EventListener.new(self._on_event)
        self._listener.register("object:state-changed:showing")

    def _on_event(self, event):
        if event.detail1 == 1:
            self.objects.append(event.source)

    def wait(self, role, name=None):
        def found():
            for o in reversed(self.objects):
                try:
                    if o.get_role_name() in role.split("|") and (name is None or o.get_name() == name):
                        return o
                except gi.repository.GLib.Error:
                    pass
            return None
        return wait_until(found, what=f"{role} {name!r}")


def children(accessible):
    fresh(accessible)
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def child(accessible, role, name):
    found = [c for c in children(accessible) if c.get_role_name() == role and
             fresh(c).get_name() == name]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} {role} {name!r} in {accessible.get_name()!r}")
    return found[0]


def descendant(accessible, role, name, depth=4):
    """The first object below `accessible` with this role and name."""
    for c in children(accessible):
        if c.get_role_name() == role and fresh(c).get_name() == name:
            return c
        if depth > 1:
            found = descendant(c, role, name, depth - 1)
            if found is not None:
                return found
    return None


def xwindow(program, title):
    found = xwindows(program.process.pid, title)
    return found[0] if len(found) == 1 else None


def background(window):
    """The colour of the window's top-left corner, as the screen shows it."""
    shot = subprocess.run(["import", "-window", window, "-crop", "1x1+2+2", "txt:-"],
                          capture_output=True, text=True, check=True).stdout
    return re.search(r"#[0-9A-F]{6}", shot).group(0)


class Menu(unittest.TestCase):
    def setUp(self):
        self.shown = Shown()
        self.program = Program(PROGRAM, env={"LC_ALL": "de_DE.UTF-8"}, args=[SETUP])
        self.title = GERMAN

    def tearDown(self):
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        try:
            status, log = self.program.close_window(self.title)
            if status != 0 or re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", log):
                raise AssertionError(f"the program ended with status {status}: {log}")
        finally:
            self.program.close()

    def window(self, title):
        """The window of that title, once it is there and filled."""
        def found():
            for w in children(self.program.app):
                if fresh(w).get_name() == title and w.get_child_count() > 0:
                    return w
            return None
        self.program.window = wait_until(found, what=f"window {title!r}")
        self.title = title
        return self.program.window

    def open_menu(self):
        window = wait_until(lambda: xwindow(self.program, self.title), what="X window")
        self.shown.objects.clear()
        subprocess.run(["xdotool", "mousemove", "--window", window, "200", "200", "click", "3"],
                       check=True)
        return self.shown.wait("popup menu", "Bild")

    def choose(self, heading, row):
        menu = self.open_menu()
        do_action(child(menu, "menu item", heading), "ShowMenu")
        rows = self.shown.wait("popup menu", heading)
        do_action(child(rows, "menu item", row), "Press")

    def setup_kept(self, e="e = 0,3", time="M = 90,0°"):
        """Checks e and the time as the bars state them; returns whether Projection is on."""
        names = [fresh(c).get_name() for c in self.program.children()
                 if c.get_role_name() == "scroll bar"]
        values = [fresh(self.program.find("scroll bar", n)).get_description() for n in names]
        self.assertEqual(values[:2], [e, time])
        projection = [c for c in self.program.children() if c.get_role_name() == "check box"
                      and fresh(c).get_name() in ("Projektion", "Projection")]
        return "checked" in states(projection[0])

    def test_entries_by_name(self):
        menu = self.open_menu()
        items = [fresh(c).get_name() for c in children(menu) if c.get_role_name() == "menu item"]
        self.assertEqual(items, ENTRIES)
        for heading, rows, checked in [("Sprache", ["Deutsch", "English"], "Deutsch"),
                                       ("Farben", ["Standard", "Beamer"], "Standard")]:
            with self.subTest(choice=heading):
                do_action(child(menu, "menu item", heading), "ShowMenu")
                shown = self.shown.wait("popup menu", heading)
                names = [fresh(c).get_name() for c in children(shown)]
                self.assertEqual(names, rows)
                self.assertIn("checked", states(child(shown, "menu item", checked)))
        subprocess.run(["xdotool", "key", "Escape", "Escape"], check=True)

    def test_language_keeps_the_setup(self):
        self.choose("Sprache", "English")
        self.window(ENGLISH)
        self.assertTrue(self.setup_kept())
        self.program.find("check box", "Circle")
        self.program.find("image", "Orbit")

    def test_palette_keeps_the_setup(self):
        self.assertNotEqual(background(xwindow(self.program, GERMAN)), "#FFFFFF")
        old = self.program.window
        self.choose("Farben", "Beamer")
        wait_until(lambda: old not in children(self.program.app) and
                   len(children(self.program.app)) == 1, what="the window made anew")
        self.window(GERMAN)
        self.assertTrue(self.setup_kept())
        wait_until(lambda: background(xwindow(self.program, GERMAN)) == "#FFFFFF",
                   what="the projector's white")

    def test_diagram_opens_and_closes(self):
        def diagrams():
            """The diagram's windows on the screen; a closed one stays known, hidden."""
            return [w for w in children(self.program.app)
                    if fresh(w).get_name() == DIAGRAM and "showing" in states(w)]
        self.assertEqual(diagrams(), [])
        for opened in (True, False):
            with self.subTest(opened=opened):
                menu = self.open_menu()
                entry = child(menu, "menu item", "Diagramm")
                self.assertNotEqual("checked" in states(entry), opened)
                do_action(entry, "Press")
                wait_until(lambda: len(diagrams()) == int(opened), what="the diagram's window")
                # Pressed through AT-SPI, the menu may stay open where no window took its place.
                if "showing" in states(menu):
                    subprocess.run(["xdotool", "key", "Escape"], check=True)
                    wait_until(lambda: "showing" not in states(menu), what="the menu closed")
                menu = self.open_menu()
                self.assertEqual("checked" in states(child(menu, "menu item", "Diagramm")),
                                 opened)
                subprocess.run(["xdotool", "key", "Escape"], check=True)

    def test_reset_gives_the_start(self):
        menu = self.open_menu()
        do_action(child(menu, "menu item", "Zurücksetzen"), "Press")
        wait_until(lambda: fresh(self.program.find("scroll bar", "num. Exzentrizität"))
                   .get_description() == "e = 0,6", what="e back at the start")
        self.assertFalse(self.setup_kept(e="e = 0,6", time="M = 36,0°"))

    def test_help(self):
        menu = self.open_menu()
        do_action(child(menu, "menu item", "Hilfe"), "Press")
        # A message box is an alert to assistive tools.
        dialog = self.shown.wait("dialog|alert", "Hilfe")
        texts = [fresh(c).get_name() for c in children(dialog)]
        self.assertTrue(any("Keplersche Gleichung" in t for t in texts), texts)
        close = descendant(dialog, "push button", "Schließen")
        self.assertIsNotNone(close)
        do_action(close, "Press")
        wait_until(lambda: "showing" not in states(dialog), what="help closed")
        self.setup_kept()

    def test_print_opens_the_dialog(self):
        menu = self.open_menu()
        do_action(child(menu, "menu item", "Drucken …"), "Press")
        dialog = self.shown.wait("dialog")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_until(lambda: "showing" not in states(dialog), what="print dialog closed")
        self.assertTrue(self.setup_kept())


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
