"""The wait for typed keys before a window of ours shows: how long the player waits,
after typing a five-letter word, until the window's thread has taken the keys, against
the peer of creating, showing and activating a plain window (what the window costs
anyway). Not a test: run it with
    tests/wine/run_wine_tests.sh tests/wine/bench_settle.py [rounds]

tpwsettle.exe does both in one process, timed on the performance counter, in two
receivers: Wine's notepad and tpwtarget.exe. Medians over the rounds.
"""

import os
import shutil
import statistics
import subprocess
import sys
import time
import unittest

import harness
from harness import TargetProgram, WineProgram, WineTestCase

NOTEPAD_TITLE = "Untitled - Notepad"


class SettleBench(WineTestCase):
    def runTest(self):
        pass

    def measure(self, rounds):
        tools = self.programs_folder()
        settle = os.path.join(harness.TEST_PROGRAMS, "tpwsettle.exe")
        if not os.path.exists(settle):
            raise unittest.SkipTest("tpwsettle.exe is not built")
        shutil.copy2(settle, tools)
        results = {}
        notepad = self.keep(WineProgram("notepad"))
        target = self.keep(TargetProgram(tools))
        probe = harness.Probe(tools)
        if probe.wait_window(NOTEPAD_TITLE) is None:
            raise RuntimeError("notepad did not start")
        for title in (NOTEPAD_TITLE, target.title):
            out = subprocess.run(["wine", os.path.join(tools, "tpwsettle.exe"), title, str(rounds)],
                                 stdin=subprocess.DEVNULL, capture_output=True, timeout=600).stdout
            rows = [tuple(int(v) for v in line.split()) for line in out.decode().splitlines() if line.strip()]
            results[title] = rows
        notepad.kill()
        return results


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 30
    load_before = os.getloadavg()[0]
    began = time.monotonic()
    bench = SettleBench()
    try:
        bench.setUp()
        results = bench.measure(rounds)
    except unittest.SkipTest as reason:
        print("SKIPPED: %s" % reason)
        sys.exit(77)
    finally:
        bench.doCleanups()
    print("%-20s %6s %12s %12s %8s %8s" % ("receiver", "rounds", "settle ms", "show ms", "ratio", "taken"))
    for title, rows in results.items():
        if not rows:
            print("%-20s no rounds" % title)
            continue
        settle = statistics.median(r[0] for r in rows) / 1000
        show = statistics.median(r[1] for r in rows) / 1000
        taken = sum(r[2] for r in rows)
        print("%-20s %6d %12.2f %12.2f %8.2f %5d/%d" % (title[:20], len(rows), settle, show,
                                                       settle / show if show else float("nan"), taken, len(rows)))
    print("settle: median wait until the keys were taken; show: median create + show + activate of a plain"
          " window; ratio settle / show")
    print("whole run %.0f s; load average (1 min) before / after: %.2f / %.2f (2 cores)"
          % (time.monotonic() - began, load_before, os.getloadavg()[0]))


if __name__ == "__main__":
    main()
