"""Hot-key latency of TAPWRT.EXE and the cost of its hook to the user's typing.
Not a test: run it with
    tests/wine/run_wine_tests.sh tests/wine/bench_hotkey.py [presses] [typing runs]

Three figures, each against a plain xdotool figure taken in the same run:
- latency: from the start of `xdotool key ctrl+alt+shift+r` (XTest) to the
  first character of the macro (it types "k") in tpwtarget.exe, against
  `xdotool key k` into the same window; tpwtarget logs every WM_CHAR its
  message loop takes and the log is followed every 2 ms. The two alternate,
  with a pause after each so that the program is idle again (it clears its
  in-use flag when its Execute key passes). Also printed: how long xdotool
  itself ran, and the time from the hot key's last key-up reaching the target
  to the macro's character (the program types once the hot key is released);
- typing: `xdotool type --delay 0` of 200 characters into tpwtarget, from its
  start to the last character, with TAPWRT.EXE running (its hook in place,
  shown by a hot key that plays just before) and with no TAPWRT.EXE; the two
  alternate, the program is started and ended for every run with it. Typing
  with no delay is where a slow hook would show first.
Other work on the machine (2 cores) spreads the typing times widely; the
medians over alternating runs are what compares. A run takes about 2 minutes.
"""

import math
import os
import statistics
import sys
import time
import unittest

from bench_playback import CLEAR_KEYS, LogTail, background_xdotool, plain_text
from harness import Probe, TargetProgram
from product import ProductTestCase, make_macro_file

HOT_KEY_NAME = "Ctrl+Alt+Shift+R"
HOT_KEY = "ctrl+alt+shift+r"
MACRO_CHAR = "k"
TYPED_LENGTH = 200
POLL_INTERVAL = 0.002
# After each press: the program's Execute key has passed long before this.
IDLE_PAUSE = 0.3
KEY_UP = ("WM_KEYUP", "WM_SYSKEYUP")


