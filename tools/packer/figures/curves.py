"""Smooth curves through hand-placed points, and the outlines of brush strokes along them."""

from functools import cache

import numpy as np

from ..errors import SourceError

_STEPS = 10  # straight pieces between two points
_HANDLE = 0.35  # a Bézier handle's share of the way to the next point; 0.35 makes eight points a circle
_TIMES = np.linspace(0, 1, _STEPS, endpoint=False)[:, None]
_BASIS = np.hstack([(1 - _TIMES) ** 3, 3 * (1 - _TIMES) ** 2 * _TIMES, 3 * (1 - _TIMES) * _TIMES**2, _TIMES**3])
_ANGLES = np.linspace(0, 2 * np.pi, 40, endpoint=False)
_CIRCLE = np.stack([np.cos(_ANGLES), np.sin(_ANGLES)], axis=1)


@cache
def curve(text, closed=False, whole=False):
    """The curve through "x,y x,y! x,y", where "!" marks a corner. `whole` adds the mirror image on the way back."""
    knots = [_knot(word) for word in text.split()]
    if whole:
        knots += [(-x, y, corner) for x, y, corner in reversed(knots) if x != 0]
    if len(knots) < 2:
        raise SourceError(f"a curve needs two points or more, not '{text}'")
    points, corners = np.array(knots)[:, :2], np.array(knots)[:, 2] > 0
    if not closed:
        corners[[0, -1]] = True

    following = np.roll(points, -1, axis=0)
    chords = following - points
    directions = unit(unit(chords) + np.roll(unit(chords), 1, axis=0))
    directions[corners] = 0
    reach = _HANDLE * np.hypot(*chords.T)[:, None]
    handles = points + directions * reach, following - np.roll(directions, -1, axis=0) * reach
    pieces = _BASIS @ np.stack([points, *handles, following], axis=1)
    return pieces.reshape(-1, 2) if closed else np.vstack([*pieces[:-1], points[-1]])


@cache
def even_curve(text, count):
    """So many points of an open curve, evenly spaced."""
    points = curve(text)
    run = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(points, axis=0).T))])
    places = np.linspace(0, run[-1], count)
    return np.stack([np.interp(places, run, axis) for axis in points.T], axis=1)


def oval(x, y, radius, height=None):
    return _CIRCLE * (radius, radius if height is None else height) + (x, y)


def stroke(points, width):
    """The polygons of a brush stroke. One width swells and tapers; a list of widths is spread along the way."""
    shares = np.linspace(0, 1, len(points))
    if isinstance(width, list):
        profile = curve(" ".join(f"{1000 * index},{value}" for index, value in enumerate(width)))
        widths = np.interp(shares * profile[-1, 0], *profile.T)
    else:
        widths = width * np.sin(np.pi * shares).clip(0) ** 0.7
    sideways = unit(np.gradient(points, axis=0))[:, ::-1] * (1, -1) * widths[:, None] / 2
    caps = [oval(*points[end], widths[end] / 2) for end in (0, -1) if widths[end] > 1]
    return [np.vstack([points + sideways, (points - sideways)[::-1]]), *caps]


def unit(vectors):
    return vectors / np.maximum(np.hypot(*vectors.T), 1e-9)[:, None]


def _knot(word):
    try:
        x, y = word.rstrip("!").split(",")
        return float(x), float(y), word.endswith("!")
    except ValueError:
        raise SourceError(f"'{word}' is not a point: write x,y") from None
