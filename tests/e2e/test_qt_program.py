"""The real program on a real X desktop with a notification area, driven by keys and clicks."""

import os
import stat
import time
import unittest

import accessibility as a11y
from desktop import wait_until
from qt_program import BEFORE_THE_ALARM, Program, ProgramTest, accessible_desktop

BINARY = os.environ["TOLVEX_BINARY"]

desktop = None


def setUpModule():
    global desktop
    desktop = accessible_desktop(with_tray=True)


def tearDownModule():
    desktop.stop()


def executable_script(folder, body):
    path = os.path.join(folder, "wake.sh")
    with open(path, "w") as script:
        script.write("#!/bin/sh\n" + body + "\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


class QtProgramTest(ProgramTest):
    def start(self, fake_time=None):
        self.program = Program(desktop, BINARY, fake_time)
        return self.program

    def test_title_shows_the_current_time_and_a_rejected_hour_is_reset(self):
        before = time.strftime("%H:%M")
        program = self.start()
        after = time.strftime("%H:%M")
        self.assertIn(program.title(), {"Звонок в " + before, "Звонок в " + after})
        minute = program.title()[-2:]

        desktop.keys("ctrl+a")
        desktop.type("24")
        wait_until(lambda: program.title() == "Звонок в 12:" + minute, what="the caption to show hour 12")
        self.assertEqual(program.field_texts()[0], "12")

    def test_esc_ends_the_program_at_once(self):
        program = self.start()
        desktop.keys("Escape")
        self.assertEqual(program.wait_for_exit(timeout=3), 0)

    def test_enter_without_an_action_refuses_and_keeps_the_window(self):
        program = self.start()
        desktop.keys("Tab", "Tab", "space")
        wait_until(lambda: not a11y.is_checked(program.check_box("Показать сообщение")), what="the check box to clear")
        desktop.keys("Return")

        caption, text, buttons = program.message_box(os.environ["TOLVEX_TITLE"])
        self.assertEqual(text, "Выбери действие по истечении времени.")
        self.assertEqual(list(buttons), ["OK"])
        program.press(buttons["OK"])
        wait_until(lambda: not a11y.message_boxes(program.pid), what="the box to close")
        self.assertTrue(program.running())
        self.assertTrue(program.window_shown())

    def test_arming_docks_an_icon_whose_question_switches_the_alarm_off(self):
        program = self.start(fake_time=BEFORE_THE_ALARM)
        program.arm("11", "45")

        wait_until(lambda: not program.window_shown(), what="the window to hide")
        icon = wait_until(lambda: desktop.tray_icons(program.pid), what="the tray icon")[0]

        desktop.click_window(icon, 5, 5, button=1)
        caption, text, buttons = program.message_box("Alarm", "Отключить Звонок?")
        self.assertEqual(sorted(buttons), ["Да", "Нет"])
        program.press(buttons["Нет"])
        wait_until(lambda: not a11y.message_boxes(program.pid), what="the question to close")
        self.assertTrue(program.running())

        desktop.click_window(icon, 5, 5, button=3)
        caption, text, buttons = program.message_box("Alarm", "Отключить Звонок?")
        a11y.press(buttons["Да"])
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertIsNone(desktop.window_info(icon))

    def test_a_press_dragged_off_the_icon_asks_nothing_and_a_click_asks(self):
        program = self.start(fake_time=BEFORE_THE_ALARM)
        program.arm("11", "45")
        icon = wait_until(lambda: desktop.tray_icons(program.pid), what="the tray icon")[0]

        for button in ("1", "3"):
            desktop.x("xdotool", "mousemove", "--sync", "--window", str(icon), "5", "5", "mousedown", button)
            time.sleep(0.5)
            self.assertEqual(a11y.message_boxes(program.pid), [], "asked on the press")
            desktop.x("xdotool", "mousemove", "--sync", "400", "400", "mouseup", button)
            time.sleep(0.5)
            self.assertEqual(a11y.message_boxes(program.pid), [], "asked for a press released off the icon")

        desktop.click_window(icon, 5, 5, button=1)
        caption, text, buttons = program.message_box("Alarm", "Отключить Звонок?")
        program.press(buttons["Да"])
        self.assertEqual(program.wait_for_exit(), 0)

    def test_at_twice_the_scale_the_window_doubles_and_the_icon_docks(self):
        program = self.program = Program(desktop, BINARY, fake_time=BEFORE_THE_ALARM, scale=2)
        info = desktop.window_info(program.window)
        self.assertEqual((info["width"], info["height"]), (288, 420))
        program.arm("11", "45")
        icon = wait_until(lambda: desktop.tray_icons(program.pid), what="the tray icon")[0]
        desktop.click_window(icon, 5, 5, button=3)
        caption, text, buttons = program.message_box("Alarm", "Отключить Звонок?")
        a11y.press(buttons["Да"])
        self.assertEqual(program.wait_for_exit(), 0)

    def test_the_alarm_shows_the_users_message_and_ends_when_dismissed(self):
        program = self.start(fake_time="@2026-01-01 11:59:57")
        program.set_alarm_time("12", "00")
        desktop.keys("Tab", "Tab")  # the message check box, then its text, selected whole
        desktop.type("Проснись!")
        desktop.keys("Return")

        caption, text, buttons = program.message_box("Alarm", timeout=15)
        self.assertEqual(text, "Проснись!")
        program.press(buttons["OK"])
        self.assertEqual(program.wait_for_exit(), 0)

    def test_while_the_alarm_message_waits_the_icon_still_asks_and_yes_ends_at_once(self):
        marker = os.path.join(self.folder.name, "ran")
        script = executable_script(self.folder.name, f"touch '{marker}'")
        program = self.start(fake_time="@2026-01-01 11:59:57")
        program.set_alarm_time("12", "00")
        desktop.keys("Tab", "Tab", "Tab", "space", "Tab")  # the message stays; a file to open after it
        desktop.type(script)
        desktop.keys("Return")
        icon = wait_until(lambda: desktop.tray_icons(program.pid), what="the tray icon")[0]
        program.message_box("Alarm", "Время истекло !", timeout=15)

        desktop.click_window(icon, 5, 5, button=1)
        caption, text, buttons = program.message_box("Alarm", "Отключить Звонок?")
        program.press(buttons["Да"])
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertFalse(os.path.exists(marker), "the file was opened after the alarm was switched off")

    def test_the_alarm_runs_the_chosen_program(self):
        marker = os.path.join(self.folder.name, "ran")
        script = executable_script(self.folder.name, f"touch '{marker}'")
        program = self.start(fake_time="@2026-01-01 11:59:57")
        program.set_alarm_time("12", "00")
        desktop.keys("Tab", "space", "Tab", "Tab", "space", "Tab")  # no message; open a file; its path
        desktop.type(script)
        desktop.keys("Return")

        wait_until(lambda: os.path.exists(marker), timeout=15, what="the script to run")
        self.assertEqual(program.wait_for_exit(), 0)

    def test_a_repeat_fires_again_five_minutes_later_then_ends(self):
        marker = os.path.join(self.folder.name, "firings")
        script = executable_script(self.folder.name, f"echo fired >> '{marker}'")

        def firings():
            if not os.path.exists(marker):
                return 0
            with open(marker) as lines:
                return lines.read().count("fired")

        # Sixty times faster: a faked minute passes in a real second.
        program = self.start(fake_time="@2026-01-01 11:45:00 x60")
        program.set_alarm_time("12", "00")
        desktop.keys("Tab", "space", "Tab", "Tab", "space", "Tab")
        desktop.type(script)
        desktop.keys("Tab", "space", "Return")  # repeat, with the default interval 5 and count 1

        wait_until(lambda: firings() == 1, timeout=30, what="the first firing")
        first = time.monotonic()
        wait_until(lambda: firings() == 2, timeout=15, what="the second firing")
        apart = time.monotonic() - first
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(firings(), 2)
        self.assertGreater(apart, 4.0)  # five faked minutes, about five real seconds
        self.assertLess(apart, 7.0)


if __name__ == "__main__":
    unittest.main()
