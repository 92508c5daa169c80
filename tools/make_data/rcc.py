#!/usr/bin/python3
"""Reads files out of a compiled Qt resource (.rcc) file.

Usage: rcc.py list FILE.rcc [SUBSTRING]
       rcc.py get FILE.rcc PATH OUTFILE
"""
import struct
import sys
import zlib


class Rcc:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.b = f.read()
        if self.b[:4] != b"qres":
            raise ValueError(f"{path}: not a Qt resource file")
        self.version, self.tree, self.data, self.names = struct.unpack(">IIII", self.b[4:20])
        self.node_size = 14 if self.version == 1 else 22

    def _name(self, off):
        p = self.names + off
        (length,) = struct.unpack(">H", self.b[p:p + 2])
        return self.b[p + 6:p + 6 + 2 * length].decode("utf-16-be")

    def _node(self, i):
        p = self.tree + i * self.node_size
        name_off, flags = struct.unpack(">IH", self.b[p:p + 6])
        return p, name_off, flags

    def files(self):
        """Yields (path, node index) of every file."""
        stack = [(0, "")]
        while stack:
            i, prefix = stack.pop()
            p, name_off, flags = self._node(i)
            name = "" if i == 0 else self._name(name_off)
            path = f"{prefix}/{name}" if i else ""
            if flags & 2:  # directory
                count, first = struct.unpack(">II", self.b[p + 6:p + 14])
                for c in range(first, first + count):
                    stack.append((c, path))
            else:
                yield path, i

    def read(self, index):
        p, _, flags = self._node(index)
        (data_off,) = struct.unpack(">I", self.b[p + 10:p + 14])
        q = self.data + data_off
        (size,) = struct.unpack(">I", self.b[q:q + 4])
        blob = self.b[q + 4:q + 4 + size]
        if flags & 1:        # zlib, behind a 4-byte length
            return zlib.decompress(blob[4:])
        if flags & 4:
            raise ValueError("zstd-compressed resource: not supported")
        return blob


def main():
    cmd, rcc = sys.argv[1], Rcc(sys.argv[2])
    if cmd == "list":
        sub = sys.argv[3].lower() if len(sys.argv) > 3 else ""
        for path, _ in rcc.files():
            if sub in path.lower():
                print(path)
    elif cmd == "get":
        want = sys.argv[3]
        for path, i in rcc.files():
            if path == want:
                with open(sys.argv[4], "wb") as f:
                    f.write(rcc.read(i))
                return
        sys.exit(f"{want}: not in {sys.argv[2]}")


if __name__ == "__main__":
    main()
