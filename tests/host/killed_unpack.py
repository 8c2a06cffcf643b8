#!/usr/bin/env python3
"""Runs the host until a chosen moment of its shared-asset download and unpack, kills it there
with SIGKILL, and judges what the kill left in the data folder.

  killed_unpack.py run --data DIR --archive ZIP --trace FILE [--moment M] [--file-limit KB]
                       [--timeout S] [--started TEXT] [--mark-setting KEY] -- HOST COMMAND...
  killed_unpack.py check --data DIR --archive ZIP [--setting KEY=VALUE ...] [--final | --clean]
                         [--mark-setting KEY]
  killed_unpack.py widen ZIP OUT KB

The archive is the pack that the host downloads (the copy the packs server serves): its name is
the name of the download in the data folder, its listing the files the unpack must leave whole.
Moments (the host's trace must first have a line that ends in --started, by default
"startDownload", the shared-asset download):
  part:F    the download's ".part" file holds at least F (0 to 1) of the archive's bytes
  archive   the archive took its final name in the data folder (this run)
  files:K   K of the archive's files took their final names (this run)
  mark      the ready mark exists
Without a moment the host runs to its own end. --file-limit runs it with RLIMIT_FSIZE at that
many kilobytes: a disk with no room left for a larger file.
Both print one line of what is in the data folder; check exits 1 on a fault, with its lines.
--clean wants no part file and no archive left in the folder, --final that and the ready mark.
The ready mark is the host's file ".shared-assets-ready", or with --mark-setting a setting that
is true once the library has unpacked the archive in place (the all-episodes pack): then a file
that is not whole is a fault only once the mark stands, as the library writes files in place
and takes the pack for unpacked only at its end.
widen writes a copy of the archive with one more file halfway through its listing: KB
kilobytes of zeros, which pack into a few, so that the archive fits under a file limit that the
unpacked file does not.
"""
import argparse
import os
import plistlib
import resource
import signal
import subprocess
import sys
import threading
import time
import zlib
import zipfile

READY_MARK = ".shared-assets-ready"


class Pack:
    """The archive's files, as the unpack must leave them."""

    def __init__(self, archive):
        self.name = os.path.basename(archive)
        self.size = os.path.getsize(archive)
        self.crc = crc_of(archive)
        with zipfile.ZipFile(archive) as zip:
            self.files = [(i.filename, i.file_size, i.CRC) for i in zip.infolist() if not i.is_dir()]


def identity(path):
    """What tells a file apart from the one that stood there before: inode and change time."""
    try:
        s = os.stat(path)
        return (s.st_ino, s.st_mtime_ns)
    except FileNotFoundError:
        return None


def crc_of(path):
    crc = 0
    with open(path, "rb") as f:
        while block := f.read(1 << 16):
            crc = zlib.crc32(block, crc)
    return crc


def part_files(data, pack):
    """The ".part" files of the download and of the archive's files (other downloads have
    their own)."""
    names = [pack.name] + [name for name, _, _ in pack.files]
    return [n + ".part" for n in names if os.path.lexists(os.path.join(data, n + ".part"))]


def marked(data, setting):
    if not setting:
        return os.path.exists(os.path.join(data, READY_MARK))
    try:
        with open(os.path.join(data, "settings.plist"), "rb") as f:
            return plistlib.load(f).get(setting) is True
    except (OSError, plistlib.InvalidFileException, ValueError):
        return False


def survey(data, pack, setting=None):
    """The state of the data folder and the faults in it."""
    mark = marked(data, setting)
    faults = []
    whole = 0
    for name, size, crc in pack.files:
        path = os.path.join(data, name)
        if not os.path.lexists(path):
            continue
        if not os.path.isfile(path):
            faults.append(f"{name} is not a plain file")
        elif os.path.getsize(path) != size or crc_of(path) != crc:
            if setting and not mark:
                continue
            faults.append(f"{name} stands under its own name but is not whole "
                          f"({os.path.getsize(path)} of {size} bytes)")
        else:
            whole += 1
    if mark and whole < len(pack.files):
        faults.append(f"the ready mark stands with {whole} of {len(pack.files)} files whole")
    archive = os.path.join(data, pack.name)
    download = os.path.join(data, pack.name + ".part")
    if os.path.exists(archive) and (os.path.getsize(archive) != pack.size
                                    or crc_of(archive) != pack.crc):
        faults.append(f"the archive stands under its own name but is not whole "
                      f"({os.path.getsize(archive)} of {pack.size} bytes)")
    parts = part_files(data, pack)
    line = (f"mark {'yes' if mark else 'no'}, {whole} of {len(pack.files)} files whole, "
            f"download part {os.path.getsize(download) if os.path.exists(download) else '-'} of "
            f"{pack.size} bytes, archive {'yes' if os.path.exists(archive) else 'no'}, "
            f"{len(parts)} part files")
    return line, faults, parts, mark


