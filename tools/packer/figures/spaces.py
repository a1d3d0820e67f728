"""Where marks land. Art is drawn upright and from the front; a space bends it to one body and its pose."""

import math
from dataclasses import dataclass, replace

import numpy as np

from ..errors import check_keys, pick

_HEIGHTS = np.arange(-400.0, 1600.0, 4)
_SMOOTHING = np.hanning(25) / np.hanning(25).sum()


def placement(at=(0, 0), turn=0, scale=1):
    """The matrix that scales, then turns clockwise by degrees, then moves."""
    wide, high = scale if isinstance(scale, (list, tuple)) else (scale, scale)
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return np.array([[cos * wide, -sin * high, at[0]], [sin * wide, cos * high, at[1]], [0, 0, 1]])


def transform(matrix, points):
    return points @ matrix[:2, :2].T + matrix[:2, 2]


class Space:
    """`bulge` turns the subject to the right; `widen`, `slope` and `sway` vary with the height; then it is placed."""

    def __init__(self, source):
        check_keys(source, ("bulge", "widen", "slope", "sway", "at", "turn", "scale"))
        self._bulge, self._radius = source.get("bulge", (0, 1))
        self._widen = _profile(source.get("widen", {0: 1}))
        self._slope = _profile(source.get("slope", {0: 0}))
        self._sway = _profile(source.get("sway", {0: 0}))
        self._matrix = placement(source.get("at", (0, 0)), source.get("turn", 0), source.get("scale", 1))

    def bend(self, points):
        x, y = points.T
        turned = x + self._bulge * np.cos(np.minimum(np.abs(x) / self._radius, 1) * np.pi / 2) ** 2
        across = turned * np.interp(y, _HEIGHTS, self._widen) + np.interp(y, _HEIGHTS, self._sway)
        down = y + x * np.interp(y, _HEIGHTS, self._slope)
        return transform(self._matrix, np.stack([across, down], axis=1))


@dataclass(frozen=True)
class Frame:
    """The way from a mark's own coordinates to pixels: through its matrix, then its space, times the density."""

    spaces: dict
    space: Space
    density: float
    matrix: np.ndarray

    @classmethod
    def of(cls, spaces, name, density):
        spaces = {key: Space(source) for key, source in spaces.items()}
        return cls(spaces, pick(spaces, name, "space"), density, placement())

    def moved(self, matrix):
        return replace(self, matrix=self.matrix @ matrix)

    def into(self, name):
        return replace(self, space=pick(self.spaces, name, "space"), matrix=placement())

    def pixels(self, points):
        return self.space.bend(transform(self.matrix, np.asarray(points, float))) * self.density


def _profile(values):
    heights = sorted(values)
    line = np.interp(_HEIGHTS, heights, [values[height] for height in heights])
    return np.convolve(np.pad(line, len(_SMOOTHING) // 2, "edge"), _SMOOTHING, "valid")
