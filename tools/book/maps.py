"""The games' tile maps: a map is drawn as a grid of letters in content/maps/, and comes out
as one TMX file with its tileset image in each asset set, since tile sizes are in pixels.

A description names the tile size in points, the tiles (a kit piece and the tileset
properties the game reads), what each letter puts into each layer, the layers in drawing
order (hidden ones too) and the objects that letters mark. The checks are the ones the
game's code relies on and does not test itself: a walled border, every coin reachable from
the spawn point, a dog start far enough from it.

An isometric map ("orientation: isometric") has tiles of a width and a height ("tile: [32,
16]"), column 0 along the upper right edge and row 0 along the upper left one; its objects
may also stand at points of their own ("points": name -> [x, y] in points, y upward from the
map's bottom edge), and its check asks that the exit tiles be reachable from a start tile
over tiles that the blocking layer leaves empty, stepping to any of the eight neighbours.
"""

import math
import os
from xml.sax.saxutils import quoteattr

from .engine import Task, data_task, digest
from .errors import Checker
from . import render
from .kit import compose

VERSION = 'maps-1'


class MapOut:
    def __init__(self):
        self.files = []  # (set-relative path, kind of task, args)


def read_map(path, data, kit, sets):
    """The tasks' inputs for one map: for each asset set, the TMX text and the tileset SVG."""
    c = Checker(path)
    c.only(data, {'about', 'map', 'in', 'tile', 'tiles', 'legend', 'layers', 'hidden', 'objects',
                  'layout', 'checks', 'orientation', 'points'}, 'the map')
    rel = c.get(data, 'map', str, 'the map')
    kind = c.get(data, 'in', str, 'the map', 'episodes')
    orientation = c.get(data, 'orientation', str, 'the map', 'orthogonal')
    if orientation not in ('orthogonal', 'isometric'):
        c.fail('the orientation is "orthogonal" or "isometric"')
    iso = orientation == 'isometric'
    if iso:
        size = c.get(data, 'tile', list, 'the map')
        if len(size) != 2 or not all(isinstance(v, int) for v in size):
            c.fail('an isometric map\'s tile is [width, height] in whole points')
        tile_w, tile_h = size
    else:
        tile_w = tile_h = c.get(data, 'tile', int, 'the map')
    tile = tile_w
    if tile_w <= 0 or tile_h <= 0 or tile_w % 2 or tile_h % 2:
        c.fail('the tile size must be an even number of points, so that tile centres are whole')
    tiles = c.get(data, 'tiles', dict, 'the map')
    names = list(tiles)
    pieces = []
    for name in names:
        spec = tiles[name]
        c.only(spec, {'art', 'properties'}, 'tile "%s"' % name)
        piece = kit.need(c.get(spec, 'art', str, 'tile "%s"' % name), path)
        if piece.size != (float(tile_w), float(tile_h)):
            c.fail('tile "%s": the piece %s is %gx%g points, the map\'s tiles %dx%d'
                   % (name, piece.name, piece.size[0], piece.size[1], tile_w, tile_h))
        pieces.append(piece)
    layers = c.get(data, 'layers', list, 'the map')
    hidden = set(c.get(data, 'hidden', list, 'the map', []))
    legend = c.get(data, 'legend', dict, 'the map')
    rows = [r for r in c.get(data, 'layout', str, 'the map').split('\n') if r.strip()]
    height = len(rows)
    width = max(len(r) for r in rows)
    if any(len(r) != width for r in rows):
        c.fail('every row of the layout must be %d letters long' % width)
    grid = {layer: [[0] * width for _ in range(height)] for layer in layers}
    objects = []
    for y, row in enumerate(rows):
        for x, letter in enumerate(row):
            if letter not in legend:
                c.fail('row %d: the letter "%s" is not in the legend' % (y + 1, letter))
            for key, value in legend[letter].items():
                if key == 'object':
                    objects.append((value, x, y))
                    continue
                if key not in grid:
                    c.fail('legend "%s": no layer "%s"' % (letter, key))
                if value not in names:
                    c.fail('legend "%s": no tile "%s"' % (letter, value))
                grid[key][y][x] = names.index(value) + 1
    group = c.get(data, 'objects', str, 'the map', 'Objects')
    points = []
    for name, at in c.get(data, 'points', dict, 'the map', {}).items():
        if not isinstance(at, list) or len(at) != 2 or not all(isinstance(v, (int, float)) for v in at):
            c.fail('point "%s" must be [x, y] in points' % name)
        points.append((name, float(at[0]), float(at[1])))
    if iso:
        check_iso(c, data.get('checks', {}), grid, width, height)
    else:
        check_play(c, data.get('checks', {}), grid, tiles, names, objects, width, height, tile)

    tileset_svg = compose([(kit.svg(p.name, {}, path), p.size, tile_w * (i + 0.5), tile_h / 2)
                           for i, p in enumerate(pieces)], (tile_w * len(pieces), float(tile_h)))
    folder, _, file = rel.rpartition('/')
    image = file.rsplit('.', 1)[0] + '_tiles.png'
    out = []
    for set_name, scale in sets:
        tmx = tmx_text(width, height, tile * scale, names, tiles, image, layers, hidden, grid, group,
                       objects, tile, scale, orientation, tile_h * scale, points)
        out.append((set_name, scale, rel, tmx, (folder + '/' if folder else '') + image, tileset_svg))
    return kind, out


