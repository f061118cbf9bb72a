"""Popup-menu macros under Wine: the hot key shows "Choose A Macro", a number key
plays its item into the window that was in front, Escape plays nothing, a
nested menu opens after the first closes; the top-window menu and its warning."""

import os
import shutil
import unittest

import harness
from harness import Probe, TargetProgram, WineProgram, hold_accessible, read_accessible, wait_until, windows_path
from product import ProductTestCase, ensure_setting, make_macro_file

MENU_KEY = "ctrl+alt+shift+m"
TOP_KEY = "ctrl+alt+shift+t"
MENU = "Choose A Macro"


class PopupMenus(ProductTestCase):
    def setUp(self):
        super().setUp()
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "Menu|Popup|Ctrl+Alt+Shift+M||1||menu=2,3,4,99|typekey=N30",
            "First|Global|none||1|first",
            "Second|Global|none||1|second",
            "Inner|Popup|none||1||menu=5|typekey=N10",
            "Scoped|Window|none|TPW Target|1|scoped",
            "Top|System|Ctrl+Alt+Shift+T|4|1|",
            "Icons|Popup|Ctrl+Alt+Shift+I||1||menu=3,2|typekey=N22",
        ])
        self.app = self.start()
        self.target = self.keep(TargetProgram(self.tools))

    def press_in_target(self, *keys):
        self.assertTrue(self.app.probe.front(self.target.title))
        self.desktop.focus(self.target.title)
        self.desktop.key(*keys)

    def focus_menu(self):
        """Waits for the menu and puts the keyboard on it; returns its handle."""
        shown = self.app.probe.wait_window(MENU)
        self.assertIsNotNone(shown, "the menu did not appear")
        # The menu takes the activation itself, a moment after it appears; a key pressed before
        # that goes to the window still in front, as it would for a user that quick.
        self.assertTrue(wait_until(lambda: self.app.probe.foreground()[1] == MENU, 10.0), "the menu was not activated")
        self.desktop.focus(MENU)
        return shown

    def choose(self, *keys, another_menu_follows=False):
        shown = self.focus_menu()
        self.desktop.key(*keys)
        if another_menu_follows:
            # The second menu takes the first one's place: another window of the same caption.
            self.assertTrue(wait_until(lambda: self.app.probe.foreground()[0] not in (0, shown)
                                       and self.app.probe.foreground()[1] == MENU, 10.0), "no second menu")
            return
        self.assertTrue(wait_until(lambda: not self.app.probe.visible(MENU), 10.0), "the menu did not close")

    def test_number_keys_play_their_item_into_the_window_in_front(self):
        self.press_in_target(MENU_KEY)
        self.choose("0")
        self.assertEqual(self.wait_text(self.target, "first"), "first")

        self.press_in_target(MENU_KEY)
        self.choose("1")
        self.assertEqual(self.wait_text(self.target, "firstsecond"), "firstsecond")

    def test_escape_and_keys_beyond_the_items_play_nothing(self):
        self.press_in_target(MENU_KEY)
        self.focus_menu()
        self.desktop.key("5")  # three items: nothing to choose
        self.settle()
        self.assertTrue(self.app.probe.visible(MENU))
        # A screen reader hears each row's key and text, though the rows are drawn by us.
        rows = read_accessible("list", MENU, "ListBox")
        self.assertIsNotNone(rows, "the rows could not be read")
        self.assertEqual([r[4] for r in rows if r[0] == "child"],
                         ["0 First, GLOBAL", "1 Second, GLOBAL", "2 Inner, Popup Menu"])
        self.assertIn(["role", "33"], rows)
        # A reader that keeps the rows' object past the window's end gets an error, and the
        # program goes on.
        reader = hold_accessible(MENU, "ListBox")
        try:
            self.assertEqual(reader.stdout.readline().split(), ["count", "3"])
            self.choose("Escape")
            out, _ = reader.communicate(timeout=60)
        finally:
            if reader.poll() is None:
                reader.kill()
                reader.wait()
        after = out.split()
        self.assertEqual(after[0], "after", out)
        self.assertTrue(all(int(hr, 16) & 0x80000000 for hr in after[1:]), out)
        self.settle(1.5)
        self.assertEqual(self.target.chars(), "")
        self.press_in_target(MENU_KEY)
        self.choose("0")
        self.assertEqual(self.wait_text(self.target, "first"), "first")

    def test_nested_menu_opens_after_the_first_closes(self):
        self.press_in_target(MENU_KEY)
        self.choose("2", another_menu_follows=True)
        self.choose("0")
        self.assertEqual(self.wait_text(self.target, "scoped"), "scoped")

    def test_icon_grid_takes_no_number_keys_and_its_buttons_choose(self):
        self.press_in_target("ctrl+alt+shift+i")
        self.focus_menu()
        self.desktop.key("1")
        self.settle()
        self.assertTrue(self.app.probe.visible(MENU), "a number key chose in the icon grid")
        names = read_accessible("names", MENU, "Button")
        self.assertIsNotNone(names, "the buttons could not be read")
        self.assertEqual([n[2] for n in names], ["Second", "First", "Cancel"])
        self.choose("space")  # the first button has the focus
        self.assertEqual(self.wait_text(self.target, "second"), "second")

    def test_top_window_menu_lists_the_macros_of_the_window_in_front(self):
        self.press_in_target(TOP_KEY)
        self.choose("0")
        self.assertEqual(self.wait_text(self.target, "scoped"), "scoped")

    def test_top_window_menu_warns_when_no_macro_matches(self):
        other = self.keep(TargetProgram(self.tools, "TPW Other"))
        self.assertTrue(self.app.probe.front(other.title))
        self.desktop.focus(other.title)
        self.desktop.key(TOP_KEY)
        self.assertIsNotNone(self.app.probe.wait_window("Warning"), "no warning")
        self.assertFalse(self.app.probe.visible(MENU))


