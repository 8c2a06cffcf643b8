"""Writes property lists in the XML form that every list of the book uses.

Output is byte-for-byte deterministic: dictionary keys keep the order in which the
builder inserted them (Python dicts are ordered), floats are written with a dot and
without trailing noise, and nothing depends on the locale or the clock.
"""

from xml.sax.saxutils import escape

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
          '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
          '<plist version="1.0">\n')


def real(value):
    """A float as the shortest text that reads back to the same value, with a dot."""
    value = float(value)
    if value == int(value) and abs(value) < 1e15:
        return '%d' % int(value)
    text = repr(round(value, 4))
    return text


def _write(value, indent, out):
    pad = '  ' * indent
    if isinstance(value, bool):
        out.append(pad + ('<true/>' if value else '<false/>'))
    elif isinstance(value, int):
        out.append('%s<integer>%d</integer>' % (pad, value))
    elif isinstance(value, float):
        out.append('%s<real>%s</real>' % (pad, real(value)))
    elif isinstance(value, str):
        out.append('%s<string>%s</string>' % (pad, escape(value)))
    elif isinstance(value, dict):
        if not value:
            out.append(pad + '<dict/>')
            return
        out.append(pad + '<dict>')
        for key, item in value.items():
            out.append('%s  <key>%s</key>' % (pad, escape(str(key))))
            _write(item, indent + 1, out)
        out.append(pad + '</dict>')
    elif isinstance(value, (list, tuple)):
        if not value:
            out.append(pad + '<array/>')
            return
        # Short arrays of numbers stay on one line so that key frames remain readable.
        if len(value) <= 8 and all(isinstance(v, (int, float, str)) and not isinstance(v, bool)
                                   and (not isinstance(v, str) or len(v) < 48) for v in value):
            inner = []
            for item in value:
                part = []
                _write(item, 0, part)
                inner.append(part[0])
            out.append(pad + '<array>' + ''.join(inner) + '</array>')
            return
        out.append(pad + '<array>')
        for item in value:
            _write(item, indent + 1, out)
        out.append(pad + '</array>')
    else:
        raise TypeError('cannot write %r into a property list' % (value,))


def dumps(value):
    out = []
    _write(value, 0, out)
    return (HEADER + '\n'.join(out) + '\n</plist>\n').encode('utf-8')
