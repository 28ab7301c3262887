#!/usr/bin/env python3
"""Makes content/gen/data/us_states.json, the outlines of the states that the content generator
draws the background map, the state cards and the stamps from.

The borders come from Debian's gmt with gmt-dcw (the Digital Chart of the World):
`gmt coast -EUS.TX -M` prints Texas as lon/lat text. Each state is projected with an Albers
equal-area conic (the lower 48 on one projection, Alaska and Hawaii on their own, as insets in
the lower left as US maps have them), placed on the 2560 x 1600 reference layout, simplified
with Douglas-Peucker to `--tolerance` pixels and rounded to tenths of a pixel. Islands smaller
than `--min-area` square pixels are left out (a state keeps at least its largest ring). The
DCW borders run through the Great Lakes, so the lakes (GSHHG's, through grdlandmask) are written
too, with the states they are cut out of; each state lists the states it borders, and the point
of its outline where a label has the most room.

The build does not run this: the file it writes is committed. Remake it with

    apt-get install gmt gmt-dcw
    python3 tools/usmap/make_states.py --out content/gen/data/us_states.json

Python 3 and the standard library only. The output is the same bytes for the same gmt-dcw.
"""
import argparse
import json
import math
import os
import subprocess
import sys

# Postal code, name. The 50 states and the District of Columbia.
STATES = [
    ("AL", "Alabama"), ("AK", "Alaska"), ("AZ", "Arizona"), ("AR", "Arkansas"), ("CA", "California"),
    ("CO", "Colorado"), ("CT", "Connecticut"), ("DE", "Delaware"), ("DC", "District of Columbia"),
    ("FL", "Florida"), ("GA", "Georgia"), ("HI", "Hawaii"), ("ID", "Idaho"), ("IL", "Illinois"),
    ("IN", "Indiana"), ("IA", "Iowa"), ("KS", "Kansas"), ("KY", "Kentucky"), ("LA", "Louisiana"),
    ("ME", "Maine"), ("MD", "Maryland"), ("MA", "Massachusetts"), ("MI", "Michigan"),
    ("MN", "Minnesota"), ("MS", "Mississippi"), ("MO", "Missouri"), ("MT", "Montana"),
    ("NE", "Nebraska"), ("NV", "Nevada"), ("NH", "New Hampshire"), ("NJ", "New Jersey"),
    ("NM", "New Mexico"), ("NY", "New York"), ("NC", "North Carolina"), ("ND", "North Dakota"),
    ("OH", "Ohio"), ("OK", "Oklahoma"), ("OR", "Oregon"), ("PA", "Pennsylvania"),
    ("RI", "Rhode Island"), ("SC", "South Carolina"), ("SD", "South Dakota"), ("TN", "Tennessee"),
    ("TX", "Texas"), ("UT", "Utah"), ("VT", "Vermont"), ("VA", "Virginia"), ("WA", "Washington"),
    ("WV", "West Virginia"), ("WI", "Wisconsin"), ("WY", "Wyoming"),
]

# Too small for a label inside: theirs stand in a column in the Atlantic, as on printed maps.
LABELS_OUTSIDE = {"MA", "RI", "CT", "NJ", "DE", "MD", "DC"}

WIDTH, HEIGHT = 2560, 1600

# Albers equal-area conic: standard parallels, origin latitude, central meridian (degrees).
PROJECTIONS = {
    "lower48": (29.5, 45.5, 37.5, -96.0),
    "alaska": (55.0, 65.0, 50.0, -154.0),
    "hawaii": (8.0, 18.0, 13.0, -157.0),
}

# Where each projection lands on the reference layout: the box its states are fitted into
# (left, top, right, bottom, pixels, y down), keeping the aspect. The lower 48 take the middle;
# Alaska (at a third of the lower 48's scale, as is usual) and Hawaii sit below the south-west.
LAYOUT = {
    "lower48": (210, 150, 2350, 1450),
    "alaska": (150, 1080, 640, 1480),
    "hawaii": (660, 1300, 1000, 1480),
}
ALASKA_SCALE = 0.35  # of the lower 48's pixels per metre
HAWAII_SCALE = 1.0

R = 6371000.0


