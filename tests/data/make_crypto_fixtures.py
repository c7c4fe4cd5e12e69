#!/usr/bin/env python3
"""Writes the golden files of the encrypted user file and keychain.dat from the
format's definition, with Python's MD5 and the openssl command for AES blocks:
a second implementation, independent of the program's own code.

    python3 tests/data/make_crypto_fixtures.py
"""
import calendar
import hashlib
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SALT = b"9b2e07a3c5d81f64e0a7b39c2d5f8e16"


def xor(a, b):
    return bytes(x ^ y for x, y in zip(a, b))


def derive(password):
    h = hashlib.md5(password.encode("latin-1", "replace")).digest()
    x = bytes(16)
    for _ in range(999):
        h = hashlib.md5(h).digest()
        x = xor(x, h)
    return b"".join(xor(hashlib.md5(SALT + struct.pack(">I", i)).digest(), x) for i in range(1, 9))


def aes(key, blocks):
    out = subprocess.run(["openssl", "enc", "-aes-128-ecb", "-nopad", "-K", key[:16].hex()],
                         input=b"".join(blocks), capture_output=True, check=True).stdout
    return [out[i:i + 16] for i in range(0, len(out), 16)]


def ctr(prefix, b):
    return prefix + struct.pack(">Q", b)


def block_transform(data, pos, iv, cipher, key):
    """User files: E(CTR) for cipher 1, E(CTR) ^ E(CTR ^ T) for 2-4."""
    n = {1: 16, 2: 32, 3: 64, 4: 128}[cipher]
    first, last = pos // 16, (pos + len(data) - 1) // 16
    counters = [ctr(iv, b) for b in range(first, last + 1)]
    stream = aes(key, counters)
    if cipher != 1:
        stream = [xor(s, m) for s, m in zip(stream, aes(key, [xor(c, key[n - 16:n]) for c in counters]))]
    ks = b"".join(stream)
    return xor(data, ks[pos % 16:])


def layered(data, pos, iv, layers, key):
    """Containers and the key wrap: XOR of E(CTR(prefix_i)), prefix_i = IV ^ K[16i..16i+7]."""
    first, last = pos // 16, (pos + len(data) - 1) // 16
    ks = bytes(16 * (last - first + 1))
    for i in range(layers):
        prefix = iv if i == 0 else xor(iv, key[16 * i:16 * i + 8])
        ks = xor(ks, b"".join(aes(key, [ctr(prefix, b) for b in range(first, last + 1)])))
    return xor(data, ks[pos % 16:])


def hexlines(data, width=32):
    return [data[i:i + width].hex() for i in range(0, len(data), width)]


def write(name, comments, data):
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(["# " + c for c in comments] + hexlines(data)) + "\n")


def user_file(iv, cipher, key, when, name, content):
    t = calendar.timegm(when)
    raw = name.encode("latin-1", "replace")
    header = iv + bytes([1, cipher]) + block_transform(struct.pack("<I", t), 10, iv, cipher, key)
    header += struct.pack("<H", len(raw)) + block_transform(raw, 16, iv, cipher, key)
    header += bytes(512 - len(header))
    return header + block_transform(content, 512, iv, cipher, key)


def main():
    password_key = derive("password")
    iv = bytes(range(1, 9))

    content = bytes((i * 7 + 3) & 0xFF for i in range(100))
    write("userfile_cipher2.hex",
          ["Encrypted user file: IV 01..08, cipher 2, key derived from \"password\",",
           "time 2020-01-02 03:04:05 UTC, name \"/docs/report.txt\", 100 content bytes",
           "(byte i = (7i + 3) mod 256) at positions 512-611."],
          user_file(iv, 2, password_key, (2020, 1, 2, 3, 4, 5), "/docs/report.txt", content))

    vault_key = bytes(range(128))
    wrapped = layered(vault_key, 0, bytes(8), 8, password_key)
    write("keychain.hex",
          ["keychain.dat: one entry under the null name, the vault key 00 01 .. 7f wrapped",
           "under the key derived from \"password\" (8 layers, zero IV, position 0).",
           "00000001 entries, ffffffff null name, 00000080 key length, 128 wrapped bytes."],
          struct.pack(">I", 1) + b"\xff\xff\xff\xff" + struct.pack(">I", 128) + wrapped)

    # Texts stored as text: "QEL" + UTF-8, layered transform (1, 2, 4, 8 layers
    # for ciphers 1-4), zero IV, position 0, then Base64.
    import base64
    texts = ["", "Hello, world", "Gr\u00fc\u00dfe \u2013 \u2713 " + "x" * 40]
    lines = ["# Texts encrypted as strings under the key derived from \"password\":",
             "# cipher, the text's UTF-8 bytes in hex (- for none), the Base64 result."]
    for cipher, layers in ((1, 1), (2, 2), (3, 4), (4, 8)):
        for text in texts:
            raw = b"QEL" + text.encode("utf-8")
            out = base64.b64encode(layered(raw, 0, bytes(8), layers, password_key)).decode()
            lines.append("%d %s %s" % (cipher, text.encode("utf-8").hex() or "-", out))
    with open(os.path.join(HERE, "crypto_strings.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