def check_play(c, checks, grid, tiles, names, objects, width, height, tile):
    c.only(checks, {'walls', 'walk', 'coins', 'spawn', 'far'}, 'the map checks')
    if not checks:
        return
    walk = grid[checks['walk']]
    prop = checks.get('walkable', 'Navigable')

    def open_at(x, y):
        gid = walk[y][x]
        return gid and tiles[names[gid - 1]].get('properties', {}).get(prop) == 'True'

    if checks.get('walls'):
        for x in range(width):
            for y in (0, height - 1):
                if open_at(x, y):
                    c.fail('the border is open at column %d, row %d' % (x, y))
        for y in range(height):
            for x in (0, width - 1):
                if open_at(x, y):
                    c.fail('the border is open at column %d, row %d' % (x, y))
    spawn = [(x, y) for name, x, y in objects if name == checks.get('spawn')]
    if len(spawn) != 1:
        c.fail('the map needs exactly one "%s"' % checks.get('spawn'))
    sx, sy = spawn[0]
    if not open_at(sx, sy):
        c.fail('the spawn point stands on no path')
    seen, todo = {(sx, sy)}, [(sx, sy)]
    while todo:
        x, y = todo.pop()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and open_at(nx, ny):
                seen.add((nx, ny))
                todo.append((nx, ny))
    if 'coins' in checks:
        coins = grid[checks['coins']]
        for y in range(height):
            for x in range(width):
                if coins[y][x] and (x, y) not in seen:
                    c.fail('the coin at column %d, row %d cannot be reached from the spawn point' % (x, y))
    if 'far' in checks:
        # A dog's start is drawn off the last column and row, farther than this from the sheep.
        far = [(x, y) for (x, y) in seen if x < width - 1 and y < height - 1
               and math.hypot((x - sx) * tile, (y - sy) * tile) > checks['far']]
        if not far:
            c.fail('no path lies farther than %g points from the spawn point' % checks['far'])


def check_iso(c, checks, grid, width, height):
    c.only(checks, {'blocked', 'start', 'exit'}, 'the map checks')
    if not checks:
        return
    blocked = grid[checks['blocked']]
    sx, sy = checks['start']
    if blocked[sy][sx]:
        c.fail('the start tile is blocked')
    row, (first, last) = checks['exit']['row'], checks['exit']['columns']
    seen, todo = {(sx, sy)}, [(sx, sy)]
    while todo:
        x, y = todo.pop()
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and not blocked[ny][nx]:
                    seen.add((nx, ny))
                    todo.append((nx, ny))
    if not any((col, row) in seen for col in range(first, last + 1)):
        c.fail('no exit tile of row %d can be reached from the start tile' % row)


def tmx_text(width, height, px, names, tiles, image, layers, hidden, grid, group, objects, tile, scale,
             orientation='orthogonal', py=None, points=()):
    py = px if py is None else py
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.10" orientation="%s" renderorder="right-down" width="%d" height="%d" '
           'tilewidth="%d" tileheight="%d" infinite="0">' % (orientation, width, height, px, py),
           ' <tileset firstgid="1" name="tiles" tilewidth="%d" tileheight="%d" tilecount="%d" columns="%d">'
           % (px, py, len(names), len(names)),
           '  <image source=%s width="%d" height="%d"/>' % (quoteattr(image.rpartition('/')[2]),
                                                           px * len(names), py)]
    for i, name in enumerate(names):
        props = tiles[name].get('properties', {})
        if not props:
            continue
        out.append('  <tile id="%d">' % i)
        out.append('   <properties>')
        for key, value in sorted(props.items()):
            out.append('    <property name=%s value=%s/>' % (quoteattr(str(key)), quoteattr(str(value))))
        out.append('   </properties>')
        out.append('  </tile>')
    out.append(' </tileset>')
    for n, layer in enumerate(layers):
        visible = '' if layer not in hidden else ' visible="0"'
        out.append(' <layer id="%d" name=%s width="%d" height="%d"%s>' % (n + 1, quoteattr(layer), width, height,
                                                                          visible))
        out.append('  <data encoding="csv">')
        rows = [','.join(str(v) for v in row) for row in grid[layer]]
        out.append(',\n'.join(rows))
        out.append('</data>')
        out.append(' </layer>')
    out.append(' <objectgroup id="%d" name=%s>' % (len(layers) + 1, quoteattr(group)))
    for i, (name, x, y) in enumerate(objects):
        # A point a few points inside the tile's top-left corner, in pixels, y downward.
        out.append('  <object id="%d" name=%s x="%d" y="%d"/>' % (i + 1, quoteattr(name), (x * tile + 4) * scale,
                                                                   (y * tile + 4) * scale))
    for i, (name, x, y) in enumerate(points):
        # A point of its own: pixels, y downward from the top of the map's tile rows.
        out.append('  <object id="%d" name=%s x="%g" y="%g"/>' % (len(objects) + i + 1, quoteattr(name),
                                                                   x * scale, height * py - y * scale))
    out.append(' </objectgroup>')
    out.append('</map>')
    return ('\n'.join(out) + '\n').encode('utf-8')


def add_maps(book, produce, files, sets, load_yaml):
    for file in files:
        path = os.path.join(book.content, 'maps', file)
        kind, per_set = read_map(path, load_yaml(path), book.kit, sets)
        for set_name, scale, rel, tmx, image_rel, svg in per_set:
            tmx_out = book.place(kind, rel, set_name)
            book.emit(produce, data_task(tmx_out, tmx, name='map %s/%s' % (set_name, rel)), kind, set_name)
            png_out = book.place(kind, image_rel, set_name)
            book.emit(produce, Task('tiles %s/%s' % (set_name, image_rel), digest(VERSION, 'tiles', svg, scale),
                                    [png_out], render.build_image, (png_out, svg, scale)), kind, set_name)
