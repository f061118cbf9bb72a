"""The main window under Wine with real input: the macro list's type-ahead and menus
remove a macro and renumber the popup menu that lists it, a right click on a column
header re-sorts and is saved, a screen reader reads the list's rows and selection and the
picture buttons' names from another process, Tools > Mouse Locator starts PTFINDER.EXE, whose window
follows the pointer's position, the context-menu keys open Quick Info, Settings switches to the tray, Place On Desktop makes a
shortcut whose start plays the macro in the running instance, and Add Macro builds a
popup menu on a pressed hot key that then plays. Printing goes through Wine's PostScript
driver on printers of our own that print into a file (Wine here has no printer of its own):
each copy is printed once, Printer Setup's printer and settings are used by the next print,
and "Print to file" asks for the file."""

import glob
import os
import re
import subprocess
import unittest

from harness import SHOTS_DIR, TEST_PROGRAMS, TargetProgram, hold_accessible, read_accessible, wait_until
from product import ProductTestCase, ensure_setting, list_macro_file, make_macro_file, read_settings

MACROS = [
    "Menu|Popup|Ctrl+Alt+Shift+M||1||menu=2,3,5|typekey=N30",
    "Alpha|Global|Ctrl+Alt+Shift+A||1|alpha",
    "Zebra|Global|typekey||1|zebra|typekey=zeb",
    "Delta|Window|windowtitle|Nothing Here|1|delta",
    "Echo|Window|Ctrl+Alt+Shift+E|TPW Target|1|echo",
    "Linked|Global|none||1|linked",
    "Old Signature|Global|typekey||0|Regards|typekey=sig",
    "Save All|Program|Ctrl+Alt+Shift+S|NOTEPAD.EXE|1|save",
]


# Window coordinates in the grid, below the caption, the menu bar, the page tabs and the tool
# buttons: the middle of the first macro row, and the row numbers' and Activation's columns.
FIRST_ROW_Y = 128
ROWS_TOP, ROWS_HEIGHT = 121, 150
ROW_NUMBERS_X, ROW_NUMBERS_WIDTH = 16, 22
ACTIVATION_X, ACTIVATION_WIDTH = 64, 120
NICKNAME_BORDER_X, HEADER_Y = 454, 110


def crop_signature(shot, x, y, width, height):
    """A digest of the pixels of one part of a screenshot."""
    return subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                           "-format", "%#", "info:"], check=True, capture_output=True, text=True).stdout


