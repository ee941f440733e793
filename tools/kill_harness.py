#!/usr/bin/env python3
"""Kills the game again and again while the built-in player plays on one save folder, and checks
what each restart finds: the store passes SQLite's integrity check, the game's ledger agrees with
the saved state (no fish or money made or lost, nothing counted twice), and the kill lost only
frames the store's writer had not saved. Each round starts the game on the folder, lets it play
a random while, and sends SIGKILL; the next round's start checks what the last one left (the
ledger logs a "LEDGER:" line for each disagreement, the store a "PREFS:" line for any trouble
with the file). A last round ends by itself and must exit cleanly and save every frame.

How frames are checked: the game writes a save trace (--save-trace, engine/prefs/PrefsTrace.h):
the frame the store opened at, each batch of changes it handed to its writer, and each batch the
writer saved; the file keeps the number of the last frame it saved. After a kill the store must
hold a frame the game handed over (never part of a batch, never one it did not make), at least
the last frame the writer said it saved, and exactly the values of the frames up to it replayed
on what the round started from: nothing saved lost, nothing later, nothing twice. Run:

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

FRAME_KEY = b"Store.SavedFrame"  # the store's own row: the last frame the file holds


class Store:
    """What a save folder holds: SQLite's integrity answer, the values by key (keys and texts
    as bytes) and the last frame saved."""

    def __init__(self, integrity="ok", values=None, frame=0):
        self.integrity, self.values, self.frame = integrity, dict(values or {}), frame


def read_store(folder):
    """The store in `folder`, read from a copy (opening it replays the write-ahead log, which is
    the game's own business)."""
    with tempfile.TemporaryDirectory() as copy:
        for name in os.listdir(folder):
            if name.startswith("prefs.sqlite"):
                shutil.copy2(os.path.join(folder, name), copy)
        path = os.path.join(copy, "prefs.sqlite")
        if not os.path.exists(path):
            return Store()  # killed before the store was made
        try:
            with sqlite3.connect(path) as db:
                db.text_factory = bytes
                answer = db.execute("PRAGMA integrity_check").fetchone()[0].decode()
                # A kill while the game made the file can leave it without its table yet.
                made = db.execute("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").fetchone()
                values = dict(db.execute("SELECT key, value FROM prefs")) if made else {}
        except sqlite3.Error as error:
            return Store(str(error))
    frame = values.pop(FRAME_KEY, 0)
    return Store(answer, values, frame)


class Trace:
    """A save trace as the game wrote it, up to its last whole record (a kill may cut the last
    one short: a batch whose record is cut was never handed over)."""

    def __init__(self):
        self.opened = None  # the frame the store started from; None: it never opened
        self.batches = []   # (last frame, wipe, [(kind, key, value)]) in the order handed
        self.saved = []     # the last frames of the batches saved
        self.failed = set()
        self.error = None   # why the trace cannot be read, past its whole records

    @staticmethod
    def read(path):
        try:
            with open(path, "rb") as f:
                return Trace.parse(f.read())
        except FileNotFoundError:
            return Trace()  # killed before the game got to its store

    @staticmethod
    def parse(data):
        trace, reader = Trace(), _Reader(data)
        try:
            while not reader.done():
                trace._record(reader)
        except _CutShort:
            pass
        except ValueError as error:
            trace.error = "byte %d: %s" % (reader.at, error)
        return trace

    def _record(self, reader):
        start = reader.at
        what = reader.word()
        if what not in (b"opened", b"saved", b"failed", b"handed"):
            reader.at = start
            raise ValueError("no record %r" % what[:20])
        frame = int(reader.word(b"\n" if what != b"handed" else b" "))
        if what == b"opened":
            self.opened = frame
        elif what == b"saved":
            self.saved.append(frame)
        elif what == b"failed":
            self.failed.add(frame)
        else:
            wipe, count = reader.word() == b"1", int(reader.word(b"\n"))
            self.batches.append((frame, wipe, [reader.change() for _ in range(count)]))


class _CutShort(Exception):
    pass


class _Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def done(self):
        return self.at == len(self.data)

    def word(self, end=b" "):
        stop = self.data.find(end, self.at)
        if stop < 0:
            raise _CutShort()
        word, self.at = self.data[self.at:stop], stop + 1
        return word

    def sized(self, end):
        size = int(self.word())
        if self.at + size + 1 > len(self.data):
            raise _CutShort()
        value = self.data[self.at:self.at + size]
        if self.data[self.at + size:self.at + size + 1] != end:
            raise ValueError("a value longer than its size")
        self.at += size + 1
        return value

    def change(self):
        kind = self.word()
        if kind == b"erase":
            return kind, self.sized(b"\n"), None
        key = self.sized(b" ")
        if kind == b"int":
            return kind, key, int(self.word(b"\n"))
        if kind == b"float":
            return kind, key, float(self.word(b"\n"))
        if kind == b"text":
            return kind, key, self.sized(b"\n")
        raise ValueError("no change %r" % kind)


def replay(values, batch):
    """The values after one batch."""
    _, wipe, changes = batch
    if wipe:
        values.clear()
    for kind, key, value in changes:
        if kind == b"erase":
            values.pop(key, None)
        else:
            values[key] = value


def show(value):
    text = value.decode(errors="replace") if isinstance(value, bytes) else repr(value)
    return text if len(text) <= 60 else text[:57] + "..."


def check_frames(before, trace, after, clean=False):
    """What is wrong with the frames a round left: `before` and `after` are the store as the
    round found and left it, `trace` what the round's game said. Returns the problems and how
    many handed batches the round lost (after the last frame the store holds: at most the one
    the writer had in hand)."""
    problems = []
    if trace.error:
        problems.append("the save trace cannot be read (%s)" % trace.error)
    if trace.opened is not None and trace.opened != before.frame:
        problems.append("the game opened the save at frame %d, the file held frame %d"
                        % (trace.opened, before.frame))
    frames = [frame for frame, _, _ in trace.batches]
    if any(b <= a for a, b in zip([before.frame] + frames, frames)):
        problems.append("the frames handed to the writer do not count on from frame %d: %s"
                        % (before.frame, frames[:8]))
    handed = {frame for frame in frames if frame not in trace.failed}
    if after.frame != before.frame and after.frame not in handed:
        problems.append("the store holds frame %d, which the game never handed to its writer"
                        % after.frame)
    # The store hands a batch over only once the writer is done with the one before.
    open_batches = [frame for frame in frames[:-1]
                    if frame not in trace.saved and frame not in trace.failed]
    if open_batches:
        problems.append("the writer never finished the batches up to frame %d, yet got more"
                        % open_batches[-1])
    unsaved = [frame for frame in trace.saved if frame > after.frame]
    if unsaved:
        problems.append("the writer saved frames up to %d, the store holds only up to %d"
                        % (max(unsaved), after.frame))
    if clean and frames and (after.frame != frames[-1] or frames[-1] not in trace.saved):
        problems.append("the run ended without saving its frames after %d (the last handed: %d)"
                        % (after.frame, frames[-1]))

    expected = dict(before.values)
    for batch in trace.batches:
        if batch[0] <= after.frame and batch[0] not in trace.failed:
            replay(expected, batch)
    wrong = sorted(key for key in expected.keys() | after.values.keys()
                   if expected.get(key) != after.values.get(key))
    for key in wrong[:3]:
        problems.append("%s: the store holds %s, its frames up to %d make %s"
                        % (show(key), show(after.values.get(key, b"nothing")), after.frame,
                           show(expected.get(key, b"nothing"))))
    if len(wrong) > 3:
        problems.append("and %d more values differ" % (len(wrong) - 3))
    return problems, len([frame for frame in handed if frame > after.frame])


def log_lines(log):
    """The ledger's disagreements and the store's troubles the run logged."""
    try:
        with open(log, errors="replace") as f:
            return [line.strip() for line in f if "LEDGER:" in line or "PREFS:" in line]
    except FileNotFoundError:
        return []


def run(game, save, seed, log, trace, seconds=None, kill_after=None):
    """One run of the player on the folder; killed after `kill_after` wall seconds if given.
    Returns the exit code (negative: the signal)."""
    command = [game, "--headless", "--autoplay", "--save", save, "--seed", str(seed), "--log", log,
               "--save-trace", trace, "--seconds", str(seconds or 4 * 3600)]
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
    losing = 0  # kills that lost the batch the writer had in hand (never more than that one)
    began = time.monotonic()
    store = read_store(save)

    def play(name, **how):
        """One round and its checks; a killed round must not have ended by itself, the last
        must exit cleanly."""
        nonlocal failures, losing, store
        log, trace = os.path.join(logs, name + ".log"), os.path.join(logs, name + ".trace")
        code = run(args.game, save, how.pop("seed"), log, trace, **how)
        after = read_store(save)
        clean = "seconds" in how
        problems, lost = check_frames(store, Trace.read(trace), after, clean)
        if clean and code != 0:
            problems.append("the game exited with %d" % code)
        elif not clean and code != -signal.SIGKILL:
            problems.append("the game ended by itself before the kill (exit %d)" % code)
        if after.integrity != "ok":
            problems.append("the store fails the integrity check: " + after.integrity)
        problems += log_lines(log)
        for problem in problems:
            print("%s: %s" % (name, problem))
        failures += len(problems)
        losing += lost > 0
        store = after
        if not problems:  # only a failed round's log and trace are worth keeping
            for kept in (log, trace):
                if os.path.exists(kept):
                    os.remove(kept)

    for n in range(1, args.rounds + 1):
        play("round%d" % n, seed=args.seed + n, kill_after=draw.uniform(0.05, args.longest))
    # A last run that finds the last kill's leavings, plays a little and quits.
    play("last", seed=args.seed, seconds=20)

    print("%d kills, %d failures, %.0f s; %d kills lost the batch the writer had in hand "
          "(save %s%s)" % (args.rounds, failures, time.monotonic() - began, losing, save,
                           ", logs %s" % logs if failures else ""))
    if not args.save:
        shutil.rmtree(save, ignore_errors=True)
    if failures == 0:
        shutil.rmtree(logs, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
