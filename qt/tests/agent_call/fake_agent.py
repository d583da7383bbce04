#!/usr/bin/env python3
"""A stand-in for the server agent: plain HTTP on 127.0.0.1 only.

Usage: fake_agent.py <folder> <token>. Prints "port <n>" once it listens and
serves until killed. Requests under /api/v5/ need "Authorization: Bearer
<token>", else 401. Routes:
  GET  status, events, logs, settings     a small answer of that kind
  PUT  settings                           204
  POST actions/<name>                     200 {}

A test scripts the next answers by writing <folder>/script.json, a list of
objects, one taken per request (the last one stays), each with any of:
  status      the status to answer (the route's answer is skipped)
  body        the body text
  size        a body of that many bytes ("x" repeated) instead of body
  delay_ms    a wait before the head
  drip_ms     with size: 100 bytes every drip_ms milliseconds
  close_early after the head and 10 bytes of the body, close
  headers     extra headers of the answer
Every request is appended to <folder>/requests.log as one line of
tab-separated fields: method, path, the header names in order joined by
",", "1" when the bearer token matched else "0", and the body in hex. The
token itself is never written.
"""
import http.server
import json
import os
import sys
import threading
import time

folder, token = sys.argv[1], sys.argv[2]
lock = threading.Lock()

STATUS = {"agent": "1.4.0", "mode": "server", "serverState": "running", "players": 2,
          "tunnel": {"enabled": False, "state": "disabled"}, "autoUpdate": True}
EVENTS = {"events": [{"kind": "started", "time": "2024-05-01T10:00:00Z",
                      "sentence": "The server started.", "fields": {"port": 25565}}]}
LOGS = {"lines": ["[10:00:00] Done", "ready"]}
SETTINGS = {"autoBackup": True, "backupKeep": 3, "tunnelMode": "playit"}


def next_script():
    path = os.path.join(folder, "script.json")
    with lock:
        try:
            with open(path) as f:
                steps = json.load(f)
        except FileNotFoundError:
            return {}
        if len(steps) > 1:
            with open(path, "w") as f:
                json.dump(steps[1:], f)
        return steps[0] if steps else {}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle_expect_100(self):
        # Never answer "100 Continue": a client that waits for it shows up
        # as a delay before its body.
        return True

    def answer(self, status, body, extra=None):
        data = body.encode() if isinstance(body, str) else body
        self.send_response(status)
        for name, value in (extra or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def route(self, method, path):
        if method == "GET" and path == "status":
            return 200, json.dumps(STATUS)
        if method == "GET" and path.startswith("events?"):
            return 200, json.dumps(EVENTS)
        if method == "GET" and path.startswith("logs?"):
            return 200, json.dumps(LOGS)
        if method == "GET" and path == "settings":
            return 200, json.dumps(SETTINGS)
        if method == "PUT" and path == "settings":
            return 204, ""
        if method == "POST" and path.startswith("actions/"):
            return 200, "{}"
        return 404, "{}"

    def serve(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        bearer_ok = self.headers.get("Authorization") == "Bearer " + token
        fields = [self.command, self.path, ",".join(self.headers.keys()),
                  "1" if bearer_ok else "0", body.hex()]
        with lock:
            with open(os.path.join(folder, "requests.log"), "a") as log:
                log.write("\t".join(fields) + "\n")
        script = next_script()
        time.sleep(script.get("delay_ms", 0) / 1000)
        prefix = "/api/v5/"
        if not self.path.startswith(prefix):
            return self.answer(404, "{}")
        if not bearer_ok:
            return self.answer(401, '{"error":"unauthorised"}')
        status, text = self.route(self.command, self.path[len(prefix):])
        status = script.get("status", status)
        text = script.get("body", text)
        if "size" in script:
            return self.send_sized(status, script)
        self.answer(status, text, script.get("headers"))

    def send_sized(self, status, script):
        size = script["size"]
        self.send_response(status)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        if script.get("close_early"):
            self.wfile.write(b"x" * min(10, size))
            self.wfile.flush()
            self.close_connection = True
            return
        drip = script.get("drip_ms", 0) / 1000
        sent = 0
        while sent < size:
            piece = min(100 if drip else 65536, size - sent)
            self.wfile.write(b"x" * piece)
            self.wfile.flush()
            sent += piece
            if drip:
                time.sleep(drip)

    do_GET = do_PUT = do_POST = serve


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a client that went away is no error here


server = Server(("127.0.0.1", 0), Handler)
print("port", server.server_address[1], flush=True)
server.serve_forever()
