"""The kills' rules for copies that go missing and for rescues, held to runs whose calls and disks are laid out by
hand, since no kill can be aimed at the moments that they need."""

import argparse
import contextlib
import importlib.machinery
import importlib.util
import os
import shutil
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
        return self.put_in_place(f"{self.player}/{name}.1-0.partial", name)

    def put_in_place(self, temporary, name):
        """A file written, synced and renamed over the copy, and the folder synced after it."""
        return (f'openat(AT_FDCWD, "{temporary}", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 5<{temporary}>',
                f"fsync(5<{temporary}>) = 0", f'rename("{temporary}", "{self.player}/{name}") = 0',
                f"fsync(6<{self.player}>) = 0")

    def set_aside(self, name, number=1):
        rescue = self.player / "SetAside" / "Replaced" / str(number) / name
        rescue.parent.mkdir(parents=True, exist_ok=True)
        rescue.write_text("rescued")
        return (f'rename("{self.player}/{name}", "{rescue}") = 0', f"fsync(7<{rescue}>) = 0")

    def decode_copies(self):
        """Lets the player's mode for reading the copies read them as these tests write them: a sound one is one line,
        "digest=D saveTime=T whole"; anything else is damaged."""
        driver = self.campaign.folder.parent / "decoding-driver"
        driver.write_text("#!/bin/sh\nfor name in game_1.sav game_2.sav; do\n"
                          '  if [ ! -e "$2/$name" ]; then echo "copy file=$name state=missing"\n'
                          '  elif grep -q " whole$" "$2/$name"; then\n'
                          '    echo "copy file=$name state=sound $(sed "s/ whole$//" "$2/$name")"\n'
                          '  else echo "copy file=$name state=damaged"; fi\n'
                          "done\necho digests state=missing\necho newest file=none\n")
        driver.chmod(driver.stat().st_mode | stat.S_IXUSR)
        self.campaign.driver = str(driver)

    def rescue(self, name, folder):
        """Moves the file or folder of the player's folder into the rescue on the disk, and gives the calls that do."""
        rescued = self.player / "SetAside" / folder / name
        rescued.parent.mkdir(parents=True, exist_ok=True)
        (self.player / name).rename(rescued)
        return (f'rename("{self.player}/{name}", "{rescued}") = 0', f"fsync(7<{rescued}>) = 0")

    def test_a_rescued_copy_is_held_to_what_it_held_before_it_moved(self):
        save = "digest=d1 saveTime=100.000000"
        cases = (
            # Whether the run that moved the copy wrote it first, whether the game set its save out, whether the copy
            # was cut short after its move, and the failure.
            (False, False, False, None),
            (False, False, True, "is not what .*/game_1.sav held before it moved: it is now file=game_1.sav "
                                 "state=damaged"),
            (True, True, False, None),
            (True, True, True, "is damaged, though .*/game_1.sav was written whole before it moved"),
            (True, False, False, f"holds a save that the game never set out to write: file=game_1.sav state=sound "
                                 f"{save}"),
        )
        for written, set_out, cut, failure in cases:
            with self.subTest(written=written, set_out=set_out, cut=cut):
                # Each case plays a season of its own.
                self.setUp()
                self.decode_copies()
                if set_out:
                    self.campaign.follow(f"setout {save}")
                (self.player / "game_1.sav").write_text(f"{save} whole\n")
                if not written:
                    # The run before left it on the disk.
                    self.run_with(read=False)
                calls = (*(self.write("game_1.sav") if written else ()), *self.rescue("game_1.sav", "Replaced/1"))
                if cut:
                    rescued = self.player / "SetAside" / "Replaced" / "1" / "game_1.sav"
                    os.truncate(rescued, rescued.stat().st_size // 2)
                    calls += (f'truncate("{rescued}", {rescued.stat().st_size}) = 0',)
                with self.assertRaisesRegex(kills.Failure, failure) if failure else contextlib.nullcontext():
                    self.run_with(*calls, read=False)

    def test_nothing_is_renamed_over_a_rescued_file_but_what_the_game_writes_in_its_own_rescue(self):
        rescue = self.player / "SetAside" / "Replaced" / "1" / "game_1.sav"
        self.run_with(*self.set_aside("game_1.sav"), read=False)
        with self.assertRaisesRegex(kills.Failure, f"{self.player}/game_1.sav was renamed over the rescued {rescue}"):
            self.run_with(*self.set_aside("game_1.sav"), read=False)
        self.setUp()
        rescue = self.player / "SetAside" / "Replaced" / "1" / "game_1.sav"
        with self.assertRaisesRegex(kills.Failure, f"{self.player}/game_1.sav was renamed over the rescued {rescue}"):
            self.run_with(*self.set_aside("game_1.sav"), *self.write("game_1.sav"), *self.set_aside("game_1.sav"),
                          read=False)
        # Nor is one file of a rescue renamed over another of it, not even through the temporary file of its own write.
        for source in ("game_2.sav", "game_2.sav.1-0.partial"):
            with self.subTest(source):
                self.setUp()
                self.run_with(*self.set_aside("game_1.sav"), *self.set_aside("game_2.sav"), read=False)
                rescue = self.player / "SetAside" / "Replaced" / "1"
                with self.assertRaisesRegex(kills.Failure,
                                            f"{rescue}/{source} was renamed over the rescued {rescue}/game_1.sav"):
                    self.run_with(f'rename("{rescue / source}", "{rescue / "game_1.sav"}") = 0', read=False)
        # A later rescue of the other copy in the folder of the last one.
        self.setUp()
        self.run_with(*self.set_aside("game_1.sav"), read=False)
        moved = f"{self.player}/game_2.sav was moved into {self.player}/SetAside/Replaced/1, which holds an earlier"
        with self.assertRaisesRegex(kills.Failure, moved):
            self.run_with(*self.set_aside("game_2.sav"), read=False)
        # A retried new game keeps the server's save of a chapter again, as it came.
        self.setUp()
        kept = self.player / "SetAside" / "1" / "ServerChapterSaves" / "7001.sav"
        kept.parent.mkdir(parents=True)
        kept.write_text("the server's save")
        temporary = f"{kept}.1-0.partial"
        keep = (f'openat(AT_FDCWD, "{temporary}", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 5<{temporary}>',
                f"fsync(5<{temporary}>) = 0", f'rename("{temporary}", "{kept}") = 0', f"fsync(6<{kept.parent}>) = 0")
        self.run_with(*keep, read=False)
        self.run_with(*keep, read=False)
        kept.write_text("another save")
        with self.assertRaisesRegex(kills.Failure, f"the rescued {kept} has changed"):
            self.run_with(*keep, read=False)

    def test_a_folder_moved_into_a_rescue_is_held_to_the_files_that_it_held(self):
        chapters = self.player / "ChapterSaves" / "100002"
        chapters.mkdir(parents=True)
        (chapters / "100002_7001_ChapterSave.sav").write_text("chapter")
        abandoned = chapters / "100002_7002_ChapterSave.sav.4242-0.partial"
        abandoned.write_text("a write cut off by a kill")
        self.run_with(read=False)
        # The game removes it as it starts.
        abandoned.unlink()
        self.run_with(*self.rescue("ChapterSaves", "1"), read=False)
        rescued = self.player / "SetAside" / "1" / "ChapterSaves"
        (rescued / "100002" / "100002_7001_ChapterSave.sav").write_text("another chapter")
        with self.assertRaisesRegex(kills.Failure, f"the rescued {rescued} has changed"):
            self.run_with(read=False)
        # One that holds no file is none, which the game may take again.
        self.setUp()
        (self.player / "ChapterSaves" / "100002").mkdir(parents=True)
        self.run_with(read=False)
        self.run_with(*self.rescue("ChapterSaves", "1"), read=False)
        shutil.rmtree(self.player / "SetAside" / "1")
        self.run_with(read=False)

    def test_a_rescued_file_moved_out_of_its_rescue_fails(self):
        # To a file of the player's folder, and to the shelter of the copies that could not be read, which is no
        # rescue of its own.
        for place in ("kept.sav", "SetAside/Replaced/game_1.sav"):
            with self.subTest(place):
                self.setUp()
                self.run_with(*self.set_aside("game_1.sav"), read=False)
                rescue = self.player / "SetAside" / "Replaced" / "1" / "game_1.sav"
                rescue.rename(self.player / place)
                with self.assertRaisesRegex(kills.Failure, f"the rescued {rescue} was moved out of its rescue, to "
                                                           f"{self.player / place}"):
                    self.run_with(f'rename("{rescue}", "{self.player / place}") = 0', read=False)

    def test_a_rescue_whose_rename_the_kill_came_before_is_none(self):
        (self.player / "game_1.sav").write_text("copy")
        self.run_with(read=False)
        rescued = self.player / "SetAside" / "Replaced" / "1" / "game_1.sav"
        self.run_with(f'rename("{self.player}/game_1.sav", "{rescued}" <unfinished ...>', read=False)

    def test_a_numbered_folder_that_holds_no_file_is_no_later_rescue(self):
        self.run_with(*self.set_aside("game_1.sav"), read=False)
        rescue = self.player / "SetAside" / "Replaced" / "1" / "game_1.sav"
        shutil.rmtree(rescue.parent)
        later = [rescue.parent.parent / str(number) for number in range(2, 2 + kills.KEPT_RESCUES)]
        for folder in later:
            (folder / "ChapterSaves").mkdir(parents=True)
        with self.assertRaisesRegex(kills.Failure, f"the rescued {rescue} is gone"):
            self.run_with(read=False)
        for folder in later:
            (folder / "game_1.sav").write_text("rescued")
        self.run_with(read=False)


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

    def test_a_rename_over_a_copy_that_the_kill_cut_off_writes_it_only_where_the_disk_shows_it(self):
        one, two = "game_1.sav", "game_2.sav"
        cases = (
            # How strace shows the rename that the kill cut off, and whether it was made.
            ("the kill came before the rename", " = ?", False),
            ("the kill came before the rename, its line unfinished", " <unfinished ...>", False),
            ("the kill came after the rename", " = ?", True),
        )
        for case, ending, made in cases:
            with self.subTest(case):
                # Each case plays a season of its own.
                self.setUp()
                self.decode_copies()
                temporary = self.player / f"{two}.1-0.partial"
                (self.player / one).write_text("digest=a saveTime=2.000000 whole\n")
                (self.player / two if made else temporary).write_text("digest=b saveTime=3.000000 whole\n")
                opened, synced, renamed, _ = self.write(two)
                # The first write of game_2.sav in the season.
                self.run_with(*self.write(one), opened, synced, renamed.removesuffix(" = 0") + ending)
                # Once it has been written, it may not go missing.
                (self.player / two).unlink(missing_ok=True)
                with self.assertRaisesRegex(kills.Failure, f"{two} went missing") if made else contextlib.nullcontext():
                    self.run_with()

    def test_every_call_that_writes_into_the_temporary_file_after_its_sync_fails_its_rename(self):
        temporary = f"{self.player}/game_1.sav.1-0.partial"
        file, other = f"5<{temporary}>", "4</etc/hostname>"
        written = [
            f'write({file}, "abcd", 4) = 4', f'pwrite64({file}, "abcd", 4, 100) = 4',
            f'writev({file}, [{{iov_base="ab", iov_len=2}}, {{iov_base="cd", iov_len=2}}], 2) = 4',
            f'pwritev({file}, [{{iov_base="abcd", iov_len=4}}], 1, 100) = 4',
            f'pwritev2({file}, [{{iov_base="abcd", iov_len=4}}], 1, 100, 0) = 4',
            f"sendfile({file}, {other}, [0] => [4], 4) = 4", f"copy_file_range({other}, [0], {file}, [10], 4, 0) = 4",
            f"splice(3<pipe:[1]>, NULL, {file}, NULL, 4, 0) = 4", f"ftruncate({file}, 200) = 0",
            f'truncate("{temporary}", 200) = 0', f"fallocate({file}, 0, 0, 200) = 0",
            f"ioctl({file}, BTRFS_IOC_CLONE or FICLONE, 4) = 0",
            f"ioctl({file}, BTRFS_IOC_CLONE_RANGE or FICLONERANGE, {{src_fd=4, src_offset=0}}) = 0",
            "io_submit(0x7f00, 1, [{aio_data=0, aio_lio_opcode=IOCB_CMD_PWRITE, aio_fildes=" + file +
            ', aio_buf="abc", aio_nbytes=3, aio_offset=0}]) = 1',
        ]
        harmless = [
            f"fallocate({file}, FALLOC_FL_KEEP_SIZE, 0, 200) = 0", f"ioctl({file}, TCGETS, 0x7ffe) = -1 ENOTTY",
            f'pwritev2({file}, [{{iov_base="abcd", iov_len=4}}], 1, 100, RWF_DSYNC) = 4',
            f"copy_file_range({file}, [0], {other}, NULL, 4, 0) = 4", f"sendfile({other}, {file}, NULL, 4) = 4",
            f'pwrite64({file}, "abcd", 4, 100) = -1 ENOSPC (No space left on device)',
        ]
        opened, synced, renamed, folder_synced = self.write("game_1.sav")
        for late in written + harmless:
            with self.subTest(late):
                calls = (opened, f'write({file}, "whole", 5) = 5', synced, late, renamed, folder_synced)
                self.campaign.trace_file.write_text("".join(f"100 {call}\n" for call in calls))
                if late in written:
                    with self.assertRaisesRegex(kills.Failure, f"{temporary} was written to after it was synced"):
                        kills.Trace(self.campaign.trace_file)
                else:
                    kills.Trace(self.campaign.trace_file)

    def test_the_marks_of_a_sync_go_with_a_file_where_it_is_renamed(self):
        temporary, draft = f"{self.player}/game_1.sav.1-0.partial", f"{self.player}/game_1.sav.draft"
        other = f"{self.player}/game_1.sav.1-1.partial"
        opened, synced, _, folder_synced = self.write("game_1.sav")
        written = f'write(5<{temporary}>, "whole", 5) = 5'
        to_draft = f'rename("{temporary}", "{draft}") = 0'
        to_copy = f'rename("{draft}", "{self.player}/game_1.sav") = 0'
        cases = [
            # The calls, through a draft, and how they fail.
            ("synced, then renamed twice", (opened, written, synced, to_draft, to_copy, folder_synced), None),
            ("written after its sync, then renamed twice", (opened, written, synced, written, to_draft, to_copy),
             f"{draft} was written to after it was synced"),
            ("a file never synced renamed over the synced draft",
             (opened, written, synced, to_draft,
              f'openat(AT_FDCWD, "{other}", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0666) = 6<{other}>',
              f'rename("{other}", "{draft}") = 0', to_copy),
             f"{draft} was renamed over game_1.sav before it was synced"),
        ]
        for case, calls, failure in cases:
            with self.subTest(case):
                self.campaign.trace_file.write_text("".join(f"100 {call}\n" for call in calls))
                with self.assertRaisesRegex(kills.Failure, failure) if failure else contextlib.nullcontext():
                    kills.Trace(self.campaign.trace_file)

    def test_a_write_synced_again_before_its_rename_is_sound(self):
        opened, synced, renamed, folder_synced = self.write("game_1.sav")
        file = opened.rsplit(" = ", 1)[1]
        self.run_with(opened, f'write({file}, "first", 5) = 5', synced, f'write({file}, "last", 4) = 4', synced,
                      renamed, folder_synced, read=False)
        with self.assertRaisesRegex(kills.Failure, "was written to after it was synced"):
            self.run_with(opened, f'write({file}, "first", 5) = 5', synced, f'write({file}, "last", 4) = 4',
                          renamed, folder_synced, read=False)

    def test_a_write_into_a_copy_itself_fails(self):
        copy = f"{self.player}/game_2.sav"
        for call in (f'pwrite64(5<{copy}>, "abcd", 4, 0) = 4', f"fallocate(5<{copy}>, 0, 0, 200) = 0"):
            with self.subTest(call), self.assertRaisesRegex(kills.Failure, "the player wrote into game_2.sav itself"):
                self.run_with(call, read=False)

    def test_a_copy_opened_itself_for_writing_fails_by_whichever_call_opens_it(self):
        copy = f"{self.player}/game_1.sav"
        for call in (f'open("{copy}", O_WRONLY|O_TRUNC) = 5<{copy}>',
                     f'openat(AT_FDCWD, "{copy}", O_RDWR|O_CLOEXEC) = 5<{copy}>',
                     f'openat2(AT_FDCWD, "{copy}", {{flags=O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, mode=0666, resolve=0}}, 24)'
                     f' = 5<{copy}>',
                     f'creat("{copy}", 0666) = 5<{copy}>'):
            with self.subTest(call), self.assertRaisesRegex(kills.Failure, "the player opened game_1.sav itself"):
                self.run_with(call, read=False)
        # Reading a copy is how the game decides which to write.
        self.run_with(f'openat2(AT_FDCWD, "{copy}", {{flags=O_RDONLY|O_CLOEXEC, resolve=0}}, 24) = 5<{copy}>',
                      read=False)

    def disk_holds(self, copies):
        """Lets the player's mode for reading the copies find each whole, under the save time given, or missing; and
        reads them, as before a run."""
        said = [f"copy file={name} state=" + (f"sound digest={copies[name]} saveTime={copies[name]}" if name in copies
                                             else "missing") for name in kills.COPIES]
        Path(self.campaign.driver).write_text("#!/bin/sh\n" + "".join(f"echo {line}\n" for line in said) +
                                              "echo newest file=none\n")
        self.campaign.read_copies()

    def amend(self, name):
        return self.put_in_place(f"{self.player}/{name}.draft", name)

    def test_each_save_goes_over_the_older_copy(self):
        one, two = "game_1.sav", "game_2.sav"
        over_the_newer = "a save went over game_2.sav, which held the newer save, while game_1.sav held"
        cases = [
            # What the disk held before the run, the copies that the run wrote in turn, and how it fails.
            ("a new game writes each copy in turn", {}, [one, two, one, two], None),
            ("a game that writes the newer copy every time", {}, [two, two], over_the_newer + " none"),
            ("the older copy is written", {one: "10", two: "20"}, [one, two], None),
            ("the newer copy is written", {one: "10", two: "20"}, [two], over_the_newer + " an"),
            ("a missing copy is written", {one: "10"}, [two, one], None),
            ("the one whole copy is written", {two: "20"}, [two], over_the_newer + " none"),
            ("either of two alike", {one: "10", two: "10"}, [two, one], None),
        ]
        for case, disk, copies, failure in cases:
            with self.subTest(case):
                # Each begins a season of its own.
                self.campaign.copies_written.clear()
                self.disk_holds(disk)
                calls = [call for name in copies for call in self.write(name)]
                if failure:
                    with self.assertRaisesRegex(kills.Failure, failure):
                        self.run_with(*calls, read=False)
                else:
                    self.run_with(*calls, read=False)

    def test_a_deleted_copy_holds_no_save_that_a_write_must_go_around(self):
        # A new game after the copies are deleted writes either first, here game_1.sav, which held the newer save.
        cases = [
            # How the run deletes each copy, and how the write then fails.
            ("by its path", f'unlink("{self.player}/{{name}}") = 0', None),
            ("by its name in its folder", f'unlinkat(5<{self.player}>, "{{name}}", 0) = 0', None),
            ("with an unlink that fails", f'unlink("{self.player}/{{name}}") = -1 EACCES (Permission denied)',
             "a save went over game_1.sav, which held the newer save, while game_2.sav held an older one"),
        ]
        for case, deletion, failure in cases:
            with self.subTest(case):
                self.campaign.copies_written.clear()
                self.disk_holds({"game_1.sav": "20", "game_2.sav": "10"})
                calls = [deletion.format(name=name) for name in kills.COPIES]
                calls += [call for name in kills.COPIES for call in self.write(name)]
                with self.assertRaisesRegex(kills.Failure, failure) if failure else contextlib.nullcontext():
                    self.run_with(*calls, read=False)

    def test_the_game_may_write_a_copy_again_where_it_set_it_aside_or_amends_the_newer(self):
        one, two = "game_1.sav", "game_2.sav"
        # A copy that cannot be read is set aside and given the other's save at once, and is then the older of two
        # alike.
        self.disk_holds({one: "10", two: "20"})
        self.run_with(*self.set_aside(one), *self.write(one), *self.write(one), *self.write(two), read=False)
        # A save from the server goes over both copies, once they are set aside.
        self.disk_holds({one: "20", two: "30"})
        self.run_with(*self.set_aside(one, 2), *self.set_aside(two, 2), *self.write(one), *self.write(two), read=False)
        # The draft that amends the newer copy goes over that one, and only that one.
        self.disk_holds({one: "20", two: "30"})
        self.run_with(*self.amend(two), *self.write(one), *self.amend(one), read=False)
        self.disk_holds({one: "20", two: "30"})
        with self.assertRaisesRegex(kills.Failure, "the draft that amends the newer copy went over game_1.sav"):
            self.run_with(*self.amend(one), read=False)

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
                self.first_copy_holds(held)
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

    def first_copy_holds(self, digest):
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
