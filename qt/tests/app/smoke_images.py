#!/usr/bin/env python3
"""Runs the program's smoke frames of every page in dark, light and Arabic
(dark), one program per mode, and checks each image: 1000x660, not blank, the bottom-left corner the
canvas colour of its mode, and the sidebar on the right under Arabic.

Usage: smoke_images.py <program> <sample folder> <album fixture maker> <image folder> [--xvfb]

Every run is offline: a data folder of its own, the sample product list and
release notes, and a local album fixture. With --xvfb one page is drawn under
xvfb-run instead; without xvfb-run that run is skipped (exit 77)."""
import concurrent.futures
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

PAGES = ["discover", "arcade", "library", "updates", "tools", "optimize",
         "album", "brands", "agent", "studio", "settings"]
# Pages opened within another page's row of the sidebar.
WITHIN = {"product": "discover"}
# Mode name -> extra arguments and the canvas colour the window paints.
MODES = {
    "dark": (["--appearance", "dark"], (0x03, 0x03, 0x05)),
    "light": (["--appearance", "light"], (0xF4, 0xF4, 0xF7)),
    "ar": (["--appearance", "dark", "--language", "ar"], (0x03, 0x03, 0x05)),
}
WIDTH, HEIGHT = 1000, 660
SIDEBAR = 200
# Bottom left: no task bar shows in an idle first frame, and no panel covers
# the canvas there in either direction.
CORNER = (4, 656)


def read_png(path):
    """Returns (width, height, rows) of an 8-bit RGB/RGBA PNG; rows[y][x] is
    the pixel's RGB tuple."""
    with open(path, "rb") as handle:
        data = handle.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    position, idat, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unexpected PNG format depth {depth} colour {colour}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        unfilter(kind, line, previous, channels)
        rows.append(Row(line, channels))
        previous = line
    return width, height, rows


class Row:
    """One decoded row; a pixel becomes a tuple only when it is read."""
    def __init__(self, line, channels):
        self.line, self.channels = line, channels

    def __getitem__(self, x):
        start = x * self.channels
        return tuple(self.line[start:start + 3])


def unfilter(kind, line, previous, channels):
    """Undoes one row's PNG filter in place, given the row above."""
    if kind == 2:
        line[:] = bytes((a + b) & 0xFF for a, b in zip(line, previous))
    elif kind == 1:
        for x in range(channels, len(line)):
            line[x] = (line[x] + line[x - channels]) & 0xFF
    elif kind == 3:
        for x in range(len(line)):
            left = line[x - channels] if x >= channels else 0
            line[x] = (line[x] + (left + previous[x]) // 2) & 0xFF
    elif kind == 4:
        # The first pixel has no left or corner neighbour: Paeth picks up.
        for x in range(min(channels, len(line))):
            line[x] = (line[x] + previous[x]) & 0xFF
        for x in range(channels, len(line)):
            left, up, corner = line[x - channels], previous[x], previous[x - channels]
            pa, pb, pc = up - corner, left - corner, left + up - 2 * corner
            pa, pb, pc = (pa if pa >= 0 else -pa), (pb if pb >= 0 else -pb), (pc if pc >= 0 else -pc)
            line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF


def spread(rows, left, right):
    """Standard deviation of the lightness in a column band: text makes it vary."""
    values = [sum(rows[y][x]) / 3 for y in range(40, 560, 2) for x in range(left, right, 2)]
    mean = sum(values) / len(values)
    return (sum((v - mean) ** 2 for v in values) / len(values)) ** 0.5


def problems_of(path, mode, index):
    width, height, rows = read_png(path)
    if (width, height) != (WIDTH, HEIGHT):
        return [f"size {width}x{height}"]
    found = []
    canvas = MODES[mode][1]
    corner = rows[CORNER[1]][CORNER[0]]
    if max(abs(a - b) for a, b in zip(corner, canvas)) > 6:
        found.append(f"corner {corner} is not the canvas {canvas}")
    if max(spread(rows, 0, SIDEBAR), spread(rows, WIDTH - SIDEBAR, WIDTH)) < 2.0:
        found.append("blank")
    side = sidebar_side(rows, index)
    if side != ("right" if mode == "ar" else "left"):
        found.append(f"the sidebar's pill is on {side}")
    return found


def sidebar_side(rows, index):
    """The side whose sidebar shows the pill on the page's row: the sidebar
    has no panel of its own, but the pill stands out from the backdrop beside
    the label at both ends (the label is shorter than the pill in every
    language)."""
    centre = 108 + 44 * index
    neighbour = centre + 44 if index == 0 else centre - 44
    def stands_out(left, width):
        def lightness(y):
            pixels = [rows[row][x] for row in range(y - 6, y + 7, 2) for x in range(left, left + width)]
            return sum(map(sum, pixels)) / (3 * len(pixels))
        return abs(lightness(centre) - lightness(neighbour)) > 8
    # The pill's ends: before the label starts and after the longest ends.
    sides = [side for side, ends in (("left", ((18, 8), (150, 30))), ("right", ((WIDTH - 26, 8), (WIDTH - 180, 30))))
             if all(stands_out(*end) for end in ends)]
    return " and ".join(sides) or "neither side"


def environment(home, album):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("TARVEN_", "XDG_")) and k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update({
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "QT_QPA_PLATFORM": "offscreen",
        "QT_QUICK_BACKEND": "software",
        "QT_SCALE_FACTOR": "1",
        "TARVEN_ALBUM_FIXTURE": album,
    })
    # Only matters in the sanitizer build: Qt's cached picture textures at exit.
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "qt_picture_leaks.supp")
    env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), f"suppressions={suppressions}"]))
    return env


