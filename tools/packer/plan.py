"""What the rules read from and write to: the source files, and the jobs that will make the content."""

from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Callable

from .errors import SourceError, check_keys, expect, unknown
from .templates import Templates
from .yamlfile import read_yaml

THEME_FILE = "theme.yaml"


@dataclass(frozen=True)
class Job:
    """`make(*targets, *arguments)` writes the outputs. It runs again only when its arguments or its code change.

    Arguments are plain data; a Path among them counts with the content of its file.
    """

    source: Path
    outputs: tuple
    make: Callable
    arguments: tuple


class Plan:
    def __init__(self, root):
        self.root = root
        self.jobs = []
        self.mistakes = []
        self.theme = {}
        self.outputs = {}  # by the name under which the game finds the file: its path in the content folder
        self.images = {}  # by name: the size and nine-slice borders of every picture
        self.providers = []  # functions of a file name that plan the file on demand, if they can
        self.data = {}  # the design data by kind
        self.downloads = []  # the download items
        self.unread = {path for path in root.rglob("*") if path.is_file() and not _is_ignored(path)}
        self._files = sorted(self.unread)
        self._makers = {}
        self._source = None
        for path in self.sources(THEME_FILE):
            with self.reading(path):
                self.theme = Templates({}).let(read_yaml(path), {})

    def sources(self, place, suffix="", shared=False):
        """The files at or under a place. Those whose names start with "_" are shared, and are listed apart."""
        prefix = f"{self.root / place}/"
        return [
            path
            for path in self._files
            if f"{path}/".startswith(prefix) and path.name.endswith(suffix) and path.name.startswith("_") == shared
        ]

    @contextmanager
    def reading(self, path):
        """Blames the file for the jobs added and for a mistake made in the block; planning goes on after it."""
        self.unread.discard(path)
        outer, self._source = self._source, path
        try:
            yield
        except SourceError as error:
            self.mistakes.append(f"{path}: {error}")
        except (TypeError, ValueError, AttributeError, LookupError) as error:
            self.mistakes.append(f"{path}: a value has the wrong form ({error!r})")
        finally:
            self._source = outer

    def library(self, section, *tables):
        """The named tables of a section's shared YAML files, each merged over all the files."""
        merged = {table: {} for table in tables}
        for path in self.sources(section, ".yaml", shared=True):
            with self.reading(path):
                document = read_yaml(path)
                check_keys(document, tables)
                for table, entries in document.items():
                    for name, entry in expect(entries, dict, f"'{table}'").items():
                        if name in merged[table]:
                            raise SourceError(f"'{name}' is already among the shared {table}")
                        merged[table][name] = entry
        return merged

    def templates(self, section):
        return Templates(self.theme).with_locals(self.library(section, "let", "components"))

    def add(self, outputs, make, *arguments):
        """Plans one output, or several that one call makes together."""
        outputs = (outputs,) if isinstance(outputs, str) else tuple(outputs)
        for output in outputs:
            name = _search_name(output)
            if name in self.outputs:
                raise SourceError(f"'{name}' is already made by {self._makers[name]}")
            self.outputs[name] = output
            self._makers[name] = self._source
        self.jobs.append(Job(self._source, outputs, make, arguments))

    def require(self, name, what):
        """Makes sure that the game will find a file of this name."""
        expect(name, str, f"the {what}")
        if name not in self.outputs and not any(provide(name) for provide in self.providers):
            raise unknown(what, name, self.outputs)


def _is_ignored(path):
    return path.name.startswith(".") or path.name.endswith(("~", ".md", "CMakeLists.txt"))


def _search_name(output):
    """The game searches the top folders by bare file name, so names must be unique among them."""
    path = PurePosixPath(output)
    return path.name if len(path.parts) <= 2 else output
