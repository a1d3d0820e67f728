"""Plays a score: places its notes in stereo, adds the room, closes a loop and sets the level."""

from functools import lru_cache

import numpy as np

from .voices import RATE, VOICES, Tone

_AAC_FRAME = 1024
_SILENCE = 10 ** (-54 / 20)
_PRE_DELAY = 0.018
_FADE_OUT = 256


def render(score):
    """The score's samples, as rows of left and right."""
    samples = _add_room(_mix(score["notes"]), score["reverb"], score["room"])
    samples = _close_loop(samples, score["loop"]) if score["loop"] else _trim(samples)
    return (samples * 10 ** (score["peak"] / 20) / np.abs(samples).max()).astype("<f4")


@lru_cache(maxsize=256)
def _play(voice, start, end, duration):
    return VOICES[voice](Tone(start, end, duration))


def _mix(notes):
    played = [(round(n["time"] * RATE), _play(n["voice"], n["from"], n["to"], n["duration"]), n) for n in notes]
    mix = np.zeros((max(offset + len(samples) for offset, samples, _ in played), 2))
    for offset, samples, note in played:
        angle = (note["pan"] + 1) * np.pi / 4
        mix[offset : offset + len(samples)] += np.outer(samples * note["gain"], (np.cos(angle), np.sin(angle)))
    return mix


def _add_room(dry, amount, seconds):
    if not amount:
        return dry
    response = _room_response(seconds)
    length = len(dry) + len(response)
    size = 1 << length.bit_length()
    spectrum = np.fft.rfft(dry, size, axis=0) * (1 + amount * np.fft.rfft(response, size, axis=0))
    return np.fft.irfft(spectrum, size, axis=0)[:length]


def _room_response(seconds):
    """Decaying noise, different for each ear, whose highs die first and which leaves the bass dry."""
    times = np.arange(int(seconds * RATE))[:, None] / RATE
    spectrum = np.fft.rfft(np.random.default_rng(0).standard_normal((len(times), 2)), axis=0)
    hertz = np.fft.rfftfreq(len(times), 1 / RATE)[:, None]
    response = np.zeros((len(times), 2))
    for low, high, life in ((180, 1500, 1), (1500, 4000, 0.7), (4000, 9000, 0.35)):
        band = np.fft.irfft(spectrum * ((hertz >= low) & (hertz < high)), len(times), axis=0)
        response += life * band * 10 ** (-3 * times / (seconds * life))
    response *= np.clip(times / _PRE_DELAY - 1, 0, 1)
    gains = np.abs(np.fft.rfft(response, axis=0))[(hertz[:, 0] > 180) & (hertz[:, 0] < 1500)]
    return response / np.sqrt((gains**2).mean())


def _close_loop(samples, seconds):
    """Folds what rings past the end onto the start. Whole AAC frames keep the encoder from adding a gap."""
    length = round(seconds * RATE / _AAC_FRAME) * _AAC_FRAME
    return np.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def _trim(samples):
    levels = np.abs(samples).max(axis=1)
    samples = samples[: np.flatnonzero(levels > levels.max() * _SILENCE)[-1] + 1]
    return samples * np.minimum(np.arange(len(samples))[::-1] / _FADE_OUT, 1)[:, None]
