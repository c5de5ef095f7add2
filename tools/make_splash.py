#!/usr/bin/env python3
"""Render Zifarion's splash picture and the 256 x 256 application icon.

    resources/splash.jpg          424 x 83 colour JPEG (30..45 KB)
    resources/icons/zifarion.png  256 x 256 PNG made from icons/zifarion.svg

The splash is drawn as an SVG written below: a night-sky gradient from deep
blue to violet, faint numerals 1..9 and small stars, the program's emblem on
the left, the title and a Russian subtitle.  rsvg-convert (librsvg2-bin)
renders the SVG, ImageMagick's convert writes the JPEG.  Star positions come
from a fixed seed, so every run gives the same picture.

Usage: python3 tools/make_splash.py
"""

import os
import random
import re
import shutil
import struct
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")
ICON_SVG = os.path.join(RES, "icons", "zifarion.svg")
ICON_PNG = os.path.join(RES, "icons", "zifarion.png")
SPLASH = os.path.join(RES, "splash.jpg")

WIDTH, HEIGHT = 424, 83
MIN_BYTES, MAX_BYTES = 30 * 1024, 45 * 1024

TITLE_FONT = "PT Serif, DejaVu Serif, serif"
SUBTITLE_FONT = "PT Sans, DejaVu Sans, sans-serif"
# areas kept free of sparkles: the title, the rule under it and the subtitle
TEXT_BOXES = [(80, 4, 292, 56), (80, 48, 350, 80)]


def need(tool, package):
    if shutil.which(tool) is None:
        raise SystemExit("%s not found (tools/setup.sh installs %s)" % (tool, package))


def emblem(x, y, size):
    """The application icon as a nested <svg>, its ids prefixed to stay unique."""
    with open(ICON_SVG, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"<\?xml[^>]*\?>\s*", "", text)
    text = re.sub(r'id="([^"]+)"', r'id="emb-\1"', text)
    text = re.sub(r"url\(#([^)]+)\)", r"url(#emb-\1)", text)
    text = re.sub(r'\swidth="[^"]*"\s+height="[^"]*"',
                  ' x="%g" y="%g" width="%g" height="%g"' % (x, y, size, size), text, count=1)
    return text


def ornaments(rng):
    """Faint numerals 1..9 and a scatter of small stars."""
    parts = []
    # numerals: one of each, spread over the width, behind everything else
    slots = [12 + i * (WIDTH - 24) / 9.0 for i in range(9)]
    digits = list("123456789")
    rng.shuffle(digits)
    for slot, digit in zip(slots, digits):
        size = rng.uniform(26, 52)
        x = slot + rng.uniform(0, 24)
        y = rng.uniform(size * 0.75, HEIGHT + size * 0.25)
        angle = rng.uniform(-14, 14)
        opacity = rng.uniform(0.10, 0.17)
        parts.append(
            '<text x="%.1f" y="%.1f" transform="rotate(%.1f %.1f %.1f)" '
            'font-family="%s" font-style="italic" font-size="%.1f" '
            'fill="#cdd6ff" fill-opacity="%.3f">%s</text>'
            % (x, y, angle, x, y, TITLE_FONT, size, opacity, digit))
    # tiny dots
    for _ in range(70):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        r = rng.uniform(0.3, 0.85)
        parts.append('<circle cx="%.1f" cy="%.1f" r="%.2f" fill="#ffffff" fill-opacity="%.2f"/>'
                     % (x, y, r, rng.uniform(0.25, 0.8)))
    # a few four-pointed sparkles
    placed = 0
    while placed < 9:
        x, y = rng.uniform(80, WIDTH - 6), rng.uniform(5, HEIGHT - 5)
        if any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in TEXT_BOXES):
            continue
        placed += 1
        s = rng.uniform(2.2, 4.2)
        q = s * 0.22
        parts.append(
            '<path d="M%.1f %.1f L%.2f %.2f L%.1f %.1f L%.2f %.2f L%.1f %.1f L%.2f %.2f '
            'L%.1f %.1f L%.2f %.2f Z" fill="#fff4c2" fill-opacity="%.2f"/>'
            % (x, y - s, x + q, y - q, x + s, y, x + q, y + q,
               x, y + s, x - q, y + q, x - s, y, x - q, y - q, rng.uniform(0.55, 0.9)))
    return "\n  ".join(parts)


