"""The Windows program under Wine on a real X desktop with a notification area, driven by keys
and clicks, and read through a small inspector that lists windows and their controls."""

import os
import re
import subprocess
import tempfile
import time
import unittest

from desktop import Desktop, wait_until

EXE = os.environ["TOLVEX_EXE"]
INSPECT = os.environ["TOLVEX_INSPECT"]
SHELL_NOTIFY = os.environ["TOLVEX_SHELL_NOTIFY"]
TITLE = os.environ["TOLVEX_TITLE"]
OK = {"OK", "ОК"}  # Wine's Russian box says "ОК", in Cyrillic, as Russian Windows does
WS_EX_CLIENTEDGE = 0x200
CYRILLIC_KEY_DELAY = 300  # ms: Wine loses Cyrillic keys typed faster
LATIN_KEY_DELAY = 20
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"

desktop = None


def setUpModule():
    global desktop
    desktop = Desktop(with_tray=True)
    desktop.env.update(WINEPREFIX=os.environ["TOLVEX_WINEPREFIX"], WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=", LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")


def tearDownModule():
    subprocess.run(["wineserver", "-k"], env=desktop.env, capture_output=True)
    desktop.stop()


def windows():
    """Visible top-level windows: {"title", "class", "client", "at", "children": [...]}."""
    # Into a file: Wine's helper processes may inherit, and hold open, any pipe given to wine.
    with tempfile.NamedTemporaryFile(suffix=".txt") as listing:
        subprocess.run(["wine", INSPECT, "Z:" + listing.name.replace("/", "\\")], env=desktop.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60, check=True)
        with open(listing.name, encoding="utf-8", errors="replace") as text:
            output = text.read()
    found = []
    for line in output.splitlines():
        top = re.match(r'window (\d+) "(.*)" "(.*)" client=(\d+)x(\d+) at=(-?\d+),(-?\d+) owner=(\d+) iconic=(\d)$',
                       line)
        child = re.match(r'  child (\d+) "(.*)" "(.*)" enabled=(\d) checked=(\d) at=(-?\d+),(-?\d+) size=(\d+)x(\d+)'
                         r' focused=(\d) exstyle=([0-9a-f]+)$', line)
        item = re.match(r'    item "(.*)"$', line)
        if top:
            found.append({"handle": int(top[1]), "class": top[2], "title": top[3],
                          "client": (int(top[4]), int(top[5])), "owner": int(top[8]), "iconic": top[9] == "1",
                          "children": []})
        elif child and found:
            found[-1]["children"].append({"class": child[2], "text": child[3], "enabled": child[4] == "1",
                                          "checked": child[5] == "1",
                                          "centre": (int(child[6]) + int(child[8]) // 2,
                                                     int(child[7]) + int(child[9]) // 2),
                                          "at": (int(child[6]), int(child[7])),
                                          "size": (int(child[8]), int(child[9])), "focused": child[10] == "1",
                                          "exstyle": int(child[11], 16), "items": []})
        elif item and found and found[-1]["children"]:
            found[-1]["children"][-1]["items"].append(item[1])
    return found


def window_titled(title):
    return next((w for w in windows() if w["title"] == title), None)


def texts_of(window, control_class):
    return [c["text"] for c in window["children"] if c["class"].lower() == control_class.lower()]


def controls_of(window, control_class):
    return [c for c in window["children"] if c["class"].lower() == control_class.lower()]


def the_form():
    return next((w for w in windows() if w["class"] == "TForm1"), None)


def wait_for_form(condition, what):
    """The window once `condition` holds for it."""
    return wait_until(lambda: (lambda form: form if form and condition(form) else None)(the_form()), what=what)


def field_texts(form):
    return texts_of(form, "Edit")


def control_titled(window, text):
    return next(c for c in window["children"] if c["text"] == text)


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def bevel(panel):
    """The panel's bevel as the screen shows it, "raised" or "lowered": a raised bevel is lit
    along its top edge and shaded along its bottom, a lowered one the other way round."""
    x = panel["centre"][0]
    top, height = panel["at"][1], panel["size"][1]
    column = desktop.x("import", "-window", "root", "-crop", f"1x{height}+{x}+{top}", "-depth", "8", "txt:-")
    levels = [sum(int(v) for v in m) for m in re.findall(r"^\d+,\d+: \((\d+),(\d+),(\d+)", column, re.M)]
    if len(levels) != height or levels[0] == levels[-1]:
        return None
    return "raised" if levels[0] > levels[-1] else "lowered"


class Typed(str):
    """Text to type, where a plain string names a key to press."""


def enter(inputs):
    for item in inputs:
        desktop.type(item) if isinstance(item, Typed) else desktop.keys(item)


def set_dpi(dpi):
    """Wine's dots per inch, read by each program as it starts."""
    for key in (r"HKCU\Control Panel\Desktop", r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"):
        subprocess.run(["wine", "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                       env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60, check=True)


class Program:
    def __init__(self, wait_for_focus=True, fake_time=None, clock_file=None, wine_debug=None, log=None):
        """`fake_time` is libfaketime's start of the clock, or `clock_file` a file of libfaketime's
        that the test rewrites to set the clock; `wine_debug` Wine's debug channels, whose trace
        goes to the file `log`."""
        env = dict(desktop.env)
        if fake_time:
            env.update(LD_PRELOAD=FAKETIME, FAKETIME=fake_time, FAKETIME_NO_CACHE="1")
        if clock_file:
            env.update(LD_PRELOAD=FAKETIME, FAKETIME_TIMESTAMP_FILE=clock_file, FAKETIME_NO_CACHE="1",
                       FAKETIME_DONT_FAKE_MONOTONIC="1")
        if wine_debug:
            env.update(WINEDEBUG=wine_debug)
        self.process = subprocess.Popen(["wine", EXE], env=env, stdout=subprocess.DEVNULL,
                                        stderr=log or subprocess.DEVNULL)
        self.window = wait_until(lambda: next((w for w in windows() if w["title"].startswith("Звонок в ")), None),
                                 timeout=60, what="the window")
        self.x_window = wait_until(lambda: desktop.search("--onlyvisible", "--name", "^Звонок в "), what="its X window")[0]
        if wait_for_focus:
            wait_until(lambda: desktop.focused_window() == self.x_window, what="the window's focus")

    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self, timeout=15):
        wait_until(lambda: not self.running(), timeout=timeout, what="the program to end")
        return self.process.returncode

    def message_box(self, caption, text, timeout=15):
        return wait_until(lambda: next((w for w in windows() if w["title"] == caption and text in texts_of(w, "Static")),
                                       None), timeout=timeout, what=f'the box "{caption}": {text}')

    def press(self, box, *buttons):
        """Clicks a button of a box. A click on a box that Wine has not yet brought to the
        foreground only activates it, so the click is repeated while the box stays."""
        centre = next(c["centre"] for c in box["children"] if c["text"].replace("&", "") in buttons)
        # Without --sync, which waits long for a move to where the pointer already is.
        desktop.x("xdotool", "mousemove", *map(str, centre))
        for _ in range(3):
            desktop.x("xdotool", "click", "1")
            try:
                wait_until(lambda: not any(w["handle"] == box["handle"] for w in windows()), timeout=2,
                           what="the box to close")
                return
            except AssertionError:
                continue

    def shell(self, command):
        """What the shell does to the program: a click on its tray icon or taskbar button, a restart."""
        subprocess.run(["wine", SHELL_NOTIFY, command], env=desktop.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, check=True)

    def click_tray_icon(self, button):
        self.shell(button)

    def arm_for_later(self):
        desktop.keys("ctrl+a")
        desktop.type(str((time.localtime().tm_hour + 2) % 24))
        desktop.keys("Return")

    def focused_control(self):
        form = the_form()
        return next((c for c in form["children"] if c["focused"]), None) if form else None

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait()


class Win32ProgramTest(unittest.TestCase):
    def setUp(self):
        self.program = None

    def tearDown(self):
        if self.program:
            self.program.kill()
        # A killed program's windows linger a moment; the next test must not take them for its own.
        wait_until(lambda: not any(w["title"].startswith(("Звонок в ", "Alarm", "Tolvex")) for w in windows()),
                   what="the last program's windows to go")

    def start(self, wait_for_focus=True, **options):
        # Arming must fall in the minute the window was filled with.
        if time.localtime().tm_sec >= 50 and not {"fake_time", "clock_file"} & options.keys():
            time.sleep(61 - time.localtime().tm_sec)
        self.program = Program(wait_for_focus, **options)
        return self.program

    def test_the_window_shows_the_current_time_on_a_144_by_210_client_area(self):
        before = time.strftime("%H:%M")
        program = self.start()
        after = time.strftime("%H:%M")
        self.assertIn(program.window["title"], {"Звонок в " + before, "Звонок в " + after})
        self.assertEqual(program.window["client"], (144, 210))
        info = desktop.window_info(program.x_window)
        self.assertEqual((info["width"], info["height"]), (144, 210))
        self.assertEqual(texts_of(program.window, "Static")[2:4], ["Показать сообщение", "Открыть файл"])

    def test_the_taskbar_button_carries_the_application_title(self):
        # The shell gives a button to a shown top-level window that no other window owns: that
        # is the form's owner, and it is titled with the application's name.
        program = self.start()
        self.assertNotEqual(program.window["owner"], 0)
        owner = next(w for w in windows() if w["handle"] == program.window["owner"])
        self.assertEqual((owner["title"], owner["owner"]), (TITLE, 0))

    def test_sunken_edits_and_check_boxes_whose_labels_toggle_them(self):
        program = self.start()
        for edit in controls_of(program.window, "Edit"):
            self.assertTrue(edit["exstyle"] & WS_EX_CLIENTEDGE, edit["text"])
        label = next(c for c in program.window["children"] if c["text"] == "Открыть файл")
        desktop.click_at(*label["centre"])
        form = wait_until(lambda: (lambda f: f if controls_of(f, "Button")[1]["checked"] else None)(the_form()),
                          what="the label's click to check the box")
        self.assertTrue(controls_of(form, "Edit")[3]["enabled"], "the file field follows the box")
        self.assertTrue(controls_of(form, "Button")[1]["focused"], "the box takes the focus, as a click on it does")

    def test_typing_at_start_replaces_the_hour(self):
        """The hour field has the first focus with its text selected, so a digit replaces it."""
        program = self.start()
        desktop.keys("7")
        minute = program.window["title"][-2:]
        form = wait_until(lambda: window_titled("Звонок в 7:" + minute), what="the caption to show hour 7")
        self.assertEqual(texts_of(form, "Edit")[0], "7")

    def test_enter_without_an_action_is_refused(self):
        program = self.start()
        desktop.keys("Tab", "Tab", "space", "Return")
        box = program.message_box(TITLE, "Выбери действие по истечении времени.")
        program.press(box, *OK)
        wait_until(lambda: not any(w["class"] == "#32770" for w in windows()), what="the box to close")
        self.assertTrue(program.running())
        # The focus is back on the check box, where it was: space checks it again.
        focused = wait_until(program.focused_control, what="a focused control")
        self.assertEqual((focused["class"], focused["checked"]), ("Button", False))
        desktop.keys("space")
        wait_until(lambda: controls_of(the_form(), "Button")[0]["checked"], what="space to reach the check box")

    def test_the_current_minute_fires_at_the_first_tick_with_the_users_message(self):
        program = self.start()
        desktop.keys("Tab", "Tab", "Tab")
        desktop.type("Проснись!", delay=CYRILLIC_KEY_DELAY)
        desktop.keys("Return")
        box = program.message_box("Alarm", "Проснись!")
        program.press(box, *OK)
        self.assertEqual(program.wait_for_exit(), 0)

    def test_the_tray_icon_asks_and_yes_ends_the_program(self):
        program = self.start()
        docked_before = set(desktop.docked_windows())
        desktop.keys("ctrl+a")
        desktop.type(str((time.localtime().tm_hour + 2) % 24))
        desktop.keys("Return")
        wait_until(lambda: not desktop.window_info(program.x_window)["viewable"], what="the window to hide")
        icon = wait_until(lambda: sorted(set(desktop.docked_windows()) - docked_before), what="the tray icon")[0]

        program.click_tray_icon("left")
        box = program.message_box("Alarm", "Отключить Звонок?")
        self.assertEqual(sorted(t.replace("&", "") for t in texts_of(box, "Button")), ["Да", "Нет"])
        program.press(box, "Нет")
        wait_until(lambda: not window_titled("Alarm"), what="the question to close")
        self.assertTrue(program.running())

        # Explorer restarts: the icon goes with it, and comes back at "TaskbarCreated".
        program.shell("restart")
        wait_until(lambda: icon not in desktop.docked_windows(), what="the old icon to go")
        icon = wait_until(lambda: sorted(set(desktop.docked_windows()) - docked_before), what="the icon again")[0]

        program.click_tray_icon("right")
        program.press(program.message_box("Alarm", "Отключить Звонок?"), "Да")
        self.assertEqual(program.wait_for_exit(), 0)
        wait_until(lambda: icon not in desktop.docked_windows(), what="the icon to go")

    def test_without_a_notification_area_arming_minimises_and_closing_asks(self):
        program = self.start()
        program.shell("occupy")  # the program's own NIM_ADD now fails
        # The stand-in icon docking may take the keyboard focus.
        desktop.x("xdotool", "windowactivate", "--sync", str(program.x_window))
        wait_until(lambda: desktop.focused_window() == program.x_window, what="the window's focus")
        try:
            docked_before = set(desktop.docked_windows())
            program.arm_for_later()
            wait_until(lambda: not the_form(), what="the window to go from the screen")
            application = window_titled(TITLE)
            self.assertTrue(application and application["iconic"], "minimised to its taskbar button")
            self.assertEqual(set(desktop.docked_windows()) - docked_before, set())

            program.shell("restore")
            form = wait_until(the_form, what="the window back from the taskbar")
            self.assertFalse(any(c["enabled"] for c in form["children"]), "nothing may change the armed alarm")

            def close_it():
                desktop.x("xdotool", "windowactivate", "--sync", str(program.x_window))
                desktop.keys("alt+F4")
                return program.message_box("Alarm", "Отключить Звонок?")

            program.press(close_it(), "Нет")
            wait_until(lambda: not window_titled("Alarm"), what="the question to close")
            self.assertTrue(program.running())
            program.press(close_it(), "Да")
            self.assertEqual(program.wait_for_exit(), 0)
        finally:
            if program.running():
                program.shell("free")

    def test_the_window_scales_with_the_dots_per_inch(self):
        try:
            for dpi in (96, 144, 192):
                with self.subTest(dpi=dpi):
                    set_dpi(dpi)
                    try:
                        program = self.start(wait_for_focus=False)
                        scale = dpi / 96
                        self.assertEqual(program.window["client"], (round(144 * scale), round(210 * scale)))
                        hour = controls_of(program.window, "Edit")[0]
                        self.assertEqual(hour["size"], (round(25 * scale), round(17 * scale)))
                    finally:
                        self.tearDown()
        finally:
            set_dpi(96)

    def test_each_field_typed_into_and_reset_by_its_rule_then_esc_ends_the_program(self):
        program = self.start()
        minute = program.window["title"][-2:]
        steps = [
            # keys, then the fields (hour, minute, message, file, interval, count) and the caption
            (["ctrl+a", Typed("24")], {0: "12"}, "Звонок в 12:" + minute),  # reset, and selected:
            ([Typed("9")], {0: "9"}, "Звонок в 9:" + minute),                # the next digit replaces it
            (["Tab", Typed("60")], {1: "00"}, "Звонок в 9:00"),
            ([Typed("7")], {1: "7"}, "Звонок в 9:7"),
            (["BackSpace"], {1: "00"}, "Звонок в 9:00"),
            ([Typed("591")], {1: "59"}, "Звонок в 9:59"),  # the third digit finds the field full
            (["Tab", "Tab", "Tab", "Tab", "space", "Tab", Typed("60")], {1: "59", 4: "00"}, "Звонок в 9:59"),
            ([Typed("2")], {4: "2"}, "Звонок в 9:59"),
            (["Tab", "BackSpace"], {5: "9"}, "Звонок в 9:59"),
            ([Typed("3")], {5: "3"}, "Звонок в 9:59"),
        ]
        for keys, expected, caption in steps:
            enter(keys)
            wait_for_form(lambda form: form["title"] == caption
                          and all(field_texts(form)[i] == text for i, text in expected.items()),
                          what=f"{keys} to give {expected} and the caption {caption}")
        focused = program.focused_control()
        self.assertEqual((focused["class"], focused["text"]), ("Edit", "3"))
        desktop.keys("Escape")
        self.assertEqual(program.wait_for_exit(timeout=3), 0)

    def test_enter_in_a_field_refuses_as_the_start_panel_does_and_esc_there_quits(self):
        program = self.start()
        cases = [
            # keys from the last field, then Enter: the refusal, and the field kept focused
            (["Tab", "Tab", "space", "Tab"], "Выбери действие по истечении времени.", "Время истекло !"),
            (["Tab", "space", "Tab", "ctrl+a", Typed(r"c:\nowhere\wake.bat")], "Файл для открытия не найден.",
             r"c:\nowhere\wake.bat"),
        ]
        for keys, refusal, field in cases:
            enter(keys)
            wait_until(lambda: (program.focused_control() or {}).get("text") == field, what=f"the field {field}")
            desktop.keys("Return")
            program.press(program.message_box("Tolvex  ver 1.2", refusal), *OK)
            focused = wait_until(program.focused_control, what="the focus back in the window")
            self.assertEqual((focused["class"], focused["text"]), ("Edit", field))
            self.assertTrue(the_form(), "the window stays, nothing armed")
        desktop.keys("Escape")
        self.assertEqual(program.wait_for_exit(timeout=3), 0)

    def test_the_panels_act_on_a_left_click_only_and_lower_while_pressed(self):
        program = self.start()
        start, cancel = (control_titled(program.window, text) for text in ("Запуск", "Отмена"))
        wait_until(lambda: (bevel(start), bevel(cancel)) == ("raised", "raised"), what="both panels raised")
        for panel, button, moved_off in ((start, 3, False), (start, 1, True), (cancel, 3, False)):
            with self.subTest(panel=panel["text"], button=button, moved_off=moved_off):
                desktop.x("xdotool", "mousemove", *map(str, panel["centre"]), "mousedown", str(button))
                wait_until(lambda: bevel(panel) == "lowered", what="the bevel to lower")
                if moved_off:
                    desktop.x("xdotool", "mousemove_relative", "--", "0", "-40")
                desktop.x("xdotool", "mouseup", str(button))
                wait_until(lambda: bevel(panel) == "raised", what="the bevel to rise")
                # The release that raised the bevel would have armed or closed before the paint.
                self.assertTrue(the_form(), "the window stays")
                self.assertFalse(any(w["class"] == "#32770" for w in windows()), "no box")
        desktop.keys("Tab", "Tab", "space")
        wait_for_form(lambda form: not controls_of(form, "Button")[0]["checked"], what="the message unchecked")
        desktop.click_at(*start["centre"])
        program.press(program.message_box("Tolvex  ver 1.2", "Выбери действие по истечении времени."), *OK)
        desktop.click_at(*cancel["centre"])
        self.assertEqual(program.wait_for_exit(timeout=3), 0)

    def test_the_file_chooser_offers_five_filters_and_sets_the_confirmed_path_and_a_click_arms(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        # Longer than the field lets one type: a chosen path is kept whole all the same.
        script = os.path.join(folder.name, "d" * 100, "wake-up.bat")
        os.makedirs(os.path.dirname(script))
        with open(script, "w") as file:
            file.write("@echo off\r\n")
        self.assertGreater(len(windows_path(script)), 128)
        program = self.start()
        desktop.keys("ctrl+a")
        desktop.type(str((time.localtime().tm_hour + 2) % 24))  # armed, it must not fire during the test
        desktop.keys("Tab", "Tab", "space", "Tab", "Tab", "space")  # no message; a file instead
        form = wait_for_form(lambda form: controls_of(form, "Edit")[3]["enabled"], what="the file field to enable")
        chooser_button = controls_of(form, "TolvexFlatButton")[0]

        def open_chooser():
            desktop.click_at(*chooser_button["centre"])
            return wait_until(lambda: next((w for w in windows() if w["class"] == "#32770"), None),
                              what="the file chooser")

        chooser = open_chooser()
        self.assertIn({"text": "Исполняемые файлы (*.exe;*.com)",
                       "items": ["Исполняемые файлы (*.exe;*.com)", "Файлы Microsoft Office (*.doc;*.xls;*.ppt)",
                                 "Web-страницы (*.htm, *.html)", "Текстовые файлы (*.txt;*.diz;*.nfo)",
                                 "Все файлы (*.*)"]},
                      [{"text": c["text"], "items": c["items"]} for c in controls_of(chooser, "ComboBox")])
        self.assertIn("(C:)", [c["text"].strip() for c in controls_of(chooser, "ComboBox")], "it opens in c:\\")
        program.press(chooser, "Отмена", "Cancel")
        self.assertEqual(field_texts(wait_until(the_form, what="the window"))[3], "c:\\")

        chooser = open_chooser()
        desktop.type(windows_path(script), delay=LATIN_KEY_DELAY)  # into the name field, focused at the start
        wait_until(lambda: any(w["handle"] == chooser["handle"] and windows_path(script) in texts_of(w, "Edit")
                               for w in windows()), what="the typed name")
        program.press(chooser, "Открыть", "Open")
        form = wait_for_form(lambda form: field_texts(form)[3] == windows_path(script), what="the chosen path")

        docked_before = set(desktop.docked_windows())
        desktop.click_at(*control_titled(form, "Запуск")["centre"])
        wait_until(lambda: not the_form(), what="the window to hide")
        wait_until(lambda: set(desktop.docked_windows()) - docked_before, what="the tray icon")
        program.click_tray_icon("left")
        program.press(program.message_box("Alarm", "Отключить Звонок?"), "Да")
        self.assertEqual(program.wait_for_exit(), 0)

    def test_the_alarm_fires_at_the_faked_moment_with_message_and_script_and_repeats_once(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        marker = os.path.join(folder.name, "firings")
        script = os.path.join(folder.name, "wake.bat")
        with open(script, "w") as file:
            file.write(f"@echo fired>>{windows_path(marker)}\r\n")

        def firings():
            if not os.path.exists(marker):
                return 0
            with open(marker) as lines:
                return lines.read().count("fired")

        clock_file = os.path.join(folder.name, "clock")

        def set_clock(hh_mm_ss):
            """The program's clock reads hh:mm:ss today from now on, running on."""
            hour, minute, second = (int(part) for part in hh_mm_ss.split(":"))
            now = time.time()
            wanted = time.mktime(time.localtime(now)[:3] + (hour, minute, second, 0, 0, -1))
            with open(clock_file, "w") as offset:
                offset.write(f"{wanted - now:+.0f}\n")

        # Only the calls asked about are traced, so the program runs at its usual pace.
        subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\Debug", "/v", "RelayInclude", "/t", "REG_SZ",
                        "/d", "CoInitializeEx;ShellExecuteW", "/f"], env=desktop.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, check=True)
        trace = open(os.path.join(folder.name, "relay.txt"), "w+")
        self.addCleanup(trace.close)
        set_clock("11:59:30")
        program = self.start(clock_file=clock_file, wine_debug="-all,+relay", log=trace)
        desktop.keys("ctrl+a")
        desktop.type("12")
        desktop.keys("Tab")
        desktop.type("00")
        desktop.keys("Tab", "Tab")  # the message check box stays checked; its text, selected whole
        desktop.type("Подъём!", delay=CYRILLIC_KEY_DELAY)
        desktop.keys("Tab", "space", "Tab")  # open a file: its path
        desktop.type(windows_path(script), delay=LATIN_KEY_DELAY)
        desktop.keys("Tab", "space", "Tab", "Return")  # repeat, every 5 minutes, once; Enter in the interval

        box = program.message_box("Alarm", "Подъём!", timeout=60)
        program.press(box, *OK)
        wait_until(lambda: firings() == 1, what="the script to run")

        # The repeat sleeps until 12:05. The clock is set to just before it, as a user or a time
        # server would, and Windows tells every window so: the repeat fires three seconds later,
        # not five minutes later and not at once.
        set_clock("12:04:57")
        program.shell("timechange")
        set_at = time.monotonic()
        box = program.message_box("Alarm", "Подъём!", timeout=20)
        after_setting = time.monotonic() - set_at
        program.press(box, *OK)
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertGreater(after_setting, 1.5)
        self.assertLess(after_setting, 10.0)
        wait_until(lambda: firings() == 2, what="the script to run again")

        # The program itself makes COM ready on its thread, apartment-threaded, before its first
        # ShellExecuteW. Wine's own DLLs call CoInitializeEx too: a call counts as the program's
        # when it returns into the program's image, as its ShellExecuteW does.
        trace.seek(0)
        calls = re.findall(r"^(\w+):Call \w+\.(CoInitializeEx|ShellExecuteW)\((\w+),(\w+).* ret=(\w+)$",
                           trace.read(), re.M)
        first_open = next(i for i, call in enumerate(calls) if call[1] == "ShellExecuteW")
        thread, program_image = calls[first_open][0], int(calls[first_open][4], 16) >> 24
        self.assertTrue(any(t == thread and name == "CoInitializeEx" and int(flags, 16) & 0x2
                            and int(caller, 16) >> 24 == program_image
                            for t, name, _, flags, caller in calls[:first_open]), calls)


if __name__ == "__main__":
    unittest.main()
