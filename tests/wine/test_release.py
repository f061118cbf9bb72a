"""The program as a Windows user gets it: its embedded manifest and version, its windows at 96
and 144 DPI with mouse tokens on real pixels, its files when the program folder and the Windows
folder cannot be written, the help opened in the browser at the keyword's section, and the
per-user installer and uninstaller."""

import glob
import os
import re
import shutil
import struct
import subprocess
import time
import unittest

from harness import (PRODUCT_DIR, REPO, TEST_PROGRAMS, LogFile, Probe, TargetProgram, WineProgram, WineTestCase, wait_until,
                     windows_path)
from product import ProductTestCase, list_macro_file, make_macro_file, settings_path

RT_VERSION = 16
RT_MANIFEST = 24
SCHEDULER_INTERVAL = 1007  # the main menu's Scheduler > Timer Interval
IDM_HELP_CONTENTS = 1901
IDM_TRAY_HOME_PAGE = 1103
TRAY_CALLBACK = 0x8001  # WM_APP + 1, from the idle tray icon (id 1)
WM_RBUTTONUP = 0x0205
IDM_ABOUT = 1071
IDM_ADD = 1030


def version_text():
    with open(os.path.join(REPO, "src", "core", "version.h")) as f:
        return re.search(r'TPW_VERSION_TEXT "([^"]+)"', f.read()).group(1)


def pe_resource(path, type_id, name_id):
    """The bytes of one resource of a PE file (first language), or None."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    table = pe + 24 + optional_size
    for i in range(sections):
        name, _, virtual, _, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if name.rstrip(b"\0") == b".rsrc":
            base_rva, base = virtual, raw
            break
    else:
        return None

    def entries(offset):
        named, ids = struct.unpack_from("<HH", data, base + offset + 12)
        for k in range(named + ids):
            ident, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * k)
            yield ident, target

    def find(offset, ident):
        for key, target in entries(offset):
            if key == ident:
                return target
        return None

    level = find(0, type_id)
    if level is None or not level & 0x80000000:
        return None
    level = find(level & 0x7FFFFFFF, name_id)
    if level is None:
        return None
    if level & 0x80000000:
        level = next(entries(level & 0x7FFFFFFF))[1]
    rva, size = struct.unpack_from("<II", data, base + level)
    return data[base + rva - base_rva: base + rva - base_rva + size]


def wine_reg(*args):
    subprocess.run(["wine", "reg"] + list(args), check=True, capture_output=True, timeout=60)


def app_data_folder():
    users = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users")
    for candidate in glob.glob(os.path.join(users, "*", "AppData", "Roaming")) + \
            glob.glob(os.path.join(users, "*", "Application Data")):
        if not os.path.islink(os.path.dirname(os.path.dirname(candidate))):
            return candidate
    return None


def make_read_only(test, folder):
    """A folder no program may create files in, even when the tests run as root."""
    if os.geteuid() == 0:
        subprocess.run(["chattr", "+i", folder], check=True)
    else:
        os.chmod(folder, 0o555)
    test.addCleanup(make_writable, folder)


def make_writable(folder):
    if os.geteuid() == 0:
        subprocess.run(["chattr", "-i", folder], check=True)
    else:
        os.chmod(folder, 0o755)


def register_stub_browser(test, record):
    """A stub web browser: cmd writes the argument it was given into `record`."""
    command = r'C:\windows\system32\cmd.exe /c echo %1> ' + windows_path(record)
    # Wine's association lookup reads the machine's classes, not the user's overrides.
    key = r"HKLM\Software\Classes\http\shell\open\command"
    before = subprocess.run(["wine", "reg", "query", key, "/ve"], capture_output=True, timeout=60).stdout
    match = re.search(rb"REG_SZ\s+(.*?)\r?$", before, re.M)
    wine_reg("add", key, "/ve", "/d", command, "/f")
    if match:
        test.addCleanup(wine_reg, "add", key, "/ve", "/d", match.group(1).decode("latin-1"), "/f")


def register_stub_pdf_viewer(test, record):
    """A stub PDF viewer for the shell's "open" verb: cmd writes the document it was given into `record`."""
    command = r'C:\windows\system32\cmd.exe /c echo %1> ' + windows_path(record)
    classes = r"HKLM\Software\Classes"
    before = subprocess.run(["wine", "reg", "query", classes + r"\.pdf", "/ve"], capture_output=True, timeout=60)
    match = re.search(rb"REG_SZ\s+(.*?)\r?$", before.stdout, re.M) if before.returncode == 0 else None
    wine_reg("add", classes + r"\TpwTestPdf\shell\open\command", "/ve", "/d", command, "/f")
    wine_reg("add", classes + r"\.pdf", "/ve", "/d", "TpwTestPdf", "/f")
    test.addCleanup(wine_reg, "delete", classes + r"\TpwTestPdf", "/f")
    if match:
        test.addCleanup(wine_reg, "add", classes + r"\.pdf", "/ve", "/d", match.group(1).decode("latin-1"), "/f")
    else:
        test.addCleanup(wine_reg, "delete", classes + r"\.pdf", "/f")


