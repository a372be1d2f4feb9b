#!/usr/bin/env python3
"""A patch server for the installer's tests.

Serves the files below --root at their paths, over HTTP/1.1 with keep-alive, and appends
every request to --log: a line "R <request line>", then a line "H <name>: <value>" for each
header. Some names are answered in their own way, whether or not the file exists:

  slow*          8 KiB pieces with pauses, without end, so that a client can be seen to stop
  announce*      announces 300 MiB, sends 10 bytes and then nothing for 30 s
  endless*       a chunked body of zeros that ends only after 64 MiB
  chunked*       the file's bytes as a chunked body, without a length
  trickle-<ms>*  the file's bytes one at a time, each after a pause of <ms> milliseconds

Prints the port it listens on (127.0.0.1, chosen by the system) first.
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
            try:
                if name.startswith("slow"):
                    self.stream_slowly()
                    return
                if name.startswith("announce"):
                    self.announce_more()
                    return
                if name.startswith("endless"):
                    self.send_chunked(b"\0" * 65536 for _ in range(1024))
                    return
                inside = path.startswith(os.path.realpath(args.root) + os.sep)
                if not inside or not os.path.isfile(path):
                    self.send_body(404, b"not found")
                    return
                with open(path, "rb") as served:
                    body = served.read()
                if name.startswith("chunked"):
                    self.send_chunked(body[at:at + 8192] for at in range(0, len(body), 8192))
                elif name.startswith("trickle-"):
                    self.trickle(body, int(name[len("trickle-"):].split(".")[0]) / 1000.0)
                else:
                    self.send_body(200, body)
            except (BrokenPipeError, ConnectionResetError):
                self.close_connection = True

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
            while True:
                self.wfile.write(piece)
                self.wfile.flush()
                time.sleep(0.02)

        def announce_more(self):
            self.send_response(200)
            self.send_header("Content-Length", str(300 << 20))
            self.end_headers()
            self.wfile.write(b"a" * 10)
            self.wfile.flush()
            time.sleep(30)
            self.close_connection = True

        def send_chunked(self, pieces):
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for piece in pieces:
                self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            self.wfile.write(b"0\r\n\r\n")
            self.wfile.flush()

        def trickle(self, body, pause):
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.flush()
            for at in range(len(body)):
                time.sleep(pause)
                self.wfile.write(body[at:at + 1])
                self.wfile.flush()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
