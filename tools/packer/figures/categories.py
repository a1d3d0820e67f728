"""What the game expects of each look category: the kind of its records, and how its files are named."""

from ..errors import SourceError

_KINDS = {
    "characterBodies": "bodies",
    "characterSkinFeatures": "vitiligo freckles",
    "characterFaces": "faces",
    "characterHairstyles": "hairstyles",
    "characterTattoos": "tattoosNeck tattoosLeftArm tattoosRightArm tattoosLeftLeg tattoosRightLeg tattoosChest"
    " beautyMarks",
    "characterOutfits": "outfits outfitsAccessories",
    "characterAccessories": "earrings sunglasses necklaces bracelets piercings opticalGlasses eyePatches hearingAids",
    "characterFacials": "faceShape eyelidShape eyebrowShape noseShape eyeShadow baseFacial",
    None: "watches",
}
KINDS = {category: kind for kind, categories in _KINDS.items() for category in categories.split()}

# The look slot of the categories whose items are atlases. An outfit's is the slot that it draws in.
_ATLAS_SLOTS = {
    "faces": "head",
    "hairstyles": "hair",
    "faceShape": "headLips",
    "eyelidShape": "eyelids",
    "eyebrowShape": "eyebrows",
    "noseShape": "nose",
    "eyeShadow": "eyeShadow",
    "baseFacial": "baseFacial",
    "sunglasses": "glasses",
    "opticalGlasses": "opticalGlasses",
    "eyePatches": "eye-patches",
    "watches": "watch",
}
_CLOTHES = ("dress", "fullbody", "top", "skirt", "bottom", "coat", "underwear")
_EYEWEAR = ("glasses", "opticalGlasses", "eye-patches")
_LIMBS = ("left-arm", "right-arm", "left-leg", "right-leg")
_BODY_DEPENDENT = (*_CLOTHES, "body-vitiligo", "body-freckles", *(f"tattoo-{limb}" for limb in _LIMBS))
_ACCESSORY_PREFIX = "accessories-"

BODY_TYPES = range(3)
MOODS = ("neutral", "sad", "angry", "surprised", "smile")


def look_slot(category, skeleton_slot):
    """The name under which a look holds the item that draws in a slot of the skeleton."""
    if category == "outfits" and skeleton_slot not in _CLOTHES:
        raise SourceError(f"an outfit draws in one of {', '.join(_CLOTHES)}, not in '{skeleton_slot}'")
    return _ATLAS_SLOTS.get(category, skeleton_slot.removeprefix(_ACCESSORY_PREFIX))


def is_body_dependent(slot):
    return slot in _BODY_DEPENDENT


def atlas_name(slot, item_id):
    """The name, without extension, of the atlas of a look slot's item; None where the item is a single image."""
    if slot == "watch":
        return f"{item_id}_watch"
    if slot in _CLOTHES:
        return f"clothes{item_id}"
    if slot in _ATLAS_SLOTS.values():
        return f"{_ACCESSORY_PREFIX * (slot in _EYEWEAR)}{slot}{item_id}"
    return None
