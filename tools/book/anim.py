"""Key-frame animations (.sam) built from kit parts and a small library of motions.

A node's parts stand on a canvas; a section is a motion (idle, talk, react, enter, fly,
...) applied to every part for a number of frames. Motions are sampled frame by frame and
the keys that a straight line between their neighbours already gives are dropped, so the
files stay small and the movement exact.
"""

import math

from . import plist

FPS = 24
SCREEN = (615.0, 384.0)

HEADS = ('head', 'hair', 'mouth', 'beard', 'turban', 'scarf')


class PlacedPart:
    """A part on the canvas: its frame names, its centre and its size in points."""

    def __init__(self, name, frame, x, y, size, alt=None, scale=1.0):
        self.name = name
        self.frame = frame
        self.x = x
        self.y = y
        self.scale = scale
        self.size = (size[0] * scale, size[1] * scale)
        self.alt = alt or {}
        self.index = 0
        self.count = 1


def _ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * t)


def _ease_in(t):
    return t * t


def _ease_out(t):
    return 1 - (1 - t) * (1 - t)


class Pose:
    __slots__ = ('dx', 'dy', 'sx', 'sy', 'rot', 'opacity', 'frame', 'pivot')

    def __init__(self):
        self.dx = self.dy = 0.0
        self.sx = self.sy = 1.0
        self.rot = 0.0
        self.opacity = 255.0
        self.frame = None
        self.pivot = None


def _is_head(part):
    return part.name.split('_')[0] in HEADS


def _breathe(part, pose, phase, amount=1.0):
    if _is_head(part):
        pose.dy += 1.2 * amount * math.sin(phase)
    elif part.name == 'body':
        pose.sy = 1 + 0.015 * amount * math.sin(phase)
        pose.dy += (pose.sy - 1) * part.size[1] / 2
    elif part.name.startswith('arm'):
        pose.rot = 3 * amount * math.sin(phase) * (1 if part.name.endswith('l') else -1)
        pose.pivot = (part.x, part.y + part.size[1] / 2 - 3)


def _blink(part, pose, f, at):
    if 'blink' in part.alt and at <= f < at + 3:
        pose.frame = part.alt['blink']


