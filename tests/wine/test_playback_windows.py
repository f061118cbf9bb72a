"""The windows a playing macro shows, in the real program: the pause window with
its resume hot key, the repeat prompt, and the abort message; the keys typed before
a window shows reach the window they were typed into."""

import unittest

from harness import TargetProgram, WineProgram, wait_until
from product import ProductTestCase, make_macro_file

WM_CLOSE = 0x0010


class PlaybackWindows(ProductTestCase):
    def start_macro(self, script):
        make_macro_file(self.program_file("TAPWR.TPW"), ["Player|Global|Ctrl+Alt+Shift+R||1|" + script])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.desktop.key("ctrl+alt+shift+r")
        return app, target

    def test_pause_window_is_resumed_by_the_macros_own_hot_key(self):
        app, target = self.start_macro("a<PAUSE>b")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        self.assertIsNotNone(app.probe.wait_window("Pause (Ctrl+Alt+Shift+R)"), "no pause window")
        self.assertNotIn("b", target.chars())

        # The pause hands the keyboard back to the target, where the hot key is pressed again.
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.desktop.key("ctrl+alt+shift+r")

        self.assertEqual(self.wait_text(target, "ab"), "ab")
        self.assertTrue(wait_until(lambda: app.probe.run("wait", "Pause (Ctrl+Alt+Shift+R)", 0)[0] != 0, 10.0))

    def test_user_abort_stops_the_macro_with_one_message(self):
        app, target = self.start_macro("a<DELAY:04.00>b")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))

        self.desktop.key("ctrl+Break")

        self.assertIsNotNone(app.probe.wait_window("Macro Abort"), "no abort message")
        app.probe.close("Macro Abort")
        self.settle(1.0)
        self.assertEqual(target.chars(), "a")

    def test_repeat_prompt_asks_for_the_count(self):
        app, target = self.start_macro("<PROMPTREP>x<ENDREP>.")
        self.assertIsNotNone(app.probe.wait_window("Macro Repeat"), "no repeat prompt")
        self.desktop.focus("Macro Repeat")
        self.desktop.type("3")
        self.desktop.key("Return")

        self.assertEqual(self.wait_text(target, "xxx."), "xxx.")


class InputBeforeOurWindows(ProductTestCase):
    """Keys a macro typed are taken by their window before one of ours shows."""

    NOTEPAD = "Untitled - Notepad"
    ERROR = "Macro Execution Error"

    def notepad_text(self, app):
        return app.probe.text(self.NOTEPAD) or ""

    def test_typed_keys_stay_in_notepad_when_an_error_message_shows(self):
        make_macro_file(self.program_file("TAPWR.TPW"), ["Files|Global|Ctrl+Alt+Shift+R||1|files<SCREEN:999>done"])
        app = self.start()
        notepad = self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(self.NOTEPAD))
        # Several rounds: without the wait, a round where notepad was quick enough passes.
        for round in range(3):
            with self.subTest(round=round):
                self.assertTrue(app.probe.front(self.NOTEPAD))
                self.desktop.focus(self.NOTEPAD)
                if round:
                    self.desktop.key("ctrl+a", "Delete")
                    self.assertTrue(wait_until(lambda: self.notepad_text(app) == "", 10.0))
                self.desktop.key("ctrl+alt+shift+r")
                self.assertIsNotNone(app.probe.wait_window(self.ERROR), "no error message")
                self.assertTrue(wait_until(lambda: app.probe.foreground()[1] == self.ERROR, 10.0))
                self.settle()
                self.assertEqual(self.notepad_text(app), "files", "keys went to the message")
                self.desktop.focus(self.ERROR)
                self.desktop.key("Return")
                self.assertTrue(wait_until(lambda: not app.probe.visible(self.ERROR), 10.0))
                self.assertEqual(self.wait_text_of(app, "filesdone"), "filesdone")
        notepad.kill()

    def wait_text_of(self, app, expected):
        wait_until(lambda: self.notepad_text(app) == expected, 15.0)
        self.settle(0.5)
        return self.notepad_text(app)

    def test_a_hung_target_does_not_hold_the_message_back(self):
        make_macro_file(self.program_file("TAPWR.TPW"), ["Hang|Global|Ctrl+Alt+Shift+R||1|~x<SCREEN:999>"])
        app = self.start()
        target = self.keep(TargetProgram(self.tools, hang=True))
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.desktop.key("ctrl+alt+shift+r")
        self.assertIsNotNone(target.log.wait_for(r"^hang$", timeout=10), "the target did not hang")
        # The target hangs for 30 s; the message comes after the bounded wait, long before.
        self.assertIsNotNone(app.probe.wait_window(self.ERROR, 15000), "the player waited for the hung target")


if __name__ == "__main__":
    unittest.main()
