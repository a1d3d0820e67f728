"""The command line. A run in which no file changed ends before anything heavy is imported."""

import argparse
import fcntl
import hashlib
import os
import sys
from pathlib import Path

from .errors import PackFailed

WORK_FOLDER = ".packer"
SHIPPED_FOLDER = "game"
HOSTED_FOLDER = "server"


def main(arguments):
    parser = argparse.ArgumentParser(prog="pack", description="Packs content sources into the game's formats.")
    parser.add_argument("--source", type=Path, required=True, help="the folder of the sources")
    parser.add_argument("--output", type=Path, required=True, help="the folder that gets game/ and server/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many files are made at once")
    options = parser.parse_args(arguments)
    try:
        made = pack(options.source, options.output, options.jobs)
    except PackFailed as failure:
        for mistake in failure.mistakes:
            print(f"error: {mistake}", file=sys.stderr)
        return 1
    if made:
        print(f"Packed {len(made)} file{'s' * (len(made) > 1)} into {options.output}")
    return 0


def pack(source, output, workers=1):
    """Brings the output folder up to date and returns the paths of the files that had to be made."""
    if not source.is_dir():
        raise PackFailed([f"{source}: no such folder"])
    work = output / WORK_FOLDER
    work.mkdir(parents=True, exist_ok=True)
    with open(work / "lock", "w") as lock:
        # The builds of several presets share one output folder.
        fcntl.flock(lock, fcntl.LOCK_EX)
        stamp = work / "stamp"
        inputs = _fingerprint(source, Path(__file__).parent)
        results = (output / SHIPPED_FOLDER, output / HOSTED_FOLDER)
        if stamp.exists() and stamp.read_text() == inputs + _fingerprint(*results):
            return []
        stamp.unlink(missing_ok=True)
        made = _plan_and_build(source, results, work, workers)
        stamp.write_text(inputs + _fingerprint(*results))
        return made


def _plan_and_build(source, results, work, workers):
    from .builder import Builder
    from .rules import make_plan

    return Builder(make_plan(source), *results, work).build(workers)


def _fingerprint(*roots):
    """A digest of the names, sizes and times of all files under the roots."""
    digest = hashlib.sha1()
    for root in roots:
        for folder, folders, names in os.walk(os.path.abspath(root)):
            folders[:] = sorted(name for name in folders if name != "__pycache__")
            for name in sorted(names):
                status = os.stat(f"{folder}/{name}")
                digest.update(f"{folder}/{name} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()
