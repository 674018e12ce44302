#!/usr/bin/env python3
"""Local stand-ins for the weather services, for the Windows tests under Wine.

Serves one plain HTTP server, one HTTPS server with a certificate the tests
trust and one HTTPS server with a certificate nobody trusts, all on 127.0.0.1
only. Writes "HTTP HTTPS UNTRUSTED" ports to --ports-file once all listen and
stops by itself after --lifetime seconds.

Paths:
  /text/hello           200 "hello world"
  /empty                200 with an empty body
  /missing              404
  /bytes/N              200 with N bytes ("0123456789" repeated), sent in pieces
  /redirect             302 to /text/hello
  /echo/user-agent      200, the request's User-Agent
  /echo/...             200, the request's whole path with its query
  /refusing-locator/    200, a geolocation reply with success false
  /v1/ip/geo.json       200, a geolocation reply with quoted numbers
  /v1/forecast?...      200 when the query is the expected one, else 404
  /log                  200, every path asked for so far, one per line
"""
import argparse
import os
import ssl
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

FORECAST_QUERY = ("/v1/forecast?latitude=47.4&longitude=8.6"
                  "&current=temperature_2m,weather_code,is_day&timezone=auto")
FORECAST_REPLY = (b'{"latitude":47.4,"current_units":{"temperature_2m":"\xc2\xb0C"},'
                  b'"current":{"time":"2024-01-05T12:00","interval":900,'
                  b'"temperature_2m":12.5,"weather_code":3,"is_day":0}}')
GEOLOCATION_REPLY = b'{"longitude":"8.55","latitude":"47.3667","country_code":"CH"}'
REFUSING_REPLY = b'{"ip":"127.0.0.1","success":false,"message":"reserved range"}'

request_log = []
log_lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path
        if not path.startswith("/log"):
            with log_lock:
                request_log.append(path)
        if path == "/text/hello":
            self.reply(200, b"hello world")
        elif path == "/empty":
            self.reply(200)
        elif path == "/missing":
            self.reply(404, b"not here")
        elif path.startswith("/bytes/"):
            count = int(path[len("/bytes/"):])
            body = (b"0123456789" * (count // 10 + 1))[:count]
            self.send_response(200)
            self.send_header("Content-Length", str(count))
            self.end_headers()
            # Several writes, so the client sees the body arrive in pieces.
            for start in range(0, count, 1000):
                self.wfile.write(body[start:start + 1000])
                self.wfile.flush()
        elif path == "/redirect":
            self.reply(302, b"", [("Location", "/text/hello")])
        elif path == "/echo/user-agent":
            self.reply(200, self.headers.get("User-Agent", "").encode())
        elif path.startswith("/echo/"):
            self.reply(200, path.encode())
        elif path == "/refusing-locator/":
            self.reply(200, REFUSING_REPLY)
        elif path == "/v1/ip/geo.json":
            self.reply(200, GEOLOCATION_REPLY)
        elif path == FORECAST_QUERY:
            self.reply(200, FORECAST_REPLY)
        elif path == "/log":
            with log_lock:
                text = "\n".join(request_log)
            self.reply(200, text.encode())
        else:
            self.reply(404)


def serve(server):
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    return thread


def tls_server(cert, key):
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--untrusted-cert", required=True)
    parser.add_argument("--untrusted-key", required=True)
    parser.add_argument("--ports-file", required=True)
    parser.add_argument("--lifetime", type=float, default=300.0)
    args = parser.parse_args()

    servers = [
        ThreadingHTTPServer(("127.0.0.1", 0), Handler),
        tls_server(args.cert, args.key),
        tls_server(args.untrusted_cert, args.untrusted_key),
    ]
    for server in servers:
        server.daemon_threads = True
        serve(server)
    ports = " ".join(str(server.server_address[1]) for server in servers)
    temporary = args.ports_file + ".tmp"
    with open(temporary, "w") as f:
        f.write(ports + "\n")
    os.replace(temporary, args.ports_file)

    time.sleep(args.lifetime)
    for server in servers:
        server.shutdown()


if __name__ == "__main__":
    main()