def splash_svg():
    rng = random.Random(1979)
    return """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <defs>
    <linearGradient id="night" x1="0" y1="0" x2="1" y2="0.35">
      <stop offset="0" stop-color="#0a1040"/>
      <stop offset="0.45" stop-color="#1b1f6e"/>
      <stop offset="0.8" stop-color="#3a1f7a"/>
      <stop offset="1" stop-color="#52226f"/>
    </linearGradient>
    <radialGradient id="haze" cx="0.42" cy="0.15" r="0.55">
      <stop offset="0" stop-color="#7a8cff" stop-opacity="0.28"/>
      <stop offset="1" stop-color="#7a8cff" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="title" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="0.6" stop-color="#eef0ff"/>
      <stop offset="1" stop-color="#ffe7a6"/>
    </linearGradient>
    <linearGradient id="rule" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#f2c14e" stop-opacity="0.9"/>
      <stop offset="1" stop-color="#f2c14e" stop-opacity="0"/>
    </linearGradient>
    <filter id="nebula" x="0" y="0" width="1" height="1">
      <feTurbulence type="fractalNoise" baseFrequency="0.018 0.045" numOctaves="4" seed="9"/>
      <feColorMatrix type="matrix" values="0 0 0 0 0.55  0 0 0 0 0.45  0 0 0 0 1  0 0 0 0.55 -0.12"/>
    </filter>
    <filter id="grain" x="0" y="0" width="1" height="1">
      <feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="3"/>
      <feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 0.22 -0.06"/>
    </filter>
    <filter id="glow" x="-0.2" y="-0.5" width="1.4" height="2">
      <feGaussianBlur stdDeviation="2.2"/>
    </filter>
  </defs>
  <rect width="{w}" height="{h}" fill="url(#night)"/>
  <rect width="{w}" height="{h}" filter="url(#nebula)"/>
  <rect width="{w}" height="{h}" fill="url(#haze)"/>
  <rect width="{w}" height="{h}" filter="url(#grain)"/>
  {ornaments}
  {emblem}
  <g font-family="{tfont}" font-weight="bold" font-size="35">
    <text x="87" y="43" fill="#6f7dff" fill-opacity="0.7" filter="url(#glow)">Zifarion <tspan font-size="24">v1.0</tspan></text>
    <text x="87" y="43" fill="url(#title)">Zifarion <tspan font-size="24" fill="#ffe7a6">v1.0</tspan></text>
  </g>
  <rect x="88" y="52" width="250" height="1.2" fill="url(#rule)"/>
  <text x="88" y="71" font-family="{sfont}" font-size="15.5" fill="#dfe3ff"
        letter-spacing="0.4">Нумерологический калькулятор</text>
  <rect x="0.5" y="0.5" width="{w1}" height="{h1}" fill="none" stroke="#f2c14e" stroke-opacity="0.35"/>
</svg>
""".format(w=WIDTH, h=HEIGHT, w1=WIDTH - 1, h1=HEIGHT - 1,
           ornaments=ornaments(rng), emblem=emblem(9, 8.5, 66),
           tfont=TITLE_FONT, sfont=SUBTITLE_FONT)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def jpeg_size(blob):
    """(width, height, components) from the SOF marker of a JPEG."""
    if blob[:2] != b"\xff\xd8":
        raise SystemExit("not a JPEG")
    i = 2
    while i < len(blob):
        if blob[i] != 0xFF:
            raise SystemExit("broken JPEG marker at %d" % i)
        marker = blob[i + 1]
        (length,) = struct.unpack(">H", blob[i + 2:i + 4])
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", blob[i + 5:i + 9])
            return w, h, blob[i + 9]
        i += 2 + length
    raise SystemExit("JPEG without a frame header")


def make_icon():
    subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", ICON_SVG, "-o", ICON_PNG], check=True)
    if png_size(ICON_PNG) != (256, 256):
        raise SystemExit("zifarion.png is %dx%d, expected 256x256" % png_size(ICON_PNG))
    print("wrote %s (256x256, %d bytes)" % (os.path.relpath(ICON_PNG), os.path.getsize(ICON_PNG)))


def make_splash():
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "splash.svg")
        png = os.path.join(tmp, "splash.png")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(splash_svg())
        subprocess.run(["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), svg, "-o", png],
                       check=True)
        if png_size(png) != (WIDTH, HEIGHT):
            raise SystemExit("rendered splash is %dx%d" % png_size(png))
        # the best quality that still fits into the size budget
        chosen = None
        for quality in range(98, 59, -1):
            jpg = os.path.join(tmp, "q%d.jpg" % quality)
            subprocess.run(["convert", png, "-alpha", "remove", "-alpha", "off",
                            "-colorspace", "sRGB", "-type", "TrueColor",
                            "-sampling-factor", "4:4:4", "-quality", str(quality),
                            "-strip", jpg], check=True)
            size = os.path.getsize(jpg)
            if size <= MAX_BYTES:
                chosen = (quality, jpg, size)
                break
        if chosen is None or chosen[2] < MIN_BYTES:
            raise SystemExit("no JPEG quality gives %d..%d bytes (last: %s)"
                             % (MIN_BYTES, MAX_BYTES, chosen and chosen[2]))
        quality, jpg, size = chosen
        with open(jpg, "rb") as f:
            blob = f.read()
    w, h, comps = jpeg_size(blob)
    if (w, h, comps) != (WIDTH, HEIGHT, 3):
        raise SystemExit("splash JPEG is %dx%d with %d components" % (w, h, comps))
    with open(SPLASH, "wb") as f:
        f.write(blob)
    print("wrote %s (%dx%d colour JPEG, quality %d, %d bytes)"
          % (os.path.relpath(SPLASH), WIDTH, HEIGHT, quality, size))


def main():
    need("rsvg-convert", "librsvg2-bin")
    need("convert", "imagemagick")
    make_icon()
    make_splash()


if __name__ == "__main__":
    main()
