#!/usr/bin/env python3
"""Kills the game again and again while the built-in player plays on one save folder, and checks
what each restart finds: the store passes SQLite's integrity check, and the game's ledger agrees
with the saved state (no fish or money made or lost, nothing counted twice). Each round starts
the game on the folder, lets it play a random while, and sends SIGKILL; the next round's start
checks what the last one left (the ledger logs a "LEDGER:" line for each disagreement). A last
round ends by itself and must exit cleanly. Run:

    python3 tools/kill_harness.py --game build/app/shoreline --rounds 30 [--save DIR] [--seed N]

Prints one line per failed check and a summary; exits 1 if any check failed.
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def integrity(folder):
    """SQLite's integrity check of the store, on a copy (opening it replays the write-ahead
    log, which is the game's own business)."""
    with tempfile.TemporaryDirectory() as copy:
        for name in os.listdir(folder):
            if name.startswith("prefs.sqlite"):
                shutil.copy2(os.path.join(folder, name), copy)
        path = os.path.join(copy, "prefs.sqlite")
        if not os.path.exists(path):
            return "ok"  # killed before the store was made
        try:
            with sqlite3.connect(path) as db:
                return db.execute("PRAGMA integrity_check").fetchone()[0]
        except sqlite3.Error as error:
            return str(error)


def ledger_lines(log):
    try:
        with open(log, errors="replace") as f:
            return [line.strip() for line in f if "LEDGER:" in line]
    except FileNotFoundError:
        return []


def run(game, save, seed, log, seconds=None, kill_after=None):
    """One run of the player on the folder; killed after `kill_after` wall seconds if given.
    Returns the exit code (negative: the signal)."""
    command = [game, "--headless", "--autoplay", "--save", save, "--seed", str(seed), "--log", log,
               "--seconds", str(seconds or 4 * 3600)]
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if kill_after is None:
        return process.wait()
    try:
        return process.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        return process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", required=True, help="the shoreline program")
    parser.add_argument("--rounds", type=int, default=30, help="kills (default 30)")
    parser.add_argument("--save", help="the save folder (default: a fresh temporary one)")
    parser.add_argument("--seed", type=int, default=1, help="of the kill times and the player")
    parser.add_argument("--longest", type=float, default=1.5,
                        help="longest wall seconds before a kill (default 1.5)")
    args = parser.parse_args()

    draw = random.Random(args.seed)
    save = args.save or tempfile.mkdtemp(prefix="shoreline-kills-")
    logs = tempfile.mkdtemp(prefix="shoreline-kill-logs-")
    failures = 0
    began = time.monotonic()

    def check(round_name, log):
        nonlocal failures
        found = integrity(save)
        if found != "ok":
            failures += 1
            print("%s: the store fails the integrity check: %s" % (round_name, found))
        for line in ledger_lines(log):
            failures += 1
            print("%s: %s" % (round_name, line))

    for n in range(1, args.rounds + 1):
        log = os.path.join(logs, "round%d.log" % n)
        code = run(args.game, save, args.seed + n, log, kill_after=draw.uniform(0.05, args.longest))
        if code != -signal.SIGKILL:
            failures += 1
            print("round %d: the game ended by itself before the kill (exit %d)" % (n, code))
        check("round %d" % n, log)
    # A last run that finds the last kill's leavings, plays a little and quits.
    log = os.path.join(logs, "last.log")
    code = run(args.game, save, args.seed, log, seconds=20)
    if code != 0:
        failures += 1
        print("the last run exited with %d (log: %s)" % (code, log))
    check("the last run", log)

    print("%d kills, %d failures, %.0f s (save %s)" % (args.rounds, failures,
                                                     time.monotonic() - began, save))
    if not args.save:
        shutil.rmtree(save, ignore_errors=True)
    if failures == 0:
        shutil.rmtree(logs, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