def albers(lon, lat, params):
    phi1, phi2, phi0, lam0 = (math.radians(v) for v in params)
    n = (math.sin(phi1) + math.sin(phi2)) / 2
    c = math.cos(phi1) ** 2 + 2 * n * math.sin(phi1)
    rho0 = R * math.sqrt(c - 2 * n * math.sin(phi0)) / n
    dlam = (lon - math.degrees(lam0) + 180.0) % 360.0 - 180.0
    rho = R * math.sqrt(c - 2 * n * math.sin(math.radians(lat))) / n
    theta = n * math.radians(dlam)
    return rho * math.sin(theta), rho0 - rho * math.cos(theta)


def parse_segments(text):
    """gmt's multi-segment text: segments start with '>', then one "lon lat" a line."""
    rings, ring = [], []
    for line in text.splitlines():
        if line.startswith(">"):
            if ring:
                rings.append(ring)
            ring = []
            continue
        parts = line.split()
        if len(parts) >= 2:
            ring.append((float(parts[0]), float(parts[1])))
    if ring:
        rings.append(ring)
    return rings


def read_state(code):
    """The state's rings as lists of (lon, lat), from gmt."""
    out = subprocess.run(["gmt", "coast", "-EUS." + code, "-M"], check=True, capture_output=True, text=True).stdout
    rings = parse_segments(out)
    if not rings:
        sys.exit("gmt gave no outline for US." + code)
    return rings


def read_lakes(work):
    """The big lakes the state borders run through (the Great Lakes, Lake of the Woods) as rings of
    (lon, lat): GSHHG's lakes of 4,000 km2 or more, masked on a 0.02 degree grid and contoured, since
    gmt prints shorelines only in pieces per bin."""
    mask = work + "/lakes.nc"
    subprocess.run(["gmt", "grdlandmask", "-R-125/-66/24/50", "-I0.02", "-Dl", "-A4000/2/3", "-N1/1/0/1/1",
                    "-G" + mask], check=True)
    contours = work + "/lakes.txt"
    subprocess.run(["gmt", "grdcontour", mask, "-C+0.5", "-D" + contours], check=True, capture_output=True)
    with open(contours, encoding="utf-8") as f:
        rings = parse_segments(f.read())
    # Closed and large: the contour also rings single grid cells and runs open along the edge.
    return [r for r in rings if r[0] == r[-1] and len(r) > 50]


def keep_lonlat(code, lon, lat):
    lon = (lon + 180.0) % 360.0 - 180.0
    if code == "HI":
        return lon > -161.0  # the main islands, not the north-western chain
    if code == "AK":
        return lon < -129.0 or lon > 172.0  # the Aleutians up to Attu
    return True


def douglas_peucker(points, tolerance):
    """Keeps the first and last point; iterative, so long rings do not recurse deeply."""
    if len(points) < 3:
        return points[:]
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        ax, ay = points[first]
        bx, by = points[last]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        worst, index = -1.0, -1
        for i in range(first + 1, last):
            px, py = points[i]
            if length == 0:
                d = math.hypot(px - ax, py - ay)
            else:
                d = abs(dy * (px - ax) - dx * (py - ay)) / length
            if d > worst:
                worst, index = d, i
        if index >= 0 and worst > tolerance:
            keep[index] = True
            stack.append((first, index))
            stack.append((index, last))
    return [p for p, k in zip(points, keep) if k]


def simplify_ring(ring, tolerance):
    """A closed ring: split at the point farthest from the first, so both halves keep their ends."""
    if ring[0] == ring[-1]:
        ring = ring[:-1]
    if len(ring) < 4:
        return ring
    x0, y0 = ring[0]
    far = max(range(len(ring)), key=lambda i: (ring[i][0] - x0) ** 2 + (ring[i][1] - y0) ** 2)
    a = douglas_peucker(ring[: far + 1], tolerance)
    b = douglas_peucker(ring[far:] + [ring[0]], tolerance)
    return a[:-1] + b[:-1]


def area(ring):
    s = 0.0
    for i in range(len(ring)):
        x1, y1 = ring[i]
        x2, y2 = ring[(i + 1) % len(ring)]
        s += x1 * y2 - x2 * y1
    return s / 2


