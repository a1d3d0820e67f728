"""Download items: which packed files belong to which item, and whether the game ships with them."""

import fnmatch
import re
from collections import defaultdict
from dataclasses import dataclass

from ..errors import SourceError, check_keys, expect, inside, unknown
from .plists import read_expanded

LIST_NAME = "downloads.json"
_VARIANT_MARK = re.compile(r"@[^.]*")


@dataclass(frozen=True)
class Item:
    """The files are listed by language variant, or under None when all languages share them."""

    category: str
    id: int
    files: dict
    shipped: bool

    def all_files(self):
        return [name for names in self.files.values() for name in names]


def plan_downloads(plan):
    templates = plan.templates("downloads")
    items = {}
    for path in plan.sources("downloads", ".yaml"):
        with plan.reading(path):
            for entry in expect(read_expanded(path, templates), list, "the file"):
                check_keys(entry, ("id", "files", "variants", "shipped"), required=("category",))
                with inside(f"{entry['category']} {entry.get('id', '')}".strip()):
                    for item in _items_of(plan, entry):
                        if items.setdefault((item.category, item.id), item) is not item:
                            raise SourceError(f"the item {item.id} is listed twice")
    plan.downloads += items.values()


def describe_downloads(items, md5_of):
    """The content of the downloads list."""

    def entries(names):
        return [{"f": _VARIANT_MARK.sub("", name), "h": md5_of(name)} for name in names]

    categories = defaultdict(dict)
    for item in items:
        lists = {variant: entries(names) for variant, names in item.files.items()}
        categories[item.category][item.id] = lists[None] if None in lists else {"v": lists}
    return categories


def _items_of(plan, entry):
    category, shipped = entry["category"], entry.get("shipped", True)
    if ("files" in entry) == ("variants" in entry):
        raise SourceError("give either 'files' or 'variants'")
    patterns = entry.get("variants") or {None: entry.get("files")}
    files = {variant: _matching(plan, names) for variant, names in patterns.items()}
    if shipped and any(_VARIANT_MARK.search(name) for names in files.values() for name in names):
        raise SourceError("files marked with '@' reach the game only by download, so give 'shipped: false'")
    if "id" in entry:
        return [Item(category, expect(entry["id"], int, "'id'"), files, shipped)]

    by_number = defaultdict(lambda: {variant: [] for variant in files})
    for variant, names in files.items():
        for name in names:
            number = re.search(r"\d+", name)
            if not number:
                raise SourceError(f"'{name}' holds no number, so the entry needs an 'id'")
            by_number[int(number.group())][variant].append(name)
    return [Item(category, number, lists, shipped) for number, lists in by_number.items()]


def _matching(plan, patterns):
    names = []
    for pattern in expect(patterns, list, "the files"):
        found = [pattern] if pattern in plan.outputs else sorted(fnmatch.filter(plan.outputs, pattern))
        if not found:
            raise unknown("file", pattern, plan.outputs)
        names += found
    return list(dict.fromkeys(names))
