"""Playback speed: characters per second that reach a program while TAPWRT.EXE
plays a long plain text at speed 0, started by its hot key, against
`xdotool type --delay 0` typing the same text in the same run. Not a test: run it with
    tests/wine/run_wine_tests.sh tests/wine/bench_playback.py [runs] [characters]

Each run is timed from the moment the hot key (or xdotool type) is started to
the moment the receiver holds the whole text, in two receivers:
- Wine's notepad, its edit text read through tpwprobe.exe `text`. One read
  takes 30 to 150 ms; the script reads rarely while the text is far from whole
  (it predicts the end from the length read so far) and back to back near the
  end, and takes the middle between the last short read and the first whole one
  as the end, so the error is about one read's time (printed as +-);
- tpwtarget.exe, whose log gets a WM_CHAR line per character as its message
  loop takes it; the log is followed every 2 ms, so the end is known to a few ms
  and the arrival of the first character is seen too.
xdotool runs in the background while the receiver is followed. The first
character of a macro comes once the hot key is released, so "1st ms" holds
xdotool's own chord; "after 1st" is the rate from the first character to the
last. The text holds lower-case letters, digits and spaces only (no Shift),
one line, the same for both senders. Medians over the runs; the senders
alternate who goes first. Wine's notepad slows down as its one line grows, so
its rates are lower than tpwtarget's (which wraps); the ratios are what
compares. With the defaults (3 runs, 1500 characters) a run takes 2 to 4
minutes, depending on the load of the machine.
"""

import contextlib
import os
import random
import statistics
import subprocess
import sys
import time
import unittest

from harness import TargetProgram, WineProgram
from product import ProductTestCase, make_macro_file

HOT_KEY_NAME = "Ctrl+Alt+Shift+R"
HOT_KEY = "ctrl+alt+shift+r"
NOTEPAD_TITLE = "Untitled - Notepad"
SPEED_ZERO = "<SPEED:00.00>"
# Selects everything in an edit control and deletes it; unlike Ctrl+A it works
# in the plain edit control too and types no character.
CLEAR_KEYS = ("ctrl+Home", "ctrl+shift+End", "Delete")
POLL_INTERVAL = 0.002
SETTLE = 0.3


def plain_text(length):
    """Words of lower-case letters and digits separated by single spaces; no key needs Shift."""
    rng = random.Random(99)
    alphabet = "abcdefghijklmnopqrstuvwxyz0123456789"
    words = []
    total = 0
    while total < length:
        word = "".join(rng.choice(alphabet) for _ in range(rng.randint(2, 9)))
        words.append(word)
        total += len(word) + 1
    return " ".join(words)[:length]


class LogTail:
    """Follows a tpwtarget.exe log as it grows; every new line is stamped with
    the monotonic time at which this reader first saw it."""

    def __init__(self, path):
        self._file = open(path, "rb")
        self._rest = b""

    def close(self):
        self._file.close()

    def skip(self):
        """Forgets everything logged so far."""
        while self.read():
            pass

    def read(self):
        """(time, line) of the whole lines added since the last read."""
        data = self._file.read()
        if not data:
            return []
        now = time.monotonic()
        lines = (self._rest + data).split(b"\n")
        self._rest = lines.pop()
        return [(now, line.decode("latin-1").rstrip("\r")) for line in lines]

    def wait_chars(self, count, timeout):
        """Follows the log until `count` WM_CHAR lines have come: (times, characters)."""
        times, chars = [], []
        deadline = time.monotonic() + timeout
        while len(chars) < count:
            for stamp, line in self.read():
                char = TargetProgram.KEY_LINE.match(line)
                if char and char.group(1) == "WM_CHAR":
                    times.append(stamp)
                    chars.append(chr(int(char.group(3), 16)))
            if len(chars) >= count:
                break
            if time.monotonic() >= deadline:
                raise RuntimeError("only %d of %d characters arrived" % (len(chars), count))
            time.sleep(POLL_INTERVAL)
        return times, "".join(chars)


