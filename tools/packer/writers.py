"""The plain makers that several rules share."""

import json
import plistlib
import shutil
import subprocess

from .errors import SourceError


def write_text(target, text):
    target.write_text(text, encoding="utf-8")


def write_json(target, value):
    write_text(target, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def write_plist(target, value):
    target.write_bytes(plistlib.dumps(_plist_value(value), sort_keys=False))


def copy_file(target, original):
    shutil.copyfile(original, target)


def run_tool(command, data):
    """What a program prints when it is fed the data."""
    try:
        result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    except FileNotFoundError:
        raise SourceError(f"{command[0]} is not installed; packages.txt lists what is needed") from None
    if result.returncode != 0:
        raise SourceError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def _plist_value(value):
    """A property list has only texts as keys, and no null."""
    if isinstance(value, dict):
        return {str(key): _plist_value(item) for key, item in value.items() if item is not None}
    if isinstance(value, (list, tuple)):
        return [_plist_value(item) for item in value if item is not None]
    return value
