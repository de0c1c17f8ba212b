#!/usr/bin/env python3
"""Makes the program's own pictures and builds them into the program.

  python3 scripts/make-images.py                      draw resources/images/*.gif, then embed
  python3 scripts/make-images.py --embed [--output F]  only embed what resources/ holds

The build runs the second form, writing the embedded copy into the build folder.

Most pictures are the Tango icon theme's (public domain; Debian's
tango-icon-theme, its copyright file copied to resources/), converted to the
program's names at 32 x 32; OK, Cancel, Login, Exit, the money pictures, the
logo and the window icons are drawn here from simple shapes and a small pixel
font. The embedded copy (ui/core/win32/Win32ResourceData.cpp) carries every file of
resources/images and the text of resources/fonts.conf.
"""

import math
import os
import shutil
import struct
import subprocess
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

def door(c, inward):
    c.rect(14, 3, 15, 26, BROWN)
    c.frame(14, 3, 15, 26, DARK)
    c.rect(17, 15, 2, 3, YELLOW)
    if inward:
        c.polygon([(2, 13), (9, 13), (9, 8), (16, 16), (9, 24), (9, 19), (2, 19)], GREEN)
    else:
        c.polygon([(16, 13), (8, 13), (8, 8), (1, 16), (8, 24), (8, 19), (16, 19)], RED)

def banknote(c):
    c.rect(1, 8, 30, 17, (90, 170, 90))
    c.frame(1, 8, 30, 17, (30, 100, 40))
    c.disc(16, 16.5, 5.5, (150, 210, 150))
    c.text("$", 14, 13, (30, 100, 40))

