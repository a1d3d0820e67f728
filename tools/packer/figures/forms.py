"""The geometry of a mark: its copies, its polygons, and the mask that they cover."""

import math
import random

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from ..errors import SourceError, check_keys
from . import curves
from .spaces import placement

_GEOMETRY = ("shape", "line", "oval", "band", "strands", "join", "group")
_MODIFIERS = ("width", "whole", "count", "span", "stray", "seed", "within", "without", "blur", "fade")
_COPIES = ("space", "at", "turn", "scale", "mirror", "along", "scatter", "gap", "vary")
_PAINT = ("color", "opacity", "edge", "shade", "cast", "inside")
_KEYS = frozenset((*_GEOMETRY, *_MODIFIERS, *_COPIES, *_PAINT))
_GUIDE_POINTS = 40
_LARGE_AREA = 150_000  # pixels, above which fewer samples are taken of each


def each_mark(marks):
    """The marks of a list, which may hold lists."""
    for mark in marks if isinstance(marks, list) else [marks]:
        if isinstance(mark, list):
            yield from each_mark(mark)
        else:
            check_keys(mark, _KEYS)
            yield mark


def copies(mark, frame):
    """A frame for each time that the mark is drawn."""
    frame = frame.into(mark["space"]) if "space" in mark else frame
    own = placement(mark.get("at", (0, 0)), mark.get("turn", 0), mark.get("scale", 1))
    sides = [placement(), placement(scale=(-1, 1))] if mark.get("mirror") else [placement()]
    return [frame.moved(side @ spot @ own) for side in sides for spot in _spots(mark)]


class Form:
    """What a mark covers, in pixels."""

    def __init__(self, mark, frame):
        frames = copies(mark, frame)
        outlines = _outlines(mark)
        self._polygons = [copy.pixels(outline) for copy in frames for outline in outlines]
        self._parts = []
        for copy in frames:
            for part in each_mark(mark.get("join", [])):
                self._join(Form(part, copy))
        self._blur = mark.get("blur", 0) * frame.density
        self._limits = Limits(mark, frames[0])

    def _join(self, part):
        if part._parts or part._blur or part._limits:
            self._parts.append(part)
        else:
            self._polygons += part._polygons

    def box(self):
        """Left, top, right and bottom, with an empty border."""
        corners = np.vstack([*self._polygons, *(np.reshape(part.box(), (2, 2)) for part in self._parts)])
        box = (*map(math.floor, corners.min(axis=0)), *map(math.ceil, corners.max(axis=0)))
        return self._limits.narrow(grown(box, 2 + math.ceil(2.5 * self._blur)))

    def mask(self, box):
        size = size_of(box)
        samples = 1 if self._blur > 2.5 else 3 if size[0] * size[1] > _LARGE_AREA else 5
        mask = Image.new("L", (size[0] * samples, size[1] * samples) if self._polygons else size)
        draw = ImageDraw.Draw(mask)
        for polygon in self._polygons:
            draw.polygon(((polygon - box[:2]) * samples).ravel().tolist(), fill=255)
        mask = mask.reduce(samples) if self._polygons else mask
        for part in self._parts:
            mask = ImageChops.add(mask, part.mask(box))
        return self._limits.cut(blurred(mask, self._blur), box)


class Limits:
    """A mark's `within` and `without`, which are given in the mark's own coordinates."""

    def __init__(self, mark, frame):
        self._within, self._without = (
            Form({"join": mark[key]}, frame) if mark.get(key) else None for key in ("within", "without")
        )

    def __bool__(self):
        return bool(self._within or self._without)

    def narrow(self, box):
        return overlap(box, self._within.box()) if self._within else box

    def cut(self, mask, box):
        if self._within:
            mask = ImageChops.multiply(mask, self._within.mask(box))
        if self._without:
            mask = ImageChops.multiply(mask, ImageChops.invert(self._without.mask(box)))
        return mask


def blurred(mask, radius):
    coarseness = int(radius / 2)
    if coarseness < 2:
        return mask.filter(ImageFilter.GaussianBlur(radius)) if radius else mask
    small = mask.reduce(coarseness).filter(ImageFilter.GaussianBlur(radius / coarseness))
    return small.resize(mask.size, Image.BILINEAR, (0, 0, mask.width / coarseness, mask.height / coarseness))


def size_of(box):
    return max(0, box[2] - box[0]), max(0, box[3] - box[1])


def grown(box, margin):
    return box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin


def overlap(first, second):
    return (*map(max, first[:2], second[:2]), *map(min, first[2:], second[2:]))


def _outlines(mark):
    if "shape" in mark:
        return [curves.curve(mark["shape"], True, mark.get("whole", False))]
    if "line" in mark:
        return curves.stroke(curves.curve(mark["line"], False, mark.get("whole", False)), mark.get("width", 2))
    if "oval" in mark:
        return [curves.oval(*mark["oval"])]
    if "band" in mark:
        first, second = mark["band"]
        return [np.vstack([curves.curve(first), curves.curve(second)[::-1]])]
    if "strands" in mark:
        return list(_strands(mark))
    if not mark.get("join"):
        raise SourceError(f"a mark needs one of {', '.join(_GEOMETRY)}")
    return []


def _strands(mark):
    """Strokes that fan out between two guide curves, each over about the `span` of their length."""
    first, second = (curves.even_curve(guide, _GUIDE_POINTS) for guide in mark["strands"])
    chance = random.Random(repr((mark["strands"], mark.get("seed"))))
    count, stray = mark.get("count", 8), mark.get("stray", 0.1)
    for index in range(count):
        share = (index + chance.uniform(0.15, 0.85)) / count
        strand = first + (second - first) * share
        ends = [np.clip(end + chance.uniform(-stray, stray), 0, 1) for end in mark.get("span", (0, 1))]
        places = np.linspace(*ends, _GUIDE_POINTS) * (_GUIDE_POINTS - 1)
        points = np.stack([np.interp(places, range(_GUIDE_POINTS), axis) for axis in strand.T], axis=1)
        yield from curves.stroke(points, mark.get("width", 2) * chance.uniform(0.5, 1.3))


def _spots(mark):
    """Placements `along` a curve, or `scatter`ed over an oval about a `gap` apart."""
    if "along" not in mark and "scatter" not in mark:
        return [placement()]
    chance = random.Random(repr((mark.get("along"), mark.get("scatter"), mark.get("seed"))))
    if "along" in mark:
        points = curves.even_curve(mark["along"], mark.get("count", 8))
        spots = [(point, math.degrees(math.atan2(y, x))) for point, (x, y) in zip(points, np.gradient(points, axis=0))]
    else:
        spots = [(point, chance.uniform(0, 360)) for point in _scattered(*mark["scatter"], mark.get("gap", 20), chance)]
    vary = mark.get("vary", 0)
    return [placement(point, turn, 1 + chance.uniform(-vary, vary)) for point, turn in spots]


def _scattered(x, y, wide, high, gap, chance):
    rows, columns = int(high / gap) + 1, int(wide / gap) + 1
    for row in range(-rows, rows + 1):
        for column in range(-columns, columns + 1):
            across = (column + row % 2 / 2 + chance.uniform(-0.25, 0.25)) * gap
            down = (row + chance.uniform(-0.25, 0.25)) * gap * 0.9
            if math.hypot(across / wide, down / high) <= 1:
                yield x + across, y + down
