"""The quick wizards driven with the keyboard as a user would: the wizard window on its
own (tpwwizard.exe over a made-up macro file), and inside TAPWRT.EXE."""

import os
import shutil
import subprocess
import unittest

import harness
from harness import Desktop, Probe, WineProgram, read_accessible, wait_until, windows_path
from product import TPWFILE, ProductTestCase, list_macro_file, make_macro_file, read_settings

TEXT_WIZARD = "Quick Wizard: Type Text and Keystrokes"
FILE_WIZARD = "Quick Wizard: File Management"
SETUP = "Quick Wizard: Set Up The Program For The First Time"
DATE_WIZARD = "Quick Wizard: Type Date or Time"
SHOTS = harness.SHOTS_DIR


def keep_shot(name):
    """A screenshot kept under SHOTS_DIR for a look, whose path the pixel checks read."""
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, "wizard-%s.png" % name)
    Desktop.screenshot(path)
    return path


def colours(path, box):
    """How many colours the screenshot holds inside (left, top, right, bottom): 1 for a plain area."""
    left, top, right, bottom = box
    out = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                          "+repage", "-format", "%k", "info:"], check=True, capture_output=True, timeout=30).stdout
    return int(out.decode().strip())


def exported_schedule(path, nickname):
    """{key: value} of tpwfile's "schedule" line of the macro with that nickname."""
    out = subprocess.run([TPWFILE, "export", path], check=True, capture_output=True, timeout=30).stdout
    current = None
    for line in out.decode("latin-1").splitlines():
        if line.startswith("  nickname "):
            current = line[len("  nickname "):]
        elif line.startswith("  schedule ") and current == nickname:
            return dict(part.strip().split(" ", 1) for part in line[len("  schedule "):].split(";"))
    return None


