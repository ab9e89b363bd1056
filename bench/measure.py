"""Measures the real Tolvex binary from outside, side by side with a floor program, on Xvfb.

start-up    launch to the first window mapped (an X MapNotify), against the floor
memory      peak resident memory (VmHWM) after start and while armed, against the floor
latency     from the alarm moment to the chosen program running, over many alarms whose
            clock libfaketime sets a few seconds before the moment
waiting     wake-ups per second and CPU share while armed, over a minute
"""

import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from desktop import Desktop, wait_until  # noqa: E402

TOLVEX, FLOOR = (os.path.abspath(p) for p in sys.argv[1:3])
ALARMS = int(sys.argv[3]) if len(sys.argv) > 3 else 20
STARTS = 15
WAIT_SECONDS = 60
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"

desktop = Desktop(with_tray=True)
program_env = dict(desktop.env, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="disabled:")


class MapWatcher:
    """Sees top-level windows being mapped, through Xlib."""

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(desktop.env["DISPLAY"].encode())
        self.x11.XSelectInput(self.display, self.x11.XDefaultRootWindow(self.display), self.SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XFlush(self.display)
        self.event = (ctypes.c_long * 24)()

    def drain(self):
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, self.event)

    def wait_for_map(self, timeout=20):
        deadline = time.monotonic() + timeout
        fd = self.x11.XConnectionNumber(self.display)
        while time.monotonic() < deadline:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, self.event)
                if ctypes.cast(self.event, ctypes.POINTER(ctypes.c_int))[0] == self.MAP_NOTIFY:
                    return time.monotonic()
            select.select([fd], [], [], 0.05)
        raise AssertionError("no window was mapped")


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise AssertionError("no VmHWM")


def cpu_and_switches(pid):
    """CPU time in seconds and context switches (both kinds), summed over all threads."""
    cpu_ns = 0
    switches = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
            cpu_ns += int(schedstat.read().split()[0])
        with open(f"/proc/{pid}/task/{task}/status") as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
    return cpu_ns / 1e9, switches


def launch(binary, env=None):
    return subprocess.Popen([binary], env=env or program_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main_window(process):
    return wait_until(lambda: desktop.viewable_windows(process.pid, "^Звонок в "), what="the window")[0]


def type_keys(*keys):
    desktop.x("xdotool", "key", "--delay", "20", *keys)


def arm_for_later(process):
    """Arms for two hours ahead: nothing rings while it is measured."""
    window = main_window(process)
    wait_until(lambda: desktop.focused_window() == window, what="focus")
    type_keys("ctrl+a", *str((time.localtime().tm_hour + 2) % 24), "Return")
    wait_until(lambda: desktop.tray_icons(process.pid), what="the tray icon")


def measure_startup(watcher):
    times = {TOLVEX: [], FLOOR: []}
    for _ in range(STARTS):
        for binary in (FLOOR, TOLVEX):  # side by side, alternating
            watcher.drain()
            started = time.monotonic()
            process = launch(binary)
            times[binary].append((watcher.wait_for_map() - started) * 1000)
            time.sleep(0.3)
            stop(process)
    return times


def measure_memory():
    floor = launch(FLOOR)
    time.sleep(2)
    floor_kib = peak_memory_kib(floor.pid)
    stop(floor)

    tolvex = launch(TOLVEX)
    main_window(tolvex)
    time.sleep(2)
    started_kib = peak_memory_kib(tolvex.pid)
    arm_for_later(tolvex)
    time.sleep(3)
    armed_kib = peak_memory_kib(tolvex.pid)
    return floor_kib, started_kib, armed_kib, tolvex


def measure_waiting(tolvex):
    """Wake-ups and CPU of the armed program from the memory run, over a minute."""
    time.sleep(2)
    cpu0, switches0 = cpu_and_switches(tolvex.pid)
    t0 = time.monotonic()
    time.sleep(WAIT_SECONDS)
    cpu1, switches1 = cpu_and_switches(tolvex.pid)
    elapsed = time.monotonic() - t0
    stop(tolvex)
    return (switches1 - switches0) / elapsed, (cpu1 - cpu0) / elapsed * 100


def measure_latency(folder):
    """For each alarm: the faked clock starts five seconds before 12:00:00; the alarm is set for
    12:00 with a script to run, which writes the real time it ran at."""
    marker = os.path.join(folder, "ran")
    script = os.path.join(folder, "w")
    with open(script, "w") as text:
        text.write(f"#!/bin/sh\nunset LD_PRELOAD FAKETIME\nexec date +%s.%N > '{marker}'\n")
    os.chmod(script, 0o755)
    moment_faked = time.mktime((2026, 1, 1, 12, 0, 0, 0, 0, -1))

    latencies = []
    for _ in range(ALARMS):
        if os.path.exists(marker):
            os.remove(marker)
        offset = moment_faked - 5 - time.time()
        env = dict(program_env, LD_PRELOAD=FAKETIME, FAKETIME=f"{offset:+.6f}", FAKETIME_NO_CACHE="1")
        process = launch(TOLVEX, env)
        window = main_window(process)
        wait_until(lambda: desktop.focused_window() == window, what="focus")
        # 12, 00; no message; open the script.
        type_keys("ctrl+a", "1", "2", "Tab", "0", "0", "Tab", "space", "Tab", "Tab", "space", "Tab")
        desktop.x("xdotool", "type", "--delay", "20", script)
        type_keys("Return")
        moment_real = moment_faked - offset
        ran = wait_until(lambda: os.path.exists(marker) and open(marker).read().strip(), timeout=20,
                         what="the script")
        latencies.append((float(ran) - moment_real) * 1000)
        process.wait(timeout=10)
    return latencies


def main():
    watcher = MapWatcher()
    with tempfile.TemporaryDirectory() as folder:
        try:
            startup = measure_startup(watcher)
            floor_kib, started_kib, armed_kib, armed = measure_memory()
            wakeups, cpu_percent = measure_waiting(armed)
            latencies = measure_latency(folder)
        finally:
            desktop.stop()

    start_tolvex = statistics.median(startup[TOLVEX])
    start_floor = statistics.median(startup[FLOOR])
    rows = [
        ("start-up to window mapped, median of %d" % STARTS, f"{start_tolvex:.0f} ms", f"{start_floor:.0f} ms",
         f"{start_tolvex / start_floor:.2f} ×", "≤ 1.30 ×"),
        ("peak memory after start", f"{started_kib / 1024:.1f} MiB", f"{floor_kib / 1024:.1f} MiB",
         f"{started_kib / floor_kib:.2f} ×", "≤ 1.20 ×"),
        ("peak memory while armed", f"{armed_kib / 1024:.1f} MiB", f"{floor_kib / 1024:.1f} MiB",
         f"{armed_kib / floor_kib:.2f} ×", "≤ 1.20 ×"),
        ("firing latency, median of %d alarms" % len(latencies), f"{statistics.median(latencies):.1f} ms", "", "",
         "≤ 20 ms"),
        ("firing latency, maximum", f"{max(latencies):.1f} ms", "", "", "≤ 50 ms"),
        ("wake-ups while armed, over %d s" % WAIT_SECONDS, f"{wakeups:.2f} /s", "", "", "≤ 2 /s"),
        ("CPU while armed, over %d s" % WAIT_SECONDS, f"{cpu_percent:.3f} %", "", "", "< 0.1 %"),
    ]
    print("| measure | Tolvex | floor | ratio | target |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()
    print("latencies (ms): " + ", ".join(f"{v:.1f}" for v in sorted(latencies)))


main()