def percentile(values, fraction):
    """Nearest-rank percentile."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def first_char(tail, sender, timeout=5.0):
    """Follows the log to its next WM_CHAR line while the sender process runs:
    (time seen, character, time the last key-up line before it was seen or None,
    time the sender was seen to end or None, inside the target: seconds from the last
    key-up before the character to it or None, and from the last key-down to it)."""
    deadline = time.monotonic() + timeout
    last_up = None
    ended = None
    up_t = down_t = None
    while True:
        for stamp, line in tail.read():
            match = TargetProgram.KEY_LINE.match(line)
            if not match:
                continue
            taken = int(match.group(5)) / 1e6 if match.group(5) else None
            if match.group(1) == "WM_CHAR":
                inside = (None if up_t is None or taken is None else taken - up_t,
                          None if down_t is None or taken is None else taken - down_t)
                return stamp, chr(int(match.group(3), 16)), last_up, ended, inside
            if match.group(1) in KEY_UP:
                last_up = stamp
                up_t = taken
            elif match.group(1) in ("WM_KEYDOWN", "WM_SYSKEYDOWN"):
                down_t = taken
        if ended is None and sender.poll() is not None:
            ended = time.monotonic()
        if time.monotonic() >= deadline:
            raise RuntimeError("no character arrived")
        time.sleep(POLL_INTERVAL)


def stray_chars(tail):
    """The characters logged since the last read."""
    found = []
    for _, line in tail.read():
        match = TargetProgram.KEY_LINE.match(line)
        if match and match.group(1) == "WM_CHAR":
            found.append(chr(int(match.group(3), 16)))
    return "".join(found)


class HotKeyBench(ProductTestCase):
    """The program folder, the programs and their end come from the test case;
    runTest is never run: main() drives setUp, measure and doCleanups."""

    def runTest(self):
        pass

    def bring_forward(self):
        if not self.probe.front(self.target.title):
            raise RuntimeError("could not bring the target to the front")
        self.desktop.focus(self.target.title)

    def measure(self, presses, typing_runs):
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["One key|Global|%s||1|%s" % (HOT_KEY_NAME, MACRO_CHAR)])
        self.probe = Probe(self.tools)
        self.target = self.keep(TargetProgram(self.tools))
        self.tail = LogTail(self.target.log.path)
        self.addCleanup(self.tail.close)
        text = plain_text(TYPED_LENGTH)
        self.typing = {"without": [], "with": []}
        self.latency = None
        steps = (lambda: self.type_without(text), lambda: self.type_with(text, presses))
        for run in range(typing_runs):
            for step in steps if run % 2 == 0 else reversed(steps):
                step()
        return self.latency, self.typing

    def type_without(self, text):
        self.bring_forward()
        self.typing["without"].append(self.type_text(text))

    def type_with(self, text, presses):
        """Starts the program, types with it running (and, the first time, measures
        the hot-key latency), and ends it."""
        app = self.start()
        self.bring_forward()
        # The macro plays only through the hook: proof that it is in place.
        self.press(HOT_KEY)
        self.typing["with"].append(self.type_text(text))
        if self.latency is None:
            self.latency = self.latencies(presses)
        if not app.close():
            raise RuntimeError("TAPWRT.EXE did not end")

    def press(self, keys):
        """Presses keys through xdotool: (press to character, xdotool's run, last key-up to character)."""
        self.tail.skip()
        start = time.monotonic()
        with background_xdotool("key", keys) as sender:
            arrived, char, last_up, ended, inside = first_char(self.tail, sender)
        if ended is None:
            ended = time.monotonic()
        ran = ended - start
        if char != MACRO_CHAR:
            raise RuntimeError("%s typed %r" % (keys, char))
        time.sleep(IDLE_PAUSE)
        stray = stray_chars(self.tail)
        if stray:
            raise RuntimeError("%s typed %r more" % (keys, stray))
        return arrived - start, ran, None if last_up is None else arrived - last_up, inside

    def latencies(self, presses):
        senders = [("TAPWRT.EXE hot key " + HOT_KEY, HOT_KEY), ("xdotool key " + MACRO_CHAR, MACRO_CHAR)]
        for _, keys in senders:  # warm-up, not counted
            self.press(keys)
        results = {name: [] for name, _ in senders}
        for press in range(presses):
            order = senders if press % 2 == 0 else list(reversed(senders))
            for name, keys in order:
                results[name].append(self.press(keys))
        return results

    def type_text(self, text):
        self.desktop.key(*CLEAR_KEYS)
        time.sleep(IDLE_PAUSE)
        self.tail.skip()
        start = time.monotonic()
        with background_xdotool("type", "--delay", "0", text):
            times, got = self.tail.wait_chars(len(text), 60)
        if got != text:
            raise RuntimeError("the typed text arrived changed: %r" % got)
        time.sleep(IDLE_PAUSE)
        return times[-1] - start, times[-1] - times[0]


def ms(seconds):
    return 1000 * seconds


def print_results(presses, latency, typing):
    print("latency: start of the XTest press -> first character in tpwtarget (log followed every 2 ms), "
          "%d presses each" % presses)
    print("%-34s %9s %8s %8s %8s %14s" % ("press", "median ms", "p90 ms", "min ms", "max ms", "xdotool ran ms"))
    medians, p90s = [], []
    for name, rows in latency.items():
        values = [row[0] for row in rows]
        medians.append(statistics.median(values))
        p90s.append(percentile(values, 0.9))
        print("%-34s %9.1f %8.1f %8.1f %8.1f %14.1f" % (name, ms(medians[-1]), ms(p90s[-1]), ms(min(values)),
                                                        ms(max(values)), ms(statistics.median(r[1] for r in rows))))
    print("ratio hot key / xdotool key: median %.2f, p90 %.2f" % (medians[0] / medians[1], p90s[0] / p90s[1]))
    released = [row[2] for row in next(iter(latency.values())) if row[2] is not None]
    if released:
        print("hot key: its last key-up reaching the target -> the macro's character: median %.1f ms, p90 %.1f ms"
              % (ms(statistics.median(released)), ms(percentile(released, 0.9))))
    # Inside the target, on its own clock: the chord's last key-up taken from the queue -> the
    # macro's WM_CHAR, against a plain key's WM_KEYDOWN -> its WM_CHAR (the raw input path).
    rows = list(latency.values())
    chord = [row[3][0] for row in rows[0] if row[3][0] is not None]
    raw = [row[3][1] for row in rows[1] if row[3][1] is not None]
    if chord and raw:
        print("in the target: chord released -> first character median %.2f ms (p90 %.2f); "
              "raw key -> its character median %.2f ms (p90 %.2f); ratio %.1f"
              % (ms(statistics.median(chord)), ms(percentile(chord, 0.9)), ms(statistics.median(raw)),
                 ms(percentile(raw, 0.9)), statistics.median(chord) / max(statistics.median(raw), 1e-6)))
    print()
    print("typing: xdotool type --delay 0 of %d characters into tpwtarget, start -> last character, "
          "%d runs each (alternating)" % (TYPED_LENGTH, len(typing["with"])))
    medians = {}
    for label, key in (("without TAPWRT.EXE", "without"), ("with TAPWRT.EXE hooking", "with")):
        whole = [row[0] for row in typing[key]]
        flowing = [row[1] for row in typing[key]]
        medians[key] = (statistics.median(whole), statistics.median(flowing))
        print("%-24s runs (s) %s" % (label, " ".join("%.3f" % v for v in whole)))
        print("%-24s median %.3f s (%.0f chars/s); first to last character: median %.3f s (%.0f chars/s)"
              % ("", medians[key][0], TYPED_LENGTH / medians[key][0], medians[key][1],
                 (TYPED_LENGTH - 1) / medians[key][1]))
    print("ratio with / without (time): start to last %.3f, first to last %.3f"
          % (medians["with"][0] / medians["without"][0], medians["with"][1] / medians["without"][1]))


def main():
    presses = int(sys.argv[1]) if len(sys.argv) > 1 else 60
    typing_runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    load_before = os.getloadavg()[0]
    began = time.monotonic()
    bench = HotKeyBench()
    try:
        bench.setUp()
        latency, typing = bench.measure(presses, typing_runs)
    except unittest.SkipTest as reason:
        print("SKIPPED: %s" % reason)
        sys.exit(77)
    finally:
        bench.doCleanups()
    print_results(presses, latency, typing)
    print("whole run %.0f s; load average (1 min) before / after: %.2f / %.2f (2 cores)"
          % (time.monotonic() - began, load_before, os.getloadavg()[0]))


if __name__ == "__main__":
    main()
