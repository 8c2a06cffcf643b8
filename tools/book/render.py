"""Renders kit pieces with rsvg-convert and packs them into sprite sheets.

Runs inside the worker processes: every function here takes plain data (SVG texts,
names, scales) so that a task can be sent to the pool.
"""

import io
import os
import struct
import subprocess
import zlib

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
    """Writes an RGBA PNG whose rows are all unfiltered (filter type 0).

    The library decodes a scene's sheets while the scene is built, and undoing PNG's row
    filters is a quarter of that decoding; our flat-coloured art with its wide transparent
    gaps compresses as small without them, so the files cost nothing more to ship."""
    image = image if image.mode == 'RGBA' else image.convert('RGBA')
    width, height = image.size
    pixels = image.tobytes()
    stride = width * 4
    rows = b''.join(b'\0' + pixels[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    data = (b'\x89PNG\r\n\x1a\n' + _chunk(b'IHDR', header) + _chunk(b'IDAT', zlib.compress(rows, 6)) +
            _chunk(b'IEND', b''))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def _chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def build_image(out_dir, rel, svg, scale):
    save_png(rasterise(svg, scale), os.path.join(out_dir, rel))


def _pack(sizes):
    """Packs the rectangles into the smallest sheet found: a skyline packing, tallest first,
    tried at every width from the widest rectangle up to the square power of two that holds
    them all. Returns the sheet size and each rectangle's place.

    A smaller sheet is less to decode and upload each time a scene is built."""
    if not sizes:
        return (1, 1), []
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    widest = max(w for w, _ in sizes) + PADDING
    limit = 64
    while limit < widest or limit * limit < area * 1.15:
        limit *= 2
    best = None
    for width in range(widest, limit + 1, 16):
        height, places = _skyline(sizes, order, width)
        if best is None or width * height < best[0] * best[1]:
            best = (width, height, places)
    width, height, places = best
    return (width, max(height, 1)), places


def _skyline(sizes, order, width):
    """Places each rectangle (with its padding) where its top stays lowest, leftmost on a
    tie, on the skyline of those placed before it. Returns the height used and the places."""
    sky = [[0, 0, width]]  # segments of the skyline: x, height, length
    places = [None] * len(sizes)
    for i in order:
        w, h = sizes[i][0] + PADDING, sizes[i][1] + PADDING
        best = None
        for start, (x, _, _) in enumerate(sky):
            if x + w > width:
                break
            top, covered, k = 0, 0, start
            while covered < w:
                top = max(top, sky[k][1])
                covered += sky[k][2]
                k += 1
            if best is None or (top, x) < (best[0], best[1]):
                best = (top, x, start)
        top, x, start = best
        places[i] = (x, top)
        # The new segment replaces what it covers; a segment it covers partly keeps the rest.
        end = x + w
        k = start
        while k < len(sky) and sky[k][0] < end:
            seg_end = sky[k][0] + sky[k][2]
            if seg_end > end:
                sky[k] = [end, sky[k][1], seg_end - end]
                break
            del sky[k]
        sky.insert(start, [x, top + h, w])
        merged = []
        for seg in sky:
            if merged and merged[-1][1] == seg[1]:
                merged[-1][2] += seg[2]
            else:
                merged.append(seg)
        sky = merged
    return max(s[1] for s in sky), places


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
