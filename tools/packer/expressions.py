"""`$name` and `$(expression)` in the texts of the sources. An expression is Python; `$$` is a dollar sign."""

import builtins
import math
import random
import re
from functools import cache
from types import GeneratorType

from . import colors
from .errors import SourceError, unknown

_OPENING = re.compile(r"\$(?:(\$)|([A-Za-z_][A-Za-z0-9_]*)|\()")
_BUILTINS = "abs all any bool dict enumerate float int len list max min range reversed round sorted str sum zip".split()


def clamp(value, low=0, high=1):
    return max(low, min(high, value))


def lerp(start, end, share):
    return start + (end - start) * share


def ease(time, start=0, end=1):
    """Rises smoothly from 0 at the start to 1 at the end."""
    share = clamp((time - start) / (end - start))
    return share * share * (3 - 2 * share)


def noise(*seed):
    """A number from 0 to 1 that looks random and is always the same for one seed."""
    return random.Random(repr(seed)).random()


FUNCTIONS = {
    **{name: getattr(builtins, name) for name in _BUILTINS},
    **{name: getattr(math, name) for name in ("sin", "cos", "atan2", "sqrt", "floor", "ceil", "radians", "pi")},
    **{name: getattr(colors, name) for name in ("rgb", "rgba", "mix", "lighten", "darken")},
    **{function.__name__: function for function in (clamp, lerp, ease, noise)},
}


def substitute(text, variables):
    """The text with its expressions filled in. A text that is one expression gives that value, of any type."""
    if "$" not in text:
        return text
    pieces = _parse(text)
    scope = {"__builtins__": FUNCTIONS, **variables}
    values = [piece if isinstance(piece, str) else _evaluate(piece, scope) for piece in pieces]
    return values[0] if len(values) == 1 else as_text(values)


def as_text(value):
    """A value as it appears inside a text. The items of a list are run together."""
    if isinstance(value, (list, tuple)):
        return "".join(map(as_text, value))
    if isinstance(value, float):
        return f"{round(value, 5) + 0.0:.5f}".rstrip("0").rstrip(".")
    return "" if value is None else str(value)


def _evaluate(code, scope):
    try:
        value = eval(code, scope)
        return list(value) if isinstance(value, (range, tuple, GeneratorType)) else value
    except SourceError:
        raise
    except NameError as error:
        raise unknown("name", error.name, [*scope, *FUNCTIONS]) from None
    except Exception as error:
        raise SourceError(f"$({code.co_filename}): {error!r}") from None


@cache
def _parse(text):
    """The literal runs and the compiled expressions of a text, in order."""
    pieces, position = [], 0
    while match := _OPENING.search(text, position):
        pieces.append(text[position : match.start()])
        dollar, name = match.groups()
        position = match.end() if dollar or name else _closing_bracket(text, match.end()) + 1
        pieces.append(dollar or _compile(name or text[match.end() : position - 1]))
    pieces.append(text[position:])
    return [piece for piece in pieces if piece]


def _closing_bracket(text, start):
    depth = 1
    for token in re.compile(r"""'[^']*'|"[^"]*"|[()]""").finditer(text, start):
        depth += {"(": 1, ")": -1}.get(token.group(), 0)
        if depth == 0:
            return token.start()
    raise SourceError(f"'$({text[start : start + 40]}' is never closed")


def _compile(expression):
    try:
        return compile(f"({expression})", expression, "eval")
    except SyntaxError as error:
        raise SourceError(f"$({expression}): {error.msg}") from None
