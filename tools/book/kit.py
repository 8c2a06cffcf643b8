"""The shared art kit: SVG pieces in content/kit/, a palette, and figures built from pieces.

A piece is one SVG file whose viewBox is its size in points. Its colours are the default
colours of palette roles ("skin", "shirt", ...); a look replaces a role's default colour by
a named colour of the palette, so one drawing serves every child, man or jar of the book.
A figure is a list of parts: a piece, where its centre stands from the figure's feet, and
the alternative pieces (blinking eyes, open mouth) that animations switch to.
"""

import os
import re

import yaml

from .errors import BookError, Checker


def has_arabic(text):
    """Whether the text holds a letter of the Arabic block."""
    return any('\u0600' <= ch <= '\u06ff' for ch in text)

VIEWBOX = re.compile(r'viewBox="\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*"')


class Piece:
    def __init__(self, name, path, svg, size):
        self.name = name
        self.path = path
        self.svg = svg
        self.size = size


class Part:
    def __init__(self, name, piece, at, alt):
        self.name = name
        self.piece = piece
        self.at = at
        self.alt = alt  # role ("blink", "talk", "wing") -> piece name


class Figure:
    def __init__(self, name, parts, height, kind):
        self.name = name
        self.parts = parts
        self.height = height
        self.kind = kind


class Kit:
    def __init__(self, folder):
        self.folder = folder
        palette_path = os.path.join(folder, 'palette.yaml')
        kit_path = os.path.join(folder, 'kit.yaml')
        palette = _load(palette_path)
        check = Checker(palette_path)
        self.colours = {k: str(v).lower() for k, v in check.get(palette, 'colours', dict, 'palette').items()}
        self.roles = {}
        for role, colour in check.get(palette, 'roles', dict, 'palette').items():
            colour = str(colour)
            if colour not in self.colours:
                check.fail('role "%s" uses the unknown colour "%s"' % (role, colour))
            self.roles[role] = self.colours[colour]
        defaults = list(self.roles.values())
        if len(set(defaults)) != len(defaults):
            check.fail('two roles share one default colour; each role needs its own')
        self.pieces = {}
        for file in sorted(os.listdir(folder)):
            if file.endswith('.svg'):
                path = os.path.join(folder, file)
                with open(path, encoding='utf-8') as f:
                    svg = f.read()
                match = VIEWBOX.search(svg)
                if not match:
                    raise BookError(path, 'the piece needs a viewBox="0 0 W H" (its size in points)')
                name = file[:-4]
                self.pieces[name] = Piece(name, path, svg, (float(match.group(1)), float(match.group(2))))
        self.figures = {}
        kit = _load(kit_path)
        check = Checker(kit_path)
        for fname, fig in check.get(kit, 'figures', dict, 'kit').items():
            where = 'figure "%s"' % fname
            check.only(fig, {'kind', 'height', 'parts'}, where)
            parts = []
            for part in check.get(fig, 'parts', list, where):
                pwhere = '%s part' % where
                check.only(part, {'name', 'piece', 'at', 'blink', 'talk', 'wing'}, pwhere)
                pname = check.get(part, 'name', str, pwhere)
                piece = check.get(part, 'piece', str, pwhere)
                self.need(piece, kit_path)
                alt = {}
                for role in ('blink', 'talk', 'wing'):
                    if role in part:
                        alt[role] = check.get(part, role, str, pwhere)
                        self.need(alt[role], kit_path)
                parts.append(Part(pname, piece, check.point(part, 'at', pwhere), alt))
            self.figures[fname] = Figure(fname, parts, check.get(fig, 'height', float, where),
                                         check.get(fig, 'kind', str, where))

    def need(self, piece, path):
        if piece not in self.pieces:
            raise BookError(path, 'no kit piece "%s" (no %s.svg in content/kit)' % (piece, piece))
        return self.pieces[piece]

    def svg(self, piece, look, path):
        """The SVG text of a piece with the look's colours put in."""
        text = self.need(piece, path).svg
        for role, colour in sorted(look.items()):
            if role not in self.roles:
                raise BookError(path, 'the look names the unknown colour role "%s"' % role)
            if colour not in self.colours:
                raise BookError(path, 'the look gives "%s" the unknown colour "%s"' % (role, colour))
            text = re.sub(re.escape(self.roles[role]), self.colours[colour], text, flags=re.I)
        return text


def _load(path):
    try:
        with open(path, encoding='utf-8') as f:
            return yaml.safe_load(f)
    except OSError as error:
        raise BookError(path, 'cannot be read (%s)' % error.strerror)
    except yaml.YAMLError as error:
        raise BookError(path, 'is not valid YAML (%s)' % str(error).replace('\n', ' '))


def compose(layers, size):
    """One SVG of several pieces: layers are (svg text, piece size, centre x, centre y)
    with y upward from the lower-left corner of a canvas of `size` points."""
    w, h = size
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">'
           % (w, h, w, h)]
    for svg, (pw, ph), cx, cy in layers:
        inner = re.sub(r'<\?xml[^>]*\?>', '', svg).strip()
        x = cx - pw / 2
        y = h - (cy + ph / 2)
        out.append('<g transform="translate(%g %g)">%s</g>' % (x, y, _sized(inner, pw, ph)))
    out.append('</svg>')
    return '\n'.join(out)


def _sized(svg, w, h):
    # Give the nested root an explicit size so that it draws at its viewBox scale.
    return re.sub(r'<svg\b', '<svg width="%g" height="%g"' % (w, h), _strip_size(svg), count=1)


def _strip_size(svg):
    head, rest = svg.split('>', 1)
    head = re.sub(r'\s(width|height)="[^"]*"', '', head)
    return head + '>' + rest


def flipped(svg, size):
    """The piece mirrored left to right (figures that face the other way)."""
    w, h = size
    inner = re.sub(r'<\?xml[^>]*\?>', '', svg).strip()
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">'
            '<g transform="translate(%g 0) scale(-1 1)">%s</g></svg>'
            % (w, h, w, h, w, _sized(inner, w, h)))


def with_lines(svg, size, lines, colour='#6b3124'):
    """The piece with lines of text centred on it, one under the other: Arabic lines in
    KacstPen, others in Linux Biolinum. Used for ornamental panels that carry a line of
    the tale in both languages."""
    from xml.sax.saxutils import escape
    w, h = size
    step = h * 0.62 / max(1, len(lines))
    top = h / 2 - step * (len(lines) - 1) / 2
    out = []
    for i, text in enumerate(lines):
        arabic = has_arabic(text)
        family = 'KacstPen' if arabic else 'Linux Biolinum O, Linux Biolinum, serif'
        px = min(step * 0.62, w * 1.6 / max(8, len(text)))
        out.append('<text x="%g" y="%g" text-anchor="middle" dominant-baseline="middle" font-family="%s" '
                   'font-size="%.1f" fill="%s">%s</text>' % (w / 2, top + i * step, family, px, colour,
                                                             escape(text)))
    return svg.replace('</svg>', '\n'.join(out) + '\n</svg>')
