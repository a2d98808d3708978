"""The window as a screen reader sees it, through AT-SPI.
Run by atspi.sh, which provides the display and the buses:  test_window.py path/to/program"""

import re
import sys
import unittest

from atspiclient import Program, actions, do_action, fresh, pump, states, wait_until

PROGRAM = None
START_READOUT = "M = 36,0°, E = 67,8°, ν = 106,7°"
START_FIGURE = ("Umlaufbahn mit Sonne, e = 0,6. Angezeigt: Ellipse, Planet, Winkel ν, Kreisbahn, "
                "virt. Planet 1, Winkel M, virt. Planet 2, Winkel E. " + START_READOUT + ".")
BOXES = [  # name, checked at the start
    ("Animation", False), ("Kreisbahn", True), ("virt. Planet 1", True),
    ("virt. Planet 2", True), ("Winkel M", True), ("Winkel E", True), ("Winkel ν", True),
    ("Planet", True), ("Projektion", False)]
BARS = [  # name, value text, current, minimum, maximum, step, in the user's units
    ("num. Exzentrizität", "e = 0,6", 0.6, 0, 0.9999, 0.0001),
    ("Zeitpunkt", "M = 36,0°", 36, 0, 360, 0.036),
    ("Geschwindigkeit", "3,6° je Schritt", 3.6, 0.036, 9, 0.036)]
NAME = "object:property-change:accessible-name"
VALUE = "object:property-change:accessible-value"
DESCRIPTION = "object:property-change:accessible-description"