class WizardWindow(ProductTestCase):
    """tpwwizard.exe: the code-0 hot key is taken by a global macro and one popup menu exists."""

    def open_wizard(self, kind, title, *extra):
        tools = self.programs_folder()
        shutil.copy2(os.path.join(harness.TEST_PROGRAMS, "tpwwizard.exe"), tools)
        self.log = os.path.join(tools, "wizard-%d.log" % kind)
        self.keep(WineProgram(os.path.join(tools, "tpwwizard.exe"), [windows_path(self.log), str(kind)] + list(extra),
                              cwd=tools))
        self.probe = Probe(tools)
        self.assertIsNotNone(self.probe.wait_window(title), "the wizard did not open")
        self.assertTrue(wait_until(lambda: self.probe.visible(title), 10.0))
        self.settle()
        self.desktop.focus(title)

    def result(self):
        def read():
            try:
                with open(self.log, encoding="latin-1") as f:
                    text = f.read()
                    return text if text.endswith("\n") and len(text) > 10 else None
            except FileNotFoundError:
                return None
        text = wait_until(read, 15.0)
        self.assertIsNotNone(text, "the wizard did not close")
        fields = {}
        for line in text.splitlines():
            key, _, value = line.partition("=")
            fields[key] = value if _ else True
        return fields

    def shot(self, name):
        if os.environ.get("TPW_SHOTS"):
            self.settle()
            Desktop.screenshot("/tmp/wiz-%s.png" % name)

    def answer(self, title, key):
        self.assertIsNotNone(self.probe.wait_window(title), "no %s box" % title)
        self.desktop.focus(title)
        self.desktop.key(key)
        self.assertTrue(wait_until(lambda: not self.probe.visible(title), 10.0))

    def test_type_text_with_a_taken_hot_key_and_a_popup_menu_page(self):
        self.open_wizard(1, TEXT_WIZARD)
        self.desktop.key("alt+n")               # introduction
        self.shot("1")
        self.desktop.type("hello world")
        self.desktop.key("alt+n", "alt+n")      # text, then "Hot Key"
        self.shot("2")
        self.desktop.key("Tab", "Down")         # the list's first row: taken by a global macro
        self.desktop.key("alt+n")
        self.shot("3")
        self.answer("Warning", "n")             # No: the page stays
        self.desktop.focus(TEXT_WIZARD)
        self.desktop.key("Down", "alt+n")       # a free key
        self.shot("4")
        self.desktop.key("alt+n")               # all programs
        self.shot("5")
        self.desktop.key("alt+n")               # popup menu: No
        self.shot("6")
        self.desktop.type("Greeting")
        self.desktop.key("Return")              # Finish
        fields = self.result()
        self.assertIn("added", fields)
        self.assertEqual(fields["script"], "hello world")
        self.assertEqual(fields["code"], "1")
        self.assertEqual(fields["kind"], "1")
        self.assertEqual(fields["nickname"], "Greeting")
        self.assertEqual(fields["join"], "0")

    def test_none_goes_on_with_alt_n(self):
        """"N&one" has its own letter, so Alt+N on page 2 is "Next" even after choosing it."""
        self.open_wizard(1, TEXT_WIZARD, "bypass")
        self.desktop.type("x")
        self.desktop.key("alt+n", "alt+o", "alt+n")
        self.desktop.key("alt+y", "Tab", "Down", "alt+n")   # page 9: Yes, the menu "Tools"
        self.desktop.type("Menu item")
        self.desktop.key("Return")
        fields = self.result()
        self.assertEqual(fields["code"], "30000")
        self.assertEqual(fields["join"], "2")
        self.assertEqual(fields["nickname"], "Menu item")

    def test_cancel_makes_nothing(self):
        self.open_wizard(1, TEXT_WIZARD)
        self.desktop.key("alt+n")
        self.desktop.type("abc")
        self.desktop.key("alt+n", "Escape")
        self.assertIn("cancelled", self.result())

    def test_file_management_makes_a_folder(self):
        self.open_wizard(11, FILE_WIZARD, "bypass")
        self.desktop.key("alt+e", "alt+n")
        self.desktop.type("C:\\new folder")
        self.desktop.key("alt+n", "alt+o", "alt+n", "alt+n")
        self.desktop.type("Make it")
        self.desktop.key("Return")
        fields = self.result()
        self.assertEqual(fields["script"], "<MKDIR:C:\\new folder>")

    def test_popup_menu_takes_only_a_free_key(self):
        self.open_wizard(25, "Quick Wizard: Create Popup Menu", "bypass")
        self.desktop.key("space", "alt+n")      # the first macro into the menu
        self.desktop.key("alt+i", "alt+n")      # icons
        self.desktop.key("alt+n")               # in the tray
        self.desktop.key("Tab", "Down", "alt+n")
        self.answer("Error", "Return")          # a key of a global macro is refused outright
        self.desktop.focus("Quick Wizard: Create Popup Menu")
        self.desktop.key("Down", "alt+n")
        self.desktop.type("Menu")
        self.desktop.key("Return")
        fields = self.result()
        self.assertEqual(fields["kind"], "4")
        self.assertEqual(fields["code"], "1")
        self.assertEqual(fields["icon"], "MENU")
        self.assertEqual(fields["menu"], "Y20 items=1, tray=1")  # the reader splits at the first "="

    def test_reminder_is_a_timed_macro_named_after_its_text(self):
        self.open_wizard(10, "Quick Wizard: Create A Reminder", "bypass")
        self.desktop.type("Call Bob at noon")
        self.desktop.key("alt+n")
        self.shot("schedule")
        self.desktop.key("alt+w", "alt+n")      # weekly, Sunday at 1:00 AM
        self.desktop.key("Return")              # the nickname is the text's first ten characters
        fields = self.result()
        self.assertEqual(fields["code"], "10000")
        self.assertEqual(fields["sched"], "4")
        self.assertEqual(fields["nickname"], "Call Bob a")
        self.assertEqual(fields["script"], "<BEEP><TBOX:<HEAD:Reminder>Call Bob at noon>")

    def test_single_command_from_its_dialog(self):
        self.open_wizard(27, "Quick Wizard: Create a Single Macro Command", "bypass")
        self.desktop.key("alt+m", "alt+n")      # "&Macro Control"
        self.desktop.key("alt+d", "alt+n")      # "Insert A &Delay"
        self.desktop.key("alt+n")               # nothing chosen yet
        self.answer("Error", "Return")
        self.desktop.focus("Quick Wizard: Create a Single Macro Command")
        self.desktop.key("alt+h")
        self.shot("single")
        self.assertIsNotNone(self.probe.wait_window("Set Delay"))
        self.desktop.focus("Set Delay")
        self.desktop.type("4")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: self.probe.wait_window("Set Delay", 0) is None, 10.0))
        self.desktop.focus("Quick Wizard: Create a Single Macro Command")
        self.desktop.key("alt+n", "alt+o", "alt+n", "alt+n")
        self.desktop.type("Wait a bit")
        self.desktop.key("Return")
        fields = self.result()
        self.assertEqual(fields["script"], "<DELAY:04.00>")

    def choose_format(self, shot_name, names):
        """Checks the format page's rows (the name at the left, the sample from half the row's
        width), chooses a row with the arrow keys and gives its name."""
        self.settle()
        lists = self.probe.children(DATE_WIZARD, "ListBox")
        self.assertEqual(len(lists), 1, lists)
        left, top, right, bottom, handle = lists[0]
        path = keep_shot(shot_name)
        # The first row inside the list's edge; the scroll bar takes the right end.
        row_top, row_left, row_right = top + 2, left + 2, right - 2 - 17
        half = row_left + (row_right - row_left) // 2
        self.assertGreater(colours(path, (row_left + 2, row_top + 3, row_left + 36, row_top + 13)), 1, "no name")
        self.assertEqual(colours(path, (row_left + 90, row_top + 3, half - 4, row_top + 13)), 1,
                         "the sample is not apart from the name")
        self.assertGreater(colours(path, (half + 2, row_top + 3, half + 36, row_top + 13)), 1, "no sample")
        self.desktop.key("Down", "Down", "Down")
        self.settle()
        row = self.probe.send("#%d" % handle, 0x188, 0, 0)  # LB_GETCURSEL
        self.assertIn(row, range(1, len(names)), "no row chosen")
        return names[row]

    def test_format_pages_show_samples_and_the_chosen_formats_make_the_script(self):
        self.open_wizard(6, DATE_WIZARD, "bypass")
        self.desktop.key("alt+n")               # "D&ate and Time"
        date = self.choose_format("dates", ["MM/DD/YY", "MM-DD-YY", "MM.DD.YY", "MM/DD/YYYY"])
        self.desktop.key("alt+n", "alt+n")      # today
        time = self.choose_format("times", ["hh:mm", "hh.mm", "hh,mm", "hhmm"])
        self.desktop.key("alt+n")
        self.desktop.key("alt+o", "alt+n", "alt+n")   # none; no popup menu
        self.desktop.type("Stamp")
        self.desktop.key("Return")
        fields = self.result()
        self.assertEqual(fields["script"], "<%s{NF000}> <%s{N}>" % (date, time))

    def test_running_programs_panel_fills_the_program_field_and_page_10_shows_the_icon(self):
        # The wizard's own process is the running program chosen: another program started for the
        # test was missing from the list in some loaded runs (the name could not be read then).
        self.open_wizard(1, TEXT_WIZARD, "bypass")
        self.desktop.type("x")
        self.desktop.key("alt+n", "alt+n")      # the text, "&Hot Key"
        self.desktop.key("Tab", "Down", "Down", "alt+n")  # a free key
        self.desktop.key("alt+p", "alt+n")      # one specific program
        self.desktop.key("alt+e")               # the typed name, with its button
        self.settle()
        self.desktop.key("alt+l")               # "&List Programs Running"
        self.settle()
        keep_shot("running-programs")
        self.desktop.key("alt+o")               # nothing chosen yet
        self.assertIsNotNone(self.probe.wait_window("Error"), "no message without a choice")
        self.assertIn("No program selected.", self.probe.statics("Error") or "")
        self.answer("Error", "Return")
        self.desktop.focus(TEXT_WIZARD)
        self.desktop.key("shift+Tab", "t")      # into the list: the one name with a T
        self.desktop.key("alt+o")
        self.settle()
        self.desktop.key("alt+n", "alt+n")      # program page, popup menu: No
        self.settle()
        path = keep_shot("nickname-icon")
        buttons = [b for b in self.probe.children(TEXT_WIZARD, "Button") if b[2] - b[0] == 44 and b[3] - b[1] == 44]
        self.assertEqual(len(buttons), 1, self.probe.children(TEXT_WIZARD, "Button"))
        left, top, right, bottom, _ = buttons[0]
        self.assertGreater(colours(path, (left + 6, top + 6, right - 6, bottom - 6)), 4, "the icon button is blank")
        # Its picture is no name: a screen reader hears its purpose.
        names = {int(n[3]): n[2] for n in read_accessible("names", TEXT_WIZARD, "Button") or []}
        self.assertEqual(names.get(buttons[0][4]), "Choose Icon")
        self.desktop.type("Program only")
        self.desktop.key("Return")
        fields = self.result()
        self.assertEqual(fields["kind"], "3")
        self.assertEqual(fields["scope"], "TPWWIZARD.EXE")

    def test_sound_controls_pages_report_the_audio_device(self):
        title = "Quick Wizard: Sounds and Volume"
        self.open_wizard(17, title, "bypass")
        for down, page in ((1, "audio"), (2, "midi")):
            self.desktop.key(*["Down"] * down)  # "Adjust Audio ..." or "Adjust MIDI Sound Controls"
            self.desktop.key("alt+n")
            self.settle()
            keep_shot("sound-" + page)
            self.desktop.key("alt+y")           # "Test &Your System Sound Capabilities"
            self.assertIsNotNone(self.probe.wait_window("Audio Device"), "no report on the %s page" % page)
            self.assertIn("Supported.", self.probe.statics("Audio Device") or "")
            self.answer("Audio Device", "Return")
            self.desktop.focus(title)
            self.desktop.key("alt+b")
            self.settle()
        self.desktop.key("Up", "Up", "alt+n")   # "Play a sound"
        self.desktop.type("C:\\no such sound.wav")
        self.desktop.key("alt+p")               # "&Play It"
        self.assertIsNotNone(self.probe.wait_window("Error"), "a missing file played without a word")
        self.assertIn("Specified WAV File does not exist.", self.probe.statics("Error") or "")
        self.answer("Error", "Return")
        self.desktop.focus(title)
        self.desktop.key("Escape")
        self.assertIn("cancelled", self.result())

    def test_first_time_setup_writes_its_settings(self):
        self.open_wizard(28, SETUP, "bypass")   # the setup always opens at its welcome page
        self.desktop.key("alt+n", "alt+n")      # welcome, capabilities
        self.desktop.key("Tab")                 # from "Use Prefix Keys" into the prefix
        self.desktop.type("(")
        self.desktop.key("alt+n")
        self.answer("Error", "Return")
        self.desktop.focus(SETUP)
        self.desktop.key("BackSpace")
        self.desktop.type(";;")
        self.shot("s1")
        self.desktop.key("alt+n", "alt+n")      # TypeKeys, capture
        self.shot("s2")
        self.desktop.key("alt+p", "alt+n")      # the tray
        self.shot("s3")
        self.desktop.key("alt+l", "Return")     # Logoff item, Finish
        self.shot("s4")
        fields = self.result()
        self.assertEqual(fields["setup tray"].split()[0], "1", fields)
        self.assertIn("prefix=;;", " ".join("%s=%s" % kv for kv in fields.items()))
        self.assertEqual(fields["choices"], "0000010000")


