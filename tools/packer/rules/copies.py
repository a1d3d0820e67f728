"""Files that are already in the game's formats."""

from ..writers import copy_file

# A source file or folder, and the source folder that stands for the content folder.
_PLACES = {"settings.json": ".", "shaders": ".", "files": "files"}


def plan_copies(plan):
    for place, base in _PLACES.items():
        for path in plan.sources(place):
            with plan.reading(path):
                plan.add(path.relative_to(plan.root / base).as_posix(), copy_file, path)
