"""Puts items together as the game does, for thumbnails and contact sheets."""

from PIL import Image

from .atlas import save_png, write_atlas
from .categories import MOODS
from .figure import Figure
from .recolour import recoloured


class Camera:
    """Takes pictures of one view of a figure, and paints only once what several of them share."""

    def __init__(self, figure, box, width):
        self._figure, self._box = figure, box
        self._density = width / (box[2] - box[0])
        self._layers = {}

    def shoot(self, items, maps, mood=MOODS[0]):
        """`maps` holds the stops of each colour map, by names such as "skin head"."""
        face = "standard" if any(item["category"] == "faces" for item in items) else "custom"
        layers = {slot: image for item in items for slot, image in self._layers_of(item, mood).items()}
        picture = None
        for name, slot in self._figure.slots.items():
            if name in layers:
                layer = layers[name]
                picture = picture or Image.new("RGBA", layer.size)
                if drawn := layer.getchannel("A").getbbox():
                    piece, stops = layer.crop(drawn), maps.get(slot.maps.get(face))
                    picture.alpha_composite(recoloured(piece, stops) if stops else piece, drawn[:2])
        return picture

    def _layers_of(self, item, mood):
        key = (item["id"], mood if any("{mood}" in slot for slot in item["draw"]) else None)
        if key not in self._layers:
            drawings = self._figure.drawings(item, [mood]).items()
            self._layers[key] = {
                slot: self._figure.paint(slot, marks, self._box, self._density) for slot, marks in drawings
            }
        return self._layers[key]


def write_item_atlas(text_file, page_file, figure_arguments, item, number):
    figure = Figure(*figure_arguments)
    pictures, painted, detail = {}, {}, item.get("detail", 1)
    for slot, marks in figure.drawings(item).items():
        key = repr((figure.slots[slot].box, marks))
        painted[key] = painted.get(key) or figure.picture(slot, marks, detail)
        pictures[f"{number}_{slot}.png"] = painted[key]
    write_atlas(text_file, page_file, pictures)


def write_item_image(target, figure_arguments, item, slot):
    figure = Figure(*figure_arguments)
    save_png(figure.picture(slot, figure.drawings(item)[slot], item.get("detail", 1)), target)


def write_shots(*arguments):
    """Takes the targets, then the figure's arguments, the view, the side in pixels, and each target's shot."""
    *targets, figure_arguments, view, side, shots = arguments
    figure = Figure(*figure_arguments)
    x, y, span = figure.views[view]
    camera = Camera(figure, (x - span / 2, y - span / 2, x + span / 2, y + span / 2), side)
    for target, (items, maps) in zip(targets, shots):
        save_png(camera.shoot(items, maps).crop((0, 0, side, side)), target)
