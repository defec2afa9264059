"""Draws an EAN-13 barcode and writes it as a short YUV4MPEG2 video, the format Chromium's
fake camera (--use-file-for-fake-video-capture) plays in a loop, or as a PNG picture for
dropping on the page."""

# The digit codes of EAN-13: the left half in code L or G (chosen by the first digit), the
# right half in code R.
L_CODES = ["0001101", "0011001", "0010011", "0111101", "0100011",
           "0110001", "0101111", "0111011", "0110111", "0001011"]
R_CODES = ["".join("1" if bit == "0" else "0" for bit in code) for code in L_CODES]
G_CODES = [code[::-1] for code in R_CODES]
PARITY = ["LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
          "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"]


def check_digit(first_twelve):
    total = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(first_twelve))
    return str((10 - total % 10) % 10)


def ean13_modules(number):
    """The 95 bar modules of `number` (13 digits with a right check digit), 1 for black."""
    if len(number) != 13 or not number.isdigit() or check_digit(number[:12]) != number[12]:
        raise ValueError(f"{number} is not an EAN-13 number")
    left = "".join((L_CODES if p == "L" else G_CODES)[int(d)]
                   for p, d in zip(PARITY[int(number[0])], number[1:7]))
    right = "".join(R_CODES[int(d)] for d in number[7:])
    return "101" + left + "01010" + right + "101"


def barcode_picture(number, width=640, height=480, module=4):
    """A grey picture (rows of bytes): the barcode black on white, centred, quiet zones kept."""
    bars = ean13_modules(number)
    left = (width - len(bars) * module) // 2
    top, bottom = height // 4, height * 3 // 4
    row_bars = bytearray([235] * width)
    for i, bit in enumerate(bars):
        if bit == "1":
            row_bars[left + i * module:left + (i + 1) * module] = bytes([20] * module)
    blank = bytes([235] * width)
    return [bytes(row_bars) if top <= y < bottom else blank for y in range(height)]


def write_y4m(path, rows, frames=30):
    height, width = len(rows), len(rows[0])
    luma = b"".join(rows)
    chroma = bytes([128]) * ((width // 2) * (height // 2))
    with open(path, "wb") as out:
        out.write(f"YUV4MPEG2 W{width} H{height} F30:1 Ip A1:1 C420jpeg\n".encode())
        for _ in range(frames):
            out.write(b"FRAME\n" + luma + chroma + chroma)


def write_pgm(path, rows):
    with open(path, "wb") as out:
        out.write(f"P5 {len(rows[0])} {len(rows)} 255\n".encode() + b"".join(rows))


def write_png(path, rows):
    """The grey picture as a PNG file (8-bit greyscale, no filter), for dropping on the page."""
    import struct
    import zlib

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 0, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))
