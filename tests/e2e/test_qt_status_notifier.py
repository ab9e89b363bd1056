"""The real program on an X desktop whose notification area is a StatusNotifierItem host on the
session bus, as on KDE, XFCE, GNOME with AppIndicator and waybar: the item registers at arming,
and each way a host offers to click it asks the question."""

import os
import unittest

import accessibility as a11y
from desktop import wait_until
from qt_program import BEFORE_THE_ALARM, Program, accessible_desktop
from status_notifier import HostedProgramTest, StatusNotifierHost

BINARY = os.environ["TOLVEX_BINARY"]
QUESTION = "Отключить Звонок?"

desktop = None


def setUpModule():
    global desktop
    desktop = accessible_desktop(with_tray=False)


def tearDownModule():
    desktop.stop()


class StatusNotifierTest(HostedProgramTest):
    def arm_for_later(self):
        program = self.program = Program(desktop, BINARY, fake_time=BEFORE_THE_ALARM)
        program.arm("11", "45")
        wait_until(lambda: not program.window_shown(), what="the window to hide")
        return program

    def answer(self, program, button):
        caption, text, buttons = program.message_box("Alarm", QUESTION)
        self.assertEqual(sorted(buttons), ["Да", "Нет"])
        program.press(buttons[button])
        if button == "Нет":
            wait_until(lambda: not a11y.message_boxes(program.pid), what="the question to close")
            self.assertTrue(program.running())

    def test_the_item_registers_at_arming_and_every_click_a_host_offers_asks(self):
        self.host = StatusNotifierHost(desktop)
        program = self.arm_for_later()
        item = self.host.item_of(program.pid)

        self.assertEqual(item.tooltip_title(), "Звонок в 11:45")
        self.assertEqual(item.property("IconName"), "org.tolvex.Tolvex")
        self.assertIn((64, 64), item.pixmap_sizes())
        self.assertEqual(list(item.menu_entries().values()), [QUESTION])

        item.activate()  # KDE, XFCE: a left click
        self.answer(program, "Нет")
        item.context_menu()  # KDE, XFCE: a right click
        self.answer(program, "Нет")
        item.click_menu_entry(QUESTION)  # GNOME's AppIndicator, waybar: a click opens the menu
        self.answer(program, "Да")
        self.assertEqual(program.wait_for_exit(), 0)

    def test_a_notification_area_started_after_the_program_is_used(self):
        program = self.program = Program(desktop, BINARY, fake_time=BEFORE_THE_ALARM)
        self.host = StatusNotifierHost(desktop)
        program.arm("11", "45")

        item = self.host.item_of(program.pid)
        wait_until(lambda: not program.window_shown(), what="the window to hide")
        self.assertEqual(item.tooltip_title(), "Звонок в 11:45")
        item.activate()
        self.answer(program, "Да")
        self.assertEqual(program.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
