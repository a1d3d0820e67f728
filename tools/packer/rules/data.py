"""Design data: data/<kind>.yaml and every file under data/<kind>/ together become <kind>.json."""

from collections import Counter, defaultdict

from ..errors import SourceError, inside
from ..writers import write_json
from .plists import read_expanded


def plan_data(plan):
    """Earlier rules may have left records in `plan.data`; the files add to them."""
    written = read_merged(plan, "data", plan.templates("data"))
    for kind in sorted({*written, *plan.data}):
        path, value = written.get(kind, (plan.root / "data", None))
        with plan.reading(path):
            value = merge(value, plan.data[kind]) if kind in plan.data else value
            if isinstance(value, list):
                _check_ids(value)
            plan.add(f"{kind}.json", write_json, value)
            plan.data[kind] = value


def read_merged(plan, section, templates):
    """For each file or folder directly in the section, by name: its first file and everything it holds, merged."""
    groups = defaultdict(list)
    for path in plan.sources(section, ".yaml"):
        groups[path.relative_to(plan.root / section).parts[0].removesuffix(".yaml")].append(path)

    merged = {}
    for name, paths in groups.items():
        value = None
        for path in paths:
            with plan.reading(path):
                value = merge(value, read_expanded(path, templates))
        if value is not None:
            merged[name] = (paths[0], value)
    return merged


def merge(earlier, later):
    """Lists are joined and mappings are merged key by key; two files may not disagree on a value."""
    if isinstance(earlier, list) and isinstance(later, list):
        return earlier + later
    if isinstance(earlier, dict) and isinstance(later, dict):
        merged = dict(earlier)
        for key, value in later.items():
            with inside(key):
                merged[key] = merge(earlier.get(key), value)
        return merged
    if earlier is not None and earlier != later:
        raise SourceError(f"another file already gives {earlier!r:.60}")
    return later


def _check_ids(records):
    ids = Counter((record["profileId"], record.get("variantId", 0)) for record in records if "profileId" in record)
    for (profile_id, _), count in ids.items():
        if count > 1:
            raise SourceError(f"{count} records of this kind have the profileId {profile_id}")
