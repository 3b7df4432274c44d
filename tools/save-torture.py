#!/usr/bin/env python3
"""Kills the game with SIGKILL while it keeps writing save.json and checks what a player would find.

The game plays a generated script on the torture fixture: every level won pays coins, and nothing is spent,
so the saved coin count only grows. Each trial kills the game at one point: on the Nth write of the
temporary file (its bytes are written, the sync and the rename are pending), on the Nth close of it (the
rename is under way), on the Nth rename onto save.json (the folder sync is pending) or after a random delay.
After each kill save.json must start with the UTF-8 byte-order mark, parse, hold at least the coins of the
last write seen completed (renamed into place), and the next start must load it without replacing it.

Usage: tools/save-torture.py --tavrin build/release/tavrin [--trials 1000] [--seed N] [--keep-going]
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

IN_MODIFY, IN_CLOSE_WRITE, IN_MOVED_TO = 0x2, 0x8, 0x80
SAVE, TMP = "save.json", "save.json.tmp"
FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "scenarios", "fixtures", "torture")
BOM = b"\xef\xbb\xbf"
LEVELS = 60
KILL_POINTS = ["tmp-written", "tmp-closed", "renamed", "delay"]

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)


class Watch:
    """The data folder's inotify events as (mask, name) pairs."""

    def __init__(self, folder):
        self.fd = libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0 or libc.inotify_add_watch(self.fd, folder.encode(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO) < 0:
            raise OSError(ctypes.get_errno(), "inotify")

    def events(self, timeout):
        if not select.select([self.fd], [], [], timeout)[0]:
            return []
        try:
            data = os.read(self.fd, 65536)
        except BlockingIOError:
            return []
        out, at = [], 0
        while at < len(data):
            _, mask, _, size = struct.unpack_from("iIII", data, at)
            name = data[at + 16 : at + 16 + size].rstrip(b"\0").decode()
            out.append((mask, name))
            at += 16 + size
        return out

    def close(self):
        os.close(self.fd)


def write_script(path):
    # Level 1 and 2 once, then the last level replayed: every win pays.
    lines = [f"# assets: {os.path.abspath(FIXTURE)}", "key Escape", "tap HomePlayButton", "wait 1.5",
             "tap TutorialCloseButton", "wait 0.5"]
    for word in ["AY", "OW"] + ["AN"] * (LEVELS - 2):
        lines += [f"type {word}", "key Enter", "wait 1.2", "tap WinNextButton", "wait 0.6"]
    lines.append("quit")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def read_coins(folder):
    """The saved coins, or an error text."""
    try:
        with open(os.path.join(folder, SAVE), "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None, "save.json is missing"
    if not data.startswith(BOM):
        return None, "save.json does not start with the byte-order mark"
    try:
        return json.loads(data[len(BOM) :].decode("utf-8"))["coins"], None
    except (ValueError, KeyError, TypeError) as e:
        return None, f"save.json does not parse: {e}"


def run_game(args, folder, script):
    return subprocess.Popen([args.tavrin, "--headless", "--data-dir", folder, "--script", script],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


class Trial:
    def __init__(self, point, nth, delay):
        self.point, self.nth, self.delay = point, nth, delay
        self.floor = None  # coins of the last write seen renamed into place
        self.seen = 0
        self.renamed = False  # a write was renamed into place, so save.json must exist
        self.killed = False

    def wants_kill(self, mask, name):
        hit = {"tmp-written": name == TMP and mask & IN_MODIFY,
               "tmp-closed": name == TMP and mask & IN_CLOSE_WRITE,
               "renamed": name == SAVE and mask & IN_MOVED_TO}.get(self.point, False)
        if hit:
            self.seen += 1
        return hit and self.seen == self.nth

    def describe(self):
        return f"{self.point} #{self.nth}" if self.point != "delay" else f"delay {self.delay * 1000:.1f} ms"


def play_and_kill(args, trial, folder, script):
    watch = Watch(folder)
    game = run_game(args, folder, script)
    start = time.monotonic()
    try:
        while game.poll() is None and not trial.killed:
            if trial.point == "delay" and time.monotonic() - start >= trial.delay:
                game.send_signal(signal.SIGKILL)
                trial.killed = True
                break
            for mask, name in watch.events(0.001):
                trial.renamed |= bool(name == SAVE and mask & IN_MOVED_TO)
                if trial.wants_kill(mask, name):
                    game.send_signal(signal.SIGKILL)
                    trial.killed = True
                    break
                if name == SAVE and mask & IN_MOVED_TO:
                    coins, _ = read_coins(folder)
                    if coins is not None:
                        trial.floor = max(trial.floor or 0, coins)
        game.communicate()
    finally:
        watch.close()
    return game.returncode


def check(args, trial, folder, script):
    """None when the save survived the kill, else what went wrong."""
    coins, error = read_coins(folder)
    if error:
        # Killed before the first save was renamed into place: there is nothing to lose yet.
        return None if not trial.renamed and "missing" in error else error
    if trial.floor is not None and coins < trial.floor:
        return f"save.json went back from {trial.floor} to {coins} coins"
    restart = subprocess.run([args.tavrin, "--headless", "--frames", "1", "--data-dir", folder],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if "Save load failed" in restart.stderr or os.path.exists(os.path.join(folder, SAVE + ".corrupt")):
        return "the next start did not load save.json: " + restart.stderr.strip()
    after, error = read_coins(folder)
    if error or after < coins:
        return f"the next start lost coins: {error or after}"
    return None


def calibrate(args, work, script):
    """Plays the script to its end once; returns its run time and the number of saves it wrote."""
    folder = os.path.join(work, "calibrate")
    os.makedirs(folder)
    watch = Watch(folder)
    start = time.monotonic()
    game = run_game(args, folder, script)
    renames = 0
    while game.poll() is None:
        renames += sum(1 for mask, name in watch.events(0.01) if name == SAVE and mask & IN_MOVED_TO)
    renames += sum(1 for mask, name in watch.events(0) if name == SAVE and mask & IN_MOVED_TO)
    seconds = time.monotonic() - start
    watch.close()
    _, err = game.communicate()
    if game.returncode != 0:
        sys.exit(f"save-torture: the script failed without a kill (status {game.returncode}):\n{err.decode()}")
    return seconds, renames


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tavrin", required=True)
    parser.add_argument("--trials", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep-going", action="store_true", help="run every trial even after a loss")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 32)
    print(f"save-torture: seed {seed} (rerun with --seed {seed})", flush=True)
    rng = random.Random(seed)
    work = tempfile.mkdtemp(prefix="tavrin-torture-")
    script = os.path.join(work, "torture.tvs")
    write_script(script)
    seconds, writes = calibrate(args, work, script)
    print(f"save-torture: a full run takes {seconds * 1000:.0f} ms and writes save.json {writes} times", flush=True)
    losses, kills, before_rename = 0, 0, 0
    for n in range(args.trials):
        point = KILL_POINTS[n % len(KILL_POINTS)]
        trial = Trial(point, rng.randint(1, max(1, writes - 1)), rng.uniform(0, seconds))
        folder = os.path.join(work, f"trial-{n}")
        os.makedirs(folder)
        play_and_kill(args, trial, folder, script)
        kills += trial.killed
        before_rename += os.path.exists(os.path.join(folder, TMP))
        problem = check(args, trial, folder, script)
        if problem:
            losses += 1
            print(f"save-torture: trial {n} ({trial.describe()}): {problem}; folder kept: {folder}", flush=True)
            if not args.keep_going:
                break
        else:
            shutil.rmtree(folder)
    print(f"save-torture: {n + 1} trials, {kills} kills ({before_rename} left save.json.tmp behind), "
          f"{losses} losses, seed {seed}")
    if losses == 0:
        shutil.rmtree(work)
    return 1 if losses else 0


if __name__ == "__main__":
    sys.exit(main())