class InTheProgram(ProductTestCase):
    shot = WizardWindow.shot

    """TAPWRT.EXE's Wizards menu, the first start's setup and DoQuickWiz's file handling."""

    NOTEPAD = "Untitled - Notepad"

    def setUp(self):
        super().setUp()
        self.macros = self.program_file("TAPWR.TPW")

    def open_from_menu(self, app, keys, title):
        main = app.caption()
        self.assertTrue(app.probe.front(main))
        self.desktop.focus(main)
        self.desktop.key(*keys)
        self.assertIsNotNone(app.probe.wait_window(title), "the wizard did not open")
        self.assertTrue(wait_until(lambda: app.probe.visible(title), 10.0))
        self.settle()
        self.desktop.focus(title)

    def file_bytes(self):
        with open(self.macros, "rb") as f:
            return f.read()

    def press_in_notepad(self, app, key):
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(self.NOTEPAD))
        self.assertTrue(app.probe.front(self.NOTEPAD))
        self.desktop.focus(self.NOTEPAD)
        self.settle()
        self.desktop.key(key)

    def test_type_text_wizard_makes_a_hot_key_macro_that_types(self):
        make_macro_file(self.macros, ["Other|Global|Ctrl+Alt+Shift+R||1|x"])
        app = self.start()
        self.open_from_menu(app, ("alt+w", "t", "t"), TEXT_WIZARD)
        self.desktop.key("alt+n")
        self.desktop.type("typed by a wizard")
        self.desktop.key("alt+n", "alt+n")      # the text; "&Hot Key"
        self.settle()                           # the entry field has the focus and takes the keys
        self.desktop.key("ctrl+alt+shift+t")    # pressed into the entry field
        self.settle()
        self.desktop.key("Tab", "alt+n")        # out of the field, which would take Alt+N as a hot key
        self.desktop.key("alt+n")               # all programs
        self.desktop.type("Wizard text")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible(TEXT_WIZARD), 10.0))
        def made():
            return [r for r in list_macro_file(self.macros) if r[1] == "Wizard text"] or None
        records = wait_until(made, 10.0)
        self.assertIsNotNone(records, list_macro_file(self.macros))
        self.assertEqual(records[0][2:7], ["Global", "Ctrl+Alt+Shift+T", "GLOBAL", "active", "17"], records)
        self.press_in_notepad(app, "ctrl+alt+shift+t")
        text = wait_until(lambda: app.probe.text(self.NOTEPAD) if app.probe.text(self.NOTEPAD) else None, 15.0)
        self.assertEqual(text, "typed by a wizard")

    def test_file_management_wizard_makes_a_folder_when_played(self):
        make_macro_file(self.macros, ["Other|Global|Ctrl+Alt+Shift+R||1|x"])
        folder = os.path.join(os.environ["WINEPREFIX"], "drive_c", "wizard-made")
        shutil.rmtree(folder, True)
        self.addCleanup(shutil.rmtree, folder, True)
        app = self.start()
        self.open_from_menu(app, ("alt+w", "p", "c"), FILE_WIZARD)
        self.desktop.key("alt+n", "alt+e", "alt+n")
        self.desktop.type("C:\\wizard-made")
        self.desktop.key("alt+n", "alt+n")      # the folder; "&Hot Key"
        self.settle()
        self.desktop.key("ctrl+alt+shift+m")
        self.settle()
        self.desktop.key("Tab", "alt+n", "alt+n")
        self.desktop.type("Make folder")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible(FILE_WIZARD), 10.0))
        self.assertFalse(os.path.isdir(folder))
        self.press_in_notepad(app, "ctrl+alt+shift+m")
        self.assertTrue(wait_until(lambda: os.path.isdir(folder), 15.0), "the macro made no folder")

    def test_capture_wizard_records_into_the_new_macro(self):
        make_macro_file(self.macros, ["Other|Global|Ctrl+Alt+Shift+R||1|x"])
        app = self.start()
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(self.NOTEPAD))
        self.open_from_menu(app, ("alt+w", "m", "c"), "Quick Wizard: Capture A Macro")
        self.desktop.key("alt+n", "alt+y", "alt+n", "alt+o", "alt+n")  # keys yes, mouse no
        self.desktop.key("alt+a", "alt+n")                                # as fast as possible
        self.settle()
        self.desktop.key("ctrl+alt+shift+k")
        self.settle()
        self.desktop.key("Tab", "alt+n")
        self.desktop.type("Recorded")
        self.desktop.key("alt+n")
        self.desktop.key("u")                                             # notepad's title, by its letter
        self.desktop.key("alt+n")
        self.shot("capture-63")
        self.desktop.key("Return")                                        # Finish: the capture starts
        self.assertTrue(wait_until(lambda: (app.probe.foreground() or (0, ""))[1] == self.NOTEPAD, 10.0),
                        app.probe.foreground())
        self.settle(1.0)
        self.desktop.type("hello")
        self.desktop.key("ctrl+alt+shift+k")                              # the macro's own key ends it
        self.settle(2.0)
        self.shot("capture-end")

        def recorded():
            return [r for r in list_macro_file(self.macros) if r[1] == "Recorded" and r[6] != "0"] or None
        records = wait_until(recorded, 15.0)
        self.assertIsNotNone(records, list_macro_file(self.macros))
        self.assertEqual(records[0][3], "Ctrl+Alt+Shift+K")
        self.assertEqual(records[0][6], "5", records)  # "hello"

    def test_sweepstakes_wizard_records_the_entry_while_hidden(self):
        from test_editors import exported_scripts
        make_macro_file(self.macros, ["Other|Global|Ctrl+Alt+Shift+R||1|x"])
        app = self.start()
        self.keep(WineProgram("notepad"))   # stands in for the browser's entry form
        self.assertIsNotNone(app.probe.wait_window(self.NOTEPAD))
        title = "Quick Wizard: Enter On-Line Sweepstakes"
        self.open_from_menu(app, ("alt+w", "w", "w"), title)
        self.desktop.key("alt+n", "alt+n", "alt+n")     # introduction, address, instructions
        self.assertIsNotNone(app.probe.wait_window("Sweepstakes Guide"), "the guide did not start")
        self.assertTrue(wait_until(lambda: not app.probe.visible(title), 10.0), "the wizard did not hide")
        self.assertTrue(app.probe.front(self.NOTEPAD))
        self.desktop.focus(self.NOTEPAD)
        self.settle()
        self.desktop.type("Ann Smith")
        self.settle()
        app.probe.post("Sweepstakes Guide", 0x0111, 1, 0)  # "&Done"
        self.assertTrue(wait_until(lambda: app.probe.visible(title), 10.0), "the wizard did not come back")
        self.desktop.focus(title)
        self.desktop.key("alt+o", "alt+n")              # page 2: none
        self.desktop.type("Sweeps")
        self.desktop.key("alt+n", "Return")             # nickname, how to use: Finish
        self.assertTrue(wait_until(lambda: not app.probe.visible(title), 10.0))
        script = wait_until(lambda: exported_scripts(self.macros).get("Sweeps"), 10.0)
        self.assertEqual(script, "<SPKEY:0050>Ann Smith<SPACE>")

    def test_schedule_spin_steps_the_minutes_the_new_macro_keeps(self):
        make_macro_file(self.macros, ["Other|Global|Ctrl+Alt+Shift+R||1|x"])
        app = self.start()
        title = "Quick Wizard: Create A Reminder"
        self.open_from_menu(app, ("alt+w", "w", "c"), title)
        self.desktop.key("alt+n")
        self.desktop.type("Stretch now")
        self.desktop.key("alt+n")               # page 3: the schedule
        # Each panel has the dialog's spin buttons: the Once day and year, the Monthly day.
        for letter, name, count in (("o", "once", 2), ("m", "monthly", 1), ("w", "weekly", 0),
                                    ("a", "startup", 0), ("d", "daily", 0)):
            self.desktop.key("alt+" + letter)
            self.settle()
            keep_shot("schedule-" + name)
            self.assertEqual(len(app.probe.children(title, "msctls_updown32")), count, name)
        self.desktop.key("alt+h")               # "&Hourly": 30 minutes after the hour
        self.settle()
        spins = app.probe.children(title, "msctls_updown32")
        self.assertEqual(len(spins), 1, spins)
        left, top, right, bottom, _ = spins[0]
        for _ in range(2):
            self.desktop.click((left + right) // 2, top + (bottom - top) // 4)   # the up arrow
            self.settle(0.3)
        self.shot("schedule-spin")
        keep_shot("schedule-spin")
        self.desktop.focus(title)
        self.desktop.key("Up")                  # the arrow keys step the field too
        self.desktop.key("alt+n")
        self.desktop.key("Return")              # the nickname is the text's start
        self.assertTrue(wait_until(lambda: not app.probe.visible(title), 10.0))
        schedule = wait_until(lambda: exported_schedule(self.macros, "Stretch no"), 10.0)
        self.assertIsNotNone(schedule, list_macro_file(self.macros))
        self.assertEqual(schedule["type"], "2", schedule)
        self.assertEqual(schedule["hourlyminute"], "33", schedule)

    def test_hot_key_field_takes_listed_keys_and_enter_goes_on(self):
        """Every combination of the hot-key list is taken while the field has the focus, Shift+Tab
        too; plain Tab and Enter are not in the list, so they leave the field and press "&Next >"."""
        make_macro_file(self.macros, ["Other|Global|Ctrl+Alt+Shift+R||1|x"])
        app = self.start()
        self.open_from_menu(app, ("alt+w", "t", "t"), TEXT_WIZARD)
        self.desktop.key("alt+n")
        self.desktop.type("x")
        self.desktop.key("alt+n", "alt+n")      # the text; "&Hot Key"
        self.settle()
        self.desktop.key("shift+Tab")
        self.assertEqual(wait_until(lambda: app.probe.text(TEXT_WIZARD) or None, 10.0), "Shift+Tab")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: "Would you like the macro to" in (app.probe.statics(TEXT_WIZARD) or ""),
                                   10.0), app.probe.statics(TEXT_WIZARD))
        self.desktop.key("Escape")
        self.assertTrue(wait_until(lambda: not app.probe.visible(TEXT_WIZARD), 10.0))

    def test_cancel_on_any_page_leaves_the_file_unchanged(self):
        make_macro_file(self.macros, ["Other|Global|Ctrl+Alt+Shift+R||1|x"])
        app = self.start()
        self.settle(1.0)
        before = self.file_bytes()  # with the system macros the first load adds
        # Keys after the text page; on page 3 the hot-key field takes every key combination,
        # so a keyboard user leaves it with Tab first.
        cases = [("text", []), ("method", ["alt+n"]),
                 ("hot key", ["alt+n", "alt+n", "ctrl+alt+shift+t", "Tab"]),
                 ("nickname", ["alt+n", "alt+o", "alt+n", "n", "i", "c", "k"])]
        for name, keys in cases:
            with self.subTest(name):
                self.open_from_menu(app, ("alt+w", "t", "t"), TEXT_WIZARD)
                self.desktop.key("alt+n")
                self.desktop.type("abc")
                if keys:
                    self.desktop.key(*keys)
                self.settle()
                self.desktop.key("Escape")
                self.assertTrue(wait_until(lambda: not app.probe.visible(TEXT_WIZARD), 10.0))
                self.assertEqual(self.file_bytes(), before)

    def test_the_500th_macro_is_made_and_the_501st_refused(self):
        # With the four system macros the first load adds: 499.
        make_macro_file(self.macros, ["M%d|Global|none||1|x" % i for i in range(495)])
        app = self.start()
        self.open_from_menu(app, ("alt+w", "t", "t"), TEXT_WIZARD)
        self.desktop.key("alt+n")
        self.desktop.type("five hundred")
        self.desktop.key("alt+n", "alt+o", "alt+n")
        self.desktop.type("Last one")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: len(list_macro_file(self.macros)) == 500, 10.0), len(list_macro_file(self.macros)))
        main = app.caption()
        self.desktop.focus(main)
        self.desktop.key("alt+w", "t", "t")
        self.assertIsNotNone(app.probe.wait_window("Error"), "the 501st was not refused")
        self.assertIsNone(app.probe.wait_window(TEXT_WIZARD, 0))
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertEqual(len(list_macro_file(self.macros)), 500)

    def test_first_start_opens_the_setup_and_finish_writes_the_settings(self):
        app = self.start(first_start=True)
        self.assertIsNotNone(app.probe.wait_window(SETUP), "the setup did not open by itself")
        self.assertTrue(wait_until(lambda: app.probe.visible(SETUP), 10.0))
        self.settle()
        self.desktop.focus(SETUP)
        self.desktop.key("alt+n", "alt+n", "alt+n", "alt+n")   # welcome, list, TypeKeys, capture
        self.desktop.key("alt+p", "alt+n")                     # the tray
        self.desktop.key("Return")                             # nothing ticked: Finish
        self.assertTrue(wait_until(lambda: not app.probe.visible(SETUP), 10.0))
        self.assertTrue(wait_until(lambda: read_settings().get(("Misc", "Use Tray")) == "Yes", 10.0), read_settings())