class MainWindow(ProductTestCase):
    def setUp(self):
        super().setUp()
        self.file = self.program_file("TAPWR.TPW")
        make_macro_file(self.file, MACROS)
        self.app = self.start()
        self.caption = self.app.caption()

    def focus(self, title):
        """The desktop may not take the focus in its first moments: try again."""
        for _ in range(20):
            try:
                self.desktop.focus(title)
                return
            except subprocess.CalledProcessError:
                self.settle()
        self.desktop.focus(title)

    def in_list(self, *keys, text=None):
        """Real keys into the main window, whose list has the focus."""
        self.focus(self.caption)
        if text:
            self.desktop.type(text)
        if keys:
            self.desktop.key(*keys)

    def answer(self, title_wait=1.0, key="Return"):
        self.settle(title_wait)
        self.desktop.key(key)

    def records(self):
        """The file's records; None while the file is being replaced."""
        try:
            return list_macro_file(self.file)
        except subprocess.CalledProcessError:
            return None

    def test_remove_renumbers_the_popup_menu_that_listed_the_macro(self):
        before = self.records()
        self.assertEqual(before[0][6], "items:2,3,5")
        # "zeb" selects the TypeKey macro (record 3) by its activation text.
        self.in_list("alt+m", "r", text="zeb")
        self.answer()  # "Are you sure you want to remove the TypeKey "zeb"?"
        self.answer()  # it is in a popup menu: asked again
        self.assertTrue(wait_until(lambda: len(self.records() or before) == len(before) - 1, 10.0), "nothing removed")
        records = self.records()
        self.assertEqual(records[0][6], "items:2,4")
        self.assertNotIn("Zebra", [r[1] for r in records])
        self.assertEqual(records[2][1], "Delta")

    def test_answering_no_keeps_the_macro_and_the_menu(self):
        before = self.records()
        self.in_list("alt+m", "r", text="zeb")
        self.answer()
        self.answer(key="n")  # No to the popup-menu question
        self.settle(1.5)
        self.assertEqual(self.records(), before)

    def test_right_click_on_the_nickname_header_sorts_and_is_saved(self):
        self.focus(self.caption)
        self.settle(1.0)
        left, top = [int(v) for v in self.app.probe.run("rect", self.caption)[1].split()[:2]]
        # The header's place depends on the theme's caption and menu bar: step down from below
        # the page tabs and the tool buttons (whose tooltips would cover it) until the click
        # lands on it.
        for y in range(top + 90, top + 122, 4):
            self.desktop.click(left + 258, y, button=3)
            if wait_until(lambda: read_settings().get(("Misc", "Primary Sort")) == "213", 0.6):
                break
        # The file is rewritten key by key: a read may meet it half written.
        self.assertTrue(wait_until(lambda: read_settings().get(("Misc", "Primary Sort")) == "213", 5.0))
        # Already sorted by nickname: a second click changes nothing.
        self.desktop.click(left + 258, y, button=3)
        self.settle()
        self.assertTrue(wait_until(lambda: read_settings().get(("Misc", "Primary Sort")) == "213", 5.0))
        self.screenshot("sorted-by-nickname")

    def test_right_click_on_a_row_shows_quick_info_and_keeps_the_selection(self):
        self.in_list(text="zeb")
        left, top = [int(v) for v in self.app.probe.run("rect", self.caption)[1].split()[:2]]
        self.desktop.click(left + 300, top + FIRST_ROW_Y, button=3)  # the first row
        self.assertIsNotNone(self.app.probe.wait_window("Quick Info"), "no Quick Info")
        self.focus("Quick Info")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not self.app.probe.visible("Quick Info"), 10.0))
        # Still the TypeKey macro: Remove asks about it.
        self.in_list("alt+m", "r")
        self.answer(key="n")
        self.settle()
        self.assertEqual(len(self.records()), len(MACROS) + 4)

    def read_grid(self):
        """The list as a screen reader reads it: {"role", "count", "rows": [(id, role, state, name,
        description)], "tops": [row tops], "selection", "focus"}."""
        lines = read_accessible("list", self.caption, "TapwrightMacroGrid")
        self.assertIsNotNone(lines, "the list could not be read from another process")
        grid = {"rows": [], "tops": []}
        for line in lines:
            if line[0] == "child":
                grid["rows"].append((int(line[1]), int(line[2]), int(line[3], 16), line[4], line[5]))
            elif line[0] == "location":
                grid["tops"].append(int(line[3]))
            elif line[0] in ("role", "count", "selection", "focus"):
                grid[line[0]] = int(line[1])
        return grid

    def test_a_screen_reader_reads_the_rows_and_follows_the_selection(self):
        selected, focused = 0x2, 0x4
        records = list_macro_file(self.file)
        self.focus(self.caption)
        self.settle(1.0)
        grid = self.read_grid()
        self.assertEqual(grid["role"], 33)  # a list
        self.assertEqual(grid["count"], len(records))
        rows = grid["rows"]
        self.assertEqual([r[0] for r in rows], list(range(1, len(records) + 1)))
        self.assertTrue(all(r[1] == 34 for r in rows), "not every row is a list item")
        # The name is the row number, the description the other columns by their headers.
        self.assertEqual([r[3] for r in rows], [str(n) for n in range(1, len(records) + 1)])
        described = {}
        for row in rows:
            parts = dict(part.split(": ", 1) for part in re.split(r", (?=(?:Activation|Nickname|Scope): )", row[4]))
            self.assertEqual(list(parts), ["Activation", "Nickname", "Scope"], row[4])
            described[parts["Nickname"]] = parts
        self.assertEqual(sorted(described), sorted(r[1] for r in records))
        for record in records:
            parts = described[record[1]]
            # The file's listing writes "TypeKey: zeb" where the list shows "zeb", and adds
            # "(If Running)" and the system macro's number to the scope the list shows.
            self.assertEqual(parts["Activation"], record[3].replace("TypeKey: ", ""), record)
            self.assertTrue(record[4].startswith(parts["Scope"]), (record, parts))
        # Hot keys first by name: the same order the list draws.
        self.assertEqual(described["Alpha"], {"Activation": "Ctrl+Alt+Shift+A", "Nickname": "Alpha",
                                              "Scope": "GLOBAL"})
        self.assertEqual(rows[0][4], "Activation: Ctrl+Alt+Shift+A, Nickname: Alpha, Scope: GLOBAL")
        tops = grid["tops"]
        self.assertEqual(len(tops), len(rows))
        self.assertTrue(len({b - a for a, b in zip(tops, tops[1:])}) == 1 and tops[1] > tops[0], tops)
        self.assertEqual((grid["selection"], grid["focus"]), (1, 1))
        self.assertEqual([bool(r[2] & selected) for r in rows], [True] + [False] * (len(rows) - 1))
        self.assertTrue(rows[0][2] & focused)

        # A reader hears the selection and the focus move to the next row.
        listener = hold_accessible(self.caption, "TapwrightMacroGrid", "events", 6000)
        try:
            self.assertEqual(listener.stdout.readline().strip(), "ready")
            self.in_list("Down")
            out, _ = listener.communicate(timeout=60)
        finally:
            if listener.poll() is None:
                listener.kill()
                listener.wait()
        events = [line.split("\t")[1:] for line in out.splitlines() if line.startswith("event")]
        self.assertIn(["selection", "2"], events, out)
        self.assertIn(["focus", "2"], events, out)
        self.in_list("Up")

        # The keyboard moves the selection; the reader follows it.
        for keys, expected in ((("Down",), 2), (("End",), len(records)), (("Home", "Down", "Down"), 3)):
            self.in_list(*keys)
            self.assertTrue(wait_until(lambda: self.read_grid()["selection"] == expected, 10.0), keys)
            grid = self.read_grid()
            self.assertEqual(grid["focus"], expected)
            self.assertEqual([r[0] for r in grid["rows"] if r[2] & selected], [expected])

        # The picture buttons of the Quick Wizards page are named by their faces.
        names = {int(n[0]): n[2] for n in read_accessible("names", self.caption, "Button") or []}
        wizards = {i: names.get(1700 + i) for i in range(1, 28)}
        self.assertEqual(wizards[1], "Type Text and Keystrokes")
        self.assertEqual(wizards[8], "Connect Network")
        self.assertEqual(wizards[18], "Web Sweepstakes")
        self.assertEqual(wizards[27], "Single Macro Command")
        self.assertNotIn(None, wizards.values())
        self.assertEqual(len(set(wizards.values())), 27, wizards)
        self.assertNotIn("-", names.values(), "a button without a name")

    def test_the_context_menu_keys_open_quick_info_for_the_selected_row(self):
        for keys in (("shift+F10",), ("Menu",)):
            self.in_list(*keys, text="zeb")
            self.assertIsNotNone(self.app.probe.wait_window("Quick Info"), "no Quick Info from %s" % keys)
            self.focus("Quick Info")
            self.desktop.key("Return")
            self.assertTrue(wait_until(lambda: not self.app.probe.visible("Quick Info"), 10.0))
        # The selection stayed on the TypeKey macro: Remove asks about it.
        self.in_list("alt+m", "r")
        self.answer(key="n")
        self.settle()
        self.assertEqual(len(self.records()), len(MACROS) + 4)

    def test_settings_tray_mode_is_saved_and_hides_to_the_tray(self):
        self.in_list("alt+o", "t")
        self.assertIsNotNone(self.app.probe.wait_window("Settings"), "no Settings dialog")
        self.focus("Settings")
        self.desktop.key("alt+s", "Return")
        self.assertTrue(wait_until(lambda: read_settings().get(("Misc", "Use Tray")) == "Yes"
                                   and read_settings().get(("Misc", "Use Hide")) == "No", 10.0))
        # In tray mode the window goes to the tray when another program comes to the front.
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(self.app.probe.front(target.title))
        self.assertTrue(wait_until(
            lambda: self.app.probe.run("visible", self.caption)[1].strip() == "0", 10.0))

    def test_desktop_shortcut_plays_the_macro_in_the_running_instance(self):
        self.in_list("alt+m", "p", text="none")  # "Linked" is the only macro without activation
        self.answer()  # "DeskTop Icon Added."
        users = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users")
        links = []
        self.assertTrue(wait_until(lambda: links.extend(
            glob.glob(os.path.join(users, "*", "[Dd]esktop", "Linked.LNK"))) or links, 10.0), "no shortcut")
        for link in links:
            self.addCleanup(os.remove, link)
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(self.app.probe.front(target.title))
        subprocess.run(["wine", "start", "/unix", links[0]], check=True, timeout=60, capture_output=True)
        self.assertEqual(self.wait_text(target, "linked"), "linked")

    def test_add_builds_a_popup_menu_on_the_pressed_hot_key_and_it_plays(self):
        self.in_list("alt+m", "a")
        self.assertIsNotNone(self.app.probe.wait_window("Add Macro"), "no Add Macro form")
        self.focus("Add Macro")
        # The hot-key field has the focus and takes every key combination, Alt+P too: a click
        # outside it is handed on to the control under the pointer.
        left, top = [int(v) for v in self.app.probe.run("rect", "Add Macro")[1].split()[:2]]
        self.desktop.click(left + 285, top + 79)  # "&Popup Menu"
        # The hot-key field has the focus: pressing the key names it instead of playing a macro.
        self.settle()
        self.desktop.key("ctrl+alt+shift+k")
        self.settle()
        self.desktop.click(left + 148, top + 433)  # "&Build Menu"
        self.assertIsNotNone(self.app.probe.wait_window("Build Macro Menu"), "no menu builder")
        self.assertTrue(wait_until(lambda: self.app.probe.visible("Build Macro Menu"), 10.0))
        self.settle()
        self.focus("Build Macro Menu")
        self.desktop.type("Quick")
        self.desktop.key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down", "alt+a", "alt+a", "alt+o")
        before = len(MACROS) + 4  # the system macros join the file at its first load
        self.assertTrue(wait_until(lambda: len(self.records() or []) == before + 1, 10.0), "no macro added")
        added = self.records()[-1]
        self.assertEqual(added[1:4], ["Quick", "PopupMenu", "Ctrl+Alt+Shift+K"])
        first_item = int(added[6].split(":")[1].split(",")[0])
        expected = MACROS[first_item - 1].split("|")[5]

        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(self.app.probe.front(target.title))
        self.focus(target.title)
        self.desktop.key("ctrl+alt+shift+k")
        self.assertIsNotNone(self.app.probe.wait_window("Choose A Macro"), "the new menu did not appear")
        self.focus("Choose A Macro")
        self.desktop.key("0")
        self.assertEqual(self.wait_text(target, expected), expected)

    def test_copy_gives_a_copy_its_own_hot_key_and_it_plays(self):
        self.in_list("alt+m", "y", text="ctrl+alt+shift+a")
        self.assertIsNotNone(self.app.probe.wait_window("Copy Hot Key"), "no copy form")
        self.focus("Copy Hot Key")
        self.settle()
        self.desktop.key("ctrl+alt+shift+b")  # named in the field, not played
        self.settle()
        self.desktop.key("Return")
        count = len(MACROS) + 4
        self.assertTrue(wait_until(lambda: len(self.records() or []) == count + 1, 10.0), "no copy")
        self.assertEqual(self.records()[-1][1:4], ["Alpha", "Global", "Ctrl+Alt+Shift+B"])
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(self.app.probe.front(target.title))
        self.focus(target.title)
        self.desktop.key("ctrl+alt+shift+b")
        self.assertEqual(self.wait_text(target, "alpha"), "alpha")

    def test_copy_to_a_typekey_trades_the_key_field_for_the_name_field(self):
        form = "Copy Hot Key"
        self.in_list("alt+m", "y", text="ctrl+alt+shift+a")
        self.assertIsNotNone(self.app.probe.wait_window(form), "no copy form")
        self.focus(form)
        self.settle()
        key_fields = [edit[4] for edit in self.app.probe.children(form, "Edit")]
        self.assertEqual(len(key_fields), 1, "the hot-key field alone at first")
        # The hot-key field takes every key combination, Alt+T too: the radio button is clicked.
        left, top, right, bottom, _ = self.app.probe.children(form, "Button")[1]  # "&TypeKey"
        self.desktop.click((left + right) // 2, (top + bottom) // 2)

        def name_field():
            edits = self.app.probe.children(form, "Edit")
            return edits if len(edits) == 1 and edits[0][4] not in key_fields else None

        self.assertTrue(wait_until(name_field, 10.0), self.app.probe.children(form, "Edit"))
        left, top, right, bottom, _ = name_field()[0]
        self.desktop.click((left + right) // 2, (top + bottom) // 2)
        self.desktop.type("cpy")
        self.desktop.key("Return")
        count = len(MACROS) + 4
        self.assertTrue(wait_until(lambda: len(self.records() or []) == count + 1, 10.0), "no copy")
        self.assertEqual(self.records()[-1][1:4], ["Alpha", "Global", "TypeKey: cpy"])

    def test_modify_directly_and_the_scripting_editor_change_the_selected_macro(self):
        # "ctrl+alt+shift+a" selects Alpha by its activation text; Macros > Modify Directly.
        self.in_list("alt+m", "d", text="ctrl+alt+shift+a")
        editor = "Modify Hot Key  (GLOBAL)"
        self.assertIsNotNone(self.app.probe.wait_window(editor), "no keystroke editor")
        self.settle()
        self.focus(editor)
        self.desktop.key("alt+k", "e")  # Keys > End at the caret (the start); the memo has the focus
        self.desktop.type("new ")
        self.desktop.key("alt+u")
        self.assertTrue(wait_until(lambda: not self.app.probe.visible(editor), 10.0), "the editor stayed open")
        count = len(MACROS) + 4
        self.assertEqual(len(self.records() or []), count, "a macro was added or lost")

        # The same macro in the scripting editor, saved unchanged, keeps the change.
        self.in_list("alt+m", "s")
        script_editor = "Macro Scripting Editor  (GLOBAL)"
        self.assertIsNotNone(self.app.probe.wait_window(script_editor), "no scripting editor")
        self.settle()
        self.focus(script_editor)
        self.desktop.key("alt+v")
        self.assertTrue(wait_until(lambda: not self.app.probe.visible(script_editor), 10.0))

        # The hook is back and the hot key plays the changed script.
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(self.app.probe.front(target.title))
        self.focus(target.title)
        self.desktop.key("ctrl+alt+shift+a")
        self.assertEqual(self.wait_text(target, "new alpha"), "new alpha")

    def test_rename_of_a_system_macro_sets_its_key_in_system_hot_keys(self):
        self.in_list("alt+m", "m", text="ctrl+alt+shift+w")  # "Activate Tapwright"
        self.assertIsNotNone(self.app.probe.wait_window("System Hot Keys"), "no System Hot Keys")
        self.focus("System Hot Keys")
        self.settle()
        self.desktop.key("ctrl+alt+shift+a")  # Alpha, a Global macro, holds it
        self.settle(1.0)
        self.assertTrue(self.app.probe.visible("Error"), "a Global macro's key was taken")
        self.focus("Error")
        self.desktop.key("Return")
        self.settle()
        self.focus("System Hot Keys")
        self.desktop.key("ctrl+alt+shift+q")
        self.settle()
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not self.app.probe.visible("System Hot Keys"), 10.0))
        system = [r for r in self.records() if r[1] == "Activate Tapwright"][0]
        self.assertEqual(system[3], "Ctrl+Alt+Shift+Q")

    def test_sort_order_dialog_moves_nickname_first(self):
        self.in_list("alt+m", "o")
        self.assertIsNotNone(self.app.probe.wait_window("Sort Order"), "no Sort Order dialog")
        self.focus("Sort Order")
        self.settle()
        # The Primary Sort list has the focus: choose "Nickname", press "Up", then "&Ok".
        self.desktop.key("Down", "Tab", "space", "alt+o")
        # The settings are written key by key: wait for the whole of them.
        self.assertTrue(wait_until(lambda: read_settings().get(("Misc", "Primary Sort")) == "213"
                                   and read_settings().get(("Misc", "Activation Sort")) == "12345", 10.0))

    def test_appearance_refuses_a_bad_width_and_stores_a_good_one(self):
        self.in_list("alt+o", "a")
        self.assertIsNotNone(self.app.probe.wait_window("Appearance"), "no Appearance dialog")
        self.focus("Appearance")
        self.settle()
        self.desktop.key("End", "shift+Home", "BackSpace")
        self.desktop.type("0")
        self.desktop.key("Return")
        self.assertIsNotNone(self.app.probe.wait_window("Error"), "no refusal")
        self.focus("Error")
        self.desktop.key("Return")
        self.settle()
        self.assertIsNone(read_settings().get(("Main Window", "Col 1 Width")))
        self.focus("Appearance")
        self.desktop.key("End", "shift+Home", "BackSpace")
        self.desktop.type("200")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: read_settings().get(("Main Window", "Col 1 Width")) == "200", 10.0))

    def test_output_writes_the_macros_in_list_order(self):
        self.in_list("alt+f", "u")
        self.assertIsNotNone(self.app.probe.wait_window("Output Macros To File"), "no output dialog")
        self.focus("Output Macros To File")
        self.settle()
        self.desktop.key("alt+o")
        title = "Write Hot Key Definitions to File"
        self.assertIsNotNone(self.app.probe.wait_window(title), "no save dialog")
        self.focus(title)
        self.settle()
        out = self.program_file("OUT.TXT")
        self.desktop.type(self.win_path(out))
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: os.path.exists(out) and os.path.getsize(out) > 0, 10.0), "no file")
        self.settle()
        with open(out, "rb") as f:
            text = f.read().decode("latin-1")
        # Sorted by activation: Alpha's hot key first; the popup menu has no "Text: " line.
        self.assertTrue(text.startswith("Icon: (Default Icon)\r\nHot Key: Ctrl+Alt+Shift+A\r\nName: Alpha\r\n"
                                        "Scope: GLOBAL\r\nText: alpha\r\n\r\n"), text[:200])
        self.assertIn("Icon: (Default Menu Icon)\r\nHot Key: Ctrl+Alt+Shift+M\r\nName: Menu\r\n"
                      "Scope: Popup Menu\r\n\r\n", text)
        self.assertIn("Window Title\r\nName: Delta\r\nWindow: Nothing Here, If Active\r\nText: delta\r\n", text)

    def test_new_file_and_the_recent_file_that_brings_the_old_one_back(self):
        self.in_list("alt+f", "n")
        title = "New Tapwright File"
        self.assertIsNotNone(self.app.probe.wait_window(title), "no save dialog")
        self.focus(title)
        self.settle()
        new = self.program_file("NEW.TPW")
        self.desktop.type(self.win_path(new))
        self.desktop.key("Return")
        self.assertIsNotNone(self.app.wait_main_window("NEW"), "the new file is not open")
        self.assertEqual(len(self.records_of(new)), 4)  # the system macros alone
        self.assertTrue(wait_until(lambda: (read_settings().get(("Misc", "Last File 1")) or "").upper()
                                   == self.win_path(self.file).upper(), 10.0))
        self.focus(self.app.caption("NEW"))
        self.desktop.key("alt+f", "1")
        self.assertIsNotNone(self.app.wait_main_window("TAPWR"), "the recent file did not open")
        self.assertTrue(wait_until(lambda: (read_settings().get(("Misc", "Last File 1")) or "").upper()
                                   == self.win_path(new).upper(), 10.0))

    def records_of(self, path):
        return list_macro_file(path)

    def test_the_grid_scrolls_sideways_under_the_fixed_row_numbers(self):
        left, top = self.app.probe.rect(self.caption)[:2]
        # Narrower than the columns: the grid gets a horizontal scroll bar.
        self.assertTrue(self.app.probe.move(self.caption, left, top, 330, 460))
        self.in_list(text="zeb")
        self.settle(1.0)

        def parts(name):
            shot = self.screenshot(name)
            return (crop_signature(shot, left + ROW_NUMBERS_X, top + ROWS_TOP, ROW_NUMBERS_WIDTH, ROWS_HEIGHT),
                    crop_signature(shot, left + ACTIVATION_X, top + ROWS_TOP, ACTIVATION_WIDTH, ROWS_HEIGHT))

        numbers, activations = parts("grid-before")
        self.in_list(*["Right"] * 6)
        self.settle(1.0)
        scrolled_numbers, scrolled_activations = parts("grid-scrolled")
        self.assertEqual(scrolled_numbers, numbers, "the row numbers moved")
        self.assertNotEqual(scrolled_activations, activations, "the columns did not scroll")
        self.in_list(*["Left"] * 6)
        self.settle(1.0)
        self.assertEqual(parts("grid-back"), (numbers, activations))

    def test_a_double_click_on_a_row_opens_the_scripting_editor_for_it(self):
        left, top = self.app.probe.rect(self.caption)[:2]
        self.focus(self.caption)
        self.settle(1.0)
        self.desktop.move_pointer(left + 300, top + FIRST_ROW_Y + 17)  # the second row: Echo, Window-scoped
        self.desktop._xdotool("click", "--repeat", "2", "--delay", "100", "1")
        editor = "Macro Scripting Editor  (Window Title: TPW Target)"
        self.assertIsNotNone(self.app.probe.wait_window(editor), "no scripting editor for the clicked row")
        self.app.probe.close(editor)
        self.assertTrue(wait_until(lambda: not self.app.probe.visible(editor), 10.0))

    def test_dragging_a_column_border_stores_its_width(self):
        left, top = self.app.probe.rect(self.caption)[:2]
        self.focus(self.caption)
        self.settle(1.0)
        y = top + HEADER_Y
        self.desktop.move_pointer(left + NICKNAME_BORDER_X, y)
        self.desktop._xdotool("mousedown", "1")
        for x in range(NICKNAME_BORDER_X - 10, NICKNAME_BORDER_X - 51, -10):
            self.desktop.move_pointer(left + x, y)
            self.settle(0.2)
        self.desktop._xdotool("mouseup", "1")
        # One read gives both answers: the file is rewritten key by key, and a second read may
        # meet it half written.
        width = wait_until(lambda: (lambda w: w if w not in (None, "239") else None)(
            read_settings().get(("Main Window", "Col 2 Width"))), 10.0)
        self.assertIsNotNone(width, "no width stored")
        self.assertLessEqual(abs(int(width) - 189), 3)

    def test_quick_wizards_page_turns_editing_off_and_opens_a_wizard(self):
        before = self.records()
        self.in_list("ctrl+Tab")  # the list hands Ctrl+Tab to the page control
        self.settle()
        # "Cop&y Macro" and "&Remove Macro" are off on this page: their letters do nothing.
        self.in_list("alt+m", "y")
        self.settle(1.0)
        self.assertFalse(self.app.probe.visible("Copy Hot Key"), "Copy ran on the wizards page")
        self.desktop.key("Escape", "Escape")
        self.in_list("alt+m", "r")
        self.settle(1.0)
        self.assertFalse(self.app.probe.visible("Delete"), "Remove ran on the wizards page")
        self.desktop.key("Escape", "Escape")
        self.assertEqual(self.records(), before)

        # Back and forth by the tabs' letters; the first picture button has the focus.
        self.in_list("alt+a")
        self.settle()
        self.in_list("alt+q")
        self.settle(1.0)
        path = self.screenshot("quick-wizards")
        shots = SHOTS_DIR
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["cp", path, os.path.join(shots, "quick-wizards.png")], check=True)
        self.in_list("Return")
        wizard = "Quick Wizard: Type Text and Keystrokes"
        self.assertIsNotNone(self.app.probe.wait_window(wizard), "the button opened no wizard")
        self.settle()
        self.focus(wizard)
        self.desktop.key("Escape")
        self.assertTrue(wait_until(lambda: not self.app.probe.visible(wizard), 10.0), "the wizard stayed open")
        self.assertEqual(self.records(), before)
        # Tab goes on to the next button, and Space presses it.
        self.in_list("Tab", "space")
        paste = "Quick Wizard: Paste Text or Graphic"
        self.assertIsNotNone(self.app.probe.wait_window(paste), "Tab and Space opened no wizard")
        self.settle()
        self.focus(paste)
        self.desktop.key("Escape")
        self.assertTrue(wait_until(lambda: not self.app.probe.visible(paste), 10.0), "the wizard stayed open")

        # On the Macros page the items work again.
        self.in_list("alt+a")
        self.settle()
        self.in_list("alt+m", "y", text="ctrl+alt+shift+a")
        self.assertIsNotNone(self.app.probe.wait_window("Copy Hot Key"), "Copy stayed off")
        self.app.probe.close("Copy Hot Key")  # its hot-key field would take Escape as a key
        self.assertTrue(wait_until(lambda: not self.app.probe.visible("Copy Hot Key"), 10.0))

    def test_tools_mouse_locator_starts_and_shows_where_the_pointer_is(self):
        probe = self.app.probe
        # Away from the desktop's corner, so that window and screen positions differ.
        box = probe.rect(self.caption)
        self.assertTrue(probe.move(self.caption, 70, 45, box[2] - box[0], box[3] - box[1]))
        self.assertTrue(wait_until(lambda: probe.rect(self.caption)[:2] == (70, 45)))
        self.in_list("alt+t", "l")  # Tools > Mouse Locator
        self.assertIsNotNone(probe.wait_window("Mouse Locator", 15000), "PTFINDER.EXE did not start")
        self.addCleanup(probe.close, "Mouse Locator")
        self.assertEqual(probe.foreground()[1], self.caption)
        left, top = 70, 45
        for x, y in ((300, 220), (470, 360)):
            before = probe.cursor()
            self.desktop.move_pointer(x, y)
            # The desktop may sit anywhere on the X screen: the Windows position is the probe's.
            self.assertTrue(wait_until(lambda: probe.cursor() not in (None, before)), "the pointer did not move")
            at = probe.cursor()
            expected = "Screen:  X %d,  Y %d\nWindow:  X %d,  Y %d" % (at[0], at[1], at[0] - left, at[1] - top)

            def shown():
                return (probe.statics("Mouse Locator") or "").replace("\r", "")
            self.assertTrue(wait_until(lambda: expected in shown(), timeout=10),
                            "shown %r, expected %r" % (shown(), expected))
            # It follows the pointer: beside it, never under it.
            def beside(box):
                near = box[0] - 40 <= at[0] <= box[2] + 40 and box[1] - 40 <= at[1] <= box[3] + 40
                return near and not (box[0] <= at[0] < box[2] and box[1] <= at[1] < box[3])
            self.assertTrue(wait_until(lambda: beside(probe.rect("Mouse Locator")), timeout=10),
                            "the locator at %r, the pointer at %r" % (probe.rect("Mouse Locator"), at))

    def test_screenshot_of_the_list(self):
        self.in_list(text="zeb")
        self.settle()
        path = self.screenshot("main-window")
        shots = SHOTS_DIR
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["cp", path, os.path.join(shots, "main-window.png")], check=True)


