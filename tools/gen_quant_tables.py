#!/usr/bin/env python3
"""Generates quant/QuantCatalogueData.cpp, the catalogue of known quantization table segments.

Tables that follow the quality-scaling rule are computed from the Annex K tables of ITU-T T.81; tables
known value by value are written once below; the remaining tables of other encoders are synthesised as
smooth tables within the first value, last value and range that the catalogue promises for them.
Every promised property of the catalogue (counts, groups, repeats, telling prefixes, which tables are
quality-rule tables, and the lookups that the matcher must answer in a stated way) is checked here,
against a model of the matcher, before anything is written. A failed check writes nothing and exits 1.

Usage: gen_quant_tables.py [--output PATH]   (default: quant/QuantCatalogueData.cpp beside this tool)
"""
import argparse
import os
import random
import sys

# ITU-T T.81 Annex K, Tables K.1 (luminance) and K.2 (chrominance), in natural (row-major) order.
K1 = [16, 11, 10, 16, 24, 40, 51, 61,
      12, 12, 14, 19, 26, 58, 60, 55,
      14, 13, 16, 24, 40, 57, 69, 56,
      14, 17, 22, 29, 51, 87, 80, 62,
      18, 22, 37, 56, 68, 109, 103, 77,
      24, 35, 55, 64, 81, 104, 113, 92,
      49, 64, 78, 87, 103, 121, 120, 101,
      72, 92, 95, 98, 112, 100, 103, 99]
K2 = [17, 18, 24, 47, 99, 99, 99, 99,
      18, 21, 26, 66, 99, 99, 99, 99,
      24, 26, 56, 99, 99, 99, 99, 99,
      47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32

# Natural index of each zigzag position (ITU-T T.81 Figure A.6).
ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5,
          12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28,
          35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
          58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]

PREFIX = 25
LUM, CHROMA = "lum", "chroma"


def zigzag(natural):
    return [natural[ZIGZAG[i]] for i in range(64)]


K1Z, K2Z = zigzag(K1), zigzag(K2)


