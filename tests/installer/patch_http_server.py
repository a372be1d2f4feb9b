#!/usr/bin/env python3
"""A patch server for the installer's tests.

Serves the files below --root at their paths, over HTTP/1.1 with keep-alive, and appends
every request to --log: a line "R <request line>", then a line "H <name>: <value>" for each
header. A file whose name
starts with "slow" is streamed in 8 KiB pieces with pauses, without end, so that a client
can be seen to stop. Prints the port it listens on (127.0.0.1, chosen by the system) first.
"""
import argparse
import http.server
import os
import sys
import threading
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *unused):
            pass

        def record(self):
            lines = ["R " + self.requestline]
            lines += ["H %s: %s" % item for item in self.headers.items()]
            with log_lock, open(args.log, "a", encoding="latin-1") as log:
                log.write("\n".join(lines) + "\n")

        def do_GET(self):
            self.record()
            relative = self.path.split("?", 1)[0].lstrip("/")
            path = os.path.realpath(os.path.join(args.root, relative))
            name = os.path.basename(path)
            if name.startswith("slow"):
                self.stream_slowly()
                return
            if not path.startswith(os.path.realpath(args.root) + os.sep) or not os.path.isfile(path):
                self.send_body(404, b"not found")
                return
            with open(path, "rb") as served:
                self.send_body(200, served.read())

        def send_body(self, status, body):
            self.send_response(status)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def stream_slowly(self):
            self.send_response(200)
            self.send_header("Content-Length", str(1 << 30))
            self.end_headers()
            piece = b"s" * 8192
            try:
                while True:
                    self.wfile.write(piece)
                    self.wfile.flush()
                    time.sleep(0.02)
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
