"""Pixels and PNG files for the icon scripts: supersampled drawing and an RGBA PNG writer."""
import struct
import zlib


def supersample(sample, px, py, size, samples):
    """The 8-bit RGBA of pixel (px, py) of a size x size image: the mean of samples x samples
    calls of sample(x, y) -> (r, g, b, a), 0-1, with x and y from -1 to 1 across the image."""
    total = [0.0, 0.0, 0.0, 0.0]
    for sy in range(samples):
        for sx in range(samples):
            x = ((px + (sx + 0.5) / samples) / size) * 2.0 - 1.0
            y = ((py + (sy + 0.5) / samples) / size) * 2.0 - 1.0
            r, g, b, a = sample(x, y)
            total = [total[0] + r * a, total[1] + g * a, total[2] + b * a, total[3] + a]
    alpha = total[3] / (samples * samples)
    if alpha == 0.0:
        return (0, 0, 0, 0)
    return tuple(round(c / total[3] * 255) for c in total[:3]) + (round(alpha * 255),)


def png(width, height, rows):
    """An 8-bit RGBA PNG of rows of (r, g, b, a) pixels."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
