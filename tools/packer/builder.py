"""Carries out a plan: runs the jobs whose inputs changed, side by side, and removes what nothing makes any more."""

import hashlib
import inspect
import json
import os
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path

from .errors import PackFailed, SourceError
from .rules.downloads import LIST_NAME, describe_downloads
from .writers import write_json


class Builder:
    def __init__(self, plan, shipped, hosted, work):
        self._plan = plan
        self._shipped = shipped
        self._hosted = hosted
        self._work = work
        self._unshipped = work / "unshipped"
        self._ledger_file = work / "ledger.json"
        self._held_back = {name for item in plan.downloads if not item.shipped for name in item.all_files()}

    def build(self, workers):
        """Returns the outputs that were made."""
        made = self._run_changed_jobs(workers)
        kept = {self._target(output) for output in self._plan.outputs.values()} | self._publish_downloads()
        for folder in (self._shipped, self._hosted, self._unshipped):
            _remove_all_but(kept, folder)
        return made

    def _target(self, output):
        return (self._unshipped if os.path.basename(output) in self._held_back else self._shipped) / output

    def _run_changed_jobs(self, workers):
        before, ledger, due = self._read_ledger(), {}, []
        for job in self._plan.jobs:
            digest = _digest(job)
            entry = self._ledger_entry(job, digest)
            if entry and before.get(job.outputs[0]) == entry:
                ledger[job.outputs[0]] = entry
            else:
                due.append((job, digest))

        made, mistakes = [], []
        with ProcessPoolExecutor(max(1, min(workers, len(due)))) as pool:
            runs = [pool.submit(_run, job, list(map(self._target, job.outputs)), self._work) for job, _ in due]
            for (job, digest), run in zip(due, runs):
                if reason := run.result():
                    mistakes.append(f"{job.source}: {os.path.basename(job.outputs[0])}: {reason}")
                else:
                    ledger[job.outputs[0]] = self._ledger_entry(job, digest)
                    made += job.outputs
        write_json(self._ledger_file, ledger)
        if mistakes:
            raise PackFailed(mistakes)
        return made

    def _read_ledger(self):
        try:
            return json.loads(self._ledger_file.read_text())
        except (OSError, ValueError):
            return {}

    def _ledger_entry(self, job, digest):
        """What a job was run with and what it left, or None when an output is missing."""
        try:
            states = [self._target(output).stat() for output in job.outputs]
        except FileNotFoundError:
            return None
        return [digest, *([state.st_size, state.st_mtime_ns] for state in states)]

    def _publish_downloads(self):
        """Writes the downloads list and the files that only the server has, and returns their paths."""
        if not self._plan.downloads:
            return set()
        files = {}

        @cache
        def md5_of(name):
            data = self._target(self._plan.outputs[name]).read_bytes()
            md5 = hashlib.md5(data).hexdigest()
            if name in self._held_back:
                files[self._hosted / f"{md5}{Path(name).suffix}"] = data
            return md5

        files[self._shipped / LIST_NAME] = json.dumps(describe_downloads(self._plan.downloads, md5_of)).encode()
        for path, data in files.items():
            if not path.exists() or path.read_bytes() != data:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(data)
        return set(files)


def _run(job, targets, work):
    """Makes a job's files aside and moves them into place whole. Returns the reason of a failure."""
    with tempfile.TemporaryDirectory(dir=work) as scratch:
        drafts = [Path(scratch, target.name) for target in targets]
        try:
            job.make(*drafts, *job.arguments)
        except SourceError as error:
            return str(error)
        except (OSError, TypeError, ValueError, OverflowError, LookupError) as error:
            return repr(error)
        for draft, target in zip(drafts, targets):
            target.parent.mkdir(parents=True, exist_ok=True)
            draft.replace(target)
    return None


def _digest(job):
    def stand_in(argument):
        return hashlib.sha1(argument.read_bytes()).hexdigest() if isinstance(argument, Path) else repr(argument)

    inputs = [job.outputs, job.make.__name__, _code_digest(job.make.__module__), job.arguments]
    return hashlib.sha1(json.dumps(inputs, default=stand_in).encode()).hexdigest()


@cache
def _code_digest(module_name):
    """A digest of a module of the packer and of those it imports, so a changed rule remakes only its own files."""
    modules, waiting = set(), [module_name]
    while waiting:
        name = waiting.pop()
        if name.startswith(f"{__package__}.") and name not in modules:
            modules.add(name)
            for member in vars(sys.modules[name]).values():
                waiting.append(getattr(inspect.getmodule(member), "__name__", ""))
    code = b"".join(Path(sys.modules[name].__file__).read_bytes() for name in sorted(modules))
    return hashlib.sha1(code).hexdigest()


def _remove_all_but(kept, root):
    root.mkdir(parents=True, exist_ok=True)
    for path in sorted(root.rglob("*"), reverse=True):
        if not path.is_dir():
            if path not in kept:
                path.unlink()
        elif not any(path.iterdir()):
            path.rmdir()