class Host:
    """The host process and its trace, read on a thread of its own."""

    def __init__(self, command, trace_path, file_limit, started):
        def limit():
            if file_limit:
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_limit * 1024, file_limit * 1024))

        self.started = threading.Event()
        self.opening = started
        self.trace = open(trace_path, "w")
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, preexec_fn=limit)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for raw in self.process.stdout:
            line = raw.decode("utf-8", "replace")
            self.trace.write(line)
            self.trace.flush()
            text = line.rstrip()
            if text.endswith(self.opening) or self.opening + " " in text:
                self.started.set()

    def kill(self):
        os.kill(self.process.pid, signal.SIGKILL)
        return self.finish()

    def finish(self):
        code = self.process.wait()
        self.reader.join()
        self.trace.close()
        return code


def reached(moment, data, pack, before, setting):
    kind, _, value = moment.partition(":")
    if kind == "part":
        try:
            return os.path.getsize(os.path.join(data, pack.name + ".part")) >= float(value) * pack.size
        except FileNotFoundError:
            return False
    if kind == "archive":
        now = identity(os.path.join(data, pack.name))
        return now is not None and now != before[pack.name]
    if kind == "files":
        wanted, count = int(value), 0
        for name, _, _ in pack.files:
            now = identity(os.path.join(data, name))
            if now is not None and now != before[name]:
                count += 1
                if count >= wanted:
                    return True
        return False
    if kind == "mark":
        return marked(data, setting)
    raise SystemExit(f"unknown moment {moment}")


def run(args):
    pack = Pack(args.archive)
    names = [pack.name] + [name for name, _, _ in pack.files]
    before = {name: identity(os.path.join(args.data, name)) for name in names}
    host = Host(args.command, args.trace, args.file_limit, args.started)
    deadline = time.monotonic() + args.timeout
    if not args.moment:
        try:
            code = host.process.wait(timeout=args.timeout)
        except subprocess.TimeoutExpired:
            code = host.kill()
            print(f"the host did not end within {args.timeout} s")
            return 4
        host.finish()
        print(f"ended by itself with {code}: {survey(args.data, pack, args.mark_setting)[0]}")
        return 0 if code == 0 else 2
    while time.monotonic() < deadline and host.process.poll() is None:
        if host.started.is_set() and reached(args.moment, args.data, pack, before, args.mark_setting):
            host.kill()
            print(f"killed at {args.moment}: {survey(args.data, pack, args.mark_setting)[0]}")
            return 0
        time.sleep(0.0002)
    if host.process.poll() is None:
        host.kill()
        print(f"{args.moment} not reached within {args.timeout} s")
        return 4
    code = host.finish()
    print(f"ended with {code} before {args.moment}: {survey(args.data, pack, args.mark_setting)[0]}")
    return 3


def check(args):
    pack = Pack(args.archive)
    line, faults, parts, mark = survey(args.data, pack, args.mark_setting)
    settings = os.path.join(args.data, "settings.plist")
    try:
        with open(settings, "rb") as f:
            stored = plistlib.load(f)
    except (OSError, plistlib.InvalidFileException, ValueError) as e:
        stored = None
        faults.append(f"the settings cannot be read: {e}")
    for setting in args.setting:
        key, _, value = setting.partition("=")
        if stored is not None and str(stored.get(key)) != value:
            faults.append(f"the setting {key} is {stored.get(key)!r}, not {value!r}")
    if args.final and not mark:
        faults.append("no ready mark after the unpack")
    if args.final or args.clean:
        if parts:
            faults.append("part files left behind: " + ", ".join(parts[:5]))
        if os.path.exists(os.path.join(args.data, pack.name)):
            faults.append("the archive was not removed")
    print(line)
    for fault in faults:
        print("fault: " + fault)
    return 1 if faults else 0


def widen(args):
    with zipfile.ZipFile(args.archive) as source, zipfile.ZipFile(args.out, "w") as out:
        entries = source.infolist()
        for i, entry in enumerate(entries):
            if i == len(entries) // 2:
                out.writestr("assets/wide.bin", bytes(args.kilobytes * 1024),
                             compress_type=zipfile.ZIP_DEFLATED)
            out.writestr(entry, source.read(entry), compress_type=entry.compress_type)
    return 0


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="what", required=True)
    r = sub.add_parser("run")
    r.add_argument("--data", required=True)
    r.add_argument("--archive", required=True)
    r.add_argument("--trace", required=True)
    r.add_argument("--moment")
    r.add_argument("--file-limit", type=int, default=0)
    r.add_argument("--timeout", type=float, default=30)
    r.add_argument("--started", default=" startDownload")
    r.add_argument("--mark-setting")
    r.add_argument("command", nargs="+")
    c = sub.add_parser("check")
    c.add_argument("--data", required=True)
    c.add_argument("--archive", required=True)
    c.add_argument("--setting", action="append", default=[])
    c.add_argument("--final", action="store_true")
    c.add_argument("--clean", action="store_true")
    c.add_argument("--mark-setting")
    w = sub.add_parser("widen")
    w.add_argument("archive")
    w.add_argument("out")
    w.add_argument("kilobytes", type=int)
    args = parser.parse_args()
    sys.exit({"run": run, "check": check, "widen": widen}[args.what](args))


if __name__ == "__main__":
    main()
