#!/usr/bin/env python3
"""HTTPS and plain HTTP server on 127.0.0.1 for the album's tests.

Usage: album_server.py <folder>. Makes a certificate with openssl in <folder>
(cert.pem, key.pem), serves the files below <folder>/files at their relative
paths, prints "ports <https> <http>" and serves until killed.

<folder>/events.log gets one tab-separated line per event:
  GET <path>     a request arrived (before the hold gate)
  sent <path>    its whole answer was written
  cut <path> <n> the client closed the connection after n body bytes
<folder>/open.txt holds "<open requests now> <most ever open at once>".

Hold gate: while <folder>/hold exists, a request waits until the file
<folder>/release/<path with "/" as "_"> appears or the hold file goes.

Special paths:
  /huge/...        64 MiB of spaces, written in 64 KiB pieces
  /to-http/<rest>  302 to http://127.0.0.1:<plain port>/<rest>
  /slow/<ms>/<rest> /<rest>, answered after <ms> milliseconds
  /drip/<ms>/<rest> /<rest> in 20 pieces spread over <ms> milliseconds, so
                   bytes keep moving but the whole takes that long
  /status/<n>/<rest> the file /<rest> with the status <n>
Anything else that names no file is a 404.
"""
import http.server
import os
import socketserver
import ssl
import subprocess
import sys
import threading
import time

folder = sys.argv[1]
files = os.path.join(folder, "files")
lock = threading.Lock()
open_now = 0
open_peak = 0
plain_port = 0


def make_certificate():
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-days", "1", "-subj", "/CN=localhost",
         "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
         "-keyout", os.path.join(folder, "key.pem"), "-out", os.path.join(folder, "cert.pem")],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def event(*fields):
    with lock, open(os.path.join(folder, "events.log"), "a") as log:
        log.write("\t".join(str(f) for f in fields) + "\n")


def count_open(delta):
    global open_now, open_peak
    with lock:
        open_now += delta
        open_peak = max(open_peak, open_now)
        temporary = os.path.join(folder, "open.tmp")
        with open(temporary, "w") as out:
            out.write("%d %d\n" % (open_now, open_peak))
        os.replace(temporary, os.path.join(folder, "open.txt"))


def wait_at_gate(path):
    release = os.path.join(folder, "release", path.replace("/", "_"))
    while os.path.exists(os.path.join(folder, "hold")) and not os.path.exists(release):
        time.sleep(0.01)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Head and body go out as separate writes; without this each answer on
    # a kept-alive connection waits for the client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split("?")[0]
        event("GET", path)
        count_open(1)
        try:
            wait_at_gate(path)
            self.route(path)
        finally:
            count_open(-1)

    def write_body(self, path, pieces):
        sent = 0
        try:
            for piece in pieces:
                self.wfile.write(piece)
                sent += len(piece)
            self.wfile.flush()
        except OSError:
            event("cut", path, sent)
            self.close_connection = True
            return
        event("sent", path)

    def head(self, status, length, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(length))
        self.end_headers()

    def route(self, path):
        drip_ms = 0
        if path.startswith("/drip/"):
            _, _, drip, rest = path.split("/", 3)
            drip_ms, path = int(drip), "/" + rest
        if path.startswith("/slow/"):
            _, _, delay, rest = path.split("/", 3)
            time.sleep(int(delay) / 1000)
            path = "/" + rest
        if path.startswith("/huge/"):
            piece = b" " * 65536
            self.head(200, 1024 * len(piece))
            return self.write_body(path, (piece for _ in range(1024)))
        if path.startswith("/to-http/"):
            location = "http://127.0.0.1:%d/%s" % (plain_port, path[len("/to-http/"):])
            self.head(302, 0, [("Location", location)])
            return self.write_body(path, [])
        status = 200
        if path.startswith("/status/"):
            _, _, code, rest = path.split("/", 3)
            status, path = int(code), "/" + rest
        local = os.path.normpath(os.path.join(files, path.lstrip("/")))
        if not local.startswith(files + os.sep) or not os.path.isfile(local):
            self.head(404, 9)
            return self.write_body(path, [b"not here\n"])
        with open(local, "rb") as f:
            data = f.read()
        self.head(status, len(data))
        if drip_ms:
            return self.write_body(path, dripped(data, drip_ms))
        self.write_body(path, [data[i:i + 65536] for i in range(0, len(data), 65536)] or [b""])


def dripped(data, total_ms):
    """`data` in 20 pieces, a pause before each; ends by itself after total_ms."""
    step = -(-len(data) // 20) or 1
    for i in range(0, len(data), step):
        time.sleep(total_ms / 20 / 1000)
        yield data[i:i + step]


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    global plain_port
    make_certificate()
    secure = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem"))
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    plain = Server(("127.0.0.1", 0), Handler)
    plain_port = plain.server_address[1]
    for server in (secure, plain):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print("ports %d %d" % (secure.server_address[1], plain_port), flush=True)
    threading.Event().wait()


main()
