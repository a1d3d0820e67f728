"""Builds whole SVG documents from fragments, shared definitions and shapes, and turns them into pixels."""

import io
import re
from xml.etree import ElementTree

from .errors import SourceError, check_keys, inside, unknown
from .expressions import as_text, substitute
from .templates import Templates
from .writers import run_tool

_REFERENCE = re.compile(r"""(?:url\(#|href=["']#)([\w.-]+)""")
_ID = re.compile(r"""\bid=["']([\w.-]+)""")
_JPEG_QUALITY = 92


class Studio:
    """What all drawings share: the theme, the shapes of art/_*.yaml and the definitions of art/_*.svg."""

    def __init__(self, theme, shapes, definitions):
        self.theme, self.shapes, self.definitions = theme, shapes, definitions
        self.variables = {**theme, "definitions": list(definitions)}
        for name, shape in shapes.items():
            self.variables[name] = _shape_function(name, shape, self.variables)

    @classmethod
    def of(cls, plan):
        """The studio of a plan's sources."""
        definitions = {}
        for path in plan.sources("art", ".svg", shared=True):
            with plan.reading(path):
                _collect_definitions(substitute(path.read_text(encoding="utf-8"), plan.theme), definitions)
        return cls(plan.theme, plan.library("art", "shapes")["shapes"], definitions)

    def scope_of(self, source, **variables):
        """The names that a source's expressions see: the shared ones, and its own `let` and `shapes`."""
        scope = Templates({}).let(source.get("let", {}), {**self.variables, **variables})
        for name, shape in source.get("shapes", {}).items():
            scope[name] = _shape_function(name, shape, scope)
        return scope

    def shapes_named_in(self, source):
        """The shared shapes that a source mentions, directly or through one another."""
        named, waiting = {}, [source]
        while waiting:
            for word in re.findall(r"\w+", str(waiting.pop()).replace("\\n", " ")):
                if word in self.shapes and word not in named:
                    named[word] = self.shapes[word]
                    waiting.append(named[word])
        return named

    def document(self, body, size, view=None):
        """A whole document with just the shared definitions that the body leads to."""
        box = " ".join(as_text(number) for number in view or (0, 0, *size))
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" viewBox="{box}">'
            f"<defs>{self._definitions_for(body)}</defs>{body}</svg>"
        )

    def _definitions_for(self, body):
        present, used, waiting = set(_ID.findall(body)), [], _REFERENCE.findall(body)
        while waiting:
            name = waiting.pop()
            if name in present:
                continue
            if name not in self.definitions:
                raise unknown("definition", name, [*self.definitions, *present])
            used.append(self.definitions[name])
            present.update(_ID.findall(used[-1]))
            waiting += _REFERENCE.findall(used[-1])
        return "".join(used)


def split_document(text):
    """The body, the size and the view box of a whole SVG file."""
    root = _parse(text)
    try:
        size = [int(root.attrib["width"]), int(root.attrib["height"])]
    except (KeyError, ValueError):
        raise SourceError("<svg> needs a width and a height in whole pixels") from None
    view = root.attrib.pop("viewBox", "").split()
    root.tag = "g"
    del root.attrib["width"], root.attrib["height"]
    return ElementTree.tostring(root, encoding="unicode"), size, view


def render_png(document):
    return run_tool(["rsvg-convert", "--format=png"], document.encode())


def write_picture(target, document):
    """Writes a document as the PNG or JPEG that the target's name asks for."""
    png = render_png(document)
    if target.suffix == ".png":
        target.write_bytes(png)
    else:
        from PIL import Image

        Image.open(io.BytesIO(png)).convert("RGB").save(target, quality=_JPEG_QUALITY, subsampling=0)


def _shape_function(name, shape, variables):
    """A shape as a function that expressions call, with its parameters by position or by name."""
    drawn = {}

    def draw_once(*values, **named):
        key = repr((values, named))
        if key not in drawn:
            drawn[key] = draw(values, named)
        return drawn[key]

    def draw(values, named):
        with inside(name):
            check_keys(shape, ("needs", "params"), required=("svg",))
            needs, defaults = shape.get("needs", []), shape.get("params", {})
            given = {**dict(zip([*needs, *defaults], values)), **named}
            check_keys(given, defaults, required=needs)
            missing = {key: value for key, value in defaults.items() if key not in given}
            return as_text(substitute(shape["svg"], Templates({}).let(missing, {**variables, **given})))

    return draw_once


def _parse(text):
    try:
        # Without its namespace an element can be written out again as it stood.
        return ElementTree.fromstring(text.replace('xmlns="http://www.w3.org/2000/svg"', ""))
    except ElementTree.ParseError as error:
        raise SourceError(str(error)) from None


def _collect_definitions(text, definitions):
    for element in _parse(text).iterfind("defs/*"):
        name = element.get("id")
        if name is None or name in definitions:
            raise SourceError(f"a shared <{element.tag}> needs an id of its own, not {name!r}")
        definitions[name] = ElementTree.tostring(element, encoding="unicode").strip()
