"""Reads a sound recipe into a score: plain data with every note's time in seconds and pitch in hertz."""

import re

from ..errors import SourceError, check_keys, expect, inside, pick
from .voices import VOICES

_RECIPE_DEFAULTS = {"tempo": 60, "reverb": 0.2, "room": 1.2, "peak": -6, "loop": None}
_TRACK_DEFAULTS = {"gain": 1, "pan": 0, "step": 1, "start": 0, "repeat": 1, "transpose": 0, "strum": 0, "swing": 0}
_TOKEN = re.compile(r"(?P<pitches>[^:!>]+)(?:>(?P<glide>[^:!]+))?(?::(?P<beats>[\d.]+))?(?:!(?P<force>[\d.]+))?")
_PITCH = re.compile(r"([A-G])([#b]?)(\d)")
_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_CONCERT_A = 440
_REST = "-"
_BAR_LINE = "|"


def read_score(recipe):
    check_keys(recipe, _RECIPE_DEFAULTS, required=("tracks",))
    recipe = {**_RECIPE_DEFAULTS, **recipe}
    beat = 60 / recipe["tempo"]
    notes = []
    for number, track in enumerate(expect(recipe["tracks"], list, "'tracks'"), start=1):
        with inside(f"track {number}"):
            check_keys(track, _TRACK_DEFAULTS, required=("voice", "notes"))
            pick(VOICES, track["voice"], "voice")
            notes += _read_track({**_TRACK_DEFAULTS, **track}, beat)
    if not notes:
        raise SourceError("the sound has no notes")
    loop = recipe["loop"] and recipe["loop"] * beat
    return {"notes": notes, "loop": loop, **{key: recipe[key] for key in ("reverb", "room", "peak")}}


def frequency(pitch, transpose=0):
    match = _PITCH.fullmatch(pitch)
    if not match:
        raise SourceError(f"'{pitch}' is not a pitch such as C4, F#5 or Bb3")
    letter, accidental, octave = match.groups()
    semitones = _SEMITONES_FROM_A[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) - 4)
    return _CONCERT_A * 2 ** ((semitones + transpose) / 12)


def _read_track(track, beat):
    position = track["start"]
    for word in track["notes"].replace(_BAR_LINE, " ").split() * track["repeat"]:
        token = _TOKEN.fullmatch(word)
        if not token:
            raise SourceError(f"'{word}' is not a note such as C4, C4+E4:2 or C4>G4:0.5!0.7")
        beats = float(token["beats"] or track["step"])
        if token["pitches"] != _REST:
            is_offbeat = position % 1 == 0.5
            yield from _read_chord(token, track, (position + track["swing"] * is_offbeat) * beat, beats * beat)
        position += beats


def _read_chord(token, track, time, duration):
    for index, pitch in enumerate(token["pitches"].split("+")):
        yield {
            "voice": track["voice"],
            "time": time + index * track["strum"],
            "duration": duration,
            "from": frequency(pitch, track["transpose"]),
            "to": frequency(token["glide"] or pitch, track["transpose"]),
            "gain": track["gain"] * float(token["force"] or 1),
            "pan": track["pan"],
        }
