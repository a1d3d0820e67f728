"""One family's figure in one body type: its slots, and the pictures that items put in them."""

from dataclasses import dataclass

from PIL import Image

from ..colors import rgb
from ..errors import SourceError, check_keys, inside, pick
from ..templates import Templates
from .categories import MOODS
from .painter import Sheet
from .spaces import Frame

_ANY_MOOD = "{mood}"


def multiply(first, second):
    """The first colour seen through the second."""
    return "#" + "".join(f"{round(a * b / 255):02X}" for a, b in zip(rgb(first), rgb(second)))


@dataclass(frozen=True)
class Slot:
    """The box is in the figure's units: x from its middle and y down from its top."""

    name: str
    space: str
    box: tuple
    density: float
    maps: dict  # by the kind of face, for the kinds that have this slot: the colour map, such as "skin head"


class Figure:
    def __init__(self, source, components, family, body_type=0):
        self._components = components
        given = {"multiply": multiply, "male": family == "m", "body": body_type}
        self._variables = Templates({}).let(source["let"], {**source["theme"], **given})
        templates = Templates(self._variables)
        self.family = templates.expand(pick(source["families"], family, "family"))
        self.unit = self.family["unit"]
        self._spaces = templates.expand(source["spaces"])
        self._moods = source["moods"]
        self.views = templates.expand(source["views"])
        self.slots = {slot.name: slot for entry in templates.expand(source["slots"]) for slot in _slots_of(entry)}

    def drawings(self, item, moods=MOODS):
        """The marks of an item by slot."""
        drawings = {}
        for pattern, marks in item["draw"].items():
            for mood in moods if _ANY_MOOD in pattern else MOODS[:1]:
                name = pattern.replace(_ANY_MOOD, mood)
                with inside(name):
                    pick(self.slots, name, "slot")
                    variables = {**self._variables, **item["loop"], "mood": mood, **self._moods[mood]}
                    variables = Templates({}).let(item.get("let", {}), variables)
                    drawings[name] = Templates(variables, self._components).expand(marks)
        return drawings

    def paint(self, slot, marks, box, density):
        """The part of a drawing that lies in a box, facing right."""
        frame = Frame.of(self._spaces, self.slots[slot].space, density)
        with inside(slot):
            return Sheet(tuple(round(side * density) for side in box)).paint(marks, frame).image

    def picture(self, name, marks, detail=1):
        """A drawing as it is packed: over its slot's whole box, facing the way its family does. The skeleton gives
        the box its size, so a `detail` under 1 paints fewer pixels into the same place."""
        slot = self.slots[name]
        image = self.paint(name, marks, slot.box, slot.density * detail)
        drawn = image.getchannel("A").getbbox()
        if drawn and (min(drawn[:2]) == 0 or drawn[2] == image.width or drawn[3] == image.height):
            raise SourceError(f"{name}: the drawing leaves its slot's box {list(slot.box)}")
        return image.transpose(Image.FLIP_LEFT_RIGHT) if self.family["mirrored"] else image

    def skeleton(self, face):
        """The skeleton for one kind of face, with a placeholder in every slot."""
        width, height = self.family["size"]
        slots = [slot for slot in self.slots.values() if face in slot.maps]
        return {
            "skeleton": {"x": -width / 2, "y": 0, "width": width, "height": height},
            "bones": [{"name": "root"}],
            "slots": [{"name": slot.name, "bone": "root", "attachment": slot.name} for slot in slots],
            "skins": [{"name": "default", "attachments": {slot.name: self._placeholder(slot) for slot in slots}}],
        }

    def _placeholder(self, slot):
        left, top, right, bottom = (round(side * slot.density) / slot.density * self.unit for side in slot.box)
        x = (left + right) / (-2 if self.family["mirrored"] else 2)
        place = {"x": x, "y": self.family["size"][1] - (top + bottom) / 2, "width": right - left, "height": bottom - top}
        return {slot.name: {key: round(value, 2) for key, value in place.items()}}


def _slots_of(entry):
    check_keys(entry, ("map", "standard", "custom"), required=("name", "space", "box", "density"))
    maps = {face: entry.get(face, entry.get("map")) for face in ("standard", "custom")}
    maps = {face: name for face, name in maps.items() if name is not False}
    names = dict.fromkeys(entry["name"].replace(_ANY_MOOD, mood) for mood in MOODS)
    return [Slot(name, entry["space"], tuple(entry["box"]), entry["density"], maps) for name in names]
