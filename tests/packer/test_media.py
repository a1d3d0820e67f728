import subprocess

import numpy as np
from PIL import Image

from packer.synth.mixer import render
from packer.synth.score import read_score
from packer.synth.voices import RATE, VOICES
from packing import PackerTest

CORAL = (255, 94, 126, 255)


def decode(path, *options):
    return subprocess.run(["ffmpeg", "-v", "error", "-i", path, *options, "-"], capture_output=True, check=True).stdout


def decode_sound(path):
    return np.frombuffer(decode(path, "-f", "f32le", "-ac", "1"), "<f4")


def strongest_hertz(samples):
    return np.abs(np.fft.rfft(samples)).argmax() * RATE / len(samples)


class Art(PackerTest):
    def picture(self, name):
        return Image.open(self.game / "menus-hd" / name).convert("RGBA")

    def test_files_and_families_use_the_palette_shapes_and_definitions(self):
        self.pack({
            "art/_defs.svg": """<svg xmlns="http://www.w3.org/2000/svg"><defs>
                <linearGradient id="paint"><stop stop-color="$coral"/></linearGradient>
                <rect id="tile" width="4" height="4" fill="url(#paint)"/></defs></svg>""",
            "art/_shapes.yaml": """
                shapes:
                  tile: {needs: [x], params: {y: $x}, svg: '<use href="#tile" x="$x" y="$y"/>'}
            """,
            "art/one.svg": '<svg width="16" height="16" viewBox="0 0 8 8">$(tile(4))</svg>',
            "art/many.yaml": """
                images:
                  step_$n.png: {for: {n: [0, 4]}, size: [8, 4], svg: "$(tile(n, y=0))"}
                  framed.png: {size: 8, frame: <g transform="translate(4)">$svg</g>, svg: $(tile(0))}
                  photo.jpg: {size: 4, svg: $(tile(0))}
            """,
        })
        for name, painted, clear in (
            ("one.png", (15, 15), (7, 7)),
            ("step_0.png", (0, 0), (7, 0)),
            ("step_4.png", (7, 3), (0, 0)),
            ("framed.png", (4, 0), (0, 0)),
        ):
            self.assertEqual(self.picture(name).getpixel(painted), CORAL, name)
            self.assertEqual(self.picture(name).getpixel(clear)[3], 0, name)
        with Image.open(self.game / "menus-hd/photo.jpg") as photo:
            self.assertEqual(photo.format, "JPEG")

    def test_mistakes(self):
        self.assert_mistakes("art/a.yaml", {
            """images: {a.png: {size: 4, svg: '<g fill="url(#gone)"/>'}}""": "a.png: unknown definition 'gone'",
            "images: {a.png: <g/>}": "'size' is missing",
            "images: {a.gif: {size: 4, svg: <g/>}}": "ends in .png",
        })

    def test_a_bitmap_fonts_rectangles_hold_all_its_ink(self):
        font = "package: fonts-noto-core, file: /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
        self.pack({"fonts/a.yaml": f"big.fnt: {{{font}, size: 120, characters: 'jW0123456789 ñ'}}"})
        ink = np.array(Image.open(self.game / "fonts/big.png"))[:, :, 3]
        for line in (self.game / "fonts/big.fnt").read_text().splitlines():
            if line.startswith("char "):
                glyph = {key: int(value) for key, value in (pair.split("=") for pair in line.split()[1:])}
                area = ink[glyph["y"] :, glyph["x"] :][: glyph["height"], : glyph["width"]]
                self.assertEqual(area.any(), glyph["id"] != ord(" "))
                area[:] = 0
        self.assertFalse(ink.any())


class Sound(PackerTest):
    def test_notes_sound_at_their_time_and_pitch(self):
        self.pack({"sound/a.yaml": "a.m4a: {tempo: 120, reverb: 0, tracks: [{voice: flute, notes: A4 - E5}]}"})
        samples = decode_sound(self.game / "Sounds/a.m4a")
        self.assertAlmostEqual(strongest_hertz(samples[: RATE // 2]), 440, delta=3)
        self.assertLess(np.abs(samples[int(0.7 * RATE) : int(0.95 * RATE)]).max(), 0.001)
        self.assertAlmostEqual(strongest_hertz(samples[RATE:]), 659, delta=3)

    def test_every_voice_reaches_the_peak_and_neither_starts_nor_ends_with_a_click(self):
        for voice in VOICES:
            with self.subTest(voice):
                samples = render(read_score({"peak": -6, "tracks": [{"voice": voice, "notes": "C5>G5:.3"}]}))
                self.assertAlmostEqual(np.abs(samples).max(), 0.5, delta=0.01)
                self.assertLess(np.abs(samples[[0, -1]]).max(), 0.001)

    def test_a_loop_has_no_gap_and_its_last_note_rings_into_its_start(self):
        self.pack({"sound/a.yaml": "a.m4a: {loop: 2, tracks: [{voice: bell, notes: '-:1.9 A4'}]}"})
        samples = decode_sound(self.game / "Sounds/a.m4a")
        self.assertAlmostEqual(len(samples), 2 * RATE, delta=512)
        self.assertGreater(min(np.abs(samples[:200]).max(), np.abs(samples[-200:]).max()), 0.1)

    def test_mistakes(self):
        self.assert_mistakes("sound/a.yaml", {
            "a.m4a: {tracks: [{voice: tuba, notes: C4}]}": "a.m4a: track 1: unknown voice 'tuba'",
            "a.m4a: {tracks: [{voice: pad, notes: H4}]}": "'H4' is not a pitch",
            "a.m4a: {tracks: [{voice: pad, notes: '-'}]}": "no notes",
        })


class Video(PackerTest):
    def test_frames_follow_the_time_and_only_the_shapes_in_use_count(self):
        shapes = """
            shapes:
              wall: {needs: [x], svg: $(block(x))}
              block: {needs: [x], svg: '<rect x="$x" width="32" height="16" fill="%s"/>'}
              other: {svg: %s}
        """
        self.pack({"art/_shapes.yaml": shapes % ("white", "a"), "video/clip.yaml": """
            size: [32, 16]
            length: 1
            fps: 4
            svg: <rect width="$w" height="$h"/>$(wall(w * (1 - t)))
            sound: {tracks: [{voice: flute, notes: "A4:.4"}]}
        """})
        clip = self.game / "common/clip.mp4"
        frames = np.frombuffer(decode(clip, "-f", "rawvideo", "-pix_fmt", "gray"), np.uint8).reshape(-1, 16, 32)
        self.assertEqual([(frame[8] > 128).sum() for frame in frames], [0, 8, 16, 24])
        self.assertAlmostEqual(strongest_hertz(decode_sound(clip)), 440, delta=3)
        self.assertEqual(self.pack({"art/_shapes.yaml": shapes % ("white", "bb")}), [])
        self.assertEqual(self.pack({"art/_shapes.yaml": shapes % ("red", "bb")}), ["clip.mp4"])
