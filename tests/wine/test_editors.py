"""The macro editors in their real windows, driven with real keys: the script editor adds a
text line and a delay through their dialogs, moves and deletes lines and saves, and the program
then plays the new script into notepad; the keystroke editor inserts a key from its menu and a
command through its dialog; a refused TypeKey keeps the user and every line in the editor."""

import os
import re
import shutil
import subprocess
import time
import unittest

from harness import PRODUCT_DIR, TEST_PROGRAMS, Desktop, LogFile, WineProgram, wait_until, windows_path
from product import TPWFILE, ProductTestCase, make_macro_file

SHOTS = os.environ.get("TPW_EDITOR_SHOTS")
SCRIPT_EDITOR = "Macro Scripting Editor  (GLOBAL)"
KEYSTROKE_EDITOR = "Modify Hot Key  (GLOBAL)"


class EditorProgram(WineProgram):
    """tpweditors.exe with one record of a macro file open in an editor."""

    def __init__(self, folder, macro_file, record, which, *extra):
        self.log = LogFile(os.path.join(folder, "editors-%d.log" % time.monotonic_ns()))
        super().__init__(os.path.join(folder, "tpweditors.exe"),
                         [windows_path(self.log.path), windows_path(macro_file), str(record), which] + list(extra),
                         cwd=folder)
        if not self.log.wait_for(r"^shown$", timeout=20):
            self.kill()
            raise RuntimeError("tpweditors.exe did not start")

    def outcome(self, timeout=15.0):
        match = self.log.wait_for(r"^saved (\d) written (\d)$", timeout)
        return (match.group(1), match.group(2)) if match else None

    def boxes(self):
        return [line[4:] for line in self.log.lines() if line.startswith("box ")]


