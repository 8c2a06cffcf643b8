"""Reads one scene description and turns it into the scene's files.

A description names the scene's figures and props (kit figures or pieces with a look,
where they stand, their sections), its level (backdrop sprites, foreground sprites, the
parallax node and the camera states that the scene's code moves between), its chapters
with their lines in both languages, and the figures over which its touch arrows stand.
"""

import re

from . import anim, expect, plist
from .errors import Checker
from .kit import compose, flipped, has_arabic, with_lines

LANGS = ('en', 'ar')
SCREEN_W, SCREEN_H = anim.SCREEN
CENTRE = (SCREEN_W / 2, SCREEN_H / 2)

# Bubble geometry of the positioned style, in points (the kit's bubble pieces).
BUBBLE_SIDE = 18.0
BUBBLE_ARROW = (16.0, 14.0)
BUBBLE_TIP = 0.3  # where the arrow's tip stands across its width, from the left
BUBBLE_WRAP = 150.0
ARROW_CANVAS = (30.0, 36.0)
# How far a bubble keeps from the scenery's figures, and how far its arrow's tip may slide from
# the middle of the speaker's head (a face is some 30 points wide) to keep it so.
ROOM_GAP = 3.0
ARROW_SLIDE = 10
# A raised bubble's arrow reads as its speaker's while its tip stands further from any other
# head than from the speaker's by at least this much (half a face).
ARROW_CLEAR = 15.0


def check_translated(c, where, texts):
    """Each language's text is its own: English without Arabic letters, Arabic with them, so
    that a text copied from the other language does not pass for a translation."""
    if has_arabic(texts['en']):
        c.fail('%s: the English text holds Arabic letters' % where)
    if not has_arabic(texts['ar']):
        c.fail('%s: the Arabic text holds no Arabic letters' % where)


class Sprite:
    def __init__(self, name, piece, look, at, size, scale, ratio):
        self.name, self.piece, self.look, self.at = name, piece, look, at
        self.size, self.scale, self.ratio = size, scale, ratio


class SceneOut:
    def __init__(self, path):
        self.path = path
        self.sheets = {}       # sheet list name -> [(frame, svg)]
        self.files = {}        # package-relative path -> bytes
        self.chapters = {lang: [] for lang in LANGS}
        self.arrows = []
        self.group_audio = []
        self.voices = []       # (sound name, language, text, voice settings)
        self.sounds = set()
        self.images = {}       # set-relative image path -> svg (screens only)
        self.avatars = {}      # avatar frame -> svg
        self.level_sheets = []


def _near(x, y, width, height, box, gap):
    """Whether a rectangle with its lower left corner at (x, y) overlaps the box (x0, y0, x1,
    y1), or comes within the gap of it."""
    x0, y0, x1, y1 = box
    return x - gap < x1 and x + width + gap > x0 and y - gap < y1 and y + height + gap > y0