def tile(c, letters, colour):
    c.rounded(1, 1, 30, 30, 6, colour)
    scale = 2 if len(letters) == 1 else 1
    width = c.text_width(letters, scale)
    c.text(letters, (SIZE - width) // 2, (SIZE - 7 * scale) // 2, WHITE, scale)

def logo(c):
    c.rounded(1, 1, 30, 30, 7, BLUE)
    c.text("QO", 6, 12, WHITE)
    c.rect(5, 21, 22, 2, YELLOW)

# --- pictures from the Tango icon theme (public domain) ---------------------

TANGO = "/usr/share/icons/Tango/32x32"
# The face the half-transparent edge pixels are blended with (GIF knows only
# fully transparent or opaque pixels).
FACE = (212, 208, 200)

def tango(icon):
    """Draws the theme's 32 x 32 picture (folder/name) into the canvas."""
    def draw(c):
        path = os.path.join(TANGO, icon + ".png")
        raw = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
        if len(raw) != SIZE * SIZE * 4:
            sys.exit("%s is not %d x %d" % (path, SIZE, SIZE))
        for i in range(SIZE * SIZE):
            r, g, b, a = raw[i * 4:i * 4 + 4]
            if a < 96:
                continue
            c.px[i] = tuple((v * a + f * (255 - a)) // 255 for v, f in zip((r, g, b), FACE))
        reduce_colours(c)
    return draw

def reduce_colours(c, limit=255):
    """Drops low bits of every channel until the picture fits a GIF palette."""
    bits = 8
    while len({p for p in c.px if p is not None}) > limit:
        bits -= 1
        mask = 0xFF & ~((1 << (8 - bits)) - 1)
        half = (1 << (8 - bits)) >> 1
        c.px = [None if p is None else tuple(min(255, (v & mask) + half) for v in p) for p in c.px]

# The program's own drawings: OK, Cancel, Login, Exit, its logo and money.
OWN = {
    "ok": check, "processed": check, "cancel": cross,
    "exit": lambda c: door(c, False), "login": lambda c: door(c, True),
    "cash": banknote, "payment": banknote, "cashtips": banknote, "currencydenominations": banknote,
    "logo": logo, "logoicon": logo,
}

# Every other picture name the screens use, and the theme's picture for it.
THEME = {
    "add": "actions/list-add", "administration": "categories/preferences-system",
    "associate": "actions/go-jump", "attach": "status/mail-attachment",
    "barorder": "mimetypes/x-office-document", "businesssettings": "categories/preferences-desktop",
    "calculate": "apps/accessories-calculator", "calendar": "apps/office-calendar",
    "cashdrawersetup": "devices/drive-removable-media", "categorysetup": "places/folder",
    "changepassword": "actions/lock", "clear": "actions/edit-clear", "clockin": "apps/date",
    "close": "actions/process-stop", "closeshift": "actions/system-log-out",
    "companyprofile": "places/user-home", "consenttermssetup": "mimetypes/text-x-generic",
    "convert": "actions/edit-redo", "customersetup": "apps/system-users", "delete": "actions/edit-delete",
    "deliveryorder": "actions/mail-send-receive", "dine-in": "places/user-home", "departmentsetup": "places/network-workgroup",
    "discount": "emblems/emblem-favorite", "download": "actions/go-bottom",
    "edit": "apps/accessories-text-editor", "editorder": "actions/document-properties",
    "emailsetup": "apps/internet-mail", "employeesetup": "mimetypes/x-office-address-book",
    "expenses": "mimetypes/x-office-spreadsheet", "expenseshistory": "mimetypes/x-office-spreadsheet",
    "export": "actions/document-save-as", "exportdatabase": "devices/drive-harddisk",
    "filter": "actions/edit-find-replace", "find": "actions/edit-find",
    "floorlayout": "mimetypes/x-office-drawing", "help": "apps/help-browser", "fuelpumpsetup": "categories/applications-system",
    "fueltanksetup": "devices/drive-harddisk", "fueltypesetup": "categories/preferences-system",
    "giftcard": "mimetypes/vcard", "giftcards": "mimetypes/vcard", "go": "actions/go-next",
    "importdata": "actions/document-open", "inventoryadjustments": "mimetypes/package-x-generic",
    "inventorycheck": "actions/system-search", "jobtitlesetup": "mimetypes/x-office-address-book",
    "karatsetup": "emblems/emblem-favorite", "keyboard": "devices/input-keyboard",
    "laborhours": "apps/date", "layaway": "places/folder-saved-search", "logout": "actions/system-log-out",
    "marketing": "apps/internet-news-reader", "new": "actions/document-new",
    "neworder": "actions/document-new", "order": "mimetypes/x-office-document",
    "pagefirst": "actions/go-first", "pagelast": "actions/go-last", "pagenext": "actions/go-next",
    "pageprev": "actions/go-previous", "paymentgateway": "status/network-transmit-receive",
    "paymenthistory": "mimetypes/x-office-spreadsheet", "paymentmethods": "mimetypes/vcard",
    "payrollentries": "mimetypes/x-office-spreadsheet", "pickuporder": "mimetypes/package-x-generic",
    "picture": "mimetypes/image-x-generic", "pricechange": "actions/document-properties",
    "pricecheck": "actions/system-search", "print": "actions/document-print",
    "printersetup": "devices/printer", "productinventory": "mimetypes/package-x-generic",
    "productmodifiers": "actions/document-properties", "productoptionsetup": "categories/preferences-system",
    "productoptionssetup": "categories/preferences-system", "productparts": "mimetypes/package-x-generic",
    "productsetup": "mimetypes/package-x-generic", "purchaseorders": "mimetypes/x-office-document",
    "quote": "mimetypes/text-x-generic", "rebuilddatabase": "actions/view-refresh",
    "receivedinventoryhistory": "mimetypes/x-office-spreadsheet", "receiveinventory": "actions/go-down",
    "refresh": "actions/view-refresh", "refund": "actions/edit-undo", "refundhistory": "actions/edit-undo",
    "rename": "apps/accessories-text-editor", "repair": "emblems/emblem-system",
    "report": "mimetypes/x-office-presentation", "reports": "mimetypes/x-office-presentation",
    "reservation": "apps/office-calendar", "returnrental": "actions/edit-undo",
    "returnshistory": "actions/edit-undo", "save": "actions/document-save", "scan": "devices/camera-photo",
    "select": "actions/go-jump", "sendemail": "actions/mail-message-new", "sendsms": "apps/internet-group-chat",
    "shiporder": "actions/mail-forward", "update": "actions/view-refresh",
    "showall": "actions/edit-select-all", "smssetup": "apps/internet-group-chat",
    "suppliersetup": "places/network-workgroup", "surcharge": "actions/go-up",
    "taxsetup": "apps/accessories-calculator", "testconnection": "status/network-idle",
    "toggletaxable": "status/dialog-information", "unprocessed": "status/dialog-warning",
    "utilities": "categories/applications-accessories", "view": "actions/document-print-preview",
    "waitinglist": "mimetypes/x-office-address-book", "walkin": "actions/go-home",
    "note": "mimetypes/text-x-generic",
}

NAMES = """add administration associate attach barorder businesssettings calculate calendar cancel cash
cashdrawersetup cashtips categorysetup changepassword clear clockin close closeshift companyprofile
consenttermssetup convert currencydenominations customersetup delete deliveryorder departmentsetup dine-in discount
download edit editorder emailsetup employeesetup exit expenses expenseshistory export exportdatabase filter
find floorlayout fuelpumpsetup fueltanksetup fueltypesetup giftcard giftcards go help importdata note
inventoryadjustments inventorycheck jobtitlesetup karatsetup keyboard laborhours layaway login logo logoicon
logout marketing new neworder ok order pagefirst pagelast pagenext pageprev payment paymentgateway
paymenthistory paymentmethods payrollentries pickuporder picture pricechange pricecheck print printersetup
processed productinventory productmodifiers productoptionsetup productoptionssetup productparts productsetup
purchaseorders quote rebuilddatabase receivedinventoryhistory receiveinventory refresh refund refundhistory
rename repair report reports reservation returnrental returnshistory save scan select sendemail sendsms shiporder
showall smssetup suppliersetup surcharge taxsetup testconnection toggletaxable unprocessed update utilities view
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

LICENCE = os.path.join(ROOT, "resources", "tango-icon-theme-copyright.txt")

def copy_licence():
    shutil.copyfile("/usr/share/doc/tango-icon-theme/copyright", LICENCE)

def write_all(folder):
    os.makedirs(folder, exist_ok=True)
    missing = [n for n in NAMES if n not in OWN and n not in THEME]
    if missing:
        sys.exit("no picture for: " + " ".join(missing))
    for name in NAMES:
        canvas = Canvas()
        (OWN.get(name) or tango(THEME[name]))(canvas)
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
    os.makedirs(os.path.dirname(output), exist_ok=True)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    args = sys.argv[1:]
    output = OUTPUT
    if "--output" in args:
        output = args[args.index("--output") + 1]
    if "--embed" not in args:
        write_all(IMAGES)
        copy_licence()
    embed(output)


if __name__ == "__main__":
    main()