class ScriptingWizard(ProductTestCase):
    """The script editor's scripting wizard in tpweditors.exe over a one-macro file."""

    def test_family_buttons_add_lines_until_the_user_stops(self):
        from test_editors import EditorProgram, exported_scripts
        shutil.copy2(os.path.join(harness.TEST_PROGRAMS, "tpweditors.exe"), self.program)
        macros = self.program_file("TAPWR.TPW")
        make_macro_file(macros, ["Typist|Global|Ctrl+Alt+Shift+R||1|Hi"])
        editor = self.keep(EditorProgram(self.program, macros, 1, "script"))
        probe = Probe(self.program)
        editor_caption = "Macro Scripting Editor  (GLOBAL)"
        self.assertIsNotNone(probe.wait_window(editor_caption))
        self.desktop.focus(editor_caption)
        self.desktop.key("alt+z")
        self.assertIsNotNone(probe.wait_window("Scripting Wizard"), "Alt+Z did not open the wizard")
        self.desktop.focus("Scripting Wizard")
        self.settle()
        # "&Macro Control" shows its eight families, each with a picture button beside its label.
        path = keep_shot("scripting")
        pictures = [b for b in probe.children("Scripting Wizard", "Button") if b[2] - b[0] == 32 and b[3] - b[1] == 32]
        self.assertEqual(len(pictures), 8, probe.children("Scripting Wizard", "Button"))
        for left, top, right, bottom, _ in pictures:
            self.assertGreater(colours(path, (left + 5, top + 5, right - 5, bottom - 5)), 2, "a blank picture")
        # A screen reader hears each picture as the label beside it.
        names = {int(n[3]): n[2] for n in read_accessible("names", "Scripting Wizard", "Button") or []}
        picture_names = [names.get(p[4]) for p in pictures]
        labels = {name for handle, name in names.items() if handle not in [p[4] for p in pictures]}
        self.assertTrue(all(name in labels for name in picture_names), (picture_names, labels))
        self.assertEqual(len(set(picture_names)), 8, picture_names)
        self.desktop.key("alt+f")               # "&FTP Download" is on a tab not shown: nothing
        self.settle()
        self.assertIsNone(probe.wait_window("Internet FTP", 0))
        self.desktop.key("alt+d")               # "Insert a &Delay" on "&Macro Control"
        self.assertIsNotNone(probe.wait_window("Set Delay"), "the delay dialog did not open")
        self.desktop.focus("Set Delay")
        self.desktop.type("2")
        self.desktop.key("Return")
        self.assertIsNotNone(probe.wait_window("Added"), "no Added question")
        self.desktop.focus("Added")
        self.desktop.key("y")                   # go on
        self.assertTrue(wait_until(lambda: probe.wait_window("Added", 0) is None, 10.0))
        self.desktop.focus("Scripting Wizard")
        self.desktop.key("alt+d")
        self.assertIsNotNone(probe.wait_window("Set Delay"))
        self.desktop.focus("Set Delay")
        self.desktop.type("3")
        self.desktop.key("Return")
        self.assertIsNotNone(probe.wait_window("Added"))
        self.desktop.focus("Added")
        self.desktop.key("n")                   # No closes the wizard
        self.assertTrue(wait_until(lambda: probe.wait_window("Scripting Wizard", 0) is None, 10.0))
        self.desktop.focus(editor_caption)
        self.desktop.key("alt+v")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(exported_scripts(macros)["Typist"], "Hi<DELAY:02.00><DELAY:03.00>")


if __name__ == "__main__":
    unittest.main()