class SceneReader:
    def __init__(self, path, data, kit, book, episode):
        self.path = path
        self.c = Checker(path)
        self.data = data
        self.kit = kit
        self.book = book
        self.episode = episode
        self.out = SceneOut(path)

    # -- top level -----------------------------------------------------------------

    def read(self):
        c, d = self.c, self.data
        c.only(d, {'scene', 'screen', 'key', 'folder', 'sheets', 'frames', 'nodes', 'level', 'chapters',
                   'arrows', 'sounds', 'group_sounds', 'about', 'images', 'data', 'prefix', 'voices',
                   'framing', 'scenery'},
               'the scene')
        # A screen (the splash, a menu) has pictures and sounds but no chapters.
        self.screen = 'screen' in d
        if self.screen:
            self.name = c.get(d, 'screen', str, 'the screen')
            self.key = None
            for key in ('scene', 'key', 'chapters', 'arrows', 'group_sounds'):
                if key in d:
                    c.fail('a screen has no "%s"' % key)
            # Whole images (drawn in every asset set) and data lists that the screen's code reads.
            for rel, spec in c.get(d, 'images', dict, 'the screen', {}).items():
                where = 'image "%s"' % rel
                c.only(spec, {'art', 'look'}, where)
                piece = self.kit.need(c.get(spec, 'art', str, where), self.path)
                self.out.images[rel] = self.kit.svg(piece.name, c.get(spec, 'look', dict, where, {}), self.path)
            for rel, value in c.get(d, 'data', dict, 'the screen', {}).items():
                if not rel.endswith('.plist'):
                    c.fail('data "%s" must be a .plist name' % rel)
                self.out.files[rel] = plist.dumps(value)
        else:
            for key in ('images', 'data'):
                if key in d:
                    c.fail('a scene has no "%s"' % key)
            self.name = c.get(d, 'scene', str, 'the scene')
            self.key = c.get(d, 'key', str, 'the scene')
        self.folder = c.get(d, 'folder', str, 'the scene', '')
        # The camera of the chapters with lines and turns, when it is not the rest framing: the
        # bubbles and arrows stand where the speakers are seen then.
        framing = c.get(d, 'framing', dict, 'the scene', {})
        c.only(framing, {'scale', 'layer'}, 'framing')
        self.framing = (c.get(framing, 'scale', float, 'framing', 1.0), c.point(framing, 'layer', 'framing', [0.0, 0.0]))
        # Every node's file starts with this, so that frame names never meet another scene's;
        # a scene whose files carry a shorter form of its name says so.
        self.prefix = c.get(d, 'prefix', str, 'the scene', self.name)
        # (or, ignoring case, the last folder's name: "papers02" for Papers/Papers02)
        last_folder = self.folder.rsplit('/', 1)[-1].lower()
        if not self.name.startswith(self.prefix) and self.prefix.lower() != last_folder:
            c.fail('the prefix "%s" must begin the scene name %s' % (self.prefix, self.name))
        self.nodes = {}
        self.voice_names = set()
        self.has_parallax = False
        self.level_names = set()
        self.level_tags = set()
        sheets = c.get(d, 'sheets', dict, 'the scene', {})
        self.node_sheet = {}
        for sheet, names in sheets.items():
            if not sheet.endswith('.plist'):
                c.fail('sheet "%s" must be a .plist name' % sheet)
            for n in c.get(sheets, sheet, list, 'sheets'):
                if n in self.node_sheet:
                    c.fail('node "%s" is in two sheets' % n)
                self.node_sheet[n] = sheet
            self.out.sheets.setdefault(sheet, [])
        for name, node in c.get(d, 'nodes', dict, 'the scene', {}).items():
            self.read_node(name, node)
        for n in self.node_sheet:
            if n not in self.nodes:
                c.fail('sheet lists "%s", which is no node of the scene' % n)
        self.read_scenery(c.get(d, 'scenery', dict, 'the scene', {}))
        for frame, spec in c.get(d, 'frames', dict, 'the scene', {}).items():
            where = 'frame "%s"' % frame
            c.only(spec, {'art', 'look', 'sheet', 'lines'}, where)
            sheet = c.get(spec, 'sheet', str, where)
            if sheet not in self.out.sheets:
                c.fail('%s: "%s" is none of the scene\'s sheets' % (where, sheet))
            piece = self.kit.need(c.get(spec, 'art', str, where), self.path)
            svg = self.kit.svg(piece.name, c.get(spec, 'look', dict, where, {}), self.path)
            if 'lines' in spec:
                # A panel with a line of the tale, in Arabic above and English below.
                line = self.lines(spec['lines'], where)[0]
                svg = with_lines(svg, piece.size, [line['ar'], line['en']])
            self.out.sheets[sheet].append((frame, svg))
        # Whole pictures (a screen's backdrop), drawn at each asset set's scale.
        for rel, spec in c.get(d, 'images', dict, 'the scene', {}).items():
            where = 'image "%s"' % rel
            c.only(spec, {'art', 'look'}, where)
            piece = self.kit.need(c.get(spec, 'art', str, where), self.path)
            self.out.images[rel] = self.kit.svg(piece.name, c.get(spec, 'look', dict, where, {}), self.path)
        if 'level' in d:
            self.read_level(c.get(d, 'level', dict, 'the scene'))
        for sound in c.get(d, 'sounds', list, 'the scene', []):
            self.out.sounds.add(self.sound_name(sound, 'sounds'))
        for entry in c.get(d, 'group_sounds', list, 'the scene', []):
            where = 'group sound'
            c.only(entry, {'sound', 'music'}, where)
            name = self.sound_name(c.get(entry, 'sound', str, where), where)
            self.out.sounds.add(name)
            self.out.group_audio.append({'audioFileName': name,
                                         'isMusic': c.get(entry, 'music', bool, where, False)})
        if self.screen:
            expect.check(self, self.out, c)
            return self.out
        self.read_voices(c.get(d, 'voices', dict, 'the scene', {}))
        chapters = c.get(d, 'chapters', list, 'the scene')
        if not chapters:
            c.fail('a scene needs at least one chapter')
        for index, chapter in enumerate(chapters):
            self.read_chapter(index, chapter or {})
        for speaker in c.get(d, 'arrows', list, 'the scene', []):
            # {speaker: name, framing: {...}}: an arrow shown only in another framing.
            framing = speaker.get('framing', {}) if isinstance(speaker, dict) else None
            speaker = c.get(speaker, 'speaker', str, 'arrows') if framing is not None else speaker
            self.out.arrows.append({'position': self.arrow_point(speaker, framing)})
        expect.check(self, self.out, c)
        return self.out

    def read_scenery(self, scenery):
        """Nodes that the scene's code makes from another scene's files and shows where that
        scene puts them (the camp's bird, jar and tent): {scene: [node, ...]}. They are drawn by
        that scene; here they are only seen, so that bubbles keep clear of the figures among them."""
        c = self.c
        self.scenery = {}
        for scene, names in scenery.items():
            nodes = self.book.scene_nodes(scene, self.path)
            for name in c.get(scenery, scene, list, 'scenery'):
                if name not in nodes:
                    c.fail('scenery: %s has no node "%s"' % (scene, name))
                if name in self.nodes or name in self.scenery:
                    c.fail('scenery: "%s" is already a node of the scene' % name)
                self.scenery[name] = nodes[name]

    def read_voices(self, voices):
        """Voices that the code plays by name, outside any bubble (children speaking together):
        each a sound of one language, spoken with the voice of a node of the scene."""
        c = self.c
        for sound, spec in voices.items():
            where = 'voice "%s"' % sound
            c.only(spec, {'speaker'} | set(LANGS), where)
            speaker = c.get(spec, 'speaker', str, where)
            if speaker not in self.nodes:
                c.fail('%s: the speaker "%s" is no node of the scene' % (where, speaker))
            langs = [lang for lang in LANGS if lang in spec]
            if len(langs) != 1:
                c.fail('%s: give its text in exactly one language' % where)
            lang = langs[0]
            text = c.get(spec, lang, str, where).strip()
            if not text:
                c.fail('%s: the text is empty' % where)
            self.out.voices.append((sound, lang, text, self.voice(self.nodes[speaker], lang)))
            self.voice_names.add(sound)

    def sound_name(self, name, where):
        if not isinstance(name, str) or name not in self.book.sound_names:
            self.c.fail('%s: "%s" is not a sound of content/audio.yaml' % (where, name))
        return name

    # -- nodes ---------------------------------------------------------------------

    def read_node(self, name, node):
        c = self.c
        where = 'node "%s"' % name
        c.only(node, {'file', 'voiced', 'figure', 'art', 'parts', 'look', 'at', 'shift', 'flip',
                      'sections', 'voice', 'called', 'pieces', 'z', 'ratio', 'canvas', 'lines',
                      'shown'}, where)
        if name not in self.node_sheet:
            c.fail('%s is in none of the scene\'s sheets' % where)
        sheet = self.node_sheet[name]
        file = c.get(node, 'file', str, where)
        # A node that is the whole picture may be called after its scene alone.
        # ("E04S03C01n_door" is one that a scene's code asks for as it is spelt.) A file may
        # also carry the name of another scene of the same episode, as asset files do where a
        # scene took over a drawing of the scene before.
        borrowed = re.match(r'E\d\dS\d\dC\d\d_', file) and file[:3] == self.name[:3]
        if not self.screen and not file.startswith(self.prefix) and not borrowed:
            c.fail('%s: the file "%s" must start with the scene name %s_' % (where, file, self.prefix))
        look = c.get(node, 'look', dict, where, {})
        at = c.point(node, 'at', where)
        shift = c.point(node, 'shift', where, [0.0, 0.0])
        flip = c.get(node, 'flip', bool, where, False)
        base = (at[0] - shift[0], at[1] - shift[1])
        parts = []
        height = 0.0
        if 'figure' in node:
            fig = self.kit.figures.get(c.get(node, 'figure', str, where))
            if fig is None:
                c.fail('%s: no figure "%s" in content/kit/kit.yaml' % (where, node['figure']))
            height = fig.height
            swaps = c.get(node, 'pieces', dict, where, {})
            names = {p.name for p in fig.parts}
            for pname, piece in swaps.items():
                if pname not in names:
                    c.fail('%s: the figure "%s" has no part "%s"' % (where, fig.name, pname))
                self.kit.need(str(piece), self.path)
            for part in fig.parts:
                parts.append((part.name, swaps.get(part.name, part.piece), part.at, part.alt))
        elif 'art' in node:
            piece = self.kit.need(c.get(node, 'art', str, where), self.path)
            height = piece.size[1]
            parts.append(('prop', piece.name, [0.0, piece.size[1] / 2], {}))
        elif 'parts' in node:
            for i, part in enumerate(c.get(node, 'parts', list, where)):
                pw = '%s part %d' % (where, i + 1)
                c.only(part, {'piece', 'at', 'name', 'scale', 'look', 'lines'}, pw)
                piece = self.kit.need(c.get(part, 'piece', str, pw), self.path)
                pat = c.point(part, 'at', pw)
                pscale = c.get(part, 'scale', float, pw, 1.0)
                height = max(height, pat[1] + piece.size[1] * pscale / 2)
                # A panel part may carry a line of the tale, as a verse image does.
                lines = self.lines(part['lines'], pw)[0] if 'lines' in part else None
                parts.append((c.get(part, 'name', str, pw, 'prop%d' % (i + 1)), piece.name, pat, {},
                              pscale, c.get(part, 'look', dict, pw, None), lines))
        else:
            c.fail('%s needs a "figure", an "art" piece or "parts"' % where)

        placed = []
        self.stays = []
        frames = self.out.sheets[sheet]
        seen = set()
        for entry in parts:
            pname, piece, pat, alt = entry[:4]
            pscale = entry[4] if len(entry) > 4 else 1.0
            plook = entry[5] if len(entry) > 5 and entry[5] is not None else look
            size = self.kit.pieces[piece].size
            dx = -pat[0] if flip else pat[0]
            frame = '%s_%s_%s' % (self.name, name, pname)
            if frame in seen:
                c.fail('%s: two parts are named "%s"' % (where, pname))
            seen.add(frame)
            svg = self.piece_svg(piece, plook, flip)
            # A verse image: a panel of one piece that carries a line of the tale.
            if 'lines' in node and 'art' in node:
                line = self.lines(node['lines'], where)[0]
                svg = with_lines(svg, size, [line['ar'], line['en']])
            if len(entry) > 6 and entry[6] is not None:
                svg = with_lines(svg, size, [entry[6]['ar'], entry[6]['en']])
            frames.append((frame, svg))
            alt_frames = {}
            for role, alt_piece in sorted(alt.items()):
                alt_frame = '%s_%s' % (frame, role)
                frames.append((alt_frame, self.piece_svg(alt_piece, look, flip)))
                alt_frames[role] = alt_frame
            placed.append(anim.PlacedPart(pname, frame, base[0] + dx, base[1] + pat[1], size, alt_frames, pscale))

        anim.number(placed)
        sections = c.get(node, 'sections', dict, where)
        if not sections:
            c.fail('%s needs at least one section' % where)
        # A node that the code places by its own size (a basket, a popup) has a canvas of that
        # size; `at` is then a point on it. Every other node's canvas is the screen.
        canvas = c.point(node, 'canvas', where, list(anim.SCREEN))
        voiced = c.get(node, 'voiced', bool, where, False)
        folder = self.folder
        if not folder:
            c.fail('the scene needs a "folder" for its animation files')
        # A voiced figure has one file per language, so that its talking lasts as long as
        # its line does in that language.
        for lang in (LANGS if voiced else (None,)):
            out_sections = []
            for sname, spec in sections.items():
                out_sections.append(self.read_section(where, sname, spec, placed, shift, lang, node))
            data = anim.sam(canvas, out_sections)
            if voiced:
                self.out.files['%s/%s/%s.sam' % (folder, lang, file)] = data
            else:
                self.out.files['%s/%s.sam' % (folder, file)] = data
        # The chapters in which the code shows the node (every one when left out): a figure that
        # waits hidden has no head for a bubble to keep off.
        shown = c.get(node, 'shown', list, where, None)
        if shown is not None and not all(isinstance(n, int) and not isinstance(n, bool) for n in shown):
            c.fail('%s: "shown" lists chapter numbers' % where)
        self.nodes[name] = {
            'at': at, 'height': height, 'head': self.head_of(parts, flip), 'look': look,
            'figure': node.get('figure'), 'shown': shown,
            'voice': c.get(node, 'voice', dict, where, {}),
            'called': c.get(node, 'called', str, where, name[:1].upper() + name[1:]),
            'sections': set(sections), 'parts': parts, 'flip': flip,
            'file': file, 'sheet': sheet, 'voiced': voiced,
            'bounds': self.screen_bounds(placed, shift),
            'motions': {n: (sp if isinstance(sp, str) else sp.get('motion')) for n, sp in sections.items()},
            # Frames of the sections whose length does not follow a line.
            'lengths': {n: (sp.get('frames') if isinstance(sp, dict) and 'frames' in sp
                            else anim.MOTIONS.get(sp if isinstance(sp, str) else sp.get('motion'), (None, None))[1])
                        for n, sp in sections.items()
                        if not (isinstance(sp, dict) and 'chapter' in sp)},
            # Frames of each section (of the last language drawn, for a voiced figure).
            'frames': {sec['name']: sec['frames'] for sec in out_sections},
            # The sections in which it sits in its place, for the room it takes there.
            'placed': placed, 'shift': shift, 'stays': self.stays,
        }

    def head_of(self, parts, flip):
        """The rectangle (x0, y0, x1, y1) that a figure's head takes, from its feet: its face,
        hair, beard, mouth and headdress as drawn, chin included (the whole figure when it has
        no such part, as a bird)."""
        heads = [p for p in parts if p[0].split('_')[0] in anim.HEADS] or parts
        boxes = []
        for part in heads:
            (w, h), pat = self.kit.pieces[part[1]].size, part[2]
            scale = part[4] if len(part) > 4 else 1.0
            x = -pat[0] if flip else pat[0]
            w, h = w * scale / 2, h * scale / 2
            boxes.append((x - w, pat[1] - h, x + w, pat[1] + h))
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes)) if boxes else None

    def piece_svg(self, piece, look, flip):
        svg = self.kit.svg(piece, look, self.path)
        return flipped(svg, self.kit.pieces[piece].size) if flip else svg

    def line_frames(self, swhere, index, lang, node):
        """How long the lines of a chapter take to say, in frames: the length of the
        spoken lines, and the 0.6 s that the bubble flow takes between two sub-texts."""
        chapters = self.data.get('chapters') or []
        if not 0 <= index < len(chapters) or 'say' not in (chapters[index] or {}):
            self.c.fail('%s: chapter %d has no line to last for' % (swhere, index))
        lines = self.lines(chapters[index]['say'], 'chapter %d' % index)
        kind = self.kit.figures[node['figure']].kind if node.get('figure') in self.kit.figures else 'narrator'
        voice = dict(self.book.voices.get(kind, self.book.voices['narrator'])[lang or 'en'])
        voice.update({k: v for k, v in node.get('voice', {}).items() if k == 'speed'})
        voice = self.voice(dict(node, voice=node.get('voice', {})), lang or 'en') if node.get('figure') else voice
        seconds = sum(self.book.spoken_seconds(line[lang or 'en'], voice) for line in lines)
        seconds += 0.6 * (len(lines) - 1)
        return max(12, int(round(seconds * anim.FPS)))

    def read_section(self, where, sname, spec, placed, shift, lang=None, node=None):
        c = self.c
        swhere = '%s section "%s"' % (where, sname)
        if isinstance(spec, str):
            spec = {'motion': spec}
        if not isinstance(spec, dict):
            c.fail('%s must be a motion name or a mapping' % swhere)
        motion = c.get(spec, 'motion', str, swhere)
        if motion not in anim.MOTIONS:
            c.fail('%s: unknown motion "%s" (known: %s)' % (swhere, motion, ', '.join(sorted(anim.MOTIONS))))
        frames = c.get(spec, 'frames', int, swhere, anim.MOTIONS[motion][1])
        if 'chapter' in spec:
            if 'frames' in spec:
                c.fail('%s: give either "frames" or the "chapter" whose line it lasts for' % swhere)
            frames = self.line_frames(swhere, c.get(spec, 'chapter', int, swhere), lang, node or {})
        if frames < 1:
            c.fail('%s: a section needs at least one frame, so that it ends' % swhere)
        params = {}
        for key, value in spec.items():
            if key in ('motion', 'frames', 'chapter'):
                continue
            if key in ('from', 'to', 'offset'):
                params[key] = c.point(spec, key, swhere)
            elif key == 'toward':
                params[key] = c.get(spec, key, str, swhere)
            elif key in ('amp', 'height'):
                params[key] = c.get(spec, key, float, swhere)
            elif key == 'blink':
                params[key] = c.get(spec, key, int, swhere)
            else:
                c.fail('%s: unknown setting "%s"' % (swhere, key))
        # Entrances and flights find their own off-stage distance unless one is given.
        if motion in anim.STARTS_OFF and 'from' not in params:
            params['from'] = self.off_stage(placed, shift, params.get('toward', 'left'))
        if motion in anim.ENDS_OFF and 'to' not in params:
            params['to'] = self.off_stage(placed, shift, params.get('toward', 'right'))
        params.pop('toward', None)
        # Where it sits: every section but its entrances and flights, and the hop of a tap,
        # which passes in a moment.
        if motion not in anim.STARTS_OFF and motion not in anim.ENDS_OFF and motion != 'react':
            self.stays.append((motion, frames, params))
        if motion in anim.STARTS_OFF or motion in anim.ENDS_OFF:
            frame = 0 if motion in anim.STARTS_OFF else frames - 1
            x0, y0, x1, y1 = anim.bounds_at(placed, motion, frames, params, frame)
            x0, x1, y0, y1 = x0 + shift[0], x1 + shift[0], y0 + shift[1], y1 + shift[1]
            if x1 > 0 and x0 < SCREEN_W and y1 > 0 and y0 < SCREEN_H:
                c.fail('%s: %s must %s off stage, but frame %d covers (%d, %d)-(%d, %d) of the screen'
                       % (swhere, motion, 'start' if frame == 0 else 'end', frame, x0, y0, x1, y1))
        return anim.section(sname, placed, motion, frames, params)

    @staticmethod
    def screen_bounds(placed, shift):
        x0, y0, x1, y1 = anim.bounds_at(placed, 'still', 1, {}, 0)
        return x0 + shift[0], y0 + shift[1], x1 + shift[0], y1 + shift[1]

    def off_stage(self, placed, shift, toward):
        x0, y0, x1, y1 = anim.bounds_at(placed, 'still', 1, {}, 0)
        x0, x1, y0, y1 = x0 + shift[0], x1 + shift[0], y0 + shift[1], y1 + shift[1]
        margin = 24
        moves = {
            'left': [-(x1 + margin), 0.0],
            'right': [SCREEN_W - x0 + margin, 0.0],
            'up': [0.0, SCREEN_H - y0 + margin],
            'upleft': [-(x1 + margin), (SCREEN_H - y0 + margin) * 0.5],
            'upright': [SCREEN_W - x0 + margin, (SCREEN_H - y0 + margin) * 0.5],
        }
        if toward not in moves:
            self.c.fail('unknown direction "%s" (known: %s)' % (toward, ', '.join(sorted(moves))))
        return moves[toward]

    # -- level ---------------------------------------------------------------------

    def read_level(self, level):
        c = self.c
        c.only(level, {'file', 'sheet', 'sprites', 'parallax', 'camera'}, 'level')
        file = c.get(level, 'file', str, 'level', self.name + '.plhs')
        sheet = c.get(level, 'sheet', str, 'level', self.name + '_bg_sh01.plist')
        if sheet in self.out.sheets:
            c.fail('the level sheet "%s" is also a node sheet' % sheet)
        self.out.sheets[sheet] = []
        names = set()
        cover = []
        main = [self.level_sprite(s, sheet, names, False, cover) for s in c.get(level, 'sprites', list, 'level', [])]
        para = [self.level_sprite(s, sheet, names, True, cover) for s in c.get(level, 'parallax', list, 'level', [])]
        children = list(main)
        self.level_names = names
        if para:
            self.has_parallax = True
            children.append({'kind': 'parallax', 'name': 'Parallax', 'position': [0.0, 0.0],
                             'children': para})
        doc = {'sheets': [sheet], 'layers': [{'name': 'MAIN_LAYER', 'z': 0, 'children': children}]}
        self.out.files[file] = plist.dumps(doc)
        camera = c.get(level, 'camera', dict, 'level', None)
        if camera is not None:
            self.check_cover(camera, cover)
        elif cover:
            self.check_cover({'states': [{'parallax': [0, 0], 'scale': 1, 'layer': [0, 0]}]}, cover)

    def level_sprite(self, s, sheet, names, in_parallax, cover):
        c = self.c
        where = 'level sprite "%s"' % s.get('name', '?') if isinstance(s, dict) else 'level sprite'
        c.only(s, {'name', 'art', 'look', 'at', 'z', 'scale', 'ratio', 'flipX', 'tag', 'opacity',
                   'color', 'cover', 'frame'}, where)
        name = c.get(s, 'name', str, where)
        # A level that looks up another level's names draws them from frames of its own.
        frame = c.get(s, 'frame', str, where, name)
        if name in names:
            c.fail('two level sprites are named "%s"' % name)
        names.add(name)
        piece = self.kit.need(c.get(s, 'art', str, where), self.path)
        look = c.get(s, 'look', dict, where, {})
        self.out.sheets[sheet].append((frame, self.kit.svg(piece.name, look, self.path)))
        at = c.point(s, 'at', where)
        entry = {'kind': 'sprite', 'name': name, 'frame': frame, 'position': at}
        scale = c.point(s, 'scale', where, [1.0, 1.0])
        if 'z' in s:
            entry['z'] = c.get(s, 'z', int, where)
        if 'tag' in s:
            entry['tag'] = c.get(s, 'tag', int, where)
            self.level_tags.add(entry['tag'])
        if scale != [1.0, 1.0]:
            entry['scale'] = scale
        if c.get(s, 'flipX', bool, where, False):
            entry['flipX'] = True
        if 'opacity' in s:
            entry['opacity'] = c.get(s, 'opacity', int, where)
        ratio = [1.0, 1.0]
        if in_parallax:
            ratio = c.point(s, 'ratio', where, [1.0, 1.0])
            entry['ratio'] = ratio
        elif 'ratio' in s:
            c.fail('%s: only sprites of the parallax node have a ratio' % where)
        if c.get(s, 'cover', bool, where, False):
            cover.append(Sprite(name, piece.name, look, at, piece.size, scale, ratio if in_parallax else None))
        return entry

    def check_cover(self, camera, cover):
        """Every camera state the scene moves through, and the way between two of them,
        must show backdrop on every point of the screen."""
        c = self.c
        c.only(camera, {'drop', 'states'}, 'level camera')
        drop = c.get(camera, 'drop', float, 'level camera', 0.0)
        states = []
        for i, st in enumerate(c.get(camera, 'states', list, 'level camera')):
            w = 'camera state %d' % (i + 1)
            c.only(st, {'parallax', 'scale', 'layer', 'rest'}, w)
            states.append((c.point(st, 'parallax', w, [0.0, 0.0]), c.get(st, 'scale', float, w, 1.0),
                           c.point(st, 'layer', w, [0.0, 0.0])))
        if not cover:
            c.fail('the level has a camera but no sprite marked "cover: true"')
        samples = [states[0]] if len(states) == 1 else []
        for a, b in zip(states, states[1:]):
            for k in range(13):
                t = k / 12.0
                samples.append(([a[0][0] + (b[0][0] - a[0][0]) * t, a[0][1] + (b[0][1] - a[0][1]) * t],
                                a[1] + (b[1] - a[1]) * t,
                                [a[2][0] + (b[2][0] - a[2][0]) * t, a[2][1] + (b[2][1] - a[2][1]) * t]))
        for para, scale, layer in samples:
            for gx in range(9):
                for gy in range(7):
                    sx, sy = SCREEN_W * gx / 8.0, SCREEN_H * gy / 6.0
                    lx = CENTRE[0] + (sx - layer[0] - CENTRE[0]) / scale
                    ly = CENTRE[1] + (sy - layer[1] - CENTRE[1]) / scale
                    if not any(self.covers(sp, para, drop, lx, ly) for sp in cover):
                        c.fail('the backdrop leaves the screen point (%d, %d) bare when the parallax '
                               'node is at (%g, %g), the layer scale %.3g and the layer at (%g, %g)'
                               % (sx, sy, para[0], para[1], scale, layer[0], layer[1]))

    @staticmethod
    def covers(sp, para, drop, x, y):
        cx, cy = sp.at
        if sp.ratio is not None:
            # The code lowers a parallax sprite by (ratio - 1) x drop at set-up, then the
            # sprite follows the parallax node's moves times its ratio.
            cx += sp.ratio[0] * para[0]
            cy += sp.ratio[1] * para[1] - (sp.ratio[1] - 1) * drop
        # A stretched sprite blurs into transparency over its outer texel: count it bare.
        hw = sp.size[0] * abs(sp.scale[0]) / 2 - abs(sp.scale[0])
        hh = sp.size[1] * abs(sp.scale[1]) / 2 - abs(sp.scale[1])
        return cx - hw <= x <= cx + hw and cy - hh <= y <= cy + hh

    # -- chapters ------------------------------------------------------------------

    def read_chapter(self, index, ch):
        c = self.c
        where = 'chapter %d' % index
        c.only(ch, {'speaker', 'say', 'narration', 'hidden', 'quick', 'note', 'framing'}, where)
        entry = {lang: {'text': '', 'chapterIndex': index} for lang in LANGS}
        if 'say' in ch and 'narration' in ch:
            c.fail('%s has both a line and a narration' % where)
        if 'say' in ch:
            speaker = c.get(ch, 'speaker', str, where)
            if speaker not in self.nodes:
                c.fail('%s: the speaker "%s" is no node of the scene' % (where, speaker))
            lines = self.lines(ch['say'], where)
            node = self.nodes[speaker]
            if 'framing' in ch:
                node = self.framed(node, c.get(ch, 'framing', dict, where), where)
            # The heads of the others, where the same framing shows them: a bubble keeps
            # clear of them when it can.
            others = [n for name, n in self.nodes.items() if name != speaker and n.get('figure')]
            if 'framing' in ch:
                others = [self.framed(n, ch['framing'], where) for n in others]
            # Those on stage while it speaks: the side of the bubble is chosen by every head, as
            # it always was, and a place that still covers one gives way only for these.
            present = [n for n in others if n['shown'] is None or index in n['shown']]
            # The figures of the scenery (the camp's bird) and the birds of the scene, all head
            # and sitting where bubbles go, take room that no bubble may touch.
            seen = [n for n in self.scenery.values() if n.get('figure')]
            seen += [n for name, n in self.nodes.items() if name != speaker and n.get('figure')
                     and self.kit.figures[n['figure']].kind == 'bird']
            room = [self.room(n, ch.get('framing')) for n in seen]
            avatar = 'E%02d_av%s' % (self.episode, node['called'])
            self.out.avatars.setdefault(avatar, self.avatar_svg(node))
            for lang in LANGS:
                subs = []
                for i, line in enumerate(lines):
                    sound = '%s_%s%02d%s_%s' % (self.name, speaker, index, 'abcdefgh'[i], lang)
                    self.out.voices.append((sound, lang, line[lang], self.voice(node, lang)))
                    subs.append({'text': line[lang], 'audioFileName': sound,
                                 'bubble': self.bubble(node, line[lang], lang, others, room, present)})
                e = entry[lang]
                e['text'] = ' '.join(s['text'] for s in subs)
                e['audioFileName'] = subs[0]['audioFileName']
                e['avatar'] = avatar
                e['subText'] = subs
        elif 'narration' in ch:
            lines = self.lines(ch['narration'], where)
            for lang in LANGS:
                subs = []
                for i, line in enumerate(lines):
                    sound = '%s_narration%02d%s_%s' % (self.name, index, 'abcdefgh'[i], lang)
                    self.out.voices.append((sound, lang, line[lang], self.book.narrator(lang)))
                    subs.append({'text': line[lang], 'audioFileName': sound})
                e = entry[lang]
                e['text'] = ' '.join(s['text'] for s in subs)
                e['audioFileName'] = subs[0]['audioFileName']
                if len(subs) > 1:
                    e['subText'] = subs
        elif 'speaker' in ch:
            c.fail('%s names a speaker but no line ("say")' % where)
        for lang in LANGS:
            if c.get(ch, 'hidden', bool, where, False):
                entry[lang]['isHidden'] = True
            if c.get(ch, 'quick', bool, where, False):
                entry[lang]['isQuickMsg'] = True
            self.out.chapters[lang].append(entry[lang])

    def framed(self, node, framing, where):
        """The node as the camera shows it while the chapter speaks: its bubble goes over the
        head where the framing (the layer's scale and position) puts it."""
        c = self.c
        c.only(framing, {'scale', 'layer'}, where + ' framing')
        scale = c.get(framing, 'scale', float, where + ' framing', 1.0)
        layer = c.point(framing, 'layer', where + ' framing', [0.0, 0.0])
        moved = dict(node)
        moved['at'] = [CENTRE[0] + layer[0] + (node['at'][0] - CENTRE[0]) * scale,
                       CENTRE[1] + layer[1] + (node['at'][1] - CENTRE[1]) * scale]
        moved['height'] = node['height'] * scale
        # How large the framing draws the figure, for the size of its head.
        moved['drawn'] = node.get('drawn', 1.0) * scale
        return moved

    def room(self, node, framing=None):
        """The rectangle (x0, y0, x1, y1) of the screen that a node covers in any section in
        which it sits in its place (a bird's rest, startle and breath; not its flights or the
        hop of a tap), as the chapter's framing and the scene's show it."""
        x0 = y0 = float('inf')
        x1 = y1 = float('-inf')
        dx, dy = node['shift']
        for motion, frames, params in node['stays'] or [('still', 1, {})]:
            for f in range(frames):
                a0, b0, a1, b1 = anim.bounds_at(node['placed'], motion, frames, params, f)
                x0, y0, x1, y1 = min(x0, a0 + dx), min(y0, b0 + dy), max(x1, a1 + dx), max(y1, b1 + dy)
        corners = [(x0, y0), (x1, y1)]
        if framing:
            scale, layer = framing.get('scale', 1.0), framing.get('layer', [0.0, 0.0])
            corners = [(CENTRE[0] + layer[0] + (x - CENTRE[0]) * scale,
                        CENTRE[1] + layer[1] + (y - CENTRE[1]) * scale) for x, y in corners]
        scale, layer = self.framing
        (x0, y0), (x1, y1) = [(CENTRE[0] + scale * (x - CENTRE[0]) + layer[0],
                               CENTRE[1] + scale * (y - CENTRE[1]) + layer[1]) for x, y in corners]
        return x0, y0, x1, y1

    def lines(self, value, where):
        c = self.c
        items = value if isinstance(value, list) else [value]
        if not items:
            c.fail('%s: an empty list of lines' % where)
        out = []
        for i, item in enumerate(items):
            w = '%s line %d' % (where, i + 1)
            c.only(item, set(LANGS), w)
            line = {}
            for lang in LANGS:
                text = c.get(item, lang, str, w).strip()
                if not text:
                    c.fail('%s: the %s text is empty' % (w, lang))
                line[lang] = text
            check_translated(c, w, line)
            for lang in LANGS:
                missing = self.book.missing_letters(line[lang], lang)
                if missing:
                    c.fail('%s: the %s bubble font cannot draw %s' % (w, lang, ' '.join(
                        '"%s" (U+%04X)' % (ch, ord(ch)) for ch in missing)))
            out.append(line)
        return out

    def voice(self, node, lang):
        voice = dict(self.book.voice_for(node['figure'], lang))
        extra = node['voice']
        for key in ('pitch', 'speed', 'variant'):
            if key in extra:
                voice[key] = extra[key]
        return voice

    # -- placement of bubbles and arrows -------------------------------------------

    def seen(self, x, y):
        """Where the scene's framing shows a point of the layer."""
        scale, layer = self.framing
        return CENTRE[0] + scale * (x - CENTRE[0]) + layer[0], CENTRE[1] + scale * (y - CENTRE[1]) + layer[1]

    def head(self, node):
        return self.seen(node['at'][0], node['at'][1] + node['height'])

    def arrow_point(self, speaker, framing=None):
        if speaker not in self.nodes:
            self.c.fail('arrows: "%s" is no node of the scene' % speaker)
        node = self.nodes[speaker]
        x, top = self.head(self.framed(node, framing, 'arrows') if framing else node)
        y = top + 6 + ARROW_CANVAS[1] / 2
        y = min(y, SCREEN_H - ARROW_CANVAS[1] / 2 - 2)
        return {'x': int(round(x)), 'y': int(round(y))}

    def bubble(self, node, text, lang, others=(), room=(), present=None):
        width, height = self.book.measure(text, lang, BUBBLE_WRAP)
        if width < 24:
            # The bubble's centre piece is scaled to (label width - 20): a shorter line
            # would turn it inside out.
            self.c.fail('the %s line "%s" is too short for a bubble; say a little more' % (lang, text))
        bw = width - 20 + 2 * BUBBLE_SIDE
        # The centre piece is scaled to (label height - 20) too: a single line, lower than
        # that, turns it upside down, and upside down it still takes its height.
        bh = abs(height - 20) + 2 * BUBBLE_SIDE
        hx, top = self.head(node)
        tip = BUBBLE_SIDE + BUBBLE_ARROW[0] * BUBBLE_TIP
        # The arrow hangs below the bubble: its tip is A.height - 4 below the lower edge.
        y = top + 4 + BUBBLE_ARROW[1] - 4
        y = max(4.0, min(y, SCREEN_H - 4 - bh))
        # To the right of the head unless it leaves the screen there; to the left when only
        # that side keeps the bubble off another speaker's head.
        right, left = hx - tip, hx - bw + tip
        x, direction, flip = right, 0, False
        if right + bw > SCREEN_W - 4:
            x, direction, flip = left, 1, True
        elif left >= 4 and self.heads_under(right, y, bw, bh, others) > \
                self.heads_under(left, y, bw, bh, others):
            x, direction, flip = left, 1, True
        x = max(4.0, min(x, SCREEN_W - 4 - bw))
        # A place that still touches the scenery or covers a head (a bystander's, or both
        # sides' at once) gives way to the nearest one that is clear, or clearer.
        present = others if present is None else present
        on_head = self.heads_under(x, y, bw, bh, present) > 0
        if on_head or self.touches(x, y, bw, bh, room):
            # Moved off a head, it keeps the gap that it keeps from the scenery, so that it does
            # not come to rest against the face it gave way to.
            x, y, direction = self.clear_of(room, present, (hx, top), y, bw, bh, tip, (x, direction),
                                            ROOM_GAP if on_head else 0.0)
            flip = direction == 1
        return {'position': {'x': int(round(x)), 'y': int(round(y))},
                'arrowDirection': direction, 'arrowFlip': flip}

    @staticmethod
    def touches(x, y, width, height, room):
        """Whether a bubble with its lower left corner at (x, y) comes within ROOM_GAP points
        of any of the rectangles."""
        return any(_near(x, y, width, height, box, ROOM_GAP) for box in room)

    def clear_of(self, room, others, head, y, bw, bh, tip, chosen, gap=0.0):
        """The nearest place, from the one chosen by the heads, where the bubble keeps clear of
        the scenery's room and covers the fewest heads: its arrow's tip slid along the speaker's
        head or to his other side, and raised no more than it must. Fewer heads come first, then
        less of them hidden, then the smaller rise, then the side it was given, then the shorter
        slide. It covers no more heads than the chosen place did; when no place does (a bubble
        as wide as the screen), the chosen place stands. A raised bubble keeps its arrow's tip near the speaker's head
        and well away from any other. Heads count within the gap of the bubble."""
        hx, top = head
        x, direction = chosen
        limit = self.heads_under(x, y, bw, bh, others, gap)
        best = None
        for rise in range(0, int(SCREEN_H), 2):
            if y + rise + bh > SCREEN_H - 4:
                break
            for side, left_edge in ((0, hx - tip), (1, hx - bw + tip)):
                for slide in range(-ARROW_SLIDE, ARROW_SLIDE + 1):
                    cx = left_edge + slide
                    if cx < 4 or cx + bw > SCREEN_W - 4 or self.touches(cx, y + rise, bw, bh, room):
                        continue
                    heads = self.heads_under(cx, y + rise, bw, bh, others, gap)
                    if heads > limit:
                        continue
                    # Raised near another head, the arrow would seem to come from that one.
                    arrow = (cx + tip if side == 0 else cx + bw - tip, y + rise - (BUBBLE_ARROW[1] - 4))
                    if rise and self.nearer_head(arrow, top, others):
                        continue
                    # Among places on as many heads, the one that hides least of them.
                    hidden = self.head_area_under(cx, y + rise, bw, bh, others) if heads else 0
                    key = (heads, hidden, rise, side != direction, abs(slide))
                    if best is None or key < best[0]:
                        best = (key, cx, y + rise, side)
            # Higher up it could only be as clear and further from the speaker.
            if best is not None and best[0][0] == 0:
                break
        if best is not None:
            return best[1], best[2], best[3]
        return x, y, direction

    def head_box(self, node):
        """The rectangle (x0, y0, x1, y1) of the screen that a figure's head takes, down to
        its chin, smaller as the framing draws the figure smaller."""
        x0, y0, x1, y1 = node['head']
        size = node.get('drawn', 1.0)
        (ax, ay), (bx, by) = [self.seen(node['at'][0] + x * size, node['at'][1] + y * size)
                              for x, y in ((x0, y0), (x1, y1))]
        return ax, ay, bx, by

    def heads_under(self, x, y, width, height, others, gap=0.0):
        """How many of the other figures' heads a bubble with its lower left corner at (x, y)
        would cover, or come within the gap of."""
        return sum(_near(x, y, width, height, self.head_box(other), gap) for other in others)

    def head_area_under(self, x, y, width, height, others):
        """How much of the other figures' heads (in square points, rounded) the bubble hides."""
        area = 0.0
        for other in others:
            x0, y0, x1, y1 = self.head_box(other)
            w = min(x1, x + width) - max(x0, x)
            h = min(y1, y + height) - max(y0, y)
            if w > 0 and h > 0:
                area += w * h
        return int(round(area))

    def nearer_head(self, arrow, top, others):
        """Whether another figure's head is not ARROW_CLEAR further from the arrow's tip (x, y)
        than the top of the speaker's head, which is right under it."""
        x, y = arrow
        mine = y - top + ARROW_CLEAR
        for other in others:
            x0, y0, x1, y1 = self.head_box(other)
            dx, dy = max(x0 - x, 0.0, x - x1), max(y0 - y, 0.0, y - y1)
            if dx * dx + dy * dy < mine * mine:
                return True
        return False

    def avatar_svg(self, node):
        """A round portrait of the figure's head for the character bubble and the drawer."""
        size = (44.0, 44.0)
        layers = [(self.kit.svg('avatar_disc', {}, self.path), self.kit.pieces['avatar_disc'].size, 22, 22)]
        heads = [p for p in node['parts'] if p[0].split('_')[0] in anim.HEADS]
        if not heads:
            heads = node['parts']
        top = next((p[2][1] for p in heads if p[0] == 'head'), max(p[2][1] for p in heads)) + 6
        for pname, piece, pat, alt in (h[:4] for h in heads):
            svg = self.kit.svg(piece, node['look'], self.path)
            layers.append((svg, self.kit.pieces[piece].size, 22 + pat[0], 22 + (pat[1] - top) + 2))
        return compose(layers, size)