class MenuAfterStartupAndTypeKey(ProductTestCase):
    """The report's macro file: a start-up macro and a TypeKey play into notepad, then the
    menu's hot key; its key "0" plays the first item into notepad, with the main window
    shown or the program in the tray, with the menu brought to the front or not."""

    NOTEPAD = "Untitled - Notepad"
    FILE = [
        "Startup Note|Window|timed|Notepad|1|Started.|sched=type:0",
        "Signature|Global|typekey||1|Best regards|typekey=sig",
        "Pick|Popup|Ctrl+Alt+Shift+R||1||menu=4,5|typekey=N30|icon=MENU",
        "First Item|Global|none||1|One",
        "Second Item|Global|none||1|Two",
    ]

    def notepad_text(self, app):
        return (app.probe.text(self.NOTEPAD) or "").replace("\r\r\n", "\r\n")

    def wait_notepad(self, app, expected, timeout=20.0):
        wait_until(lambda: self.notepad_text(app) == expected, timeout)
        return self.notepad_text(app)

    def test_number_key_plays_the_first_item_into_notepad(self):
        cases = [("main window shown", False, False), ("main window shown, menu focused", False, True),
                 ("in the tray, menu focused", True, True)]
        for name, tray, focus_menu in cases:
            with self.subTest(name):
                self._remove_settings()
                if tray:
                    ensure_setting("Misc", "Use Tray", "Yes")
                make_macro_file(self.program_file("TAPWR.TPW"), self.FILE)
                notepad = self.keep(WineProgram("notepad"))
                try:
                    self.play_the_report(notepad, focus_menu, tray)
                finally:
                    notepad.kill()

    def play_the_report(self, notepad, focus_menu, tray):
        app = self.start()
        try:
            # The main window takes the keyboard when it is first shown: notepad is brought
            # forward after that. Before it, notepad could stay the foreground window while "sig"
            # went to the program, and the TypeKey's Backspaces erased "ed." of "Started.".
            # Under load Wine sometimes never hands the foreground over from notepad: then there is
            # no late activation to wait for, and the check below of the exact text still tells.
            if not tray:
                app.wait_activated(self.desktop, timeout=10.0)
            self.assertIsNotNone(app.probe.wait_window(self.NOTEPAD))
            self.assertTrue(app.probe.front(self.NOTEPAD))
            self.desktop.focus(self.NOTEPAD)
            self.assertEqual(self.wait_notepad(app, "Started."), "Started.", "the start-up macro did not play")
            self.settle()
            self.desktop.type("sig")
            # Exactly the abbreviation is erased: "sig" reached notepad before its three Backspaces.
            typed = "Started.Best regards"
            self.assertEqual(self.wait_notepad(app, typed), typed, "the TypeKey did not replace what was typed")
            self.settle()
            self.assertEqual(self.notepad_text(app), typed)

            self.desktop.key("ctrl+alt+shift+r")
            self.assertIsNotNone(app.probe.wait_window(MENU), "the menu did not appear")
            self.assertTrue(wait_until(lambda: app.probe.visible(MENU), 10.0))
            if focus_menu:
                self.desktop.focus(MENU)
            self.desktop.key("0")
            self.assertTrue(wait_until(lambda: not app.probe.visible(MENU), 10.0), "the key 0 chose nothing")
            self.assertEqual(self.wait_notepad(app, typed + "One"), typed + "One")
        finally:
            app.close()
            app.kill()


class BuildMacroMenu(ProductTestCase):
    """"Build Macro Menu" shown on its own by the test program tpwdialog.exe, over
    four macros of which the second is a system macro."""

    def test_added_macros_become_the_menu_and_system_macros_are_not_offered(self):
        tools = self.programs_folder()
        shutil.copy2(os.path.join(harness.TEST_PROGRAMS, "tpwdialog.exe"), tools)
        log = os.path.join(tools, "dialog.log")
        self.keep(WineProgram(os.path.join(tools, "tpwdialog.exe"), [windows_path(log), "menu"], cwd=tools))
        probe = Probe(tools)
        self.assertIsNotNone(probe.wait_window("Build Macro Menu"), "the dialog did not open")
        self.assertTrue(wait_until(lambda: probe.visible("Build Macro Menu"), 10.0))
        self.settle()
        self.desktop.focus("Build Macro Menu")

        self.desktop.type("Tools")
        self.desktop.key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down", "alt+a", "alt+a", "alt+o")

        def read():
            try:
                with open(log, encoding="latin-1") as f:
                    return f.read().strip() or None
            except FileNotFoundError:
                return None
        self.assertEqual(wait_until(read, 10.0), "updated items:1,3 tray:N style:3 name:Tools")


if __name__ == "__main__":
    unittest.main()
