"""Pictures: one SVG file each, or a family of them in one YAML file."""

import re
from dataclasses import dataclass

from ..errors import SourceError, check_keys, expect, inside
from ..expressions import as_text, substitute
from ..svg import Studio, split_document, write_picture
from ..templates import Templates
from ..yamlfile import read_yaml

FOLDER = "menus-hd"
_FORMATS = (".png", ".jpg")
_IMAGE_KEYS = ("for", "if", "let", "view", "frame", "slice", "folder")
_OPEN_NUMBER = re.compile(r"\{(\w+)\}")


@dataclass(frozen=True)
class Image:
    """What layouts need to know of a picture. The borders are its top, right, bottom and left nine-slice insets."""

    size: list
    borders: list = None


def plan_art(plan):
    studio = Studio.of(plan)
    for path in plan.sources("art", ".svg"):
        with plan.reading(path):
            body, size, view = split_document(substitute(path.read_text(encoding="utf-8"), studio.variables))
            name = path.stem if path.stem.endswith(_FORMATS) else f"{path.stem}.png"
            _add_picture(plan, name, studio.document(body, size, view), Image(size))
    for path in plan.sources("art", ".yaml"):
        with plan.reading(path):
            _Family(plan, studio, path).plan_images()


class _Family:
    """The pictures of one YAML file."""

    def __init__(self, plan, studio, path):
        self._plan, self._studio, self._path = plan, studio, path
        self._document = read_yaml(path)
        check_keys(self._document, ("let", "shapes", "defaults"), required=("images",))
        self._templates = Templates({})
        self._variables = studio.scope_of(self._document)

    def plan_images(self):
        for pattern, entry in expect(self._document["images"], dict, "'images'").items():
            with inside(pattern):
                image = {**self._document.get("defaults", {}), **(entry if isinstance(entry, dict) else {"svg": entry})}
                check_keys(image, _IMAGE_KEYS, required=("size", "svg"))
                for scope in self._templates.repetitions(image, self._variables):
                    name = substitute(pattern, scope)
                    if _OPEN_NUMBER.search(name):
                        self._offer(name, image, scope)
                    else:
                        self._draw(name, image, scope)

    def _offer(self, name, image, scope):
        """A name such as "button_{width}.png" is drawn for each number that another source asks for."""
        pieces = _OPEN_NUMBER.split(name)
        pattern = re.compile("".join(rf"(?P<{p}>\d+)" if i % 2 else re.escape(p) for i, p in enumerate(pieces)))

        def provide(wanted):
            match = pattern.fullmatch(wanted)
            if match:
                with inside(f"{self._path}: {wanted}"):
                    self._draw(wanted, image, {**scope, **{key: int(n) for key, n in match.groupdict().items()}})
            return bool(match)

        self._plan.providers.append(provide)

    def _draw(self, name, image, scope):
        scope = self._templates.let(image.get("let", {}), scope)

        def value(key, default=None):
            return self._templates.expand(image.get(key, default), scope)

        size = _spread(value("size"), "'size'", 2)
        scope.update(w=size[0], h=size[1])
        scope["svg"] = as_text(value("svg"))
        document = self._studio.document(value("frame") or scope["svg"], size, value("view"))
        borders = _spread(value("slice"), "'slice'", 4) if "slice" in image else None
        _add_picture(self._plan, name, document, Image(size, borders), value("folder", FOLDER))


def _spread(value, what, count):
    """Whole numbers, repeated up to the count: one stands for all, and two for both pairs of sides."""
    numbers = value if isinstance(value, list) else [value]
    if not numbers or count % len(numbers):
        raise SourceError(f"{what} cannot be {len(numbers)} numbers")
    return [expect(number, int, what) for number in numbers] * (count // len(numbers))


def _add_picture(plan, name, document, image, folder=FOLDER):
    if not name.endswith(_FORMATS):
        raise SourceError(f"the name of a picture ends in {' or '.join(_FORMATS)}")
    plan.add(f"{folder}/{name}", write_picture, document)
    plan.images[name] = image
