"""The characters: skeletons, item art, colour maps, thumbnails, and the records and download items of them all."""

from collections import defaultdict

from ..colors import rgb
from ..errors import SourceError, inside, pick
from ..figures import categories
from ..figures.figure import Figure
from ..figures.portrait import write_item_atlas, write_item_image, write_shots
from ..figures.recolour import write_maps
from ..figures.wardrobe import COLOR_KINDS, FAMILIES, Wardrobe
from ..writers import write_json, write_text
from .art import Image
from .downloads import Item

FOLDER = "items-hd"
_THUMB_FOLDER = "thumbs-hd"
_BLANK_ATLAS = "modelBlank.atlas"
_BASE_STOP = 3
_LIP_THUMB_PREFIXES = {"f": 60, "m": 61}
_BODY_LISTS = {"f": "bodiesFemale", "m": "bodiesMale"}
# The closet colours these thumbnails as it colours the avatar, so their hair stays in the greys of the art.
_GREY_THUMBNAIL_ROWS = {"hairstyles": "hair"}


def plan_wardrobe(plan):
    wardrobe = Wardrobe(plan)
    if not wardrobe.figure or plan.mistakes:
        return
    files = defaultdict(list)  # by download id

    def add(download_id, names, make, *arguments):
        plan.add([f"{FOLDER}/{name}" for name in names], make, *arguments)
        files[download_id] += names

    with plan.reading(wardrobe.figure_path):
        plan.add(f"{FOLDER}/{_BLANK_ATLAS}", write_text, "\n")
        for family in FAMILIES:
            figure = Figure(*wardrobe.figure_arguments(family, 0))
            for face, name in figure.family["skeletons"].items():
                add(int(name.split("_")[0]), [name], write_json, figure.skeleton(face))
    for color in wardrobe.colors.values():
        with plan.reading(wardrobe.paths[color["id"]]):
            add(color["id"], [f"{color['id']}_{name}.png" for name in color["maps"]], write_maps, [*color["maps"].values()])
            plan.data.setdefault(COLOR_KINDS[color["row"]], []).append(_color_record(color))
    for item in wardrobe.items.values():
        with plan.reading(wardrobe.paths[item["id"]]), inside(item["name"]):
            _plan_art(wardrobe, item, add)
            if kind := categories.KINDS[item["category"]]:
                plan.data.setdefault(kind, []).append(_item_record(wardrobe, item))
    with plan.reading(wardrobe.figure_path):
        _plan_thumbnails(plan, wardrobe)
        plan.data["parameters"] = {"avatarOptions": _avatar_options(wardrobe)}
    plan.downloads += [Item("looks", number, {None: names}, True) for number, names in files.items()]


def _plan_art(wardrobe, item, add):
    by_look_slot = defaultdict(list)
    for slot in item["draw"]:
        by_look_slot[categories.look_slot(item["category"], slot)].append(slot)
    for look_slot, slots in by_look_slot.items():
        for offset in categories.BODY_TYPES if categories.is_body_dependent(look_slot) else [0]:
            number = item["id"] + offset
            if offset and number in wardrobe.paths:
                raise SourceError(f"this item takes three ids, but {number} is another's")
            figure = wardrobe.figure_arguments(item["family"], item.get("bodyType", offset), item)
            if name := categories.atlas_name(look_slot, number):
                add(number, [f"{name}.atlas", f"{name}.png"], write_item_atlas, figure, item, number)
            else:
                add(number, [f"{number}_{slots[0]}.png"], write_item_image, figure, item, slots[0])


def _color_record(color):
    swatch = ", ".join(map(str, rgb(color["maps"]["gradient"][_BASE_STOP])))
    return {"profileId": color["id"], "name": color["name"], "iconColorRgb": swatch, "colorPickerEnabled": True}


def _item_record(wardrobe, item):
    look = {"itemIds": wardrobe.item_ids(item), "bodyType": item.get("bodyType", 0)}
    return {"profileId": item["id"], "name": item["name"], "gender": item["family"], "look": look}


def _lip_colors(wardrobe):
    return [color["id"] for color in wardrobe.colors.values() if color["row"] == "lip"]


def _avatar_options(wardrobe):
    """What a new player chooses from: every item that is not marked `starter: false`."""
    looks = {family: defaultdict(list, lipColor=_lip_colors(wardrobe)) for family in FAMILIES}
    for item in wardrobe.items.values():
        if item.get("starter", True) and item["category"] not in ("faces", "outfitsAccessories", "watches"):
            looks[item["family"]][item["category"]].append(item["id"])
    for lists in looks.values():
        lists["mouthShape"] = lists["faceShape"]
    return {**{key: looks[family].pop("bodies", []) for family, key in _BODY_LISTS.items()}, "looks": looks}


def _plan_thumbnails(plan, wardrobe):
    """Each item is shown on its family's mannequin. The pictures of one view are one job, which paints her once."""
    settings, sittings = wardrobe.thumbnails, defaultdict(dict)

    def pose(output, family, category, side, ids=(), colors=()):
        view = pick(settings["views"], category, "category with a thumbnail view")
        mannequin = settings["mannequins"][family]
        items = wardrobe.dressed([*mannequin["items"], *ids])
        body_type = max(item.get("bodyType", 0) for item in items)
        maps = wardrobe.maps([*mannequin["colors"], *colors])
        if grey_row := _GREY_THUMBNAIL_ROWS.get(category):
            maps = {name: stops for name, stops in maps.items() if not name.startswith(grey_row + " ")}
        shot = items, maps
        sittings[family, body_type, view, side].setdefault(output, shot)

    for item in wardrobe.items.values():
        for name, category in _thumbnails_of(item):
            pose(f"{_THUMB_FOLDER}/{name}_thumb.png", item["family"], category, settings["side"], [item["id"]])
        if item.get("reward"):
            output = f"{_THUMB_FOLDER}/reward_item_{item['id']}.png"
            pose(output, item["family"], "rewards", settings["rewardSide"], [item["id"]])
    for family, prefix in _LIP_THUMB_PREFIXES.items():
        for color in _lip_colors(wardrobe):
            pose(f"{_THUMB_FOLDER}/{prefix}{color}_thumb.png", family, "lipColor", settings["side"], colors=[color])

    for (family, body_type, view, side), shots in sittings.items():
        worn = list({item["id"]: item for items, _ in shots.values() for item in items}.values())
        figure = wardrobe.figure_arguments(family, body_type, worn)
        plan.add(shots, write_shots, figure, view, side, list(shots.values()))
        plan.images.update({output.split("/")[1]: Image([side, side]) for output in shots})


def _thumbnails_of(item):
    """The numbers by which the closet asks for an item's thumbnails, with the category that each stands for."""
    number, category = item["id"], item["category"]
    if category == "faceShape":  # its id ends in two digits for the face and two for the mouth
        return [(f"{number // 100}99", category), (number // 10000 * 10000 + number % 100, "mouthShape")]
    return [] if category in ("faces", "baseFacial", "watches") else [(number, category)]
