"""A test case that packs small source trees in a temporary folder."""

import json
import plistlib
import tempfile
import textwrap
import unittest
from pathlib import Path

from packer.cli import pack
from packer.errors import PackFailed

SAMPLE = Path(__file__).parents[2] / "sample"


class PackerTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = folder / "source", folder / "output"
        self.game = self.output / "game"
        self.write({"theme.yaml": "coral: '#FF5E7E'\nmargin: 32"})

    def write(self, files):
        for name, text in files.items():
            path = self.source / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text), encoding="utf-8")

    def pack(self, files=None):
        """Returns the names of the files that had to be made."""
        self.write(files or {})
        return sorted(Path(output).name for output in pack(self.source, self.output, workers=2))

    def plist(self, path):
        return plistlib.loads((self.game / path).read_bytes())

    def json(self, path):
        return json.loads((self.game / path).read_bytes())

    def assert_mistakes(self, name, cases):
        """Each source text, put in the named file, fails the pack with that file and the reason."""
        for text, reason in cases.items():
            with self.subTest(text):
                with self.assertRaises(PackFailed) as caught:
                    self.pack({name: text})
                self.assertIn(f"{self.source / name}: ", str(caught.exception))
                self.assertIn(reason, str(caught.exception))