@contextlib.contextmanager
def background_process(command):
    """Runs a sender while the caller follows the receiver; always waited for or killed."""
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL)
    try:
        yield process
        process.wait(timeout=120)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    if process.returncode != 0:
        raise RuntimeError("%s failed" % command[0])


def background_xdotool(*args):
    """One xdotool command in the background: characters arrive while xdotool still runs."""
    return background_process(["xdotool"] + list(args))


class NotepadReceiver:
    name = "notepad (probe reads)"

    def __init__(self, case):
        self.case = case
        self.probe = case.probe
        case.keep(WineProgram("notepad"))
        if not self.probe.wait_window(NOTEPAD_TITLE, 20000):
            raise RuntimeError("notepad did not open")
        self.title = NOTEPAD_TITLE

    def clear(self):
        self.case.bring_forward(self.title)
        self.case.desktop.key(*CLEAR_KEYS)
        if self.case.read_until(lambda: self.probe.text(self.title) == "", 5) is None:
            raise RuntimeError("notepad could not be cleared")

    def prepare(self):
        pass

    def wait_whole(self, text, start, timeout):
        """(end time, +- error, first arrival or None, received text)."""
        reads = []  # (middle of the read, text)
        deadline = start + timeout
        while True:
            before = time.monotonic()
            got = self.probe.text(self.title) or ""
            after = time.monotonic()
            reads.append(((before + after) / 2, got))
            if len(got) >= len(text):
                break
            if after >= deadline:
                raise RuntimeError("notepad holds %d of %d characters" % (len(got), len(text)))
            time.sleep(self._pause_before_next_read(start, reads[-1][0], len(got), len(text)))
        if len(reads) == 1:
            return reads[0][0], reads[0][0] - start, None, reads[0][1]
        last_short, whole = reads[-2][0], reads[-1][0]
        return (last_short + whole) / 2, (whole - last_short) / 2, None, reads[-1][1]

    @staticmethod
    def _pause_before_next_read(start, now, got, wanted):
        # Reads cost CPU that the sender and notepad would want: sleep through half
        # of the predicted remaining time, and read back to back near the end.
        if got == 0:
            return 0.1
        remaining = (wanted - got) * (now - start) / got
        return min(1.0, max(0.0, remaining / 2 - 0.03))


class TargetReceiver:
    name = "tpwtarget (WM_CHAR log)"

    def __init__(self, case):
        self.case = case
        self.target = case.keep(TargetProgram(case.tools))
        self.title = self.target.title
        self.tail = LogTail(self.target.log.path)
        case.addCleanup(self.tail.close)

    def clear(self):
        self.case.bring_forward(self.title)
        self.case.desktop.key(*CLEAR_KEYS)
        if self.case.read_until(lambda: self.case.probe.text(self.title) == "", 5) is None:
            raise RuntimeError("tpwtarget could not be cleared")

    def prepare(self):
        self.tail.skip()

    def wait_whole(self, text, start, timeout):
        times, got = self.tail.wait_chars(len(text), start + timeout - time.monotonic())
        return times[-1], POLL_INTERVAL, times[0], got


