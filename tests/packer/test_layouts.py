import shutil

from packer.yamlfile import read_yaml
from packing import SAMPLE, PackerTest


class Layouts(PackerTest):
    def nodes(self, text):
        self.pack({"layouts/Screen.yaml": text})
        layout = self.plist("Menu/Screen.plist")
        self.assertIn("version", layout["settings"])
        return layout["children"]

    def test_shorthands_become_the_toolkits_texts(self):
        [node] = self.nodes("""
            children:
              - {pin: top-right, at: [-$margin, -10%+4], size: [100%-64, 88], scale: 2, color: $coral, visible: false}
        """)
        self.assertEqual(node, {
            "class": "Node", "anchor": "1,1", "posRel": "1,0.9", "posAbs": "-32,4", "sizeRel": "1,0",
            "sizeAbs": "-64,88", "scaleX": "2", "scaleY": "2", "color": "255,94,126", "visible": "0",
        })

    def test_a_node_overrides_its_component_which_overrides_its_styles(self):
        self.write({"layouts/_shared.yaml": """
            styles:
              body: {fontSize: 30, hAlignment: left, opacity: 1, shadowEnabled: true}
              big: {style: body, fontSize: $margin}
            components:
              row: {is: {text: Hi, style: big, opacity: 2, tag: 2, children: [{name: own}]}}
        """})
        [node] = self.nodes("children: [{use: row, tag: 3, shadowEnabled: false, children: [{name: added}]}]")
        self.assertEqual([child["name"] for child in node.pop("children")], ["own", "added"])
        self.assertEqual(node, {
            "class": "LabelTTF", "content": "Hi", "fontSize": "32", "hAlignment": "left", "opacity": "2", "tag": "3",
        })

    def test_pictures_are_drawn_on_demand_and_bring_their_measures(self):
        self.write({"art/a.yaml": "images: {'pill_{n}.png': {size: [$n, 20], slice: [5, 10], svg: <g/>}}"})
        [menu, panel] = self.nodes("children: [{class: Menu, children: [{normal: pill_60.png}]}, {slice: pill_50.png}]")
        self.assertEqual(sorted(path.name for path in self.game.rglob("*.png")), ["pill_50.png", "pill_60.png"])
        self.assertEqual((menu["sizeRel"], menu["children"][0]["sizeAbs"]), ("1,1", "60,20"))
        self.assertEqual((panel["marginTop"], panel["marginLeft"]), ("0.25", "0.2"))

    def test_mistakes(self):
        self.assert_mistakes("layouts/Screen.yaml", {
            "children: [{name: a, children: [{}, {image: gone.png}]}]": "a: child 2: unknown image 'gone.png'",
            "children: [{text: a, fontName: Gone}]": "unknown font 'Gone.ttf'",
            "children: [{style: gone}]": "unknown style 'gone'",
            "children: [{use: gone}]": "unknown component 'gone'",
            "children: [{class: Sprit}]": "unknown class 'Sprit'",
            "children: [{fontSize: 30}]": "unknown key 'fontSize'",
            "children: [{text: a, hAlignment: centre}]": "did you mean 'center'",
            "children: [{class: ProgressTimer}]": "'type' is missing",
            "children: [{size: [half, 1]}]": "'half' is not a length",
            "children: [{color: coral}]": "is not a colour",
        })

    def test_every_style_and_component_of_the_kit_packs(self):
        for place in ("art/kit", "fonts"):
            shutil.copytree(SAMPLE / place, self.source / place, ignore=shutil.ignore_patterns("backdrops.yaml"))
        kit = read_yaml(SAMPLE / "layouts/_kit.yaml")
        del kit["components"]["backdrop"], kit["components"]["button_face"]
        needs = {"text": "Ok", "icon": "home", "emblem": "heart", "width": 300, "height": 200}
        nodes = [{"text": "Ok", "style": name} for name in kit["styles"]] + [
            {"use": name, **{need: needs[need] for need in component.get("needs", ())}}
            for name, component in kit["components"].items()
        ]
        self.write({name: (SAMPLE / name).read_text() for name in ("theme.yaml", "layouts/_kit.yaml")})
        self.assertEqual(len(self.nodes(f"children: {nodes}")), len(nodes))
