"""Reads the whole book from content/ and lists the tasks that build it.

Output layout under the output folder (build/book by default):
  package/                     the package root: the engine's first search path
  package/<set>/               images and sheets of each asset set (sd, hd, ipadhd)
  shared/assets/...            the shared assets, downloaded by the splash
  episodes/assets/...          the content of every episode, the all-episodes pack
  downloads/                   MoktSharedAssets_<set>.zip and MoktAllEpisodes_<set>.zip
Both archives unpack into the writable path; their entries start with "assets/", which the
launch puts on the search paths (with "assets/<set>/" for images and sheets).
"""

import json
import os
import re
import subprocess

import yaml
from PIL import ImageFont

from . import anim, audio, deliver, engine, maps, plist, render
from .engine import Task, data_task, digest
from .errors import BookError, Checker
from .kit import Kit
from .scene import LANGS, SceneReader, check_translated

def _code_version():
    """A hash of the code that the tasks run, so that a change to how sheets, sounds or
    archives are made rebuilds them."""
    here = os.path.dirname(os.path.abspath(__file__))
    parts = []
    for name in ('render.py', 'audio.py', 'deliver.py', 'plist.py'):
        with open(os.path.join(here, name), 'rb') as f:
            parts.append(f.read())
    return digest('book-tool', parts)


VERSION = _code_version()
SETS = (('ipadhd', 4), ('hd', 2), ('sd', 1))
KINDS = ('package', 'shared', 'episodes')

# The scene keys each episode class knows, in the order its factory compares them.
FACTORY = {
    1: ['Intro', 'E01Scene01', 'E01Scene02', 'E01Scene03', 'E01Scene04', 'E01Scene05', 'E01Scene06',
        'E01Scene07', 'E01Scene07_02', 'E01Scene08', 'Pacman', 'E01Scene09', 'E01Scene10', 'E01Scene11'],
    2: ['E02Scene01', 'E02Scene02', 'E02Scene03', 'E02Scene04', 'E02Scene05', 'E02Scene06',
        'PaperScene01', 'E02Scene07', 'E02Scene08', 'E02Scene09'],
    3: ['E03Scene01', 'E03Scene02', 'E03Scene03', 'FallingDatesIntro'] +
       ['E03Scene%02d' % n for n in range(4, 12)],
    # The paper tear stands in the fifth place: the episode has no fifth numbered scene.
    4: ['E04Scene01', 'E04Scene02', 'E04Scene03', 'E04Scene04', 'E04Papers'] +
       ['E04Scene%02d' % n for n in range(6, 14)],
    5: ['E05Scene%02d' % n for n in range(1, 15)],
    6: ['E06Scene%02d' % n for n in range(1, 17)],
    7: ['E07Scene01', 'E07Scene02', 'E07Scene03', 'E07Scene04', 'E07Scene05', 'E07Scene06',
        'CatchMuslimGame'] + ['E07Scene%02d' % n for n in range(7, 15)],
}


def load_yaml(path):
    try:
        with open(path, encoding='utf-8') as f:
            return yaml.safe_load(f)
    except OSError as error:
        raise BookError(path, 'cannot be read (%s)' % error.strerror)
    except yaml.YAMLError as error:
        raise BookError(path, 'is not valid YAML (%s)' % str(error).replace('\n', ' '))


