"""A headless Wayland desktop for end-to-end tests: sway, driven with wtype and swaymsg.

sway refuses to run as root, so as root it runs as the unprivileged user "nobody", in a runtime
folder of its own; the programs under test still run as the caller and reach it through that
folder. Every process started here is ended when the session stops.
"""

import json
import os
import shutil
import subprocess
import tempfile

from desktop import Processes, wait_until

UNPRIVILEGED = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


class SwaySession(Processes):
    def __init__(self):
        super().__init__()
        self.runtime = tempfile.mkdtemp(prefix="tolvex-sway-")
        try:
            self._start_sway()
        except BaseException:
            self.stop()
            raise

    def _start_sway(self):
        config = os.path.join(self.runtime, "config")
        with open(config, "w") as lines:
            lines.write("output * resolution 1024x768\n")
        os.chmod(config, 0o644)
        as_user = []
        if os.geteuid() == 0:
            shutil.chown(self.runtime, "nobody", "nogroup")
            as_user = UNPRIVILEGED
        os.chmod(self.runtime, 0o700)
        sway_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.runtime,
                    "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
                    "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.start(as_user + ["sway", "--config", config], env=sway_env)
        sockets = wait_until(self._sockets, what="sway's sockets")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=sockets[0], SWAYSOCK=sockets[1])
        self.env.pop("DISPLAY", None)

    def _sockets(self):
        names = os.listdir(self.runtime)
        wayland = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
        ipc = [os.path.join(self.runtime, n) for n in names if n.startswith("sway-ipc.")]
        return (wayland[0], ipc[0]) if wayland and ipc else None

    def stop(self):
        super().stop()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def run(self, *command):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    # Windows, as the compositor has them

    def windows(self, pid, focused=False):
        """The titles of the process's windows that the compositor shows (only the one with the
        keyboard focus, if `focused`)."""
        def walk(node):
            if node.get("pid") == pid and node.get("visible") and (node.get("focused") or not focused):
                yield node["name"]
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from walk(child)
        return list(walk(json.loads(self.run("swaymsg", "-t", "get_tree"))))

    def close_windows(self, pid):
        """The compositor's close request to every window of the process, as a close button
        or Super+Shift+Q sends it."""
        self.run("swaymsg", f"[pid={pid}] kill")
