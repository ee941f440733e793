#!/usr/bin/env python3
"""Makes the README's picture of a balance report: its summary and chosen plots stacked in one
PNG, through rsvg-convert (Debian's librsvg2-bin). Usage: report_picture.py REPORT.html OUT.png
[PLOT ...], the plots counted from 0 in page order (default: money, dishes, waits)."""
import re
import subprocess
import sys


def main():
    page = open(sys.argv[1], encoding="utf-8").read()
    picks = [int(p) for p in sys.argv[3:]] or [0, 3, 4]
    plots = re.findall(r"<svg.*?</svg>", page, re.S)
    rows = re.findall(r"<tr><th>(.*?)</th><td>(.*?)</td></tr>", page)[:8]
    width, y = 820, 30
    parts = ['<text x="20" y="%d" font-size="18" font-weight="bold">Shoreline Kitchen: '
             'balance report</text>' % y]
    y += 14
    for name, value in rows:
        y += 17
        parts.append('<text x="20" y="%d" fill="#555">%s</text><text x="300" y="%d">%s</text>'
                     % (y, name, y, re.sub("<[^>]+>", "", value)))
    y += 16
    for index in picks:
        svg = plots[index]
        height = float(re.search(r"height='([\d.]+)'", svg).group(1))
        parts.append(svg.replace("<svg ", '<svg x="0" y="%d" ' % y, 1))
        y += height + 8
    document = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'font-family="sans-serif" font-size="12"><rect width="100%%" height="100%%" '
                'fill="white"/>%s</svg>' % (width, y, "".join(parts)))
    subprocess.run(["rsvg-convert", "-o", sys.argv[2]], input=document.encode(), check=True)


if __name__ == "__main__":
    main()
