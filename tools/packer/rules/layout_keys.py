"""The vocabulary of the layout toolkit: which keys each node class reads."""

_COMMON = """class name posRel posAbs position useRelative relPosState scaleX scaleY rotation angle skewX skewY anchor
    tag visible zOrder sizeRel sizeAbs contentSize relCSState"""
_COLORED = f"{_COMMON} cascadeColor cascadeOpacity opacity color"
_MENU_ITEM = f"{_COLORED} enabled selector"

CLASS_KEYS = {
    node_class: set(keys.split())
    for node_class, keys in {
        "Node": _COLORED,
        "Sprite": f"{_COLORED} image texMag texMin texWrapS texWrapT flipX flipY",
        "CESprite9Slice": f"{_COLORED} image marginBottom marginTop marginLeft marginRight",
        "LabelTTF": f"{_COLORED} hAlignment vAlignment fontName fontSize content shadowEnabled shadowOffset shadowBlur",
        "LabelBMFont": f"{_COLORED} width alignment font content",
        "ProgressTimer": f"{_COLORED} image type midPoint changeRate percentage reverse",
        "ParticleSystem": f"{_COMMON} file posType",
        "Menu": _COMMON,
        "MenuItem": _MENU_ITEM,
        "MenuItemImage": f"{_MENU_ITEM} normal selected disabled",
        "MenuItemSprite": _MENU_ITEM,
        "MenuItemLabel": _MENU_ITEM,
        "CEMenuItemCycle": _MENU_ITEM,
        "CEFlowLayout": f"""{_COMMON} totalRows totalColumns pagingTreshold pageSpeed scrollSensitivity scrollSmoothness
            autostopDuration scrollStopFactor easeLeftRight easeUpDown allowTouch allowTableMoveLR allowTableMoveUD
            pageSize touchTresh swipeAction""",
        "CEWidget": f"{_COMMON} wName",
    }.items()
}

REQUIRED_KEYS = {
    "LabelBMFont": ("font",),
    "ProgressTimer": ("type",),
    "ParticleSystem": ("posType",),
    "CEWidget": ("wName",),
}

# The toolkit reads any other word as the default, so a slip would go unnoticed.
CHOICES = {
    "hAlignment": ("left", "center", "right"),
    "vAlignment": ("top", "center", "bottom"),
    "type": ("bar", "radial"),
    "posType": ("free", "relative", "grouped"),
}

FILE_KEYS = {
    "image": "image",
    "normal": "image",
    "selected": "image",
    "disabled": "image",
    "font": "bitmap font",
    "file": "particle file",
}

PINS = {
    "top-left": (0, 1),
    "top": (0.5, 1),
    "top-right": (1, 1),
    "left": (0, 0.5),
    "center": (0.5, 0.5),
    "right": (1, 0.5),
    "bottom-left": (0, 0),
    "bottom": (0.5, 0),
    "bottom-right": (1, 0),
}
