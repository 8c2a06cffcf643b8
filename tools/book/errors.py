"""The one error a description can cause: it names the file and the reason."""


class BookError(Exception):
    def __init__(self, path, reason):
        super().__init__('%s: %s' % (path, reason))
        self.path = path
        self.reason = reason


class Checker:
    """Small helpers that read a loaded YAML value and fail with a readable reason."""

    def __init__(self, path):
        self.path = path

    def fail(self, reason):
        raise BookError(self.path, reason)

    def get(self, mapping, key, kind, where, default=KeyError):
        if not isinstance(mapping, dict):
            self.fail('%s must be a mapping' % where)
        if key not in mapping:
            if default is KeyError:
                self.fail('%s needs "%s"' % (where, key))
            return default
        value = mapping[key]
        if kind is float and isinstance(value, int) and not isinstance(value, bool):
            value = float(value)
        if kind is not None and not isinstance(value, kind):
            self.fail('%s: "%s" must be %s, not %r' % (where, key, _kind_name(kind), value))
        return value

    def point(self, mapping, key, where, default=KeyError):
        value = self.get(mapping, key, list, where, default)
        if value is default and default is not KeyError:
            return value
        if len(value) != 2 or not all(isinstance(v, (int, float)) and not isinstance(v, bool)
                                      for v in value):
            self.fail('%s: "%s" must be two numbers, not %r' % (where, key, value))
        return [float(value[0]), float(value[1])]

    def only(self, mapping, allowed, where):
        for key in mapping:
            if key not in allowed:
                self.fail('%s: unknown key "%s" (known: %s)' % (where, key, ', '.join(sorted(allowed))))


def _kind_name(kind):
    if isinstance(kind, tuple):
        return ' or '.join(_kind_name(k) for k in kind)
    return {str: 'a text', int: 'a whole number', float: 'a number', list: 'a list',
            dict: 'a mapping', bool: 'true or false'}.get(kind, kind.__name__)
