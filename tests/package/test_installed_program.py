"""The program as the Debian package installed it, started from /usr/bin on a real X desktop:
its window appears, docks can match it to its launcher, and what it loads at run time came
with the package's dependencies."""

import configparser
import subprocess
import unittest

from desktop import Desktop, wait_until

PROGRAM = "/usr/bin/tolvex"
DESKTOP_FILE = "/usr/share/applications/org.tolvex.Tolvex.desktop"


class InstalledProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(with_tray=True)
        try:
            cls.program = cls.desktop.start([PROGRAM])
            cls.window = wait_until(lambda: cls.desktop.viewable_windows(cls.program.pid, "^Звонок в "),
                                    timeout=20, what="the installed program's window")[0]
        except BaseException:
            cls.desktop.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def test_the_window_appears_with_its_russian_caption(self):
        self.assertRegex(self.desktop.window_name(self.window), r"^Звонок в \d\d:\d\d$")
        self.assertIsNone(self.program.poll())

    def test_the_launcher_names_the_windows_class(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(DESKTOP_FILE, encoding="utf-8")
        startup_class = entry["Desktop Entry"]["StartupWMClass"]
        wm_class = self.desktop.x("xprop", "-id", str(self.window), "WM_CLASS")
        # WM_CLASS(STRING) = "instance", "class"
        self.assertIn(startup_class, wm_class.split("=", 1)[1].replace('"', "").replace(" ", "").split(","))

    def test_qts_russian_texts_and_the_narrow_font_are_loaded(self):
        # Both are mapped into the process once loaded: the font by FreeType for the window, Qt's
        # catalogue by QTranslator when a text of Qt's own is first about to show, here the menu
        # that the Menu key opens over the focused field.
        wait_until(lambda: self.desktop.focused_window() == self.window, what="focus")
        self.desktop.keys("Menu")
        maps = wait_until(self._catalogue_mapped, what="Qt's Russian catalogue")
        self.assertTrue(any("LiberationSansNarrow" in path for path in maps), "Liberation Sans Narrow")
        self.desktop.keys("Escape")

    def _catalogue_mapped(self):
        maps = self._mapped_files()
        return maps if any(path.endswith("/qtbase_ru.qm") for path in maps) else None

    def _mapped_files(self):
        with open(f"/proc/{self.program.pid}/maps", encoding="utf-8") as maps:
            return {line.split(maxsplit=5)[5].strip() for line in maps if len(line.split()) == 6}


if __name__ == "__main__":
    unittest.main()
