#!/usr/bin/env python3
"""The real game's start-up, memory and idle figures, in a private X server with software drawing.

    bench/window_figures.py [--save DIR] [--starts N] [--size WxH] [GAME]

Starts GAME (default build/burrowick) N times (default 2) on one save and one home folder, so that every start but
the first finds warm caches, and prints one JSON line for each start:

    first_picture_ms   from exec to the first time the screen shows eight colours or more (the title counts)
    answers_touch_ms   from exec to the first touch of Play that opens the game list: the lobby is drawn and
                       takes input
    peak_rss_kb        the process's peak resident memory
    idle_cpu           processor time in the lobby after it settles, in percent of one core
    hidden_cpu         the same while the window is unmapped, as when it is minimised

Without --save it makes a save that is past the tutorial; give it a finished house (one that
`burrowick-drive playthrough --data DIR` leaves) to time the busiest lobby.
"""
import argparse
import contextlib
import json
import mmap
import os
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = 1400
PLAY_BUTTON = (0.5, 0.86)  # of the window's width and height, in the lobby's dock
SETTLE_S, SAMPLE_S = 8, 5  # the game rests six seconds after the last touch


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("game", nargs="?", default=os.path.join(root, "build", "burrowick"))
    parser.add_argument("--save", help="the save folder to start on")
    parser.add_argument("--starts", type=int, default=2)
    parser.add_argument("--size", default="750x1334")
    return parser.parse_args()


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_rss_kb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM"):
            return int(line.split()[1])
    return 0


class Screen:
    """The X server's frame buffer, read straight from its file."""

    def __init__(self, folder):
        self.file = mmap.mmap(os.open(os.path.join(folder, "Xvfb_screen0"), os.O_RDONLY), 0, prot=mmap.PROT_READ)
        self.pixels = memoryview(self.file)[-SCREEN * SCREEN * 4:].cast("I")

    def sample(self):
        return [pixel & 0xFFFFFF for pixel in self.pixels[::89]]

    def colours(self):
        return len(set(self.sample()))


def changed_share(before, after):
    return sum(a != b for a, b in zip(before, after)) / len(before)


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"window_figures: {what} did not happen within {seconds} s")
        time.sleep(0.004)
    return time.monotonic()


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.strip()


def one_start(game, env, save, size, screen):
    width, height = map(int, size.split("x"))
    began = time.monotonic()
    process = subprocess.Popen([game, "--data", save, "--size", size, "--set", "time.server=",
                                "--set", "reminder.timer="], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        first_picture = wait_for(lambda: screen.colours() >= 8 or process.poll() is not None, "a first picture")
        wait_for(lambda: xdotool(env, "search", "--pid", str(process.pid)), "a window")
        window = xdotool(env, "search", "--pid", str(process.pid)).split()[-1]
        x, y = int(width * PLAY_BUTTON[0]), int(height * PLAY_BUTTON[1])

        # A touch that the lobby answers dims it behind the game list; one that is not answered changes little.
        def touch_answered():
            before = screen.sample()
            xdotool(env, "mousemove", "--window", window, str(x), str(y), "click", "1")
            clicked = time.monotonic()
            while time.monotonic() - clicked < 0.3:
                if changed_share(before, screen.sample()) > 0.4 or process.poll() is not None:
                    return True
                time.sleep(0.01)
            return False

        answered = wait_for(touch_answered, "an answer to a touch of Play")
        xdotool(env, "key", "--window", window, "Escape")
        time.sleep(SETTLE_S)
        idle = cpu_seconds(process.pid)
        time.sleep(SAMPLE_S)
        idle = cpu_seconds(process.pid) - idle
        xdotool(env, "windowunmap", window)
        time.sleep(1)
        hidden = cpu_seconds(process.pid)
        time.sleep(SAMPLE_S)
        hidden = cpu_seconds(process.pid) - hidden
        if process.poll() is not None:
            sys.exit("window_figures: the game ended before the measurement did")
        return {"first_picture_ms": round((first_picture - began) * 1000),
                "answers_touch_ms": round((answered - began) * 1000),
                "peak_rss_kb": peak_rss_kb(process.pid),
                "idle_cpu": round(idle / SAMPLE_S * 100, 1), "hidden_cpu": round(hidden / SAMPLE_S * 100, 1),
                "load_average": round(os.getloadavg()[0], 1)}
    finally:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGTERM)
        process.wait()


def main():
    options = arguments()
    with tempfile.TemporaryDirectory() as folder:
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{SCREEN}x{SCREEN}x24", "-br", "-nolisten",
                                   "tcp", "-fbdir", folder], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            display = server.stdout.readline().decode().strip()
            env = {key: value for key, value in os.environ.items() if not key.startswith(("XDG_", "WAYLAND"))}
            env.update(DISPLAY=":" + display, HOME=folder, XDG_RUNTIME_DIR=folder, SDL_VIDEODRIVER="x11",
                       SDL_AUDIODRIVER="dummy")
            save = options.save or os.path.join(folder, "save")
            if not options.save:
                driver = os.path.join(os.path.dirname(options.game), "burrowick-drive")
                subprocess.run([driver, "--data", save, "--past-tutorial"], input=b"wait 1\n", env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            screen = Screen(folder)
            for start in range(1, options.starts + 1):
                print(json.dumps({"start": start, **one_start(options.game, env, save, options.size, screen)}),
                      flush=True)
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
