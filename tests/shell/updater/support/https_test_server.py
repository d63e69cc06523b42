#!/usr/bin/env python3
"""HTTPS stand-in for the update host, for tests on 127.0.0.1 only.

Serves the files of --root, answers the redirects listed in <root>/_redirects
(lines "<path> <address>", "{port}" standing for the server's port), appends
every request path to --log before answering, and prints its port on the first
line of its output once it listens.
"""
import argparse
import http.server
import pathlib
import ssl
import sys


def main():
    parser = argparse.ArgumentParser()
    for name in ("--root", "--cert", "--key", "--log"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    root = pathlib.Path(args.root).resolve()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            with open(args.log, "a", encoding="utf-8") as log:
                log.write(self.path + "\n")
            port = self.server.server_address[1]
            redirects = {}
            listing = root / "_redirects"
            if listing.exists():
                for line in listing.read_text(encoding="utf-8").splitlines():
                    source, target = line.split(" ", 1)
                    redirects[source] = target.replace("{port}", str(port))
            if self.path in redirects:
                self.send_response(302)
                self.send_header("Location", redirects[self.path])
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            target = (root / self.path.lstrip("/")).resolve()
            if root not in target.parents or not target.is_file():
                self.send_error(404)
                return
            body = target.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, format, *arguments):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
