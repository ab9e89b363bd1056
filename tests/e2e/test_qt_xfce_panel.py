"""The real program under a real StatusNotifierItem host: XFCE's panel with only its notification
area (the systray plugin). A left click on the item asks; a right click opens the item's menu,
whose entry asks."""

import os
import shutil
import subprocess
import tempfile
import unittest

import dbus

import accessibility as a11y
from desktop import wait_until
from qt_program import BEFORE_THE_ALARM, Program, ProgramTest, accessible_desktop

BINARY = os.environ["TOLVEX_BINARY"]
QUESTION = "Отключить Звонок?"
PANEL_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "xfce4-panel", "xfce4-panel.xml")

desktop = None
panel = None
config_home = None


def setUpModule():
    global desktop, panel, config_home
    desktop = accessible_desktop(with_tray=False)
    # The panel's settings come from xfconfd, which the bus starts: it gets the folder too.
    config_home = tempfile.mkdtemp(prefix="tolvex-xfce-")
    channels = os.path.join(config_home, "xfce4", "xfconf", "xfce-perchannel-xml")
    os.makedirs(channels)
    shutil.copy(PANEL_CONFIG, channels)
    subprocess.run(["dbus-update-activation-environment", f"XDG_CONFIG_HOME={config_home}"], check=True)
    desktop.env["XDG_CONFIG_HOME"] = config_home
    panel = desktop.start(["xfce4-panel"])
    bus = dbus.SessionBus()
    wait_until(lambda: bus.name_has_owner("org.kde.StatusNotifierWatcher"), timeout=20, what="the panel's tray")


def tearDownModule():
    desktop.stop()
    shutil.rmtree(config_home, ignore_errors=True)


class XfcePanelTest(ProgramTest):
    def panel_window(self):
        """The panel's bar, not its small helper windows."""
        for window in desktop.search("--class", "xfce4-panel"):
            info = desktop.window_info(window) or {}
            if info.get("viewable") and info["width"] > 100:
                return window
        return None

    def colour_at(self, x, y):
        return desktop.x("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "txt:-").splitlines()[-1].split()[-1]

    def answer(self, button):
        caption, text, buttons = self.program.message_box("Alarm", QUESTION)
        self.program.press(buttons[button])
        if button == "Нет":
            wait_until(lambda: not a11y.message_boxes(self.program.pid), what="the question to close")

    def test_a_left_click_asks_and_the_right_clicks_menu_asks(self):
        program = self.program = Program(desktop, BINARY, fake_time=BEFORE_THE_ALARM)
        program.arm("11", "45")
        wait_until(lambda: not program.window_shown(), what="the window to hide")
        # The panel holds nothing but the notification area, and the item is its first icon.
        bar = desktop.window_info(wait_until(self.panel_window, what="the panel"))
        x, y = bar["x"] + bar["height"] // 2, bar["y"] + bar["height"] // 2
        background = self.colour_at(bar["x"] + bar["width"] - 2, y)
        wait_until(lambda: self.colour_at(x, y) != background, what="the panel to draw the item")

        desktop.click_at(x, y, button=1)
        self.answer("Нет")

        # The right button opens the item's menu; its one entry is taken as a keyboard user would.
        shown = set(desktop.search("--onlyvisible", "--class", "."))
        desktop.click_at(x, y, button=3)
        wait_until(lambda: set(desktop.search("--onlyvisible", "--class", ".")) - shown, what="the item's menu")
        desktop.keys("Down", "Return")
        self.answer("Да")
        self.assertEqual(program.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
