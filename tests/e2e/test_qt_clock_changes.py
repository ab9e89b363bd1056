"""The real program while the clock or the time zone changes under an armed alarm.

The clock is faked by libfaketime from a file that the test rewrites. libfaketime moves the
program's timer with the faked clock when the timer is set, but a later rewrite is no clock
being set for the kernel: the program is not woken by it, and sees it at its next planned
tick. These tests therefore show what the program does when a tick finds the clock moved (a
jump forward past the moment fires, a jump back neither fires early nor twice); being woken at
once when the real clock is set is the kernel's part and is not shown here.

The time zone is changed for real, in a mount namespace of the program's own where a file of
the test stands for /etc/localtime."""

import os
import shutil
import stat
import subprocess
import time
import unittest

from desktop import wait_until
from qt_program import FAKETIME, Program, ProgramTest, accessible_desktop

BINARY = os.environ["TOLVEX_BINARY"]
ZONES = "/usr/share/zoneinfo"

desktop = None


def setUpModule():
    global desktop
    desktop = accessible_desktop(with_tray=True)


def tearDownModule():
    desktop.stop()


def own_mount_namespace_works():
    return subprocess.run(["unshare", "-Urm", "true"], capture_output=True).returncode == 0


class ClockChangesTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.marker = os.path.join(self.folder.name, "fired")
        # It notes the program's clock, faked like the program's, each time the alarm runs it.
        self.script = os.path.join(self.folder.name, "wake.sh")
        with open(self.script, "w") as script:
            script.write(f"#!/bin/sh\ndate +%H:%M:%S >> '{self.marker}'\n")
        os.chmod(self.script, os.stat(self.script).st_mode | stat.S_IXUSR)

    def firings(self):
        if not os.path.exists(self.marker):
            return []
        with open(self.marker) as lines:
            return lines.read().split()

    def arm_to_run_the_script(self, hour, minute):
        self.program.set_alarm_time(hour, minute)
        desktop.keys("Tab", "space", "Tab", "Tab", "space", "Tab")  # no message; open a file; its path
        desktop.type(self.script)
        desktop.keys("Return")
        wait_until(lambda: not self.program.window_shown(), what="the window to hide")

    # The faked clock

    def set_faked_clock(self, hh_mm_ss):
        """The faked clock reads hh:mm:ss today from now on, running on."""
        hour, minute, second = (int(part) for part in hh_mm_ss.split(":"))
        now = time.time()
        wanted = time.mktime(time.localtime(now)[:3] + (hour, minute, second, 0, 0, -1))
        with open(self.clock_file, "w") as offset:
            offset.write(f"{wanted - now:+.0f}\n")

    def start_with_faked_clock(self, hh_mm_ss):
        self.clock_file = os.path.join(self.folder.name, "clock")
        self.set_faked_clock(hh_mm_ss)
        self.program = Program(desktop, BINARY, env={
            "LD_PRELOAD": FAKETIME, "FAKETIME_TIMESTAMP_FILE": self.clock_file, "FAKETIME_NO_CACHE": "1",
            "FAKETIME_DONT_FAKE_MONOTONIC": "1"})

    def test_a_jump_forward_past_the_moment_fires_once(self):
        self.start_with_faked_clock("11:59:40")
        self.arm_to_run_the_script("12", "00")
        self.set_faked_clock("12:30:00")

        self.assertEqual(self.program.wait_for_exit(timeout=40), 0)
        fired = self.firings()
        self.assertEqual(len(fired), 1)
        self.assertGreaterEqual(fired[0], "12:30:00")

    def test_a_jump_back_fires_neither_early_nor_twice(self):
        self.start_with_faked_clock("11:59:40")
        self.arm_to_run_the_script("12", "00")
        self.set_faked_clock("11:59:30")  # back by some seconds more than are left

        self.assertEqual(self.program.wait_for_exit(timeout=60), 0)
        fired = self.firings()
        self.assertEqual(len(fired), 1)
        self.assertGreaterEqual(fired[0], "12:00:00")

    # The time zone

    @unittest.skipUnless(own_mount_namespace_works(), "no user and mount namespaces here to change the zone in")
    def test_a_new_time_zone_that_puts_the_moment_behind_fires_at_once(self):
        zone = os.path.join(self.folder.name, "localtime")
        shutil.copyfile(os.path.join(ZONES, "Etc/UTC"), zone)
        # The zone from /etc/localtime alone, as on most desktops.
        launcher = ["env", "-u", "TZ", "unshare", "-Urm", "sh", "-c",
                    'mount --bind "$0" /etc/localtime && exec "$1"', zone]
        self.program = Program(desktop, BINARY, launcher=launcher)
        # Half an hour ahead in UTC; an hour ahead in the zone it changes to.
        moment = time.gmtime(time.time() + 30 * 60)
        self.arm_to_run_the_script(str(moment.tm_hour), f"{moment.tm_min:02d}")
        time.sleep(1)
        self.assertEqual(self.firings(), [])

        shutil.copyfile(os.path.join(ZONES, "Etc/GMT-1"), zone)  # UTC+1: POSIX signs are reversed
        wait_until(lambda: self.firings(), timeout=5, what="the alarm to fire in the new zone")
        self.assertEqual(self.program.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