def debian_file(package, name, path):
    """A file that a Debian package installs, found through dpkg's own list."""
    result = subprocess.run(['dpkg', '-L', package], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise BookError(path, 'the Debian package %s is not installed' % package)
    for line in result.stdout.splitlines():
        if os.path.basename(line) == name and os.path.isfile(line):
            return line
    raise BookError(path, 'the Debian package %s has no file %s' % (package, name))


class Book:
    def __init__(self, content, cache=None):
        self.content = content
        self.cache_path = cache
        self.durations = {}
        if cache:
            try:
                with open(cache, encoding='utf-8') as f:
                    self.durations = json.load(f)
            except (OSError, ValueError):
                self.durations = {}
        self.kit = Kit(os.path.join(content, 'kit'))
        self.path = os.path.join(content, 'book.yaml')
        data = load_yaml(self.path)
        c = Checker(self.path)
        c.only(data, {'fonts', 'voices', 'deliveries', 'episodes', 'screens', 'questions', 'bubble_font',
                      'maps'}, 'the book')
        self.questions_file = c.get(data, 'questions', str, 'the book', None)
        self.screens = c.get(data, 'screens', dict, 'the book', {})
        for name, kind in self.screens.items():
            if kind not in KINDS:
                c.fail('screen "%s" must go to one of %s' % (name, ', '.join(KINDS)))
        self.fonts = {}
        for target, src in c.get(data, 'fonts', dict, 'the book').items():
            c.only(src, {'package', 'file'}, 'font "%s"' % target)
            self.fonts[target] = debian_file(c.get(src, 'package', str, 'font'), c.get(src, 'file', str, 'font'),
                                             self.path)
        self.voices = c.get(data, 'voices', dict, 'the book')
        for kind, per_lang in self.voices.items():
            for lang in LANGS:
                v = c.get(per_lang, lang, dict, 'voice "%s"' % kind)
                for key in ('variant', 'pitch', 'speed'):
                    c.get(v, key, None, 'voice "%s" %s' % (kind, lang))
        if 'narrator' not in self.voices:
            c.fail('the voices need a "narrator"')
        deliveries = c.get(data, 'deliveries', dict, 'the book')
        self.shared_zip = c.get(deliveries, 'shared', str, 'deliveries')
        self.all_zip = c.get(deliveries, 'all_episodes', str, 'deliveries')
        self.bubble_font = c.get(data, 'bubble_font', dict, 'the book')
        self.episode_files = c.get(data, 'episodes', list, 'the book')
        self.map_files = c.get(data, 'maps', list, 'the book', [])
        self.read_sounds()
        self.read_words()
        self._fonts = {}
        self._scene_nodes = {}

    def scene_nodes(self, name, path):
        """The nodes of another scene's description, as that scene places them: a scene whose
        code shows nodes made from that scene's files sees them there."""
        if name not in self._scene_nodes:
            other = os.path.join(self.content, 'scenes', name + '.yaml')
            if not os.path.exists(other):
                raise BookError(path, 'there is no scene description %s.yaml' % name)
            self._scene_nodes[name] = None  # being read: a scene cannot borrow from itself
            data = load_yaml(other)
            episode = int(name[1:3]) if re.match(r'E\d\d', name) else 0
            reader = SceneReader(other, data, self.kit, self, episode)
            reader.read()
            self._scene_nodes[name] = reader.nodes
        if self._scene_nodes[name] is None:
            raise BookError(path, 'the scenery of %s comes back to itself' % name)
        return self._scene_nodes[name]

    # -- voices and text metrics -----------------------------------------------------

    def spoken_seconds(self, text, voice):
        """How long espeak-ng takes to say a line, measured once and kept in the cache."""
        key = digest('spoken', text, voice)
        if key not in self.durations:
            self.durations[key] = audio.voice_seconds(text, voice)
        return self.durations[key]

    def save_cache(self):
        if self.cache_path:
            os.makedirs(os.path.dirname(self.cache_path), exist_ok=True)
            tmp = self.cache_path + '.tmp'
            with open(tmp, 'w', encoding='utf-8') as f:
                json.dump(self.durations, f, indent=0, sort_keys=True)
            os.replace(tmp, self.cache_path)

    def narrator(self, lang):
        return self.voices['narrator'][lang]

    def voice_for(self, figure, lang):
        kind = self.kit.figures[figure].kind if figure in self.kit.figures else 'narrator'
        return self.voices.get(kind, self.voices['narrator'])[lang]

    def missing_letters(self, text, lang):
        """The letters of a text that the bubble font of its language cannot draw."""
        size = int(self.words['FontSize'][lang]['Bubble'])
        font = self._font(lang, size)
        def shape(ch):
            mask = font.getmask(ch)
            return mask.size, bytes(mask)

        blank = shape('\ue000')
        missing = []
        for ch in sorted(set(text)):
            if ch.isspace() or ch in missing:
                continue
            if shape(ch) == blank:
                missing.append(ch)
        return missing

    def _font(self, lang, size):
        key = (lang, size)
        if key not in self._fonts:
            self._fonts[key] = ImageFont.truetype(self.fonts[self.bubble_font[lang]], size)
        return self._fonts[key]

    def measure(self, text, lang, wrap):
        """The label size that the engine gives a bubble text: wrapped at `wrap` points."""
        size = int(self.words['FontSize'][lang]['Bubble'])
        font = self._font(lang, size)
        words = text.split()
        lines, line = [], ''
        for word in words:
            trial = (line + ' ' + word).strip()
            if font.getlength(trial) > wrap and line:
                lines.append(line)
                line = word
            else:
                line = trial
        lines.append(line)
        width = min(wrap, max(font.getlength(l) for l in lines))
        if len(lines) > 1:
            width = wrap
        ascent, descent = font.getmetrics()
        return width, len(lines) * (ascent + descent)

    # -- sounds ------------------------------------------------------------------------

    def read_sounds(self):
        path = os.path.join(self.content, 'audio.yaml')
        data = load_yaml(path)
        c = Checker(path)
        self.sounds = {}
        for name, spec in c.get(data, 'sounds', dict, 'the sounds').items():
            where = 'sound "%s"' % name
            c.get(spec, 'kind', str, where)
            kind = spec.get('in', 'episodes')
            if kind not in KINDS:
                c.fail('%s: "in" must be one of %s' % (where, ', '.join(KINDS)))
            try:
                audio.synth(dict(spec, seconds=0.05) if spec['kind'] in ('tune', 'wind') else spec)
            except (KeyError, ValueError, TypeError) as error:
                c.fail('%s cannot be made: %s' % (where, error))
            self.sounds[name] = spec
        self.sound_names = set(self.sounds)

    # -- menu words --------------------------------------------------------------------

    def read_words(self):
        path = os.path.join(self.content, 'menus', 'words.yaml')
        data = load_yaml(path)
        c = Checker(path)
        c.only(data, {'FontSize', 'Text'}, 'the menu words')
        sizes = c.get(data, 'FontSize', dict, 'the menu words')
        words = {'FontSize': {}, 'Text': {}}
        for lang in LANGS:
            table = c.get(sizes, lang, dict, 'FontSize')
            for key in ['Bubble'] + [str(n) for n in range(7, 31)]:
                if key not in table:
                    c.fail('FontSize %s needs the size "%s"' % (lang, key))
            words['FontSize'][lang] = {str(k): str(int(v)) for k, v in table.items()}
            words['Text'][lang] = {}
        for key, texts in c.get(data, 'Text', dict, 'the menu words').items():
            if not isinstance(key, str):
                c.fail('the word key %r is not a text; quote it (YAML reads Yes, No, On and Off as '
                       'true or false)' % (key,))
            where = 'word "%s"' % key
            for lang in LANGS:
                words['Text'][lang][str(key)] = c.get(texts, lang, str, where)
            # A word copied from the other language would show untranslated on every screen
            # that asks for it.
            check_translated(c, where, texts)
        self.words = words

    # -- the tasks ---------------------------------------------------------------------

    def tasks(self):
        self.out = {}      # output path -> (kind, set or None, task key)
        produce = []
        self.add_fonts(produce)
        self.add_words(produce)
        self.add_hud(produce)
        self.add_episodes(produce)
        self.add_screens(produce)
        self.add_questions(produce)
        self.add_lists(produce)
        maps.add_maps(self, produce, self.map_files, SETS, load_yaml)
        self.add_sounds(produce)
        self.save_cache()
        return self.add_overrides(produce)

    def add_overrides(self, produce):
        """Real assets in content/assets/<package|shared|episodes>/ take the place of the
        files that the tool would make under the same names, and may add files of their own."""
        root = os.path.join(self.content, 'assets')
        given = {}
        for kind in KINDS:
            base = os.path.join(root, kind)
            for folder, dirs, files in os.walk(base):
                dirs.sort()
                for name in sorted(files):
                    path = os.path.join(folder, name)
                    rel = os.path.relpath(path, base).replace(os.sep, '/')
                    top = rel.split('/')[0]
                    given[self.place(kind, rel)] = (kind, top if top in dict(SETS) else None, path)
        if not given:
            return produce
        kept = []
        for task in produce:
            hit = [o for o in task.outputs if o in given]
            if not hit:
                kept.append(task)
            elif len(hit) != len(task.outputs):
                missing = sorted(set(task.outputs) - set(hit))
                raise BookError(given[hit[0]][2], 'replaces only part of %s; give %s too'
                                % (task.name, ', '.join(missing)))
            else:
                for o in task.outputs:
                    del self.out[o]
        for out, (kind, set_name, path) in sorted(given.items()):
            with open(path, 'rb') as f:
                data = f.read()
            task = data_task(out, data, name='asset ' + out)
            self.out[out] = (kind, set_name, task.key)
            kept.append(task)
        return kept

    def place(self, kind, rel, set_name=None):
        root = 'package' if kind == 'package' else '%s/assets' % kind
        return '%s/%s%s' % (root, set_name + '/' if set_name else '', rel)

    def emit(self, produce, task, kind, set_name=None):
        for o in task.outputs:
            if o in self.out:
                raise BookError(self.path, 'two parts of the book make %s' % o)
            self.out[o] = (kind, set_name, task.key)
        produce.append(task)

    def data(self, produce, kind, rel, data):
        self.emit(produce, data_task(self.place(kind, rel), data), kind)

    def add_fonts(self, produce):
        for target, src in sorted(self.fonts.items()):
            with open(src, 'rb') as f:
                self.data(produce, 'package', target, f.read())

    def add_words(self, produce):
        for lang in LANGS:
            doc = {'Text': self.words['Text'][lang], 'FontSize': self.words['FontSize'][lang]}
            self.data(produce, 'package', 'Menus/MenusWords_%s.plist' % lang, plist.dumps(doc))
        entries = []
        for index in range(8):
            entries.append({'url_ipadhd': '%s_ipadhd.zip' % self.all_zip, 'url_hd': '%s_hd.zip' % self.all_zip,
                            'url_sd': '%s_sd.zip' % self.all_zip, 'fileName': self.all_zip,
                            'version': 1.0, 'state': 2})
        self.data(produce, 'package', 'Menus/EpisodesURL.plist', plist.dumps(entries))

    def add_sheet(self, produce, kind, sheet, frames, path, copy=False):
        if not frames:
            raise BookError(path, 'the sheet %s has no frames' % sheet)
        names = [f for f, _ in frames]
        if len(set(names)) != len(names):
            raise BookError(path, 'the sheet %s has two frames of one name' % sheet)
        for frame in names:
            owner = self.frame_owner.get(frame)
            if owner and owner != sheet:
                raise BookError(path, 'the frame %s is in both %s and %s' % (frame, owner, sheet))
            self.frame_owner[frame] = sheet
        # The largest set draws four pixels a point; keep every sheet within 4096 pixels
        # a side, which every GL ES 2 device of the book's kind can load.
        area = 0.0
        for frame, svg in frames:
            match = re.search(r'viewBox="\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)', svg)
            w, h = (float(match.group(1)), float(match.group(2))) if match else (0.0, 0.0)
            if max(w, h) * 4 > 4096:
                raise BookError(path, 'the frame %s is %gx%g points, too large for a sheet at 4 pixels '
                                'a point; draw it smaller and give it a scale' % (frame, w, h))
            area += w * h * 16
        if area > 4096 * 4096 * 0.8:
            raise BookError(path, 'the sheet %s holds more than fits in 4096x4096 pixels; split it' % sheet)
        base = sheet[:-len('.plist')]
        for set_name, scale in SETS:
            plist_rel = self.place(kind, sheet, set_name)
            png_rel = self.place(kind, base + '.png', set_name)
            key = digest(VERSION, 'sheet', frames, scale)
            # A sheet copied into the package beside its pack's own is a task of its own.
            name = 'sheet %s/%s%s' % (set_name, sheet, ' in the package' if copy else '')
            task = Task(name, key, [plist_rel, png_rel], render.build_sheet,
                        (plist_rel, png_rel, frames, scale))
            self.emit(produce, task, kind, set_name)

    def add_hud(self, produce):
        path = os.path.join(self.content, 'hud.yaml')
        data = load_yaml(path)
        c = Checker(path)
        c.only(data, {'sheet', 'states', 'buttons', 'frames', 'images', 'animations'}, 'the HUD')
        self.frame_owner = {}
        sheet = c.get(data, 'sheet', str, 'the HUD')
        states = c.get(data, 'states', dict, 'the HUD')
        frames = []
        for name, spec in c.get(data, 'buttons', dict, 'the HUD').items():
            where = 'button "%s"' % name
            for st in c.get(spec, 'states', list, where):
                if st not in states:
                    c.fail('%s: unknown state "%s"' % (where, st))
                look = dict(states[st])
                look.update(spec.get('look', {}))
                frames.append((name + st, self.kit.svg(c.get(spec, 'art', str, where), look, path)))
        for name, spec in c.get(data, 'frames', dict, 'the HUD').items():
            where = 'frame "%s"' % name
            frames.append((name, self.kit.svg(c.get(spec, 'art', str, where), spec.get('look', {}), path)))
        self.add_sheet(produce, 'package', sheet, frames, path)
        for rel, spec in c.get(data, 'images', dict, 'the HUD').items():
            svg = self.kit.svg(c.get(spec, 'art', str, 'image "%s"' % rel), spec.get('look', {}), path)
            for set_name, scale in SETS:
                out = self.place('package', rel, set_name)
                task = Task('image %s/%s' % (set_name, rel), digest(VERSION, 'image', svg, scale), [out],
                            render.build_image, (out, svg, scale))
                self.emit(produce, task, 'package', set_name)
        known = {n for n, _ in frames}
        for rel, spec in c.get(data, 'animations', dict, 'the HUD').items():
            where = 'animation "%s"' % rel
            canvas = c.point(spec, 'canvas', where)
            parts = []
            for p in c.get(spec, 'parts', list, where):
                frame = c.get(p, 'frame', str, where)
                if frame not in known:
                    c.fail('%s: the frame "%s" is not in %s' % (where, frame, sheet))
                piece = self.kit.need(frame_art(data, frame), path)
                at = c.point(p, 'at', where)
                parts.append(anim.PlacedPart('prop', frame, at[0], at[1], piece.size))
            sections = []
            for sname, sspec in c.get(spec, 'sections', dict, where).items():
                if isinstance(sspec, str):
                    sspec = {'motion': sspec}
                motion = c.get(sspec, 'motion', str, where)
                if motion not in anim.MOTIONS:
                    c.fail('%s: unknown motion "%s"' % (where, motion))
                sections.append(anim.section(sname, parts, motion, sspec.get('frames', anim.MOTIONS[motion][1]),
                                             {k: v for k, v in sspec.items() if k not in ('motion', 'frames')}))
            self.data(produce, 'package', rel, anim.sam(canvas, sections))

    def add_episodes(self, produce):
        self.voice_tasks = {}
        self.used_sounds = set()
        for file in self.episode_files:
            self.add_episode(produce, os.path.join(self.content, 'episodes', file))

    def add_episode(self, produce, path):
        data = load_yaml(path)
        c = Checker(path)
        c.only(data, {'episode', 'groups', 'avatars'}, 'the episode')
        number = c.get(data, 'episode', int, 'the episode')
        if number not in FACTORY:
            c.fail('there is no episode %d' % number)
        groups = c.get(data, 'groups', list, 'the episode')
        scenes_table, audio_table, text_tables, arrow_table = [], [], {l: [] for l in LANGS}, []
        order = []
        avatars = {}
        for gi, group in enumerate(groups):
            if isinstance(group, str):
                group = [group]
            keys, sounds, texts, arrows = [], [], {l: [] for l in LANGS}, []
            for file in group:
                spath = os.path.join(self.content, 'scenes', file + '.yaml')
                scene = SceneReader(spath, load_yaml(spath), self.kit, self, number).read()
                reader_key = load_yaml(spath)['key']
                if reader_key not in FACTORY[number]:
                    raise BookError(spath, 'episode %d has no scene key "%s" (known: %s)'
                                    % (number, reader_key, ', '.join(FACTORY[number])))
                keys.append(reader_key)
                order.append((FACTORY[number].index(reader_key), reader_key, spath))
                if scene.group_audio:
                    if sounds and sounds != scene.group_audio:
                        raise BookError(spath, 'the scenes of one group must share their group sounds')
                    sounds = scene.group_audio
                for lang in LANGS:
                    texts[lang].append(scene.chapters[lang])
                if scene.arrows:
                    if arrows:
                        raise BookError(spath, 'only one scene of a group may place touch arrows')
                    arrows = scene.arrows
                for sheet, frames in sorted(scene.sheets.items()):
                    self.add_sheet(produce, 'episodes', sheet, frames, spath)
                for rel, blob in sorted(scene.files.items()):
                    self.data(produce, 'episodes', rel, blob)
                for sound, lang, text, voice in scene.voices:
                    self.add_voice(produce, sound, lang, text, voice, spath)
                self.used_sounds |= scene.sounds
                avatars.update({k: v for k, v in scene.avatars.items() if k not in avatars})
            scenes_table.append(keys)
            audio_table.append(sounds)
            for lang in LANGS:
                text_tables[lang].append(texts[lang])
            arrow_table.append(arrows)
        for i in range(1, len(order)):
            if order[i][0] < order[i - 1][0]:
                raise BookError(order[i][2], 'the scene "%s" comes before "%s" in the episode\'s factory order'
                                % (order[i][1], order[i - 1][1]))
        for name, spec in c.get(data, 'avatars', dict, 'the episode', {}).items():
            fig = self.kit.figures.get(spec.get('figure'))
            if fig is None:
                c.fail('avatar "%s" needs a kit figure' % name)
            node = {'parts': [(p.name, p.piece, p.at, p.alt) for p in fig.parts], 'look': spec.get('look', {})}
            reader = SceneReader(path, {}, self.kit, self, number)
            avatars.setdefault('E%02d_av%s' % (number, name), reader.avatar_svg(node))
        folder = 'Episodes/Episode%02d' % number
        self.data(produce, 'episodes', '%s/episode%02d.plist' % (folder, number),
                  plist.dumps({'Scenes': scenes_table, 'Audio': audio_table}))
        # The main menu reads the first episode's texts and its drawer the first episode's
        # avatars before any pack has come: the package holds them too.
        kinds = ('episodes', 'package') if number == 1 else ('episodes',)
        for kind in kinds:
            for lang in LANGS:
                self.data(produce, kind, '%s/episode%02d_%s.plist' % (folder, number, lang),
                          plist.dumps({'Text': text_tables[lang], 'TouchArrow': arrow_table}))
            if avatars:
                self.add_sheet(produce, kind, 'E%02d_avatars_sh01.plist' % number, sorted(avatars.items()), path,
                               copy=kind == 'package')

    def add_screens(self, produce):
        # Several screens may draw from one sheet (the dialogs share the framed card): each
        # lists the frames it needs, and a frame that two of them list must be drawn alike.
        sheets = {}
        for name, kind in sorted(self.screens.items()):
            path = os.path.join(self.content, 'screens', name + '.yaml')
            screen = SceneReader(path, load_yaml(path), self.kit, self, 0).read()
            for sheet, frames in sorted(screen.sheets.items()):
                skind, merged, _ = sheets.setdefault(sheet, (kind, {}, path))
                if skind != kind:
                    raise BookError(path, 'the sheet %s goes to both the %s and the %s' % (sheet, skind, kind))
                for frame, svg in frames:
                    if merged.setdefault(frame, svg) != svg:
                        raise BookError(path, 'the frame %s of %s is drawn differently by two screens'
                                        % (frame, sheet))
            for rel, blob in sorted(screen.files.items()):
                self.data(produce, kind, rel, blob)
            for rel, svg in sorted(screen.images.items()):
                for set_name, scale in SETS:
                    out = self.place(kind, rel, set_name)
                    task = Task('image %s/%s' % (set_name, rel), digest(VERSION, 'image', svg, scale), [out],
                                render.build_image, (out, svg, scale))
                    self.emit(produce, task, kind, set_name)
            for sound in sorted(screen.sounds):
                if self.sounds[sound].get('in', 'episodes') not in ('package', kind):
                    raise BookError(path, 'the screen plays "%s", which is not in the %s' % (sound, kind))
        for sheet, (kind, frames, path) in sorted(sheets.items()):
            self.add_sheet(produce, kind, sheet, list(frames.items()), path)

    def add_lists(self, produce):
        """Data lists written as they are described: content/lists/*.yaml, each with its
        file name (with %s for the language code when it has one per language)."""
        folder = os.path.join(self.content, 'lists')
        if not os.path.isdir(folder):
            return
        for name in sorted(os.listdir(folder)):
            if not name.endswith('.yaml'):
                continue
            path = os.path.join(folder, name)
            c = Checker(path)
            data = load_yaml(path)
            c.only(data, {'file', 'in', 'languages', 'data'}, 'the list')
            file = c.get(data, 'file', str, 'the list')
            kind = c.get(data, 'in', str, 'the list')
            if kind not in KINDS:
                c.fail('"in" must be one of %s' % ', '.join(KINDS))
            if 'languages' in data:
                if '%s' not in file:
                    c.fail('a list with languages needs %s in its file name for the language code')
                per = c.get(data, 'languages', dict, 'the list')
                shapes = {}
                for lang in LANGS:
                    value = c.get(per, lang, None, 'languages')
                    _no_yaml_booleans(c, value, lang)
                    shapes[lang] = _shape(value)
                    self.data(produce, kind, file % lang, plist.dumps(value))
                if shapes['en'] != shapes['ar']:
                    c.fail('the English and the Arabic lists differ in their keys or lengths')
            else:
                value = c.get(data, 'data', None, 'the list')
                _no_yaml_booleans(c, value, 'data')
                self.data(produce, kind, file, plist.dumps(value))

    def add_questions(self, produce):
        if not self.questions_file:
            return
        path = os.path.join(self.content, self.questions_file)
        c = Checker(path)
        data = load_yaml(path)
        c.only(data, {'questions'}, 'the quiz')
        lists = {lang: [] for lang in LANGS}
        for qi, q in enumerate(c.get(data, 'questions', list, 'the quiz')):
            where = 'question %d' % qi
            c.only(q, {'question', 'answers'}, where)
            answers = c.get(q, 'answers', list, where)
            if len(answers) != 3:
                c.fail('%s needs three answers, not %d' % (where, len(answers)))
            if sum(1 for a in answers if isinstance(a, dict) and a.get('right')) != 1:
                c.fail('%s needs exactly one right answer' % where)
            entries = {lang: {} for lang in LANGS}
            for ai, item in enumerate([q.get('question')] + answers):
                w = '%s %s' % (where, 'question' if ai == 0 else 'answer %d' % ai)
                c.only(item, {'en', 'ar', 'at', 'arrow', 'flip', 'right'}, w)
                at = c.point(item, 'at', w)
                if not (0 <= at[0] < 615 and 0 <= at[1] < 384):
                    c.fail('%s stands off the screen at (%g, %g)' % (w, at[0], at[1]))
                arrow = c.get(item, 'arrow', int, w, 2)
                if not 0 <= arrow <= 6:
                    c.fail('%s: the arrow direction is 0 to 6' % w)
                for lang in LANGS:
                    text = c.get(item, lang, str, w).strip()
                    missing = self.missing_letters(text, lang)
                    if missing:
                        c.fail('%s: the %s bubble font cannot draw %s' % (w, lang, ' '.join(missing)))
                    entry = {'text': text, 'position': {'x': int(at[0]), 'y': int(at[1])},
                             'arrowDirection': arrow, 'isArrowFlip': c.get(item, 'flip', bool, w, False)}
                    if ai == 0:
                        sound = 'Question%02d_%s' % (qi, lang)
                        entry['audioFileName'] = sound
                        self.add_voice(produce, sound, lang, text, self.narrator(lang), path)
                    else:
                        entry['isCorrect'] = c.get(item, 'right', bool, w, False)
                    entries[lang]['question' if ai == 0 else 'answer%02d' % ai] = entry
            for lang in LANGS:
                lists[lang].append(entries[lang])
        for lang in LANGS:
            self.data(produce, 'episodes', 'Episodes/Questions_%s.plist' % lang, plist.dumps(lists[lang]))

    def add_voice(self, produce, sound, lang, text, voice, path):
        rel = self.place('episodes', 'Audio/%s.mp3' % sound)
        key = digest(VERSION, 'voice', text, voice)
        if rel in self.out:
            raise BookError(path, 'two lines are voiced into %s' % sound)
        self.emit(produce, Task('voice %s' % sound, key, [rel], audio.build_voice, (rel, text, voice)), 'episodes')

    def add_sounds(self, produce):
        for name, spec in sorted(self.sounds.items()):
            kind = spec.get('in', 'episodes')
            # A sound with a file of its own (a game's WAV effect) keeps that name and format.
            rel = self.place(kind, spec.get('file', 'Audio/%s.mp3' % name))
            build = audio.build_wav if rel.endswith('.wav') else audio.build_sound
            key = digest(VERSION, 'sound', spec)
            self.emit(produce, Task('sound %s' % name, key, [rel], build, (rel, spec)), kind)

    def deliveries(self):
        tasks = []
        for kind, base in (('shared', self.shared_zip), ('episodes', self.all_zip)):
            for set_name, _ in SETS:
                members = []
                prefix = '%s/' % kind
                for out, (okind, oset, key) in sorted(self.out.items()):
                    if okind == kind and oset in (None, set_name):
                        members.append((out[len(prefix):], out, key))
                rel = 'downloads/%s_%s.zip' % (base, set_name)
                key = digest(VERSION, 'zip', [(m[0], m[2]) for m in members])
                tasks.append(Task('zip %s' % os.path.basename(rel), key, [rel], deliver.build_zip,
                                  (rel, [(m[0], m[1]) for m in members])))
        return tasks


def _shape(value):
    if isinstance(value, dict):
        return {k: _shape(v) for k, v in value.items()}
    if isinstance(value, list):
        return [_shape(v) for v in value]
    return type(value).__name__


def _no_yaml_booleans(c, value, where):
    """Keys must be texts: YAML reads a bare Yes, No, On or Off as true or false."""
    if isinstance(value, dict):
        for k, v in value.items():
            if not isinstance(k, str):
                c.fail('%s: the key %r is not a text; quote it' % (where, k))
            _no_yaml_booleans(c, v, '%s.%s' % (where, k))
    elif isinstance(value, list):
        for v in value:
            _no_yaml_booleans(c, v, where)


def frame_art(hud, frame):
    for name, spec in hud.get('frames', {}).items():
        if name == frame:
            return spec['art']
    raise KeyError(frame)