def shoot(program, sample, album, folder, mode, pages, wrapper=()):
    """Runs one program for the pages' smoke frames, each saved as
    <mode>-<page>.png in the folder; returns (image paths, the run's problem
    or None). One page is drawn with --smoke, more with --smoke-pages."""
    images = [os.path.join(folder, f"{mode}-{page}.png") for page in pages]
    for image in images:
        if os.path.exists(image):
            os.remove(image)
    with tempfile.TemporaryDirectory() as home:
        env = environment(home, album)
        env["TARVEN_CHANGELOG_FIXTURE"] = os.path.join(sample, "release-notes")
        env["TARVEN_NEXT_MANIFEST_FILE"] = os.path.join(sample, "product-list.json")
        if wrapper:
            del env["QT_QPA_PLATFORM"]
        shots = os.path.join(home, "shots")
        os.mkdir(shots)
        target = (["--page", pages[0], "--smoke", images[0]] if len(pages) == 1 else ["--smoke-pages", shots])
        arguments = [*wrapper, program, "--data-dir", os.path.join(home, "data"),
                     "--manifest-file", os.path.join(sample, "product-list.json"),
                     *MODES[mode][0], "--window", f"{WIDTH}x{HEIGHT}", *target]
        run = subprocess.run(arguments, env=env, cwd=home, capture_output=True, text=True, timeout=240)
        if run.returncode != 0:
            return images, f"the program ended with {run.returncode}: {run.stderr.strip()[-400:]}"
        if len(pages) > 1:
            for page, image in zip(pages, images):
                if os.path.exists(os.path.join(shots, f"{page}.png")):
                    shutil.move(os.path.join(shots, f"{page}.png"), image)
            extra = sorted(set(os.listdir(shots)))
            if extra:
                return images, f"images of no page: {', '.join(extra)}"
    return images, None


def check(image, mode, page):
    """The problems of one page's image; a missing image is one."""
    if not os.path.exists(image):
        return ["no image"]
    return problems_of(image, mode, PAGES.index(WITHIN.get(page, page)))


def main():
    program, sample, maker, folder = sys.argv[1:5]
    xvfb = "--xvfb" in sys.argv[5:]
    if xvfb:
        wrapper = shutil.which("xvfb-run")
        if not wrapper:
            print("Skipped: xvfb-run is not installed.")
            return 77
        folder = os.path.join(folder, "xvfb")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as album:
        subprocess.run([sys.executable, maker, album], check=True)
        return shoot_all(program, sample, album, folder, xvfb and wrapper)


def shoot_all(program, sample, album, folder, xvfb):
    if xvfb:
        # With a session bus of its own, as on a desktop: without one the
        # platform's failed attempt to reach it leaks inside libdbus.
        bus = shutil.which("dbus-run-session")
        wrapper = ((bus, "--") if bus else ()) + (xvfb, "-a", "-s", "-screen 0 1280x800x24")
        runs = [("dark", ["discover"], wrapper)]
    else:
        # One program per mode draws every page.
        runs = [(mode, PAGES + list(WITHIN), ()) for mode in MODES]
    failed = 0
    # Processes, not threads: decoding the images is plain Python work.
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as pool:
        shot = pool.map(shoot, *zip(*[(program, sample, album, folder, *run) for run in runs]))
        checks = []
        for (mode, pages, _), (images, problem) in zip(runs, shot):
            if problem:
                print(f"{mode}: {problem}")
                failed += len(images)
                continue
            checks += [(image, pool.submit(check, image, mode, page)) for image, page in zip(images, pages)]
        for image, problems in checks:
            for problem in problems.result():
                print(f"{image}: {problem}")
            failed += bool(problems.result())
    total = sum(len(pages) for _, pages, _ in runs)
    print(f"{total - failed} of {total} images good in {folder}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
