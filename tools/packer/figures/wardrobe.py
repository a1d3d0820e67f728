"""Reads sample/wardrobe: the figure, the colours and the items, without drawing anything yet."""

import re

from ..errors import SourceError, check_keys, expect, inside, pick
from ..templates import Templates
from ..yamlfile import read_yaml
from . import categories
from .figure import multiply

SECTION = "wardrobe"
FAMILIES = ("f", "m")
COLOR_KINDS = {row: f"character{row.title()}Colors" for row in ("skin", "hair", "eye", "lip", "eyeshadow", "eyebrow")}
_FIGURE_KEYS = ("let", "families", "spaces", "moods", "views", "slots", "thumbnails")
_PLAIN_KEYS = ("name", "wears", "starter", "reward", "bodyType", "detail")
_ITEM_KEYS = ("for", "let", "draw", *_PLAIN_KEYS[1:], *FAMILIES)


class Wardrobe:
    def __init__(self, plan):
        self.items = {}  # by id; an item of both families is here twice
        self.colors = {}  # by id
        self.paths = {}  # of the file of each item and colour, by id
        self.figure = self.thumbnails = self.figure_path = None
        self._components = plan.library(SECTION, "components")["components"]
        self._mentions = {name: self._named_in(component) for name, component in self._components.items()}
        self._templates = Templates({**plan.theme, "multiply": multiply}, self._components)
        readers = {"figure.yaml": self._read_figure, "colors.yaml": self._read_colors}
        for path in plan.sources(SECTION, ".yaml"):
            with plan.reading(path):
                readers.get(path.name, self._read_items)(read_yaml(path), path)

    def figure_arguments(self, family, body_type, items=()):
        """What makes a Figure, with only the components that the items use: no other edit redraws them."""
        used, waiting = set(), list(self._named_in(items))
        while waiting:
            if (name := waiting.pop()) not in used:
                used.add(name)
                waiting += self._mentions[name]
        return self.figure, {name: self._components[name] for name in sorted(used)}, family, body_type

    def item_ids(self, item):
        """The "itemIds" of a look that wears just this item."""
        ids = {categories.look_slot(item["category"], slot): item["id"] for slot in item["draw"]}
        for other in item.get("wears", []):
            ids.update(self.item_ids(pick(self.items, other, "item")))
        return ids

    def dressed(self, ids):
        """The items of these ids, where a later one replaces an earlier one of its category."""
        items = [pick(self.items, item_id, "item") for item_id in ids]
        items = [self.items[part] for item in items for part in item.get("wears", [item["id"]])]
        return list({item["category"]: item for item in items}.values())

    def maps(self, color_ids):
        """The stops of the maps of some colours, by names such as "skin head"."""
        colors = [pick(self.colors, color_id, "colour") for color_id in color_ids]
        return {f"{color['row']} {name}": stops for color in colors for name, stops in color["maps"].items()}

    def _named_in(self, source):
        return set(re.findall(r"'use': '(\w+)'", repr(source))) & self._components.keys()

    def _read_figure(self, document, path):
        check_keys(document, (), required=_FIGURE_KEYS)
        self.thumbnails, self.figure_path = document.pop("thumbnails"), path
        self.figure = {**document, "theme": {k: v for k, v in self._templates.variables.items() if not callable(v)}}

    def _read_colors(self, document, path):
        for row, colors in self._templates.with_locals(document).expand(document).items():
            pick(COLOR_KINDS, row, "colour row")
            for color in colors:
                check_keys(color, (), required=("id", "name", "maps"))
                self._keep(self.colors, {**color, "row": row}, path)

    def _read_items(self, document, path):
        for category, entries in expect(document, dict, "the file").items():
            pick(categories.KINDS, category, "category")
            for entry in expect(entries, list, f"'{category}'"):
                check_keys(entry, _ITEM_KEYS, required=("name",))
                with inside(entry["name"]):
                    for loop in self._templates.repetitions(entry, {}):
                        for family in FAMILIES:
                            if family in entry:
                                self._keep(self.items, self._item(category, entry, family, loop), path)

    def _item(self, category, entry, family, loop):
        if ("draw" in entry) == ("wears" in entry):
            raise SourceError("give either 'draw' or 'wears'")
        plain = {key: entry[key] for key in _PLAIN_KEYS if key in entry}
        item = self._templates.expand({**plain, "id": entry[family]}, loop)
        detail = item.get("detail", 1)
        if isinstance(detail, bool) or not isinstance(detail, (int, float)) or not 0 < detail <= 1:
            raise SourceError(f"'detail' is a share of the slots' density, above 0 and at most 1, not {detail!r}")
        drawing = {"let": entry.get("let", {}), "draw": entry.get("draw", {}), "loop": loop}
        return {**item, **drawing, "category": category, "family": family}

    def _keep(self, table, entry, path):
        if expect(entry["id"], int, "an id") in self.paths:
            raise SourceError(f"the id {entry['id']} is already taken in {self.paths[entry['id']].name}")
        table[entry["id"]], self.paths[entry["id"]] = entry, path
