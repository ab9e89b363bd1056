"""Choosing a file and opening it at the alarm, with the real file chooser and the desktop's own
way of opening documents (xdg-open, led by a private mimeapps.list to a handler of our own)."""

import os
import stat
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


def write(path, text, executable=False):
    with open(path, "w") as file:
        file.write(text)
    if executable:
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


class QtFilesTest(ProgramTest):
    def path(self, *parts):
        return os.path.join(self.folder.name, *parts)

    def default_handler_env(self, marker):
        """A desktop whose default application for text writes the path it is given to `marker`."""
        handler = write(self.path("handler"), f'#!/bin/sh\nprintf %s "$1" > "{marker}"\n', executable=True)
        os.makedirs(self.path("data", "applications"))
        write(self.path("data", "applications", "tolvex-test-handler.desktop"),
              f"[Desktop Entry]\nType=Application\nName=Handler\nExec={handler} %f\nMimeType=text/plain;\n")
        os.makedirs(self.path("config"))
        write(self.path("config", "mimeapps.list"), "[Default Applications]\ntext/plain=tolvex-test-handler.desktop\n")
        return {"XDG_DATA_HOME": self.path("data"), "XDG_CONFIG_HOME": self.path("config")}

    def open_chooser(self):
        """Checks "Открыть файл" from the keyboard and clicks the folder button."""
        program = self.program
        desktop.keys("Tab", "Tab", "Tab", "Tab", "space")
        button = a11y.find_all(program.pid, "push button", "Выбрать файл для запуска")[0]
        wait_until(lambda: a11y.is_enabled(button), what="the folder button to be enabled")
        program.press(button)
        return wait_until(lambda: desktop.focused_window() in desktop.viewable_windows(program.pid, "^Открыть$")
                          and desktop.focused_window(), what="the file chooser with the focus")

    def path_field(self):
        return a11y.text_of(a11y.find_all(self.program.pid, "text", "Файл для открытия")[0])

    def test_a_document_with_the_execute_bit_opens_in_its_application(self):
        marker = self.path("opened")
        note = write(self.path("note.txt"), "Проснись\n", executable=True)  # as from a FAT drive
        self.program = Program(desktop, BINARY, fake_time="@2026-01-01 11:59:57", env=self.default_handler_env(marker))
        self.program.set_alarm_time("12", "00")
        desktop.keys("Tab", "space", "Tab", "Tab", "space", "Tab")  # no message; open a file; its path
        desktop.type(note)
        desktop.keys("Return")

        wait_until(lambda: os.path.exists(marker) and os.path.getsize(marker), timeout=15,
                   what="the default application to open the note")
        with open(marker) as opened:
            self.assertEqual(opened.read(), note)
        self.assertEqual(self.program.wait_for_exit(), 0)

    def test_enter_on_the_completion_list_leaves_nothing_behind(self):
        for name in ("alarm.exe", "alarm2.exe"):
            write(self.path(name), "")
        self.program = Program(desktop, BINARY)
        chooser = self.open_chooser()
        desktop.type(self.path("ala"))

        def completion_list():
            shown = [w for w in desktop.viewable_windows(self.program.pid)
                     if w != chooser and self.program.window != w and desktop.window_name(w) != "Открыть"]
            if not shown:  # the folder is read in the background; the next key offers its names
                desktop.keys("BackSpace")
                desktop.type("a")
            return shown
        wait_until(completion_list, what="the completion list")
        desktop.keys("Return")

        wait_until(lambda: self.path_field() == self.path("ala"), what="the path to be chosen")
        wait_until(lambda: desktop.viewable_windows(self.program.pid) == [self.program.window],
                   what="every window of the chooser to go")
        desktop.keys("Escape")
        self.assertEqual(self.program.wait_for_exit(timeout=3), 0)

    def test_a_typed_path_with_a_quote_is_that_path(self):
        path = self.path("q\"uo'te.txt")
        self.program = Program(desktop, BINARY)
        self.open_chooser()
        desktop.type(path)
        desktop.keys("Return")
        wait_until(lambda: self.path_field() == path, what="the typed path to be chosen")


if __name__ == "__main__":
    unittest.main()
