"""Writes pictures into an atlas: trimmed, each stored once, on shelves of one page."""

import math

from PIL import Image

_PADDING = 2


def save_png(image, target):
    image.save(target, "PNG", compress_level=3)


def write_atlas(text_file, page_file, pictures):
    """The pictures are given by region name, each on its whole canvas."""
    boxes = {name: picture.getchannel("A").getbbox() or (0, 0, 1, 1) for name, picture in pictures.items()}
    stored, keys = {}, {}
    for name, picture in pictures.items():
        piece = picture.crop(boxes[name])
        keys[name] = (piece.size, piece.tobytes())
        stored[keys[name]] = piece

    corners, size = _shelve(stored)
    page = Image.new("RGBA", size)
    for key, piece in stored.items():
        page.paste(piece, corners[key])
    save_png(page, page_file)

    lines = [page_file.name, "size: {}, {}".format(*size), "filter: Linear,Linear"]
    for name, picture in pictures.items():
        left, _, _, bottom = boxes[name]
        numbers = {
            "xy": corners[keys[name]],
            "size": stored[keys[name]].size,
            "orig": picture.size,
            "offset": (left, picture.height - bottom),
        }
        lines += [name, *(f"  {key}: {first}, {second}" for key, (first, second) in numbers.items())]
    text_file.write_text("\n".join(lines) + "\n", encoding="utf-8")


def _shelve(pieces):
    """The top left corner of each piece, and the size of the page: of several widths of shelf, the smallest page."""
    sizes = {key: (piece.width + _PADDING, piece.height + _PADDING) for key, piece in pieces.items()}
    widest = max(width for width, _ in sizes.values())
    side = math.sqrt(sum(width * height for width, height in sizes.values()))
    layouts = (_shelved(sizes, max(widest, share / 10 * side) + _PADDING) for share in range(7, 21))
    return min(layouts, key=lambda layout: (layout[1][0] * layout[1][1], layout[1]))


def _shelved(sizes, limit):
    """Tallest first, on shelves no wider than the limit."""
    corners, x, y, right, bottom = {}, _PADDING, _PADDING, 0, 0
    for key, (width, height) in sorted(sizes.items(), key=lambda entry: -entry[1][1]):
        if x + width > limit:
            x, y = _PADDING, bottom
        corners[key] = (x, y)
        x += width
        right, bottom = max(right, x), max(bottom, y + height)
    return corners, (right, bottom)
