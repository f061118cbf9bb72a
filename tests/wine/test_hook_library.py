"""TPWHOOK.DLL under Wine: tpwhost.exe plays the program, tpwtarget.exe the
program the user types into, xdotool the user."""

import os
import time
import unittest

from harness import HostProgram, Probe, TargetProgram, WineProgram, WineTestCase, wait_until, windows_path

CAPS_LOCK_BIT = 0x8000
VK_R, VK_F, VK_Z = 0x52, 0x46, 0x5A
VK_CANCEL, VK_PAUSE, VK_EXECUTE, VK_MASK = 0x03, 0x13, 0x2B, 0xE8
CTRL_ALT_SHIFT_R = 257
CTRL_SHIFT_F = 101
ALT_R = 65
CTRL_LEFT_MOUSE = 701
CTRL_RIGHT_MOUSE = 708
# A point inside the target's edit control (its window is at 300,200, 420x260).
TARGET_POINT = (500, 350)


class HookLibraryTest(WineTestCase):

    def setUp(self):
        super().setUp()
        folder = self.programs_folder()
        self.probe = Probe(folder)
        # The library's journal of its hook operations (read by the tests that need it).
        self.journal = os.path.join(folder, "hook-journal.txt")
        os.environ["TPWHOOK_JOURNAL"] = windows_path(self.journal)
        self.addCleanup(os.environ.pop, "TPWHOOK_JOURNAL", None)
        self.host = self.keep(HostProgram(folder))
        for command in ("up init", "hook keyboard", "hook mouse", "hook cbt"):
            self.host.command(command)
        self.target = self.keep(TargetProgram(folder))
        self.assertTrue(self.probe.front(self.target.title))
        self.desktop.focus(self.target.title)

    # --- helpers

    def use_hot_key(self, code, in_use=1):
        self.host.command("keyinuse %d %d" % (code, in_use))
        self.host.command("up keys")

    def set_macro_in_use(self, value):
        self.host.command("macroinuse %d" % value)
        self.host.command("up inuse")

    def settle(self):
        """Types a marker and waits until the target has it: every key before it has been delivered."""
        before = self.target.chars().count("z")
        self.desktop.type("z")
        self.assertTrue(wait_until(lambda: self.target.chars().count("z") > before, 5),
                        "the target did not receive the marker key")

    def assert_target_never_saw(self, virtual_key):
        self.assertEqual([], self.target.key_events(virtual_key))

    # --- window reports

    def test_foreground_changes_and_new_programs_are_reported(self):
        self.assertTrue(self.probe.front("TPW Host"))
        self.assertTrue(wait_until(lambda: (self.host.hwnd, 0) in self.host.messages("UM_FOREGROUND"), 5))

        self.assertTrue(self.probe.front(self.target.title))
        self.assertTrue(wait_until(lambda: (self.target.hwnd, 0) in self.host.messages("UM_FOREGROUND"), 5))

        programs_before = len(self.host.messages("UM_PROGRAMS"))
        self.keep(TargetProgram(self.folder, title="TPW Target B"))
        self.assertTrue(wait_until(lambda: len(self.host.messages("UM_PROGRAMS")) > programs_before, 5))

    def test_caps_lock_toggles_are_reported(self):
        self.desktop.key("Caps_Lock")
        first = self.host.wait_message("UM_CAPSLOCK", 1)
        self.desktop.key("Caps_Lock")
        both = self.host.wait_message("UM_CAPSLOCK", 2)
        self.assertEqual(2, len(both))
        self.assertIn(first[0][0], (0, 1))
        self.assertEqual(1 - first[0][0], both[1][0])

    # --- hot keys

    def test_hot_key_in_use_is_swallowed_and_reported(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        self.desktop.type("a")
        self.desktop.key("ctrl+alt+shift+r")
        self.settle()

        self.assert_target_never_saw(VK_R)
        self.assertEqual([(CTRL_ALT_SHIFT_R, self.target.hwnd)], self.host.messages("UM_HOTKEY"))

    def test_hot_key_carries_caps_lock_state(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        self.desktop.key("Caps_Lock")
        caps_on = self.host.wait_message("UM_CAPSLOCK")[0][0] == 1
        try:
            self.desktop.key("ctrl+alt+shift+r")
            reports = self.host.wait_message("UM_HOTKEY")
            expected = CTRL_ALT_SHIFT_R | (CAPS_LOCK_BIT if caps_on else 0)
            self.assertEqual([(expected, self.target.hwnd)], reports)
        finally:
            self.desktop.key("Caps_Lock")
            self.host.wait_message("UM_CAPSLOCK", 2)

    def test_hot_key_not_in_use_reaches_the_target(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R, in_use=0)
        self.desktop.key("ctrl+alt+shift+r")
        self.settle()

        self.assertEqual(["WM_KEYDOWN", "WM_KEYUP"], self.target.key_events(VK_R))
        self.assertEqual([], self.host.messages("UM_HOTKEY"))

    def test_alt_hot_key_is_masked_before_alt_is_released(self):
        self.use_hot_key(ALT_R)
        self.desktop.key("alt+r")
        self.settle()

        self.assert_target_never_saw(VK_R)
        self.assertEqual([(ALT_R, self.target.hwnd)], self.host.messages("UM_HOTKEY"))
        # The target sees another key between Alt's press and release, so it
        # does not take the lone Alt as a call for its menu.
        self.assertIn("WM_SYSKEYDOWN", self.target.key_events(VK_MASK))

    def test_mouse_hot_key_is_swallowed_and_reported(self):
        self.use_hot_key(CTRL_LEFT_MOUSE)
        self.desktop.click(*TARGET_POINT, button=1, modifiers=("ctrl",))
        self.assertEqual([(CTRL_LEFT_MOUSE, self.target.hwnd)], self.host.wait_message("UM_HOTKEY"))

    def test_swapped_mouse_buttons_name_the_logical_button(self):
        self.use_hot_key(CTRL_RIGHT_MOUSE)
        self.host.command("mouseswapped 1")
        self.host.command("up capture")
        self.desktop.click(*TARGET_POINT, button=1, modifiers=("ctrl",))
        self.assertEqual([(CTRL_RIGHT_MOUSE, self.target.hwnd)], self.host.wait_message("UM_HOTKEY"))

    def test_second_window_takes_every_combination_while_it_is_used(self):
        self.host.command("usesecond 1")
        self.host.command("up window2")
        self.desktop.key("ctrl+shift+f")
        self.settle()

        self.assert_target_never_saw(VK_F)
        self.assertEqual([(CTRL_SHIFT_F, 0)], self.host.messages("UM_HOTKEYENTRY", window="second"))
        self.assertEqual([], self.host.messages("UM_HOTKEY"))

    # --- the MacroInUse handshake

    def test_macro_in_use_passes_its_keys_until_the_execute_key(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        self.set_macro_in_use(1)
        # The playing macro's own keystrokes, even the hot key's combination, pass.
        for command in ("injectdown 0x11", "injectdown 0x12", "injectdown 0x10", "inject 0x52",
                        "injectup 0x10", "injectup 0x12", "injectup 0x11"):
            self.host.command(command)
        self.settle()
        self.assertEqual(["WM_KEYDOWN", "WM_KEYUP"], self.target.key_events(VK_R))
        self.assertEqual([], self.host.messages("UM_HOTKEY"))
        # The user's own hot key is still the program's: swallowed and reported.
        self.desktop.key("ctrl+alt+shift+r")
        self.assertEqual(1, len(self.host.wait_message("UM_HOTKEY")))
        self.assertEqual(["WM_KEYDOWN", "WM_KEYUP"], self.target.key_events(VK_R))

        self.host.command("inject 0x2B")
        self.assertEqual(1, len(self.host.wait_message("UM_NOTINUSE")))
        self.assertEqual(1, len(self.host.wait_message("UM_WAITDONE")))
        self.settle()
        self.assert_target_never_saw(VK_EXECUTE)

        # The library cleared its own copy: the hot key works as before.
        self.desktop.key("ctrl+alt+shift+r")
        self.assertEqual([(CTRL_ALT_SHIFT_R, self.target.hwnd)] * 2, self.host.wait_message("UM_HOTKEY", 2))

    def test_the_programs_own_keys_pass_whatever_started_the_macro(self):
        """Without the handshake (a Window Title macro, a handshake a time-out ended) the program's
        tagged keys still pass; another program's injected hot key is the program's to judge."""
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        for command in ("injectdown 0x11", "injectdown 0x12", "injectdown 0x10", "inject 0x52",
                        "injectup 0x10", "injectup 0x12", "injectup 0x11"):
            self.host.command(command)
        self.settle()
        self.assertEqual(["WM_KEYDOWN", "WM_KEYUP"], self.target.key_events(VK_R))
        self.assertEqual([], self.host.messages("UM_HOTKEY"))

        for command in ("foreigndown 0x11", "foreigndown 0x12", "foreigndown 0x10", "foreign 0x52",
                        "foreignup 0x10", "foreignup 0x12", "foreignup 0x11"):
            self.host.command(command)
        self.assertEqual([(CTRL_ALT_SHIFT_R, self.target.hwnd)], self.host.wait_message("UM_HOTKEY"))
        self.settle()
        self.assertEqual(["WM_KEYDOWN", "WM_KEYUP"], self.target.key_events(VK_R))

    def test_the_hot_keys_modifiers_going_up_are_reported(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        self.desktop.key("ctrl+alt+shift+r")
        self.assertEqual(1, len(self.host.wait_message("UM_HOTKEY")))
        self.assertEqual(1, len(self.host.wait_message("UM_MODIFIERSUP")))

    def test_ctrl_break_aborts_only_while_a_macro_is_in_use(self):
        self.desktop.key("ctrl+Break")
        self.settle()
        self.assertEqual([], self.host.messages("UM_ABORT"))
        self.assertIn("WM_KEYDOWN", self.target.key_events(VK_CANCEL))

        self.set_macro_in_use(1)
        seen_before = len(self.target.events())
        self.desktop.key("ctrl+Break")
        self.assertEqual(1, len(self.host.wait_message("UM_ABORT")))
        self.settle()
        later = [value for _, value in self.target.events()[seen_before:]]
        self.assertNotIn(VK_CANCEL, later)
        self.assertNotIn(VK_PAUSE, later)

    # --- input never waits for the program

    def test_typing_flows_while_the_program_thread_is_blocked(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        start = self.host.send_command("sleep 5000")
        blocked_at = time.monotonic()
        self.desktop.key("ctrl+alt+shift+r")
        self.desktop.type("hello")
        self.assertTrue(wait_until(lambda: "hello" in (self.probe.text(self.target.title) or ""), 4))
        self.assertLess(time.monotonic() - blocked_at, 5.0)
        self.assertEqual([], self.host.messages("UM_HOTKEY"), "the host answered while it should be asleep")

        self.host.wait_done("sleep 5000", start)
        self.assert_target_never_saw(VK_R)
        self.assertEqual([(CTRL_ALT_SHIFT_R, self.target.hwnd)], self.host.wait_message("UM_HOTKEY"))

    # --- removing the hooks

    def test_unhooked_keyboard_swallows_nothing(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        self.host.command("unhook keyboard")
        self.desktop.key("ctrl+alt+shift+r")
        self.settle()

        self.assertEqual(["WM_KEYDOWN", "WM_KEYUP"], self.target.key_events(VK_R))
        self.assertEqual([], self.host.messages("UM_HOTKEY"))

    def test_rehooking_after_unhook_works(self):
        self.use_hot_key(CTRL_ALT_SHIFT_R)
        for command in ("unhook keyboard", "unhook mouse", "unhook cbt", "hook keyboard"):
            self.host.command(command)
        self.desktop.key("ctrl+alt+shift+r")
        self.assertEqual([(CTRL_ALT_SHIFT_R, self.target.hwnd)], self.host.wait_message("UM_HOTKEY"))


    # --- another program's hook left behind

    def test_each_hot_key_after_a_hooking_program_ends_is_reported_once(self):
        """Raw input reports the keys the system no longer gives our hook: the first sets the
        hooks again, the hot key among them is reported once (never by both the check and the
        hook), and the hooks are not set again for every key."""
        self.use_hot_key(CTRL_ALT_SHIFT_R)

        rounds = (("", 4), ("hello", 2))
        reports = 0
        for typed, count in rounds:
            for _ in range(count):
                hooker = self.keep(WineProgram(os.path.join(self.folder, "tpwhooker.exe"), ["TPW Hooker"]))
                self.assertIsNotNone(self.probe.wait_window("TPW Hooker"))
                self.assertTrue(self.probe.front("TPW Hooker"))
                self.desktop.focus("TPW Hooker")
                self.desktop.type("busy")
                self.probe.close("TPW Hooker")
                self.assertTrue(wait_until(lambda: not hooker.running(), 10.0))
                self.assertTrue(self.probe.front(self.target.title))
                self.desktop.focus(self.target.title)
                if typed:
                    self.desktop.type(typed)
                self.desktop.key("ctrl+alt+shift+r")
                reports += 1
                self.settle()
                time.sleep(0.3)
                self.assertEqual([(CTRL_ALT_SHIFT_R, self.target.hwnd)] * reports, self.host.messages("UM_HOTKEY"))

        with open(self.journal, encoding="latin-1") as f:
            lines = f.read().splitlines()
        rehooks = [line for line in lines if line.startswith("Rehook ")]
        self.assertGreaterEqual(len(rehooks), reports)
        # Wine may skip the first keys after a reinstall too; still a few per round, not one per key.
        self.assertLessEqual(len(rehooks), 3 * reports, "\n".join(lines))
        self.assertGreaterEqual(len([line for line in lines if line.startswith("HookBack ")]), reports)


if __name__ == "__main__":
    unittest.main()
