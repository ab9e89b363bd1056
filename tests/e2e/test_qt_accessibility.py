"""The real program as a screen reader, or a user at the keyboard, meets it; read through the
accessibility tree (AT-SPI)."""

import os
import unittest

import accessibility as a11y
from desktop import wait_until
from qt_program import Program, ProgramTest, accessible_desktop

BINARY = os.environ["TOLVEX_BINARY"]

desktop = None


def setUpModule():
    global desktop
    desktop = accessible_desktop(with_tray=True)


def tearDownModule():
    desktop.stop()


def press_action(node):
    """Invokes a node's press action, as a screen reader's "activate" does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


class QtAccessibilityTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.program = Program(desktop, BINARY)

    def test_every_field_and_button_has_a_name_and_its_role(self):
        pid = self.program.pid
        self.assertEqual([node.name for node in a11y.find_all(pid, "text")],
                         ["Час", "Минута", "Текст сообщения", "Файл для открытия", "Интервал повтора, мин.",
                          "Число повторов"])
        self.assertEqual([node.name for node in a11y.find_all(pid, "push button")],
                         ["Выбрать файл для запуска", "Запуск", "Отмена"])
        self.assertEqual([node.name for node in a11y.find_all(pid, "check box")],
                         ["Показать сообщение", "Открыть файл", "Повторять действия"])

    def test_typing_at_start_replaces_the_hour(self):
        program = self.program
        minute = program.title()[-2:]
        desktop.type("7")
        wait_until(lambda: program.title() == "Звонок в 7:" + minute, what="the caption to show hour 7")
        self.assertEqual(program.field_texts()[0], "7")

    def test_pressing_cancel_ends_the_program(self):
        press_action(a11y.find_all(self.program.pid, "push button", "Отмена")[0])
        self.assertEqual(self.program.wait_for_exit(), 0)

    def test_pressing_start_arms_and_keys_stay_as_they_were(self):
        program = self.program
        # The panels take no focus: Tab goes from the hour to the minute.
        desktop.keys("Tab")
        desktop.type("7")
        wait_until(lambda: program.title().endswith(":7"), what="the minute to read 7")
        press_action(a11y.find_all(program.pid, "push button", "Запуск")[0])
        wait_until(lambda: not program.window_shown(), what="the window to hide")
        wait_until(lambda: desktop.tray_icons(program.pid), what="the tray icon")
        self.assertTrue(program.running())


if __name__ == "__main__":
    unittest.main()