class LetterPanel(ProductTestCase):
    def test_every_letter_button_has_its_place_beside_the_list(self):
        path = self.program_file("TAPWR.TPW")
        make_macro_file(path, MACROS)
        ensure_setting("Main Window", "Use Speed", "No")
        app = self.start()
        caption = app.caption()
        left, top = app.probe.rect(caption)[:2]
        for _ in range(20):
            try:
                self.desktop.focus(caption)
                break
            except subprocess.CalledProcessError:
                self.settle()
        self.settle(1.0)
        self.desktop.click(left + 527, top + 304)  # "Deacti&vate Macro", fifth of "Change Macro"
        self.assertTrue(wait_until(lambda: list_macro_file(path)[1][5] != "active", 10.0), "Alpha is still active")
        self.desktop.click(left + 527, top + 364)  # "R&emove Macro", last, in "Delete Macro"
        self.assertIsNotNone(app.probe.wait_window("Delete"), "no question from Remove")
        self.screenshot("letter-panel")
        self.desktop.focus("Delete")
        self.desktop.key("n")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Delete"), 10.0))
        self.assertEqual(len(list_macro_file(path)), len(MACROS) + 4)


class BrowseMode(ProductTestCase):
    def test_browse_mode_offers_no_command_that_changes_macros(self):
        path = self.program_file("TAPWR.TPW")
        make_macro_file(path, MACROS)
        app = self.start("/B", wait_file=None)
        caption = app.caption() + "    (Browse Mode)"
        self.assertIsNotNone(app.probe.wait_window(caption), "no browse-mode caption")
        before = list_macro_file(path)
        for _ in range(20):
            try:
                self.desktop.focus(caption)
                break
            except subprocess.CalledProcessError:
                self.settle()
        # The wizards add macros: their buttons are off. Back on the Macros page the editing
        # items stay off.
        self.desktop.key("alt+q")
        self.settle()
        self.desktop.key("Return", "space")
        self.settle(1.5)
        self.assertFalse(app.probe.visible("Quick Wizard: Type Text and Keystrokes"), "a wizard opened")
        self.desktop.key("alt+a")
        self.settle()
        self.desktop.type("zeb")
        self.desktop.key("alt+m", "r")  # "&Remove Macro" is disabled
        for _ in range(2):  # what would answer both of Remove's questions
            self.settle(1.0)
            self.desktop.key("Return")
        self.settle(1.0)
        self.assertEqual(list_macro_file(path), before)
        self.assertTrue(app.probe.visible(caption))
        # The options that change how macros are typed are off too, on the menu and when the
        # command arrives some other way.
        self.desktop.focus(caption)
        self.desktop.key("alt+o", "k")  # "Type&Keys"
        self.settle(1.5)
        self.assertFalse(app.probe.visible("TypeKey Options"), "TypeKey options open from the menu")
        self.desktop.key("Escape", "Escape")
        app.probe.post(caption, 0x0111, 1005, 0)  # the TypeKeys command itself
        self.settle(1.5)
        self.assertFalse(app.probe.visible("TypeKey Options"), "TypeKey options open on the command")
        app.probe.post(caption, 0x0111, 1002, 0)  # Terminate
        self.assertTrue(wait_until(lambda: not app.running(), 20.0))

    def test_strict_browse_mode_keeps_the_recent_files_and_the_scheduler_off(self):
        make_macro_file(self.program_file("TAPWR.TPW"), MACROS)
        other = self.program_file("OTHER.TPW")
        make_macro_file(other, MACROS)
        ensure_setting("Misc", "Last File 1", self.win_path(other))
        app = self.start("/BA", wait_file=None)
        caption = app.caption() + "    (Browse All Mode)"
        self.assertIsNotNone(app.probe.wait_window(caption), "no browse-all caption")
        for _ in range(20):
            try:
                self.desktop.focus(caption)
                break
            except subprocess.CalledProcessError:
                self.settle()
        self.desktop.key("alt+f", "1")  # the recent file's entry, off
        self.settle(1.5)
        self.desktop.key("Escape", "Escape")
        app.probe.post(caption, 0x0111, 1021, 0)  # the same entry's command
        app.probe.post(caption, 0x0111, 1007, 0)  # "&Timer Interval" in the Scheduler menu
        self.settle(2.0)
        self.assertFalse(app.probe.visible(app.caption("OTHER") + "    (Browse All Mode)"), "the recent file opened")
        self.assertTrue(app.probe.visible(caption))
        self.assertFalse(app.probe.visible("Scheduler Frequency"), "the scheduler's interval dialog opened")
        app.probe.post(caption, 0x0111, 1002, 0)  # Terminate
        self.assertTrue(wait_until(lambda: not app.running(), 20.0))



