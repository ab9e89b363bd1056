"""A real X desktop for end-to-end tests: Xvfb, openbox and trayer, driven with xdotool.

Every process started here is remembered and ended when the desktop stops, pass or fail.
"""

import os
import re
import signal
import subprocess
import time


def wait_until(condition, timeout=10.0, interval=0.05, what="condition"):
    """Polls `condition` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Processes:
    """The processes a test environment starts, in `env`, all ended by `stop`."""

    def __init__(self):
        self.processes = []
        self.env = dict(os.environ)

    def start(self, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=env or self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()


class Desktop(Processes):
    def __init__(self, with_tray=True):
        super().__init__()
        try:
            self._start_x_server()
            self._start_until_ready(["openbox"], self._window_manager_running, "openbox")
            if with_tray:
                self.tray = self._start_until_ready(
                    ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24",
                     "--transparent", "false", "--SetDockType", "true"], self._tray_panel, "trayer's panel")
        except BaseException:
            self.stop()
            raise

    def _start_until_ready(self, command, ready, what, attempts=3):
        """Starts `command` and returns what `ready` gives once it is; on a loaded machine openbox
        and trayer now and then never get there, so a stuck one is replaced."""
        for attempt in range(attempts):
            process = self.start(command)
            try:
                return wait_until(ready, timeout=10, what=what)
            except AssertionError:
                process.kill()
                process.wait()
                if attempt + 1 == attempts:
                    raise

    def _tray_panel(self):
        shown = [w for w in self.search("--class", "trayer") if (self.window_info(w) or {}).get("viewable")]
        return shown[0] if shown else None

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"

    def _window_manager_running(self):
        return "window id" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)

    # X windows

    def x(self, *command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    def search(self, *criteria):
        result = subprocess.run(["xdotool", "search", *criteria], env=self.env, capture_output=True, text=True)
        return [int(w) for w in result.stdout.split()]

    def window_name(self, window):
        return self.x("xdotool", "getwindowname", str(window)).rstrip("\n")

    def window_info(self, window):
        """xwininfo's fields (absolute position, size, map state), or None once the window is gone."""
        result = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            return None
        fields = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(.*)$", result.stdout, re.M))
        return {
            "x": int(fields["Absolute upper-left X"]),
            "y": int(fields["Absolute upper-left Y"]),
            "width": int(fields["Width"]),
            "height": int(fields["Height"]),
            "viewable": fields["Map State"] == "IsViewable",
        }

    def viewable_windows(self, pid, name=None):
        criteria = ["--onlyvisible", "--pid", str(pid)]
        if name:
            criteria += ["--name", name]
        return [w for w in self.search(*criteria) if (self.window_info(w) or {}).get("viewable")]

    def tray_icons(self, pid):
        """The program's windows docked in the tray: small and inside trayer's panel, which
        grows to the left as icons dock."""
        tray = self.window_info(self.tray)
        icons = []
        for window in self.search("--pid", str(pid)):
            info = self.window_info(window)
            if info and info["viewable"] and info["width"] <= 64 and info["height"] <= 64 \
                    and tray["x"] <= info["x"] < tray["x"] + tray["width"] \
                    and tray["y"] <= info["y"] < tray["y"] + tray["height"]:
                icons.append(window)
        return icons

    def docked_windows(self):
        """The windows docked in trayer's panel, whoever they belong to."""
        tree = self.x("xwininfo", "-children", "-id", str(self.tray))
        return [int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M)]

    def focused_window(self):
        result = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, capture_output=True, text=True)
        return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else None

    # Input

    def keys(self, *keys):
        self.x("xdotool", "key", "--delay", "60", *keys)

    def type(self, text, delay=60):
        self.x("xdotool", "type", "--delay", str(delay), text)

    def click_at(self, x, y, button=1):
        self.x("xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button))

    def click_window(self, window, x, y, button=1):
        self.x("xdotool", "mousemove", "--sync", "--window", str(window), str(x), str(y), "click", str(button))

    def screenshot(self, path):
        self.x("import", "-window", "root", path)
