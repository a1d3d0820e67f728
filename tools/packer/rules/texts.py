"""Translations. Under texts/<language code>/, each name is one YAML file or a folder of files that are merged:

ui        interface texts, by their English wording
notes     texts that the server may replace, by key
records   under each kind of design data, the texts of its records by id
others    lists and tables shipped per language, such as the loading tips
"""

from ..errors import SourceError, expect, inside, pick
from ..writers import write_plist
from .data import read_merged


def plan_texts(plan):
    templates = plan.templates("texts")
    for code in sorted(path.name for path in plan.root.glob("texts/*") if path.is_dir()):
        for name, (path, value) in read_merged(plan, f"texts/{code}", templates).items():
            with plan.reading(path):
                _plan_table(plan, code, name, value)


def _plan_table(plan, code, name, value):
    if name == "ui":
        plan.add(f"localization/{code}/localizedText/ui_{code}.plist", write_plist, _checked_texts(value))
    elif name == "notes":
        plan.add(_downloadable_path(plan, "notes", code), write_plist, _checked_texts(value))
    elif name == "records":
        for kind, entries in expect(value, dict, "the file").items():
            with inside(kind):
                _check_record_ids(pick(plan.data, kind, "kind of design data"), entries)
                plan.add(_downloadable_path(plan, kind.lower(), code), write_plist, entries)
    else:
        plan.add(f"localization/{code}/localizedPlist/{name}_{code}.plist", write_plist, value)


def _checked_texts(table):
    for key, text in expect(table, dict, "the file").items():
        expect(text, str, f"the translation of '{key}'")
    return table


def _check_record_ids(records, entries):
    by_id = {record.get("profileId"): record for record in records}
    for record_id in expect(entries, dict, "the records"):
        pick(by_id, record_id, "record")


def _downloadable_path(plan, name, code):
    for language in plan.data.get("languages", ()):
        if language.get("languageCode") == code:
            return f"common/{name}_{code}_{language['profileId']}.plist"
    raise SourceError(f"the design data 'languages' has no record with the languageCode '{code}'")
