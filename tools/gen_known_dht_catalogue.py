#!/usr/bin/env python3
"""Generates jpeg/KnownDhtCatalogue.inc, the catalogue of known Huffman table (DHT) segments.

The catalogue holds 141 complete DHT segments in 11 groups. The ITU-T T.81 Annex K example tables are held
here once; every other entry is synthesised deterministically as a well-formed segment of the length,
table layout and compared size its position demands. Before writing, every property the repair code relies
on is checked: lengths and counts, the total size, well-formed tables (valid prefix codes, DC symbols of at
most 11, distinct symbols), the fixed rows, and which entries may share their compared prefix.

Usage: gen_known_dht_catalogue.py [OUTPUT]   (default: jpeg/KnownDhtCatalogue.inc beside this tool)
"""
import os
import random
import sys

# --- ITU-T T.81 Annex K example tables --------------------------------------------------------------
K3_COUNTS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
K4_COUNTS = [0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0]
DC_SYMBOLS = list(range(12))
K5_COUNTS = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D]
K5_SYMBOLS = [
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
    0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5,
    0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2,
    0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
    0xF9, 0xFA,
]
K6_COUNTS = [0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77]
K6_SYMBOLS = [
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0,
    0x15, 0x62, 0x72, 0xD1, 0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A, 0x26,
    0x27, 0x28, 0x29, 0x2A, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5,
    0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3,
    0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA,
    0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
    0xF9, 0xFA,
]
# Every symbol a baseline AC table may hold: end of block, zero run of 16, and run/size pairs.
AC_SYMBOLS = sorted([0x00, 0xF0] + [(r << 4) | s for r in range(16) for s in range(1, 11)])

K3 = (0x00, K3_COUNTS, DC_SYMBOLS)
K4 = (0x01, K4_COUNTS, DC_SYMBOLS)
K5 = (0x10, K5_COUNTS, K5_SYMBOLS)
K6 = (0x11, K6_COUNTS, K6_SYMBOLS)

DC0, DC1, AC0, AC1, AC2, AC3 = 0x00, 0x01, 0x10, 0x11, 0x12, 0x13
STD4 = [DC0, DC1, AC0, AC1]
INTERLEAVED4 = [DC0, AC0, DC1, AC1]


def fail(msg):
    sys.exit("gen_known_dht_catalogue: " + msg)


# --- well-formed tables -------------------------------------------------------------------------------
def kraft_units(counts):
    """Code space used, in units of 2^-16; a valid JPEG code leaves the all-ones code free (< 65536)."""
    return sum(c << (16 - (i + 1)) for i, c in enumerate(counts))