def inside(x, y, ring):
    hit = False
    j = len(ring) - 1
    for i in range(len(ring)):
        xi, yi = ring[i]
        xj, yj = ring[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def edge_distance(x, y, ring):
    best = float("inf")
    for i in range(len(ring)):
        ax, ay = ring[i]
        bx, by = ring[(i + 1) % len(ring)]
        dx, dy = bx - ax, by - ay
        t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
    return best


def label_point(ring, holes):
    """The point of the ring, outside its holes, farthest from every edge, on a grid and then
    refined: where a label fits best."""
    xs = [p[0] for p in ring]
    ys = [p[1] for p in ring]

    def room(x, y):
        if not inside(x, y, ring) or any(inside(x, y, h) for h in holes):
            return -1.0
        return min([edge_distance(x, y, ring)] + [edge_distance(x, y, h) for h in holes])

    step = max(2.0, min(max(xs) - min(xs), max(ys) - min(ys)) / 24)
    candidates = []
    gx = min(xs) + step / 2
    while gx < max(xs):
        gy = min(ys) + step / 2
        while gy < max(ys):
            candidates.append((gx, gy))
            gy += step
        gx += step
    best = (-1.0, sum(xs) / len(xs), sum(ys) / len(ys))
    for _ in range(3):
        for cx, cy in candidates:
            d = room(cx, cy)
            if d > best[0]:
                best = (d, cx, cy)
        step /= 4
        candidates = [(best[1] + i * step, best[2] + j * step) for i in range(-6, 7) for j in range(-6, 7)]
    return best[1], best[2], max(best[0], 0.0)


def neighbours(states, reach=2.5, cell=16.0):
    """Pairs of states whose outlines come within `reach` pixels: the borders they share."""
    grid = {}
    for s in states:
        for r in s["rings"]:
            n = len(r) // 2
            for i in range(n):
                ax, ay, bx, by = r[2 * i], r[2 * i + 1], r[2 * ((i + 1) % n)], r[2 * ((i + 1) % n) + 1]
                for gx in range(int((min(ax, bx) - reach) // cell), int((max(ax, bx) + reach) // cell) + 1):
                    for gy in range(int((min(ay, by) - reach) // cell), int((max(ay, by) + reach) // cell) + 1):
                        grid.setdefault((gx, gy), []).append((s["code"], ax, ay, bx, by))
    near = {s["code"]: set() for s in states}
    for s in states:
        for r in s["rings"]:
            for i in range(0, len(r), 2):
                x, y = r[i], r[i + 1]
                for code, ax, ay, bx, by in grid.get((int(x // cell), int(y // cell)), []):
                    if code == s["code"] or code in near[s["code"]]:
                        continue
                    if edge_distance(x, y, [(ax, ay), (bx, by)]) <= reach:
                        near[s["code"]].add(code)
                        near[code].add(s["code"])
    return near


def fit(points, box, scale=None):
    """Scale (pixels per metre) and offset that fit the points' bounds into the box, centred."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    left, top, right, bottom = box
    if scale is None:
        scale = min((right - left) / (max(xs) - min(xs)), (bottom - top) / (max(ys) - min(ys)))
    ox = left + ((right - left) - (max(xs) - min(xs)) * scale) / 2 - min(xs) * scale
    # Projected y grows north; the layout's grows down.
    oy = top + ((bottom - top) - (max(ys) - min(ys)) * scale) / 2 + max(ys) * scale
    return scale, ox, oy


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--tolerance", type=float, default=0.7, help="Douglas-Peucker tolerance in reference pixels")
    parser.add_argument("--work", default="/tmp", help="folder for gmt's intermediate files")
    parser.add_argument("--min-area", type=float, default=6.0, help="smallest island kept, square reference pixels")
    args = parser.parse_args()
    # gmt leaves its gmt.history in the working folder: keep it out of the checkout.
    out = os.path.abspath(args.out)
    work = os.path.abspath(args.work)
    os.chdir(work)

    projected = {}
    for code, _ in STATES:
        kind = "alaska" if code == "AK" else "hawaii" if code == "HI" else "lower48"
        rings = []
        for ring in read_state(code):
            pts = [albers(lon, lat, PROJECTIONS[kind]) for lon, lat in ring if keep_lonlat(code, lon, lat)]
            if len(pts) >= 3:
                rings.append(pts)
        projected[code] = (kind, rings)

    lower = [p for code, (kind, rings) in projected.items() if kind == "lower48" for r in rings for p in r]
    base_scale, lx, ly = fit(lower, LAYOUT["lower48"])
    transforms = {"lower48": (base_scale, lx, ly)}
    for kind, factor in (("alaska", ALASKA_SCALE), ("hawaii", HAWAII_SCALE)):
        pts = [p for k, rings in projected.values() if k == kind for r in rings for p in r]
        transforms[kind] = fit(pts, LAYOUT[kind], base_scale * factor)

    scale, ox, oy = transforms["lower48"]
    lakes = []
    for ring in read_lakes(work):
        px = [(ox + x * scale, oy - y * scale) for x, y in (albers(lon, lat, PROJECTIONS["lower48"]) for lon, lat in ring)]
        simple = simplify_ring(px, args.tolerance)
        if abs(area(simple)) >= 200:
            lakes.append(simple if area(simple) > 0 else simple[::-1])

    states = []
    for code, name in STATES:
        kind, rings = projected[code]
        scale, ox, oy = transforms[kind]
        placed = []
        for ring in rings:
            px = [(ox + x * scale, oy - y * scale) for x, y in ring]
            simple = simplify_ring(px, args.tolerance)
            if len(simple) >= 3:
                placed.append(simple)
        placed.sort(key=lambda r: -abs(area(r)))
        kept = [r for i, r in enumerate(placed) if i == 0 or abs(area(r)) >= args.min_area]
        # Clockwise on screen (y down) is counter-clockwise on the map: one winding for every ring.
        kept = [r if area(r) > 0 else r[::-1] for r in kept]
        # A border that runs through a lake leaves the state's water inside its outline: those lakes
        # are cut out of it. Islands wholly inside a lake (Isle Royale) are drawn over the cut.
        land, islands, cut = [], [], set()
        for ring in kept:
            within = [i for i, lake in enumerate(lakes) if all(inside(x, y, lake) for x, y in ring)]
            if within:
                islands.append(ring)
                continue
            land.append(ring)
            for i, lake in enumerate(lakes):
                if any(inside(x, y, lake) for x, y in ring):
                    cut.add(i)
        lx, ly, radius = label_point(land[0], [lakes[i] for i in sorted(cut)])
        state = {
            "code": code,
            "name": name,
            "inset": kind,
            "label": [round(lx, 1), round(ly, 1)],
            "labelRoom": round(radius, 1),
            "rings": [[round(v, 1) for p in r for v in p] for r in land],
        }
        if islands:
            state["islands"] = [[round(v, 1) for p in r for v in p] for r in islands]
        if cut:
            state["lakes"] = sorted(cut)
        states.append(state)

    near = neighbours(states)
    for s in states:
        s["neighbours"] = sorted(near[s["code"]])

    # The small north-eastern states' labels: a column east of the coast, each at its state's
    # height, pushed apart so none overlaps the next.
    right = max(max(r[0::2]) for s in states if s["inset"] == "lower48" for r in s["rings"])
    column = sorted((s for s in states if s["code"] in LABELS_OUTSIDE), key=lambda s: s["label"][1])
    last = -1e9
    for s in column:
        y = max(s["label"][1], last + 36)
        s["labelOutside"] = [round(right + 40, 1), round(y, 1)]
        last = y

    points = sum(len(r) // 2 for s in states for r in s["rings"] + s.get("islands", []))
    data = {
        "about": "Outlines of the US states from gmt-dcw, made by tools/usmap/make_states.py; do not edit.",
        "command": "python3 tools/usmap/make_states.py --out content/gen/data/us_states.json",
        "projection": "Albers equal-area conic; lower 48 (29.5, 45.5, 37.5, -96), Alaska (55, 65, 50, -154) at "
                      + str(ALASKA_SCALE) + " of its scale, Hawaii (8, 18, 13, -157)",
        "canvas": [WIDTH, HEIGHT],
        "tolerance": args.tolerance,
        "minArea": args.min_area,
        "lakes": [[round(v, 1) for p in r for v in p] for r in lakes],
        "states": states,
    }
    with open(out, "w", encoding="utf-8") as f:
        f.write("{\n")
        items = list(data.items())
        for i, (key, value) in enumerate(items):
            f.write(" " + json.dumps(key) + ": ")
            if key in ("states", "lakes"):
                f.write("[\n")
                for j, s in enumerate(value):
                    f.write("  " + json.dumps(s, separators=(",", ":")) + ("," if j + 1 < len(value) else "") + "\n")
                f.write(" ]")
            else:
                f.write(json.dumps(value))
            f.write(",\n" if i + 1 < len(items) else "\n")
        f.write("}\n")
    print(f"{args.out}: {len(states)} states, {points} points", file=sys.stderr)


if __name__ == "__main__":
    main()
