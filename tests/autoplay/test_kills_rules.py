"""The kills' rules for copies that go missing and for rescues, held to runs whose calls and disks are laid out by
hand, since no kill can be aimed at the moments that they need."""

import argparse
import contextlib
import importlib.machinery
import importlib.util
import os
import stat
import tempfile
import time
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "kills"


def load_tool():
    loader = importlib.machinery.SourceFileLoader("kills", str(TOOL))
    found = importlib.util.spec_from_loader("kills", loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


kills = load_tool()


class CopiesAndRescues(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # The player's own mode for reading the copies, here one that finds both missing.
        driver = root / "driver"
        driver.write_text("#!/bin/sh\necho copy file=game_1.sav state=missing\n"
                          "echo copy file=game_2.sav state=missing\necho digests state=missing\necho newest file=none\n")
        driver.chmod(driver.stat().st_mode | stat.S_IXUSR)
        arguments = argparse.Namespace(seed=1, driver=str(driver), folder=str(root / "kills"), preset="release",
                                       time_limit=None)
        self.campaign = kills.Campaign(arguments)
        self.addCleanup(self.campaign.record.close)
        self.player = Path(os.path.realpath(self.campaign.data)) / "player"
        self.player.mkdir(parents=True)
        self.campaign.player = {"folder": str(self.player) + "/", "name": ""}

    def run_with(self, *calls, read=True):
        """A run whose trace holds the calls, each as "call(arguments) = result", and whose copies are then read, as
        missing, unless the run wrote them."""
        self.campaign.trace_file.write_text("".join(f"100 {call}\n" for call in calls))
        self.campaign.through_in_run = False
        self.campaign.judge_calls()
        self.campaign.kill_read = 1
        if read:
            self.campaign.read_copies()

    def write(self, name):
        temporary = f"{self.player}/{name}.1-0.partial"
        return (f'openat(AT_FDCWD, "{temporary}", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 5<{temporary}>',
                f"fsync(5<{temporary}>) = 0", f'rename("{temporary}", "{self.player}/{name}") = 0',
                f"fsync(6<{self.player}>) = 0")

    def set_aside(self, name, number=1):
        rescue = self.player / "SetAside" / "Replaced" / str(number) / name
        rescue.parent.mkdir(parents=True, exist_ok=True)
        rescue.write_text("rescued")
        return (f'rename("{self.player}/{name}", "{rescue}") = 0', f"fsync(7<{rescue}>) = 0")

    def test_what_the_player_says_after_an_awaited_line_in_the_same_breath_is_followed_too(self):
        output, player = os.pipe()
        self.addCleanup(os.close, output)
        os.set_blocking(output, False)
        run = kills.Run.__new__(kills.Run)
        run.output, run.pending, run.unread, run.ended = output, b"", [], False
        os.write(player, b"resumed chapters=1 clock=1\nsetout chapters=1 digest=d saveTime=2 clock=1\n")
        os.close(player)
        self.assertEqual(self.campaign.listen(run, time.monotonic() + 5, stop_at=("resumed",)), "resumed")
        with contextlib.suppress(kills.Failure):
            self.campaign.listen(run, time.monotonic() + 5)
        self.assertIn(("d", "2"), self.campaign.set_out)

    def test_copies_set_aside_in_one_run_may_stay_missing_through_a_run_that_writes_nothing(self):
        self.run_with(*self.write("game_1.sav"), *self.write("game_2.sav"), read=False)
        self.run_with(*self.set_aside("game_1.sav"), *self.set_aside("game_2.sav"))
        self.run_with()
        self.assertIn("the game had set game_1.sav and game_2.sav aside", self.campaign.unsaved_said())

    def test_copies_that_go_missing_with_no_set_aside_fail(self):
        self.run_with(*self.write("game_1.sav"), *self.write("game_2.sav"), read=False)
        with self.assertRaisesRegex(kills.Failure, "game_1.sav went missing"):
            self.run_with()

    def test_a_rescue_stays_whole_until_later_ones_push_it_out(self):
        self.run_with(*self.write("game_1.sav"), *self.write("game_2.sav"), read=False)
        self.run_with(*self.set_aside("game_1.sav"), *self.write("game_1.sav"), read=False)
        rescue = self.player / "SetAside" / "Replaced" / "1" / "game_1.sav"
        rescue.write_text("changed")
        with self.assertRaisesRegex(kills.Failure, f"the rescued {rescue} has changed"):
            self.run_with(read=False)
        rescue.unlink()
        with self.assertRaisesRegex(kills.Failure, f"the rescued {rescue} is gone"):
            self.run_with(read=False)
        rescue.write_text("rescued")
        for number in range(2, 2 + kills.KEPT_RESCUES):
            self.run_with(*self.set_aside("game_1.sav", number), *self.write("game_1.sav"), read=False)
        rescue.unlink()
        rescue.parent.rmdir()
        self.run_with(read=False)

    def test_the_newest_copy_holds_a_save_set_out_and_none_older_than_the_last_that_the_writer_was_through_with(self):
        # The writer goes on while the game plays, so a later save may be set out before it is through with one, and
        # the kill may come before it is through with the later one. In each run, "b" is a save set out and "b!" the
        # writer through with it.
        cases = [
            ("killed before the later save's through, the disk at the last through", "a b a!", "a", None),
            ("killed before the later save's through, the disk at the later save", "a b a!", "b", None),
            ("killed before any through, the disk at the first save", "a b", "a", None),
            ("the disk behind the last through, a later save set out", "a b c a! b!", "a",
             "fell behind what the game set out to write: the newest is an older save"),
            ("the disk behind the last through", "a b c a! b! c!", "b", "the newest is an older save"),
            ("the disk at a save never set out", "a b a!", "x", "a game that the game never set out to save"),
        ]
        for case, said, held, failure in cases:
            with self.subTest(case):
                self.campaign.new_season()
                self.campaign.player = {"folder": str(self.player) + "/", "name": ""}
                for word in said.split():
                    digest = word.rstrip("!")
                    self.campaign.follow(f"through digest={digest} saveTime={TIMES[digest]} clock=1"
                                         if word.endswith("!") else f"setout {standing(digest)} clock=1")
                self.disk_holds(held)
                if failure:
                    with self.assertRaisesRegex(kills.Failure, failure):
                        self.run_with()
                else:
                    self.run_with()

    def test_a_through_of_the_season_before_that_comes_after_the_new_season_began_is_passed_over(self):
        self.campaign.follow(f"setout {standing('a')} clock=1")
        self.campaign.follow("finished clock=1")
        self.campaign.follow(f"through digest=a saveTime={TIMES['a']} clock=1")
        self.player = Path(os.path.realpath(self.campaign.data)) / "player"
        self.player.mkdir(parents=True)
        self.campaign.player = {"folder": str(self.player) + "/", "name": ""}
        self.run_with()
        self.assertIn("the game had not written a copy yet", self.campaign.unsaved_said())

    def disk_holds(self, digest):
        """The player's own mode for reading the copies, here one that finds game_1.sav whole, with that save."""
        Path(self.campaign.driver).write_text(f"#!/bin/sh\necho copy file=game_1.sav state=sound {standing(digest)}\n"
                                              "echo copy file=game_2.sav state=missing\necho digests state=missing\n"
                                              "echo newest file=game_1.sav\n")


# The times at which the saves of the laid-out runs were set out, in that order.
TIMES = {"x": "1.000000", "a": "2.000000", "b": "3.000000", "c": "4.000000"}


def standing(digest):
    """Where a save stands, as the player tells it, on one line."""
    return (f"chapters=1 season=100002 reading=0 chapter=7002 index={TIMES[digest][0]} money=0 points=1:0 trace= "
            f"checkpoint=none digest={digest} saveTime={TIMES[digest]}")


if __name__ == "__main__":
    unittest.main()
