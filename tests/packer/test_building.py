import contextlib
import hashlib
import io
import os

from packer.cli import main
from packer.errors import PackFailed
from packing import PackerTest

SQUARES = """
    defaults: {size: 4}
    images:
      painted.png: <rect width="4" height="4" fill="url(#paint)"/>
      plain.png: <rect width="4" height="4"/>
"""
PAINT = '<svg><defs><linearGradient id="paint"><stop stop-color="{}"/></linearGradient></defs></svg>'


class Building(PackerTest):
    def test_only_what_a_change_affects_is_made_again(self):
        sources = {"art/squares.yaml": SQUARES, "art/_paints.svg": PAINT.format("red"), "shaders/a.fsh": "one"}
        self.assertEqual(self.pack(sources), ["a.fsh", "painted.png", "plain.png"])
        self.assertEqual(self.pack(), [])

        os.utime(self.source / "shaders/a.fsh", (1, 1))
        self.assertEqual(self.pack({"art/squares.yaml": SQUARES + "# a remark"}), [])
        self.assertEqual(self.pack({"art/_paints.svg": PAINT.format("blue")}), ["painted.png"])
        self.assertEqual(self.pack({"shaders/a.fsh": "two"}), ["a.fsh"])

    def test_lost_and_altered_outputs_come_back_and_stale_ones_go(self):
        self.pack({"shaders/a.fsh": "a", "data/b.yaml": "[]", "data/c.yaml": "[]"})
        (self.game / "b.json").unlink()
        (self.game / "c.json").write_text("damaged")
        (self.source / "shaders/a.fsh").unlink()

        self.assertEqual(self.pack(), ["b.json", "c.json"])
        self.assertEqual(sorted(os.listdir(self.game)), ["b.json", "c.json"])

    def test_a_failed_job_fails_every_run_while_finished_work_is_kept(self):
        self.write({"art/a.yaml": "images: {a.png: {size: 4, svg: <rect>}}", "shaders/a.fsh": "a"})
        for _ in range(2):
            self.assertRaisesRegex(PackFailed, "a.yaml: a.png: rsvg-convert", self.pack)
        self.assertEqual(self.pack({"art/a.yaml": "images: {a.png: {size: 4, svg: <rect/>}}"}), ["a.png"])

    def test_two_files_of_one_name_would_hide_each_other(self):
        self.write({"lists/twin.yaml": "[a]"})
        self.assert_mistakes("story/twin.yaml", {"[b]": "'twin.plist' is already made by"})

    def test_the_command_reports_a_misplaced_source(self):
        self.write({"layout/Menu.yaml": "children: []"})
        with contextlib.redirect_stderr(io.StringIO()) as errors:
            self.assertEqual(main(["--source", str(self.source), "--output", str(self.output)]), 1)
        self.assertIn("layout/Menu.yaml: no rule packs this file", errors.getvalue())


class Downloads(PackerTest):
    def setUp(self):
        super().setUp()
        self.write({f"story/instructions{n}.yaml": f"[{{text: line {n}}}]" for n in ("11", "12", "12@es")})

    def test_items_list_their_digests_and_unshipped_files_lie_only_on_the_server(self):
        self.pack({"downloads/chapters.yaml": """
            - {category: chapters, files: ["instructions11*"]}
            - {category: chapters, id: 12, shipped: false,
               variants: {0: [instructions12.plist], 2: [instructions12@es.plist]}}
        """})
        chapters = self.json("downloads.json")["chapters"]

        digest = hashlib.md5((self.game / "chapters/instructions11.plist").read_bytes()).hexdigest()
        self.assertEqual(chapters["11"], [{"f": "instructions11.plist", "h": digest}])
        self.assertEqual(os.listdir(self.game / "chapters"), ["instructions11.plist"])
        [spanish] = chapters["12"]["v"]["2"]
        hosted = (self.output / "server" / f"{spanish['h']}.plist").read_bytes()
        self.assertEqual((spanish["f"], spanish["h"]), ("instructions12.plist", hashlib.md5(hosted).hexdigest()))
        self.assertIn(b"line 12@es", hosted)

    def test_the_server_follows_changes(self):
        item = "[{category: chapters, files: [instructions11.plist], shipped: %s}]"
        self.pack({"downloads/a.yaml": item % "false"})
        self.pack({"story/instructions11.yaml": "[{text: rewritten}]"})
        [entry] = self.json("downloads.json")["chapters"]["11"]
        self.assertEqual(os.listdir(self.output / "server"), [f"{entry['h']}.plist"])

        self.pack({"downloads/a.yaml": item % "true"})
        self.assertEqual(os.listdir(self.output / "server"), [])
        self.assertEqual(self.plist("chapters/instructions11.plist"), [{"text": "rewritten"}])

    def test_mistakes(self):
        self.assert_mistakes("downloads/a.yaml", {
            "[{category: c, files: [nothing.png]}]": "unknown file 'nothing.png'",
            "[{for: {n: [1, 2]}, category: c, files: [instructions11.plist]}]": "item 11 is listed twice",
            "[{category: c, files: [instructions12@es.plist]}]": "shipped: false",
        })
