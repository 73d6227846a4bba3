"""A small client of Chromium's DevTools protocol over a WebSocket (RFC 6455), standard library only.

One Connection speaks to the browser's endpoint; pages are reached through flat sessions
(Target.attachToTarget with flatten), so one socket drives every tab of the browser.
"""

import base64
import hashlib
import json
import os
import socket
import struct
import threading
import time
import urllib.parse

_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"


class CdpError(Exception):
    pass


class WebSocket:
    """The client side of a WebSocket: text messages out (masked), text messages in (fragments joined)."""

    def __init__(self, url, timeout=30):
        parts = urllib.parse.urlsplit(url)
        self._sock = socket.create_connection((parts.hostname, parts.port), timeout)
        self._sock.settimeout(None)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (f"GET {parts.path} HTTP/1.1\r\nHost: {parts.hostname}:{parts.port}\r\n"
                   "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                   f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
        self._sock.sendall(request.encode())
        self._buffer = b""
        while b"\r\n\r\n" not in self._buffer:
            chunk = self._sock.recv(4096)
            if not chunk:
                raise CdpError("the DevTools endpoint closed during the handshake")
            self._buffer += chunk
        head, self._buffer = self._buffer.split(b"\r\n\r\n", 1)
        lines = head.decode("latin-1").split("\r\n")
        if " 101 " not in lines[0] + " ":
            raise CdpError(f"the DevTools endpoint refused the WebSocket: {lines[0]}")
        headers = {k.strip().lower(): v.strip() for k, v in (line.split(":", 1) for line in lines[1:] if ":" in line)}
        accept = base64.b64encode(hashlib.sha1((key + _GUID).encode()).digest()).decode()
        if headers.get("sec-websocket-accept") != accept:
            raise CdpError("the DevTools endpoint answered a wrong Sec-WebSocket-Accept")
        self._send_lock = threading.Lock()

    def _read(self, n):
        while len(self._buffer) < n:
            chunk = self._sock.recv(max(65536, n - len(self._buffer)))
            if not chunk:
                raise EOFError
            self._buffer += chunk
        data, self._buffer = self._buffer[:n], self._buffer[n:]
        return data

    def _send_frame(self, opcode, payload):
        header = bytes([0x80 | opcode])
        n = len(payload)
        if n < 126:
            header += bytes([0x80 | n])
        elif n < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack("!H", n)
        else:
            header += bytes([0x80 | 127]) + struct.pack("!Q", n)
        mask = os.urandom(4)
        masked = _mask(payload, mask)
        with self._send_lock:
            self._sock.sendall(header + mask + masked)

    def send(self, text):
        self._send_frame(0x1, text.encode())

    def recv(self):
        """The next text message, or None once the peer closed."""
        message = b""
        while True:
            try:
                first, second = self._read(2)
            except (EOFError, OSError):
                return None
            opcode, n = first & 0x0F, second & 0x7F
            if n == 126:
                n = struct.unpack("!H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack("!Q", self._read(8))[0]
            mask = self._read(4) if second & 0x80 else None
            payload = self._read(n)
            if mask:
                payload = _mask(payload, mask)
            if opcode == 0x8:
                return None
            if opcode == 0x9:
                self._send_frame(0xA, payload)
                continue
            if opcode in (0x0, 0x1, 0x2):
                message += payload
                if first & 0x80:
                    return message.decode()

    def close(self):
        try:
            self._send_frame(0x8, b"")
        except OSError:
            pass
        try:
            self._sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self._sock.close()


def _mask(payload, mask):
    # XOR through big integers: fast enough for screenshots of several megabytes.
    n = len(payload)
    key = (mask * (n // 4 + 1))[:n]
    return (int.from_bytes(payload, "little") ^ int.from_bytes(key, "little")).to_bytes(n, "little")


class Connection:
    """Commands with their answers, and every event kept in order so that a caller can wait for one."""

    def __init__(self, url):
        self._ws = WebSocket(url)
        self._next_id = 0
        self._answers = {}
        self._events = []
        self._cond = threading.Condition()
        self.closed = False
        self._reader = threading.Thread(target=self._read_loop, daemon=True)
        self._reader.start()

    def _read_loop(self):
        while True:
            text = self._ws.recv()
            if text is None:
                break
            message = json.loads(text)
            with self._cond:
                if "id" in message:
                    self._answers[message["id"]] = message
                else:
                    self._events.append(message)
                self._cond.notify_all()
        with self._cond:
            self.closed = True
            self._cond.notify_all()

    def call(self, method, params=None, session=None, timeout=60):
        with self._cond:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._ws.send(json.dumps(message))
        deadline = time.monotonic() + timeout
        with self._cond:
            while ident not in self._answers:
                if self.closed:
                    raise CdpError(f"{method}: the browser went away")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise CdpError(f"{method}: no answer in {timeout} s")
                self._cond.wait(left)
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise CdpError(f"{method}: {answer['error'].get('message')} {answer['error'].get('data', '')}".strip())
        return answer.get("result", {})

    def mark(self):
        with self._cond:
            return len(self._events)

    def events(self, method, session=None, since=0):
        with self._cond:
            return [e["params"] for e in self._events[since:]
                    if e["method"] == method and (session is None or e.get("sessionId") == session)]

    def wait_event(self, method, session=None, since=0, predicate=None, timeout=30):
        deadline = time.monotonic() + timeout
        with self._cond:
            index = since
            while True:
                while index < len(self._events):
                    event = self._events[index]
                    index += 1
                    if event["method"] != method or (session is not None and event.get("sessionId") != session):
                        continue
                    if predicate is None or predicate(event["params"]):
                        return event["params"]
                left = deadline - time.monotonic()
                if self.closed or left <= 0:
                    raise CdpError(f"no {method} in {timeout} s")
                self._cond.wait(left)

    def close(self):
        self._ws.close()
        self._reader.join(timeout=5)


class Session:
    """One page target, attached flat on the browser's connection."""

    def __init__(self, connection, target_id):
        self.connection = connection
        self.target_id = target_id
        self.id = connection.call("Target.attachToTarget", {"targetId": target_id, "flatten": True})["sessionId"]

    def call(self, method, timeout=60, **params):
        return self.connection.call(method, params, session=self.id, timeout=timeout)

    def mark(self):
        return self.connection.mark()

    def wait_event(self, method, since=0, predicate=None, timeout=30):
        return self.connection.wait_event(method, self.id, since, predicate, timeout)

    def events(self, method, since=0):
        return self.connection.events(method, self.id, since)

    def evaluate(self, expression, await_promise=False, timeout=60):
        """The expression's value (JSON-able), or CdpError with the page's exception text."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise CdpError(f"{expression[:80]}: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, interval=0.05):
        """Polls until the expression is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise CdpError(f"not true in {timeout} s: {expression}")
            time.sleep(interval)
