#!/usr/bin/env python3
"""HTTPS (and plain HTTP) server on 127.0.0.1 for the host's tests.

Usage: test_server.py <folder>. Makes a certificate with openssl in <folder>
(cert.pem, key.pem), serves <folder>/files, prints "ports <https> <http>" and
serves until killed. Every request is appended to <folder>/requests.log as one
line of tab-separated fields: method, path, body length, then each header as
"Name: value" in the order received.

Before answering a request, the server sleeps for the milliseconds that
<folder>/delays gives its path (lines "<path> <ms>", read at each request).

Routes (name is a file below <folder>/files, also in a subfolder such as
changelog_feed/brands.json; a name that is missing gives 404):
  /files/<name>         the file, with Range support (206, 416)
  /corrupt/<name>       the file with its middle byte changed
  /cut/<name>           the first request gets half the body, then a close
  /busy/<n>/<name>      the first n requests get 503 with Retry-After: 1
  /redirect/<name>      302 to /files/<name>
  /gzip/<name>          the file gzipped, with Content-Encoding: gzip
  /drip/<name>          the file, 1024 bytes every 50 ms
  /manifest/<name>      the file with ETag "v1"; 304 when If-None-Match is "v1"
  /interim/<name>       a 100 Continue answer, then the file with ETag "v2"
  /echo                 200 "ok" (the request is logged)
  /stall/<name>         the head and the first 10 bytes of the file, then silence
  /garbage              a line that is no HTTP answer, then a close
  /badlength            a head whose Content-Length is not a number
"""
import gzip
import http.server
import os
import re
import socketserver
import ssl
import subprocess
import sys
import threading
import time

folder = sys.argv[1]
files = os.path.join(folder, "files")
log_lock = threading.Lock()
counts = {}


def make_certificate():
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
         "-nodes", "-days", "1", "-subj", "/CN=localhost",
         "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1",
         "-keyout", os.path.join(folder, "key.pem"), "-out", os.path.join(folder, "cert.pem")],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def delay_for(path):
    try:
        with open(os.path.join(folder, "delays")) as f:
            for line in f:
                fields = line.split()
                if len(fields) == 2 and fields[0] == path:
                    return int(fields[1]) / 1000.0
    except OSError:
        pass
    return 0


def count(key):
    with log_lock:
        counts[key] = counts.get(key, 0) + 1
        return counts[key]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length else b""
        fields = [self.command, self.path, str(len(body))]
        fields += ["%s: %s" % (k, v) for k, v in self.headers.items()]
        with log_lock, open(os.path.join(folder, "requests.log"), "a") as log:
            log.write("\t".join(fields) + "\n")

    def do_GET(self):
        self.record()
        time.sleep(delay_for(self.path))
        try:
            self.route()
        except FileNotFoundError:
            self.answer(404, b"not here")

    do_POST = do_PUT = do_DELETE = do_GET

    def content(self, name):
        if name.startswith("/") or ".." in name.split("/"):
            raise FileNotFoundError(name)
        with open(os.path.join(files, name), "rb") as f:
            return f.read()

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def serve_file(self, data, extra=()):
        match = re.fullmatch(r"bytes=(\d+)-", self.headers.get("Range", ""))
        if match:
            start = int(match.group(1))
            if start >= len(data):
                return self.answer(416, b"", [("Content-Range", "bytes */%d" % len(data))])
            return self.answer(206, data[start:], [
                ("Content-Range", "bytes %d-%d/%d" % (start, len(data) - 1, len(data)))] + list(extra))
        self.answer(200, data, extra)

    def route(self):
        parts = self.path.split("/")[1:]
        kind = parts[0]
        if kind == "files":
            return self.serve_file(self.content("/".join(parts[1:])))
        if kind == "corrupt":
            data = bytearray(self.content("/".join(parts[1:])))
            data[len(data) // 2] ^= 0xFF
            return self.serve_file(bytes(data))
        if kind == "cut":
            data = self.content(parts[1])
            if count(self.path) > 1:
                return self.serve_file(data)
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        if kind == "busy":
            if count(self.path) <= int(parts[1]):
                return self.answer(503, b"busy", [("Retry-After", "1")])
            return self.serve_file(self.content(parts[2]))
        if kind == "redirect":
            return self.answer(302, b"", [("Location", "/files/" + parts[1])])
        if kind == "gzip":
            return self.answer(200, gzip.compress(self.content(parts[1])),
                               [("Content-Encoding", "gzip")])
        if kind == "drip":
            data = self.content("/".join(parts[1:]))
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            try:
                for i in range(0, len(data), 1024):
                    self.wfile.write(data[i:i + 1024])
                    self.wfile.flush()
                    time.sleep(0.05)
            except OSError:
                pass
            self.close_connection = True
            return
        if kind == "manifest":
            if self.headers.get("If-None-Match") == '"v1"':
                self.send_response(304)
                self.send_header("ETag", '"v1"')
                self.end_headers()
                return
            return self.answer(200, self.content(parts[1]), [("ETag", '"v1"')])
        if kind == "interim":
            data = self.content(parts[1])
            self.wfile.write(b"HTTP/1.1 100 Continue\r\nX-Interim: yes\r\n\r\n")
            return self.answer(200, data, [("ETag", '"v2"')])
        if kind == "echo":
            return self.answer(200, b"ok")
        if kind == "stall":
            data = self.content(parts[1])
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[:10])
            self.wfile.flush()
            time.sleep(60)
            self.close_connection = True
            return
        if kind == "garbage":
            self.wfile.write(b"this is not an HTTP answer\r\n\r\n")
            self.close_connection = True
            return
        if kind == "badlength":
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: many\r\n\r\nbody")
            self.close_connection = True
            return
        self.answer(404, b"not here")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    make_certificate()
    secure = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem"))
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    plain = Server(("127.0.0.1", 0), Handler)
    for server in (secure, plain):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print("ports %d %d" % (secure.server_address[1], plain.server_address[1]), flush=True)
    threading.Event().wait()


main()
