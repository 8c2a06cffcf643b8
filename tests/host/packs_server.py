#!/usr/bin/env python3
"""Serves the built packs over HTTP for the host's journey, with range requests, and spoils the
first whole delivery of the packs named: their last bytes come as zeros, so the archive has no
index and cannot be unpacked. Later requests get the pack as it is.

Usage: packs_server.py FOLDER PORT_FILE [--spoil NAME ...]
The port it listens on (on 127.0.0.1) is written to PORT_FILE once it is ready.
"""
import argparse
import http.server
import os
import re
import threading

SPOILED_TAIL = 4096


class Packs:
    def __init__(self, folder, spoil):
        self.folder = folder
        self.spoiled = set(spoil)  # still to be delivered spoiled once, whole
        self.lock = threading.Lock()

    def body(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            data = f.read()
        with self.lock:
            spoil = name in self.spoiled
        if spoil:
            data = data[:-SPOILED_TAIL] + bytes(min(SPOILED_TAIL, len(data)))
        return data, spoil

    def delivered(self, name):
        with self.lock:
            self.spoiled.discard(name)


def handler(packs):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            name = os.path.basename(self.path.split("?")[0])
            if not name or not os.path.isfile(os.path.join(packs.folder, name)):
                self.send_error(404)
                return
            data, spoiled = packs.body(name)
            start = 0
            match = re.fullmatch(r"bytes=(\d+)-", self.headers.get("Range", ""))
            if match and int(match.group(1)) < len(data):
                start = int(match.group(1))
                self.send_response(206)
                self.send_header("Content-Range", f"bytes {start}-{len(data) - 1}/{len(data)}")
            elif match:
                self.send_response(416)
                self.send_header("Content-Range", f"bytes */{len(data)}")
                self.end_headers()
                return
            else:
                self.send_response(200)
            self.send_header("Content-Length", str(len(data) - start))
            self.end_headers()
            try:
                for i in range(start, len(data), 65536):
                    self.wfile.write(data[i : i + 65536])
            except (BrokenPipeError, ConnectionResetError):
                return  # a pause hangs up: the pack is not delivered yet
            if spoiled:
                packs.delivered(name)

        def log_message(self, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("port_file")
    parser.add_argument("--spoil", nargs="*", default=[])
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler(Packs(args.folder, args.spoil)))
    with open(args.port_file, "w") as f:
        f.write(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
