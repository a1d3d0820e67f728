"""Videos: an SVG that depends on the time `t` is drawn once per frame and encoded as .mp4."""

import os
from concurrent.futures import ThreadPoolExecutor

from ..errors import SourceError, check_keys
from ..expressions import as_text, substitute
from ..svg import Studio, render_png
from ..synth import mixer
from ..synth.score import read_score
from ..writers import run_tool
from ..yamlfile import read_yaml
from .sounds import AAC_OPTIONS, FFMPEG, RAW_SAMPLES, REPRODUCIBLE

FOLDER = "common"
_DEFAULT_FPS = 24
_H264_OPTIONS = ("-c:v", "libx264", "-preset", "veryfast", "-crf", 21, "-pix_fmt", "yuv420p")


def plan_videos(plan):
    paths = plan.sources("video", ".yaml")
    studio = Studio.of(plan) if paths else None
    for path in paths:
        with plan.reading(path):
            recipe = read_yaml(path)
            check_keys(recipe, ("let", "shapes", "fps", "view", "sound"), required=("size", "length", "svg"))
            if any(side % 2 for side in recipe["size"]):
                raise SourceError("the sides of a video are even numbers")
            sound = recipe.pop("sound", None)
            score = sound and read_score(plan.templates("sound").expand(sound))
            # Filling in every frame is too slow to do at each planning, so the job gets what the frames are made of.
            materials = (studio.theme, studio.shapes_named_in(recipe), studio.definitions)
            plan.add(f"{FOLDER}/{path.stem}.mp4", write_video, {"fps": _DEFAULT_FPS, **recipe}, materials, score)


def write_video(target, recipe, materials, score):
    studio, fps = Studio(*materials), recipe["fps"]
    frames = [_frame(recipe, studio, index / fps) for index in range(round(recipe["length"] * fps))]
    distinct = list(dict.fromkeys(frames))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        pictures = dict(zip(distinct, pool.map(render_png, distinct)))

    command = [*FFMPEG, "-f", "image2pipe", "-c:v", "png", "-framerate", fps, "-i", "-"]
    if score:
        samples = target.with_suffix(".raw")
        samples.write_bytes(mixer.render(score).tobytes())
        command += [*RAW_SAMPLES, "-i", samples, *AAC_OPTIONS, "-af", "apad"]
    command += [*_H264_OPTIONS, "-t", len(frames) / fps, *REPRODUCIBLE, target]
    run_tool(command, b"".join(pictures[frame] for frame in frames))


def _frame(recipe, studio, time):
    width, height = recipe["size"]
    scope = studio.scope_of(recipe, t=time, w=width, h=height)
    return studio.document(as_text(substitute(recipe["svg"], scope)), recipe["size"], recipe.get("view"))
