"""Measures the real Tolvex binary from outside, side by side with a floor program, on Xvfb.

start-up    launch to the first window mapped (an X MapNotify), against the floor; and the
            floor with one line of text, for what the first text of any Qt program costs
memory      peak resident memory (VmHWM) after start and while armed, against the floor; and
            the floor with one line of text's
latency     from the alarm moment to the chosen program running, over many alarms whose
            clock libfaketime sets a few seconds before the moment, against the same program
            started directly by this script
waiting     wake-ups per second (context switches of every thread) and CPU share while the
            window is shown and idle and while armed, over a minute each; and the Windows
            program's while armed, under Wine, when its path is given

Usage: measure.py TOLVEX FLOOR TEXT-FLOOR ALARMS [TOLVEX.EXE]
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

TOLVEX, FLOOR, TEXT_FLOOR = (os.path.abspath(p) for p in sys.argv[1:4])
ALARMS = int(sys.argv[4]) if len(sys.argv) > 4 else 20
TOLVEX_EXE = os.path.abspath(sys.argv[5]) if len(sys.argv) > 5 else None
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


def thread_counters(pid):
    """{thread id: (name, context switches of both kinds, CPU time in ns)} of every thread."""
    counters = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                name = comm.read().strip()
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                cpu_ns = int(schedstat.read().split()[0])
            with open(f"/proc/{pid}/task/{task}/status") as status:
                switches = sum(int(line.split()[1]) for line in status
                               if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        except FileNotFoundError:  # the thread ended meanwhile
            continue
        counters[task] = (name, switches, cpu_ns)
    return counters


def measure_waiting(pid, seconds=WAIT_SECONDS):
    """Wake-ups per second of each thread and of the whole process, and its CPU share, over
    `seconds`. A thread that starts or ends meanwhile counts from zero or up to its last reading."""
    before = thread_counters(pid)
    started = time.monotonic()
    time.sleep(seconds)
    after = thread_counters(pid)
    elapsed = time.monotonic() - started
    per_thread = []
    cpu_ns = 0
    for task in sorted(set(before) | set(after), key=int):
        name, switches1, cpu1 = after.get(task, before.get(task))
        _, switches0, cpu0 = before.get(task, (name, 0, 0))
        per_thread.append((name, (switches1 - switches0) / elapsed))
        cpu_ns += cpu1 - cpu0
    total = sum(rate for _, rate in per_thread)
    return total, per_thread, cpu_ns / 1e9 / elapsed * 100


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
    times = {TOLVEX: [], FLOOR: [], TEXT_FLOOR: []}
    for _ in range(STARTS):
        for binary in (FLOOR, TEXT_FLOOR, TOLVEX):  # side by side, alternating
            watcher.drain()
            started = time.monotonic()
            process = launch(binary)
            times[binary].append((watcher.wait_for_map() - started) * 1000)
            time.sleep(0.3)
            stop(process)
    return times


def peak_memory_after_start(binary):
    process = launch(binary)
    time.sleep(2)
    kib = peak_memory_kib(process.pid)
    stop(process)
    return kib


def measure_memory_and_waiting():
    floor_kib = peak_memory_after_start(FLOOR)
    text_floor_kib = peak_memory_after_start(TEXT_FLOOR)

    tolvex = launch(TOLVEX)
    main_window(tolvex)
    time.sleep(2)
    started_kib = peak_memory_kib(tolvex.pid)
    idle = measure_waiting(tolvex.pid)
    arm_for_later(tolvex)
    time.sleep(3)
    armed_kib = peak_memory_kib(tolvex.pid)
    armed = measure_waiting(tolvex.pid)
    stop(tolvex)
    return floor_kib, text_floor_kib, started_kib, armed_kib, idle, armed


def measure_windows_waiting(exe, folder):
    """The Windows program under Wine, armed for later, in a Wine prefix of its own."""
    env = dict(desktop.env, WINEPREFIX=os.path.join(folder, "wine"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    subprocess.run(["wineboot", "-u"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    program = subprocess.Popen(["wine", exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_until(lambda: desktop.search("--onlyvisible", "--name", "^Звонок в "), timeout=60,
                            what="the Windows program's window")[0]
        wait_until(lambda: desktop.focused_window() == window, what="focus")
        type_keys("ctrl+a", *str((time.localtime().tm_hour + 2) % 24), "Return")
        wait_until(lambda: not (desktop.window_info(window) or {}).get("viewable"), what="the window to hide")
        time.sleep(3)
        return measure_waiting(program.pid)
    finally:
        stop(program)
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)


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
    floor = []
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
        floor.append(start_directly(script, marker, env))
    return latencies, floor


def start_directly(script, marker, env):
    """The same script with the same faked clock, started by this script: what starting it costs."""
    os.remove(marker)
    started = time.time()
    subprocess.run([script], env=env, check=True)
    return (float(open(marker).read()) - started) * 1000


def spread(values):
    ordered = sorted(values)
    p90 = ordered[min(len(ordered) - 1, int(round(0.9 * (len(ordered) - 1))))]
    return min(ordered), statistics.median(ordered), p90, max(ordered)


def main():
    watcher = MapWatcher()
    with tempfile.TemporaryDirectory() as folder:
        try:
            startup = measure_startup(watcher)
            floor_kib, text_floor_kib, started_kib, armed_kib, idle, armed = measure_memory_and_waiting()
            latencies, floor_latencies = measure_latency(folder)
            windows = measure_windows_waiting(TOLVEX_EXE, folder) if TOLVEX_EXE else None
        finally:
            desktop.stop()

    start_tolvex = statistics.median(startup[TOLVEX])
    start_floor = statistics.median(startup[FLOOR])
    start_text_floor = statistics.median(startup[TEXT_FLOOR])
    lat = spread(latencies)
    lat_floor = spread(floor_latencies)
    rows = [
        ("start-up to window mapped, median of %d" % STARTS, f"{start_tolvex:.0f} ms", f"{start_floor:.0f} ms",
         f"{start_tolvex / start_floor:.2f} ×", "≤ 1.30 ×"),
        ("start-up, the floor with one line of text", f"{start_text_floor:.0f} ms", f"{start_floor:.0f} ms",
         f"{start_text_floor / start_floor:.2f} ×", ""),
        ("peak memory after start", f"{started_kib / 1024:.1f} MiB", f"{floor_kib / 1024:.1f} MiB",
         f"{started_kib / floor_kib:.2f} ×", "≤ 1.20 ×"),
        ("peak memory, the floor with one line of text", f"{text_floor_kib / 1024:.1f} MiB",
         f"{floor_kib / 1024:.1f} MiB", f"{text_floor_kib / floor_kib:.2f} ×", ""),
        ("peak memory while armed", f"{armed_kib / 1024:.1f} MiB", f"{floor_kib / 1024:.1f} MiB",
         f"{armed_kib / floor_kib:.2f} ×", "≤ 1.20 ×"),
        ("firing latency, median of %d alarms" % len(latencies), f"{lat[1]:.1f} ms", f"{lat_floor[1]:.1f} ms", "",
         "≤ 5 ms"),
        ("firing latency, maximum", f"{lat[3]:.1f} ms", f"{lat_floor[3]:.1f} ms", "", "≤ 15 ms"),
        ("wake-ups, window shown and idle, over %d s" % WAIT_SECONDS, f"{idle[0]:.2f} /s", "", "", ""),
        ("wake-ups while armed, over %d s" % WAIT_SECONDS, f"{armed[0]:.2f} /s", "", "", "≤ 0.05 /s"),
        ("CPU while armed, over %d s" % WAIT_SECONDS, f"{armed[2]:.3f} %", "", "", "< 0.1 %"),
    ]
    if windows:
        rows.append(("Windows program (Wine): wake-ups while armed, over %d s" % WAIT_SECONDS, f"{windows[0]:.2f} /s",
                     "", "", "≤ 0.05 /s"))
    print("| measure | Tolvex | floor | ratio | target |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()
    print("firing latency (ms): min %.1f, median %.1f, p90 %.1f, max %.1f" % lat)
    print("starting the script directly (ms): min %.1f, median %.1f, p90 %.1f, max %.1f" % lat_floor)
    print("latencies (ms): " + ", ".join(f"{v:.1f}" for v in sorted(latencies)))
    for title, measured in (("window shown and idle", idle), ("armed", armed), ("Windows program armed", windows)):
        if measured:
            print(f"wake-ups per thread, {title}: " +
                  ", ".join(f"{name} {rate:.2f}/s" for name, rate in measured[1]))


if __name__ == "__main__":
    main()
