import shutil

from packer.figures.atlas import write_atlas
from packing import SAMPLE, PackerTest
from PIL import Image

_STUD = "piercings: [{name: Stud, f: 1, draw: {head-piercing: [{oval: [0, 30, 2], color: $coral}]}}]"
_VEST = "outfits: [{name: Vest, f: 10, draw: {top: [{oval: [0, 500, 60], color: $coral}]}}]"
_FACE = "faces: [{name: Plain, f: 25001, detail: DETAIL, draw: {'head-{mood}': [{oval: [0, 60, 40], color: $coral}]}}]"


def _regions(atlas_text):
    """Each region of an atlas by name, with its numbers by key."""
    regions, name = {}, None
    for line in atlas_text.splitlines()[3:]:
        if line.startswith("  "):
            key, numbers = line.strip().split(": ")
            regions[name][key] = [int(number) for number in numbers.split(", ")]
        else:
            name = line
            regions[name] = {}
    return regions


class WardrobeTest(PackerTest):
    """The sample's figure, with mannequins that wear nothing and a few plain items."""

    def setUp(self):
        super().setUp()
        shutil.copy(SAMPLE / "theme.yaml", self.source)
        figure = (SAMPLE / "wardrobe/figure.yaml").read_text(encoding="utf-8").split("\nthumbnails:")[0]
        thumbnails = "{side: 32, mannequins: {f: {items: [], colors: []}}, views: {piercings: face, outfits: outfit}}"
        self.write({"wardrobe/figure.yaml": f"{figure}\nthumbnails: {thumbnails}"})

    def test_clothes_are_cut_for_each_body_type_and_listed_once(self):
        self.pack({"wardrobe/items.yaml": _VEST, "data/parameters.yaml": "avatarOptions: {randomChances: {}}"})

        pages = {(self.game / f"items-hd/clothes{number}.png").read_bytes() for number in (10, 11, 12)}
        self.assertEqual(len(pages), 3)
        self.assertEqual([item["look"]["itemIds"] for item in self.json("characterOutfits.json")], [{"top": 10}])
        options = self.json("parameters.json")["avatarOptions"]
        self.assertEqual(options["looks"]["f"]["outfits"], [10])
        self.assertIn("randomChances", options)

    def test_an_edit_repaints_only_its_item(self):
        self.pack({"wardrobe/stud.yaml": _STUD, "wardrobe/vest.yaml": _VEST})

        made = self.pack({"wardrobe/stud.yaml": _STUD.replace("30", "32")})
        self.assertEqual([name for name in made if name.endswith(".png")], ["1_head-piercing.png", "1_thumb.png"])

    def test_an_item_of_less_detail_fills_the_same_place_in_the_skeleton_with_fewer_pixels(self):
        packed = {}
        for detail in (1, 0.5):
            self.pack({"wardrobe/faces.yaml": _FACE.replace("DETAIL", str(detail))})
            regions = _regions((self.game / "items-hd/head25001.atlas").read_text(encoding="utf-8"))
            packed[detail] = regions["25001_head-neutral.png"], self.json("items-hd/64000_girlskeleton.json")

        (full, skeleton), (half, same_skeleton) = packed[1], packed[0.5]
        self.assertEqual(same_skeleton, skeleton)
        for axis in (0, 1):
            self.assertAlmostEqual(half["orig"][axis], full["orig"][axis] / 2, delta=1)
            for key in ("size", "offset"):
                share = half[key][axis] / half["orig"][axis]
                self.assertAlmostEqual(share, full[key][axis] / full["orig"][axis], delta=1.5 / half["orig"][axis])

    def test_an_atlas_keeps_each_picture_once_on_a_page_little_larger_than_its_pieces(self):
        pictures = {f"tall{n}.png": Image.new("RGBA", (40, 60), (n * 40, 0, 0, 0)) for n in range(4)}
        pictures.update({f"small{n}.png": Image.new("RGBA", (20, 16), (0, n * 40, 0, 0)) for n in range(5)})
        for n, picture in enumerate(pictures.values()):
            picture.paste((255, 255, 255 - n, 255), (4, 3, picture.width - 4, picture.height - 2))
        pictures["copy.png"] = pictures["tall0.png"].copy()
        text, page = self.output / "pictures.atlas", self.output / "pictures.png"
        self.output.mkdir(parents=True)
        write_atlas(text, page, pictures)

        regions = _regions(text.read_text(encoding="utf-8"))
        with Image.open(page) as file:
            stored = file.copy()
        self.assertEqual(regions["copy.png"], regions["tall0.png"])
        for name, picture in pictures.items():
            (left, top), (width, height) = regions[name]["xy"], regions[name]["size"]
            self.assertEqual(regions[name]["orig"], list(picture.size))
            self.assertEqual(regions[name]["offset"], [4, 2])
            piece = stored.crop((left, top, left + width, top + height))
            self.assertEqual(piece.tobytes(), picture.crop((4, 3, picture.width - 4, picture.height - 2)).tobytes())
        padded = 4 * (32 + 2) * (55 + 2) + 5 * (12 + 2) * (11 + 2)
        self.assertLessEqual(stored.width * stored.height, 1.25 * padded)

    def test_mistakes_are_named(self):
        self.assert_mistakes(
            "wardrobe/items.yaml",
            {
                _STUD.replace("30, 2", "30, 200"): "leaves its slot's box",
                f"{_VEST}\n{_STUD.replace('f: 1', 'f: 10')}": "the id 10 is already taken",
                f"{_VEST}\n{_STUD.replace('f: 1', 'f: 11')}": "takes three ids",
                _VEST.replace("top:", "watch:"): "an outfit draws in one of",
                _FACE.replace("DETAIL", "1.5"): "'detail' is a share of the slots' density",
            },
        )
