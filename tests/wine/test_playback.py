"""A macro's script plays into real programs: text through the keyboard layout,
Enter, Tab, shifted characters, Alt codes, key tokens."""

import unittest

from harness import WineProgram, wait_until
from product import ProductTestCase, make_macro_file

SCRIPT = "Hello, World! (1+2=3) \"q\" <TAB>t\\r\\nLine 2 <ALT4:0233> \\xE9 <SHIFT>a<LEFT ARROW>Z"
EXPECTED = 'Hello, World! (1+2=3) "q" \tt\r\nLine 2 \xe9 \xe9 ZA'


class Playback(ProductTestCase):
    def setUp(self):
        super().setUp()
        make_macro_file(self.program_file("TAPWR.TPW"), ["Typist|Global|Ctrl+Alt+Shift+R||1|" + SCRIPT])

    def play_into(self, app, title):
        self.assertTrue(app.probe.front(title))
        self.desktop.focus(title)
        self.desktop.key("ctrl+alt+shift+r")

    def test_text_arrives_exactly_in_notepad(self):
        app = self.start()
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window("Untitled - Notepad"))

        self.play_into(app, "Untitled - Notepad")

        def text():
            # The probe prints in text mode: its line ends come doubled.
            return (app.probe.text("Untitled - Notepad") or "").replace("\r\r\n", "\r\n")
        wait_until(lambda: "ZA" in text(), 20.0)
        self.assertEqual(text(), EXPECTED)

    def test_text_arrives_exactly_in_the_target(self):
        from harness import TargetProgram
        app = self.start()
        target = self.keep(TargetProgram(self.tools))

        self.play_into(app, target.title)

        self.assertTrue(wait_until(lambda: target.chars().endswith("Z"), 20.0), target.chars())
        chars = target.chars()
        self.assertEqual(chars, EXPECTED.replace("\r\n", "\r").replace("ZA", "AZ"))
        self.assertIn("WM_KEYDOWN", target.key_events(0x25))  # the left arrow


if __name__ == "__main__":
    unittest.main()
