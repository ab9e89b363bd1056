"""The Windows downloads under Wine on a real X desktop: the installer run silently as a user
without administrator rights, the installed program started from its Start-menu shortcut,
the uninstaller run silently, and nothing of Tolvex left; and the portable zip."""

import glob
import os
import struct
import subprocess
import tempfile
import unittest
import zipfile

import pefile

from desktop import Desktop, wait_until

INSTALLER = os.environ["TOLVEX_INSTALLER"]
PORTABLE_ZIP = os.environ["TOLVEX_PORTABLE_ZIP"]
PROGRAM = os.environ["TOLVEX_EXE"]
VERSION = os.environ["TOLVEX_VERSION"]
PUBLISHER = os.environ["TOLVEX_PUBLISHER"]
PREFIX = os.environ["TOLVEX_WINEPREFIX"]
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvex"

desktop = None


def setUpModule():
    global desktop
    desktop = Desktop(with_tray=True)
    # winemenubuilder would turn the shortcut into a launcher in this machine's own menus.
    desktop.env.update(WINEPREFIX=PREFIX, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                       LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")


def tearDownModule():
    subprocess.run(["wineserver", "-k"], env=desktop.env, capture_output=True)
    desktop.stop()


def wine(*command):
    """Runs a Windows program to its end and returns its exit code and what it printed."""
    # Into a file: Wine's helper processes may inherit, and hold open, any pipe given to wine.
    with tempfile.TemporaryFile() as output:
        result = subprocess.run(["wine", *command], env=desktop.env, stdout=output, stderr=subprocess.DEVNULL,
                                timeout=120)
        output.seek(0)
        return result.returncode, output.read().decode("utf-8", errors="replace")


def user_folder():
    users = [u for u in glob.glob(os.path.join(PREFIX, "drive_c", "users", "*")) if not u.endswith("/Public")]
    assert len(users) == 1, users
    return users[0]


def uninstall_entry():
    """The values of the "Apps" entry, or None when there is none."""
    code, listing = wine("reg", "query", UNINSTALL_KEY)
    if code != 0:
        return None
    values = {}
    for line in listing.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


def version_strings(pe):
    return next(table.entries for info in pe.FileInfo[0] if info.Key == b"StringFileInfo"
                for table in info.StringTable)


def resources(pe, kind):
    """{id: data} of one kind of resource, in its first language."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == kind:
            for resource in entry.directory.entries:
                data = resource.directory.entries[0].data.struct
                found[resource.id] = pe.get_data(data.OffsetToData, data.Size)
    return found


def first_icon_images(pe):
    """The pictures of the first icon group: the one Explorer shows for the file."""
    groups = resources(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
    group = groups[min(groups)]
    count = struct.unpack_from("<H", group, 4)[0]
    ids = [struct.unpack_from("<H", group, 6 + 14 * i + 12)[0] for i in range(count)]
    icons = resources(pe, pefile.RESOURCE_TYPE["RT_ICON"])
    return sorted(icons[i] for i in ids)


class InstallerResourcesTest(unittest.TestCase):
    """What Explorer's properties show of the installer matches what they show of the program."""

    @classmethod
    def setUpClass(cls):
        cls.installer = pefile.PE(INSTALLER)
        cls.program = pefile.PE(PROGRAM)

    def test_version_product_and_publisher_match_the_programs(self):
        installer, program = version_strings(self.installer), version_strings(self.program)
        for key in (b"ProductName", b"ProductVersion", b"FileVersion", b"CompanyName", b"LegalCopyright"):
            with self.subTest(key=key):
                self.assertEqual(installer[key], program[key])
        self.assertEqual(program[b"ProductVersion"].decode(), VERSION + ".0")
        for field in ("FileVersionMS", "FileVersionLS", "ProductVersionMS", "ProductVersionLS"):
            with self.subTest(field=field):
                self.assertEqual(getattr(self.installer.VS_FIXEDFILEINFO[0], field),
                                 getattr(self.program.VS_FIXEDFILEINFO[0], field))

    def test_the_icon_is_the_programs(self):
        self.assertEqual(first_icon_images(self.installer), first_icon_images(self.program))

    def test_it_asks_for_no_administrator(self):
        manifest = next(iter(resources(self.installer, pefile.RESOURCE_TYPE["RT_MANIFEST"]).values()))
        self.assertIn(b'level="asInvoker"', manifest)


class WindowsInstallerTest(unittest.TestCase):
    def setUp(self):
        self.install_dir = os.path.join(user_folder(), "AppData", "Local", "Programs", "Tolvex")
        self.shortcut = os.path.join(user_folder(), "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                                     "Programs", "Tolvex.lnk")

    def test_installs_for_the_user_starts_from_the_start_menu_and_uninstalls_without_a_trace(self):
        self.assertIsNone(uninstall_entry(), "Tolvex is installed in the test prefix already")
        code, _ = wine(INSTALLER, "/S")
        self.assertEqual(code, 0)

        installed_exe = os.path.join(self.install_dir, "tolvex.exe")
        with open(installed_exe, "rb") as installed, open(PROGRAM, "rb") as built:
            self.assertEqual(installed.read(), built.read())
        self.assertTrue(os.path.isfile(self.shortcut))
        entry = uninstall_entry()
        self.assertIsNotNone(entry, "no entry in Apps")
        self.assertEqual(entry["DisplayName"], "Tolvex")
        self.assertEqual(entry["DisplayVersion"], VERSION)
        self.assertEqual(entry["Publisher"], PUBLISHER)
        self.assertRegex(entry["DisplayIcon"], r"(?i)\\Programs\\Tolvex\\tolvex\.exe,0$")
        self.assertRegex(entry["UninstallString"], r'(?i)^"C:\\users\\[^\\]+\\AppData\\Local\\Programs\\Tolvex'
                                                   r'\\uninstall\.exe"$')

        window = self._start_from_the_shortcut()
        # While it runs, uninstalling refuses and leaves everything in place. Run in place (_?=),
        # the uninstaller waits and reports: silently, its question is answered "Cancel".
        windows_install_dir = entry["InstallLocation"]
        code, _ = wine(os.path.join(self.install_dir, "uninstall.exe"), "/S", "_?=" + windows_install_dir)
        self.assertNotEqual(code, 0)
        self.assertTrue(os.path.isfile(installed_exe))
        self.assertTrue(os.path.isfile(self.shortcut))
        self.assertIsNotNone(uninstall_entry())
        self._close(window)

        code, _ = wine(os.path.join(self.install_dir, "uninstall.exe"), "/S")
        self.assertEqual(code, 0)
        # The uninstaller runs on from a copy of itself in the temporary folder.
        wait_until(lambda: not os.path.exists(self.install_dir), timeout=60, what="the program's folder to go")
        self.assertFalse(os.path.exists(self.shortcut))
        self.assertIsNone(uninstall_entry())

    def _start_from_the_shortcut(self):
        self.assertEqual(wine("start", "/unix", self.shortcut)[0], 0)
        return wait_until(lambda: desktop.search("--onlyvisible", "--name", "^Звонок в "), timeout=60,
                          what="the installed program's window")[0]

    def _close(self, window):
        wait_until(lambda: desktop.focused_window() == window, what="the window's focus")
        desktop.keys("Escape")
        wait_until(lambda: not desktop.search("--onlyvisible", "--name", "^Звонок в "), timeout=15,
                   what="the program to end")

    def test_the_portable_zip_holds_the_program_alone(self):
        with zipfile.ZipFile(PORTABLE_ZIP) as portable, open(PROGRAM, "rb") as built:
            self.assertEqual(portable.namelist(), ["tolvex.exe"])
            self.assertEqual(portable.read("tolvex.exe"), built.read())


if __name__ == "__main__":
    unittest.main()
