#!/usr/bin/python3
"""Builds the sample book: the package, the shared-asset download and the all-episodes
pack of every asset set, from the descriptions in content/.

Run with Debian's Python (it has python3-yaml and python3-pil):
    /usr/bin/python3 tools/build_book.py [--content DIR] [--out DIR] [--jobs N]
A bad description stops the build with one line: the file and the reason.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from book.book import Book  # noqa: E402
from book.engine import Builder  # noqa: E402
from book.errors import BookError  # noqa: E402


def remove_stale(out_dir, outputs):
    """Deletes files that an earlier build made and this one does not (a scene was
    removed or renamed), so that the package holds nothing the descriptions do not give."""
    for top in ('package', 'shared', 'episodes', 'downloads'):
        for folder, dirs, files in os.walk(os.path.join(out_dir, top), topdown=False):
            for name in files:
                path = os.path.join(folder, name)
                if os.path.relpath(path, out_dir).replace(os.sep, '/') not in outputs:
                    os.remove(path)
            if not os.listdir(folder):
                os.rmdir(folder)


def main(argv=None):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--content', default=os.path.join(root, 'content'))
    parser.add_argument('--out', default=os.path.join(root, 'build', 'book'))
    parser.add_argument('-j', '--jobs', type=int, default=os.cpu_count() or 4)
    parser.add_argument('--check', action='store_true', help='only read and check the descriptions')
    args = parser.parse_args(argv)
    try:
        book = Book(os.path.abspath(args.content), os.path.join(os.path.abspath(args.out), '.durations.json'))
        produce = book.tasks()
        deliveries = book.deliveries()
    except BookError as error:
        print('error: %s' % error, file=sys.stderr)
        return 2
    if args.check:
        print('the book is well described: %d files' % len(produce))
        return 0
    builder = Builder(os.path.abspath(args.out), args.jobs)
    try:
        builder.run_phase('book', produce)
        builder.run_phase('downloads', deliveries)
    except RuntimeError as error:
        print('error: %s' % error, file=sys.stderr)
        return 1
    builder.forget_others({t.name for t in produce + deliveries})
    remove_stale(builder.out_dir, {o for t in produce + deliveries for o in t.outputs})
    if builder.built == 0:
        print('book: up to date (%d files)' % builder.skipped)
    return 0


if __name__ == '__main__':
    sys.exit(main())
