"""TrueType fonts, taken from the system's packages, and bitmap fonts drawn from them."""

from pathlib import Path

from ..errors import SourceError, check_keys, inside
from ..writers import copy_file, write_text
from ..yamlfile import read_yaml

FOLDER = "fonts"
_PAGE_WIDTH = 512
_GLYPH_GAP = 2
_LATIN = "".join(map(chr, (*range(0x20, 0x7F), *range(0xA1, 0x100))))


def plan_fonts(plan):
    templates = plan.templates("fonts")
    for path in plan.sources("fonts", ".yaml"):
        with plan.reading(path):
            for name, font in templates.expand(read_yaml(path)).items():
                with inside(name):
                    _plan_font(plan, name, font)


def _plan_font(plan, name, font):
    is_bitmap = name.endswith(".fnt")
    check_keys(font, ("characters",) * is_bitmap, required=("file", "package", *("size",) * is_bitmap))
    file = Path(font["file"])
    if not file.is_file():
        raise SourceError(f"{file} is missing; install the package {font['package']}")
    if is_bitmap:
        outputs = (f"{FOLDER}/{name}", f"{FOLDER}/{Path(name).stem}.png")
        plan.add(outputs, write_bitmap_font, file, font["size"], font.get("characters", _LATIN))
    else:
        plan.add(f"{FOLDER}/{name}", copy_file, file)


def write_bitmap_font(description, page, file, size, characters):
    """Draws the characters in white, in rows on one page, and describes where each one lies."""
    from PIL import Image, ImageDraw, ImageFont

    font = ImageFont.truetype(str(file), size, layout_engine=ImageFont.Layout.BASIC)
    ascent, descent = font.getmetrics()
    glyphs, height = _arrange_glyphs(font, sorted(set(characters)))

    coverage = Image.new("L", (_PAGE_WIDTH, height))
    lines = [
        f'info face="{file.stem}" size={size}',
        f"common lineHeight={ascent + descent} base={ascent} scaleW={_PAGE_WIDTH} scaleH={height} pages=1",
        f'page id=0 file="{page.name}"',
        f"chars count={len(glyphs)}",
    ]
    for character, x, y, (left, top, right, bottom) in glyphs:
        ImageDraw.Draw(coverage).text((x - left, y - top), character, fill=255, font=font)
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={right - left} height={bottom - top} "
            f"xoffset={left} yoffset={top} xadvance={round(font.getlength(character))} page=0"
        )
    picture = Image.new("RGBA", coverage.size, "white")
    picture.putalpha(coverage)
    picture.save(page)
    write_text(description, "\n".join(lines) + "\n")


def _arrange_glyphs(font, characters):
    """Each character with its place on the page and its box, and the page's height."""
    glyphs, x, y, page_height = [], _GLYPH_GAP, _GLYPH_GAP, 0
    for character in characters:
        left, top, right, bottom = box = font.getbbox(character)
        if x + right - left + _GLYPH_GAP > _PAGE_WIDTH:
            x, y = _GLYPH_GAP, page_height
        glyphs.append((character, x, y, box))
        x += right - left + _GLYPH_GAP
        page_height = max(page_height, y + bottom - top + _GLYPH_GAP)
    return glyphs, page_height
