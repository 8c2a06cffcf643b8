"""Renders kit pieces with rsvg-convert and packs them into sprite sheets.

Runs inside the worker processes: every function here takes plain data (SVG texts,
names, scales) so that a task can be sent to the pool.
"""

import io
import os
import subprocess

from PIL import Image

from . import plist

PADDING = 2


def rasterise(svg, scale):
    """PNG of one SVG text at a zoom factor (points -> pixels)."""
    result = subprocess.run(['rsvg-convert', '--zoom', str(scale), '--format', 'png'],
                            input=svg.encode('utf-8'), capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError('rsvg-convert: %s' % result.stderr.decode('utf-8', 'replace').strip())
    image = Image.open(io.BytesIO(result.stdout))
    image.load()
    return image.convert('RGBA')


def save_png(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.tmp'
    image.save(tmp, format='PNG', compress_level=6)
    os.replace(tmp, path)


def build_image(out_dir, rel, svg, scale):
    save_png(rasterise(svg, scale), os.path.join(out_dir, rel))


def _pack(sizes):
    """Shelf packing, tallest first; returns the sheet size and each rectangle's place."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    widest = max((w for w, _ in sizes), default=1) + PADDING
    width = 64
    while width < widest or width * width < area * 1.15:
        width *= 2
    places = [None] * len(sizes)
    x = y = shelf = 0
    for i in order:
        w, h = sizes[i]
        if x + w + PADDING > width:
            x = 0
            y += shelf
            shelf = 0
        places[i] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h + PADDING)
    height = y + shelf
    return (width, max(height, 1)), places


def build_sheet(out_dir, plist_rel, png_rel, frames, scale):
    """frames: list of (frame name, svg text). Writes the PNG and the sheet list."""
    images = []
    for name, svg in frames:
        full = rasterise(svg, scale)
        box = full.getbbox() or (0, 0, 1, 1)
        images.append((name, full.size, box, full.crop(box)))
    (width, height), places = _pack([im.size for _, _, _, im in images])
    sheet = Image.new('RGBA', (width, height), (0, 0, 0, 0))
    entries = {}
    for (name, size, box, image), (x, y) in sorted(zip(images, places), key=lambda item: item[0][0]):
        sheet.paste(image, (x, y))
        # Offset: the trimmed centre from the untrimmed centre, in pixels, y upward.
        ox = (box[0] + box[2]) / 2.0 - size[0] / 2.0
        oy = size[1] / 2.0 - (box[1] + box[3]) / 2.0
        entries[name] = {
            'rect': [x, y, image.size[0], image.size[1]],
            'offset': [float(ox), float(oy)],
            'size': [size[0], size[1]],
        }
    save_png(sheet, os.path.join(out_dir, png_rel))
    data = plist.dumps({'texture': os.path.basename(png_rel), 'frames': entries})
    path = os.path.join(out_dir, plist_rel)
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)
