"""The real program on a desktop with no notification area: armed, it stays in the taskbar,
minimised, and closing it asks before the alarm is switched off."""

import os
import unittest

import accessibility as a11y
from desktop import wait_until
from qt_program import BEFORE_THE_ALARM, Program, ProgramTest, accessible_desktop

BINARY = os.environ["TOLVEX_BINARY"]

desktop = None


def setUpModule():
    global desktop
    desktop = accessible_desktop(with_tray=False)


def tearDownModule():
    desktop.stop()


class WithoutTrayTest(ProgramTest):
    def test_arming_minimises_and_closing_asks_first(self):
        program = self.program = Program(desktop, BINARY, fake_time=BEFORE_THE_ALARM)
        program.arm("11", "45")
        wait_until(lambda: not program.window_shown(), what="the window to minimise")
        self.assertEqual(program.title(), "Звонок в 11:45")

        def close_from_the_taskbar():
            # Back from the taskbar, then Alt+F4: the window manager asks the window to close.
            desktop.x("xdotool", "windowactivate", "--sync", str(program.window))
            desktop.keys("alt+F4")
            return program.message_box("Alarm", "Отключить Звонок?")

        caption, text, buttons = close_from_the_taskbar()
        self.assertEqual(sorted(buttons), ["Да", "Нет"])
        program.press(buttons["Нет"])
        wait_until(lambda: not a11y.message_boxes(program.pid), what="the question to close")
        self.assertTrue(program.running())
        self.assertFalse(a11y.is_enabled(a11y.find_all(program.pid, "text")[0]))

        caption, text, buttons = close_from_the_taskbar()
        program.press(buttons["Да"])
        self.assertEqual(program.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
