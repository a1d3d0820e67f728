"""Sounds: recipes for the synthesiser become .m4a files."""

from ..errors import SourceError, expect, inside
from ..synth import mixer
from ..synth.score import read_score
from ..writers import run_tool
from .plists import read_expanded

FOLDER = "Sounds"
AAC_OPTIONS = ("-c:a", "aac", "-b:a", "128k", "-aac_coder", "fast")
FFMPEG = ("ffmpeg", "-nostdin", "-v", "error", "-y")
# Without these the encoder's version ends up in the file, and so in its digest.
REPRODUCIBLE = ("-bitexact", "-map_metadata", "-1")
RAW_SAMPLES = ("-f", "f32le", "-ar", mixer.RATE, "-ac", 2)


def plan_sounds(plan):
    templates = plan.templates("sound")
    for path in plan.sources("sound", ".yaml"):
        with plan.reading(path):
            for name, recipe in expect(read_expanded(path, templates), dict, "the file").items():
                with inside(name):
                    if not name.endswith(".m4a"):
                        raise SourceError("the name of a sound ends in .m4a")
                    plan.add(f"{FOLDER}/{name}", write_sound, read_score(recipe))


def write_sound(target, score):
    run_tool([*FFMPEG, *RAW_SAMPLES, "-i", "-", *AAC_OPTIONS, *REPRODUCIBLE, target], mixer.render(score).tobytes())