def unescape(text):
    """The export's escapes: \\r \\n \\t \\\\ \\| and \\xHH."""
    return re.sub(r"\\(x[0-9A-Fa-f]{2}|.)",
                  lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] == "x" and len(m.group(1)) == 3
                  else {"r": "\r", "n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def exported_scripts(path):
    """{nickname: script} from tpwfile's export: each line's exact text, joined."""
    out = subprocess.run([TPWFILE, "export", path], check=True, capture_output=True, timeout=30).stdout
    scripts, nickname, in_script = {}, None, False
    for line in out.decode("latin-1").splitlines():
        if line.startswith("  nickname "):
            nickname, in_script = line[len("  nickname "):], False
            scripts[nickname] = ""
        elif line == "  script":
            in_script = True
        elif line == "end":
            in_script = False
        elif in_script and line.startswith("      "):
            scripts[nickname] += unescape(line[6:])
    return scripts


class Editors(ProductTestCase):
    def setUp(self):
        super().setUp()
        source = os.path.join(TEST_PROGRAMS, "tpweditors.exe")
        if not os.path.exists(source):
            self.fail("tpweditors.exe is not built")
        shutil.copy2(source, self.program)
        self.macros = self.program_file("TAPWR.TPW")
        make_macro_file(self.macros, ["Typist|Global|Ctrl+Alt+Shift+R||1|Hi"])

    def shot(self, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            Desktop.screenshot(os.path.join(SHOTS, name + ".png"))

    def open_editor(self, which, caption, *extra, record=1):
        editor = self.keep(EditorProgram(self.program, self.macros, record, which, *extra))
        self.assertIsNotNone(self.probe_window(caption), "no %s window" % caption)
        self.focus(caption)
        return editor

    def focus(self, caption):
        """Focuses a window that may have been mapped a moment ago: X refuses the focus of a
        window that is not viewable yet, so a few tries are allowed."""
        for attempt in range(4):
            try:
                self.desktop.focus(caption)
                return
            except (subprocess.CalledProcessError, RuntimeError):
                if attempt == 3:
                    raise
                time.sleep(0.5)

    def probe_window(self, caption):
        from harness import Probe
        self.probe = Probe(self.program)
        return self.probe.wait_window(caption)

    def dialog(self, caption):
        self.assertIsNotNone(self.probe.wait_window(caption), "no %s dialog" % caption)
        self.focus(caption)

    def dismiss(self, title="Error"):
        self.assertIsNotNone(self.probe.wait_window(title), "no %s box" % title)
        self.focus(title)
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: self.probe.wait_window(title, 0) is None, 10.0))

    def file_bytes(self):
        with open(self.macros, "rb") as f:
            return f.read()

    def records(self):
        out = subprocess.run([TPWFILE, "list", self.macros], check=True, capture_output=True, timeout=30).stdout
        return [line.split("\t") for line in out.decode("latin-1").splitlines() if line]

    def script_of(self, nickname):
        return exported_scripts(self.macros)[nickname]

    def test_script_editor_adds_moves_deletes_and_the_macro_plays_the_new_script(self):
        editor = self.open_editor("script", SCRIPT_EDITOR)
        # A text line through the text editor, from the Commands menu.
        self.desktop.key("alt+o", "x", "e")
        self.dialog("Enter Keystrokes")
        self.desktop.type(" there")
        self.shot("text-editor")
        self.desktop.key("alt+u")
        # A delay through its dialog.
        self.dialog(SCRIPT_EDITOR)
        self.desktop.key("alt+o", "t", "d")
        self.dialog("Set Delay")
        self.desktop.type("1")
        self.desktop.key("Return")
        self.dialog(SCRIPT_EDITOR)
        self.shot("script-editor")
        # The delay, selected as the new last line, goes up above " there".
        self.desktop.key("alt+u")
        # One more line, then deleted again.
        self.desktop.key("alt+o", "x", "e")
        self.dialog("Enter Keystrokes")
        self.desktop.type("XYZ")
        self.desktop.key("alt+u")
        self.dialog(SCRIPT_EDITOR)
        self.desktop.key("alt+l")
        self.desktop.key("alt+v")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(editor.boxes(), [])
        self.assertEqual(self.script_of("Typist"), "Hi<DELAY:01.00> there")

        app = self.start()
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window("Untitled - Notepad"))
        self.assertTrue(app.probe.front("Untitled - Notepad"))
        self.focus("Untitled - Notepad")
        self.desktop.key("ctrl+alt+shift+r")

        def text():
            return (app.probe.text("Untitled - Notepad") or "").replace("\r\r\n", "\r\n")
        wait_until(lambda: text() == "Hi there", 20.0)
        self.assertEqual(text(), "Hi there")

    def test_keystroke_editor_inserts_a_key_and_a_command(self):
        editor = self.open_editor("keys", KEYSTROKE_EDITOR)
        self.desktop.key("alt+k", "n")  # Keys > E&nter
        self.desktop.key("alt+a", "y")  # Actions (A - M) > Dela&y
        self.dialog("Set Delay")
        self.desktop.type("2")
        self.desktop.key("Return")
        self.dialog(KEYSTROKE_EDITOR)
        self.shot("keystroke-editor")
        self.desktop.key("alt+u")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(self.script_of("Typist"), "<ENTER><DELAY:02.00>Hi")
        self.assertEqual(self.records()[0][1], "Typist")
        # The change shows in the script editor as lines, and saving them unchanged keeps the script.
        before = self.file_bytes()
        editor = self.open_editor("script", SCRIPT_EDITOR)
        self.shot("script-editor-after-keystrokes")
        self.desktop.key("alt+v")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(self.script_of("Typist"), "<ENTER><DELAY:02.00>Hi")
        after = self.file_bytes()
        # Only the first record's modification time (8 bytes at 5135) may differ.
        self.assertEqual(len(before), len(after))
        self.assertEqual(before[:5135] + before[5143:], after[:5135] + after[5143:])

    def icon_name_of(self, nickname):
        """The IconName (a length byte and up to 12 characters at 5101) of the record so named."""
        data = self.file_bytes()
        for start in range(0, len(data) - 5164, 5165):
            record = data[start:start + 5165]
            if record[1:1 + record[0]] == nickname.encode():
                return record[5102:5102 + min(record[5101], 12)].decode("latin-1")
        return None

    def test_a_shipped_icon_is_chosen_in_a_fresh_program_folder(self):
        # A fresh installation: no Icons folder until the program's first start makes it.
        icons = self.program_file("Icons")
        self.assertFalse(os.path.exists(icons))
        app = self.start()
        self.assertTrue(wait_until(lambda: os.path.isdir(icons), 10.0), "the first start made no Icons folder")
        self.assertTrue(app.close())
        shipped = os.path.join(PRODUCT_DIR, "Icons", "STAR.ICO")
        self.assertTrue(os.path.exists(shipped), "the build put no icons beside the program")
        editor = self.open_editor("keys", KEYSTROKE_EDITOR)
        self.probe.post(KEYSTROKE_EDITOR, 0x0111, 206, 0)  # WM_COMMAND from the "Choose Icon" button
        self.dialog("Load in Icon")
        self.desktop.type(windows_path(shipped))
        self.desktop.key("Return")
        self.dialog(KEYSTROKE_EDITOR)
        self.desktop.key("alt+u")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(editor.boxes(), [])
        self.assertEqual(self.icon_name_of("Typist"), "STAR.ICO")
        self.assertTrue(os.path.exists(os.path.join(icons, "STAR.ICO")))

    def test_keystroke_editor_escape_stores_nothing(self):
        editor = self.open_editor("keys", KEYSTROKE_EDITOR)
        before = self.file_bytes()  # with the system macros the load added
        self.desktop.key("alt+k", "n")  # the memo has the focus now, with an edit in it
        self.desktop.type("more")
        self.desktop.key("Escape")
        self.assertEqual(editor.outcome(), ("0", "0"), editor.log.lines())
        self.assertEqual(self.file_bytes(), before)
        # No hot key or TypeKey could fire while the editor was open.
        hook = [line for line in editor.log.lines() if line.startswith("keyboard hook")]
        self.assertEqual(hook, ["keyboard hook off", "keyboard hook on"])

    def test_keystroke_editor_search_and_replace(self):
        make_macro_file(self.macros, ["Typist|Global|Ctrl+Alt+Shift+R||1|hi HI<ENTER>hi"])
        editor = self.open_editor("keys", KEYSTROKE_EDITOR)
        self.desktop.key("alt+k", "e")  # Keys > &End at the caret (the start): the memo has the focus
        self.desktop.key("ctrl+s")
        self.dialog("Search and Replace")
        self.desktop.type("hi")
        self.desktop.key("Tab")
        self.desktop.type("hi there")
        self.desktop.key("Return")
        self.dismiss("Replaced")
        self.assertEqual(editor.boxes(), ['Replaced: "hi" was replaced 3 times.'])
        self.dialog(KEYSTROKE_EDITOR)
        self.desktop.key("alt+u")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(self.script_of("Typist"), "<END>hi there hi there<ENTER>hi there")

    def test_text_file_mode_refused_by_the_typekey_keeps_every_line(self):
        text_file = os.path.join(self.program, "LINES.TXT")
        with open(text_file, "w", encoding="latin-1") as f:
            f.write("From the file")
        editor = self.open_editor("script", SCRIPT_EDITOR, "typekey", "bad'k")
        # "Load Text File" in the command list: the third name under "L".
        self.desktop.key("alt+m", "l", "l", "l", "alt+a")
        self.dialog("Load Text from a Text File")
        self.desktop.type(windows_path(text_file))
        self.desktop.key("alt+s")
        self.dismiss()
        self.assertTrue(editor.boxes()[0].startswith("Error: The TypeKey name has invalid characters"),
                        editor.boxes())
        self.dialog(SCRIPT_EDITOR)
        self.shot("script-editor-refused")
        # The focus is on the TypeKey: a valid one saves the macro's own lines, untouched.
        self.desktop.key("ctrl+a", "BackSpace", "End", "shift+Home", "Delete")
        self.desktop.type("good")
        self.desktop.key("alt+v")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(self.script_of("Typist"), "Hi")
        with open(text_file, encoding="latin-1") as f:
            self.assertEqual(f.read(), "From the file")

    def test_text_file_mode_edits_the_file_and_returns_to_the_line(self):
        text_file = os.path.join(self.program, "LINES.TXT")
        with open(text_file, "w", encoding="latin-1") as f:
            f.write("From the file")
        editor = self.open_editor("script", SCRIPT_EDITOR)
        self.desktop.key("alt+m", "l", "l", "l", "alt+a")
        self.dialog("Load Text from a Text File")
        self.desktop.type(windows_path(text_file))
        self.desktop.key("alt+s")
        # The list now holds the file's lines: one more goes in, and Save writes the file.
        self.dialog(SCRIPT_EDITOR)
        self.desktop.key("alt+o", "x", "e")
        self.dialog("Enter Keystrokes")
        self.desktop.type("!")
        self.desktop.key("alt+u")
        self.dialog(SCRIPT_EDITOR)
        self.shot("script-editor-text-file")
        self.desktop.key("alt+v")
        # Back in the text-file dialog with the same path: OK adds the Load Text File line.
        self.dialog("Load Text from a Text File")
        self.desktop.key("Return")
        self.dialog(SCRIPT_EDITOR)
        self.desktop.key("alt+v")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        with open(text_file, encoding="latin-1") as f:
            self.assertEqual(f.read(), "From the file!")
        script = self.script_of("Typist")
        self.assertTrue(script.startswith("Hi<TFILE:") and script.upper().endswith("LINES.TXT>"), script)
        self.assertEqual(editor.boxes(), [])

    def test_an_edited_line_keeps_its_place_and_a_greater_than_is_refused(self):
        make_macro_file(self.macros, ["Typist|Global|Ctrl+Alt+Shift+R||1|Hi<DELAY:01.00>there"])
        editor = self.open_editor("script", SCRIPT_EDITOR)
        self.desktop.key("alt+s", "Home", "Down", "alt+e")
        self.dialog("Set Delay")
        self.desktop.key("End", *["BackSpace"] * 6)
        self.desktop.type("3")
        self.desktop.key("Return")
        self.dialog(SCRIPT_EDITOR)
        # A window title with ">" would end the command early: the wait dialog refuses it.
        self.desktop.key("alt+o", "t", "w")
        self.dialog("Wait For")
        self.desktop.key("Tab", "Tab", "Tab")
        self.desktop.type("a>b")
        self.desktop.key("Return")
        self.dismiss()
        self.assertTrue(editor.boxes()[0].startswith('Error: A ">" cannot be used here'), editor.boxes())
        self.dialog("Wait For")
        self.desktop.key("Escape")
        self.dialog(SCRIPT_EDITOR)
        if SHOTS:
            self.probe.move(SCRIPT_EDITOR, 0, 0, 1020, 740)
            time.sleep(0.5)
            self.shot("script-editor-resized")
            self.focus(SCRIPT_EDITOR)
        self.desktop.key("alt+v")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        self.assertEqual(self.script_of("Typist"), "Hi<DELAY:03.00>there")

    def test_a_new_macro_from_the_keystroke_editor_is_appended_once(self):
        editor = self.open_editor("keys", KEYSTROKE_EDITOR, record=0)
        self.desktop.type("Fresh")  # the nickname has the focus
        self.desktop.key("alt+k", "n")
        self.desktop.key("alt+u")
        self.assertEqual(editor.outcome(), ("1", "1"), editor.log.lines())
        records = self.records()
        self.assertEqual([r[1] for r in records].count("Fresh"), 1, records)
        self.assertEqual(self.script_of("Fresh"), "<ENTER>")
        fresh = next(r for r in records if r[1] == "Fresh")
        self.assertEqual(fresh[5], "active", fresh)

    def test_a_save_over_a_macro_that_moved_is_refused_and_the_file_kept(self):
        make_macro_file(self.macros, ["Greeting|Global|Ctrl+Alt+Shift+G||1|Hello",
                                      "Typist|Global|Ctrl+Alt+Shift+R||1|Hi"])
        editor = self.open_editor("script", SCRIPT_EDITOR, record=2)
        # Another program removes the first macro: record 2 is now another macro.
        with open(self.macros, "rb") as f:
            data = f.read()
        with open(self.macros, "wb") as f:
            f.write(data[5165:])
        moved = self.file_bytes()
        self.desktop.key("alt+o", "x", "e")
        self.dialog("Enter Keystrokes")
        self.desktop.type(" there")
        self.desktop.key("alt+u")
        self.dialog(SCRIPT_EDITOR)
        self.desktop.key("alt+v")
        self.dismiss()
        # The editor is still open with the user's work; the file is as the other program left it.
        self.assertIsNotNone(self.probe.wait_window(SCRIPT_EDITOR, 2000))
        self.assertEqual(self.file_bytes(), moved)
        self.assertTrue(any("changed or removed by another user" in box for box in editor.boxes()), editor.boxes())
        self.assertEqual(self.probe.run("close", SCRIPT_EDITOR)[0], 0)
        self.assertEqual(editor.outcome(), ("0", "0"), editor.log.lines())
        self.assertEqual(self.file_bytes(), moved)
        self.assertEqual([r[1] for r in self.records()][:2], ["Typist", "Activate Tapwright"])


if __name__ == "__main__":
    unittest.main()
