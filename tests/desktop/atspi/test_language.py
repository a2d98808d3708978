"""The window in another language, chosen on the command line, as a screen reader hears it.
Run by atspi.sh, which provides the display and the buses:  test_language.py path/to/program"""

import re
import sys
import unittest

from atspiclient import Program, do_action, fresh, states, wait_until

PROGRAM = None
GERMAN_TITLE = "Animation zur Keplerschen Gleichung"
ENGLISH_TITLE = "Animation of Kepler’s Equation"
READOUT = "M = 36,0°, E = 67,8°, ν = 106,7°"
FIGURE = ("Orbit with sun, e = 0,6. Shown: Ellipse, Planet, True anomaly ν, Circle, "
          "Virtual planet 1, Mean anomaly M, Virtual planet 2, Eccentric anomaly E. " + READOUT +
          ".")
BOXES = ["Animation", "Circle", "Virtual planet 1", "Virtual planet 2", "Mean anomaly M",
         "Eccentric anomaly E", "True anomaly ν", "Planet", "Projection"]
BARS = [("Eccentricity", "e = 0,6"), ("Time", "M = 36,0°"), ("Speed", "3,6° per step")]


def close(program, title):
    try:
        status, log = program.close_window(title)
    finally:
        program.close()
    if status != 0 or re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", log):
        raise AssertionError(f"the program ended with status {status}: {log}")
    return log


class English(unittest.TestCase):
    """English words with the numbers of a German session."""

    @classmethod
    def setUpClass(cls):
        cls.program = Program(PROGRAM, env={"LC_ALL": "de_DE.UTF-8"}, args=["--lang=en"])

    @classmethod
    def tearDownClass(cls):
        log = close(cls.program, ENGLISH_TITLE)
        if "kepler-animation:" in log:
            raise AssertionError(f"nothing ignored, yet the program said: {log}")

    def test_title(self):
        self.assertEqual(fresh(self.program.window).get_name(), ENGLISH_TITLE)

    def test_controls_by_their_english_names(self):
        for name, text in BARS:
            with self.subTest(bar=name):
                self.assertEqual(fresh(self.program.find("scroll bar", name)).get_description(),
                                 text)
        for name in BOXES:
            with self.subTest(box=name):
                self.program.find("check box", name)
        self.assertEqual(fresh(self.program.find("image", "Orbit")).get_description(), FIGURE)

    def test_labels_read_by_their_text(self):
        self.assertEqual(fresh(self.program.find("label", description="Angles in degrees"))
                         .get_name(), READOUT)
        self.assertEqual(fresh(self.program.find("label", description="Eccentricity"))
                         .get_name(), "e = 0,6")
        for text in ["Eccentricity:", "Time:", "Speed:", "Show:", "Astronomy teaching aid"]:
            with self.subTest(label=text):
                self.program.find("label", text)

    def test_a_box_toggled_is_described_in_english(self):
        circle = self.program.find("check box", "Circle")
        figure = self.program.find("image", "Orbit")
        try:
            do_action(circle, "Toggle")
            wait_until(lambda: "checked" not in states(circle), what="circle off")
            wait_until(lambda: "Shown: Ellipse, Planet, True anomaly ν. M" in
                       fresh(figure).get_description(), what="description without the circle")
        finally:
            do_action(circle, "Toggle")
            wait_until(lambda: fresh(figure).get_description() == FIGURE, what="start figure")


class LanguageChosen(unittest.TestCase):
    """How a language is named: by option or in the set-up; anything else is German, said once."""

    def test_choices(self):
        for args, title, said in [
                (["lang=en"], ENGLISH_TITLE, None),
                (["--state=e=0.6&lang=en"], ENGLISH_TITLE, None),
                (["--lang=de"], GERMAN_TITLE, None),
                ([], GERMAN_TITLE, None),
                (["--lang=fr"], GERMAN_TITLE, r"lang"),
                (["--lang=EN"], GERMAN_TITLE, r"lang"),
                (["--lang="], GERMAN_TITLE, r"lang")]:
            with self.subTest(args=args):
                # An English system does not make the window English.
                program = Program(PROGRAM, env={"LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8",
                                                "LANGUAGE": "en"}, args=args)
                log = close(program, title)
                # The program's own lines; Qt may add its own about the session.
                lines = [l for l in log.splitlines() if l.startswith("kepler-animation:")]
                if said:
                    self.assertEqual(len(lines), 1, log)
                    self.assertRegex(lines[0], said)
                else:
                    self.assertEqual(lines, [])


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
