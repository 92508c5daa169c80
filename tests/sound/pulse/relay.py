#!/usr/bin/env python3
"""Sits between a client and a sound server on local sockets and writes every
frame that passes, in both directions, as hex lines:

    relay.py LISTEN_SOCKET SERVER_SOCKET LOG [--version N]

Lines are "> HEX" (client to server) and "< HEX" (server to client), one
frame each (20-byte header and body); a sample frame keeps only its header
and its first 16 bytes. With --version the client's hello and the server's
answer to it are both changed to name protocol version N, so the two speak N
to each other. Ends when the first client goes."""
import os, selectors, socket, struct, sys

NONE = 0xFFFFFFFF


def main():
    listen_path, server_path, log_path = sys.argv[1:4]
    version = int(sys.argv[5]) if len(sys.argv) > 5 and sys.argv[4] == "--version" else None
    if os.path.exists(listen_path):
        os.unlink(listen_path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(listen_path)
    listener.listen(1)
    client, _ = listener.accept()
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(server_path)
    log = open(log_path, "w")
    sel = selectors.DefaultSelector()
    sel.register(client, selectors.EVENT_READ, (">", server))
    sel.register(server, selectors.EVENT_READ, ("<", client))
    buffers = {">": b"", "<": b""}
    state = {"auth_tag": None}

    def rewrite(direction, frame):
        if version is None or len(frame) < 35:
            return frame
        length, channel = struct.unpack(">II", frame[:8])
        if channel != NONE:
            return frame
        body = bytearray(frame[20:])
        if body[0:1] != b"L" or body[5:6] != b"L" or body[10:11] != b"L":
            return frame
        command, tag, value = struct.unpack(">I", body[1:5])[0], struct.unpack(">I", body[6:10])[0], struct.unpack(">I", body[11:15])[0]
        if direction == ">" and command == 8 and state["auth_tag"] is None:
            state["auth_tag"] = tag
        elif not (direction == "<" and command == 2 and tag == state["auth_tag"]):
            return frame
        body[11:15] = struct.pack(">I", (value & 0xFFFF0000) | version)
        return frame[:20] + bytes(body)

    def without_cookie(frame):
        # The hello's cookie is the machine's secret for its sound server:
        # it is written as zeros.
        body = frame[20:]
        marker = b"x" + struct.pack(">I", 256)
        if body[0:1] == b"L" and struct.unpack(">I", body[1:5])[0] == 8 and marker in body:
            at = 20 + body.index(marker) + len(marker)
            return frame[:at] + bytes(256) + frame[at + 256:]
        return frame

    done = False
    while not done:
        for key, _ in sel.select():
            direction, peer = key.data
            data = key.fileobj.recv(65536)
            if not data:
                done = True
                break
            buffers[direction] += data
            out = b""
            while len(buffers[direction]) >= 20:
                length, channel = struct.unpack(">II", buffers[direction][:8])
                if len(buffers[direction]) < 20 + length:
                    break
                frame = buffers[direction][: 20 + length]
                buffers[direction] = buffers[direction][20 + length :]
                # The client's frames are logged as it wrote them, the
                # server's as the client was handed them.
                changed = rewrite(direction, frame)
                shown = frame if direction == ">" else changed
                if channel != NONE:
                    shown = shown[:36]
                shown = without_cookie(shown)
                log.write("%s %s\n" % (direction, shown.hex()))
                log.flush()
                out += changed
            if out:
                peer.sendall(out)
    log.close()


if __name__ == "__main__":
    main()
