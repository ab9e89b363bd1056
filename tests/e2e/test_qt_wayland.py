"""The real program on a Wayland compositor (sway): with no notification area the armed window
stays and the compositor's close asks first; with a StatusNotifierItem host the icon docks."""

import os
import subprocess
import unittest

import accessibility as a11y
from desktop import wait_until
from qt_program import FAKETIME
from status_notifier import HostedProgramTest, StatusNotifierHost
from wayland import SwaySession

BINARY = os.environ["TOLVEX_BINARY"]
QUESTION = "Отключить Звонок?"

session = None


def setUpModule():
    global session
    session = SwaySession()
    session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])


def tearDownModule():
    session.stop()


class WaylandProgram:
    """The program on the compositor, armed for 10:45 on a clock faked to 09:00."""

    def __init__(self):
        env = dict(session.env, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LD_PRELOAD=FAKETIME, FAKETIME="@2026-01-01 09:00:00", FAKETIME_NO_CACHE="1")
        self.process = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.process.pid
        wait_until(lambda: session.windows(self.pid, focused=True), what="the window's focus")
        wait_until(lambda: a11y.find_all(self.pid, "text"), what="the accessibility tree")

    def arm_for_later(self):
        # Each wtype run brings its own keymap, and keys sent before the program has taken it
        # get lost: each run waits first (-s), and the time is typed again until it shows.
        for attempt in range(5):
            session.run("wtype", "-s", "300", "-M", "ctrl", "a", "-m", "ctrl", "-d", "60", "10", "-k", "Tab", "45")
            if session.windows(self.pid) == ["Звонок в 10:45"]:
                break
            session.run("wtype", "-s", "300", "-M", "shift", "-k", "Tab", "-m", "shift")
        session.run("wtype", "-s", "300", "-k", "Return")

    def answer_question(self, button):
        def question():
            return next((b for b in a11y.message_boxes(self.pid) if b[:2] == ("Alarm", QUESTION)), None)
        caption, text, buttons = wait_until(question, what="the question")
        a11y.press(buttons[button])
        if button == "Нет":
            wait_until(lambda: not a11y.message_boxes(self.pid), what="the question to close")

    def wait_for_exit(self):
        wait_until(lambda: self.process.poll() is not None, what="the program to end")
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class WaylandTest(HostedProgramTest):
    def test_without_a_tray_the_compositors_close_asks_first(self):
        program = self.program = WaylandProgram()
        program.arm_for_later()
        fields = lambda: a11y.find_all(program.pid, "text")  # noqa: E731
        wait_until(lambda: not a11y.is_enabled(fields()[0]), what="the armed window to lock")
        self.assertEqual(session.windows(program.pid), ["Звонок в 10:45"])

        session.close_windows(program.pid)
        program.answer_question("Нет")
        self.assertIsNone(program.process.poll())

        session.close_windows(program.pid)
        program.answer_question("Да")
        self.assertEqual(program.wait_for_exit(), 0)

    def test_with_a_status_notifier_host_the_icon_docks(self):
        self.host = StatusNotifierHost(session)
        program = self.program = WaylandProgram()
        program.arm_for_later()
        item = self.host.item_of(program.pid)
        wait_until(lambda: not session.windows(program.pid), what="the window to hide")
        self.assertEqual(item.tooltip_title(), "Звонок в 10:45")

        item.activate()
        program.answer_question("Да")
        self.assertEqual(program.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
