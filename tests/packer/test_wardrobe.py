import shutil

from packing import SAMPLE, PackerTest

_STUD = "piercings: [{name: Stud, f: 1, draw: {head-piercing: [{oval: [0, 30, 2], color: $coral}]}}]"
_VEST = "outfits: [{name: Vest, f: 10, draw: {top: [{oval: [0, 500, 60], color: $coral}]}}]"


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

    def test_mistakes_are_named(self):
        self.assert_mistakes(
            "wardrobe/items.yaml",
            {
                _STUD.replace("30, 2", "30, 200"): "leaves its slot's box",
                f"{_VEST}\n{_STUD.replace('f: 1', 'f: 10')}": "the id 10 is already taken",
                f"{_VEST}\n{_STUD.replace('f: 1', 'f: 11')}": "takes three ids",
                _VEST.replace("top:", "watch:"): "an outfit draws in one of",
            },
        )