class Window(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The German separator, as the readout shows it in a German session.
        cls.program = Program(PROGRAM, env={"LC_ALL": "de_DE.UTF-8"})
        cls.events = cls.program.recorder

    @classmethod
    def tearDownClass(cls):
        try:
            # Closed, it must end by itself, cleanly: a sanitizer build checks for leaks then.
            status, log = cls.program.close_window("Animation zur Keplerschen Gleichung")
            sys.stderr.write(log)
            if status != 0 or re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", log):
                raise AssertionError(f"the program ended with status {status}")
        finally:
            cls.program.close()

    def readout(self):
        return self.program.find("label", description="Winkel in Grad")

    def e_label(self):
        return self.program.find("label", description="num. Exzentrizität")

    def bar(self, name):
        return self.program.find("scroll bar", name)

    def box(self, name):
        return self.program.find("check box", name)

    def figure(self):
        return self.program.find("image", "Umlaufbahn")

    def shown(self):
        """The elements the figure's description lists as on."""
        description = fresh(self.figure()).get_description()
        listed = re.search(r"Angezeigt: (.*?)\. M = ", description)
        self.assertIsNotNone(listed, description)
        return listed.group(1).split(", ")

    def test_names_of_controls(self):
        for role, name in [("scroll bar", b[0]) for b in BARS] + \
                          [("check box", b[0]) for b in BOXES] + [("image", "Umlaufbahn")]:
            with self.subTest(name=name):
                self.program.find(role, name)

    def test_start_states_of_boxes(self):
        for name, checked in BOXES:
            with self.subTest(name=name):
                seen = states(self.box(name))
                self.assertEqual("checked" in seen, checked)
                self.assertTrue({"enabled", "sensitive", "focusable", "showing"} <= seen)
                self.assertIn("Toggle", actions(self.box(name)))

    def test_start_values_of_bars(self):
        for name, text, current, low, high, step in BARS:
            with self.subTest(name=name):
                bar = fresh(self.bar(name))
                self.assertEqual(bar.get_description(), text)
                self.assertAlmostEqual(bar.get_current_value(), current, places=9)
                self.assertAlmostEqual(bar.get_minimum_value(), low, places=9)
                self.assertAlmostEqual(bar.get_maximum_value(), high, places=9)
                self.assertAlmostEqual(bar.get_minimum_increment(), step, places=9)
                self.assertTrue({"enabled", "focusable"} <= states(bar))
                self.assertTrue({"Increase", "Decrease"} <= set(actions(bar)))

    def test_readout_e_label_and_figure_read_as_they_are(self):
        self.assertEqual(fresh(self.readout()).get_name(), START_READOUT)
        self.assertEqual(fresh(self.e_label()).get_name(), "e = 0,6")
        self.assertEqual(fresh(self.figure()).get_description(), START_FIGURE)

    def test_value_written_through_the_interface_runs_the_handlers(self):
        for bar_name, written, bar_text, e_text, time_part in [
                ("Zeitpunkt", 90, "M = 90,0°", "e = 0,6", "M = 90,0°"),
                ("Zeitpunkt", 400, "M = 360,0°", "e = 0,6", "M = 360,0°"),  # clamped
                ("num. Exzentrizität", 0.3, "e = 0,3", "e = 0,3", "M = 36,0°"),
                ("Geschwindigkeit", 9, "9,0° je Schritt", "e = 0,6", "M = 36,0°")]:
            with self.subTest(bar=bar_name, written=written):
                bar = self.bar(bar_name)
                before = bar.get_current_value()
                self.events.clear()
                try:
                    self.assertTrue(bar.set_current_value(written))
                    wait_until(lambda: fresh(bar).get_description() == bar_text,
                               what=f"value text {bar_text!r}")
                    pump(0.3)
                    readout = fresh(self.readout()).get_name()
                    self.assertEqual(readout.split(", ")[0], time_part)
                    self.assertEqual(fresh(self.e_label()).get_name(), e_text)
                    self.assertIn(readout, fresh(self.figure()).get_description())
                    self.assertEqual(self.events.count(VALUE, bar_name), 1)
                    self.assertEqual(self.events.count(DESCRIPTION, bar_name), 1)
                    redrawn = readout != START_READOUT or e_text != "e = 0,6"
                    self.assertEqual(self.events.count(NAME, readout), int(readout != START_READOUT))
                    self.assertEqual(self.events.count(DESCRIPTION, "Umlaufbahn"), int(redrawn))
                finally:
                    bar.set_current_value(before)
                    wait_until(lambda: fresh(self.figure()).get_description() == START_FIGURE,
                               what="start figure again")

    def test_increase_action_steps_the_bar(self):
        bar = self.bar("num. Exzentrizität")
        try:
            do_action(bar, "Increase")
            wait_until(lambda: fresh(self.e_label()).get_name() == "e = 0,6001", what="e stepped")
            self.assertEqual(fresh(bar).get_description(), "e = 0,6001")
            self.assertAlmostEqual(bar.get_current_value(), 0.6001, places=9)
        finally:
            bar.set_current_value(0.6)
            wait_until(lambda: fresh(self.figure()).get_description() == START_FIGURE,
                       what="start figure again")

    def test_toggle_action_runs_the_click_handler(self):
        for toggled, after in [  # box toggled, then (box, checked, enabled) as the handler leaves
                ("Planet", [("Planet", False, True), ("Winkel ν", False, True)]),
                ("Kreisbahn", [("Kreisbahn", False, True)] +
                 [(name, checked, False) for name, checked in BOXES
                  if name in ("virt. Planet 1", "virt. Planet 2", "Winkel M", "Winkel E",
                              "Projektion")])]:
            with self.subTest(box=toggled):
                self.events.clear()
                try:
                    do_action(self.box(toggled), "Toggle")
                    wait_until(lambda: "checked" not in states(self.box(toggled)),
                               what=f"{toggled} unchecked")
                    pump(0.3)
                    for name, checked, enabled in after:
                        seen = states(self.box(name))
                        self.assertEqual("checked" in seen, checked, name)
                        self.assertEqual("enabled" in seen, enabled, name)
                    self.assertNotIn(toggled, self.shown())
                    self.assertEqual(self.events.count(DESCRIPTION, "Umlaufbahn"), 1)
                    if toggled == "Planet":
                        self.assertNotIn("Winkel ν", self.shown())
                        self.assertEqual(
                            self.events.count("object:state-changed:checked", "Winkel ν"), 1)
                finally:
                    do_action(self.box(toggled), "Toggle")
                    wait_until(lambda: fresh(self.figure()).get_description() == START_FIGURE,
                               what="start figure again")

    def test_greyed_box_offers_no_toggle(self):
        circle, planet1 = self.box("Kreisbahn"), self.box("virt. Planet 1")
        try:
            do_action(circle, "Toggle")
            wait_until(lambda: "enabled" not in states(planet1), what="virt. Planet 1 greyed")
            self.assertEqual(actions(planet1), [])
            self.assertIn("checked", states(planet1))
            self.assertIn("checked", states(self.box("Winkel M")))
        finally:
            do_action(circle, "Toggle")
            wait_until(lambda: fresh(self.figure()).get_description() == START_FIGURE,
                       what="start figure again")

    def test_animation_is_announced_once_when_it_stops(self):
        animation = self.box("Animation")
        self.addCleanup(self.restart_time)
        self.events.clear()
        do_action(animation, "Toggle")
        try:
            # Read afresh, the readout is current while the animation runs...
            wait_until(lambda: fresh(self.readout()).get_name() != START_READOUT, what="motion")
            moving = fresh(self.readout()).get_name()
            wait_until(lambda: fresh(self.readout()).get_name() != moving, what="more motion")
            # ...but nothing of it is announced.
            for kind in (NAME, VALUE, DESCRIPTION):
                self.assertEqual(self.events.count(kind), 0, kind)
            # What the user moves meanwhile is.
            e_bar = self.bar("num. Exzentrizität")
            e_bar.set_current_value(0.5)
            wait_until(lambda: self.events.count(DESCRIPTION, "num. Exzentrizität") == 1,
                       what="e announced")
            self.assertEqual(self.events.count(VALUE, "num. Exzentrizität"), 1)
            self.assertEqual(self.events.count(NAME, "e = 0,5"), 1)
            self.assertEqual(self.events.count(VALUE, "Zeitpunkt"), 0)
            self.assertEqual(self.events.count(DESCRIPTION, "Umlaufbahn"), 0)
        finally:
            do_action(animation, "Toggle")
        wait_until(lambda: "checked" not in states(animation), what="animation stopped")
        pump(0.5)
        stopped_at = fresh(self.readout()).get_name()
        self.assertEqual(self.events.count(NAME, stopped_at), 1)
        self.assertEqual(self.events.count(VALUE, "Zeitpunkt"), 1)
        self.assertEqual(self.events.count(DESCRIPTION, "Zeitpunkt"), 1)
        self.assertEqual(self.events.count(DESCRIPTION, "Umlaufbahn"), 1)
        self.assertIn(stopped_at, fresh(self.figure()).get_description())
        self.assertEqual(fresh(self.bar("Zeitpunkt")).get_description(), stopped_at.split(", ")[0])

    def restart_time(self):
        animation = self.box("Animation")
        if "checked" in states(animation):
            do_action(animation, "Toggle")
        self.bar("num. Exzentrizität").set_current_value(0.6)
        self.bar("Zeitpunkt").set_current_value(36)
        wait_until(lambda: fresh(self.figure()).get_description() == START_FIGURE,
                   what="start figure again")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