class PlaybackBench(ProductTestCase):
    """The program folder, the programs and their end come from the test case;
    runTest is never run: main() drives setUp, measure and doCleanups."""

    def runTest(self):
        pass

    def bring_forward(self, title):
        if not self.probe.front(title):
            raise RuntimeError("could not bring %s to the front" % title)
        self.desktop.focus(title)

    @staticmethod
    def read_until(predicate, timeout):
        deadline = time.monotonic() + timeout
        while not predicate():
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.05)
        return True

    def measure(self, runs, text):
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Typist|Global|%s||1|%s%s" % (HOT_KEY_NAME, SPEED_ZERO, text)])
        app = self.start()
        self.probe = app.probe
        receivers = [NotepadReceiver(self), TargetReceiver(self)]
        text_file = os.path.join(self.folder, "sendtext.txt")
        with open(text_file, "w", encoding="latin-1") as f:
            f.write(text)
        # The system's own rate into the same window, with TAPWRT.EXE's hook in place as for the
        # macro: one SendInput batch of the whole text (its start includes the sender's own start,
        # so its "after 1st" rate is the figure that compares).
        raw = ["wine", os.path.join(self.tools, "tpwprobe.exe"), "sendtext", self.win_path(text_file)]
        senders = [("TAPWRT.EXE macro", ["xdotool", "key", HOT_KEY]),
                   ("xdotool type --delay 0", ["xdotool", "type", "--delay", "0", text]),
                   ("SendInput batch", raw)]
        results = {(receiver.name, name): [] for receiver in receivers for name, _ in senders}
        timeout = 30 + len(text) / 20.0
        for run in range(runs):
            order = senders if run % 2 == 0 else list(reversed(senders))
            for receiver in receivers:
                for name, command in order:
                    if name == "SendInput batch" and not isinstance(receiver, TargetReceiver):
                        continue
                    receiver.clear()
                    time.sleep(SETTLE)
                    receiver.prepare()
                    start = time.monotonic()
                    with background_process(command):
                        end, error, first, got = receiver.wait_whole(text, start, timeout)
                    if got != text:
                        raise RuntimeError("%s into %s: the text arrived changed" % (name, receiver.name))
                    results[(receiver.name, name)].append(
                        (end - start, error, None if first is None else first - start))
                    # The program is idle again once its Execute key has passed.
                    time.sleep(SETTLE)
        return receivers, senders, results


def print_results(runs, text, receivers, senders, results):
    print("text: %d characters (lower-case letters, digits, spaces), script %s + text, hot key %s"
          % (len(text), SPEED_ZERO, HOT_KEY_NAME))
    print("%d runs per row; time from the start of the hot key or of xdotool type to the whole text"
          % runs)
    print("%-24s %-24s %-23s %8s %6s %8s %8s %9s" % ("receiver", "sender", "runs (s)", "median s", "+- ms",
                                                     "chars/s", "1st ms", "after 1st"))
    for receiver in receivers:
        rates, steadies = {}, {}
        for name, _ in senders:
            rows = results[(receiver.name, name)]
            if not rows:
                continue
            seconds = [row[0] for row in rows]
            median = statistics.median(seconds)
            error = statistics.median(row[1] for row in rows)
            firsts = [row[2] for row in rows if row[2] is not None]
            first, steady = "-", "-"
            if firsts:
                first = "%.1f" % (1000 * statistics.median(firsts))
                # The rate once characters flow: (n - 1) characters from the first to the last.
                steadies[name] = statistics.median((len(text) - 1) / (row[0] - row[2]) for row in rows)
                steady = "%.1f" % steadies[name]
            rates[name] = len(text) / median
            print("%-24s %-24s %-23s %8.3f %6.1f %8.1f %8s %9s"
                  % (receiver.name, name, " ".join("%.3f" % s for s in seconds), median, 1000 * error,
                     rates[name], first, steady))
        print("%-24s ratio macro / xdotool (chars per second): %.3f"
              % (receiver.name, rates["TAPWRT.EXE macro"] / rates["xdotool type --delay 0"]))
        if "SendInput batch" in steadies and "TAPWRT.EXE macro" in steadies:
            print("%-24s ratio macro / SendInput batch (first to last character): %.3f"
                  % (receiver.name, steadies["TAPWRT.EXE macro"] / steadies["SendInput batch"]))


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    length = int(sys.argv[2]) if len(sys.argv) > 2 else 1500
    text = plain_text(length)
    load_before = os.getloadavg()[0]
    began = time.monotonic()
    bench = PlaybackBench()
    try:
        bench.setUp()
        measured = bench.measure(runs, text)
    except unittest.SkipTest as reason:
        print("SKIPPED: %s" % reason)
        sys.exit(77)
    finally:
        bench.doCleanups()
    print_results(runs, text, *measured)
    print("whole run %.0f s; load average (1 min) before / after: %.2f / %.2f (2 cores)"
          % (time.monotonic() - began, load_before, os.getloadavg()[0]))


if __name__ == "__main__":
    main()
