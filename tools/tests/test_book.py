"""Tests of the book tool: the real book builds completely and deterministically, an
unchanged book builds nothing, and bad descriptions are rejected with file and reason."""

import copy
import hashlib
import io
import os
import plistlib
import shutil
import sys
import tempfile
import unittest
import zipfile
from contextlib import redirect_stdout

import yaml

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

from book import plist  # noqa: E402
from book.book import Book  # noqa: E402
from book.errors import BookError  # noqa: E402
from book.scene import SceneReader  # noqa: E402
import build_book  # noqa: E402

CONTENT = os.path.join(ROOT, 'content')


def build(out, content=CONTENT):
    # Every core: the other tests are done long before the book's builds are.
    jobs = str(os.cpu_count() or 4)
    log = io.StringIO()
    with redirect_stdout(log):
        code = build_book.main(['--content', content, '--out', out, '--jobs', jobs])
    return code, log.getvalue()


def load(path):
    with open(path, 'rb') as f:
        return plistlib.load(f)


def tree_hashes(root):
    out = {}
    for folder, _, files in os.walk(root):
        for name in files:
            if name == '.stamps.json':
                continue
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                out[os.path.relpath(path, root)] = hashlib.sha256(f.read()).hexdigest()
    return out


class BuiltBook(unittest.TestCase):
    """One real build, shared by the tests of what it holds."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix='book-test-')
        cls.out = os.path.join(cls.tmp, 'book')
        code, cls.log = build(cls.out)
        assert code == 0, cls.log

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def path(self, *parts):
        return os.path.join(self.out, *parts)

    def test_an_unchanged_book_builds_nothing_and_a_rebuild_is_identical(self):
        before = tree_hashes(self.out)
        code, log = build(self.out)
        self.assertEqual(code, 0)
        self.assertIn('up to date', log)
        # A fresh build elsewhere gives the same bytes, archives included.
        other = os.path.join(self.tmp, 'again')
        self.assertEqual(build(other)[0], 0)
        self.assertEqual(tree_hashes(other), before)

    def test_a_changed_line_rebuilds_only_what_it_touches(self):
        content = os.path.join(self.tmp, 'content')
        shutil.copytree(CONTENT, content)
        out = os.path.join(self.tmp, 'changed')
        shutil.copytree(self.out, out)
        path = os.path.join(content, 'scenes', 'E07S12C01.yaml')
        with open(path, encoding='utf-8') as f:
            text = f.read()
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text.replace('Not yet.', 'Not now.'))
        code, log = build(out, content)
        self.assertEqual(code, 0, log)
        rebuilt = [l.split('] ', 1)[1] for l in log.splitlines() if l.startswith('[')]
        self.assertIn('voice E07S12C01_hesk02a_en', rebuilt)
        self.assertNotIn('voice E07S12C01_hesk02a_ar', rebuilt)
        self.assertFalse([r for r in rebuilt if r.startswith('sheet')], rebuilt)
        self.assertIn('zip MoktAllEpisodes_hd.zip', rebuilt)
        self.assertNotIn('zip MoktSharedAssets_hd.zip', rebuilt)

    def test_the_package_holds_fonts_words_and_hud(self):
        for font in ('KacstPen.ttf', 'ae_Mashq.ttf', 'ae_Mashq-Bold.ttf', 'LinBiolinum_R.ttf',
                     'LinBiolinum_RB.ttf', 'DroidSerif.ttf'):
            self.assertGreater(os.path.getsize(self.path('package', 'fonts', font)), 10000, font)
        for lang in ('en', 'ar'):
            words = load(self.path('package', 'Menus', 'MenusWords_%s.plist' % lang))
            for key in ('Makkah', 'BirthDateH', 'BirthDateG', 'Music', 'Yes', 'No'):
                self.assertTrue(words['Text'][key], key)
            for size in ['Bubble'] + [str(n) for n in range(7, 31)]:
                self.assertGreater(int(words['FontSize'][size]), 0)
        urls = load(self.path('package', 'Menus', 'EpisodesURL.plist'))
        self.assertEqual(len(urls), 8)
        self.assertEqual(urls[7]['fileName'], 'MoktAllEpisodes')
        self.assertEqual(urls[7]['url_hd'], 'MoktAllEpisodes_hd.zip')
        for set_name in ('sd', 'hd', 'ipadhd'):
            frames = load(self.path('package', set_name, 'Hud_sh01.plist'))['frames']
            for frame in ('hud_homeN', 'hud_homeS', 'hud_nextBtnN', 'hud_nextBtnS', 'hud_nextBtnD',
                          'hud_prevBtnN', 'hud_prevBtnS', 'hud_prevBtnD', 'hud_star', 'avatarNarration',
                          'hud_touchArrow', 'hud_sliderBg', 'hud_sliderBtnN', 'msgBubble_shareN'):
                self.assertIn(frame, frames)
            for rel in (('package', 'Menus', 'MessagesBubble_ar.plist'),
                        ('shared', 'assets', 'Menus', 'MarketEpisodes_en.plist'),
                        ('shared', 'assets', 'Menus', 'ParentalGateQuestions.plist'),
                        ('shared', 'assets', 'Menus', 'Credits.plist')):
                self.assertTrue(load(self.path(*rel)))
            for image in ('textBubbleLT', 'textBubbleMid', 'textBubbleArrow', 'questionBubbleArrow',
                          'rTextBubbleLT', 'rTextBubbleMT', 'rTextBubbleLeft', 'rTextBubbleMid'):
                self.assertTrue(os.path.exists(self.path('package', set_name, 'Hud', 'TextBubble', image + '.png')))
        arrow = load(self.path('package', 'Hud', 'hud_touchArrow.sam'))
        self.assertEqual([s['name'] for s in arrow['sections']], ['Idle1'])
        self.assertTrue(os.path.exists(self.path('package', 'Audio', 'MainMenu_Button01.mp3')))
        # The splash runs before any download, so all of it is in the package.
        level = load(self.path('package', 'AndroidStartScreen.plhs'))
        self.assertIn('Parallax', [c['name'] for c in level['layers'][0]['children']])
        quen = load(self.path('package', 'Menus', 'AndroidSplash', 'MainMenu_quen.sam'))
        self.assertIn('ActiveToIdle2', [s['name'] for s in quen['sections']])
        splash = load(self.path('package', 'hd', 'AndroidStartScreen_sh01.plist'))['frames']
        self.assertIn('AndroidStartBtnBg', splash)
        self.assertIn('MainMenu_logos_ar_814x650', splash)
        # Images live only in the set folders: the package root comes first on the search path.
        self.assertFalse(os.path.exists(self.path('package', 'Hud', 'TextBubble')))

    def test_sheets_are_consistent_across_sets(self):
        small = load(self.path('episodes', 'assets', 'sd', 'E01S01C01_01_sh01.plist'))
        large = load(self.path('episodes', 'assets', 'ipadhd', 'E01S01C01_01_sh01.plist'))
        self.assertEqual(set(small['frames']), set(large['frames']))
        for name, frame in small['frames'].items():
            big = large['frames'][name]['size']
            self.assertLessEqual(abs(big[0] - 4 * frame['size'][0]), 4, name)

    def test_every_frame_that_an_animation_shows_is_in_its_sheet(self):
        scenes = {'E01S01C01': ('Episode01/Scene01', 1), 'E07S12C01': ('Episode07/Scene12', 7)}
        for scene, (folder, _) in scenes.items():
            with open(os.path.join(CONTENT, 'scenes', scene + '.yaml'), encoding='utf-8') as f:
                desc = yaml.safe_load(f)
            for sheet, nodes in desc['sheets'].items():
                frames = load(self.path('episodes', 'assets', 'hd', sheet))['frames']
                for node in nodes:
                    n = desc['nodes'][node]
                    lang = 'en/' if n.get('voiced') else ''
                    sam = load(self.path('episodes', 'assets', folder, lang + n['file'] + '.sam'))
                    for section in sam['sections']:
                        self.assertGreater(section['frames'], 0)
                        for part in section['parts']:
                            for key in part['keys']:
                                self.assertLess(key[0], section['frames'])
                                if len(key) > 7:
                                    self.assertIn(key[7], frames, '%s %s' % (n['file'], section['name']))
            level = load(self.path('episodes', 'assets', scene + '.plhs'))
            frames = {}
            for sheet in level['sheets']:
                frames.update(load(self.path('episodes', 'assets', 'sd', sheet))['frames'])
            main = level['layers'][0]
            self.assertEqual(main['name'], 'MAIN_LAYER')
            for child in main['children']:
                for sprite in child.get('children', [child]):
                    self.assertIn(sprite['frame'], frames)

    def test_episode_and_text_lists_match(self):
        for number, groups, chapters, arrows in ((1, [['Intro', 'E01Scene01']], [[1, 8]], [3]),
                                                  (7, [['E07Scene12']], [[5]], [3])):
            folder = self.path('episodes', 'assets', 'Episodes', 'Episode%02d' % number)
            episode = load(os.path.join(folder, 'episode%02d.plist' % number))
            # The model scenes' groups, wherever the scenes around them put them.
            first = episode['Scenes'].index(groups[0])
            here = slice(first, first + len(groups))
            self.assertEqual(episode['Scenes'][here], groups)
            self.assertEqual(len(episode['Audio']), len(episode['Scenes']))
            for lang in ('en', 'ar'):
                texts = load(os.path.join(folder, 'episode%02d_%s.plist' % (number, lang)))
                self.assertEqual([[len(s) for s in g] for g in texts['Text']][here], chapters)
                self.assertEqual([len(g) for g in texts['TouchArrow']][here], arrows)
                for group in texts['Text']:
                    for scene in group:
                        for index, entry in enumerate(scene):
                            self.assertEqual(entry['chapterIndex'], index)
                            for sub in entry.get('subText', []):
                                self.assertTrue(sub['text'])
                                self.assertTrue(os.path.exists(self.path(
                                    'episodes', 'assets', 'Audio', sub['audioFileName'] + '.mp3')))
                            if entry.get('avatar'):
                                self.assertTrue(entry['subText'], 'a line without sub-texts')
                                for sub in entry['subText']:
                                    pos = sub['bubble']['position']
                                    self.assertTrue(0 <= pos['x'] < 615 and 0 <= pos['y'] < 384)
        for lang in ('en', 'ar'):
            quiz = load(self.path('episodes', 'assets', 'Episodes', 'Questions_%s.plist' % lang))
            self.assertEqual(len(quiz), 2)
            for q in quiz:
                self.assertEqual(sorted(q), ['answer01', 'answer02', 'answer03', 'question'])
                self.assertEqual(sum(q['answer%02d' % i]['isCorrect'] for i in (1, 2, 3)), 1)
                self.assertTrue(os.path.exists(self.path('episodes', 'assets', 'Audio',
                                                         q['question']['audioFileName'] + '.mp3')))
        lines = load(self.path('episodes', 'assets', 'Episodes', 'Episode01', 'episode01_en.plist'))
        self.assertEqual(len(lines['Text'][0][1][2]['subText']), 2, 'Hesk has two sub-texts in chapter 2')

    def test_arrows_stand_over_speakers_in_the_framing_of_their_lines(self):
        # The court's lines are said with the layer at half size, moved up by 80 points: its
        # arrows stand where the speakers appear then, not where the layer's points would be.
        folder = self.path('episodes', 'assets', 'Episodes', 'Episode05')
        episode = load(os.path.join(folder, 'episode05.plist'))
        group = [g for g in episode['Scenes'] if 'E05Scene13' in g][0]
        index = episode['Scenes'].index(group)
        arrows = load(os.path.join(folder, 'episode05_en.plist'))['TouchArrow'][index]
        self.assertEqual(len(arrows), 5)
        corvath = arrows[3]['position']
        # Corvath stands at (277, -96) in the layer: on the screen at about (300, 125).
        self.assertLess(abs(corvath['x'] - 300), 3)
        self.assertTrue(125 < corvath['y'] < 384)
        for arrow in arrows:
            self.assertTrue(0 <= arrow['position']['x'] < 615 and 0 <= arrow['position']['y'] < 384)

    def test_a_zoomed_framing_and_a_stroll_stand_where_the_figures_are_seen(self):
        # The council talks at half size with the layer at (-154, -13.5): Miskel's feet at
        # (615, -10) are seen at (307.25, 77.5), so his arrow stands over x 307.
        folder = self.path('episodes', 'assets', 'Episodes', 'Episode04')
        episode = load(os.path.join(folder, 'episode04.plist'))
        group = episode['Scenes'].index(['E04Scene06'])
        texts = load(os.path.join(folder, 'episode04_en.plist'))
        self.assertEqual(texts['TouchArrow'][group][0]['position']['x'], 307)
        # The second man of the street walks 340 points to the left and stops there.
        sam = load(self.path('episodes', 'assets', 'Episode04', 'Scene03', 'E04S03C01_man2.sam'))
        walk = next(s for s in sam['sections'] if s['name'] == 'Active1')
        keys = walk['parts'][0]['keys']
        self.assertAlmostEqual(keys[-1][1] - keys[0][1], -340, delta=0.5)

    def test_an_arrow_may_stand_where_another_framing_shows_its_figure(self):
        # Dorvek's turn comes only once the camera has drawn back to 0.68 (35 points up): his
        # feet at (370, 148) are seen at x 349.8 then; Durvan's arrow stays in the rest framing.
        folder = self.path('episodes', 'assets', 'Episodes', 'Episode04')
        group = load(os.path.join(folder, 'episode04.plist'))['Scenes'].index(['E04Scene12'])
        arrows = load(os.path.join(folder, 'episode04_en.plist'))['TouchArrow'][group]
        self.assertEqual([a['position']['x'] for a in arrows], [75, 350])

    def test_a_bubble_keeps_clear_of_another_speakers_head_when_it_can(self):
        # Dorvek stands left of Miskel in the room of episode 6 and speaks first: to his right
        # his bubble would cover Miskel's head, so it stands to his left, its arrow on its right.
        folder = self.path('episodes', 'assets', 'Episodes', 'Episode06')
        group = load(os.path.join(folder, 'episode06.plist'))['Scenes'].index(['E06Scene14'])
        texts = load(os.path.join(folder, 'episode06_en.plist'))
        miskel = texts['TouchArrow'][group][0]['position']
        for sub in texts['Text'][group][0][1]['subText']:
            bubble = sub['bubble']
            self.assertTrue(bubble['arrowFlip'], sub['text'])
            # At most the full width of a bubble (166 points) from its left edge.
            self.assertLessEqual(bubble['position']['x'] + 166, miskel['x'] - 15, sub['text'])

    def test_downloads_unpack_into_the_writable_path(self):
        for base, needed in (('MoktSharedAssets', 'assets/Audio/Bubble_CrossOut.mp3'),
                             ('MoktAllEpisodes', 'assets/Episodes/Episode01/episode01_en.plist')):
            for set_name in ('sd', 'hd', 'ipadhd'):
                with zipfile.ZipFile(self.path('downloads', '%s_%s.zip' % (base, set_name))) as z:
                    names = z.namelist()
                    self.assertIn(needed, names)
                    self.assertEqual(names, sorted(names))
                    seen = set()
                    for name in names:
                        parent = name.rstrip('/').rsplit('/', 1)[0] + '/' if '/' in name.rstrip('/') else None
                        if parent:
                            self.assertIn(parent, seen, 'no directory entry before ' + name)
                        seen.add(name)
                        self.assertTrue(name.startswith('assets/'))
                        others = {'sd', 'hd', 'ipadhd'} - {set_name}
                        self.assertNotIn(name.split('/')[1], others)
                        self.assertEqual(z.getinfo(name).date_time, (1980, 1, 1, 0, 0, 0))
        with zipfile.ZipFile(self.path('downloads', 'MoktAllEpisodes_hd.zip')) as z:
            self.assertIn('assets/hd/E01S01C01_01_sh01.png', z.namelist())
            self.assertIn('assets/Episode01/Scene01/ar/E01S01C01_telo.sam', z.namelist())

    def test_the_package_holds_what_the_menu_reads_before_the_packs(self):
        # The main menu loads the first episode's texts, and its drawer the first episode's
        # avatars, while the all-episodes pack may not have come yet.
        folder = ('Episodes', 'Episode01')
        for lang in ('en', 'ar'):
            name = 'episode01_%s.plist' % lang
            self.assertEqual(load(self.path('package', *folder, name)),
                             load(self.path('episodes', 'assets', *folder, name)))
        for set_name in ('sd', 'hd', 'ipadhd'):
            sheet = load(self.path('package', set_name, 'E01_avatars_sh01.plist'))
            self.assertEqual(sheet['frames'], load(self.path('episodes', 'assets', set_name,
                                                             'E01_avatars_sh01.plist'))['frames'])
            self.assertTrue(os.path.exists(self.path('package', set_name, 'E01_avatars_sh01.png')))


    def test_the_camp_bubbles_keep_clear_of_the_bird(self):
        # The camp's bird rests on the tent pole at (455, 172), 32 points wide and 26 high: the
        # camp scenes that show it from the first camp scene's files keep their bubbles off it,
        # and so does the camp of episode 5 off its own bird, which sits a little to the right.
        book = Book(CONTENT)
        camp, fifth = (439, 172, 471, 198), (454, 172, 486, 198)
        cases = [(2, 'E02Scene01', camp), (2, 'E02Scene09', camp), (3, 'E03Scene01', camp),
                 (3, 'E03Scene11', camp), (5, 'E05Scene01', fifth)]
        for number, key, (x0, y0, x1, y1) in cases:
            folder = self.path('episodes', 'assets', 'Episodes', 'Episode%02d' % number)
            group = load(os.path.join(folder, 'episode%02d.plist' % number))['Scenes'].index([key])
            for lang in ('en', 'ar'):
                texts = load(os.path.join(folder, 'episode%02d_%s.plist' % (number, lang)))['Text']
                subs = [sub for entry in texts[group][0] for sub in entry.get('subText', []) if 'bubble' in sub]
                self.assertTrue(subs, key)
                for sub in subs:
                    width, height = book.measure(sub['text'], lang, 150.0)
                    w, h = width - 20 + 36, abs(height - 20) + 36
                    x, y = sub['bubble']['position']['x'], sub['bubble']['position']['y']
                    with self.subTest(scene=key, lang=lang, text=sub['text']):
                        self.assertTrue(x + w <= x0 or x >= x1 or y + h <= y0 or y >= y1)
                        self.assertTrue(4 <= x and x + w <= 611 and 4 <= y and y + h <= 380)


class BubblePlacement(unittest.TestCase):
    """Where a speaker's bubble stands, with a bubble 100 x 40 points and a speaker whose
    head is at (300, 150): above and right of the head, clear of the scenery's figures. The
    figures' heads are 30 points wide and 30 deep under their tops unless a case draws one
    otherwise."""

    class Metrics:
        def measure(self, text, lang, wrap):
            return 84.0, 24.0  # a bubble of 100 x 40 points

    HEAD = (-15.0, 20.0, 15.0, 50.0)

    def place(self, room, others=(), at=(300.0, 100.0), present=None, scale=1.0, heads=None):
        reader = SceneReader('scene.yaml', {}, None, self.Metrics(), 1)
        reader.framing = (scale, [0.0, 0.0])
        speaker = {'at': list(at), 'height': 50.0, 'head': self.HEAD}
        figures = [{'at': list(o), 'height': 50.0, 'head': (heads or {}).get(i, self.HEAD)}
                   for i, o in enumerate(others)]
        on_stage = None if present is None else [figures[i] for i in present]
        bubble = reader.bubble(speaker, 'a line', 'en', figures, room, on_stage)
        return bubble['position']['x'], bubble['position']['y'], bubble['arrowDirection']

    def test_the_bubble_moves_off_the_scenery_and_its_arrow_stays_over_the_head(self):
        free = self.place([])
        self.assertEqual(free, (277, 164, 0))  # the tip (23 points in) over the head at x 300
        cases = [
            # (what stands where, what must hold of the bubble's place)
            ('far off', [(500, 300, 520, 320)], lambda x, y, d: (x, y, d) == free),
            ('at its right end: slid left a little', [(380, 150, 400, 220)],
             lambda x, y, d: d == 0 and x + 100 <= 377 and abs(x + 23 - 300) <= 10 and y == 164),
            ('over its right half: to the left of the head', [(330, 150, 400, 220)],
             lambda x, y, d: d == 1 and x + 100 <= 327 and abs(x + 100 - 23 - 300) <= 10 and y == 164),
            ('on both sides: raised above it', [(200, 150, 400, 220)],
             lambda x, y, d: y >= 223 and abs(x + 23 - 300) <= 10 and y + 40 <= 380),
        ]
        for name, room, holds in cases:
            with self.subTest(name):
                self.assertTrue(holds(*self.place(room)), self.place(room))

    def test_the_heads_rule_stands_and_a_bubble_with_no_room_keeps_its_place(self):
        # Left of the head it would cover another head (its top at (230, 180)): it moves no
        # further than that head lets it, and covers it nowhere.
        x, y, d = self.place([(330, 150, 400, 220)], others=[(230, 130)])
        self.assertTrue(y >= 180 or x >= 245, (x, y, d))
        self.assertTrue(x + 100 <= 327 or y >= 223, (x, y, d))
        # A figure that fills the whole upper screen leaves no place: the bubble stays.
        self.assertEqual(self.place([(0, 150, 615, 384)]), (277, 164, 0))

    def test_the_bubble_moves_off_a_bystanders_head_the_least_it_can(self):
        # Heads whose tops stand at (x, 180), 30 points wide and deep; the free place covers
        # x 277 to 377 and y 164 to 204, its arrow's tip at (300, 154), 4 points over the head.
        # Moved off a head, a bubble keeps 3 points from it.
        cases = [
            # (the other figures' feet, what must hold of the bubble's place)
            ('under its right end, another left of the speaker: slid left, at the same height',
             [(388, 130), (215, 130)],
             lambda x, y, d: d == 0 and x + 100 <= 370 and abs(x + 23 - 300) <= 10 and y == 164),
            ('on both sides: raised above them, its tip still over the head',
             [(375, 130), (225, 130)],
             lambda x, y, d: y >= 180 and abs(x + 23 - 300) <= 10 and y + 40 <= 380),
            # No place clears a head right beside the speaker's (x 310 to 340), and raised over
            # it the arrow would seem to be that head's: the bubble takes the place that hides
            # least of it, at its height.
            ('right beside the speaker: hiding the least of it', [(325, 125)],
             lambda x, y, d: y == 164 and x + 100 <= 320 and abs(x + 100 - 23 - 300) <= 10),
        ]
        for name, others, holds in cases:
            with self.subTest(name):
                self.assertTrue(holds(*self.place([], others)), self.place([], others))
        # Seen at half size, a head is half as large: one that a full-size head there would
        # reach under the bubble's right end is no reason to move, and one a little nearer is.
        half = self.place([], [], scale=0.5)
        self.assertEqual(self.place([], [(470, 130)], scale=0.5), half)
        self.assertNotEqual(self.place([], [(460, 130)], scale=0.5), half)

    def test_a_head_counts_down_to_its_chin(self):
        # A bystander above and right of the speaker, whose face under a scarf reaches 40 points
        # below its top at (350, 234): the free place (up to y 204) would hide its chin, so the
        # bubble turns to the left of the speaker's head, 3 points clear of that face.
        chin = {0: (-15.0, 10.0, 15.0, 50.0)}
        x, y, d = self.place([], [(350, 184)], heads=chin)
        self.assertEqual((y, d), (164, 1), (x, y, d))
        self.assertLessEqual(x + 100, 332)
        # Its top 30 points deep, the same bystander is clear of the free place.
        self.assertEqual(self.place([], [(350, 184)]), (277, 164, 0))

    def test_a_figure_off_stage_takes_no_room_but_keeps_the_side_it_chose(self):
        # Over a hidden figure's head the bubble stays where the heads put it ...
        self.assertEqual(self.place([], [(375, 130), (225, 130)], present=[]), (277, 164, 0))
        # ... and off one on stage it turns to the side where only a hidden one stands.
        self.assertEqual(self.place([], [(375, 130), (225, 130)], present=[0])[1:], (164, 1))


class CourtBubbles(unittest.TestCase):
    """The court of episode 5 is seen at half size, with Ird and Lesmar standing just below the
    faces of the priest and the queen: a bubble there has room for one line."""

    def test_no_bubble_of_the_court_hides_a_face_and_each_arrow_is_its_speakers(self):
        book = Book(CONTENT)
        path = os.path.join(CONTENT, 'scenes', 'E05S13C01.yaml')
        with open(path, encoding='utf-8') as f:
            data = yaml.safe_load(f)
        reader = SceneReader(path, data, book.kit, book, 5)
        out = reader.read()
        figures = {name: node for name, node in reader.nodes.items() if node['figure']}
        for index, chapter in enumerate(data['chapters']):
            speaker = (chapter or {}).get('speaker')
            if speaker is None:
                continue
            others = [node for name, node in figures.items() if name != speaker]
            hx, top = reader.head(figures[speaker])
            for lang in ('en', 'ar'):
                for sub in out.chapters[lang][index]['subText']:
                    width, height = book.measure(sub['text'], lang, 150.0)
                    w, h = width - 20 + 36, abs(height - 20) + 36
                    bubble = sub['bubble']
                    x, y = bubble['position']['x'], bubble['position']['y']
                    # The arrow's tip: 23 points in from the end it hangs at, 10 below the bubble.
                    tip = (x + w - 22.8 if bubble['arrowFlip'] else x + 22.8, y - 10)
                    with self.subTest(chapter=index, lang=lang, text=sub['text']):
                        self.assertEqual(reader.heads_under(x, y, w, h, others), 0)
                        self.assertLessEqual(abs(tip[0] - hx), 10)
                        self.assertFalse(reader.nearer_head(tip, top, others))


class BadDescriptions(unittest.TestCase):
    """Each broken description stops the build with its file and the reason."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix='book-bad-')
        cls.cache = os.path.join(tempfile.mkdtemp(prefix='book-cache-'), 'durations.json')

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def broken(self, scene, change):
        content = os.path.join(self.tmp, 'content-%d' % len(os.listdir(self.tmp)))
        shutil.copytree(CONTENT, content)
        path = os.path.join(content, 'scenes', scene + '.yaml')
        with open(path, encoding='utf-8') as f:
            data = yaml.safe_load(f)
        change(data)
        with open(path, 'w', encoding='utf-8') as f:
            yaml.safe_dump(data, f, allow_unicode=True)
        with self.assertRaises(BookError) as caught:
            Book(content, self.cache).tasks()
        self.assertEqual(caught.exception.path, path)
        return caught.exception.reason

    def test_reasons(self):
        def drop_chapter(d):
            d['chapters'].append({})

        def unknown_speaker(d):
            d['chapters'][1]['speaker'] = 'nobody'

        def entrance_on_stage(d):
            d['nodes']['man']['sections']['Active1'] = {'motion': 'enter', 'from': [10, 0]}

        def bare_sky(d):
            d['level']['parallax'][0]['scale'] = [90, 10]

        def missing_section(d):
            del d['nodes']['hesk']['sections']['NT2']

        def unknown_sound(d):
            d['sounds'].append('E01S01C01_noSuchSound')

        def unknown_motion(d):
            d['nodes']['jar']['sections']['Idle1'] = 'dance'

        def arabic_without_arabic(d):
            d['chapters'][1]['say']['ar'] = 'Good morning'

        def latin_stop_in_arabic(d):
            d['chapters'][1]['say']['ar'] += '!'

        def empty_section(d):
            d['nodes']['jar']['sections']['Idle1'] = {'motion': 'wobble', 'frames': 0}

        def narration_past_the_sky(d):
            line = d['chapters'][11]['narration']
            d['chapters'][11]['narration'] = [line] * 4

        def shown_by_name(d):
            d['nodes']['man']['shown'] = ['later']

        def song_cut_short(d):
            d['nodes']['iqraa']['sections']['Idle1'] = {'motion': 'idle', 'frames': 100}

        cases = [
            ('E03S06C01', narration_past_the_sky, 'narration of chapter 11 takes'),
            ('E03S08C01', song_cut_short, 'must outlast the sound "E03S08C01_Iqraa"'),
            ('E07S12C01', drop_chapter, 'runs 5 chapters, the description has 6'),
            ('E07S12C01', unknown_speaker, 'speaker "nobody"'),
            ('E07S12C01', entrance_on_stage, 'must start off stage'),
            ('E07S12C01', shown_by_name, '"shown" lists chapter numbers'),
            ('E01S01C01', bare_sky, 'leaves the screen point'),
            ('E01S01C01', missing_section, 'needs the section "NT2"'),
            ('E01S01C01', unknown_sound, 'not a sound'),
            ('E01S01C01', unknown_motion, 'unknown motion "dance"'),
            ('E01S01C01', arabic_without_arabic, 'no Arabic letters'),
            ('E01S01C01', empty_section, 'at least one frame'),
            ('E01S01C01', latin_stop_in_arabic, 'ar bubble font cannot draw "!"'),
        ]
        for scene, change, reason in cases:
            with self.subTest(reason=reason):
                self.assertIn(reason, self.broken(scene, change))

    def test_real_assets_replace_whole_outputs(self):
        content = os.path.join(self.tmp, 'content-assets')
        shutil.copytree(CONTENT, content)
        folder = os.path.join(content, 'assets', 'episodes', 'hd')
        os.makedirs(folder)
        image = os.path.join(folder, 'E07S12C01_sh01.png')
        with open(image, 'wb') as f:
            f.write(b'not the whole sheet')
        with self.assertRaises(BookError) as caught:
            Book(content, self.cache).tasks()
        self.assertEqual(caught.exception.path, image)
        self.assertIn('E07S12C01_sh01.plist too', caught.exception.reason)
        with open(os.path.join(folder, 'E07S12C01_sh01.plist'), 'wb') as f:
            f.write(b'a real list')
        book = Book(content, self.cache)
        tasks = {t.name: t for t in book.tasks()}
        self.assertNotIn('sheet hd/E07S12C01_sh01.plist', tasks)
        self.assertIn('sheet sd/E07S12C01_sh01.plist', tasks)
        self.assertEqual(book.out['episodes/assets/hd/E07S12C01_sh01.png'][1], 'hd')

    def test_lists_keep_both_languages_alike(self):
        content = os.path.join(self.tmp, 'content-lists')
        shutil.copytree(CONTENT, content)
        path = os.path.join(content, 'lists', 'MessagesBubble.yaml')
        with open(path, encoding='utf-8') as f:
            data = yaml.safe_load(f)
        data['languages']['ar']['Touch'].pop()
        with open(path, 'w', encoding='utf-8') as f:
            yaml.safe_dump(data, f, allow_unicode=True)
        with self.assertRaises(BookError) as caught:
            Book(content, self.cache).tasks()
        self.assertEqual(caught.exception.path, path)
        self.assertIn('differ in their keys or lengths', caught.exception.reason)

    def test_every_menu_word_has_its_own_text_in_both_languages(self):
        def no_arabic(texts):
            del texts['Music']['ar']

        def english_in_arabic(texts):
            texts['Music']['ar'] = texts['Music']['en']

        def arabic_in_english(texts):
            texts['Music']['en'] = texts['Music']['ar']

        cases = [(no_arabic, 'word "Music" needs "ar"'),
                 (english_in_arabic, 'word "Music": the Arabic text holds no Arabic letters'),
                 (arabic_in_english, 'word "Music": the English text holds Arabic letters')]
        for change, reason in cases:
            with self.subTest(reason=reason):
                content = os.path.join(self.tmp, 'content-words-%d' % len(os.listdir(self.tmp)))
                shutil.copytree(CONTENT, content)
                path = os.path.join(content, 'menus', 'words.yaml')
                with open(path, encoding='utf-8') as f:
                    data = yaml.safe_load(f)
                change(data['Text'])
                with open(path, 'w', encoding='utf-8') as f:
                    yaml.safe_dump(data, f, allow_unicode=True)
                with self.assertRaises(BookError) as caught:
                    Book(content, self.cache).tasks()
                self.assertEqual(caught.exception.path, path)
                self.assertIn(reason, caught.exception.reason)

    def test_the_command_reports_file_and_reason(self):
        content = os.path.join(self.tmp, 'content-cli')
        shutil.copytree(CONTENT, content)
        path = os.path.join(content, 'episodes', 'episode01.yaml')
        with open(path, 'w', encoding='utf-8') as f:
            f.write('episode: 1\ngroups:\n  - [E01S01C01, Intro]\n')
        err = io.StringIO()
        from contextlib import redirect_stderr
        with redirect_stderr(err):
            code = build_book.main(['--content', content, '--out', os.path.join(self.tmp, 'o'), '--check'])
        self.assertEqual(code, 2)
        self.assertIn('Intro.yaml: the scene "Intro" comes before "E01Scene01"', err.getvalue())


class PropertyLists(unittest.TestCase):
    def test_written_lists_read_back(self):
        value = {'text': 'a < b & "c"', 'n': 3, 'r': 0.5, 'whole': 2.0, 'yes': True, 'no': False,
                 'list': [1, 2.25, 'x'], 'empty': [], 'nested': {'ar': 'مرحبا'}}
        back = plistlib.loads(plist.dumps(value))
        self.assertEqual(back['text'], value['text'])
        self.assertEqual(back['nested']['ar'], 'مرحبا')
        self.assertIs(back['yes'], True)
        self.assertEqual(back['whole'], 2.0)
        self.assertIsInstance(back['whole'], float)
        self.assertEqual(plist.dumps(value), plist.dumps(copy.deepcopy(value)))


if __name__ == '__main__':
    unittest.main()
