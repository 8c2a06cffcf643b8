"""Voices spoken by espeak-ng and music and effects synthesised here, all turned into MP3.

The synthesis is plain Python over 16-bit mono samples: a seeded random source per
sound, so the same description always gives the same file.
"""

import array
import io
import math
import os
import random
import subprocess
import tempfile
import wave

RATE = 22050

# Scales (semitones above the tonic) for the tunes: warm desert modes.
SCALES = {
    'hijaz': [0, 1, 4, 5, 7, 8, 10, 12],
    'bayati': [0, 1.5, 3, 5, 7, 8, 10, 12],
    'major': [0, 2, 4, 5, 7, 9, 11, 12],
    'minor': [0, 2, 3, 5, 7, 8, 10, 12],
}


def _write_wav(path, samples):
    data = array.array('h', (max(-32767, min(32767, int(s * 32767))) for s in samples))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def _to_mp3(wav, out_path, bitrate):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    tmp = out_path + '.tmp'
    subprocess.run(['lame', '--quiet', '--noreplaygain', '-m', 'm', '-b', str(bitrate), wav, tmp],
                   check=True)
    os.replace(tmp, out_path)


def _espeak_args(text, voice):
    return ['espeak-ng', '-v', voice['variant'], '-p', str(voice['pitch']), '-s', str(voice['speed']),
            '-g', str(voice.get('gap', 4))]


def voice_seconds(text, voice):
    """The length of a spoken line: espeak-ng writes a WAV of it to standard output."""
    result = subprocess.run(_espeak_args(text, voice) + ['--stdout', text], capture_output=True, check=True)
    # Written to a pipe, the header cannot give the length: count the samples instead.
    with wave.open(io.BytesIO(result.stdout)) as w:
        rate, width = w.getframerate(), w.getsampwidth() * w.getnchannels()
        data = w.readframes(len(result.stdout))
    return round(len(data) / float(width * rate), 3)


def build_voice(out_dir, rel, text, voice):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'voice.wav')
        args = _espeak_args(text, voice) + ['-w', wav, text]
        subprocess.run(args, check=True, capture_output=True)
        _to_mp3(wav, os.path.join(out_dir, rel), 48)


def build_sound(out_dir, rel, spec):
    samples = synth(spec)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'sound.wav')
        _write_wav(wav, samples)
        _to_mp3(wav, os.path.join(out_dir, rel), 96 if spec['kind'] in ('tune', 'wind') else 64)


def build_wav(out_dir, rel, spec):
    path = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    _write_wav(path + '.tmp', synth(spec))
    os.replace(path + '.tmp', path)


def _pluck(freq, seconds, rng, bright=0.5):
    """Karplus-Strong string: a soft oud-like pluck."""
    n = max(2, int(RATE / freq))
    buf = [rng.uniform(-1, 1) for _ in range(n)]
    out = []
    total = int(seconds * RATE)
    i = 0
    damp = 0.996
    for _ in range(total):
        a = buf[i % n]
        b = buf[(i + 1) % n]
        v = damp * (bright * a + (1 - bright) * b)
        buf[i % n] = v
        out.append(a)
        i += 1
    return out


def _mix(into, sound, start, gain):
    end = start + len(sound)
    if end > len(into):
        into.extend([0.0] * (end - len(into)))
    for k, v in enumerate(sound):
        into[start + k] += v * gain


def _noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def _lowpass(samples, alpha):
    out, y = [], 0.0
    for s in samples:
        y += alpha * (s - y)
        out.append(y)
    return out


def _env(samples, attack, release):
    n = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    return [s * min(1.0, k / a) * min(1.0, (n - k) / r) for k, s in enumerate(samples)]


def _tone(freq, seconds, decay, shape='sine'):
    out = []
    for k in range(int(seconds * RATE)):
        t = k / RATE
        ph = 2 * math.pi * freq * t
        v = math.sin(ph) if shape == 'sine' else (math.sin(ph) + 0.3 * math.sin(2 * ph))
        out.append(v * math.exp(-t * decay))
    return out


