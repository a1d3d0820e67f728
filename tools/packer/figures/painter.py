"""Paints marks: flat colour with a darker edge, soft shading from the sides, and further marks inside."""

import numpy as np
from PIL import Image, ImageChops

from ..colors import rgb
from .forms import Form, Limits, blurred, copies, each_mark, grown, overlap, size_of

_EDGE_WIDTH = 1.0
_SHADING_REACH = 40  # how far beyond the sheet a form still shades what is on it


class Sheet:
    """An image that covers a box of pixels."""

    def __init__(self, box, color=None):
        self.box = box
        self.image = Image.new("RGB", size_of(box), tuple(rgb(color))) if color else Image.new("RGBA", size_of(box))

    def paint(self, marks, frame):
        for mark in each_mark(marks):
            if "group" in mark:
                for copy in copies(mark, frame):
                    self._paint_group(mark, copy)
            else:
                self._paint_form(mark, frame)
        return self

    def _paint_group(self, mark, frame):
        limits = Limits(mark, frame)
        if not limits and "opacity" not in mark and "fade" not in mark:
            self.paint(mark["group"], frame)
        elif all(size_of(box := limits.narrow(self.box))):
            image = Sheet(box).paint(mark["group"], frame).image
            self._lay(image, _thinned(limits.cut(image.getchannel("A"), box), box, mark, frame), box)

    def _paint_form(self, mark, frame):
        form = Form(mark, frame)
        cast = mark.get("cast")
        room = round((max(map(abs, cast[:2])) + 2.5 * cast[2]) * frame.density) if cast else 0
        box = grown(form.box(), room)
        if not all(size_of(overlap(box, self.box))):
            return
        box = overlap(box, grown(self.box, round(_SHADING_REACH * frame.density)))
        mask, own = form.mask(box), copies(mark, frame)[0]
        if cast:
            right, down, blur, color, opacity = cast
            self._fill(color, _scaled(_softened(mask, right, down, blur, frame), opacity), box)
        if mark.keys() & {"inside", "shade", "edge"}:
            self._lay(_surface(mark, mask, box, own), _thinned(mask, box, mark, own), box)
        else:
            self._fill(mark["color"], _thinned(mask, box, mark, own), box)

    def _fill(self, color, mask, box):
        if self.image.mode == "RGB":
            self.image.paste(tuple(rgb(color)), self._corner(box), mask)
        else:
            self._lay(Sheet(box, color).image, mask, box)

    def _lay(self, image, mask, box):
        if self.image.mode == "RGB":
            self.image.paste(image, self._corner(box), mask)
        else:
            image.putalpha(mask)
            left, top = self._corner(box)
            self.image.alpha_composite(image, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))

    def _corner(self, box):
        return box[0] - self.box[0], box[1] - self.box[1]


def _surface(mark, mask, box, frame):
    sheet = Sheet(box, mark["color"]).paint(mark.get("inside", []), frame)
    for right, down, blur, color, opacity in mark.get("shade", []):
        sheet._fill(color, _scaled(ImageChops.invert(_softened(mask, -right, -down, blur, frame)), opacity), box)
    if mark.get("edge"):
        sheet._fill(mark["edge"], _scaled(ImageChops.invert(blurred(mask, _EDGE_WIDTH * frame.density)), 2.6), box)
    return sheet.image


def _softened(mask, right, down, blur, frame):
    left, top = round(-right * frame.density), round(-down * frame.density)
    return blurred(mask.crop((left, top, left + mask.width, top + mask.height)), blur * frame.density)


def _thinned(mask, box, mark, frame):
    """The mask with the mark's opacity, and its `fade` from nothing at one height to all at another."""
    if "fade" in mark:
        gone, full = frame.pixels([(0, height) for height in mark["fade"]])[:, 1]
        column = np.clip((np.arange(box[1], box[3]) - gone) / (full - gone), 0, 1) * 255
        mask = ImageChops.multiply(mask, Image.fromarray(column.astype(np.uint8)[:, None]).resize(mask.size, 0))
    return _scaled(mask, mark.get("opacity", 1))


def _scaled(mask, factor):
    return mask if factor == 1 else mask.point(np.minimum(np.arange(256) * factor + 0.5, 255).astype(int).tolist())
