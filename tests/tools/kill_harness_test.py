#!/usr/bin/env python3
"""The kill harness's frame check catches what it is there for: a frame the writer saved that
the store lost, part of a batch, a frame nobody made, a writer that got a second batch before
finishing the first. Small traces first; then a real run of the game whose store loses its last
saved frame afterwards. Run: kill_harness_test.py [--game build/app/shoreline]
"""
import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import kill_harness as harness  # noqa: E402

# The game for the real run, from the command line; without it that test is skipped.
GAME = None
if "--game" in sys.argv:
    _at = sys.argv.index("--game")
    GAME = sys.argv[_at + 1]
    del sys.argv[_at:_at + 2]

# A round that started at frame 10 holding a = 1, had its batch up to frame 12 saved, and was
# killed while the writer had the batch up to frame 15.
OPENED = b"opened 10\n"
SAVED_12 = b"handed 12 0 2\nint 1 a 2\ntext 1 b 4 x\ny \nsaved 12\n"
HANDED_15 = b"handed 15 0 2\nerase 1 a\nfloat 1 c 0.5\n"
TRACE = OPENED + SAVED_12 + HANDED_15
BEFORE = harness.Store(values={b"a": 1}, frame=10)
AT_12 = {b"a": 2, b"b": b"x\ny "}
AT_15 = {b"b": b"x\ny ", b"c": 0.5}

CASES = [
    # name, trace, the store after, what the check must say (None: nothing), batches lost
    # (after a good round: 1 when the kill came while the writer had its batch)
    ("the last saved frame kept", TRACE, (AT_12, 12), None, 1),
    ("the writer's batch kept too", TRACE, (AT_15, 15), None, 0),
    ("a last record cut short was never handed", TRACE + b"handed 20 0 1\nint 1 d",
     (AT_15, 15), None, 0),
    ("killed before the store opened", b"", ({b"a": 1}, 10), None, 0),
    ("a saved frame lost", TRACE, ({b"a": 1}, 10), "saved frames up to 12", None),
    ("a change of a saved frame lost", TRACE, ({b"a": 2}, 12), "b: the store holds nothing", None),
    ("part of a batch", TRACE, ({**AT_15, b"a": 2}, 15), "a: the store holds 2", None),
    ("a frame never handed", TRACE, (AT_12, 13), "never handed", None),
    ("a failed batch is not saved", OPENED + SAVED_12.replace(b"saved", b"failed"),
     (AT_12, 12), "never handed", None),
    ("a second batch before the first was done", OPENED + SAVED_12[:-9] + HANDED_15,
     (AT_15, 15), "never finished", None),
    ("frames that do not count on", b"opened 10\nhanded 9 0 0\n", ({b"a": 1}, 10),
     "do not count on", None),
    ("a store opened at another frame", b"opened 8\n", ({b"a": 1}, 10), "held frame 10", None),
    ("a trace that cannot be read", TRACE + b"hended 20\n", (AT_15, 15), "cannot be read", None),
]


class FrameCheck(unittest.TestCase):
    def test_cases(self):
        for name, trace, (values, frame), says, lost in CASES:
            with self.subTest(name):
                problems, batches = harness.check_frames(
                    BEFORE, harness.Trace.parse(trace), harness.Store(values=values, frame=frame))
                if says is None:
                    self.assertEqual((problems, batches), ([], lost))
                else:
                    self.assertTrue(any(says in p for p in problems), problems)

    def test_a_store_killed_before_its_table_was_made_holds_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            sqlite3.connect(os.path.join(folder, "prefs.sqlite")).execute(
                "PRAGMA journal_mode=WAL").fetchone()
            store = harness.read_store(folder)
        self.assertEqual((store.integrity, store.values, store.frame), ("ok", {}, 0))

    def test_a_clean_end_saves_every_batch(self):
        problems, _ = harness.check_frames(BEFORE, harness.Trace.parse(TRACE),
                                           harness.Store(values=AT_12, frame=12), clean=True)
        self.assertTrue(any("without saving its frames after 12" in p for p in problems))


@unittest.skipUnless(GAME, "needs --game")
class RealRun(unittest.TestCase):
    """The game's own trace of a short run checks out; the same store rolled back by its last
    saved batch (values and frame number, as a writer that lost a commit would leave it) does
    not."""

    def test_a_store_that_lost_its_last_saved_frame_is_caught(self):
        with tempfile.TemporaryDirectory() as folder:
            save, trace_file = os.path.join(folder, "save"), os.path.join(folder, "trace")
            subprocess.run([GAME, "--headless", "--autoplay", "--save", save, "--seconds", "8",
                            "--log", os.path.join(folder, "log"), "--save-trace", trace_file],
                           check=True, stdout=subprocess.DEVNULL)
            trace = harness.Trace.read(trace_file)
            after = harness.read_store(save)
            self.assertEqual(harness.check_frames(harness.Store(), trace, after, clean=True),
                             ([], 0))
            saved = [batch for batch in trace.batches if batch[0] in trace.saved]
            self.assertGreaterEqual(len(saved), 2, "too short a run to roll a frame back")

            earlier = {}
            for batch in saved[:-1]:
                harness.replay(earlier, batch)
            with sqlite3.connect(os.path.join(save, "prefs.sqlite")) as db:
                db.text_factory = bytes
                db.execute("DELETE FROM prefs")
                db.executemany("INSERT INTO prefs VALUES (?, ?)",
                               list(earlier.items()) + [(harness.FRAME_KEY, saved[-2][0])])
            problems, _ = harness.check_frames(harness.Store(), trace, harness.read_store(save))
            self.assertTrue(any("the writer saved frames up to %d" % saved[-1][0] in p
                                for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