def synth(spec):
    kind = spec['kind']
    rng = random.Random(spec.get('seed', 1))
    if kind == 'tune':
        return _tune(spec, rng)
    if kind == 'wind':
        s = _lowpass(_noise(spec.get('seconds', 8), rng), 0.02)
        swell = [0.5 + 0.5 * math.sin(2 * math.pi * k / (RATE * 4.0)) for k in range(len(s))]
        return _env([v * 3.5 * w for v, w in zip(s, swell)], 0.5, 0.5)
    if kind == 'knock':
        base = spec.get('pitch', 180.0)
        s = _tone(base, 0.35, 14, 'warm')
        hit = _lowpass(_noise(0.04, rng), 0.3)
        _mix(s, hit, 0, 0.6)
        return [v * 0.8 for v in s]
    if kind == 'flap':
        out = []
        for k in range(spec.get('beats', 6)):
            burst = _env(_lowpass(_noise(0.07, rng), 0.25), 0.01, 0.05)
            _mix(out, burst, int(k * 0.09 * RATE), 0.9)
        return out
    if kind == 'chirp':
        out = []
        for k in range(int(0.25 * RATE)):
            t = k / RATE
            f = 2400 + 1800 * math.sin(2 * math.pi * 9 * t)
            out.append(0.5 * math.sin(2 * math.pi * f * t) * math.exp(-t * 10))
        return out
    if kind == 'click':
        s = _tone(spec.get('pitch', 900.0), 0.12, 40)
        return [v * 0.7 for v in s]
    if kind == 'whoosh':
        s = _noise(spec.get('seconds', 0.4), rng)
        out, y = [], 0.0
        n = len(s)
        for k, v in enumerate(s):
            a = 0.02 + 0.3 * math.sin(math.pi * k / n)
            y += a * (v - y)
            out.append(y * math.sin(math.pi * k / n) * 1.5)
        return out
    if kind == 'chime':
        out = []
        for k, semi in enumerate(spec.get('notes', [0, 4, 7, 12])):
            f = spec.get('pitch', 660.0) * 2 ** (semi / 12.0)
            _mix(out, _tone(f, 1.2, 4), int(k * 0.12 * RATE), 0.35)
        return out
    raise ValueError('unknown sound kind %s' % kind)


def _tune(spec, rng):
    seconds = spec.get('seconds', 16)
    tempo = spec.get('tempo', 90)
    beat = 60.0 / tempo
    tonic = spec.get('tonic', 146.83)
    scale = SCALES[spec.get('scale', 'hijaz')]
    out = [0.0] * int(seconds * RATE)
    # A low drone on the tonic and the fifth.
    for freq, gain in ((tonic / 2, 0.10), (tonic * 0.75, 0.05)):
        for k in range(len(out)):
            t = k / RATE
            out[k] += gain * math.sin(2 * math.pi * freq * t) * (0.8 + 0.2 * math.sin(2 * math.pi * t / 6))
    # A frame drum on the beats.
    t = 0.0
    n = 0
    while t < seconds - 0.3:
        hit = _tone(70 if n % 4 == 0 else 110, 0.25, 18)
        _mix(out, hit, int(t * RATE), 0.35 if n % 4 == 0 else 0.18)
        t += beat
        n += 1
    # A plucked melody that walks the scale.
    step = 3
    t = 0.0
    while t < seconds - 1.0:
        step = max(0, min(len(scale) - 1, step + rng.choice([-2, -1, -1, 1, 1, 2, 0])))
        freq = tonic * 2 ** (scale[step] / 12.0)
        length = rng.choice([1, 1, 2, 0.5, 0.5]) * beat
        _mix(out, _pluck(freq, min(1.2, length * 2), rng), int(t * RATE), 0.35)
        t += length
    peak = max(1e-6, max(abs(v) for v in out))
    out = [v * 0.8 / peak for v in out]
    return _env(out, 0.05, 0.6)