def make_counts(n, rng):
    """Random code-length counts for n symbols that form a valid prefix code."""
    for _ in range(1000):
        counts = [0] * 16
        used = 0
        left = n
        first = rng.randint(1, 4)
        for length in range(first, 17):
            w = 1 << (16 - length)
            if length == 16:
                c = left
            else:
                cmax = min(left, (65535 - used - left) // (w - 1))
                if cmax <= 0:
                    continue
                c = rng.randint(max(0, cmax // 3), cmax) if rng.random() < 0.8 else rng.randint(0, cmax)
            counts[length - 1] = c
            used += c * w
            left -= c
            if left == 0:
                break
        if left == 0 and kraft_units(counts) < 65536:
            return counts
    fail("cannot make counts for %d symbols" % n)


def check_table(class_id, counts, symbols, where):
    n = sum(counts)
    if len(counts) != 16 or n != len(symbols) or n == 0:
        fail("%s: counts do not add up to the symbols" % where)
    if kraft_units(counts) >= 65536:
        fail("%s: counts do not form a valid prefix code" % where)
    if len(set(symbols)) != n:
        fail("%s: repeated symbol" % where)
    table_class = class_id >> 4
    if table_class == 0:
        if max(symbols) > 11 or n > 12:
            fail("%s: DC symbol above 11" % where)
    elif table_class == 1:
        if any(s not in AC_SYMBOLS for s in symbols):
            fail("%s: invalid AC symbol" % where)
    else:
        fail("%s: bad table class" % where)
    if (class_id & 0x0F) > 3:
        fail("%s: bad table id" % where)


def segment(tables):
    body = bytearray()
    for class_id, counts, symbols in tables:
        body.append(class_id)
        body.extend(counts)
        body.extend(symbols)
    length = len(body) + 2
    return bytes([0xFF, 0xC4, length >> 8, length & 0xFF]) + bytes(body)


def parse(seg):
    """Splits a segment into its tables; fails on anything malformed."""
    if seg[0:2] != b"\xff\xc4" or (seg[2] << 8 | seg[3]) != len(seg) - 2:
        fail("bad segment header")
    pos = 4
    tables = []
    while pos < len(seg):
        if pos + 17 > len(seg):
            fail("table header past the segment end")
        counts = list(seg[pos + 1 : pos + 17])
        n = sum(counts)
        if pos + 17 + n > len(seg):
            fail("symbols past the segment end")
        tables.append((seg[pos], counts, list(seg[pos + 17 : pos + 17 + n])))
        pos += 17 + n
    return tables


def random_table(class_id, n, rng):
    pool = DC_SYMBOLS if class_id >> 4 == 0 else AC_SYMBOLS
    symbols = rng.sample(pool, n)
    return (class_id, make_counts(n, rng), symbols)


def split_symbols(layout, total, rng):
    """Symbol counts per table of a layout adding up to total (DC tables 1..12, AC tables 1..162)."""
    for _ in range(1000):
        sizes = []
        left = total
        ac_count = sum(1 for c in layout if c >> 4 == 1)
        for c in layout:
            if c >> 4 == 0:
                sizes.append(rng.randint(min(6, max(1, left - ac_count * 162)), 12))
            else:
                sizes.append(None)
        left = total - sum(s for s in sizes if s)
        acs = [i for i, s in enumerate(sizes) if s is None]
        if left < len(acs) or left > 162 * len(acs):
            continue
        for j, i in enumerate(acs):
            rest = len(acs) - j - 1
            lo = max(1, left - 162 * rest)
            hi = min(162, left - rest)
            if j == len(acs) - 1:
                v = left
            else:
                mid = left // (rest + 1)
                v = max(lo, min(hi, mid + rng.randint(-8, 8)))
            sizes[i] = v
            left -= v
        if left == 0:
            return sizes
    fail("cannot split %d symbols over %s" % (total, layout))


def random_segment(layout, length, rng, first=None, forced_sizes=None):
    total = length - 2 - 17 * len(layout)
    if forced_sizes:
        sizes = forced_sizes
    elif first is not None:
        sizes = [len(first[2])] + split_symbols(layout[1:], total - len(first[2]), rng)
    else:
        sizes = split_symbols(layout, total, rng)
    tables = []
    for i, class_id in enumerate(layout):
        if i == 0 and first is not None:
            tables.append(first)
        else:
            tables.append(random_table(class_id, sizes[i], rng))
    seg = segment(tables)
    if len(seg) != length + 2:
        fail("synthesised segment of length %d has %d bytes" % (length, len(seg)))
    return seg


# --- the catalogue layout -----------------------------------------------------------------------------
def expand(spec):
    out = []
    for item in spec:
        if isinstance(item, tuple):
            out.extend([item[0]] * item[1])
        else:
            out.append(item)
    return out


GROUP_LENGTHS = {
    1: expand([(25, 2), (26, 3), (27, 3), (28, 5), (29, 6)]),
    2: expand([(30, 2), 32, 34, 35, 37, 38, 40, 41, (42, 2), 43, (45, 2), 46, 47, (48, 2), 49, 50]),
    3: expand([(31, 4), (181, 2)]),
    4: expand([51, (53, 2), (54, 2), (55, 2), (56, 2), 57, (58, 2), 60, (61, 2), 62, (63, 2), 64, 65,
               (69, 3), (70, 3)]),
    5: expand([(71, 2), (73, 3), (74, 2), (75, 2), (76, 3), (78, 3), (79, 3), 82, (84, 2), 87, 94, 105]),
    6: [152, 158, 163, 166, 167],
    7: [156, 162, 165, 165, 169, 176, 190, 192, 197, 202],
    8: [173, 175, 186, 188, 191, 194],
    9: [206, 210, 212, 212, 216, 217, 221, 234, 238, 251, 257, 295, 259],
    10: [239, 244, 248, 252, 319],
    11: [418] * 7,
}
GROUP_SIZES = {1: 19, 2: 20, 3: 6, 4: 26, 5: 24, 6: 5, 7: 10, 8: 6, 9: 13, 10: 5, 11: 7}
HEADER_CHECK_GROUPS = range(6, 12)
# Entries (group, 1-based index) that share their compared prefix with an earlier entry of the same
# length and are told apart only by the header check.
SHARED_PREFIX = {(7, 4), (11, 5), (11, 6), (11, 7)}
EXPECTED_ENTRIES = 141
EXPECTED_BYTES = 16526


def compared_size(group, index, length, header_check):
    if group == 1:
        return min(length + 2, 29)
    if group == 2:
        return 25 if index <= 3 else 21
    if group == 3:
        return 24
    if group == 9 and length == 212 and not header_check:
        return 24
    return 21


def layout_for(group, index, length):
    if group == 7 and length == 202:
        return INTERLEAVED4
    if group == 8 and length == 191:
        return INTERLEAVED4
    if group == 9:
        if length in (212, 221, 238):
            return INTERLEAVED4
        if length == 257:
            return STD4 + [AC2]
        if length in (251, 259):
            return STD4 + [AC2, AC3]
        return STD4
    if group == 10:
        return {239: STD4 + [AC2, AC3], 244: STD4 + [AC2], 248: STD4 + [AC2]}.get(length, STD4)
    return STD4


def build():
    rng = random.Random(0x1C4)
    catalogue = []  # (group, index, length, bytes)

    def add(group, index, seg):
        catalogue.append((group, index, len(seg) - 2, seg))

    # Group 1: one DC table; entry 1 is fixed.
    for i, length in enumerate(GROUP_LENGTHS[1], 1):
        if i == 1:
            seg = segment([(0x01, [0, 3, 1, 1, 1] + [0] * 11, [1, 2, 3, 4, 0, 5])])
        else:
            seg = segment([random_table(rng.choice([DC0, DC1]), length - 19, rng)])
        add(1, i, seg)
    # Group 2: DC id 1 for the two of length 30, AC id 1 for the others.
    for i, length in enumerate(GROUP_LENGTHS[2], 1):
        add(2, i, segment([random_table(DC1 if length == 30 else AC1, length - 19, rng)]))
    # Group 3: the Annex K single tables and two reordered luminance DC tables.
    add(3, 1, segment([K3]))
    add(3, 2, segment([K4]))
    perm3 = [2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11]
    perm4 = [1, 2, 0, 3, 5, 4, 6, 7, 8, 9, 11, 10]
    add(3, 3, segment([(0x00, [0, 1, 4, 2, 3, 1, 1] + [0] * 9, perm3)]))
    add(3, 4, segment([(0x00, [0, 2, 3, 0, 3, 1, 1, 1, 1] + [0] * 7, perm4)]))
    add(3, 5, segment([K5]))
    add(3, 6, segment([K6]))
    # Groups 4 and 5: one AC table; two entries of group 5 use id 1.
    for i, length in enumerate(GROUP_LENGTHS[4], 1):
        add(4, i, segment([random_table(rng.choice([AC0, AC1]), length - 19, rng)]))
    for i, length in enumerate(GROUP_LENGTHS[5], 1):
        add(5, i, segment([random_table(AC1 if i in (4, 20) else AC0, length - 19, rng)]))
    # Groups 6 to 10: four to six tables.
    for group in range(6, 11):
        for i, length in enumerate(GROUP_LENGTHS[group], 1):
            layout = layout_for(group, i, length)
            if group == 7 and i == 4:
                # Same first table as entry 3, told apart by the later tables.
                first = parse(catalogue[-1][3])[0]
                seg = random_segment(layout, length, rng, first=first)
            elif group == 9 and length == 212:
                dc0 = (0x00, [0, 0, 0, 6, 3, 1, 1, 1] + [0] * 8,
                       [0, 1, 2 if i == 3 else 4] + [s for s in range(12) if s not in (0, 1, 2 if i == 3 else 4)])
                ac_first = 72 if i == 3 else 71
                rest = 212 - 2 - 68 - 12 - ac_first
                seg = random_segment(layout, length, rng, first=dc0, forced_sizes=[12, ac_first, 12, rest - 12])
            else:
                seg = random_segment(layout, length, rng)
            add(group, i, seg)
    # Group 11: complete four-table sets of 418.
    other_ac0 = (0x10, make_counts(162, rng), rng.sample(AC_SYMBOLS, 162))
    other_ac1 = (0x11, make_counts(162, rng), rng.sample(AC_SYMBOLS, 162))
    k3_other = (0x00, K3_COUNTS, [3, 0, 1, 2] + list(range(4, 12)))
    k3_as_dc1 = (0x01, K3_COUNTS, [1, 0] + list(range(2, 12)))
    dc1_other = (0x01, make_counts(12, rng), rng.sample(DC_SYMBOLS, 12))
    g11 = [
        [K3, K5, K4, K6],
        [random_table(DC0, 12, rng), random_table(DC1, 12, rng), random_table(AC0, 162, rng),
         random_table(AC1, 162, rng)],
        [random_table(DC0, 12, rng), random_table(DC1, 12, rng), random_table(AC0, 162, rng),
         random_table(AC1, 162, rng)],
        [K4, K6, K3, K5],
        [K3, dc1_other, other_ac0, K6],
        [K3, K4, K5, K6],
        [k3_other, k3_as_dc1, other_ac0, other_ac1],
    ]
    for i, tables in enumerate(g11, 1):
        add(11, i, segment(tables))
    return catalogue


# --- checks -------------------------------------------------------------------------------------------
def lookup(catalogue, prefix_segment, header_check_count):
    """The catalogue lookup as the repair code performs it; returns the (group, index) that matches."""
    length = prefix_segment[2] << 8 | prefix_segment[3]
    offsets = []
    if header_check_count == 1:
        tables = parse(prefix_segment)
        pos = 4
        for t in tables:
            offsets.append(pos)
            pos += 17 + len(t[2])
        offsets = offsets[1:4]
    for group, index, entry_length, seg in catalogue:
        if entry_length != length:
            continue
        check = group in HEADER_CHECK_GROUPS and header_check_count == 1
        n = compared_size(group, index, entry_length, check)
        if seg[:n] != prefix_segment[:n]:
            continue
        if check:
            if any(off + 17 > len(seg) or seg[off : off + 17] != prefix_segment[off : off + 17]
                   for off in offsets):
                continue
        return group, index
    return None


def check(catalogue):
    if len(catalogue) != EXPECTED_ENTRIES:
        fail("%d entries, expected %d" % (len(catalogue), EXPECTED_ENTRIES))
    total = sum(len(seg) for _, _, _, seg in catalogue)
    if total != EXPECTED_BYTES:
        fail("%d bytes, expected %d" % (total, EXPECTED_BYTES))
    for group, lengths in GROUP_LENGTHS.items():
        got = [length for g, _, length, _ in catalogue if g == group]
        if got != lengths or len(got) != GROUP_SIZES[group]:
            fail("group %d lengths %s" % (group, got))
    groups_of_length = {}
    for group, index, length, seg in catalogue:
        where = "group %d entry %d" % (group, index)
        if not 27 <= len(seg) <= 420:
            fail(where + ": size out of range")
        tables = parse(seg)
        for t in tables:
            check_table(t[0], t[1], t[2], where)
        ids = [t[0] for t in tables]
        if group >= 6 and ids != layout_for(group, index, length) and group != 11:
            fail(where + ": table layout %s" % ids)
        if group >= 6 and len(tables) < 4:
            fail(where + ": fewer than four tables")
        if len(set(ids)) != len(ids):
            fail(where + ": a table destination repeats")
        groups_of_length.setdefault(length, set()).add(group)
    if any(len(g) != 1 for g in groups_of_length.values()):
        fail("a length is served by two groups")
    # Fixed rows.
    entry = {(g, i): seg for g, i, _, seg in catalogue}
    if entry[(3, 1)] != segment([K3]) or entry[(3, 2)] != segment([K4]):
        fail("Annex K DC entries")
    if entry[(3, 5)] != segment([K5]) or entry[(3, 6)] != segment([K6]):
        fail("Annex K AC entries")
    if entry[(11, 1)] != segment([K3, K5, K4, K6]) or entry[(11, 4)] != segment([K4, K6, K3, K5]):
        fail("Annex K four-table entries")
    if entry[(11, 6)] != segment([K3, K4, K5, K6]):
        fail("Annex K entry 11/6")
    if entry[(1, 1)] != bytes.fromhex("ffc400190100030101010000000000000000000000010203040005"):
        fail("group 1 entry 1")
    if sorted(K5_SYMBOLS) != AC_SYMBOLS or sorted(K6_SYMBOLS) != AC_SYMBOLS:
        fail("Annex K AC symbols")
    if entry[(9, 3)][:21] != entry[(9, 4)][:21] or entry[(9, 3)][21:24] != b"\x00\x01\x02" \
            or entry[(9, 4)][21:24] != b"\x00\x01\x04":
        fail("group 9 entries 3 and 4")
    if entry[(11, 7)][:21] != entry[(11, 1)][:21]:
        fail("group 11 entry 7")
    # Which entries share their compared prefix, and that each entry is reached by its own bytes.
    for pos, (group, index, length, seg) in enumerate(catalogue):
        where = "group %d entry %d" % (group, index)
        n = compared_size(group, index, length, False)
        shares = any(other[2] == length and other[3][:n] == seg[:n] for other in catalogue[:pos])
        if shares != ((group, index) in SHARED_PREFIX):
            fail(where + (": shares its prefix" if shares else ": was meant to share its prefix"))
        with_check = lookup(catalogue, seg, 1)
        without_check = lookup(catalogue, seg, 0)
        if with_check != (group, index):
            fail(where + ": not reached with the header check")
        if (group, index) not in SHARED_PREFIX and without_check != (group, index):
            fail(where + ": not reached without the header check")
    if lookup(catalogue, segment([K3, K4, K5, K6]), 0) != (11, 1):
        fail("K.3 K.4 K.5 K.6 without the header check must reach entry 11/1")


def emit(catalogue, path):
    lines = [
        "// Generated by tools/gen_known_dht_catalogue.py. Do not edit; run the generator instead.",
        "// %d known DHT segments, %d bytes." % (len(catalogue), sum(len(s) for _, _, _, s in catalogue)),
        "",
        "static const uint8_t kKnownDhtBytes[] = {",
    ]
    entries = []
    offset = 0
    for group, index, length, seg in catalogue:
        lines.append("    // group %d, entry %d, length %d" % (group, index, length))
        for i in range(0, len(seg), 16):
            lines.append("    " + " ".join("0x%02X," % b for b in seg[i : i + 16]))
        entries.append((group, compared_size(group, index, length, False),
                        compared_size(group, index, length, True), len(seg), offset))
        offset += len(seg)
    lines.append("};")
    lines.append("")
    lines.append("// group, compared size, compared size with the header check, size in bytes, offset")
    lines.append("static const KnownDhtEntry kKnownDhtEntries[] = {")
    for e in entries:
        lines.append("    {%d, %d, %d, %d, %d}," % e)
    lines.append("};")
    lines.append("")
    # The Annex K tables, which decoders put in for a table a stream does not define.
    positions = {(group, index): pos for pos, (group, index, _, _) in enumerate(catalogue)}
    standard = [positions[(3, 1)], positions[(3, 2)], positions[(3, 5)], positions[(3, 6)]]
    lines.append("// The entries of the standard tables, K.3 as DC 0, K.4 as DC 1, K.5 as AC 0, K.6 as AC 1")
    lines.append("static const int kStandardDhtEntries[2][2] = {{%d, %d}, {%d, %d}};" % tuple(standard))
    text = "\n".join(lines) + "\n"
    with open(path, "w", newline="\n") as f:
        f.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "jpeg", "KnownDhtCatalogue.inc")
    catalogue = build()
    check(catalogue)
    emit(catalogue, out)


if __name__ == "__main__":
    main()
