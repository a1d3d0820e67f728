"""Colours, written "#RRGGBB"."""

import re

from .errors import SourceError


def rgb(color):
    if not isinstance(color, str) or not re.fullmatch(r"#[0-9A-Fa-f]{6}", color):
        raise SourceError(f"{color!r} is not a colour: write $name for one of the palette, or '#RRGGBB'")
    return list(bytes.fromhex(color[1:]))


def rgba(color, alpha=1):
    """Four shares from 0 to 1, as particle files write a colour."""
    return [*(round(part / 255, 3) for part in rgb(color)), alpha]


def mix(first, second, share=0.5):
    """The first colour moved towards the second by the share."""
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(rgb(first), rgb(second)))


def lighten(color, share):
    return mix(color, "#FFFFFF", share)


def darken(color, share):
    return mix(color, "#000000", share)
