"""The downloads: deterministic zip archives (sorted entries, fixed times, a directory
entry before the files of every directory, since the unpacker creates no parents)."""

import os
import zipfile

EPOCH = (1980, 1, 1, 0, 0, 0)


def build_zip(out_dir, rel, members):
    """members: sorted list of (name in the archive, path under out_dir)."""
    path = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.tmp'
    dirs = set()
    for name, _ in members:
        parts = name.split('/')[:-1]
        for i in range(1, len(parts) + 1):
            dirs.add('/'.join(parts[:i]) + '/')
    entries = sorted([(d, None) for d in dirs] + list(members))
    with zipfile.ZipFile(tmp, 'w') as z:
        for name, source in entries:
            info = zipfile.ZipInfo(name, EPOCH)
            info.create_system = 3
            if source is None:
                info.external_attr = (0o40755 << 16) | 0x10
                z.writestr(info, b'')
                continue
            info.external_attr = 0o100644 << 16
            with open(os.path.join(out_dir, source), 'rb') as f:
                data = f.read()
            stored = name.endswith(('.png', '.mp3', '.zip'))
            info.compress_type = zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED
            z.writestr(info, data, compresslevel=None if stored else 6)
    os.replace(tmp, path)