def m_idle(part, f, n, p):
    pose = Pose()
    _breathe(part, pose, 2 * math.pi * f / n)
    _blink(part, pose, f, p.get('blink', n * 3 // 4))
    return pose


def m_talk(part, f, n, p):
    pose = Pose()
    phase = 2 * math.pi * f / n
    _breathe(part, pose, phase)
    if _is_head(part):
        pose.dy += 1.0 * math.sin(phase * 4)
        pose.rot = 2.5 * math.sin(phase * 2)
        pose.pivot = (part.x, part.y - 12)
    if 'talk' in part.alt and 4 <= f < n - 4 and (f // 3) % 3 != 2:
        pose.frame = part.alt['talk']
    if part.name == 'arm_r':
        pose.rot = -40 * math.sin(math.pi * f / n) + 8 * math.sin(phase * 3)
        pose.pivot = (part.x, part.y + part.size[1] / 2 - 3)
    _blink(part, pose, f, n // 2)
    return pose


def m_react(part, f, n, p):
    pose = Pose()
    t = f / n
    hop = math.sin(math.pi * t)
    pose.dy = p.get('height', 7) * hop
    if part.name.startswith('arm'):
        pose.rot = 60 * hop * (1 if part.name.endswith('l') else -1)
        pose.pivot = (part.x, part.y + part.size[1] / 2 - 3)
    if 'talk' in part.alt and 0.2 < t < 0.8:
        pose.frame = part.alt['talk']
    if 'blink' in part.alt and t > 0.75:
        pose.frame = part.alt['blink']
    return pose


def m_walk(part, f, n, p, offset):
    pose = Pose()
    pose.dx = offset[0]
    pose.dy = offset[1] + 2.2 * abs(math.sin(4 * math.pi * f / n))
    if part.name.startswith('arm'):
        pose.rot = 18 * math.sin(4 * math.pi * f / n) * (1 if part.name.endswith('l') else -1)
        pose.pivot = (part.x, part.y + part.size[1] / 2 - 3)
    if part.name == 'body':
        pose.rot = 2 * math.sin(4 * math.pi * f / n)
    return pose


def m_enter(part, f, n, p):
    """Walks in from off stage (`from`: the start offset) to the resting place."""
    start = p['from']
    k = 1 - _ease_out(f / (n - 1)) if n > 1 else 0
    return m_walk(part, f, n, p, (start[0] * k, start[1] * k))


def m_leave(part, f, n, p):
    end = p['to']
    k = _ease_in(f / (n - 1)) if n > 1 else 1
    return m_walk(part, f, n, p, (end[0] * k, end[1] * k))


def _flap(part, pose, f):
    if 'wing' in part.alt and (f // 3) % 2 == 0:
        pose.frame = part.alt['wing']


def m_fly(part, f, n, p):
    end = p['to']
    k = _ease_in(f / (n - 1)) if n > 1 else 1
    pose = Pose()
    pose.dx = end[0] * k
    pose.dy = end[1] * k + 4 * math.sin(math.pi * f / n)
    pose.rot = -10 * math.sin(math.pi * min(1, 2 * f / n)) if end[0] > 0 else 10 * math.sin(math.pi * min(1, 2 * f / n))
    _flap(part, pose, f)
    return pose


def m_land(part, f, n, p):
    start = p['from']
    k = 1 - _ease_out(f / (n - 1)) if n > 1 else 0
    pose = Pose()
    pose.dx = start[0] * k
    pose.dy = start[1] * k
    if f < n - 6:
        _flap(part, pose, f)
    return pose


def m_flinch(part, f, n, p):
    pose = Pose()
    s = math.sin(math.pi * f / n)
    pose.sy = 1 - 0.22 * s
    pose.sx = 1 + 0.16 * s
    pose.dy = -(1 - pose.sy) * part.size[1] / 2
    if f < n // 2:
        _flap(part, pose, f)
    return pose


def m_rest(part, f, n, p):
    pose = Pose()
    s = math.sin(2 * math.pi * f / n)
    pose.sx = 1 + 0.03 * s
    pose.sy = 1 - 0.03 * s
    pose.dy = -0.03 * s * part.size[1] / 2
    return pose


def m_sway(part, f, n, p):
    pose = Pose()
    pose.rot = p.get('amp', 2.0) * math.sin(2 * math.pi * f / n)
    pose.pivot = (part.x, part.y - part.size[1] / 2)
    return pose


def m_pulse(part, f, n, p):
    pose = Pose()
    s = 1 + p.get('amp', 0.04) * math.sin(2 * math.pi * f / n)
    pose.sx = pose.sy = s
    return pose


def m_wobble(part, f, n, p):
    pose = Pose()
    t = f / n
    pose.rot = p.get('amp', 10.0) * math.sin(3 * math.pi * t) * (1 - t)
    pose.pivot = (part.x, part.y - part.size[1] / 2)
    return pose


def m_burst(part, f, n, p):
    pose = Pose()
    t = f / (n - 1) if n > 1 else 1
    pose.opacity = 230 * math.sin(math.pi * t)
    pose.sx = pose.sy = 0.7 + 0.5 * t
    pose.rot = 25 * t
    return pose


def m_still(part, f, n, p):
    return Pose()


def m_fadeout(part, f, n, p):
    pose = Pose()
    t = f / (n - 1) if n > 1 else 1
    pose.opacity = 255 * (1 - t)
    pose.dy = p.get('amp', 0.0) * t
    return pose


def m_fadein(part, f, n, p):
    pose = Pose()
    t = f / (n - 1) if n > 1 else 1
    pose.opacity = 255 * t
    return pose


def m_drift(part, f, n, p):
    """Sand or mist that drifts across and fades in and out as it goes."""
    pose = Pose()
    t = f / (n - 1) if n > 1 else 1
    pose.dx = p.get('amp', 40.0) * t
    pose.dy = 3 * math.sin(math.pi * t)
    pose.opacity = 220 * math.sin(math.pi * t)
    return pose


def m_bob(part, f, n, p):
    pose = Pose()
    pose.dy = -p.get('amp', 4.0) * abs(math.sin(math.pi * f / n))
    return pose


def m_draw(part, f, n, p):
    pose = Pose()
    t = min(1.0, f / max(1, n * 0.4))
    pose.sx = pose.sy = 0.2 + 0.8 * _ease_out(t)
    pose.opacity = 255 * t
    return pose


def m_slides(part, f, n, p):
    """The parts take turns: each shows for its share of the section and fades across."""
    pose = Pose()
    share = n / float(part.count)
    start = part.index * share
    fade = min(12.0, share / 4)
    t = f - start
    if t < -fade or t > share + fade:
        if part.index == 0 and f > n - fade:
            t = f - n
        else:
            pose.opacity = 0
            return pose
    pose.opacity = 255 * max(0.0, min(1.0, (t + fade) / fade, (share + fade - t) / fade))
    return pose


def m_count(part, f, n, p):
    """A still count: the first `amp` parts show, the others stand faded (a strip of lives)."""
    pose = Pose()
    if part.index >= p.get('amp', part.count):
        pose.opacity = 70
    return pose


MOTIONS = {
    'idle': (m_idle, 48), 'talk': (m_talk, 60), 'react': (m_react, 20), 'enter': (m_enter, 60),
    'leave': (m_leave, 48), 'fly': (m_fly, 36), 'land': (m_land, 40), 'flinch': (m_flinch, 18),
    'rest': (m_rest, 36), 'sway': (m_sway, 96), 'pulse': (m_pulse, 48), 'wobble': (m_wobble, 24),
    'burst': (m_burst, 60), 'still': (m_still, 12), 'bob': (m_bob, 20), 'draw': (m_draw, 16),
    'fadeout': (m_fadeout, 24), 'fadein': (m_fadein, 24), 'drift': (m_drift, 96), 'slides': (m_slides, 240),
    'count': (m_count, 1),
}

# Motions whose first frame must stand off stage, and those whose last frame must.
STARTS_OFF = ('enter', 'land')
ENDS_OFF = ('leave', 'fly')


def _rotate(x, y, pivot, degrees):
    if not degrees or pivot is None:
        return x, y
    a = math.radians(degrees)  # clockwise with y upward
    px, py = pivot
    rx, ry = x - px, y - py
    return px + rx * math.cos(a) + ry * math.sin(a), py - rx * math.sin(a) + ry * math.cos(a)


def number(parts):
    for i, part in enumerate(parts):
        part.index, part.count = i, len(parts)
    return parts


def sample(part, motion, frames, params):
    func = MOTIONS[motion][0]
    keys = []
    for f in range(frames):
        pose = func(part, f, frames, params)
        x, y = _rotate(part.x, part.y, pose.pivot, pose.rot)
        keys.append([f, x + pose.dx, y + pose.dy, pose.sx * part.scale, pose.sy * part.scale, pose.rot,
                     max(0, min(255, int(round(pose.opacity)))), pose.frame or part.frame])
    return keys


def _between(a, b, c):
    """True when key b lies on the straight line from a to c (and shows a's frame)."""
    if b[7] != a[7] or c[7] != a[7]:
        return False
    span = c[0] - a[0]
    t = (b[0] - a[0]) / span
    for i in range(1, 7):
        if abs(a[i] + (c[i] - a[i]) * t - b[i]) > (0.6 if i == 6 else 0.02):
            return False
    return True


def thin(keys):
    if len(keys) <= 2:
        return keys
    out = [keys[0]]
    for i in range(1, len(keys) - 1):
        if not _between(out[-1], keys[i], keys[i + 1]):
            out.append(keys[i])
    out.append(keys[-1])
    return out


def _key(k, name_changed):
    row = [k[0], round(k[1], 2), round(k[2], 2), round(k[3], 4), round(k[4], 4), round(k[5], 2), int(k[6])]
    row = [row[0]] + [float(v) for v in row[1:6]] + [row[6]]
    if name_changed:
        row.append(k[7])
    return row


def section(name, parts, motion, frames, params):
    out_parts = []
    for part in parts:
        keys = thin(sample(part, motion, frames, params))
        rows = []
        shown = None
        for k in keys:
            rows.append(_key(k, k[7] != shown))
            shown = k[7]
        out_parts.append({'frame': part.frame, 'keys': rows})
    return {'name': name, 'frames': frames, 'parts': out_parts}


def sam(canvas, sections):
    return plist.dumps({'canvas': [float(canvas[0]), float(canvas[1])], 'fps': FPS, 'sections': sections})


def bounds_at(parts, motion, frames, params, frame):
    """The rectangle that the parts cover on the canvas at one frame of a motion."""
    x0 = y0 = float('inf')
    x1 = y1 = float('-inf')
    for part in parts:
        k = sample(part, motion, frames, params)[frame]
        hw = part.size[0] / part.scale * abs(k[3]) / 2
        hh = part.size[1] / part.scale * abs(k[4]) / 2
        x0, x1 = min(x0, k[1] - hw), max(x1, k[1] + hw)
        y0, y1 = min(y0, k[2] - hh), max(y1, k[2] + hh)
    return x0, y0, x1, y1
