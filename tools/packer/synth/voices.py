"""The instruments. Each is a function from a Tone to its mono samples, which may ring on past the note's end."""

import numpy as np

RATE = 44100
_HIGHEST_PARTIAL = 12000


class Tone:
    """One note, gliding from one frequency to another over its duration."""

    def __init__(self, start, end, duration):
        self.start, self.end, self.duration = start, end, duration

    def times(self, length):
        return np.arange(int(length * RATE)) / RATE

    def frequencies(self, times):
        return self.start * (self.end / self.start) ** np.minimum(times / self.duration, 1)

    def phases(self, times):
        return 2 * np.pi * np.cumsum(self.frequencies(times)) / RATE

    def struck(self, length, partials, attack=0.002):
        """A sum of partials, each (frequency ratio, level, seconds to fall to 1/e), faded out by the length."""
        times = self.times(length)
        phases = self.phases(times)
        samples = np.zeros_like(times)
        for ratio, level, decay in partials:
            if ratio * max(self.start, self.end) < _HIGHEST_PARTIAL:
                samples += level * np.sin(ratio * phases) * np.exp(-times / decay)
        return samples * _envelope(times, attack, length / 4)

    def noise(self, times, octaves):
        """Noise in a band around the note, which follows a glide."""
        spectrum = np.fft.rfft(np.random.default_rng(int(self.start)).standard_normal(len(times)))
        offsets = np.log2(np.maximum(np.fft.rfftfreq(len(times), 1 / RATE), 1) / self.start)
        band = np.fft.irfft(spectrum * np.exp(-((offsets / octaves) ** 2)), len(times))
        places = np.cumsum(self.frequencies(times) / self.start) % len(times)
        return np.interp(places, np.arange(len(times)), band) / (3 * band.std())


def _envelope(times, attack, release):
    """Rises at the start and falls to silence at the end, both without a corner that would click."""
    rise, fall = np.minimum(times / attack, 1), np.minimum((times[-1] - times) / release, 1)
    return (np.sin(rise * np.pi / 2) * np.sin(fall * np.pi / 2)) ** 2


def mallet(tone):
    """A wooden bar under a soft mallet."""
    ring = 0.28 * (440 / tone.start) ** 0.5
    return tone.struck(ring * 5, [(1, 1, ring), (4, 0.22, ring / 5), (9.2, 0.05, ring / 14)])


def bell(tone):
    """A small, clear chime."""
    partials = [(1, 1, 0.5), (2, 0.25, 0.3), (2.003, 0.1, 0.35), (3.01, 0.1, 0.14), (5.43, 0.05, 0.06)]
    return 0.8 * tone.struck(2, partials)


def pluck(tone):
    """A nylon string, plucked a fifth of the way along."""
    partials = [(n, np.sin(n * np.pi / 5) / n**1.5, 0.9 / n**0.9) for n in range(1, 13)]
    return tone.struck(min(tone.duration + 0.6, 3), partials, attack=0.004)


def keys(tone):
    """A mellow electric piano with a slow tremolo."""
    times = tone.times(tone.duration + 0.3)
    phases = tone.phases(times)
    body = np.sin(phases + (0.25 + 1.1 * np.exp(-times / 0.35)) * np.sin(phases)) * np.exp(-times / 1.5)
    tine = 0.04 * np.sin(7 * phases) * np.exp(-times / 0.04)
    return 0.7 * (body + tine) * (1 + 0.12 * np.sin(2 * np.pi * 4.2 * times)) * _envelope(times, 0.004, 0.3)


def pad(tone):
    """Three slightly detuned warm waves that swell and fade."""
    release = min(1.2, tone.duration)
    times = tone.times(tone.duration + release)
    phases = tone.phases(times).astype(np.float32)
    waves = sum(np.sin(n * detune * phases + n * n) / n**2 for detune in (0.9965, 1, 1.004) for n in range(1, 5))
    return 0.3 * waves * _envelope(times, min(0.9, tone.duration / 2), release * 1.2)


def flute(tone):
    """A soft held voice whose vibrato comes in late."""
    times = tone.times(tone.duration + 0.12)
    phases = tone.phases(times) + tone.start * 0.0008 * np.minimum(times / 0.6, 1) * np.sin(2 * np.pi * 5 * times)
    wave = np.sin(phases) + 0.2 * np.sin(2 * phases) + 0.06 * np.sin(3 * phases) + 0.03 * tone.noise(times, 1)
    return 0.7 * wave * _envelope(times, 0.06, 0.16)


def bass(tone):
    """A round plucked bass, with enough overtones for a phone's speaker."""
    return tone.struck(tone.duration + 0.1, [(1, 1, 1.1), (2, 0.45, 0.5), (3, 0.16, 0.25), (4, 0.06, 0.12)], 0.008)


def drop(tone):
    """A pure blip as long as the note; gliding up it is a bubble, gliding down low a soft drum."""
    return tone.struck(tone.duration, [(1, 1, tone.duration / 2.5), (2, 0.08, tone.duration / 5)], attack=0.003)


def tick(tone):
    """A dry knock on a wood block."""
    return tone.struck(0.09, [(1, 1, 0.016), (2.4, 0.35, 0.007), (4.1, 0.12, 0.004)], attack=0.0006)


def shaker(tone):
    """A short puff of noise around the note."""
    times = tone.times(0.14)
    return tone.noise(times, 0.6) * np.exp(-times / 0.035) * _envelope(times, 0.014, 0.04)


def air(tone):
    """Noise that swells and fades over the note: a whoosh when short, surf when long."""
    times = tone.times(tone.duration)
    return tone.noise(times, 1.1) * _envelope(times, tone.duration * 0.4, tone.duration * 0.6)


VOICES = {voice.__name__: voice for voice in (mallet, bell, pluck, keys, pad, flute, bass, drop, tick, shaker, air)}
