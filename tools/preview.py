#!/usr/bin/python3
"""Draws a still of a built scene, to look at the art without the engine.

    /usr/bin/python3 tools/preview.py SCENE [--set hd] [--section NODE=SECTION] [--frame N] [-o FILE.png]
    /usr/bin/python3 tools/preview.py --kit        (every piece of the kit)

The still shows the scene's resting framing: the level's sprites where the level puts
them and every node at its place, on the first frame of its first section (or of the
section given). Nodes are drawn in the order of the description, sorted by their "z".
"""

import argparse
import os
import plistlib
import sys

import yaml
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCALES = {'sd': 1, 'hd': 2, 'ipadhd': 4}
W, H = 615, 384


class Frames:
    def __init__(self, folders):
        self.folders = folders
        self.frames = {}

    def load(self, sheet):
        for folder in self.folders:
            path = os.path.join(folder, sheet)
            if os.path.exists(path):
                with open(path, 'rb') as f:
                    data = plistlib.load(f)
                image = Image.open(os.path.join(folder, data['texture'])).convert('RGBA')
                for name, fr in data['frames'].items():
                    x, y, w, h = fr['rect']
                    self.frames[name] = (image.crop((x, y, x + w, y + h)), fr.get('offset', [0, 0]),
                                         fr.get('size', [w, h]))
                return
        raise SystemExit('no sheet %s' % sheet)


