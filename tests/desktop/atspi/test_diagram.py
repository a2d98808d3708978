"""The diagram's window, opened on the command line, as a screen reader hears it.
Run by atspi.sh, which provides the display and the buses:  test_diagram.py path/to/program"""

import re
import sys
import unittest

from atspiclient import Program, do_action, fresh, pump, states, wait_until

PROGRAM = None
TITLE = "Animation zur Keplerschen Gleichung"
DIAGRAM = "Diagramm: E und ν über M"
READOUT = "M = 36,0°, E = 67,8°, ν = 106,7°"
DESCRIPTION = "object:property-change:accessible-description"


class Diagram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.program = Program(PROGRAM, env={"LC_ALL": "de_DE.UTF-8"}, args=["plot=1"])
        cls.events = cls.program.recorder

    @classmethod
    def tearDownClass(cls):
        try:
            # The main window closed, the program ends by itself, the diagram's window with it.
            status, log = cls.program.close_window(TITLE)
            sys.stderr.write(log)
            if status != 0 or re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", log):
                raise AssertionError(f"the program ended with status {status}")
        finally:
            cls.program.close()

    def window(self, name):
        app = self.program.app
        found = wait_until(lambda: [w for w in (app.get_child_at_index(i)
                                                for i in range(app.get_child_count()))
                                    if w is not None and fresh(w).get_name() == name],
                           what=f"window {name!r}")
        self.assertEqual(len(found), 1, name)
        return found[0]

    def image(self):
        window = self.window(DIAGRAM)
        images = [window.get_child_at_index(i) for i in range(window.get_child_count())]
        images = [i for i in images if i.get_role_name() == "image"]
        self.assertEqual(len(images), 1)
        return images[0]

    def box(self, name):
        return self.program.find("check box", name)

    def test_an_image_with_a_description_of_now(self):
        self.window(TITLE)
        image = self.image()
        self.assertEqual(fresh(image).get_name(), DIAGRAM)
        description = fresh(image).get_description()
        self.assertTrue(description.startswith("Diagramm der Winkel E und ν über M"), description)
        self.assertIn("e = 0,6", description)
        self.assertTrue(description.endswith(READOUT + "."), description)
        self.assertIn("showing", states(image))

    def test_held_back_while_animating(self):
        image = self.image()
        animation = self.box("Animation")
        time = self.program.find("scroll bar", "Zeitpunkt")
        self.addCleanup(lambda: time.set_current_value(36))
        # Moved by the user: told once.
        self.events.clear()
        time.set_current_value(90)
        wait_until(lambda: self.events.count(DESCRIPTION, DIAGRAM) == 1, what="diagram told")
        self.assertIn("M = 90,0°", fresh(image).get_description())
        # Running: nothing while it runs, once when it stops.
        self.events.clear()
        do_action(animation, "Toggle")
        try:
            start = fresh(image).get_description()
            wait_until(lambda: fresh(image).get_description() != start, what="motion")
            pump(0.5)
            self.assertEqual(self.events.count(DESCRIPTION, DIAGRAM), 0)
        finally:
            do_action(animation, "Toggle")
        wait_until(lambda: "checked" not in states(animation), what="animation stopped")
        pump(0.5)
        self.assertEqual(self.events.count(DESCRIPTION, DIAGRAM), 1)
        readout = fresh(self.program.find("label", description="Winkel in Grad")).get_name()
        self.assertTrue(fresh(image).get_description().endswith(readout + "."))


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
