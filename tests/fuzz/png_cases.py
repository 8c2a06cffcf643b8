#!/usr/bin/python3
"""Cases for the png fuzz target.

    png_cases.py seeds DIR     writes small pictures of every colour type, bit depth, filter and
                               interlace that the decoder handles, with ancillary chunks and the
                               data split over several IDAT chunks
    png_cases.py fix FILE...   makes every chunk's CRC right in place, as the target does before
                               it feeds its input, so that a case it found can be kept
"""

import random
import struct
import sys
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
DEPTHS = {0: (1, 2, 4, 8, 16), 2: (8, 16), 3: (1, 2, 4, 8), 4: (8, 16), 6: (8, 16)}
# Where each of the seven interlace passes starts and how far it steps: x, y, dx, dy.
ADAM7 = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
         (0, 1, 1, 2))


def make_crcs(data: bytes) -> bytes:
    out = bytearray(data)
    at = 8
    while at + 12 <= len(out):
        (length,) = struct.unpack(">I", out[at : at + 4])
        if length > len(out) - at - 12:
            break
        crc = zlib.crc32(out[at + 4 : at + 8 + length])
        out[at + 8 + length : at + 12 + length] = struct.pack(">I", crc)
        at += length + 12
    return bytes(out)


def chunk(kind: bytes, body: bytes) -> bytes:
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def picture(rng: random.Random, width: int, height: int, colour: int, depth: int,
            interlaced: bool) -> bytes:
    """A picture of random rows, each with a filter of its own: any row bytes decode."""
    bits = CHANNELS[colour] * depth
    passes = ADAM7 if interlaced else ((0, 0, 1, 1),)
    rows = bytearray()
    for x0, y0, dx, dy in passes:
        w = (width - x0 + dx - 1) // dx
        h = (height - y0 + dy - 1) // dy
        if w <= 0 or h <= 0:
            continue
        for _ in range(h):
            rows.append(rng.randrange(5))
            rows += bytes(rng.randrange(256) for _ in range((w * bits + 7) // 8))
    head = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0,
                                      int(interlaced)))
    extra = chunk(b"gAMA", struct.pack(">I", 45455)) + chunk(b"tEXt", b"Comment\0seed")
    if colour == 3:
        # A palette as long as the depth can index, so that every row byte is a colour of it.
        entries = 1 << depth
        extra += chunk(b"PLTE", bytes(rng.randrange(256) for _ in range(3 * entries)))
        extra += chunk(b"tRNS", bytes(rng.randrange(256) for _ in range(entries // 2 or 1)))
    elif colour in (0, 2):
        extra += chunk(b"tRNS", bytes(2 * CHANNELS[colour]))
    data = zlib.compress(bytes(rows), 9)
    third = max(1, len(data) // 3)
    idats = b"".join(chunk(b"IDAT", data[i : i + third]) for i in range(0, len(data), third))
    return SIGNATURE + head + extra + idats + chunk(b"IEND", b"")


def seeds(folder: Path) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(19)
    for colour, depths in DEPTHS.items():
        for depth in depths:
            for interlaced in (False, True):
                # Odd sizes leave a tail after the premultiplier's blocks of pixels.
                width, height = rng.randrange(1, 12), rng.randrange(1, 10)
                name = f"c{colour}-d{depth}-{'adam7' if interlaced else 'plain'}.png"
                (folder / name).write_bytes(picture(rng, width, height, colour, depth, interlaced))


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "seeds":
        seeds(Path(sys.argv[2]))
    elif len(sys.argv) >= 3 and sys.argv[1] == "fix":
        for name in sys.argv[2:]:
            path = Path(name)
            path.write_bytes(make_crcs(path.read_bytes()))
    else:
        sys.exit(__doc__)
