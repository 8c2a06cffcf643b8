"""The two small lists that stand beside the scenes:

  content/menus/bubbles.yaml      -> Menus/MessagesBubble_<lang>.plist (package): the greetings
                                     of the main menu's avatar and merchant bubbles
  content/episodes/questions.yaml -> Episodes/Questions_<lang>.plist (all-episodes pack): the
                                     quizzes, by index, with the question's voice
"""

import os

from . import plist
from .errors import Checker
from .scene import LANGS

BUBBLE_KEYS = ('Force', 'Touch', 'Local', 'MarketForce', 'MarketTouch', 'MarketLocal')
# How many entries the code reads by number at least ("Force"[0] and [1], "MarketForce"[0]).
BUBBLE_LEAST = {'Force': 2, 'MarketForce': 1}
SCREEN = (615, 384)
ANSWERS = 3


def texts(c, book, item, where):
    """One text in both languages, each drawable by its language's bubble font."""
    c.only(item, set(LANGS), where)
    out = {}
    for lang in LANGS:
        text = c.get(item, lang, str, where).strip()
        if not text:
            c.fail('%s: the %s text is empty' % (where, lang))
        missing = book.missing_letters(text, lang)
        if missing:
            c.fail('%s: the %s bubble font cannot draw %s' % (where, lang, ' '.join(
                '"%s" (U+%04X)' % (ch, ord(ch)) for ch in missing)))
        out[lang] = text
    if any('\u0600' <= ch <= '\u06ff' for ch in out['en']):
        c.fail('%s: the English text holds Arabic letters' % where)
    if not any('\u0600' <= ch <= '\u06ff' for ch in out['ar']):
        c.fail('%s: the Arabic text holds no Arabic letters' % where)
    return out


def add_message_bubbles(book, produce, load_yaml):
    path = os.path.join(book.content, 'menus', 'bubbles.yaml')
    data = load_yaml(path)
    c = Checker(path)
    c.only(data, set(BUBBLE_KEYS), 'the message bubbles')
    lists = {lang: {} for lang in LANGS}
    for key in BUBBLE_KEYS:
        items = c.get(data, key, list, 'the message bubbles')
        if len(items) < BUBBLE_LEAST.get(key, 1):
            c.fail('"%s" needs at least %d texts' % (key, BUBBLE_LEAST.get(key, 1)))
        for i, item in enumerate(items):
            line = texts(c, book, item, '"%s" text %d' % (key, i + 1))
            for lang in LANGS:
                lists[lang].setdefault(key, []).append(line[lang])
    for lang in LANGS:
        book.data(produce, 'package', 'Menus/MessagesBubble_%s.plist' % lang, plist.dumps(lists[lang]))


def place(c, item, where):
    x, y = c.point(item, 'at', where)
    if not (0 <= x < SCREEN[0] and 0 <= y < SCREEN[1]):
        c.fail('%s: "at" (%g, %g) is off the screen' % (where, x, y))
    return {'x': int(x), 'y': int(y)}


def add_questions(book, produce, load_yaml):
    path = os.path.join(book.content, 'episodes', 'questions.yaml')
    data = load_yaml(path)
    c = Checker(path)
    if not isinstance(data, list) or not data:
        c.fail('the quizzes must be a list of questions')
    lists = {lang: [] for lang in LANGS}
    for qi, q in enumerate(data):
        where = 'question %d' % qi
        c.only(q, {'question', 'answers', 'note'}, where)
        head = c.get(q, 'question', dict, where)
        c.only(head, {'text', 'at'}, where)
        asked = texts(c, book, c.get(head, 'text', dict, where), where)
        entries = {lang: {} for lang in LANGS}
        for lang in LANGS:
            sound = 'Question%02d_%s' % (qi, lang)
            book.add_voice(produce, sound, lang, asked[lang], book.narrator(lang), path)
            entries[lang]['question'] = {'text': asked[lang], 'position': place(c, head, where),
                                         'arrowDirection': 2, 'isArrowFlip': False,
                                         'audioFileName': sound}
        answers = c.get(q, 'answers', list, where)
        if len(answers) != ANSWERS:
            c.fail('%s needs %d answers, not %d' % (where, ANSWERS, len(answers)))
        if sum(1 for a in answers if isinstance(a, dict) and a.get('correct') is True) != 1:
            c.fail('%s needs exactly one answer marked "correct: true"' % where)
        for ai, a in enumerate(answers):
            w = '%s answer %d' % (where, ai + 1)
            c.only(a, {'text', 'at', 'arrow', 'flip', 'correct'}, w)
            said = texts(c, book, c.get(a, 'text', dict, w), w)
            arrow = c.get(a, 'arrow', int, w, 2)
            if not 0 <= arrow <= 6:
                c.fail('%s: "arrow" must be a direction from 0 to 6' % w)
            for lang in LANGS:
                entry = {'text': said[lang], 'position': place(c, a, w), 'arrowDirection': arrow,
                         'isArrowFlip': c.get(a, 'flip', bool, w, False)}
                if c.get(a, 'correct', bool, w, False):
                    entry['isCorrect'] = True
                entries[lang]['answer%02d' % (ai + 1)] = entry
        for lang in LANGS:
            lists[lang].append(entries[lang])
    for lang in LANGS:
        book.data(produce, 'episodes', 'Episodes/Questions_%s.plist' % lang, plist.dumps(lists[lang]))
