"""Colour maps, and the rule by which the game's shader applies them to grey art (docs/recolouring.md)."""

import numpy as np
from PIL import Image

from ..colors import rgb
from ..errors import SourceError
from .atlas import save_png

_GREYS = (0x00, 0x30, 0x58, 0x80, 0xA8, 0xD0, 0xFF)
_MAP_HEIGHT = 4
_TINTED, _COLOURED = 20, 46


def ramp(stops):
    """The 256 colours of a map, from one stop for each of the art's greys."""
    if len(stops) != len(_GREYS):
        raise SourceError(f"a colour map has {len(_GREYS)} stops, not {len(stops)}")
    channels = np.array([rgb(stop) for stop in stops]).T
    return np.stack([np.interp(range(256), _GREYS, channel) for channel in channels], axis=1).astype(np.float32)


def write_maps(*arguments):
    """Takes the targets, then the list of their stops."""
    *targets, maps = arguments
    for target, stops in zip(targets, maps):
        save_png(Image.fromarray(np.tile(ramp(stops).round().astype(np.uint8), (_MAP_HEIGHT, 1, 1))), target)


def recoloured(image, stops):
    pixels = np.array(image)
    shown = pixels[..., 3] > 0
    art = pixels[shown][:, :3].astype(np.float32)
    red, green, blue = art.T
    grey = (red + green + blue) / 3
    chroma = np.maximum(np.maximum(red, green), blue) - np.minimum(np.minimum(red, green), blue)
    colors = ramp(stops)
    column = grey.round().astype(int)
    mapped = colors[column] + (art - grey[:, None]) * (2 * colors.max(axis=1) / 255)[column, None]
    kept = np.clip((chroma - _TINTED) / (_COLOURED - _TINTED), 0, 1)[:, None]
    pixels[shown, :3] = (mapped + (art - mapped) * kept).clip(0, 255)
    return Image.fromarray(pixels)
