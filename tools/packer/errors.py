"""How the packer reports mistakes in the sources."""

from contextlib import contextmanager


class SourceError(Exception):
    """One mistake. Its text gains the names of the enclosing places as it travels outwards."""


class PackFailed(Exception):
    """All the mistakes that stopped a run, each starting with its file."""

    def __init__(self, mistakes):
        super().__init__("\n".join(mistakes))
        self.mistakes = mistakes


@contextmanager
def inside(place):
    """Prefixes a mistake made in the block with the place it was made in."""
    try:
        yield
    except SourceError as error:
        raise SourceError(f"{place}: {error}") from None


def unknown(what, name, known):
    """The mistake of naming something that does not exist, with the nearest name that does."""
    from difflib import get_close_matches

    nearest = get_close_matches(str(name), [str(candidate) for candidate in known], n=1)
    hint = f" (did you mean '{nearest[0]}'?)" if nearest else ""
    return SourceError(f"unknown {what} '{name}'{hint}")


def pick(table, name, what):
    if not isinstance(name, (str, int)) or name not in table:
        raise unknown(what, name, table)
    return table[name]


def expect(value, kind, what):
    if not isinstance(value, kind):
        kinds = {dict: "a mapping", list: "a list", str: "a text", int: "a whole number"}
        raise SourceError(f"{what} must be {kinds.get(kind, 'a number')}, not {value!r:.60}")
    return value


def check_keys(mapping, allowed, required=()):
    expect(mapping, dict, "this entry")
    for key in mapping:
        if key not in allowed and key not in required:
            raise unknown("key", key, [*allowed, *required])
    for key in required:
        if mapping.get(key) is None:
            raise SourceError(f"'{key}' is missing")
