#!/usr/bin/env python3
"""Makes the program's own pictures and builds them into the program.

  python3 scripts/make-images.py                      draw resources/images/*.gif, then embed
  python3 scripts/make-images.py --embed [--output F]  only embed what resources/ holds

The build runs the second form, writing the embedded copy into the build folder.

The pictures are drawn here from simple shapes and a small pixel font; the
embedded copy (ui/core/win32/Win32ResourceData.cpp) carries every file of
resources/images and the text of resources/fonts.conf.
"""

import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(ROOT, "resources", "images")
FONTS_CONF = os.path.join(ROOT, "resources", "fonts.conf")
OUTPUT = os.path.join(ROOT, "build", "generated", "Win32ResourceData.cpp")

SIZE = 32

# --- a tiny raster canvas -------------------------------------------------

class Canvas:
    def __init__(self, w=SIZE, h=SIZE):
        self.w, self.h = w, h
        self.px = [None] * (w * h)  # None is transparent, else (r, g, b)

    def set(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, c)

    def frame(self, x, y, w, h, c):
        for xx in range(x, x + w):
            self.set(xx, y, c)
            self.set(xx, y + h - 1, c)
        for yy in range(y, y + h):
            self.set(x, yy, c)
            self.set(x + w - 1, yy, c)

    def rounded(self, x, y, w, h, r, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                dx = max(x + r - xx - 0.5, 0, xx + 0.5 - (x + w - r))
                dy = max(y + r - yy - 0.5, 0, yy + 0.5 - (y + h - r))
                if dx * dx + dy * dy <= r * r:
                    self.set(xx, yy, c)

    def disc(self, cx, cy, r, c):
        for yy in range(int(cy - r - 1), int(cy + r + 2)):
            for xx in range(int(cx - r - 1), int(cx + r + 2)):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= r * r:
                    self.set(xx, yy, c)

    def ring(self, cx, cy, r, width, c, start=0.0, end=360.0):
        for yy in range(int(cy - r - 1), int(cy + r + 2)):
            for xx in range(int(cx - r - 1), int(cx + r + 2)):
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                a = math.degrees(math.atan2(cy - (yy + 0.5), xx + 0.5 - cx)) % 360
                if r - width <= d <= r and start <= a <= end:
                    self.set(xx, yy, c)

    def line(self, x1, y1, x2, y2, width, c):
        steps = int(max(abs(x2 - x1), abs(y2 - y1)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.disc(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, width / 2.0, c)

    def polygon(self, points, c):
        for yy in range(self.h):
            y = yy + 0.5
            xs = []
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
                if (ay <= y < by) or (by <= y < ay):
                    xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for xx in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.set(xx, yy, c)

    def text(self, s, x, y, c, scale=1):
        for ch in s.upper():
            rows = FONT.get(ch, FONT[" "])
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == "#":
                        self.rect(x + rx * scale, y + ry * scale, scale, scale, c)
            x += (len(rows[0]) + 1) * scale

    def text_width(self, s, scale=1):
        return sum((len(FONT.get(ch, FONT[" "])[0]) + 1) * scale for ch in s.upper()) - scale


# A 5 x 7 pixel font of the program's own.
FONT = {
    " ": ["....."] * 7,
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "J": ["..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "$": ["..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."],
    "%": ["##..#", "##.#.", "...#.", "..#..", ".#...", ".#.##", "#..##"],
}

# --- colours ----------------------------------------------------------------

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
DARK = (60, 60, 60)
GREY = (128, 128, 128)
LIGHT = (210, 210, 210)
GREEN = (40, 150, 60)
RED = (200, 40, 40)
BLUE = (30, 100, 190)
YELLOW = (240, 200, 40)
ORANGE = (230, 130, 30)
TEAL = (30, 140, 150)
PURPLE = (120, 70, 160)
BROWN = (140, 90, 50)
PAPER = (250, 250, 240)

# --- glyphs ----------------------------------------------------------------

def check(c):
    c.disc(16, 16, 14.5, GREEN)
    c.line(9, 16.5, 14, 21.5, 4, WHITE)
    c.line(14, 21.5, 23, 10.5, 4, WHITE)

def cross(c, colour=RED):
    c.disc(16, 16, 14.5, colour)
    c.line(10.5, 10.5, 21.5, 21.5, 4, WHITE)
    c.line(21.5, 10.5, 10.5, 21.5, 4, WHITE)

def close_box(c):
    c.rounded(2, 2, 28, 28, 5, (90, 100, 120))
    c.line(10, 10, 22, 22, 3.5, WHITE)
    c.line(22, 10, 10, 22, 3.5, WHITE)

def plus(c, colour=GREEN):
    c.disc(16, 16, 14.5, colour)
    c.rect(14, 8, 5, 17, WHITE)
    c.rect(8, 14, 17, 5, WHITE)

def trash(c):
    c.rect(8, 10, 17, 19, GREY)
    c.rect(6, 6, 21, 4, DARK)
    c.rect(13, 3, 7, 3, DARK)
    for x in (11, 15, 19):
        c.rect(x, 13, 2, 13, LIGHT)

def pencil(c):
    c.line(8, 24, 22, 10, 6, YELLOW)
    c.line(22, 10, 25, 7, 6, (230, 120, 140))
    c.polygon([(4, 28), (5.5, 21), (11, 26.5)], BROWN)
    c.polygon([(4, 28), (4.8, 25), (7, 27.2)], DARK)

def magnifier(c):
    c.ring(13, 13, 10, 3.5, DARK)
    c.disc(13, 13, 6.6, (190, 220, 250))
    c.line(20, 20, 28, 28, 5, DARK)

def arrow_right(c, colour=BLUE):
    c.polygon([(4, 12), (17, 12), (17, 5), (29, 16), (17, 27), (17, 20), (4, 20)], colour)

def calendar(c):
    c.rect(3, 5, 26, 24, WHITE)
    c.frame(3, 5, 26, 24, DARK)
    c.rect(3, 5, 26, 7, RED)
    for x in (9, 22):
        c.rect(x, 2, 2, 6, DARK)
    for row in range(3):
        for col in range(4):
            c.rect(6 + col * 6, 14 + row * 5, 3, 3, GREY)

def printer(c):
    c.rect(8, 3, 16, 10, PAPER)
    c.frame(8, 3, 16, 10, GREY)
    c.rounded(2, 11, 28, 13, 3, DARK)
    c.rect(8, 19, 16, 10, PAPER)
    c.frame(8, 19, 16, 10, GREY)
    c.rect(24, 14, 3, 2, GREEN)
    for y in (22, 25):
        c.rect(10, y, 12, 1, GREY)

def floppy(c):
    c.rounded(3, 3, 26, 26, 2, BLUE)
    c.rect(9, 3, 14, 9, LIGHT)
    c.rect(18, 4, 3, 7, DARK)
    c.rect(7, 17, 18, 12, WHITE)
    for y in (20, 23, 26):
        c.rect(9, y, 14, 1, GREY)

def keyboard(c):
    c.rounded(1, 8, 30, 17, 3, DARK)
    for row, count in enumerate((7, 7, 6)):
        for k in range(count):
            c.rect(4 + k * 4 + row, 11 + row * 4, 3, 3, LIGHT)
    c.rect(9, 22, 14, 2, LIGHT)

def door(c, inward):
    c.rect(14, 3, 15, 26, BROWN)
    c.frame(14, 3, 15, 26, DARK)
    c.rect(17, 15, 2, 3, YELLOW)
    if inward:
        c.polygon([(2, 13), (9, 13), (9, 8), (16, 16), (9, 24), (9, 19), (2, 19)], GREEN)
    else:
        c.polygon([(16, 13), (8, 13), (8, 8), (1, 16), (8, 24), (8, 19), (16, 19)], RED)

def refresh(c):
    c.ring(16, 16, 12, 4, GREEN, 30, 330)
    c.polygon([(24, 3), (30, 12), (19, 13)], GREEN)

def eraser(c):
    c.polygon([(3, 20), (15, 8), (27, 20), (19, 28), (11, 28)], (240, 150, 160))
    c.polygon([(3, 20), (9, 14), (19, 24), (15, 28), (11, 28)], LIGHT)
    c.rect(3, 29, 26, 1, GREY)

def funnel(c):
    c.polygon([(3, 4), (29, 4), (19, 16), (19, 27), (13, 30), (13, 16)], TEAL)

def document(c, bars=False):
    c.polygon([(6, 2), (20, 2), (26, 8), (26, 30), (6, 30)], PAPER)
    c.frame(6, 2, 21, 29, GREY)
    c.polygon([(20, 2), (26, 8), (20, 8)], LIGHT)
    if bars:
        for i, h in enumerate((6, 11, 8, 15)):
            c.rect(9 + i * 4, 27 - h, 3, h, (BLUE, GREEN, ORANGE, RED)[i])
    else:
        for y in range(12, 27, 4):
            c.rect(9, y, 14, 2, GREY)

def banknote(c):
    c.rect(1, 8, 30, 17, (90, 170, 90))
    c.frame(1, 8, 30, 17, (30, 100, 40))
    c.disc(16, 16.5, 5.5, (150, 210, 150))
    c.text("$", 14, 13, (30, 100, 40))

def page_arrow(c, direction, to_end):
    colour = BLUE
    if direction > 0:
        c.polygon([(8, 5), (22, 16), (8, 27)], colour)
        if to_end:
            c.rect(23, 5, 4, 23, colour)
    else:
        c.polygon([(24, 5), (10, 16), (24, 27)], colour)
        if to_end:
            c.rect(5, 5, 4, 23, colour)

def envelope(c):
    c.rect(2, 7, 28, 19, PAPER)
    c.frame(2, 7, 28, 19, GREY)
    c.line(3, 8, 16, 18, 1.5, GREY)
    c.line(29, 8, 16, 18, 1.5, GREY)

def tile(c, letters, colour):
    c.rounded(1, 1, 30, 30, 6, colour)
    scale = 2 if len(letters) == 1 else 1
    width = c.text_width(letters, scale)
    c.text(letters, (SIZE - width) // 2, (SIZE - 7 * scale) // 2, WHITE, scale)

def logo(c):
    c.rounded(1, 1, 30, 30, 7, BLUE)
    c.text("QO", 6, 12, WHITE)
    c.rect(5, 21, 22, 2, YELLOW)

PALETTE = [BLUE, GREEN, TEAL, PURPLE, ORANGE, RED, BROWN, (70, 90, 110)]

def initials(name):
    stem = name
    for tail in ("setup", "history"):
        if stem.endswith(tail) and len(stem) > len(tail):
            stem = stem[: -len(tail)]
    return stem[:2].upper() if len(stem) > 1 else stem.upper()

def generic(name):
    def draw(c):
        colour = PALETTE[sum(map(ord, name)) % len(PALETTE)]
        tile(c, initials(name), colour)
    return draw

SPECIAL = {
    "ok": check, "select": lambda c: arrow_right(c, GREEN), "go": arrow_right,
    "cancel": cross, "close": close_box, "delete": trash,
    "add": plus, "new": plus, "neworder": plus,
    "edit": pencil, "rename": pencil, "editorder": pencil,
    "find": magnifier, "view": magnifier, "pricecheck": magnifier, "inventorycheck": magnifier,
    "calendar": calendar, "reservation": calendar,
    "print": printer, "printersetup": printer,
    "save": floppy, "keyboard": keyboard,
    "exit": lambda c: door(c, False), "logout": lambda c: door(c, False),
    "login": lambda c: door(c, True), "clockin": lambda c: door(c, True),
    "refresh": refresh, "clear": eraser, "filter": funnel,
    "report": lambda c: document(c, True), "reports": lambda c: document(c, True),
    "quote": document, "picture": lambda c: tile(c, "P", TEAL),
    "cash": banknote, "payment": banknote, "cashtips": banknote,
    "pagefirst": lambda c: page_arrow(c, -1, True), "pageprev": lambda c: page_arrow(c, -1, False),
    "pagenext": lambda c: page_arrow(c, 1, False), "pagelast": lambda c: page_arrow(c, 1, True),
    "sendemail": envelope, "emailsetup": envelope,
    "logo": logo, "logoicon": logo,
    "unprocessed": lambda c: cross(c, ORANGE), "processed": check,
    "showall": lambda c: tile(c, "ALL", BLUE),
}

NAMES = """add administration associate attach barorder businesssettings calculate calendar cancel cash
cashdrawersetup cashtips categorysetup changepassword clear clockin close closeshift companyprofile
consenttermssetup convert currencydenominations customersetup delete deliveryorder departmentsetup discount
download edit editorder emailsetup employeesetup exit expenses expenseshistory export exportdatabase filter
find floorlayout fuelpumpsetup fueltanksetup fueltypesetup giftcard giftcards go importdata
inventoryadjustments inventorycheck jobtitlesetup karatsetup keyboard laborhours layaway login logo logoicon
logout marketing new neworder ok order pagefirst pagelast pagenext pageprev payment paymentgateway
paymenthistory paymentmethods payrollentries pickuporder picture pricechange pricecheck print printersetup
processed productinventory productmodifiers productoptionsetup productoptionssetup productparts productsetup
purchaseorders quote rebuilddatabase receivedinventoryhistory receiveinventory refresh refund refundhistory
rename repair report reports reservation returnrental returnshistory save scan select sendemail shiporder
showall smssetup suppliersetup surcharge taxsetup testconnection toggletaxable unprocessed utilities view
waitinglist walkin""".split()

ICONS = {"qogas": "G", "qojewelry": "J", "qorental": "RE", "qorestaurant": "R", "qoretail": "RT",
         "qosalon": "S", "qowholesale": "W"}

# --- file formats -----------------------------------------------------------

def lzw_codes(indices, min_size):
    """LZW code stream of a GIF image; the table is cleared before its codes
    would need more bits, so every code has min_size + 1 bits."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    width = min_size + 1
    limit = (1 << width) - 1
    codes = [clear]
    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    current = ()
    for index in indices:
        candidate = current + (index,)
        if candidate in table:
            current = candidate
            continue
        codes.append(table[current])
        if next_code < limit:
            table[candidate] = next_code
            next_code += 1
        else:
            codes.append(clear)
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
        current = (index,)
    if current:
        codes.append(table[current])
    codes.append(end)
    out, acc, bits = bytearray(), 0, 0
    for code in codes:
        acc |= code << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)

def gif_bytes(canvas):
    colours = sorted({p for p in canvas.px if p is not None})
    palette = [(0, 0, 0)] + colours  # index 0 is transparent
    bits = max(2, (len(palette) - 1).bit_length())
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    index_of = {c: i + 1 for i, c in enumerate(colours)}
    indices = [0 if p is None else index_of[p] for p in canvas.px]
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", canvas.w, canvas.h, 0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0)
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += bytes((0x21, 0xF9, 4, 0x01, 0, 0, 0, 0))  # transparent index 0
    out += b"\x2c" + struct.pack("<HHHHB", 0, 0, canvas.w, canvas.h, 0)
    data = lzw_codes(indices, bits)
    out.append(bits)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b"\x00\x3b"
    return bytes(out)

def ico_bytes(canvas):
    w, h = canvas.w, canvas.h
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            p = canvas.px[y * w + x]
            pixels += bytes((0, 0, 0, 0)) if p is None else bytes((p[2], p[1], p[0], 255))
    mask_row = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mask_row)
        for x in range(w):
            if canvas.px[y * w + x] is None:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 0, 0, 1, 32, len(image), 22) + image

def write_all(folder):
    os.makedirs(folder, exist_ok=True)
    for name in NAMES:
        canvas = Canvas()
        SPECIAL.get(name, generic(name))(canvas)
        with open(os.path.join(folder, name + ".gif"), "wb") as f:
            f.write(gif_bytes(canvas))
    for name, letters in ICONS.items():
        canvas = Canvas()
        tile(canvas, letters, BLUE)
        with open(os.path.join(folder, name + ".ico"), "wb") as f:
            f.write(ico_bytes(canvas))


def c_bytes(data, indent="    "):
    lines = []
    for i in range(0, len(data), 16):
        lines.append(indent + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
    return "\n".join(lines)


def c_string(text):
    out = []
    for line in text.splitlines(True):
        escaped = line.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
        out.append('    "%s"' % escaped)
    return "\n".join(out) if out else '    ""'


def embed(output=OUTPUT):
    names = sorted(n for n in os.listdir(IMAGES) if not n.startswith("."))
    parts = [
        "// Written by scripts/make-images.py from resources/ at build time; do not edit.\n",
        '#include "ui/core/win32/Win32ResourceData.h"\n',
        "namespace {\n",
    ]
    for index, name in enumerate(names):
        with open(os.path.join(IMAGES, name), "rb") as f:
            data = f.read()
        parts.append("const unsigned char image%d[] = {\n%s\n};\n" % (index, c_bytes(data)))
    parts.append("const Win32ResourceFile images[] = {\n")
    for index, name in enumerate(names):
        parts.append('    {"%s", image%d, sizeof(image%d)},\n' % (name, index, index))
    if not names:
        parts.append("    {nullptr, nullptr, 0},\n")
    parts.append("};\n")
    with open(FONTS_CONF, encoding="utf-8") as f:
        conf = f.read()
    parts.append("const char fontConfig[] =\n%s;\n" % c_string(conf))
    parts.append("}  // namespace\n")
    parts.append(
        "const Win32ResourceFile* win32ResourceImages(std::size_t& count) {\n"
        "    count = %d;\n    return images;\n}\n" % len(names))
    parts.append("const char* win32FontConfigText() { return fontConfig; }\n")
    text = "\n".join(parts)
    # Rewrite only on change, so an unchanged picture set rebuilds nothing.
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    args = sys.argv[1:]
    output = OUTPUT
    if "--output" in args:
        output = args[args.index("--output") + 1]
    if "--embed" not in args:
        write_all(IMAGES)
    embed(output)


if __name__ == "__main__":
    main()
