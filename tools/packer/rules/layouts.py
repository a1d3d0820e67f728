"""Screen layouts: short YAML node trees become the layout toolkit's property lists, with every name checked."""

import re

from .. import colors
from ..errors import SourceError, check_keys, expect, inside, pick, unknown
from ..expressions import as_text
from ..templates import Templates
from ..writers import write_plist
from ..yamlfile import read_yaml
from .layout_keys import CHOICES, CLASS_KEYS, FILE_KEYS, PINS, REQUIRED_KEYS

FOLDER = "Menu"
_FORMAT_VERSION = "1"
_LENGTH = re.compile(r"(?:(-?[\d.]+)%)?((?:[-+]+[\d.]+)*)")
_MARGIN_KEYS = ("marginTop", "marginRight", "marginBottom", "marginLeft")

# A key that implies the node's class: that class, and the key's name in the packed file.
_CLASS_SHORTHANDS = {
    "text": ("LabelTTF", "content"),
    "slice": ("CESprite9Slice", "image"),
    "image": ("Sprite", "image"),
    "normal": ("MenuItemImage", "normal"),
    "particles": ("ParticleSystem", "file"),
}


def plan_layouts(plan):
    library = plan.library("layouts", "styles", "components")
    shared = Templates(plan.theme, library["components"])
    for path in plan.sources("layouts", ".yaml"):
        with plan.reading(path):
            document = read_yaml(path)
            check_keys(document, ("let", "styles", "components"), required=("children",))
            templates = shared.with_locals(document)
            builder = _NodeBuilder(plan, templates, {**library["styles"], **document.get("styles", {})})
            children = builder.build_all(templates.expand(document["children"]))
            layout = {"settings": {"version": _FORMAT_VERSION}, "children": children}
            plan.add(f"{FOLDER}/{path.stem}.plist", write_plist, layout)


class _NodeBuilder:
    """Turns expanded source nodes into node descriptions."""

    def __init__(self, plan, templates, styles):
        self._plan, self._templates, self._styles = plan, templates, styles

    def build_all(self, nodes):
        descriptions = []
        for index, node in enumerate(expect(nodes, list, "'children'"), start=1):
            with inside(expect(node, dict, "a node").get("name") or f"child {index}"):
                descriptions.append(self._build(node))
        return descriptions

    def _build(self, source):
        node = self._styled(source)
        children = node.pop("children", [])
        _choose_class(node)
        self._require_files(node)
        self._take_image_metrics(node)
        _resolve_geometry(node)
        _check(node)
        if not node.get("shadowEnabled"):
            node.pop("shadowEnabled", None)  # The toolkit looks only at whether the key is there.
        description = {key: _format(key, value) for key, value in node.items()}
        if children:
            description["children"] = self.build_all(children)
        return description

    def _styled(self, node, ancestry=()):
        """The node's keys over those of its styles, without the empty ones."""
        names, merged = node.get("style") or [], {}
        for name in names if isinstance(names, list) else [names]:
            if name in ancestry:
                raise SourceError(f"the style '{name}' builds on itself")
            merged.update(self._styled(self._templates.expand(pick(self._styles, name, "style")), (*ancestry, name)))
        merged.update((key, value) for key, value in node.items() if key != "style" and value is not None)
        return merged

    def _require_files(self, node):
        for key, what in FILE_KEYS.items():
            if key in node:
                self._plan.require(node[key], what)
        if "fontName" in node:
            self._plan.require(node["fontName"].removesuffix(".ttf") + ".ttf", "font")

    def _take_image_metrics(self, node):
        image = self._plan.images.get(node.get("normal") or node.get("image"))
        if not image:
            return
        if node["class"] == "MenuItemImage":
            # Only a size given in the layout follows the device scale, as the item's images do.
            node.setdefault("size", image.size)
        elif node["class"] == "CESprite9Slice" and image.borders:
            width, height = image.size
            for key, border, side in zip(_MARGIN_KEYS, image.borders, (height, width, height, width)):
                node.setdefault(key, border / side)


def _choose_class(node):
    for shorthand, (node_class, key) in _CLASS_SHORTHANDS.items():
        if shorthand in node:
            node[key] = node.pop(shorthand)
            node.setdefault("class", node_class)
    node.setdefault("class", "MenuItem" if "selector" in node else "Node")
    if node["class"] == "Menu":
        # Left alone, a menu has no size for its items to be placed in, and sits where the engine puts it.
        node.setdefault("size", "100%")
        node.setdefault("at", 0)


def _resolve_geometry(node):
    """Spells out `pin`, `at`, `size` and `scale`."""
    if "pin" in node or "at" in node:
        pin = pick(PINS, node.pop("pin", "bottom-left"), "pin")
        shares, units = _lengths(node.pop("at", 0))
        node.update(posRel=[base + share for base, share in zip(pin, shares)], posAbs=units)
        node.setdefault("anchor", pin)
    if isinstance(node.get("anchor"), str):
        node["anchor"] = pick(PINS, node["anchor"], "anchor")
    if "size" in node:
        node["sizeRel"], node["sizeAbs"] = _lengths(node.pop("size"))
    if "scale" in node:
        node["scaleX"], node["scaleY"] = _pair(node.pop("scale"))


def _pair(value):
    if isinstance(value, list) and len(value) != 2:
        raise SourceError(f"{value} must be two values")
    return value if isinstance(value, list) else [value, value]


def _lengths(value):
    """Two lengths such as 32, "50%" or "100%-64": their shares of the parent, and their layout units."""
    return zip(*map(_length, _pair(value)))


def _length(value):
    if isinstance(value, (int, float)):
        return 0, value
    match = _LENGTH.fullmatch(str(value).replace(" ", ""))
    if not match:
        raise SourceError(f"'{value}' is not a length such as 32, 50% or 100%-64")
    terms = re.findall(r"([-+]+)([\d.]+)", match[2])
    return float(match[1] or 0) / 100, sum((-1) ** signs.count("-") * float(number) for signs, number in terms)


def _check(node):
    check_keys(node, pick(CLASS_KEYS, node["class"], "class"), required=REQUIRED_KEYS.get(node["class"], ()))
    for key, choices in CHOICES.items():
        if key in node and node[key] not in choices:
            raise unknown(key, node[key], choices)


def _format(key, value):
    """Layout files hold every value as text, and booleans as 0 and 1."""
    if key == "color":
        value = colors.rgb(value)
    if isinstance(value, (list, tuple)):
        return ",".join(_format(None, part) for part in value)
    return as_text(int(value) if isinstance(value, bool) else value)