def quality_table(q, kind):
    """Annex K table scaled to quality q: factor 5000 / q (integer) below 50, 200 - 2q from 50 on."""
    scale = 5000 // q if q < 50 else 200 - 2 * q
    base = K1Z if kind == LUM else K2Z
    return [min(255, max(1, (b * scale + 50) // 100)) for b in base]


QUALITY_TABLES = {}
for _q in range(1, 101):
    for _kind in (LUM, CHROMA):
        QUALITY_TABLES.setdefault(tuple(quality_table(_q, _kind)), set()).add((_q, _kind))


def synth(first, last, lo, hi, shape, seed, prefix=(), noise=0.3):
    """A smooth table: the Annex K shape mapped onto [lo, hi], with first and last value fixed, an optional
    given prefix, a little seeded roughness, and lo and hi both present."""
    base = K1Z if shape == LUM else K2Z
    bmin, bmax = min(base), max(base)
    v = [round(lo + (b - bmin) * (hi - lo) / (bmax - bmin)) for b in base]
    fixed = set(range(len(prefix))) | {0, 63}
    rng = random.Random(seed)
    for i in range(1, 63):
        # Saturated stretches stay flat, as encoders leave them.
        if i not in fixed and base[i] < bmax and rng.random() < noise:
            v[i] += rng.choice((-1, 1)) * max(1, (hi - lo) // 40)
    v = [min(hi, max(lo, x)) for x in v]
    v[:len(prefix)] = list(prefix)
    v[0], v[63] = first, last
    free = [i for i in range(1, 63) if i not in fixed]
    if min(v) > lo:
        v[min(free, key=lambda i: (v[i], -i))] = lo
    if max(v) < hi:
        v[max(free, key=lambda i: (v[i], i))] = hi
    return v


def with_values(table, changes):
    t = list(table)
    for pos, val in changes.items():
        t[pos] = val
    return t


def raised(table, floor):
    return [max(floor, x) for x in table]


class Entry:
    """One catalogue segment: two or three tables, with the table ids it stores and its two-table rule."""

    def __init__(self, tables, note, ids=None, rule=0, same_as=None):
        self.tables = [list(t) for t in tables]
        self.ids = ids or list(range(len(tables)))
        self.note = note
        self.rule = rule
        self.same_as = same_as

    def segment(self):
        length = 2 + 65 * len(self.tables)
        out = [0xFF, 0xDB, length >> 8, length & 0xFF]
        for tid, table in zip(self.ids, self.tables):
            out.append(tid)
            out.extend(table)
        return out


def repeat(entry, note):
    return Entry(entry.tables, note, ids=entry.ids, rule=0, same_as=entry)


RULE_CONTRACT, RULE_TAKE_WHEN_FILLED, RULE_ALWAYS_BOTH, RULE_TABLE0_SECOND33 = 0, 1, 2, 3
RULE_PINS_REBUILD_INDEX = 0x10


class Family:
    def __init__(self, cxx_name, class_name, grouped, two, three):
        self.cxx_name, self.class_name, self.grouped = cxx_name, class_name, grouped
        self.two, self.three = two, three

    def byte_count(self):
        return 134 * len(self.two) + 199 * len(self.three)


# --------------------------------------------------------------------------------------------------
# First value 1: the finest tables.

def family_first_value_1():
    rng = random.Random(101)
    two = []
    given4 = Entry([[1, 1, 1, 2, 1, 1, 2, 2, 2, 2, 3, 2, 2, 3, 3, 6, 4, 3, 3, 3, 3, 7, 5, 8, 4, 6, 8, 8, 10, 9,
                     8, 7, 11, 8, 10, 14, 13, 11, 10, 10, 12, 10, 8, 8, 11, 16, 12, 12, 13, 15, 15, 15, 15, 9,
                     11, 16, 17, 15, 14, 17, 13, 14, 14, 14],
                    [4, 4, 4, 5, 4, 5, 9, 5, 5, 9, 15, 10, 8, 10, 15, 26, 19, 9, 9, 19, 26, 26, 26, 26, 13]
                    + [26] * 39], "another encoder's pair, known value by value")
    ijg_chroma = {22: 98, 26: 97, 39: 96, 42: 95, 53: 94, 56: 93}
    for n in range(1, 62):
        if n == 1:
            e = Entry([quality_table(100, LUM), quality_table(100, CHROMA)], "quality-100 Annex K pair")
        elif n == 4:
            e = given4
        elif n == 7:
            e = Entry([quality_table(97, LUM), quality_table(97, CHROMA)], "quality-97 Annex K pair")
        elif n == 13:
            e = Entry([quality_table(99, LUM), quality_table(99, CHROMA)], "quality-99 Annex K pair")
        elif n == 15:
            e = Entry([quality_table(96, LUM), quality_table(96, CHROMA)], "quality-96 Annex K pair")
        elif n == 21:
            e = Entry([quality_table(98, CHROMA), quality_table(98, LUM)],
                      "quality-98 Annex K pair, chrominance stored first", ids=[1, 0])
        elif n == 10:
            # Another encoder whose tables agree with entry 4 on every compared value.
            e = Entry([given4.tables[0][:PREFIX] + synth(1, 15, 1, 17, LUM, 1010)[PREFIX:],
                       given4.tables[1][:PREFIX] + synth(4, 24, 4, 24, CHROMA, 1011)[PREFIX:]],
                      "another encoder's pair, same compared values as entry 4")
        elif n == 36:
            e = Entry([synth(3, 18, 2, 20, LUM, 3600), synth(3, 16, 3, 16, CHROMA, 3601)],
                      "another encoder's pair, both tables beginning with 3")
        else:
            hi0 = rng.randint(3, 12)
            t0 = synth(1, rng.randint(max(2, hi0 - 3), hi0), 1, hi0, LUM, 1000 + n)
            if n in ijg_chroma:
                t1 = quality_table(ijg_chroma[n], CHROMA)
                note = "another encoder's luminance with the quality-%d Annex K chrominance" % ijg_chroma[n]
            else:
                first1 = rng.randint(1, 3)
                hi1 = rng.randint(first1 + 2, 14)
                t1 = synth(first1, hi1, first1, hi1, CHROMA, 2000 + n)
                note = "another encoder's pair"
            e = Entry([t0, t1], note)
        two.append(e)
    given_three2 = [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 2, 2, 1, 1, 1, 1, 1, 1, 2, 3, 3, 4, 5, 4, 2, 3,
                    2, 2, 1, 1, 2, 1, 2, 4, 2, 4, 4, 4, 4, 3, 3, 2, 1, 2, 3, 4, 4, 5, 4, 2, 3, 3, 3, 3, 4, 4, 5, 4]
    given_three2_c = [1, 1, 1, 1, 2, 4, 4, 4, 4, 1, 1, 3, 4, 4, 4, 4, 4, 4, 4, 2, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4,
                      4, 4, 4, 4, 1] + [4] * 28
    c3 = synth(2, 9, 2, 9, CHROMA, 3301)
    three = [
        Entry([quality_table(100, LUM)] + [quality_table(100, CHROMA)] * 2, "quality-100 Annex K triple"),
        Entry([given_three2, given_three2_c, given_three2_c], "another encoder's triple, known value by value"),
        Entry([synth(1, 7, 1, 8, LUM, 3300), c3, c3], "another encoder's triple"),
    ]
    return Family("kStandardTablesCatalogue", "Quantization_StandardTables", False, two, three)


# --------------------------------------------------------------------------------------------------
# First value 2.

def family_first_value_2():
    p2 = ([2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 4, 3, 2, 2, 3, 4, 5, 4, 4, 4],
          [3, 3, 3, 5, 4, 5, 9, 6, 6, 9, 13, 10, 9, 10, 13, 15, 14, 14, 14, 14, 15, 15, 12, 12, 12])
    p8 = ([2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 3, 5, 3, 3, 2, 2, 3, 6, 4, 4, 3],
          [3, 3, 3, 4, 3, 4, 8, 4, 4, 8, 18, 12, 10, 12, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18])
    p14 = ([2] * 25, [2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3])
    q = {n: [quality_table(n, LUM), quality_table(n, CHROMA)] for n in (93, 94, 95)}
    b = {}
    b[1] = Entry(q[95], "quality-95 Annex K pair")
    b[2] = Entry([synth(2, 12, 2, 12, LUM, 202, p2[0]), synth(3, 12, 3, 15, CHROMA, 203, p2[1])],
                 "another encoder's pair")
    b[3] = Entry([synth(2, 12, 2, 12, LUM, 204), synth(3, 12, 3, 15, CHROMA, 205)], "another encoder's pair")
    b[4] = Entry(q[94], "quality-94 Annex K pair")
    b[5] = Entry([synth(2, 10, 1, 12, LUM, 206), synth(2, 10, 2, 10, CHROMA, 207)], "another encoder's pair")
    b[6] = repeat(b[2], "repeats entry 2")
    b[7] = Entry([synth(2, 14, 1, 17, LUM, 208), synth(2, 14, 2, 14, CHROMA, 209)], "another encoder's pair")
    b[8] = Entry([synth(2, 12, 1, 15, LUM, 210, p8[0]), synth(3, 18, 3, 18, CHROMA, 211, p8[1])],
                 "another encoder's pair, always compared on both tables", rule=RULE_ALWAYS_BOTH)
    b[9] = repeat(b[1], "repeats entry 1")
    b[10] = Entry(q[93], "quality-93 Annex K pair")
    b[11] = Entry([synth(2, 12, 2, 12, LUM, 212), synth(2, 12, 2, 12, CHROMA, 213)], "another encoder's pair")
    b[12] = Entry([synth(2, 16, 2, 18, LUM, 214), synth(2, 16, 2, 16, CHROMA, 215)], "another encoder's pair")
    b[13] = Entry([synth(2, 11, 2, 13, LUM, 216), synth(2, 11, 2, 11, CHROMA, 217)], "another encoder's pair")
    b[14] = Entry([synth(2, 3, 2, 4, LUM, 218, p14[0]), synth(2, 3, 2, 3, CHROMA, 219, p14[1])],
                  "another encoder's pair")
    b[15] = Entry([synth(2, 12, 1, 12, LUM, 220), synth(2, 12, 2, 12, CHROMA, 221)], "another encoder's pair")
    b[16] = Entry([raised(q[95][0], 2), q[95][1]], "quality-95 pair with luminance values below 2 raised to 2")
    b[17] = Entry([synth(2, 12, 2, 14, LUM, 222), synth(2, 12, 2, 12, CHROMA, 223)], "another encoder's pair")
    b[18] = Entry([synth(2, 12, 2, 12, LUM, 224), b[3].tables[1]], "another encoder's pair")
    b[19] = Entry([with_values(q[95][0], {45: 10}), q[95][1]], "quality-95 pair with one luminance value changed")
    b[20] = repeat(b[4], "repeats entry 4")
    b[21] = Entry([synth(2, 14, 1, 18, LUM, 226), synth(2, 14, 2, 14, CHROMA, 227)], "another encoder's pair")
    # Same first 25 luminance values as entry 8, with a table 1 that begins with 2.
    b[22] = Entry([synth(2, 12, 1, 15, LUM, 228, p8[0]), synth(2, 12, 2, 12, CHROMA, 229)],
                  "another encoder's pair")
    b[23] = repeat(b[4], "repeats entry 4")
    b[24] = repeat(b[10], "repeats entry 10")
    b[25] = repeat(b[18], "repeats entry 18")
    b[26] = Entry([synth(2, 8, 1, 9, LUM, 230), synth(2, 8, 2, 8, CHROMA, 231)], "another encoder's pair")
    three = [Entry([q[93][0], q[93][1], q[93][1]], "quality-93 Annex K triple")]
    return Family("kStandard02Catalogue", "Quantization_standard_02", False, [b[n] for n in range(1, 27)], three)


# --------------------------------------------------------------------------------------------------
# First values 3, 4 and 5.

FILL_SEQUENCE = [4, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 3, 5, 3, 3, 3, 3, 3, 6, 4, 5, 3]


def family_first_values_3_to_5():
    rng = random.Random(345)

    def free_pair(first0, first1, seed, prefix0=(), prefix1=(), hi0=None, hi1=None):
        hi0 = hi0 or rng.randint(first0 * 5, first0 * 9)
        hi1 = hi1 or rng.randint(first1 * 4, min(254, first1 * 9))
        lo0 = min([first0] + list(prefix0)) if prefix0 else rng.randint(1, first0)
        lo1 = min([first1] + list(prefix1)) if prefix1 else rng.randint(max(1, first1 - 1), first1)
        last0 = rng.randint((lo0 + hi0) // 2, hi0)
        return [synth(first0, last0, lo0, hi0, LUM, seed, prefix0),
                synth(first1, hi1, lo1, hi1, CHROMA, seed + 1, prefix1)]

    g3, g4, g5 = {}, {}, {}
    q90 = [quality_table(90, LUM), quality_table(90, CHROMA)]
    for n in range(1, 25):
        if n == 1:
            g3[n] = Entry(q90, "quality-90 Annex K pair", rule=RULE_TAKE_WHEN_FILLED)
        elif n in (2, 10):
            g3[n] = repeat(g3[1], "repeats entry 1")
        elif n == 7:
            g3[n] = repeat(g3[6], "repeats entry 6")
        elif n == 15:
            g3[n] = repeat(g3[13], "repeats entry 13")
        elif n == 8:
            g3[n] = Entry(free_pair(3, 3, 3080, [3, 4, 4, 6, 8, 6, 8, 8], [3, 16, 16, 32, 32, 32, 32, 32], 22, 128),
                          "another encoder's pair")
        elif n == 18:
            g3[n] = Entry(free_pair(3, 4, 3180, [3, 6, 6, 9, 16, 9, 16, 16], [4, 32, 32, 64, 64, 64, 64, 64], 24, 254),
                          "another encoder's pair")
        else:
            g3[n] = Entry(free_pair(3, 4 if n in (14, 17, 20) else 3, 3000 + 10 * n), "another encoder's pair")
    for n in range(1, 35):
        if n == 1:
            g4[n] = Entry(free_pair(4, 4, 4010, [4, 3, 3, 2, 1, 1, 2, 1], [4, 3, 3, 2, 2, 1, 1, 1], 4, 7),
                          "another encoder's pair", rule=RULE_TAKE_WHEN_FILLED)
        elif n == 2:
            g4[n] = Entry([quality_table(87, LUM), quality_table(87, CHROMA)], "quality-87 Annex K pair")
        elif n == 4:
            g4[n] = Entry([quality_table(88, LUM), quality_table(88, CHROMA)], "quality-88 Annex K pair")
        elif n in (9, 11, 16, 28):
            src = {9: 8, 11: 5, 16: 15, 28: 20}[n]
            g4[n] = repeat(g4[src], "repeats entry %d" % src)
        elif n == 17:
            # Agrees with the three-table fill sequence on its first 18 values.
            g4[n] = Entry(free_pair(4, 4, 4170, FILL_SEQUENCE[:18] + [4]), "another encoder's pair")
        elif n == 18:
            g4[n] = Entry(free_pair(4, 4, 4180, [4, 1, 1, 1, 1, 1, 1, 1], [4, 1, 1, 1, 1, 1, 1, 1], 4, 4),
                          "another encoder's pair")
        else:
            g4[n] = Entry(free_pair(4, 4, 4000 + 10 * n), "another encoder's pair")
    for n in range(1, 18):
        if n == 1:
            g5[n] = Entry([quality_table(85, LUM), quality_table(85, CHROMA)], "quality-85 Annex K pair",
                          rule=RULE_TAKE_WHEN_FILLED)
        elif n == 10:
            g5[n] = Entry([free_pair(5, 5, 5100)[0], quality_table(93, CHROMA)],
                          "another encoder's luminance with the quality-93 Annex K chrominance")
        elif n == 17:
            g5[n] = Entry(free_pair(5, 5, 5170, [5, 7, 7, 9, 7, 6, 10, 9], [5, 11, 11, 15, 13, 15, 29, 16], 74, 61),
                          "another encoder's pair")
        else:
            g5[n] = Entry(free_pair(5, 5, 5000 + 10 * n), "another encoder's pair")

    def triple(t0, t1, note):
        return Entry([t0, t1, t1], note)

    t3 = {
        1: triple(quality_table(92, LUM), quality_table(92, CHROMA), "quality-92 Annex K triple"),
        2: triple(quality_table(91, LUM), quality_table(91, CHROMA), "quality-91 Annex K triple"),
        3: triple(*free_pair(3, 4, 6030), "another encoder's triple"),
    }
    t4 = {}
    for n in range(1, 27):
        if n == 1:
            t4[n] = triple(*free_pair(4, 4, 7010, [4, 2, 2, 3, 2, 2, 3, 3], [4, 4, 4, 5, 5, 5, 11, 6], 28, 23),
                           "another encoder's triple")
        elif n == 21:
            t4[n] = repeat(t4[1], "repeats entry 1")
        elif n in (24, 25, 26):
            # Table 1 agrees with the three-table fill sequence on exactly 9 values.
            t4[n] = triple(*free_pair(4, 4, 7000 + 10 * n, [4, 3], FILL_SEQUENCE[:9] + [3 + n - 24]),
                           "another encoder's triple")
        else:
            t4[n] = triple(*free_pair(4, 4, 7000 + 10 * n, [4, 3]), "another encoder's triple")
    two = [g3[n] for n in range(1, 25)] + [g4[n] for n in range(1, 35)] + [g5[n] for n in range(1, 18)]
    three = [t3[n] for n in range(1, 4)] + [t4[n] for n in range(1, 27)]
    return Family("kStandard345Catalogue", "Quantization_standard_3_4_5", True, two, three)


# --------------------------------------------------------------------------------------------------
# First values 6, 7, 8, 9, 16 and 18.

def family_first_values_6_to_18():
    rng = random.Random(618)

    def free_pair(first0, seed, prefix0=(), prefix1=()):
        first1 = first0 + rng.randint(0, 2)
        hi0 = rng.randint(first0 * 6, min(254, first0 * 9))
        hi1 = rng.randint(first1 * 4, min(254, first1 * 7))
        lo0 = max(1, first0 // 2 - rng.randint(0, 1))
        return [synth(first0, rng.randint((lo0 + hi0) // 2, hi0), lo0, hi0, LUM, seed, prefix0),
                synth(first1, hi1, first1 - 1, hi1, CHROMA, seed + 1, prefix1)]

    def ijg_pair(q):
        return Entry([quality_table(q, LUM), quality_table(q, CHROMA)], "quality-%d Annex K pair" % q)

    def ijg_triple(q):
        c = quality_table(q, CHROMA)
        return Entry([quality_table(q, LUM), c, c], "quality-%d Annex K triple" % q)

    two = []
    # Group 6: a near copy of the quality-80 pair (differing within the compared values) before the real one.
    q80 = ijg_pair(80)
    for n in range(1, 14):
        if n == 4:
            e = q80
        elif n == 2:
            e = Entry([with_values(q80.tables[0], {3: 7, 20: 16}), q80.tables[1]],
                      "quality-80 pair with two luminance values changed")
        elif n == 9:
            e = Entry([free_pair(6, 6090)[0], quality_table(80, CHROMA)],
                      "another encoder's luminance with the quality-80 Annex K chrominance")
        else:
            e = Entry(free_pair(6, 6000 + 10 * n), "another encoder's pair")
        e.rule = RULE_TAKE_WHEN_FILLED if n == 1 else RULE_CONTRACT
        two.append(e)
    group8 = {}
    for n in range(1, 16):
        if n == 1:
            e = ijg_pair(75)
            e.rule = RULE_TAKE_WHEN_FILLED
        elif n == 9:
            # Another encoder that agrees with entry 5 on every compared value.
            src = group8[5]
            tail = free_pair(8, 8090)
            e = Entry([src.tables[0][:PREFIX] + tail[0][PREFIX:], src.tables[1][:PREFIX] + tail[1][PREFIX:]],
                      "another encoder's pair, same compared values as entry 5")
        elif n == 12:
            e = Entry([with_values(quality_table(75, LUM), {14: 13, 22: 17}), quality_table(75, CHROMA)],
                      "quality-75 pair with two luminance values changed")
        else:
            e = Entry(free_pair(8, 8000 + 10 * n), "another encoder's pair")
        group8[n] = e
        two.append(e)
    for n in range(1, 15):
        e = ijg_pair(72) if n == 2 else Entry(free_pair(9, 9000 + 10 * n), "another encoder's pair")
        e.rule = RULE_TAKE_WHEN_FILLED if n == 1 else RULE_CONTRACT
        two.append(e)
    for n in range(1, 7):
        two.append(ijg_pair(50) if n == 5 else Entry(free_pair(16, 16000 + 10 * n), "another encoder's pair"))
    t18_0 = ([18, 14, 14, 22, 16, 22, 35, 21, 21, 35, 44, 34, 27, 34, 44, 39, 28, 28, 28, 28, 39, 34, 23, 23, 23, 23,
              23, 34, 17, 12, 12, 12, 12, 12, 12, 17] + [12] * 28)
    t18_1 = ([20, 22, 22, 29, 25, 29, 34, 24, 24, 34, 20, 14, 14, 14, 20, 20, 14, 14, 14, 14, 20, 17, 12, 12, 12, 12,
              12, 17, 17, 12, 12, 12, 12, 12, 12, 17] + [12] * 28)
    two.append(Entry([t18_0, t18_1], "another encoder's pair, known value by value"))
    two.append(Entry(free_pair(18, 18020), "another encoder's pair"))
    two.append(ijg_pair(44))

    t8_0 = [8, 4, 4, 7, 3, 3, 6, 2, 2, 5, 5, 5, 4, 6, 6, 3, 7, 7, 9, 8, 8, 10, 9, 9, 11, 10, 10, 12, 11, 11, 13, 12,
            12, 14, 13, 13, 15, 14, 14, 17, 15, 15, 18, 17, 17, 19, 18, 18, 20, 19, 19, 21, 20, 20, 22, 21, 21, 23,
            22, 22, 24, 23, 23, 25]
    t8_1 = [9, 7, 7, 8, 8, 8, 7, 10, 10, 18, 38, 25, 21, 25] + [49] * 50
    t8_2 = [9, 7, 7, 9, 8, 9, 18, 10, 10, 18, 38, 25, 21, 25] + [51] * 50
    other = free_pair(8, 8500)
    three = [
        ijg_triple(77), ijg_triple(78),
        Entry([t8_0, t8_1, t8_2], "another encoder's triple, known value by value"),
        ijg_triple(76),
        Entry([other[0], other[1], with_values(other[1], {30: other[1][30] + 1, 50: other[1][50] + 2})],
              "another encoder's triple"),
        ijg_triple(75),
        ijg_triple(73),
    ]
    return Family("kStandard6to18Catalogue", "Quantization_standard_6_8_9_10_12", True, two, three)


# --------------------------------------------------------------------------------------------------
# First values 10 to 80.

def family_first_values_10_to_80():
    def ijg_pair(q):
        return Entry([quality_table(q, LUM), quality_table(q, CHROMA)], "quality-%d Annex K pair" % q)

    def ijg_triple(q):
        c = quality_table(q, CHROMA)
        return Entry([quality_table(q, LUM), c, c], "quality-%d Annex K triple" % q)

    def pair(t0, t1, seed, prefix0=(), prefix1=(), rule=RULE_CONTRACT):
        """t0 and t1 are (first, last, lo, hi); a last of None is chosen inside the range."""
        f1, l1, lo1, hi1 = t1
        return Entry([synth(*t0, LUM, seed, prefix0),
                      synth(f1, l1 if l1 is not None else (lo1 + 3 * hi1) // 4, lo1, hi1, CHROMA, seed + 1,
                            prefix1)],
                     "another encoder's pair", rule=rule)

    two = []
    two.append(ijg_pair(70))
    two.append(Entry([with_values(quality_table(70, LUM), {10: 10, 43: 32}),
                      with_values(quality_table(70, CHROMA), {9: 12})],
                     "quality-70 pair with three values changed"))
    two.append(pair((10, 123, 10, 150), (10, 123, 10, 123), 1003, [10, 14, 15, 17, 15, 12, 20, 17],
                    [10, 22, 22, 30, 26, 30, 58, 32]))
    for n, (last, hi) in zip(range(4, 10), ((128, 157), (129, 158), (130, 158), (119, 145), (121, 148), (126, 154))):
        two.append(pair((10, last, 10, hi), (10, last, 10, last), 1000 + n))
    two.append(ijg_pair(65))
    two.append(pair((11, 51, 7, 51), (11, 51, 10, 51), 1102, [11, 7, 7, 7, 8, 7, 11, 8],
                    [11, 10, 10, 11, 13, 11, 14, 12]))
    for n, (last, hi) in zip(range(3, 7), ((136, 166), (142, 173), (140, 172), (133, 163))):
        two.append(pair((11, last, 11, hi), (11, None if n == 5 else last, 11, last if n != 5 else 140), 1100 + n))
    g12a = pair((12, 12, 8, 24), (13, 12, 11, 20), 1201, [12, 8, 8, 8, 9, 8, 12, 9], [13, 11, 11, 13, 14, 13, 16, 14])
    two.append(g12a)
    # Shares 28 luminance values and 12 chrominance values with the entry before it.
    g12b = pair((12, 59, 8, 59), (13, 59, 11, 59), 1202, g12a.tables[0][:28],
                g12a.tables[1][:12] + [g12a.tables[1][12] + 1])
    two.append(g12b)
    two.append(ijg_pair(60))
    c60 = quality_table(60, CHROMA)
    two.append(Entry([quality_table(60, LUM), [50 if i >= 14 and x == 79 else x for i, x in enumerate(c60)]],
                     "quality-60 pair with the chrominance 79s from position 14 on lowered to 50"))
    g20 = Entry([synth(20, 124, 13, 151, LUM, 2001), quality_table(40, CHROMA)],
                "another encoder's luminance with the quality-40 Annex K chrominance",
                rule=RULE_PINS_REBUILD_INDEX)
    two.append(g20)
    two.append(pair((20, 68, 16, 68), (21, 68, 21, 68), 2002, [20, 16, 16, 25, 18, 25, 39, 23],
                    [21, 25, 25, 34, 22, 34, 40, 24], rule=RULE_PINS_REBUILD_INDEX))
    g21 = pair((21, 130, 13, 159), (22, 130, 22, 130), 2101, rule=RULE_PINS_REBUILD_INDEX)
    two.append(g21)
    two.append(repeat(g21, "repeats entry 1"))
    two.append(pair((27, 12, 12, 66), (29, 12, 12, 52), 2701, [27, 26, 26, 41, 29, 41, 65, 38],
                    [29, 41, 41, 52, 38, 52, 34, 24]))
    two.append(pair((32, 12, 11, 81), (34, 12, 1, 52), 3201, [32, 33, 33, 51, 36, 51, 81, 48],
                    [34, 51, 51, 52, 38, 41, 34, 24], rule=RULE_TABLE0_SECOND33))
    two.append(pair((33, 206, 20, 252), (35, 206, 35, 206), 3301, [33, 22, 25, 29, 25, 20, 33, 29],
                    [35, 37, 37, 50, 43, 50, 98, 54], rule=RULE_TAKE_WHEN_FILLED))
    two.append(pair((43, 255, 27, 255), (46, 255, 46, 255), 4301, [43, 29, 32, 38, 32, 27, 43, 38],
                    [46, 48, 48, 65, 57, 65, 127, 70]))
    two.append(ijg_pair(16))
    e80 = ijg_pair(10)
    e80.rule = RULE_TAKE_WHEN_FILLED
    two.append(e80)
    t11 = ijg_triple(67)
    three = [ijg_triple(70), t11, repeat(t11, "repeats entry 1"), ijg_triple(61), ijg_triple(55)]
    return Family("kStandard10to80Catalogue", "Quantization_standard_15_21_50_others", True, two, three)


# --------------------------------------------------------------------------------------------------
# A model of the matcher, to check the lookups the catalogue promises.

class State:
    def __init__(self, mode, prefixes, two_filled=0, three_filled=0, index=0, segment_count=0):
        self.mode = mode
        self.prefixes = [list(p[:PREFIX]) + [0] * (PREFIX - len(p[:PREFIX])) for p in prefixes]
        while len(self.prefixes) < 3:
            self.prefixes.append([0] * PREFIX)
        self.two_filled, self.three_filled = two_filled, three_filled
        self.index, self.segment_count = index, segment_count


def family_match(fam, st, n):
    """Returns (kind, list position, table) of the hit at length n, or None."""
    p = st.prefixes
    v = p[0][0]

    def agrees(prefix, table):
        return prefix[:n] == table[:n]

    def in_group(e):
        return not fam.grouped or e.segment()[5] == v

    if st.mode == 132:
        for i, e in enumerate(fam.two):
            if not in_group(e):
                continue
            t, rule = e.tables, e.rule & 0x0F
            if rule == RULE_TAKE_WHEN_FILLED and st.two_filled:
                return ("two", i, None)
            if rule == RULE_ALWAYS_BOTH:
                ok = agrees(p[0], t[0]) and agrees(p[1], t[1])
            elif rule == RULE_TABLE0_SECOND33:
                ok = agrees(p[0], t[0]) and p[1][0] == 33
            elif st.two_filled:
                ok = agrees(p[0], t[0]) or agrees(p[1], t[1])
            else:
                ok = agrees(p[0], t[0]) and agrees(p[1], t[1])
            if ok:
                return ("two", i, None)
    elif st.mode == 197:
        for i, e in enumerate(fam.three):
            if not in_group(e):
                continue
            oks = [agrees(p[k], e.tables[k]) for k in range(3)]
            if (any(oks) if st.three_filled else all(oks)):
                return ("three", i, None)
    elif st.mode == 67 and 0 <= st.index <= 2:
        prefix = p[st.index]
        if st.index <= 1:
            for i, e in enumerate(fam.two):
                if in_group(e):
                    for k in range(2):
                        if agrees(prefix, e.tables[k]):
                            return ("two", i, k)
        for i, e in enumerate(fam.three):
            if in_group(e):
                for k in range(3):
                    if agrees(prefix, e.tables[k]):
                        return ("three", i, k)
    return None


def lookup(fam, st):
    """The matcher's length search over one family: (hit, length) or (None, None)."""
    for n in range(PREFIX, 0, -1):
        h = family_match(fam, st, n)
        if h:
            return h, n
    return None, None


# --------------------------------------------------------------------------------------------------
# Checks.

FAILURES = []


def check(cond, what):
    if not cond:
        FAILURES.append(what)


def group_of(entries, v):
    return [i for i, e in enumerate(entries) if e.tables[0][0] == v]


def pos(fam, kind, v, n):
    """List position of entry n (from 1) of group v."""
    entries = fam.two if kind == "two" else fam.three
    return group_of(entries, v)[n - 1] if fam.grouped else n - 1


def common_checks(fam, allowed_quality_tables, value_range):
    lo, hi = value_range
    for kind, entries, size in (("two", fam.two, 134), ("three", fam.three, 199)):
        for i, e in enumerate(entries):
            seg = e.segment()
            check(len(seg) == size, "%s %s %d: %d bytes" % (fam.class_name, kind, i, len(seg)))
            for k, t in enumerate(e.tables):
                check(len(t) == 64, "%s %s %d table %d: %d values" % (fam.class_name, kind, i, k, len(t)))
                check(all(lo <= x <= hi for x in t),
                      "%s %s %d table %d: value outside %d..%d" % (fam.class_name, kind, i, k, lo, hi))
                qts = QUALITY_TABLES.get(tuple(t), set())
                check(not qts or any((kind, i, k, qt) in allowed_quality_tables for qt in qts),
                      "%s %s %d table %d is an unexpected quality-rule table %s" % (
                          fam.class_name, kind, i, k, sorted(qts)))
            if e.same_as is not None:
                check(e.segment() == e.same_as.segment(), "%s %s %d: repeat differs" % (fam.class_name, kind, i))
    for kind, i, k, qt in allowed_quality_tables:
        e = (fam.two if kind == "two" else fam.three)[i]
        check(e.tables[k] == quality_table(*qt), "%s %s %d table %d: not quality %d %s" % (
            fam.class_name, kind, i, k, qt[0], qt[1]))


def distinct_count(fam):
    return len({tuple(e.segment()) for e in fam.two + fam.three})


def reachable_checks(fam, never_two=(), never_three=()):
    """Every entry that is not a stated exception is the hit for its own tables under the strict rules."""
    for i, e in enumerate(fam.two):
        if e.same_as is None and i not in never_two and e.rule & 0x0F != RULE_TABLE0_SECOND33:
            hit, n = lookup(fam, State(132, e.tables))
            check(hit == ("two", i, None) and n == PREFIX,
                  "%s two %d: own tables give %s at %s" % (fam.class_name, i, hit, n))
    for i, e in enumerate(fam.three):
        if e.same_as is None and i not in never_three:
            hit, n = lookup(fam, State(197, e.tables))
            check(hit == ("three", i, None) and n == PREFIX,
                  "%s three %d: own tables give %s at %s" % (fam.class_name, i, hit, n))


def expect(fam, st, want, length=None, what=""):
    hit, n = lookup(fam, st)
    check(hit == want and (length is None or n == length),
          "%s %s: got %s at %s, want %s at %s" % (fam.class_name, what, hit, n, want, length))


def check_first_value_1(fam):
    allowed = {("two", 0, 0, (100, LUM)), ("two", 0, 1, (100, CHROMA)),
               ("two", 6, 0, (97, LUM)), ("two", 6, 1, (97, CHROMA)),
               ("two", 12, 0, (99, LUM)), ("two", 12, 1, (99, CHROMA)),
               ("two", 14, 0, (96, LUM)), ("two", 14, 1, (96, CHROMA)),
               ("two", 20, 0, (98, CHROMA)), ("two", 20, 1, (98, LUM)),
               ("three", 0, 0, (100, LUM)), ("three", 0, 1, (100, CHROMA)), ("three", 0, 2, (100, CHROMA))}
    for n, q in {22: 98, 26: 97, 39: 96, 42: 95, 53: 94, 56: 93}.items():
        allowed.add(("two", n - 1, 1, (q, CHROMA)))
    common_checks(fam, allowed, (1, 255))
    check(len(fam.two) == 61 and len(fam.three) == 3, "first value 1: counts")
    check(all(e.tables[0][0] == 1 for i, e in enumerate(fam.two) if i != 35), "first value 1: table 0 begins 1")
    check(fam.two[35].tables[0][0] == 3 and fam.two[35].tables[1][0] == 3, "first value 1: entry 36 begins 3")
    check(fam.two[20].ids == [1, 0], "first value 1: entry 21 stores chrominance first")
    check(all(e.tables[1] == e.tables[2] for e in fam.three[1:]), "first value 1: triples repeat table 1")
    # Entry 10 agrees with entry 4 on every compared value: the later one is never the hit.
    check(fam.two[9].tables[0][:PREFIX] == fam.two[3].tables[0][:PREFIX]
          and fam.two[9].tables[1][:PREFIX] == fam.two[3].tables[1][:PREFIX]
          and fam.two[9].segment() != fam.two[3].segment(), "first value 1: entries 4 and 10")
    reachable_checks(fam, never_two=(9, 35))
    ones = [1] * PREFIX
    expect(fam, State(132, [ones, ones], two_filled=1), ("two", 0, None), 25, "filled ones")
    for q, n in ((100, 1), (97, 7), (99, 13), (96, 15)):
        expect(fam, State(132, [quality_table(q, LUM), quality_table(q, CHROMA)]), ("two", n - 1, None), 25,
               "quality %d" % q)
    expect(fam, State(132, [quality_table(98, CHROMA), quality_table(98, LUM)]), ("two", 20, None), 25, "q98")
    expect(fam, State(132, [[1, 200], fam.two[21].tables[1]], two_filled=1), ("two", 21, None), 25, "relaxed t1")
    expect(fam, State(132, fam.two[9].tables), ("two", 3, None), 25, "entry 10 gives entry 4")
    for k in range(2):
        expect(fam, State(67, [[1], fam.two[35].tables[k]], index=1), ("two", 35, k), 25, "entry 36 one-table")
    expect(fam, State(67, [[1], [1], fam.three[1].tables[0]], index=2), ("three", 1, 0), 25, "index 2")
    expect(fam, State(67, [[1]] * 3, index=3), None, None, "index 3")
    expect(fam, State(197, [ones] * 3), ("three", 0, None), 25, "three ones")


def check_first_value_2(fam):
    allowed = set()
    for n, q in ((1, 95), (4, 94), (9, 95), (10, 93), (20, 94), (23, 94), (24, 93)):
        allowed |= {("two", n - 1, 0, (q, LUM)), ("two", n - 1, 1, (q, CHROMA))}
    allowed |= {("two", 15, 1, (95, CHROMA)), ("two", 18, 1, (95, CHROMA))}
    allowed |= {("three", 0, 0, (93, LUM)), ("three", 0, 1, (93, CHROMA)), ("three", 0, 2, (93, CHROMA))}
    common_checks(fam, allowed, (1, 255))
    check(len(fam.two) == 26 and len(fam.three) == 1 and distinct_count(fam) == 21, "first value 2: counts")
    ranges = {2: ((2, 12, 2, 12), (3, 12, 3, 15)), 3: ((2, 12, 2, 12), (3, 12, 3, 15)),
              5: ((2, 10, 1, 12), (2, 10, 2, 10)), 7: ((2, 14, 1, 17), (2, 14, 2, 14)),
              8: ((2, 12, 1, 15), (3, 18, 3, 18)), 11: ((2, 12, 2, 12), (2, 12, 2, 12)),
              12: ((2, 16, 2, 18), (2, 16, 2, 16)), 13: ((2, 11, 2, 13), (2, 11, 2, 11)),
              14: ((2, 3, 2, 4), (2, 3, 2, 3)), 15: ((2, 12, 1, 12), (2, 12, 2, 12)),
              17: ((2, 12, 2, 14), (2, 12, 2, 12)), 18: ((2, 12, 2, 12), None),
              21: ((2, 14, 1, 18), (2, 14, 2, 14)), 22: ((2, 12, 1, 15), (2, 12, 2, 12)),
              26: ((2, 8, 1, 9), (2, 8, 2, 8))}
    for n, rs in ranges.items():
        for k, r in enumerate(rs):
            if r:
                t = fam.two[n - 1].tables[k]
                check((t[0], t[63], min(t), max(t)) == r, "first value 2: block %d table %d shape" % (n, k))
    check(all(e.tables[0][0] == 2 for e in fam.two + fam.three), "first value 2: table 0 begins with 2")
    check(fam.two[17].tables[1] == fam.two[2].tables[1], "first value 2: block 18 table 1")
    repeats = {6: 2, 9: 1, 20: 4, 23: 4, 24: 10, 25: 18}
    for n, e in enumerate(fam.two, 1):
        check((e.same_as is not None) == (n in repeats), "first value 2: block %d repeat" % n)
        if n in repeats:
            check(e.segment() == fam.two[repeats[n] - 1].segment(), "first value 2: block %d bytes" % n)
    check([e.tables[1][0] for e in fam.two] == [3 if n in (2, 3, 6, 8, 18, 25) else 2 for n in range(1, 27)],
          "first value 2: table 1 first values")
    for n, want in ((2, ([2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 4, 3, 2, 2, 3, 4, 5, 4, 4, 4],
                         [3, 3, 3, 5, 4, 5, 9, 6, 6, 9, 13, 10, 9, 10, 13, 15, 14, 14, 14, 14, 15, 15, 12, 12, 12])),
                    (8, ([2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 3, 5, 3, 3, 2, 2, 3, 6, 4, 4, 3],
                         [3, 3, 3, 4, 3, 4, 8, 4, 4, 8, 18, 12, 10, 12, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18])),
                    (14, ([2] * 25, [2] * 10 + [3, 2, 2, 2] + [3] * 11))):
        check(fam.two[n - 1].tables[0][:PREFIX] == want[0] and fam.two[n - 1].tables[1][:PREFIX] == want[1],
              "first value 2: block %d prefixes" % n)
    check(fam.two[18].tables[0][:PREFIX] == fam.two[0].tables[0][:PREFIX] and fam.two[18].tables[0][45] == 10
          and fam.two[0].tables[0][45] == 11, "first value 2: block 19")
    reachable_checks(fam, never_two=(18,))
    q95 = [quality_table(95, LUM), quality_table(95, CHROMA)]
    expect(fam, State(132, q95), ("two", 0, None), 25, "q95")
    expect(fam, State(132, [quality_table(93, LUM), quality_table(93, CHROMA)]), ("two", 9, None), 25, "q93")
    expect(fam, State(197, [quality_table(93, LUM)] + [quality_table(93, CHROMA)] * 2), ("three", 0, None), 25,
           "q93 triple")
    p8 = fam.two[7].tables[0]
    expect(fam, State(132, [p8, p8], two_filled=1), ("two", 21, None), 25, "block 8 filled")
    expect(fam, State(132, [[2, 99], [2, 99]]), ("two", 0, None), 1, "first values only")
    q93c = quality_table(93, CHROMA)
    expect(fam, State(67, [[2], [2], q93c], index=2), ("three", 0, 1), 25, "index 2")
    # Tables that an earlier table shadows in one-table mode; every other table is its own hit.
    shadowed = {(15, 1), (17, 1), (21, 0), (18, 0), (18, 1)}
    for i, e in enumerate(fam.two):
        for k in range(2):
            if e.same_as is None and (i, k) not in shadowed:
                expect(fam, State(67, [e.tables[k]], index=0), ("two", i, k), 25, "one-table %d/%d" % (i, k))
    for k in range(3):
        hit, _ = lookup(fam, State(67, [fam.three[0].tables[k]], index=0))
        check(hit and hit[0] == "two", "first value 2: block 27 table %d shadowed" % k)


def check_first_values_3_to_5(fam):
    g = lambda kind, v, n: pos(fam, kind, v, n)
    allowed = set()
    for n in (1, 2, 10):
        allowed |= {("two", g("two", 3, n), 0, (90, LUM)), ("two", g("two", 3, n), 1, (90, CHROMA))}
    for n, q in ((2, 87), (4, 88)):
        allowed |= {("two", g("two", 4, n), 0, (q, LUM)), ("two", g("two", 4, n), 1, (q, CHROMA))}
    allowed |= {("two", g("two", 5, 1), 0, (85, LUM)), ("two", g("two", 5, 1), 1, (85, CHROMA)),
                ("two", g("two", 5, 10), 1, (93, CHROMA))}
    for n, q in ((1, 92), (2, 91)):
        allowed |= {("three", g("three", 3, n), 0, (q, LUM)), ("three", g("three", 3, n), 1, (q, CHROMA)),
                    ("three", g("three", 3, n), 2, (q, CHROMA))}
    common_checks(fam, allowed, (1, 254))
    check([len(group_of(fam.two, v)) for v in (3, 4, 5)] == [24, 34, 17], "3-5: two-table groups")
    check([len(group_of(fam.three, v)) for v in (3, 4, 5)] == [3, 26, 0], "3-5: three-table groups")
    check(len(fam.two) + len(fam.three) == 104 and distinct_count(fam) == 95, "3-5: counts")
    check([e.tables[0][0] for e in fam.two] == sorted(e.tables[0][0] for e in fam.two), "3-5: group order")
    other_first = {(3, 14): 4, (3, 17): 4, (3, 18): 4, (3, 20): 4, (5, 10): 2}
    for v in (3, 4, 5):
        for n, i in enumerate(group_of(fam.two, v), 1):
            check(fam.two[i].tables[1][0] == other_first.get((v, n), v), "3-5: two %d/%d table 1 first" % (v, n))
        for n, i in enumerate(group_of(fam.three, v), 1):
            check(fam.three[i].tables[1][0] == (4 if (v, n) == (3, 3) else v), "3-5: three %d/%d first" % (v, n))
    check(all(e.tables[1] == e.tables[2] for e in fam.three), "3-5: table 2 equals table 1")
    repeats = {("two", 3, 2): 1, ("two", 3, 10): 1, ("two", 3, 7): 6, ("two", 3, 15): 13, ("two", 4, 9): 8,
               ("two", 4, 11): 5, ("two", 4, 16): 15, ("two", 4, 28): 20, ("three", 4, 21): 1}
    for kind, entries in (("two", fam.two), ("three", fam.three)):
        for v in (3, 4, 5):
            for n, i in enumerate(group_of(entries, v), 1):
                src = repeats.get((kind, v, n))
                check((entries[i].same_as is not None) == (src is not None), "3-5: repeat %s %d/%d" % (kind, v, n))
                if src:
                    check(entries[i].segment() == entries[g(kind, v, src)].segment(), "3-5: repeat bytes")
    telling = {("two", 3, 8): ([3, 4, 4, 6, 8, 6, 8, 8], 22, [3, 16, 16, 32, 32, 32, 32, 32], 128),
               ("two", 3, 18): ([3, 6, 6, 9, 16, 9, 16, 16], 24, [4, 32, 32, 64, 64, 64, 64, 64], 254),
               ("two", 4, 1): ([4, 3, 3, 2, 1, 1, 2, 1], 4, [4, 3, 3, 2, 2, 1, 1, 1], 7),
               ("two", 4, 18): ([4, 1, 1, 1, 1, 1, 1, 1], 4, [4, 1, 1, 1, 1, 1, 1, 1], 4),
               ("two", 5, 17): ([5, 7, 7, 9, 7, 6, 10, 9], 74, [5, 11, 11, 15, 13, 15, 29, 16], 61),
               ("three", 4, 1): ([4, 2, 2, 3, 2, 2, 3, 3], 28, [4, 4, 4, 5, 5, 5, 11, 6], 23)}
    for (kind, v, n), (b0, m0, b1, m1) in telling.items():
        e = (fam.two if kind == "two" else fam.three)[g(kind, v, n)]
        check(e.tables[0][:8] == b0 and max(e.tables[0]) == m0 and e.tables[1][:8] == b1 and max(e.tables[1]) == m1,
              "3-5: telling row %s %d/%d" % (kind, v, n))
    reachable_checks(fam)
    q90 = [quality_table(90, LUM), quality_table(90, CHROMA)]
    expect(fam, State(132, q90), ("two", g("two", 3, 1), None), 25, "q90")
    expect(fam, State(132, [[4, 250], [4, 250]], two_filled=1), ("two", g("two", 4, 1), None), 25, "filled 4")
    expect(fam, State(132, [[3], [9]]), None, None, "P1 begins 9")
    expect(fam, State(197, [[5], [5], [5]]), None, None, "197 v5")
    expect(fam, State(197, [[5], [5], [5]], three_filled=1), None, None, "197 v5 filled")
    t2 = fam.three[g("three", 3, 2)].tables[2]
    expect(fam, State(197, [[3, 250], [3, 250], t2], three_filled=1), ("three", g("three", 3, 2), None), 25,
           "197 filled P2")
    seq = [FILL_SEQUENCE] * 3
    expect(fam, State(197, seq, three_filled=1), ("three", g("three", 4, 24), None), 9, "fill sequence 197")
    for n in (25, 26):
        t = fam.three[g("three", 4, n)].tables[1]
        check(t[:9] == FILL_SEQUENCE[:9] and t[9] != FILL_SEQUENCE[9], "3-5: three 4/%d agrees on 9" % n)
    expect(fam, State(67, seq, index=0), ("two", g("two", 4, 17), 0), 18, "fill sequence 67")
    expect(fam, State(67, [[3], [3], t2], index=2), ("three", g("three", 3, 2), 1), 25, "index 2 v3")
    t41 = fam.three[g("three", 4, 1)].tables[2]
    expect(fam, State(67, [t41], index=0), ("three", g("three", 4, 1), 1), 25, "table 2 gives table 1")
    expect(fam, State(67, [[3], [4, 255]], index=1), ("two", g("two", 3, 14), 1), 1, "index 1 v3")


def check_first_values_6_to_18(fam):
    g = lambda kind, v, n: pos(fam, kind, v, n)
    allowed = set()
    for v, n, q in ((6, 4, 80), (8, 1, 75), (9, 2, 72), (16, 5, 50), (18, 3, 44)):
        allowed |= {("two", g("two", v, n), 0, (q, LUM)), ("two", g("two", v, n), 1, (q, CHROMA))}
    allowed |= {("two", g("two", 6, 2), 1, (80, CHROMA)), ("two", g("two", 6, 9), 1, (80, CHROMA)),
                ("two", g("two", 8, 12), 1, (75, CHROMA))}
    for v, n, q in ((7, 1, 77), (7, 2, 78), (8, 2, 76), (8, 4, 75), (9, 1, 73)):
        i = g("three", v, n)
        allowed |= {("three", i, 0, (q, LUM)), ("three", i, 1, (q, CHROMA)), ("three", i, 2, (q, CHROMA))}
    common_checks(fam, allowed, (1, 255))
    check([len(group_of(fam.two, v)) for v in (6, 7, 8, 9, 16, 18)] == [13, 0, 15, 14, 6, 3], "6-18: two groups")
    check([len(group_of(fam.three, v)) for v in (6, 7, 8, 9, 16, 18)] == [0, 2, 4, 1, 0, 0], "6-18: three groups")
    check(fam.two[g("two", 18, 1)].tables[0][:12] == [18, 14, 14, 22, 16, 22, 35, 21, 21, 35, 44, 34],
          "6-18: given entry")
    t8 = fam.three[g("three", 8, 1)].tables
    check(t8[0][:3] == [8, 4, 4] and t8[0][63] == 25 and t8[1][13:] == [25] + [49] * 50
          and t8[2][13:] == [25] + [51] * 50, "6-18: given triple")
    reachable_checks(fam, never_two=(g("two", 8, 9),))
    q = lambda n: [quality_table(n, LUM), quality_table(n, CHROMA)]
    expect(fam, State(132, q(80)), ("two", g("two", 6, 4), None), 25, "q80")
    e5, e9 = fam.two[g("two", 8, 5)], fam.two[g("two", 8, 9)]
    check(e5.segment() != e9.segment() and all(e5.tables[k][:PREFIX] == e9.tables[k][:PREFIX] for k in range(2)),
          "6-18: entries 5 and 9 of group 8")
    expect(fam, State(132, e9.tables), ("two", g("two", 8, 5), None), 25, "later twin")
    expect(fam, State(132, [[7], [7]]), None, None, "two-table 7")
    expect(fam, State(132, [[8, 250], [8, 250]], two_filled=1), ("two", g("two", 8, 1), None), 25, "filled 8")
    t16 = fam.two[g("two", 16, 3)].tables[1]
    expect(fam, State(132, [[16, 250], t16], two_filled=1), ("two", g("two", 16, 3), None), 25, "filled 16")
    expect(fam, State(197, [quality_table(75, LUM)] + [quality_table(75, CHROMA)] * 2),
           ("three", g("three", 8, 4), None), 25, "q75 triple")
    for v in (6, 16, 18):
        expect(fam, State(67, [[v], [v], fam.two[g("two", v, 1)].tables[0]], index=2), None, None, "index 2")


def check_first_values_10_to_80(fam):
    g = lambda kind, v, n: pos(fam, kind, v, n)
    allowed = set()
    for v, n, q in ((10, 1, 70), (11, 1, 65), (13, 1, 60), (50, 1, 16), (80, 1, 10)):
        allowed |= {("two", g("two", v, n), 0, (q, LUM)), ("two", g("two", v, n), 1, (q, CHROMA))}
    allowed |= {("two", g("two", 13, 2), 0, (60, LUM)), ("two", g("two", 20, 1), 1, (40, CHROMA))}
    for v, n, q in ((10, 1, 70), (11, 1, 67), (11, 2, 67), (12, 1, 61), (14, 1, 55)):
        i = g("three", v, n)
        allowed |= {("three", i, 0, (q, LUM)), ("three", i, 1, (q, CHROMA)), ("three", i, 2, (q, CHROMA))}
    common_checks(fam, allowed, (1, 255))
    sizes = {10: 9, 11: 6, 12: 2, 13: 2, 20: 2, 21: 2, 27: 1, 32: 1, 33: 1, 43: 1, 50: 1, 80: 1}
    check([len(group_of(fam.two, v)) for v in sizes] == list(sizes.values()), "10-80: two groups")
    check([len(group_of(fam.three, v)) for v in (10, 11, 12, 14)] == [1, 2, 1, 1] and len(fam.three) == 5,
          "10-80: three groups")
    check(distinct_count(fam) == 32, "10-80: distinct")
    check([i for i, e in enumerate(fam.two) if e.same_as] == [g("two", 21, 2)]
          and fam.two[g("two", 21, 2)].segment() == fam.two[g("two", 21, 1)].segment(), "10-80: two-table repeat")
    check([i for i, e in enumerate(fam.three) if e.same_as] == [g("three", 11, 2)]
          and fam.three[g("three", 11, 2)].segment() == fam.three[g("three", 11, 1)].segment(),
          "10-80: three-table repeat")
    firsts = {10: 10, 12: 13, 13: 14, 20: 21, 21: 22, 27: 29, 32: 34, 33: 35, 43: 46, 50: 53, 80: 85}
    for v in sizes:
        for n, i in enumerate(group_of(fam.two, v), 1):
            want = (12 if n == 1 else 11) if v == 11 else firsts[v]
            check(fam.two[i].tables[1][0] == want, "10-80: two %d/%d table 1 first" % (v, n))
    check([e.tables[1][0] for e in fam.three] == [10, 11, 11, 13, 15], "10-80: three table 1 first")
    check(all(e.tables[1] == e.tables[2] for e in fam.three), "10-80: table 2 equals table 1")
    shapes = {(10, 3): ((10, 123, 10, 150), (10, 123, 10, 123)), (10, 4): ((10, 128, 10, 157), (10, 128, 10, 128)),
              (10, 5): ((10, 129, 10, 158), (10, 129, 10, 129)), (10, 6): ((10, 130, 10, 158), (10, 130, 10, 130)),
              (10, 7): ((10, 119, 10, 145), (10, 119, 10, 119)), (10, 8): ((10, 121, 10, 148), (10, 121, 10, 121)),
              (10, 9): ((10, 126, 10, 154), (10, 126, 10, 126)), (11, 2): ((11, 51, 7, 51), (11, 51, 10, 51)),
              (11, 3): ((11, 136, 11, 166), (11, 136, 11, 136)), (11, 4): ((11, 142, 11, 173), (11, 142, 11, 142)),
              (11, 5): ((11, 140, 11, 172), (11, None, 11, 140)), (11, 6): ((11, 133, 11, 163), (11, 133, 11, 133)),
              (12, 1): ((12, 12, 8, 24), (13, 12, 11, 20)), (12, 2): ((12, 59, 8, 59), (13, 59, 11, 59)),
              (20, 1): ((20, 124, 13, 151), None), (20, 2): ((20, 68, 16, 68), (21, 68, 21, 68)),
              (21, 1): ((21, 130, 13, 159), (22, 130, 22, 130)), (27, 1): ((27, 12, 12, 66), (29, 12, 12, 52)),
              (32, 1): ((32, 12, 11, 81), (34, 12, 1, 52)), (33, 1): ((33, 206, 20, 252), (35, 206, 35, 206)),
              (43, 1): ((43, 255, 27, 255), (46, 255, 46, 255))}
    for (v, n), rs in shapes.items():
        for k, r in enumerate(rs):
            if r:
                t = fam.two[g("two", v, n)].tables[k]
                got = (t[0], t[63] if r[1] is not None else None, min(t), max(t))
                check(got == r, "10-80: %d/%d table %d shape %s" % (v, n, k, got))
    a, b = fam.two[g("two", 12, 1)], fam.two[g("two", 12, 2)]
    check(a.tables[0][:28] == b.tables[0][:28] and a.tables[1][:12] == b.tables[1][:12]
          and a.tables[1][12] != b.tables[1][12], "10-80: group 12 agreement")
    telling = {(10, 3): ([10, 14, 15, 17, 15, 12, 20, 17], [10, 22, 22, 30, 26, 30, 58, 32]),
               (11, 2): ([11, 7, 7, 7, 8, 7, 11, 8], [11, 10, 10, 11, 13, 11, 14, 12]),
               (12, 1): ([12, 8, 8, 8, 9, 8, 12, 9], [13, 11, 11, 13, 14, 13, 16, 14]),
               (20, 2): ([20, 16, 16, 25, 18, 25, 39, 23], [21, 25, 25, 34, 22, 34, 40, 24]),
               (27, 1): ([27, 26, 26, 41, 29, 41, 65, 38], [29, 41, 41, 52, 38, 52, 34, 24]),
               (32, 1): ([32, 33, 33, 51, 36, 51, 81, 48], [34, 51, 51, 52, 38, 41, 34, 24]),
               (33, 1): ([33, 22, 25, 29, 25, 20, 33, 29], [35, 37, 37, 50, 43, 50, 98, 54]),
               (43, 1): ([43, 29, 32, 38, 32, 27, 43, 38], [46, 48, 48, 65, 57, 65, 127, 70])}
    for (v, n), (b0, b1) in telling.items():
        e = fam.two[g("two", v, n)]
        check(e.tables[0][:8] == b0 and e.tables[1][:8] == b1, "10-80: telling row %d/%d" % (v, n))
    q70 = [quality_table(70, LUM), quality_table(70, CHROMA)]
    e2 = fam.two[g("two", 10, 2)]
    check(e2.tables[0][10] == 10 and e2.tables[0][43] == 32 and e2.tables[1][9] == 12
          and [i for i in range(64) if e2.tables[0][i] != q70[0][i]] == [10, 43]
          and [i for i in range(64) if e2.tables[1][i] != q70[1][i]] == [9], "10-80: entry 10/2")
    c60 = quality_table(60, CHROMA)
    check(fam.two[g("two", 13, 2)].tables[1] == [50 if i >= 14 and x == 79 else x for i, x in enumerate(c60)]
          and c60[10] == 79, "10-80: entry 13/2")
    reachable_checks(fam)
    expect(fam, State(132, q70), ("two", g("two", 10, 1), None), 25, "q70")
    expect(fam, State(132, [with_values(q70[0], {10: 10}), q70[1]]), ("two", g("two", 10, 1), None), 10, "q70 pos10")
    for v in (33, 80):
        expect(fam, State(132, [[v, 1], [v, 1]], two_filled=1), ("two", g("two", v, 1), None), 25, "filled %d" % v)
    expect(fam, State(132, [[33], [36]]), None, None, "33 strict")
    e32 = fam.two[g("two", 32, 1)]
    for filled in (0, 1):
        expect(fam, State(132, [e32.tables[0], [33]], two_filled=filled), ("two", g("two", 32, 1), None), 25, "32")
        expect(fam, State(132, e32.tables, two_filled=filled), None, None, "32 own table 1")
    expect(fam, State(132, [[11, 200], [11, 200]]), ("two", g("two", 11, 2), None), 1, "v11 len 1")
    expect(fam, State(132, [[14], [15]]), None, None, "two-table 14")
    for v in (13, 20, 21, 27, 32, 33, 43, 50, 80):
        expect(fam, State(197, [[v]] * 3, three_filled=1), None, None, "197 v%d" % v)
    expect(fam, State(197, [[10, 200], [10, 200], q70[1]], three_filled=1), ("three", 0, None), 25, "197 P2")
    expect(fam, State(197, [quality_table(67, LUM)] + [quality_table(67, CHROMA)] * 2),
           ("three", g("three", 11, 1), None), 25, "q67 triple")
    expect(fam, State(67, [fam.two[g("two", 20, 1)].tables[0]], index=0), ("two", g("two", 20, 1), 0), 25, "20 pin")
    expect(fam, State(67, [q70[0]], index=0), ("two", g("two", 10, 1), 0), 25, "q70 lum one-table")
    expect(fam, State(67, [[10], q70[1]], index=1), ("two", g("two", 10, 1), 1), 25, "q70 chroma one-table")
    expect(fam, State(67, [[12], [12], quality_table(61, CHROMA)], index=2), ("three", g("three", 12, 1), 1), 25,
           "q61 index 2")
    expect(fam, State(67, [[13], [13], c60], index=2), None, None, "index 2 v13")


# --------------------------------------------------------------------------------------------------
# Output.

def cxx_bytes(seg, indent):
    lines = []
    for start in range(0, len(seg), 20):
        lines.append(indent + " ".join("%d," % x for x in seg[start:start + 20]))
    return "\n".join(lines)


def emit(families):
    out = ["// Generated by tools/gen_quant_tables.py from the Annex K tables of ITU-T T.81 - do not edit.",
           "// clang-format off",
           '#include "quant/QuantCatalogue.h"',
           "",
           "namespace lumivex::quant {",
           "namespace {",
           ""]
    for fam in families:
        stem = fam.cxx_name[1:]
        out.append("// %s: %d two-table and %d three-table segments, %d bytes." % (
            fam.class_name, len(fam.two), len(fam.three), fam.byte_count()))
        for kind, entries, size in (("Two", fam.two, 134), ("Three", fam.three, 199)):
            if not entries:
                continue
            out.append("const uint8_t k%s%s[%d][%d] = {" % (stem, kind, len(entries), size))
            for i, e in enumerate(entries):
                label = ("group %d, " % e.tables[0][0] if fam.grouped else "") + e.note
                out.append("    // %d: %s" % (i + 1, label))
                out.append("    {")
                out.append(cxx_bytes(e.segment(), "        "))
                out.append("    },")
            out.append("};")
        out.append("const uint8_t k%sTwoRules[%d] = {%s};" % (
            stem, len(fam.two), ", ".join("0x%02X" % e.rule for e in fam.two)))
        out.append("")
    out.append("} // namespace")
    out.append("")
    for fam in families:
        stem = fam.cxx_name[1:]
        three = "k%sThree" % stem if fam.three else "nullptr"
        out.append("const FamilyCatalogue %s = {k%sTwo, k%sTwoRules, %d, %s, %d, %s};" % (
            fam.cxx_name, stem, stem, len(fam.two), three, len(fam.three), "true" if fam.grouped else "false"))
    out.append("")
    out.append("} // namespace lumivex::quant")
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=os.path.join(here, "..", "quant", "QuantCatalogueData.cpp"))
    args = parser.parse_args()

    builders = ((family_first_value_1, check_first_value_1), (family_first_value_2, check_first_value_2),
                (family_first_values_3_to_5, check_first_values_3_to_5),
                (family_first_values_6_to_18, check_first_values_6_to_18),
                (family_first_values_10_to_80, check_first_values_10_to_80))
    families = []
    for build, verify in builders:
        fam = build()
        verify(fam)
        families.append(fam)
    expected_bytes = {"Quantization_StandardTables": 8771, "Quantization_standard_02": 3683,
                      "Quantization_standard_3_4_5": 15821, "Quantization_standard_6_8_9_10_12": 8227,
                      "Quantization_standard_15_21_50_others": 4881}
    for fam in families:
        check(fam.byte_count() == expected_bytes[fam.class_name], "%s: %d bytes" % (fam.class_name, fam.byte_count()))
    if FAILURES:
        for f in FAILURES:
            print("check failed: " + f, file=sys.stderr)
        return 1
    text = emit(families)
    with open(args.output, "w", newline="\n") as f:
        f.write(text)
    for fam in families:
        print("%s: %d two-table + %d three-table entries, %d distinct, %d bytes" % (
            fam.class_name, len(fam.two), len(fam.three), distinct_count(fam), fam.byte_count()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