def blit(canvas, frames, name, x, y, sx=1.0, sy=1.0, rot=0.0, opacity=255, flip=False, scale=2):
    image, offset, size = frames.frames[name]
    if flip:
        image = image.transpose(Image.FLIP_LEFT_RIGHT)
        offset = [-offset[0], offset[1]]
    w = max(1, int(round(image.size[0] * abs(sx))))
    h = max(1, int(round(image.size[1] * abs(sy))))
    im = image.resize((w, h), Image.LANCZOS)
    if sx < 0:
        im = im.transpose(Image.FLIP_LEFT_RIGHT)
    if rot:
        im = im.rotate(-rot, expand=True, resample=Image.BICUBIC)
    if opacity < 255:
        alpha = im.getchannel('A').point(lambda a: a * opacity // 255)
        im.putalpha(alpha)
    cx = x * scale + offset[0] * sx
    cy = (H - y) * scale - offset[1] * sy
    canvas.alpha_composite(im, (int(round(cx - im.size[0] / 2)), int(round(cy - im.size[1] / 2))))


def key_at(keys, frame):
    shown = prev_shown = None
    prev = None
    for k in keys:
        if len(k) > 7:
            shown = k[7]
        if k[0] >= frame:
            if prev is None or k[0] == frame:
                return k[:7], shown
            t = (frame - prev[0]) / float(k[0] - prev[0])
            return [prev[i] + (k[i] - prev[i]) * t for i in range(7)], prev_shown
        prev = k
        prev_shown = shown
    return None, None


def draw_bubble(canvas, desc, base, args, scale):
    """The positioned bubble of a chapter's first sub-text, drawn roughly as the engine
    builds it from the bubble pieces (corners and edges of 18 points, arrow 16 x 14)."""
    from PIL import ImageDraw, ImageFont
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from book.book import Book
    book = Book(os.path.join(ROOT, 'content'))
    number = int(desc['scene'][1:3]) if desc['scene'].startswith('E') else 1
    folder = os.path.join(base, 'Episodes', 'Episode%02d' % number)
    with open(os.path.join(folder, 'episode%02d.plist' % number), 'rb') as f:
        scenes = plistlib.load(f)['Scenes']
    with open(os.path.join(folder, 'episode%02d_%s.plist' % (number, args.lang)), 'rb') as f:
        texts = plistlib.load(f)
    g, i = next((g, i) for g, group in enumerate(scenes) for i, key in enumerate(group) if key == desc['key'])
    entry = texts['Text'][g][i][args.chapter]
    draw = ImageDraw.Draw(canvas)
    for arrow in texts['TouchArrow'][g]:
        x, y = arrow['position']['x'], arrow['position']['y']
        draw.polygon([((x - 6) * scale, (H - y - 8) * scale), ((x + 6) * scale, (H - y - 8) * scale),
                      (x * scale, (H - y + 8) * scale)], fill=(233, 162, 59))
    if 'subText' not in entry or 'bubble' not in entry['subText'][0]:
        return
    sub = entry['subText'][0]
    width, height = book.measure(sub['text'], args.lang, 150)
    bw, bh = width - 20 + 36, height - 20 + 36
    pos = sub['bubble']['position']
    x0, y1 = pos['x'], pos['y']
    box = [x0 * scale, (H - y1 - bh) * scale, (x0 + bw) * scale, (H - y1) * scale]
    draw.rounded_rectangle(box, radius=18 * scale, fill=(255, 250, 240))
    d = sub['bubble']['arrowDirection']
    ax = x0 + (18 + 8 if d == 0 else bw - 26)
    tip = ax - 3.2 if d == 0 else ax + 3.2
    draw.polygon([((ax - 8) * scale, (H - y1 - 4) * scale), ((ax + 8) * scale, (H - y1 - 4) * scale),
                  (tip * scale, (H - y1 + 10) * scale)], fill=(255, 250, 240))
    font = ImageFont.truetype(book.fonts[book.bubble_font[args.lang]],
                              int(book.words['FontSize'][args.lang]['Bubble']) * scale)
    words, lines, line = sub['text'].split(), [], ''
    for word in words:
        trial = (line + ' ' + word).strip()
        if font.getlength(trial) > 150 * scale and line:
            lines.append(line)
            line = word
        else:
            line = trial
    lines.append(line)
    asc, desc_ = font.getmetrics()
    top = (H - y1 - bh / 2) * scale - len(lines) * (asc + desc_) / 2
    for n, text in enumerate(lines):
        tw = font.getlength(text)
        draw.text(((x0 + bw / 2) * scale - tw / 2, top + n * (asc + desc_)), text, font=font, fill=(107, 49, 49))


def kit_sheet(out):
    """Every piece of the kit side by side, with its name."""
    from PIL import ImageDraw
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from book.kit import Kit
    from book.render import rasterise
    kit = Kit(os.path.join(ROOT, 'content', 'kit'))
    tiles = []
    for name in sorted(kit.pieces):
        image = rasterise(kit.svg(name, {}, 'kit'), 2)
        image.thumbnail((180, 150))
        tiles.append((name, image))
    cols = 8
    rows = (len(tiles) + cols - 1) // cols
    sheet = Image.new('RGBA', (cols * 190, rows * 175), (236, 226, 206, 255))
    draw = ImageDraw.Draw(sheet)
    for i, (name, image) in enumerate(tiles):
        x, y = (i % cols) * 190 + 5, (i // cols) * 175 + 5
        sheet.alpha_composite(image, (x + (180 - image.size[0]) // 2, y + (150 - image.size[1]) // 2))
        draw.text((x, y + 152), name, fill=(90, 50, 40))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sheet.convert('RGB').save(out)
    print(out)


def main():
    if sys.argv[1:2] == ['--kit']:
        return kit_sheet(os.path.join(ROOT, 'build', 'book', 'preview', 'kit.png'))
    ap = argparse.ArgumentParser()
    ap.add_argument('scene')
    ap.add_argument('--set', default='hd')
    ap.add_argument('--out', default=os.path.join(ROOT, 'build', 'book'))
    ap.add_argument('--section', action='append', default=[])
    ap.add_argument('--frame', type=int, default=0)
    ap.add_argument('--lang', default='en')
    ap.add_argument('--state', type=int, help='draw the level camera state N (from 1) of the description')
    ap.add_argument('--hide', action='append', default=[], help='leave out this node')
    ap.add_argument('--chapter', type=int, help='draw the bubble of this chapter\'s first line')
    ap.add_argument('-o', '--output')
    args = ap.parse_args()
    path = os.path.join(ROOT, 'content', 'scenes', args.scene + '.yaml')
    base = os.path.join(args.out, 'episodes', 'assets')
    if not os.path.exists(path):
        path = os.path.join(ROOT, 'content', 'screens', args.scene + '.yaml')
        with open(os.path.join(ROOT, 'content', 'book.yaml'), encoding='utf-8') as f:
            kind = yaml.safe_load(f)['screens'][args.scene]
        base = os.path.join(args.out, 'package' if kind == 'package' else kind + '/assets')
    with open(path, encoding='utf-8') as f:
        desc = yaml.safe_load(f)
    scale = SCALES[args.set]
    frames = Frames([os.path.join(base, args.set), os.path.join(args.out, 'package', args.set)])
    skip = set(args.hide)
    canvas = Image.new('RGBA', (W * scale, H * scale), (40, 40, 40, 255))
    name = desc.get('scene') or desc['screen']
    camera = desc.get('level', {}).get('camera', {})
    states = camera.get('states', [])
    rest = next((st for st in states if st.get('rest')), {'parallax': [0, 0], 'scale': 1, 'layer': [0, 0]})
    state = states[args.state - 1] if args.state else rest
    drop = camera.get('drop', 0)
    para_y = state['parallax'][1]
    s_cam = state['scale']
    lay = state['layer']

    def screen(x, y, layer_xy=True):
        # Layer coordinates to the screen: the layer scales about its centre.
        return (lay[0] + W / 2 + (x - W / 2) * s_cam, lay[1] + H / 2 + (y - H / 2) * s_cam)

    def to_layer_from_rest(x, y, ratio):
        # A node's place at the rest state, moved back along the parallax by its ratio.
        lx = x - rest['layer'][0]
        ly = y - rest['layer'][1] - ratio * (rest['parallax'][1] - para_y)
        return lx, ly
    level = os.path.join(base, desc.get('level', {}).get('file', name + '.plhs'))
    if os.path.exists(level):
        with open(level, 'rb') as f:
            doc = plistlib.load(f)
        for sheet in doc['sheets']:
            frames.load(sheet)
        for layer in doc['layers']:
            items = []
            for i, child in enumerate(layer['children']):
                items.append((child.get('z', 0), i, child))
            for _, _, child in sorted(items, key=lambda t: (t[0], t[1])):
                kids = child['children'] if child['kind'] == 'parallax' else [child]
                for sp in kids:
                    sc = sp.get('scale', [1, 1])
                    x, y = sp['position']
                    if child['kind'] == 'parallax':
                        r = sp.get('ratio', [1, 1])[1]
                        y = y - (r - 1) * drop + r * para_y
                    x, y = screen(x, y)
                    blit(canvas, frames, sp['frame'], x, y, sc[0] * s_cam, sc[1] * s_cam,
                         sp.get('rotation', 0), sp.get('opacity', 255), sp.get('flipX', False), scale)
    for sheet in desc.get('sheets', {}):
        frames.load(sheet)
    chosen = dict(s.split('=', 1) for s in args.section)
    nodes = list(desc.get('nodes', {}).items())
    nodes.sort(key=lambda item: item[1].get('z', 0))
    folder = desc['folder']
    for node_name, node in nodes:
        if node_name in skip:
            continue
        path = os.path.join(base, folder, args.lang if node.get('voiced') else '', node['file'] + '.sam')
        with open(path, 'rb') as f:
            sam = plistlib.load(f)
        section = chosen.get(node_name) or sam['sections'][0]['name']
        sec = next(s for s in sam['sections'] if s['name'] == section)
        shift = node.get('shift', [0, 0])
        ox = W / 2 + shift[0] - sam['canvas'][0] / 2
        oy = H / 2 + shift[1] - sam['canvas'][1] / 2
        ratio = node.get('ratio', 1)
        for part in sec['parts']:
            k, shown = key_at(part['keys'], min(args.frame, sec['frames'] - 1))
            if k is None:
                continue
            x, y = screen(*to_layer_from_rest(ox + k[1], oy + k[2], ratio))
            blit(canvas, frames, shown or part['frame'], x, y, k[3] * s_cam, k[4] * s_cam, k[5], int(k[6]),
                 False, scale)
    if args.chapter is not None:
        draw_bubble(canvas, desc, base, args, scale)
    out = args.output or os.path.join(args.out, 'preview', '%s_%s%s.png' % (
        args.scene, args.set, '_state%d' % args.state if args.state else ''))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    canvas.convert('RGB').save(out)
    print(out)


if __name__ == '__main__':
    sys.exit(main())