def printer_output(name):
    """The file a test printer prints into, inside the prefix (the printers last for the whole run)."""
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", "tpwprint", name + ".ps")


def printed_job(path):
    """(pages, copies the driver was asked for, orientation, paper) of a finished PostScript job, or None."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
    except FileNotFoundError:
        return None
    if "%%EOF" not in text:
        return None
    copies = re.search(r"%cupsJobTicket: copies=(\d+)", text)
    orientation = re.search(r"%%Orientation: (\w+)", text)
    paper = re.search(r"%cupsJobTicket: media=(\w+)", text)
    return (len(re.findall(r"^%%Page: ", text, re.M)), int(copies.group(1)) if copies else 1,
            orientation.group(1) if orientation else None, paper.group(1) if paper else None)


class Printing(ProductTestCase):
    """The macro list printed through Wine's PostScript driver into a file, on printers of our own."""

    PRINTERS = ("Tapwright Test Printer", "Tapwright Second Printer")

    def setUp(self):
        super().setUp()
        os.makedirs(os.path.dirname(printer_output("x")), exist_ok=True)
        for name in reversed(self.PRINTERS):  # the first one ends as the default
            self.remove_output(name)
            self.addCleanup(self.remove_output, name)
            result = subprocess.run(["wine", os.path.join(TEST_PROGRAMS, "tpwprinter.exe"), "add", name,
                                     self.win_path(printer_output(name))],
                                    stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
            self.assertEqual(result.returncode, 0, "could not install %s" % name)
        self.file = self.program_file("TAPWR.TPW")
        make_macro_file(self.file, MACROS)
        self.app = self.start()
        self.caption = self.app.caption()

    @staticmethod
    def remove_output(name):
        try:
            os.remove(printer_output(name))
        except FileNotFoundError:
            pass

    def focus(self, title):
        """A window just shown may not take the X focus at once: try again."""
        for _ in range(20):
            try:
                self.desktop.focus(title)
                return
            except (subprocess.CalledProcessError, RuntimeError):
                self.settle()
        self.desktop.focus(title)

    def dialog(self, keys, title):
        self.focus(self.caption)
        self.desktop.key(*keys)
        self.assertIsNotNone(self.app.probe.wait_window(title), "no %s dialog" % title)
        self.focus(title)
        self.settle()

    def wait_job(self, name):
        return wait_until(lambda: printed_job(printer_output(name)), 30.0)

    def test_copies_are_printed_once(self):
        self.dialog(("alt+f", "p"), "Print")
        self.desktop.key("alt+c", "ctrl+a")
        self.desktop.type("3")
        self.desktop.key("Return")
        job = self.wait_job(self.PRINTERS[0])
        self.assertIsNotNone(job, "nothing printed")
        # One page a copy: the driver makes the three copies, the program prints the list once.
        self.assertEqual(job[:2], (1, 3))

    def test_printer_setup_chooses_the_printer_and_settings_of_the_next_print(self):
        self.dialog(("alt+f", "s"), "Print Setup")
        # The list of printers has the focus: the second printer comes first by name.
        self.desktop.key("Home")
        self.settle()
        self.desktop.key("alt+a", "alt+z", "End")
        self.settle()
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not self.app.probe.visible("Print Setup"), 10.0))
        self.dialog(("alt+f", "p"), "Print")
        self.desktop.key("Return")
        job = self.wait_job(self.PRINTERS[1])
        self.assertIsNotNone(job, "nothing printed on the printer chosen in Printer Setup")
        self.assertEqual(job, (1, 1, "Landscape", "Letter"))
        self.assertFalse(os.path.exists(printer_output(self.PRINTERS[0])))

    def test_print_to_file_asks_for_the_file_and_prints_into_it(self):
        self.dialog(("alt+f", "p"), "Print")
        self.desktop.key("alt+l", "Return")  # "Print to fi&le"
        title = "Print to File"
        self.assertIsNotNone(self.app.probe.wait_window(title), "no question for the file")
        self.focus(title)
        self.settle()
        out = self.program_file("LIST.PS")
        self.desktop.type(self.win_path(out))
        self.desktop.key("Return")
        self.assertIsNotNone(wait_until(lambda: printed_job(out), 30.0), "nothing printed into the file")
        self.assertFalse(os.path.exists(printer_output(self.PRINTERS[0])))


if __name__ == "__main__":
    unittest.main()