def recorded(path, timeout=15.0):
    """What the stub browser wrote, once it has written it; None when it never ran."""
    def read():
        if not os.path.exists(path):
            return None
        with open(path, encoding="latin-1") as f:
            return f.read().strip() or None
    return wait_until(read, timeout)


class Executable(unittest.TestCase):
    def setUp(self):
        self.exe = os.path.join(PRODUCT_DIR, "TAPWRT.EXE")
        if not os.path.exists(self.exe):
            self.skipTest("TAPWRT.EXE is not built")

    def test_manifest_asks_for_common_controls_6_dpi_awareness_and_the_user_s_rights(self):
        manifest = pe_resource(self.exe, RT_MANIFEST, 1)
        self.assertIsNotNone(manifest, "no manifest resource 1")
        text = manifest.decode("utf-8")
        self.assertRegex(text, r'name="Microsoft\.Windows\.Common-Controls"\s+version="6\.0\.0\.0"')
        self.assertRegex(text, r"<dpiAware[^>]*>true</dpiAware>")
        self.assertIn('level="asInvoker"', text)
        for windows_7_to_11 in ("35138b9a-5d96-4fbd-8e2d-a2440225f93a", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"):
            self.assertIn(windows_7_to_11, text)
        # Stored files are ANSI: the UTF-8 code page would change what every "A" function reads.
        self.assertNotIn("activeCodePage", text)

    def test_version_resource_carries_the_one_version(self):
        info = pe_resource(self.exe, RT_VERSION, 1)
        self.assertIsNotNone(info)
        self.assertIn(version_text().encode("utf-16-le"), info)
        major, minor, patch = (int(v) for v in version_text().split("."))
        fixed = info.index(struct.pack("<I", 0xFEEF04BD))
        ms, ls = struct.unpack_from("<II", info, fixed + 8)
        self.assertEqual((ms >> 16, ms & 0xFFFF, ls >> 16), (major, minor, patch))


class DisplayScaling(ProductTestCase):
    """At 144 DPI (Wine's LogPixels) the code-built windows are 1.5 times as large, and a mouse
    token still lands on the screen pixel it names."""

    def set_dpi(self, dpi):
        wine_reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
        wine_reg("add", r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts",
                 "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")

    def measure(self):
        """The option dialog's client size and its first control's size, and where the macro's click landed."""
        app = self.start()
        app.probe.post(app.caption(), 0x0111, SCHEDULER_INTERVAL, 0)  # WM_COMMAND
        self.assertIsNotNone(app.probe.wait_window("Scheduler Frequency"), "no Scheduler Frequency dialog")
        sizes = app.probe.client("Scheduler Frequency")
        app.probe.close("Scheduler Frequency")
        wait_until(lambda: not app.probe.visible("Scheduler Frequency"), 5.0)
        # A form of the main window, and the main window itself.
        app.probe.post(app.caption(), 0x0111, IDM_ADD, 0)
        self.assertIsNotNone(app.probe.wait_window("Add Macro"), "no Add Macro form")
        # The main window's outer size: its frame and menu bar are the system's, not scaled by us.
        left, top, right, bottom = [int(v) for v in app.probe.run("rect", app.caption())[1].split()[:4]]
        sizes = list(sizes) + list(app.probe.client("Add Macro"))[:2] + [right - left, bottom - top]
        app.probe.close("Add Macro")
        wait_until(lambda: not app.probe.visible("Add Macro"), 5.0)

        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(app.probe.front(target.title))
        second = self.keep(WineProgram(os.path.join(self.program, "TAPWRT.EXE"), ["/A", "Mover"], cwd=self.program))
        wait_until(lambda: not second.running(), 20.0)
        clicks = wait_until(target.clicks, 10.0)
        self.assertTrue(app.close())
        target.kill()
        return sizes, clicks

    def test_windows_scale_by_one_and_a_half_and_mouse_tokens_keep_their_pixels(self):
        self.addCleanup(self.set_dpi, 96)
        make_macro_file(self.program_file("TAPWR.TPW"), ["Mover|Global|none||1|<MMS:00401,00303><LCLK>"])

        self.set_dpi(96)
        at_96, cursor_96 = self.measure()
        self.set_dpi(144)
        at_144, cursor_144 = self.measure()

        names = ("client width", "client height", "control width", "control height",
                 "Add Macro width", "Add Macro height", "main window width", "main window height")
        self.assertEqual(len(at_96), len(names))
        for name, small, large in zip(names, at_96, at_144):
            self.assertGreater(small, 0, name)
            self.assertLessEqual(abs(large - small * 1.5), 1, "%s: %d at 96 DPI, %d at 144" % (name, small, large))
        # The target window (at 300,200 on the screen) lies under the pixel.
        self.assertEqual(cursor_96, [(401, 303)])
        self.assertEqual(cursor_144, [(401, 303)])

    def test_a_click_recorded_at_144_dpi_plays_back_on_the_same_pixel(self):
        self.addCleanup(self.set_dpi, 96)
        self.set_dpi(144)
        with open(settings_path(), "w") as f:
            f.write("[Capture]\r\nTime=No\r\nPrompt=No\r\nMouse=Yes\r\nKeys=Yes\r\nRelative To Screen=1\r\n")
        # The program's input trace tells a lost click from a lost move or a playback that never
        # came, with the window under the pointer at each event.
        trace = os.path.join(self.folder, "input-trace.txt")
        os.environ["TPW_INPUT_TRACE"] = windows_path(trace)
        self.addCleanup(os.environ.pop, "TPW_INPUT_TRACE", None)
        app = self.start()
        os.environ.pop("TPW_INPUT_TRACE")

        def played():
            try:
                with open(trace, encoding="latin-1") as f:
                    return f.read()
            except FileNotFoundError:
                return "(no input trace)"

        def received():
            return " | ".join(line.split(" t=")[0] for line in target.log.lines()
                              if "click" in line or line.startswith("WM_CHAR"))

        # The program activates its main window once it is shown: brought forward before that,
        # the target would keep the foreground but lose the keyboard and the pixel to it.
        self.assertTrue(app.wait_activated(self.desktop), "the main window was not activated")
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.settle()
        self.desktop.key("ctrl+alt+shift+x")  # Start / Stop Capture
        # Nothing on screen tells that the capture has begun; a loaded machine needs longer.
        self.settle(2.0)
        self.desktop.click(411, 297)
        self.assertIsNotNone(wait_until(target.clicks, 5.0), "the click made during the capture missed the "
                             "target: the window under the pixel is %r" % (app.probe.under(411, 297),))
        self.settle()
        self.desktop.key("ctrl+alt+shift+x")
        self.assertIsNotNone(app.probe.wait_window("Capture Complete"), "the capture did not end")
        self.settle(1.0)
        app.probe.close("Capture Complete")  # keeps the TypeKey "capture"
        self.assertTrue(wait_until(lambda: not app.probe.visible("Capture Complete"), 10.0))
        # After the form the program shows and activates its main window again (the list with
        # the new macro): the target comes forward after that, as the user would bring it.
        self.assertTrue(app.wait_activated(self.desktop), "the main window was not activated after the capture")

        # Under load Wine may still raise the main window from its own activation after the target
        # came forward: the target then keeps the foreground and the keys, the main window the
        # pixel. The user would click the target; the test brings it forward again.
        for _ in range(3):
            self.assertTrue(app.probe.front(target.title))
            self.desktop.focus(target.title)
            self.settle()
            if app.probe.under(411, 297) == target.title:
                break
            app.probe.front(app.caption())
            app.wait_activated(self.desktop)
        self.assertEqual(app.probe.under(411, 297), target.title, "the target did not come over the main window")
        self.desktop.type("capture")
        # The TypeKey typed right after the capture is recognised at once: its Backspaces arrive.
        self.assertIsNotNone(wait_until(lambda: target.chars().endswith("capture" + "\b" * 7), 10.0),
                             "the TypeKey did not start the macro: target received %s" % (received(),))
        # The macro plays once: its click is the target's second.
        clicks = wait_until(lambda: target.clicks() if len(target.clicks()) >= 2 else None, 10.0)
        if clicks is None:
            self.fail("the macro did not play the click: target received %s; window under the pixel %r; "
                      "macros %r; input played:\n%s"
                      % (received(), app.probe.under(411, 297), list_macro_file(self.program_file("TAPWR.TPW")),
                         played()))
        if clicks != [(411, 297), (411, 297)]:
            # Tell a click the capture missed from one the playback lost.
            self.fail("recorded and played clicks differ: target saw %r and typed %r; script lengths %r"
                      % (target.clicks(), target.chars(), [row[-1] for row in list_macro_file(self.program_file("TAPWR.TPW"))]))
        self.assertTrue(app.close())


class FilePlaces(ProductTestCase):
    """A standard user's copy: neither the program folder nor the Windows folder may be written."""

    def test_settings_and_macros_live_in_the_data_folder_and_an_old_settings_file_is_taken_over(self):
        roaming = app_data_folder()
        self.assertIsNotNone(roaming, "no application-data folder in the prefix")
        data = os.path.join(roaming, "Tapwright 99")
        shutil.rmtree(data, ignore_errors=True)
        self.addCleanup(shutil.rmtree, data, True)

        windows = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows")
        with open(os.path.join(windows, "TAPWR.INI"), "w", encoding="latin-1") as f:
            # As an older version left it: the macro file beside the program.
            f.write("[Misc]\r\nCurrent File=%s\\TAPWR.TPW\r\n[Scheduler]\r\nTimer Seconds=7\r\n"
                    "[TypeKeys]\r\nPrefix Keys=;;\r\n" % windows_path(self.program))
        make_macro_file(self.program_file("TAPWR.TPW"), ["Old One|Global|none||1|kept"])
        make_read_only(self, self.program)
        make_read_only(self, windows)

        app = self.start(cwd=self.folder)
        self.assertTrue(app.close())

        settings = os.path.join(data, "TAPWR.INI")
        self.assertTrue(os.path.exists(settings), "no settings file in %s" % data)
        with open(settings, encoding="latin-1") as f:
            text = f.read()
        self.assertIn("Timer Seconds=7", text)           # read from the old file
        self.assertIn("Prefix Keys=;;", text)
        current = re.search(r"Current File=(.*)", text).group(1).strip()
        self.assertTrue(current.upper().endswith("\\TAPWRIGHT 99\\TAPWR.TPW"), current)
        self.assertIn("Old One", [field for record in list_macro_file(os.path.join(data, "TAPWR.TPW")) for field in record])
        self.assertFalse(os.path.exists(self.program_file("TAPWR.INI")))

        # A restart without the old file: everything comes from the data folder now.
        make_writable(windows)
        os.remove(os.path.join(windows, "TAPWR.INI"))
        make_read_only(self, windows)
        app = self.start(cwd=self.folder)
        self.assertTrue(app.close())
        with open(settings, encoding="latin-1") as f:
            again = f.read()
        self.assertIn("Timer Seconds=7", again)
        self.assertIn("Prefix Keys=;;", again)
        self.assertFalse(os.path.exists(os.path.join(windows, "TAPWR.INI")))


class HelpBrowser(WineTestCase):
    """The Help button starts the registered browser with the help file's URL and the section."""

    def setUp(self):
        super().setUp()
        for name in ("tpwdialogs.exe", "tpwprobe.exe"):
            source = os.path.join(TEST_PROGRAMS, name)
            if not os.path.exists(source):
                self.skipTest("%s is not built" % name)
            shutil.copy2(source, self.folder)
        self.probe = Probe(self.folder)
        self.record = os.path.join(self.folder, "browser.txt")
        register_stub_browser(self, self.record)

    def press_help(self, caption):
        log = LogFile(os.path.join(self.folder, "dialogs-%d.log" % time.monotonic_ns()))
        self.keep(WineProgram(os.path.join(self.folder, "tpwdialogs.exe"), [windows_path(log.path), "remark"],
                              cwd=self.folder))
        self.assertIsNotNone(log.wait_for(r"^shown$", timeout=20), "tpwdialogs.exe did not start")
        self.assertIsNotNone(self.probe.wait_window(caption))
        self.assertTrue(self.probe.front(caption))
        self.desktop.focus(caption)
        self.desktop.key("alt+h")

    def test_help_opens_the_browser_at_the_keyword_s_section(self):
        shutil.copy2(os.path.join(PRODUCT_DIR, "TAPWRITE.HTM"), self.folder)
        self.press_help("Remark")
        url = recorded(self.record)
        self.assertIsNotNone(url, "the browser was not started")
        self.assertEqual(url, "file:///" + windows_path(self.folder).replace("\\", "/") + "/TAPWRITE.HTM#remark")
        with open(os.path.join(self.folder, "TAPWRITE.HTM"), encoding="latin-1") as f:
            self.assertIn('id="remark"', f.read())

    def test_missing_help_file_is_told(self):
        self.press_help("Remark")
        self.assertIsNotNone(self.probe.wait_window("Error", 10000), "no message about the missing help file")
        self.assertIn("TAPWRITE.HTM\" could not be found", self.probe.statics("Error"))
        self.assertFalse(os.path.exists(self.record))


class HelpMenu(ProductTestCase):
    """The main window's Help menu: the contents in the browser, the tutorial after its notice in the PDF
    viewer or the message that it is missing, the About box naming the files; the tray menu's Help and
    Home Page open the help's start page."""

    def focus_main(self, app):
        for _ in range(20):
            try:
                self.desktop.focus(app.caption())
                return
            except subprocess.CalledProcessError:
                time.sleep(0.5)
        self.desktop.focus(app.caption())

    def open_tutorial_notice(self, app):
        """Help > Tutorial / User Guide from the keyboard; the notice's text."""
        self.focus_main(app)
        self.desktop.key("alt+h", "t")
        self.assertIsNotNone(app.probe.wait_window("User Manual Notice", 10000), "no notice before the tutorial")
        return app.probe.statics("User Manual Notice") or ""

    def test_tutorial_notice_then_the_pdf_in_its_viewer_or_the_message_that_it_is_missing(self):
        record = os.path.join(self.folder, "viewer.txt")
        register_stub_pdf_viewer(self, record)
        app = self.start()

        # Cancel closes the notice and opens nothing.
        self.assertIn("PDF", self.open_tutorial_notice(app))
        self.desktop.key("alt+c")
        self.assertTrue(wait_until(lambda: app.probe.visible("User Manual Notice") is None, 10.0))

        # Ok without the document: the message, and no viewer.
        self.open_tutorial_notice(app)
        self.desktop.key("alt+o")
        self.assertIsNotNone(app.probe.wait_window("Error", 10000), "no message about the missing tutorial")
        self.assertIn("The Tutorial / User Manual could not be located.  Please make sure that it was installed.",
                      app.probe.statics("Error"))
        self.assertIsNone(app.probe.visible("User Manual Notice"))
        app.probe.close("Error")
        self.assertTrue(wait_until(lambda: app.probe.visible("Error") is None, 10.0))
        self.assertFalse(os.path.exists(record))

        # Ok with the document beside the program: the viewer opens it.
        with open(self.program_file("TWTUT.PDF"), "wb") as f:
            f.write(b"%PDF-1.4\n%%EOF\n")
        self.open_tutorial_notice(app)
        self.desktop.key("alt+o")
        opened = recorded(record)
        self.assertIsNotNone(opened, "the PDF viewer was not started")
        self.assertEqual(opened.strip('"').upper(), (windows_path(self.program) + "\\TWTUT.PDF").upper())
        self.assertIsNone(app.probe.visible("Error"))
        self.assertTrue(app.close())

    def test_tray_menu_help_and_home_page_open_the_help_s_start_page(self):
        shutil.copy2(os.path.join(PRODUCT_DIR, "TAPWRITE.HTM"), self.program)
        start_page = "file:///" + windows_path(self.program).replace("\\", "/") + "/TAPWRITE.HTM#contents"
        app = self.start()
        for name, open_it in (("Help", None), ("Home Page", IDM_TRAY_HOME_PAGE)):
            with self.subTest(name):
                record = os.path.join(self.folder, "browser-%s.txt" % name.replace(" ", ""))
                register_stub_browser(self, record)
                if open_it is None:
                    # The tray menu as a right click on the idle icon opens it, then its "&Help" by its
                    # letter; a loaded machine may show the menu late, so a missed letter is tried again.
                    for _ in range(3):
                        self.focus_main(app)
                        app.probe.post(app.caption(), TRAY_CALLBACK, 1, WM_RBUTTONUP)
                        time.sleep(1.5)
                        self.desktop.key("h")
                        if recorded(record, timeout=5.0):
                            break
                        self.desktop.key("Escape")
                else:
                    app.probe.post(app.caption(), 0x0111, open_it, 0)
                self.assertEqual(recorded(record), start_page)
        self.assertTrue(app.close())

    def test_contents_opens_the_help_at_its_top_and_about_names_version_and_files(self):
        shutil.copy2(os.path.join(PRODUCT_DIR, "TAPWRITE.HTM"), self.program)
        record = os.path.join(self.folder, "browser.txt")
        register_stub_browser(self, record)
        app = self.start()

        app.probe.post(app.caption(), 0x0111, IDM_HELP_CONTENTS, 0)
        self.assertEqual(recorded(record), "file:///" + windows_path(self.program).replace("\\", "/") +
                         "/TAPWRITE.HTM#contents")

        app.probe.post(app.caption(), 0x0111, IDM_ABOUT, 0)
        self.assertIsNotNone(app.probe.wait_window("About Tapwright 99"))
        about = app.probe.statics("About Tapwright 99")
        self.assertIn("Version " + version_text(), about)
        for name in ("TAPWR.INI", "TAPWR.TPW", "TempCap.Txt"):
            self.assertIn(windows_path(self.program) + "\\" + name, about)
        app.probe.close("About Tapwright 99")
        self.assertTrue(app.close())


class Installer(WineTestCase):
    """The per-user installer, silent, then the program from its Start-menu shortcut, then the
    uninstaller, which removes the program and keeps the macro files."""

    def setUp(self):
        super().setUp()
        if not shutil.which("makensis"):
            self.skipTest("makensis is not installed")
        if not os.path.exists(os.path.join(PRODUCT_DIR, "TAPWRT.EXE")):
            self.skipTest("TAPWRT.EXE is not built")
        out = os.path.join(self.folder, "release")
        subprocess.run([os.path.join(REPO, "scripts", "package.sh"), "--no-build", out], check=True,
                       capture_output=True, timeout=300)
        self.setup = os.path.join(out, "Tapwright99-%s-setup.exe" % version_text())
        self.zip = os.path.join(out, "Tapwright99-%s-portable.zip" % version_text())

    def test_silent_install_start_from_the_shortcut_and_uninstall_keeping_macros(self):
        self.assertTrue(os.path.exists(self.zip))
        with open(os.path.join(os.path.dirname(self.setup), "SHA256SUMS")) as f:
            self.assertEqual(len(f.read().splitlines()), 2)

        target = os.path.join(self.folder, "installed")  # NSIS takes /D= unquoted
        done = subprocess.run(["wine", self.setup, "/S", "/D=" + windows_path(target)], capture_output=True,
                              timeout=120)
        self.assertEqual(done.returncode, 0)
        for name in ("TAPWRT.EXE", "TPWHOOK.DLL", "TAPWRITE.HTM", "TWTUT.PDF", os.path.join("images", "settings.png"),
                     "Uninstall.exe"):
            self.assertTrue(os.path.exists(os.path.join(target, name)), name)
        shortcuts = [path for path in glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", "**",
                                                              "Tapwright 99.lnk"), recursive=True)
                     if os.path.join("Start Menu", "Programs", "Tapwright 99") in path]
        self.assertTrue(shortcuts, "no Start-menu shortcut")

        # Started through the shortcut, as from the Start menu.
        shutil.copy2(os.path.join(TEST_PROGRAMS, "tpwprobe.exe"), self.folder)
        probe = Probe(self.folder)
        started = subprocess.Popen(["wine", "start", "/unix", shortcuts[0]], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        started.wait(timeout=60)
        self.assertIsNotNone(probe.wait_window("Tapwright 99 (TAPWR)", 30000), "the shortcut did not start it")
        probe.post("Tapwright 99 (TAPWR)", 0x0111, 1002, 0)  # Terminate
        self.assertTrue(wait_until(lambda: os.path.exists(os.path.join(target, "TAPWR.INI")), 20.0),
                        "the installed copy keeps its settings beside itself")
        make_macro_file(os.path.join(target, "MINE.TPW"), ["Mine|Global|none||1|mine"])

        uninstall = subprocess.run(["wine", os.path.join(target, "Uninstall.exe"), "/S", "_?=" + windows_path(target)],
                                   capture_output=True, timeout=120)
        self.assertEqual(uninstall.returncode, 0)
        for name in ("TAPWRT.EXE", "TPWHOOK.DLL", "TAPWRITE.HTM", "TWTUT.PDF", "images"):
            self.assertFalse(os.path.exists(os.path.join(target, name)), name + " is left")
        self.assertTrue(os.path.exists(os.path.join(target, "MINE.TPW")), "the uninstaller removed macro files")
        self.assertFalse(os.path.exists(os.path.dirname(shortcuts[0])), "the Start-menu folder is left")


if __name__ == "__main__":
    unittest.main()
