"""Animated props: each YAML file becomes a skeleton, its atlas and the atlas's page (docs/stage.md)."""

from ..errors import check_keys, inside
from ..svg import Studio, write_picture
from ..writers import write_json, write_text
from ..yamlfile import read_yaml

_FOLDER = "places"
_GUTTER = 2
_SECTIONS = ("bounds", "bones", "parts", "animations")


def plan_props(plan):
    studio, templates = Studio.of(plan), plan.templates("props")
    for path in plan.sources("props", ".yaml"):
        with plan.reading(path):
            source = read_yaml(path)
            check_keys(source, ("let", "shapes"), required=_SECTIONS)
            scope = studio.scope_of(source)
            prop = {key: templates.expand(source[key], scope) for key in _SECTIONS}
            page, atlas = _lay_out(studio, f"{path.stem}.png", prop["parts"])
            plan.add(f"{_FOLDER}/{path.stem}.png", write_picture, page)
            plan.add(f"{_FOLDER}/{path.stem}.atlas", write_text, atlas)
            plan.add(f"{_FOLDER}/{path.stem}.json", write_json, _skeleton(prop))


def _lay_out(studio, page_name, parts):
    """The page's document, with the parts side by side, and the atlas's text."""
    body, atlas, left = "", f"{page_name}\n", _GUTTER
    for part in parts:
        with inside(part.get("name", "a part")):
            check_keys(part, (), required=("name", "bone", "box", "svg"))
        x, y, width, height = part["box"]
        frame = f'x="{left}" y="{_GUTTER}" width="{width}" height="{height}" viewBox="{x} {y} {width} {height}"'
        body += f"<svg {frame}>{part['svg']}</svg>"
        atlas += f"{part['name']}\n  xy: {left}, {_GUTTER}\n  size: {width}, {height}\n"
        left += width + _GUTTER
    return studio.document(body, (left, max(part["box"][3] for part in parts) + 2 * _GUTTER)), atlas


def _skeleton(prop):
    width, height = prop["bounds"]
    parts = prop["parts"]
    attachments = {part["name"]: {part["name"]: _attachment(*part["box"])} for part in parts}
    return {
        "skeleton": {"x": -width / 2, "y": 0, "width": width, "height": height},
        "bones": [{"name": "root"}, *({"parent": "root", **bone} for bone in prop["bones"])],
        "slots": [{"name": part["name"], "bone": part["bone"], "attachment": part["name"]} for part in parts],
        "skins": [{"name": "default", "attachments": attachments}],
        "animations": prop["animations"],
    }


def _attachment(x, y, width, height):
    """A part is drawn around its bone with y downward, and a skeleton has y upward."""
    return {"x": x + width / 2, "y": -(y + height / 2), "width": width, "height": height}
