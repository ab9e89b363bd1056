"""The real Qt program, started and read from outside: window titles from X, everything else
through the accessibility tree."""

import subprocess
import tempfile
import unittest

import accessibility as a11y
from desktop import Desktop, wait_until

FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# A faked clock well before the 11:45 that tests arm for, so that nothing rings during them.
BEFORE_THE_ALARM = "@2026-01-01 09:30:00"


class ProgramTest(unittest.TestCase):
    """A test of one run of the program at most, with a folder of its own: both go when it ends,
    pass or fail."""

    def setUp(self):
        self.program = None
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        if self.program:
            self.program.kill()
        self.folder.cleanup()


def accessible_desktop(with_tray):
    """A desktop whose programs' accessibility trees can be read: it needs its own session bus
    (dbus-run-session) and starts the accessibility bus on it."""
    desktop = Desktop(with_tray=with_tray)
    desktop.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    # Programs look the accessibility bus up through the launcher's name: none is started before
    # the launcher holds it.
    wait_until(lambda: bus_name_taken("org.a11y.Bus"), timeout=30, what="the accessibility bus")
    return desktop


def bus_name_taken(name):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                           capture_output=True, text=True)
    return reply.stdout.split()[-1:] == ["true"]


class Program:
    """One run of the program on `desktop`, its clock faked from `fake_time` if given, drawn at
    `scale` times its size; `env` adds to its environment and `launcher` comes before it on the
    command line."""

    def __init__(self, desktop, binary, fake_time=None, scale=None, env=None, launcher=()):
        self.desktop = desktop
        program_env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env or {}))
        if scale:
            program_env["QT_SCALE_FACTOR"] = str(scale)
        if fake_time:
            program_env.update(LD_PRELOAD=FAKETIME, FAKETIME=fake_time, FAKETIME_NO_CACHE="1")
        self.process = subprocess.Popen([*launcher, binary], env=program_env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.pid = self.process.pid
        self.window = wait_until(lambda: desktop.viewable_windows(self.pid, "^Звонок в "), timeout=30,
                                 what="the window")[0]
        wait_until(lambda: desktop.focused_window() == self.window, what="the window's focus")
        wait_until(lambda: a11y.find_all(self.pid, "text"), what="the accessibility tree")

    def window_shown(self):
        return self.desktop.window_info(self.window)["viewable"]

    def title(self):
        return self.desktop.window_name(self.window)

    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self, timeout=10):
        wait_until(lambda: not self.running(), timeout=timeout, what="the program to end")
        return self.process.returncode

    def message_box(self, caption, text=None, timeout=10):
        def find():
            for box in a11y.message_boxes(self.pid):
                if box[0] == caption and (text is None or box[1] == text):
                    return box
            return None
        return wait_until(find, timeout=timeout, what=f'the message box "{caption}"')

    def press(self, button):
        x, y = a11y.centre(button)
        self.desktop.click_at(x, y)

    def field_texts(self):
        return [a11y.text_of(node) for node in a11y.find_all(self.pid, "text")]

    def check_box(self, name):
        return a11y.find_all(self.pid, "check box", name)[0]

    def arm(self, hour, minute):
        """Sets the alarm time from the hour field, then arms with Enter."""
        self.set_alarm_time(hour, minute)
        self.desktop.keys("Return")

    def set_alarm_time(self, hour, minute):
        """From the hour field: select it whole, type the hour, tab to the minute and type it."""
        self.desktop.keys("ctrl+a")
        self.desktop.type(hour)
        self.desktop.keys("Tab")
        self.desktop.type(minute)

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait()
