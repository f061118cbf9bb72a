"""TAPWRT.EXE under the conditions users meet: other programs that hook the keyboard and end
without unhooking, chords that hold two hot keys, Window Title macros that type hot-key
combinations or are stopped with Ctrl+Break, hot keys alternating with clicks and focus
changes, two starts at once, a work area that does not start at the screen's corner."""

import os
import time
import unittest

from harness import TargetProgram, WineProgram, wait_until
from product import ProductTestCase, Tapwright, make_macro_file

HOT_KEY = "ctrl+alt+shift+r"
OTHER_KEY = "ctrl+alt+shift+q"
VK_R = 0x52
NOTEPAD = "Untitled - Notepad"


class Hardening(ProductTestCase):
    def macros(self, *lines):
        make_macro_file(self.program_file("TAPWR.TPW"), list(lines))

    def target(self, title="TPW Target"):
        return self.keep(TargetProgram(self.tools, title))

    def notepad_text(self, app):
        return (app.probe.text(NOTEPAD) or "").replace("\r\r\n", "\r\n")

    def focus(self, app, title):
        self.assertTrue(app.probe.front(title), "could not bring %s to the front" % title)
        self.desktop.focus(title)

    # --- other hooking programs

    def test_hot_keys_keep_working_after_other_hooking_programs_end(self):
        """A program that sets a low-level keyboard hook after ours and ends without removing it
        leaves the system skipping our hook; the library notices the input it missed and hooks
        again, so plain typing and the next hot key keep working."""
        self.macros("Mark|Global|Ctrl+Alt+Shift+R||1|<mark>")
        journal = os.path.join(self.folder, "hook-journal.txt")
        os.environ["TPWHOOK_JOURNAL"] = self.win_path(journal)
        self.addCleanup(os.environ.pop, "TPWHOOK_JOURNAL", None)
        app = self.start()
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(NOTEPAD))

        for round_number in range(1, 4):
            hooker = self.keep(WineProgram(os.path.join(self.tools, "tpwhooker.exe"), ["TPW Hooker"]))
            self.assertIsNotNone(app.probe.wait_window("TPW Hooker"), "the hooking program did not start")
            self.focus(app, "TPW Hooker")
            self.desktop.type("busy")
            app.probe.close("TPW Hooker")
            self.assertTrue(wait_until(lambda: not hooker.running(), 10.0), "the hooking program did not end")

            # The user types on, then presses the hot key.
            self.focus(app, NOTEPAD)
            self.desktop.type("t%d " % round_number)
            self.assertTrue(wait_until(lambda: ("t%d " % round_number) in self.notepad_text(app), 10.0),
                            "plain typing did not reach notepad")
            # Under Wine the keystrokes right after the hooks are set again are sometimes not
            # reported to any hook: the user goes on typing, and within a few keys the hot key
            # plays again. Without the watchdog it never would.
            played = False
            for attempt in range(6):
                time.sleep(1.0)
                marks = self.notepad_text(app).count("<mark>")
                self.desktop.key(HOT_KEY)
                if wait_until(lambda: self.notepad_text(app).count("<mark>") > marks, 3.0):
                    played = True
                    break
                self.desktop.type(".")
            self.assertTrue(played, "round %d: the hot key never played again; notepad holds %r"
                            % (round_number, self.notepad_text(app)))

        # Each time, the library said so in its journal.
        with open(journal, encoding="latin-1") as f:
            rehooks = [line for line in f.read().splitlines() if line.startswith("Rehook ")]
        self.assertGreaterEqual(len(rehooks), 3)

    def end_hooking_program(self, app):
        """Starts the hooking program, types into it and closes it: from then on Wine skips our hooks."""
        hooker = self.keep(WineProgram(os.path.join(self.tools, "tpwhooker.exe"), ["TPW Hooker"]))
        self.assertIsNotNone(app.probe.wait_window("TPW Hooker"), "the hooking program did not start")
        self.focus(app, "TPW Hooker")
        self.desktop.type("busy")
        app.probe.close("TPW Hooker")
        self.assertTrue(wait_until(lambda: not hooker.running(), 10.0), "the hooking program did not end")

    def test_the_first_key_after_a_hooking_program_ends_may_be_the_hot_key(self):
        """The keys the hooks miss are reported by raw input: the first of them sets the hooks
        again at once, and the hot key it belongs to plays. Each way a user comes back: the hot
        key with no other input, after a click into another window, right after typing and at a
        person's pace (the periodic check alone waits for a quiet spell that typing never gives)."""
        self.macros("Mark|Global|Ctrl+Alt+Shift+R||1|<mark>")
        journal = os.path.join(self.folder, "hook-journal.txt")
        os.environ["TPWHOOK_JOURNAL"] = self.win_path(journal)
        self.addCleanup(os.environ.pop, "TPWHOOK_JOURNAL", None)
        app = self.start()
        target = self.target()
        self.assertTrue(app.probe.move(target.title, 20, 300, 400, 250))
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(NOTEPAD))
        self.assertTrue(app.probe.move(NOTEPAD, 560, 300, 400, 250))

        def nothing():
            self.focus(app, target.title)

        def click():
            self.focus(app, NOTEPAD)
            self.desktop.click(220, 420)    # into the target, which was behind notepad
            self.assertTrue(wait_until(lambda: app.probe.foreground()[1] == target.title, 5.0))
            self.desktop.focus(target.title)

        def hello():
            self.focus(app, target.title)
            self.desktop.type("hello")

        def hello_at_a_persons_pace():
            self.focus(app, target.title)
            self.desktop.type("hello", delay_ms=120)
            time.sleep(0.3)

        lost = []
        for how, rounds in ((nothing, 5), (click, 2), (hello, 2), (hello_at_a_persons_pace, 2)):
            for round_number in range(rounds):
                self.end_hooking_program(app)
                before = target.chars()
                how()
                self.desktop.key(HOT_KEY)
                expected = before + ("" if how in (nothing, click) else "hello") + "<mark>"
                if not wait_until(lambda: target.chars() == expected, 8.0):
                    lost.append("%s, round %d: the target holds %r after %r"
                                % (how.__name__, round_number + 1, target.chars()[len(before):], before))
                self.settle(0.5)   # the macro's end passes before the next hooking program starts
        self.assertEqual([], lost, "hot keys lost:\n" + "\n".join(lost))

        with open(journal, encoding="latin-1") as f:
            lines = f.read().splitlines()
        back = [int(line.split()[1]) for line in lines if line.startswith("HookBack ")]
        print("\nhook called again after missed keys, microseconds: %s" % back)

    # --- two hot keys, one chord

    def test_a_second_hot_key_in_the_same_held_chord_plays_nothing_inside_the_first(self):
        self.macros("First|Global|Ctrl+Alt+Shift+R||1|first",
                    "Second|Global|Ctrl+Alt+Shift+Q||1|second")
        app = self.start()
        target = self.target()
        self.focus(app, target.title)

        for key in ("ctrl", "alt", "shift"):
            self.desktop.key_down(key)
        self.desktop.key("r")
        time.sleep(0.3)
        self.desktop.key("q")
        time.sleep(0.3)
        for key in ("shift", "alt", "ctrl"):
            self.desktop.key_up(key)

        self.assertEqual(self.wait_text(target, "first"), "first")
        self.settle(1.5)
        self.assertEqual(target.chars(), "first", "\n".join(target.log.lines()))

    # --- Window Title macros

    def test_a_window_title_macro_types_a_hot_key_combination_into_its_window(self):
        """Its keystrokes are the program's own: the library lets them pass even when they
        form an active hot key, though no hot-key handshake started the macro."""
        self.macros("Hot|Global|Ctrl+Alt+Shift+R||1|never",
                    "Arrive|Global|windowtitle|TPW Target|1|a<CTLD><ALTD><SHFD>r<SHFU><ALTU><CTLU>b")
        self.start()
        target = self.target()
        self.assertTrue(wait_until(lambda: "b" in target.chars(), 15.0), "\n".join(target.log.lines()))
        self.assertIn("WM_KEYDOWN", target.key_events(VK_R))
        self.settle(1.0)
        self.assertNotIn("never", target.chars())

    def test_ctrl_break_stops_a_window_title_macro(self):
        self.macros("Arrive|Global|windowtitle|TPW Target|1|a<DELAY:04.00>b")
        app = self.start()
        target = self.target()
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 15.0))
        self.focus(app, target.title)
        self.desktop.key("ctrl+Break")
        self.assertIsNotNone(app.probe.wait_window("Macro Abort"), "no abort message")
        app.probe.close("Macro Abort")
        # The window comes to the front again after the message and its macro starts anew;
        # the aborted one never typed its "b".
        self.settle(3.0)
        self.assertNotIn("b", target.chars())

    # --- hot keys between clicks and focus changes

    def test_every_hot_key_press_plays_between_clicks_and_focus_changes(self):
        """A macro that typed while the system still held the hot key's Alt lost its first
        character to a menu accelerator: every press must type its letter."""
        self.macros("Are|Global|Ctrl+Alt+Shift+R||1|r", "Queue|Global|Ctrl+Alt+Shift+Q||1|q")
        app = self.start()
        left = self.target("TPW Left")
        right = self.target("TPW Right")
        self.assertTrue(app.probe.move(left.title, 20, 300, 400, 250))
        self.assertTrue(app.probe.move(right.title, 560, 300, 400, 250))

        expected = {left.title: "", right.title: ""}
        for press in range(30):
            window = left if press % 2 == 0 else right
            key, letter = (HOT_KEY, "r") if press % 4 < 2 else (OTHER_KEY, "q")
            if press % 3 == 0:
                self.focus(app, window.title)                     # focus set by the window manager
            else:
                x = 220 if window is left else 760
                self.desktop.click(x, 420)                        # focus by a click into the window
                self.assertTrue(wait_until(lambda: app.probe.foreground()[1] == window.title, 5.0))
                self.desktop.focus(window.title)
            self.desktop.key(key)
            expected[window.title] += letter
            self.assertTrue(
                wait_until(lambda: window.chars() == expected[window.title], 10.0),
                "press %d (%s into %s) was lost: %r\n%s" % (press, key, window.title, window.chars(),
                                                           "\n".join(window.log.lines()[-12:])))
        self.assertEqual(left.chars(), expected[left.title])
        self.assertEqual(right.chars(), expected[right.title])

    # --- the process

    def test_two_starts_at_once_leave_one_instance(self):
        self.macros("Report|Global|Ctrl+Alt+Shift+R||1|report")
        first = self.keep(self._tapwright())
        second = self.keep(self._tapwright())
        self.assertIsNotNone(first.wait_main_window())
        # One of them forwards its command line and ends; the other stays.
        self.assertTrue(wait_until(lambda: not (first.running() and second.running()), 20.0),
                        "both starts became first instances")
        self.assertTrue(first.running() or second.running())

    def test_logging_off_and_then_closing_ends_cleanly(self):
        """Logging off sends WM_ENDSESSION, and the window may still get its close afterwards:
        the second shutdown must find everything released, not read it."""
        app = self.start()
        self.assertEqual(app.probe.send(app.caption(), 0x0016, 1, 0), 0)  # WM_ENDSESSION, ending
        self.assertTrue(app.close(), "the program did not end after WM_ENDSESSION and Terminate")
        self.assertEqual(app.process.returncode, 0)

    def _tapwright(self):
        return Tapwright(self.program)

    def test_the_window_comes_back_where_it_was_with_the_taskbar_at_the_top(self):
        app = self.start()
        self.assertTrue(app.probe.work_area(0, 40, 1024, 768), "could not move the work area")
        self.addCleanup(app.probe.work_area, 0, 0, 1024, 768)
        self.assertTrue(app.probe.move(app.caption(), 200, 150, 500, 400))
        placed = app.probe.rect(app.caption())
        self.assertIsNotNone(placed)
        self.assertTrue(app.close())

        again = self.start()
        self.assertEqual(again.probe.rect(again.caption()), placed)


if __name__ == "__main__":
    unittest.main()
