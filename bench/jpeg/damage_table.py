#!/usr/bin/env python3
"""Damages healthy JPEGs in set ways, repairs them with repair-run and counts what came out.

Builds (once, cached in the corpus folder) photos with cjpeg at camera sizes and qualities: Exif
thumbnails with and without their own JFIF APP0 (exiftool, with the maker notes of a real camera file),
Exif segments that hold a thumbnail and a preview placed by a maker note (Nikon's, Minolta's, or one of
tags the program does not know), APP1 bodies that end in FF D8 before the photo's tables, JFXX thumbnails
in APP0, a combined two-table DQT segment, a custom table of forty 1s going on to 2s and 3s, restart
intervals (of MCU rows, of one and of four MCUs, baseline and progressive), progressive and optimised
scans, and an image appended behind the photo with a multi-picture index in APP2; the real JPEGs of the
project's test data join them. Each is damaged in every way that applies to it, all damaged files of one kind are repaired in one
repair-run, and each photo output is decoded with djpeg and compared with the healthy photo:

  pixel-exact        the output decodes to the healthy photo's pixels
  thumbnail-instead  the output is an image embedded in the file (an Exif or JFXX thumbnail, the appended
                     image), by its pixels or its size
  other              the output decodes to something else (a partial or damaged picture); "grey bottom"
                     when its last rows are of one colour, as where the decoder ran out of data
  listed, not decodable  the row lists an output that djpeg cannot decode
  failed             the row failed (status 2)
  no photo, not failed   the row did not fail but lists no photo: status 3 (no output), or status 5
                     with thumbnails only
  repaired, under 30 dB  of the rows that list a photo that is not pixel-exact (other, thumbnail-instead),
                     those whose photo is under 30 dB from the healthy one (PSNR): noise called repaired
  stopped or not listed  status 1, or no row for the file at all (a column only when it happens)

The header damages work on the photo's header: from the SOI to the end of the photo's first SOS
segment, the segments walked by their lengths (so an Exif thumbnail's own tables inside APP1 are not
touched). "16 header bits flipped" picks its 16 distinct bits in the whole of that header, APP
segments included, as a damaged header comes: most of them land in the Exif data of a camera file.
The bits are drawn from a random generator seeded with the file's SHA-1, so a file is damaged the same
way on every run. The one-bit damages of a Huffman table (a symbol, a code count) make three copies of
each photo, each with a bit of its own; a later table of a progressive photo is lost in three ways (moved
behind the scans, its marker FF FE, its marker FE C4); a bit of the scan data is flipped at 10, 50 and
90 % of it.

The restart marker damages walk the whole stream (segments by their lengths, each scan's data up to the
next marker that is neither FF 00 nor a restart marker) and renumber a marker (its number plus 3, mod 8),
delete it (its 2 bytes cut out) or frame it with 3 bytes of seeded junk on each side: one of the first two
of a scan, the middle one of the file, many of them. The DRI damages flip the low bit of the header's
restart interval, cut the header's DRI segment out, or put one of interval 4 into a 640x480 photo that has
none. A progressive photo is cut right behind a DHT segment between its scans, and one bit of a table in
such a segment is flipped (symbols, code counts; three copies each, seeded).

More damages: the file cut inside its metadata (at 25, 50, 75 and 99 % of the way from the first image
embedded before the frame to the frame header), and inside and around the second image embedded in its
APP segments (its tables, 25 and 75 % of its scan data, behind its EOI, between the two images, behind its
segment, inside the next); the photo's image data (from behind its first SOS segment to its EOI)
replaced from 0, 10 and 50 % on by another corpus photo's of the same kind and other tables, or by random
bytes from 0 %; an AC symbol made a copy of another symbol of its table by one bit (in the header's
tables, in a table between progressive scans); one code of a table moved to the next length, the table
still a sound prefix code; a progressive photo without its header's DHT segments; the middle restart
marker renumbered by +1, -1, +2 and -2, every 100th renumbered or deleted, 1000 renumbered at random;
FF D0 put where the data of a scan with markers begins, or the scan's first marker written twice (the
first such scan, and in a progressive photo the middle one too); 3 bytes of seeded junk before each of
the first 1000 markers; every marker deleted. The last two rows also take four 24 MP photos with restart
markers of their own (baseline with the standard tables and an interval of 64 MCUs, optimised with one of
32, 4:4:4 with one of 128, progressive with one of two MCU rows). For the two metadata cuts and the two
data damages, "thumbnail listed" counts, among the copies whose first embedded image is whole, those that
list it as a thumbnail output (..._[T1]...). The restart and DRI rows add the peak memory of the
repair-run of the row (and of each older runner's), by GNU time (/usr/bin/time), and its cost in djpeg
decodes (below).

--before [NAME=]RUNNER (more than once for several) runs an older repair-run on the same damaged files
and adds, for each, its pixel-exact / other (grey bottom or not) / failed counts, the files it listed with a
photo that the runner measured fails (status 2 or no photo) and those it gave back pixel-exact that the
runner measured does not; --list marks them, and names the older runner's outcome wherever it differs.

Usage:
  damage_table.py REPAIR_RUN [--corpus DIR] [--only DAMAGE,...] [--list] [--own-sample]
                  [--before [NAME=]RUNNER ...] [--camera-photos DIR ...] [--cmyk-photos DIR] [--jobs N]
  damage_table.py REPAIR_RUN --qualities      # valid.1.jpeg re-encoded at libjpeg qualities 1..100
  damage_table.py REPAIR_RUN --sample         # sample repair: damaged photo plus a healthy same-camera one
  damage_table.py REPAIR_RUN --wrong-sample   # photos with SOF and DHT zeroed (whole and cut at 70 %),
                                              # samples from another device and their own originals

--own-sample repairs every damaged file that did not come out pixel-exact once more, alone, with its own
healthy original as the sample (repair-run --sample ORIGINAL), and adds a column: how many of those
came out pixel-exact. With --before it does the same with each older runner, and counts the files that it
gives back pixel-exact, with the sample or without, and this runner does not, with the sample or without
("own sample: pixel-exact before, not now"). --list prints each file's outcome and row status on stderr
(and with --own-sample the outcome of the second repair, and an older runner's where it differs).

Needs cjpeg and djpeg (libjpeg-turbo-progs), exiftool (libimage-exiftool-perl) and, for the dB column,
numpy (python3-numpy; run it with Debian's /usr/bin/python3).

Rows of damages that leave a table no decoder takes or put data that is not the photo's behind its header
(ADDED_DAMAGES): a DC symbol made 16 or more in an entry the data never uses (dcunused; the corpus and
photos whose tables were made for a larger picture), 4:4:4 optimised photos with one symbol bit flipped
(opt444bit), another photo's image data written with the same tables from 0, 10 and 50 % on (sametables;
pairs of photos built for it) and behind the photo's own EOI (sametableseoi), zero bytes to the file's end
(zerodata) and random bytes (randomfrom) from 0, 10 and 50 %. Every row gets two columns more (and one
each for every --before runner): the listed outputs djpeg refuses outright (photo and thumbnails), and,
where the damage has a position, how many listed photos are more than 0.5 dB (PSNR against the healthy
photo) worse than the honest cut: the damaged file's header and the photo's own data up to the damage,
then FF D9, as djpeg decodes it.

Every row also counts, for this runner and each --before runner, the copies whose listed photo is not the
photo's: of another size than the healthy photo, or under 15 dB (PSNR) from it ("not the photo's, listed",
k of the n copies that list a photo; a listed photo djpeg cannot decode is counted in its own column).

The cam rows take real photos instead of the corpus: the JPEGs of --camera-photos DIR (more than once for
several; by default ../shared/testdata/camera-jpeg and ../shared/testdata/camera-jpeg-makes beside the
project: photos of cameras, phones and scanners of many makes, 60x60 to 3264x2448, 4:2:0, 4:2:2 and 4:4:4,
most with an Exif thumbnail) and the real JPEGs of the test data, those that djpeg decodes without a word
and that hold 16 MCUs or more. camother puts behind the photo's header (up to the end of its first SOS
segment) another of these photos' image data from its first byte to its EOI: a copy for every other photo
of the same size, and for 4 photos of another size drawn with a generator seeded with the file's SHA-1
(every pair would be thousands of copies); a row to each of three groups: other size, other sampling (the
same size, other sampling factors) and same size and sampling. camzeroeoi zeroes the image data from its
first byte and keeps the EOI (the same length), camzero zeroes it to the file's end, camzeromid zeroes 64 KiB (a
quarter of the data where less) in its middle; camrandom writes seeded random bytes over the image data,
the EOI kept. camspliced keeps the photo's own data to 30 and to 60 % of it, then another photo's data
from 40 % of that photo's data on (not right behind an FF) up to the file's length (a photo whose data
from there on is too short is not drawn; where none is long enough, no copy); its honest cut (the own
data, then FF D9) is counted with a margin of 1 dB. camsymcopy and camsymbit are symbolcopy and the six
one-bit copies of opt444bit on these photos, camheaderbits and camhuffxor headerbits and huffxor. --list
names the other photo of each camother and camspliced copy.

Rows of restart markers on real photos and what a damaged big progressive photo costs (keys rst..., so the
peak memory and cost columns apply): rstcamstray takes a restart copy of each cam row photo, made in memory by
jpegtran -restart N -copy all (a lossless rewrite: the healthy photo's pixels stay the reference; a copy that
djpeg does not decode to them is left out), N by the photo's place among them: 1B, 2B, 4B, 8B, 1 and 2 MCU
rows in turn, progressive (jpegtran -progressive) for the photos whose place mod 4 is 1 or 2, the next
shorter N where the copy would hold fewer than 100 markers; it puts seeded random bytes that are never FF
right before markers: 8, 16 and 32 before every 100th, 16 before every 10th (four copies). rstcamstrayff00 takes
the same restart copies and puts seeded stray bytes that hold FF 00 pairs (stuffed zeros, which decoders skip
as data up to the marker) right before markers: 16 holding two pairs before every 10th, 16 holding one before
every 100th (two copies); rstcamstraycopy puts 64 bytes copied from the scan's own data (from a seeded place,
no marker among them, FF only in FF 00 pairs) right before every 10th marker; rstcamlostrun cuts 8 and 16
markers in a row out of them, from the third of their markers and from the middle one (four copies: the
marker behind such a run carries the number due). rstcamlostall takes progressive
copies of the cam row photos whose copy with a marker every 4 blocks holds more than 65,536 markers, one with
a marker behind every block and one every 4 blocks (-progressive -restart 1B, 4B), and cuts every marker out.
rstbigbit takes a 24 MP (6000x4000) progressive photo of real photos' pixels (cjpeg -quality 90
-progressive, no restart markers; a grid of crops of the cam row photos of the first camera folder of
2000x1334 or more, made once into the corpus folder's restart24mp) and flips one bit of its last scan's
data, a bit djpeg sees ("Corrupt JPEG data"; the first of seeded tries in the middle half of that data);
rstbigdht is the same with each DHT segment (each stands right before its scan) written 2,000 times in a row.

Every restart row (rst..., dri...) shows the peak memory of each runner's run and its cost in djpeg decodes:
the run's CPU time (user + system, by GNU time: /usr/bin/time -f) over djpeg's CPU time to decode each of the
row's damaged files once (djpeg -outfile /dev/null, the files one after another in one shell, timed the same
way); "djpeg CPU s" gives that time. The new rows run each runner several times and take the least CPU time
(the outcomes and peak memory of the last run): rstcamstray, rstcamstrayff00, rstcamstraycopy, rstcamlostrun
and rstcamlostall 3 times, rstbigbit and rstbigdht (one file of about a second) 5 times; the other restart
rows one run each. djpeg's pass, whose time spreads wider, is made three times as often (3 for the other
restart rows), its least time taken.

Rows judged against a reference of their own, on the cam row photos, repaired in chunks by --jobs N
repair-run processes at a time (default: the machine's cores), each chunk in a work folder of its own for
each runner, every output decoded once. Their copies are made once into the corpus folder (cam-rows/KEY,
with a list copies.tsv; made anew when the photos or the way they are made change). camcut cuts each
photo at 5, 20, 50 and 80 % of its image data, no EOI (a cut right behind an FF moves back one byte), and
judges the output against djpeg's decode of the cut file itself (a copy djpeg cannot decode, a cut inside a
DHT segment between progressive scans, is left out). camprogbit takes a progressive copy of each photo
(jpegtran -copy all -progressive, cached in cam-rows/progressive) and flips one bit in a symbol of a table of
a DHT segment between scans, in one of its code counts, or in the data of a scan after the first (three
copies each, seeded with the copy's SHA-1), judged against the healthy progressive copy. camsymcopyall makes
every one-bit flip of a symbol of an AC table of the header that makes it another symbol of that table, in
the photos whose header holds a table that is not one of the four cjpeg writes for a colour image (all
their AC tables), judged against the healthy photo, and counts the photos listed worse than the file as it
stands (as symcopycost, below); it runs only when --only names it. Each row counts, for
this runner and each --before runner: pixel-exact, other (and under 30 dB, and the median dB of other),
failed, and "listed before, failed now", "pixel-exact before, not now"; camcut is given by cut (5, 20, 50,
80 %) and camprogbit by kind (symbol, count, data), each with a row for all. --list prints the files whose
outcomes differ between runners, and those listed under 30 dB by any runner.

More rows of that kind. camframebit flips bit 9 of the frame header's height, and of its width (XOR 0x200 of
the 16-bit value; two copies a photo), judged against the healthy photo, and counts the photos listed at
another size than the photo's. camscanhead takes the progressive copies of camprogbit and flips one bit of one
scan header: every bit of Ss, of Se and of Ah/Al of every scan header, and a third of the bits of the
components' table selector bytes (Td, Ta; drawn seeded with the copy's SHA-1): 20,243 copies of the 73 photos,
where every bit would make 25,696, well over 20 minutes for three runners; judged against the healthy
progressive copy; it runs only when --only names it, and is given by field (Ss, Se, Ah/Al, table selectors).
strayall (named only) puts 16 and 32 seeded random bytes that are never FF right before every restart marker
of a 4608x3456 progressive photo with a marker every 4 blocks (cjpeg -quality 90 -sample 2x1 -progressive
-restart 4B of a mosaic of real photos' pixels, 1536x1152 crops of the first camera folder's photos, made once
into the corpus folder's restart24mp: 435,446 markers) and of the progressive restart copies (jpegtran
-progressive -restart 4B, as rstcamlostall makes them) of the largest photo (in pixels) of each camera folder;
it counts the restart markers of each listed photo against the input's. symcopycost (named only) takes an
8000x6000 baseline photo with grain (the photo-like picture plus seeded Gaussian noise of 6 levels, cjpeg
-quality 90 -optimize: tables of its own, made once into the corpus folder's added-photos) and makes one-entry
symbol copies of its AC tables (as camsymcopyall): of each AC table the 8 copies whose entry has the longest
code (the rare ones) and 16 drawn (seeded) among the rest; for each copy the PSNR of the damaged file as it
stands (its own djpeg decode) against the healthy photo, and the photos listed more than 0.05 dB under it
("worse than as it stands"). These two rows repair each copy alone, 3 times with each runner, and give its
cost in djpeg decodes: the least CPU time (user + system, GNU time) of its runs over djpeg's least CPU time to
decode the healthy photo (of 9 runs); the median and the worst, how many cost over 6 decodes, the peak memory;
under the table a line a runner names its worst copy and each copy worse than as it stands. A row that runs in
parallel repairs its copies alone too with --own-sample: every copy a runner does not give back pixel-exact,
with the photo's healthy original as the sample, and counts, for each older runner, the copies it gives back
pixel-exact with or without the sample that this one does not.

cmyk takes the 4-colour photos of --cmyk-photos DIR (by default ../shared/testdata/camera-jpeg-cmyk beside the
project: 4 components, an Adobe APP14 segment with colour transform 2) as they are and with their SOI zeroed,
judged against djpeg's decode of the photo: djpeg writes such a photo as RGB converted from the CMYK that
the Adobe segment's transform gives, so that an output that lost the segment decodes, but to other colours.
camzerostart zeroes the first 64, 512 and 1024 bytes of every cam row photo and of the 4-colour photos,
judged against the healthy photo: pixel-exact, other, failed, or thumbnail-instead (the listed photo is an
image embedded in the file, by its pixels or its size); "thumbnail listed" counts, of the copies whose first
embedded image is whole, those that list it as a thumbnail (..._[T1]...), and "photo listed as a thumbnail"
the copies that list a thumbnail of the photo's own size. The notes of --list say where the first embedded
image lies and whether the APP1 body ends in FF D8 (the photo's own stream whole behind the zeroed bytes).
"""
import argparse
import concurrent.futures
import hashlib
import math
import os
import random
import re
import resource
import shutil
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TESTDATA = os.path.join(ROOT, "tests", "data")
SOURCE_PICTURE = os.path.join(TESTDATA, "gdk-pixbuf-tests", "valid.1.jpeg")
EXIF_SOURCE = os.path.join(TESTDATA, "exiftool", "Canon1DmkIII.jpg")
WORKERS = 3


# ---------------------------------------------------------------- bytes


def be16(data, at):
    return data[at] << 8 | data[at + 1]


def segments(jpeg):
    """(position, marker code, length field) of the header segments up to and including the first SOS."""
    out = []
    p = 2
    while p + 4 <= len(jpeg) and jpeg[p] == 0xFF:
        code, length = jpeg[p + 1], be16(jpeg, p + 2)
        out.append((p, code, length))
        if code == 0xDA:
            break
        p += 2 + length
    return out


def segment(code, payload):
    return bytes([0xFF, code]) + struct.pack(">H", len(payload) + 2) + payload


def without_app0(jpeg):
    segs = segments(jpeg)
    if segs and segs[0][1] == 0xE0:
        return jpeg[:2] + jpeg[2 + 2 + segs[0][2]:]
    return jpeg


def decode(path_or_bytes):
    """djpeg's pixels as (width, height, sha1, grey bottom), or None when it does not decode. djpeg exits
    with 2 after warnings (a picture it decoded all the same); "grey bottom" says that the last rows are
    all of one colour, as where the decoder ran out of data."""
    if isinstance(path_or_bytes, bytes):
        proc = subprocess.run(["djpeg", "-ppm"], input=path_or_bytes, capture_output=True)
    else:
        proc = subprocess.run(["djpeg", "-ppm", path_or_bytes], capture_output=True)
    out = proc.stdout
    if proc.returncode not in (0, 2) or not out.startswith(b"P6"):
        return None
    header = out.split(b"\n", 3)
    width, height = (int(v) for v in header[1].split())
    pixels = header[3]
    if len(pixels) != width * height * 3:
        return None
    band = pixels[-width * 3 * max(1, height // 20):]
    grey_bottom = height >= 8 and band == band[:3] * (len(band) // 3)
    return width, height, hashlib.sha1(out).hexdigest(), grey_bottom


def frame_size(path):
    """Width and height a JPEG declares in its first frame header (djpeg -dct int is not needed)."""
    data = open(path, "rb").read()
    p = 2
    while p + 9 < len(data):
        if data[p] == 0xFF and data[p + 1] in (0xC0, 0xC1, 0xC2) and be16(data, p + 2) >= 11:
            return be16(data, p + 7), be16(data, p + 5)
        p += 1
    return None


# ---------------------------------------------------------------- pictures


def source_rows():
    ppm = subprocess.run(["djpeg", "-ppm", SOURCE_PICTURE], capture_output=True, check=True).stdout
    parts = ppm.split(b"\n", 3)
    width, height = (int(v) for v in parts[1].split())
    pixels = parts[3]
    return width, height, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


_SOURCE = None


def make_ppm(path, width, height, seed):
    """A photo-like picture: the sample photo scaled to the size, each row lightly shifted in tone, and
    columns swapped in blocks, so that every size compresses like a photo."""
    global _SOURCE
    if _SOURCE is None:
        _SOURCE = source_rows()
    sw, sh, rows = _SOURCE
    rnd = random.Random(seed)
    columns = [x * sw // width for x in range(width)]
    index = []
    for x in columns:
        index.extend((3 * x, 3 * x + 1, 3 * x + 2))
    expanded = {}
    tables = []
    for k in range(16):
        tables.append(bytes(min(255, max(0, v + k - 8)) for v in range(256)))
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        for y in range(height):
            sy = (y * sh // height + seed) % sh
            row = expanded.get(sy)
            if row is None:
                src = rows[sy]
                row = expanded[sy] = bytes(src[i] for i in index)
            f.write(row.translate(tables[(y * 7 + rnd.randrange(4)) % 16]))


def cjpeg(ppm, out, options):
    with open(out, "wb") as f:
        subprocess.run(["cjpeg"] + options + [ppm], stdout=f, check=True)


def exiftool(args, path):
    subprocess.run(["exiftool", "-q", "-q", "-overwrite_original"] + args + [path], check=True)


def combined_dqt(jpeg):
    """The file with its consecutive one-table DQT segments merged into one, as many cameras write it."""
    dqts = [s for s in segments(jpeg) if s[1] == 0xDB and s[2] == 67]
    if len(dqts) < 2 or any(a[0] + 69 != b[0] for a, b in zip(dqts, dqts[1:])):
        return jpeg
    payload = b"".join(jpeg[p + 4:p + 69] for p, _, _ in dqts)
    return jpeg[:dqts[0][0]] + segment(0xDB, payload) + jpeg[dqts[-1][0] + 69:]


def app1_ending_in_soi(jpeg):
    """The file with FF D8 added at the end of its APP1 body, right before the segment behind it, as some
    cameras write it."""
    for p, code, length in segments(jpeg):
        if code == 0xE1:
            end = p + 2 + length
            return jpeg[:p + 2] + struct.pack(">H", length + 2) + jpeg[p + 4:end] + b"\xff\xd8" + jpeg[end:]
    return jpeg


def with_jfxx_thumbnail(jpeg, thumbnail):
    """SOI, the photo's JFIF APP0, an APP0 JFXX extension holding a JPEG thumbnail, then the rest."""
    segs = segments(jpeg)
    assert segs[0][1] == 0xE0
    end = 2 + 2 + segs[0][2]
    jfxx = segment(0xE0, b"JFXX\0\x10" + thumbnail)
    return jpeg[:end] + jfxx + jpeg[end:]


def with_appended_image(jpeg, appended):
    """The photo with an APP2 multi-picture index right after its APP1 (or SOI) and `appended` behind
    its EOI; the index names both images."""
    segs = segments(jpeg)
    insert = 2
    for p, code, length in segs:
        if code in (0xE0, 0xE1):
            insert = p + 2 + length
    entries_at = 8 + 2 + 3 * 12 + 4  # TIFF header, count, three entries, next IFD

    def mpf(main_size, appended_offset):
        tiff = b"MM\0*" + struct.pack(">I", 8)
        tiff += struct.pack(">H", 3)
        tiff += struct.pack(">HHI", 0xB000, 7, 4) + b"0100"
        tiff += struct.pack(">HHII", 0xB001, 4, 1, 2)
        tiff += struct.pack(">HHII", 0xB002, 7, 32, entries_at)
        tiff += struct.pack(">I", 0)
        tiff += struct.pack(">IIIHH", 0x20030000, main_size, 0, 0, 0)
        tiff += struct.pack(">IIIHH", 0x00000000, len(appended), appended_offset, 0, 0)
        return segment(0xE2, b"MPF\0" + tiff)

    probe = mpf(0, 0)
    main_size = len(jpeg) + len(probe)
    tiff_at = insert + 4 + 4  # marker, length, "MPF\0"
    app2 = mpf(main_size, main_size - tiff_at)
    return jpeg[:insert] + app2 + jpeg[insert:] + appended


FORTY_ONES = " ".join(["1"] * 40 + ["2"] * 14 + ["3"] * 10)


def forty_ones_table_file(path):
    # cjpeg takes tables in natural order; the zigzag order of the file then starts with the 1s too only
    # when the natural-order table is laid out along the zigzag. Write it in zigzag order's positions.
    zigzag = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20,
              13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52,
              45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]
    values = [int(v) for v in FORTY_ONES.split()]
    natural = [0] * 64
    for k, pos in enumerate(zigzag):
        natural[pos] = values[k]
    text = "\n".join(" ".join(str(natural[r * 8 + c]) for c in range(8)) for r in range(8))
    with open(path, "w") as f:
        f.write(text + "\n\n" + text + "\n")


# ---------------------------------------------------------------- corpus


class Entry:
    def __init__(self, name, path, embedded):
        self.name = name
        self.path = path
        self.embedded = embedded  # the images embedded in the file (thumbnails, appended image): paths or bytes


def build_corpus(root):
    """Builds the photos into root (once) and returns the entries."""
    os.makedirs(root, exist_ok=True)
    made = os.path.join(root, "photos")
    parts = os.path.join(root, "parts")
    os.makedirs(made, exist_ok=True)
    os.makedirs(parts, exist_ok=True)
    entries = []

    def ppm(width, height, seed):
        return cached_picture(root, width, height, seed)

    def jpeg(width, height, seed, options, tag):
        path = os.path.join(parts, "j%dx%d_%d_%s.jpg" % (width, height, seed, tag))
        if not os.path.exists(path):
            cjpeg(ppm(width, height, seed), path, options)
        return path

    def add(name, build, embedded=()):
        path = os.path.join(made, name + ".jpg")
        if not os.path.exists(path):
            data = build()
            with open(path + ".tmp", "wb") as f:
                f.write(data)
            os.replace(path + ".tmp", path)
        entries.append(Entry(name, path, list(embedded)))

    def read(path):
        return open(path, "rb").read()

    def exif_photo(width, height, quality, thumb_size, jfif_thumbnail, options=(), seed=1, extra=None):
        thumb_w, thumb_h = thumb_size
        thumb = jpeg(thumb_w, thumb_h, seed + 50, ["-quality", "75"], "q75")
        thumb_bytes = read(thumb) if jfif_thumbnail else without_app0(read(thumb))
        thumb_path = os.path.join(parts, "t%dx%d_%d_%s.jpg" % (thumb_w, thumb_h, seed, "jfif" if jfif_thumbnail
                                                               else "bare"))
        with open(thumb_path, "wb") as f:
            f.write(thumb_bytes)
        tag = "q%d_%s" % (quality, hashlib.sha1(" ".join(options).encode()).hexdigest()[:8])
        main = jpeg(width, height, seed, ["-quality", str(quality)] + list(options), tag)

        def build():
            tmp = os.path.join(parts, "building.jpg")
            with open(tmp, "wb") as f:
                f.write(without_app0(read(main)))
            exiftool(["-TagsFromFile", EXIF_SOURCE, "-all:all", "-ThumbnailImage<=" + thumb_path], tmp)
            data = read(tmp)
            os.remove(tmp)
            return extra(data) if extra else data

        return build, [thumb_path]

    # Exif photos at camera sizes and qualities, 160x120 thumbnails, some with their own JFIF APP0.
    sizes = [(150, 91), (640, 480), (1600, 1200), (3000, 2000), (4000, 3000)]
    for width, height in sizes:
        for quality in (75, 90, 98):
            for jfif in (False, True):
                name = "exif_%dx%d_q%d_%s" % (width, height, quality, "jfifthumb" if jfif else "barethumb")
                build, embedded = exif_photo(width, height, quality, (160, 120), jfif,
                                             seed=width % 7 + quality % 5)
                add(name, build, embedded)
    # A 150x91 photo whose 160x94 thumbnail is larger than itself.
    build, embedded = exif_photo(150, 91, 85, (160, 94), False, seed=3)
    add("exif_150x91_q85_thumb160x94", build, embedded)
    # An APP1 body that ends in FF D8 right before the photo's first table.
    for width, height in ((150, 91), (3000, 2000)):
        build, embedded = exif_photo(width, height, 85, (160, 120), False, seed=3, extra=app1_ending_in_soi)
        add("exif_%dx%d_q85_app1ffd8" % (width, height), build, embedded)
    # 24 MP with a combined DQT segment and with the encoder's two segments.
    for combined in (False, True):
        build, embedded = exif_photo(6000, 4000, 92, (160, 107), False, seed=2,
                                     extra=combined_dqt if combined else None)
        add("exif_6000x4000_q92_%s" % ("onedqt" if combined else "twodqt"), build, embedded)
    # Scan variants.
    for options, tag in ((["-progressive"], "progressive"), (["-optimize"], "optimized"),
                         (["-sample", "1x1"], "444"), (["-restart", "1"], "restart")):
        build, embedded = exif_photo(1600, 1200, 88, (160, 120), False, options, seed=4)
        add("exif_1600x1200_q88_%s" % tag, build, embedded)
    # Restart intervals of one MCU row in every scan of a progressive photo, of one and of four MCUs in
    # baseline photos, and of one MCU in every scan of a small progressive photo (about 26000 markers).
    for (width, height), options, tag in (
            ((1600, 1200), ["-progressive", "-restart", "1"], "progressiverestart"),
            ((640, 480), ["-restart", "1B"], "restart1b"),
            ((1600, 1200), ["-restart", "4B"], "restart4b"),
            ((640, 480), ["-progressive", "-restart", "1B"], "progressiverestart1b")):
        build, embedded = exif_photo(width, height, 88, (160, 120), False, options, seed=4)
        add("exif_%dx%d_q88_%s" % (width, height, tag), build, embedded)
    # Tables made for the image, as most cameras and editors write them: sizes, qualities, 4:4:4, restart
    # intervals, progressive.
    for (width, height), quality, options, tag in (
            ((640, 480), 75, ["-optimize"], "optimized"), ((640, 480), 92, ["-optimize"], "optimized"),
            ((1600, 1200), 95, ["-optimize", "-sample", "1x1"], "optimized444"),
            ((3000, 2000), 90, ["-optimize"], "optimized"), ((3000, 2000), 80, ["-optimize", "-restart", "2"],
                                                            "optimizedrestart"),
            ((640, 480), 85, ["-progressive"], "progressive"), ((3000, 2000), 90, ["-progressive"], "progressive")):
        build, embedded = exif_photo(width, height, quality, (160, 120), False, options, seed=5)
        add("exif_%dx%d_q%d_%s" % (width, height, quality, tag), build, embedded)
    # JFXX thumbnails in APP0, larger than an 8x8 photo and smaller than a large one.
    for width, height in ((8, 8), (640, 480), (3000, 2000)):
        thumb = jpeg(96, 72, 9, ["-quality", "80"], "q80")
        main = jpeg(width, height, 5, ["-quality", "85"], "q85")
        add("jfxx_%dx%d" % (width, height),
            lambda main=main, thumb=thumb: with_jfxx_thumbnail(read(main), read(thumb)), [thumb])
    # An image appended behind the photo, with a multi-picture index.
    for width, height in ((4000, 3000), (1600, 1200)):
        appended = jpeg(1920, 1080, 8, ["-quality", "80"], "q80")
        build, embedded = exif_photo(width, height, 90, (160, 120), False, seed=6,
                                     extra=lambda d, a=appended: with_appended_image(d, read(a)))
        add("mpf_%dx%d" % (width, height), build, embedded + [appended])
        plain = jpeg(width, height, 7, ["-quality", "90"], "q90")
        add("mpf_noexif_%dx%d" % (width, height),
            lambda p=plain, a=appended: with_appended_image(without_app0(read(p)), read(a)), [appended])
    # A custom table of forty 1s, then 2s and 3s.
    table = os.path.join(parts, "forty_ones.txt")
    forty_ones_table_file(table)
    # Quality 50 leaves the given tables as they are.
    build, embedded = exif_photo(1600, 1200, 50, (160, 120), False, ["-qtables", table], seed=7)
    add("forty_ones_1600x1200", build, embedded)
    # Plain JFIF photos without Exif.
    for quality in (50, 85, 95):
        main = jpeg(2000, 1500, 3, ["-quality", str(quality)], "q%d" % quality)
        add("jfif_2000x1500_q%d" % quality, lambda m=main: read(m))
    add_two_image_cameras(add, jpeg, read)
    # The real JPEGs of the test data that decode without a warning.
    for folder, _, files in os.walk(TESTDATA):
        for f in sorted(files):
            if not f.lower().endswith((".jpg", ".jpeg")):
                continue
            path = os.path.join(folder, f)
            # Some test files declare frames of gigabytes: djpeg is held to 2 GiB, and such a file is no photo.
            proc = subprocess.run(["djpeg", "-ppm", "-outfile", os.devnull, path], capture_output=True,
                                  preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (2 << 30, 2 << 30)))
            if proc.returncode == 0 and not proc.stderr:
                entries.append(Entry("real_" + os.path.splitext(f)[0], path, []))
    return entries


# ---------------------------------------------------------------- two images in the Exif segment


def tiff_directory(entries, next_offset):
    """A big-endian TIFF directory of (tag, type, count, value) entries, a SHORT value in the first two bytes
    of its field, and the offset of the next directory."""
    out = struct.pack(">H", len(entries))
    for tag, kind, count, value in entries:
        field = struct.pack(">HH", value, 0) if kind == 3 else struct.pack(">I", value)
        out += struct.pack(">HHI", tag, kind, count) + field
    return out + struct.pack(">I", next_offset)


def camera_exif_app1(thumbnail, preview, width, height, maker):
    """An Exif APP1 segment as cameras write it around two images of their own: IFD0 (make, model), the
    Exif directory with the photo's size and a maker note, IFD1 placing the thumbnail. `maker`: "nikon" (the
    preview in the maker note's preview directory, its offsets from the maker note's own TIFF header, before
    the thumbnail, as in Nikon's files), "minolta" (the thumbnail first, the preview placed by Minolta's
    maker-note tags) or "other" (the thumbnail first, the preview behind it where no tag the program knows
    says: a maker note of another camera)."""
    make, model = {"nikon": (b"NIKON CORPORATION\0", b"NIKON D7000\0"),
                   "minolta": (b"KONICA MINOLTA\0", b"DYNAX 7D\0"),
                   "other": (b"OTHER CAMERA MAKER\0", b"MODEL 1\0")}[maker]
    ifd0 = 8
    exif = ifd0 + 2 + 3 * 12 + 4  # each directory here holds three entries
    ifd1 = exif + 2 + 3 * 12 + 4
    strings = ifd1 + 2 + 3 * 12 + 4
    note = strings + len(make) + len(model)
    if maker == "nikon":
        header = b"Nikon\0\x02\x10\0\0" + b"MM\0*" + struct.pack(">I", 8)
        preview_dir = 8 + 2 + 12 + 4
        data = 10 + preview_dir + 2 + 3 * 12 + 4  # the preview, inside the maker note
        body = tiff_directory([(0x0011, 13, 1, preview_dir)], 0)
        body += tiff_directory([(0x0103, 3, 1, 6), (0x0201, 4, 1, data - 10), (0x0202, 4, 1, len(preview))], 0)
        maker_note = header + body + preview
        preview_at, thumbnail_at = note + data, note + len(maker_note)
        behind = thumbnail
    elif maker == "minolta":
        thumbnail_at = note + 2 + 2 * 12 + 4
        preview_at = thumbnail_at + len(thumbnail) + 16
        maker_note = tiff_directory([(0x0088, 4, 1, preview_at), (0x0089, 4, 1, len(preview))], 0)
        behind = thumbnail + bytes(16) + preview
    else:
        thumbnail_at = note + 6 + 2 + 12 + 4
        preview_at = thumbnail_at + len(thumbnail) + 16
        maker_note = b"Maker\0" + tiff_directory([(0x7001, 4, 1, preview_at)], 0)
        behind = thumbnail + bytes(16) + preview
    tiff = b"MM\0*" + struct.pack(">I", ifd0)
    tiff += tiff_directory([(0x010F, 2, len(make), strings), (0x0110, 2, len(model), strings + len(make)),
                            (0x8769, 4, 1, exif)], ifd1)
    tiff += tiff_directory([(0xA002, 4, 1, width), (0xA003, 4, 1, height),
                            (0x927C, 7, len(maker_note), note)], 0)
    tiff += tiff_directory([(0x0103, 3, 1, 6), (0x0201, 4, 1, thumbnail_at), (0x0202, 4, 1, len(thumbnail))], 0)
    tiff += make + model + maker_note + behind
    assert tiff.index(thumbnail) == thumbnail_at and tiff.index(preview) == preview_at
    return segment(0xE1, b"Exif\0\0" + tiff)


def add_two_image_cameras(add, jpeg, read):
    """Camera files whose Exif segment holds a 160x120 thumbnail and a preview of 640 pixels' width (320
    for a photo small enough for a length of FF FF to run past its end), the preview's quality the highest
    of 80, 70, 60 and 50 that keeps the segment within 64 KiB. Called by build_corpus with its helpers."""
    for maker, (width, height), seed in (("nikon", (3000, 2000), 11), ("nikon", (1600, 1200), 12),
                                         ("nikon", (400, 300), 13), ("minolta", (4000, 3000), 14),
                                         ("minolta", (1600, 1200), 15), ("other", (3000, 2000), 16),
                                         ("other", (1600, 1200), 17)):
        thumbnail = jpeg(160, 120, seed + 50, ["-quality", "75"], "q75")
        preview_width = 640 if width > 400 else 320
        preview_size = (preview_width, preview_width * height // width)
        for quality in (80, 70, 60, 50):
            tag = "q%d" % quality
            preview = jpeg(preview_size[0], preview_size[1], seed + 60, ["-quality", str(quality)], tag)
            if len(without_app0(read(thumbnail))) + len(without_app0(read(preview))) < 0xFFFF - 1024:
                break
        quality = 90 if width > 400 else 75
        main = jpeg(width, height, seed, ["-quality", str(quality)], "q%d" % quality)

        def build(main=main, thumbnail=thumbnail, preview=preview, maker=maker, width=width, height=height):
            photo = without_app0(read(main))
            app1 = camera_exif_app1(without_app0(read(thumbnail)), without_app0(read(preview)), width, height,
                                    maker)
            return photo[:2] + app1 + photo[2:]

        add("exif2_%s_%dx%d" % (maker, width, height), build, [thumbnail, preview])


# ---------------------------------------------------------------- damage


def first_scan(data):
    segs = segments(data)
    for p, code, length in segs:
        if code == 0xDA:
            return p, p + 2 + length
    return None


def app1(data):
    for p, code, length in segments(data):
        if code == 0xE1:
            return p
    return None


def zero(data, start, end):
    return data[:start] + bytes(end - start) + data[end:]


def damage_soi(data):
    return zero(data, 0, 2)


def damage_head512(data):
    return zero(data, 0, min(512, len(data)))


def damage_app1_ffff(data):
    p = app1(data)
    return None if p is None else data[:p + 2] + b"\xff\xff" + data[p + 4:]


def damage_app1_past_end(data):
    p = app1(data)
    if p is None or len(data) >= 0xFFFF:
        return None
    return data[:p + 2] + struct.pack(">H", 0xFFFF) + data[p + 4:]


def dqt_tables(data):
    """Positions of the first value of each 8-bit table of the photo's DQT segments."""
    out = []
    for p, code, length in segments(data):
        if code != 0xDB:
            continue
        q = p + 4
        while q < p + 2 + length:
            precision = data[q] >> 4
            if precision == 0:
                out.append(q + 1)
            q += 1 + 64 * (2 if precision else 1)
    return out


def damage_qtail_7f(data):
    tables = dqt_tables(data)
    if not tables:
        return None
    out = bytearray(data)
    for t in tables:
        out[t + 40:t + 64] = b"\x7f" * 24
    return bytes(out)


def damage_qtail_noise(data):
    tables = dqt_tables(data)
    if not tables:
        return None
    out = bytearray(data)
    rnd = random.Random(len(data))
    t = tables[0]
    for i in range(t + 32, t + 64):
        out[i] = rnd.randrange(1, 256)
    return bytes(out)


def tables_of(data, dht_segments):
    """(segment position, position of the first symbol, symbol count) of each table in the DHT segments
    given as (position, length field)."""
    out = []
    for p, length in dht_segments:
        q = p + 4
        while q + 17 <= p + 2 + length:
            count = sum(data[q + 1:q + 17])
            out.append((p, q + 17, count))
            q += 17 + count
    return out


def dht_tables(data):
    """The tables of the DHT segments of the photo's header (tables_of)."""
    return tables_of(data, [(p, length) for p, code, length in segments(data) if code == 0xC4])


def damage_huffman(data):
    """Symbols of every DHT table past the 29 compared bytes are set to a copy of an earlier symbol."""
    out = bytearray(data)
    touched = False
    for p, symbols, count in dht_tables(data):
        for i in range(symbols, symbols + count):
            if i - p >= 29 and i - symbols >= 2:
                out[i] = data[symbols]
                touched = True
    return bytes(out) if touched else None


def damage_huffman_xor(data):
    """The first 32 symbols of every DHT table (all of a shorter table) XOR 0x5A."""
    tables = dht_tables(data)
    if not tables:
        return None
    out = bytearray(data)
    for _, symbols, count in tables:
        for i in range(symbols, symbols + min(32, count)):
            out[i] ^= 0x5A
    return bytes(out)


def damage_header_bits(data):
    """16 distinct bits flipped between the SOI and the end of the photo's first SOS segment, drawn from
    a generator seeded with the file's SHA-1."""
    scan = first_scan(data)
    if scan is None:
        return None
    rnd = random.Random(hashlib.sha1(data).hexdigest())
    out = bytearray(data)
    for bit in rnd.sample(range(scan[1] * 8), 16):
        out[bit >> 3] ^= 0x80 >> (bit & 7)
    return bytes(out)


def first_dht(data):
    for p, code, _ in segments(data):
        if code == 0xC4:
            return p
    return None


def damage_dht_fffe(data):
    """The first DHT marker of the header, FF C4, made FF FE: its table reads as a comment."""
    p = first_dht(data)
    return None if p is None else data[:p + 1] + b"\xfe" + data[p + 2:]


def damage_dht_fec4(data):
    """The first DHT marker of the header, FF C4, made FE C4."""
    p = first_dht(data)
    return None if p is None else data[:p] + b"\xfe" + data[p + 1:]


def seeded(data, key, copy):
    return random.Random("%s %s %d" % (hashlib.sha1(data).hexdigest(), key, copy))


def one_bit_copies(data, key, tables, where):
    """Three copies of the photo, each with one bit flipped in a table drawn for it: among the bytes that
    `where(symbols at, symbol count)` names as (first, how many)."""
    if not tables:
        return None
    copies = []
    for copy in range(3):
        rnd = seeded(data, key, copy)
        _, symbols, count = rnd.choice(tables)
        first, length = where(symbols, count)
        out = bytearray(data)
        out[first + rnd.randrange(length)] ^= 1 << rnd.randrange(8)
        copies.append(bytes(out))
    return copies


def damage_symbol_bit(data):
    """One bit of one symbol of a table of the photo's header flipped, three copies each with its own."""
    return one_bit_copies(data, "symbol", [t for t in dht_tables(data) if t[2] > 0], lambda at, count: (at, count))


def damage_count_bit(data):
    """One bit of one code count of a table of the photo's header flipped, three copies each with its own."""
    return one_bit_copies(data, "count", dht_tables(data), lambda at, count: (at - 16, 16))


def stream_segments(data):
    """(position, code, length) of every segment, scans and the segments between them included."""
    out = []
    p = 2
    while p + 4 <= len(data) and data[p] == 0xFF and data[p + 1] != 0xD9:
        code, length = data[p + 1], be16(data, p + 2)
        out.append((p, code, length))
        p += 2 + length
        if code == 0xDA:
            while p + 1 < len(data) and not (data[p] == 0xFF and data[p + 1] != 0 and data[p + 1] & 0xF8 != 0xD0):
                p += 1
    return out


def damage_later_table(data):
    """A progressive photo's table for a later scan lost: moved behind the scans, its marker FF FE, its
    marker FE C4. Each copy takes another of those tables."""
    segs = stream_segments(data)
    if not any(code == 0xC2 for _, code, _ in segs):
        return None
    first_scan = next(i for i, s in enumerate(segs) if s[1] == 0xDA)
    later = [s for s in segs[first_scan:] if s[1] == 0xC4]
    if not later:
        return None
    copies = []
    for copy, (p, _, length) in enumerate(later[:: max(1, len(later) // 3)][:3]):
        end = p + 2 + length
        if copy == 0:
            eoi = data.rfind(b"\xff\xd9")
            copies.append(data[:p] + data[end:eoi] + data[p:end] + data[eoi:])
        elif copy == 1:
            copies.append(data[:p + 1] + b"\xfe" + data[p + 2:])
        else:
            copies.append(data[:p] + b"\xfe" + data[p + 1:])
    return copies


def damage_scan_bit(data):
    """One bit of the first scan's data flipped at 10, 50 and 90 % of it."""
    copies = []
    for fraction in (0.1, 0.5, 0.9):
        p = scan_point(data, fraction)
        if p is None:
            return None
        out = bytearray(data)
        out[p] ^= 0x08
        if out[p] != 0xFF:
            copies.append(bytes(out))
    return copies or None


def scan_point(data, fraction):
    """A position inside the photo's entropy-coded data at about `fraction` of it, not next to an FF."""
    scan = first_scan(data)
    if scan is None:
        return None
    end = data.rfind(b"\xff\xd9")
    p = scan[1] + int((end - scan[1]) * fraction)
    while p < end and (data[p] == 0xFF or data[p - 1] == 0xFF or data[p + 1] == 0xFF):
        p += 1
    return p


def baseline_only(data):
    return any(code in (0xC0, 0xC1) for _, code, _ in segments(data))


def damage_eoi_inserted(data):
    p = scan_point(data, 0.4) if baseline_only(data) else None
    return None if p is None else data[:p] + b"\xff\xd9" + data[p:]


def damage_eoi_overwritten(data):
    p = scan_point(data, 0.4) if baseline_only(data) else None
    return None if p is None else data[:p] + b"\xff\xd9" + data[p + 2:]


def restart_markers(data):
    """For each scan, the positions of the restart markers (FF D0 to FF D7) in its data (scan_data)."""
    return [markers for _, _, markers in scan_data(data)]


def progressive(data):
    return any(code == 0xC2 for _, code, _ in segments(data))


def edit_markers(data, renumber=(), delete=()):
    """The file with the restart markers at the positions in `renumber` shifted by 3 (mod 8) and those in
    `delete` cut out."""
    out = bytearray(data)
    for p in renumber:
        out[p + 1] = 0xD0 | ((out[p + 1] + 3) & 7)
    for p in sorted(delete, reverse=True):
        del out[p:p + 2]
    return bytes(out)


def damage_rst_first(data):
    """The first restart marker of the first scan that has any renumbered; its second one deleted; in a
    progressive photo also the first marker of a middle one of the scans with markers (the earlier of two),
    renumbered and deleted."""
    scans = [s for s in restart_markers(data) if s]
    if not scans:
        return None
    copies = [edit_markers(data, renumber=[scans[0][0]])]
    if len(scans[0]) > 1:
        copies.append(edit_markers(data, delete=[scans[0][1]]))
    if progressive(data) and len(scans) > 1:
        # The earlier of two middle scans: in cjpeg's scan script the later one starts with the file's middle
        # marker, which rstmiddle takes.
        middle = scans[(len(scans) - 1) // 2][0]
        copies += [edit_markers(data, renumber=[middle]), edit_markers(data, delete=[middle])]
    return copies


def damage_rst_middle(data):
    """The middle one of all the file's restart markers renumbered, and deleted."""
    markers = [p for scan in restart_markers(data) for p in scan]
    if not markers:
        return None
    middle = markers[len(markers) // 2]
    return [edit_markers(data, renumber=[middle]), edit_markers(data, delete=[middle])]


def damage_rst_many(data):
    """Every 10th restart marker deleted (files with 10 or more); the first 1000 (all, where fewer)
    renumbered; every 1000th deleted (files with 2000 or more)."""
    markers = [p for scan in restart_markers(data) for p in scan]
    if not markers:
        return None
    copies = []
    if len(markers) >= 10:
        copies.append(edit_markers(data, delete=markers[9::10]))
    copies.append(edit_markers(data, renumber=markers[:1000]))
    if len(markers) >= 2000:
        copies.append(edit_markers(data, delete=markers[999::1000]))
    return copies


def damage_rst_junk(data):
    """3 bytes of junk (no FF, seeded with the file's SHA-1) right before a restart marker and 3 right after
    it: the first marker of the first scan that has any, and the middle one of all."""
    scans = [s for s in restart_markers(data) if s]
    if not scans:
        return None
    markers = [p for scan in scans for p in scan]
    copies = []
    for copy, p in enumerate((scans[0][0], markers[len(markers) // 2])):
        rnd = seeded(data, "rstjunk", copy)
        before, after = (bytes(rnd.randrange(255) for _ in range(3)) for _ in range(2))
        copies.append(data[:p] + before + data[p:p + 2] + after + data[p + 2:])
    return copies


def first_dri(data):
    for p, code, length in segments(data):
        if code == 0xDD and length == 4:
            return p
    return None


def damage_dri_bit(data):
    """The low bit of the interval in the header's first DRI segment flipped."""
    p = first_dri(data)
    if p is None:
        return None
    out = bytearray(data)
    out[p + 5] ^= 1
    return bytes(out)


def damage_dri_added(data):
    """A DRI segment of interval 4 put in right before the first SOS of a 640x480 photo that has no DRI
    and no restart markers (baseline and progressive ones among them; 640x480 only, to keep the row
    small)."""
    scan = first_scan(data)
    if scan is None or any(s[1] == 0xDD for s in stream_segments(data)) or any(restart_markers(data)):
        return None
    if not any(code in (0xC0, 0xC1, 0xC2) and be16(data, p + 5) == 480 and be16(data, p + 7) == 640
               for p, code, _ in segments(data)):
        return None
    return data[:scan[0]] + b"\xff\xdd\x00\x04\x00\x04" + data[scan[0]:]


def damage_dri_removed(data):
    """The header's first DRI segment cut out of a photo with restart markers."""
    p = first_dri(data)
    if p is None or not any(restart_markers(data)):
        return None
    return data[:p] + data[p + 6:]


def later_dhts(data):
    """(position, code, length) of the DHT segments behind the first SOS."""
    segs = stream_segments(data)
    first = next((i for i, s in enumerate(segs) if s[1] == 0xDA), None)
    return [] if first is None else [s for s in segs[first:] if s[1] == 0xC4]


def damage_cut_behind_table(data):
    """A progressive photo cut right behind a DHT segment that follows a scan, no EOI: the first such
    segment, the middle one and the last."""
    if not progressive(data):
        return None
    later = later_dhts(data)
    if not later:
        return None
    picks = sorted({0, len(later) // 2, len(later) - 1})
    return [data[:later[i][0] + 2 + later[i][2]] for i in picks]


def later_dht_tables(data):
    """The tables of the DHT segments behind the first SOS (tables_of)."""
    return tables_of(data, [(p, length) for p, _, length in later_dhts(data)])


def damage_between_symbol_bit(data):
    """One bit of one symbol of a table in a DHT segment between the scans flipped, three copies each with
    its own."""
    return one_bit_copies(data, "betweensymbol", [t for t in later_dht_tables(data) if t[2] > 0],
                          lambda at, count: (at, count))


def damage_between_count_bit(data):
    """One bit of one code count of a table in a DHT segment between the scans flipped, three copies each
    with its own."""
    return one_bit_copies(data, "betweencount", later_dht_tables(data), lambda at, count: (at - 16, 16))


# The damages below take the photo's frame, its first embedded image, its image data and other photos of
# the corpus.

SOF_CODES = {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF}


def frame_at(data):
    """Position of the photo's frame header (SOF) in its header, or None."""
    for p, code, _ in segments(data):
        if code in SOF_CODES:
            return p
    return None


def image_end(data, soi, limit):
    """Where the JPEG that starts at `soi` ends (past its EOI): its segments walked by their lengths, each
    scan's data up to the next marker that is neither FF 00 nor a restart marker; `limit` where it does
    not end before it."""
    p = soi + 2
    while p + 4 <= limit and data[p] == 0xFF:
        code = data[p + 1]
        if code == 0xD9:
            return p + 2
        p += 2 + be16(data, p + 2)
        if code == 0xDA:
            while p + 1 < limit and not (data[p] == 0xFF and data[p + 1] != 0 and data[p + 1] & 0xF8 != 0xD0):
                p += 1
    return limit


def first_embedded(data):
    """(start, end) of the first image embedded in an APP segment of the header before the photo's frame
    (an Exif or JFXX thumbnail): its SOI is the first FF D8 FF inside such a segment. None without one."""
    frame = frame_at(data)
    if frame is None:
        return None
    for p, code, length in segments(data):
        if p >= frame:
            break
        if 0xE0 <= code <= 0xEF:
            end = p + 2 + length
            soi = data.find(b"\xff\xd8\xff", p + 4, end)
            if soi >= 0:
                return soi, image_end(data, soi, end)
    return None


def photo_eoi(data):
    """Where the photo's scans end: the whole stream walked as stream_segments does, up to the EOI (the
    position of its FF D9), or where the walk stops."""
    p = 2
    while p + 4 <= len(data) and data[p] == 0xFF and data[p + 1] != 0xD9:
        code, length = data[p + 1], be16(data, p + 2)
        p += 2 + length
        if code == 0xDA:
            while p + 1 < len(data) and not (data[p] == 0xFF and data[p + 1] != 0 and data[p + 1] & 0xF8 != 0xD0):
                p += 1
    return min(p, len(data))


def image_data(data):
    """(start, end) of the photo's image data: from behind its first SOS segment to its EOI; in a
    progressive photo the later scans and the segments between them are part of it."""
    scan = first_scan(data)
    return None if scan is None else (scan[1], photo_eoi(data))


def damage_cut_metadata(data):
    """The file cut at 25, 50, 75 and 99 % of the way from the first embedded image's SOI to the photo's
    frame header (files with an image embedded before the frame)."""
    image = first_embedded(data)
    if image is None:
        return None
    start, frame = image[0], frame_at(data)
    return [data[:start + (frame - start) * percent // 100] for percent in (25, 50, 75, 99)]


def images_in_app_segments(data):
    """(start, end, segment end) of every image embedded in an APP segment of the header before the
    photo's frame, in order: an FF D8 FF inside the segment's body up to where that image ends."""
    frame = frame_at(data)
    found = []
    for p, code, length in segments(data):
        if frame is None or p >= frame:
            break
        if 0xE0 <= code <= 0xEF:
            end = p + 2 + length
            soi = data.find(b"\xff\xd8\xff", p + 4, end)
            while soi >= 0:
                image = image_end(data, soi, end)
                found.append((soi, image, end))
                soi = data.find(b"\xff\xd8\xff", max(image, soi + 2), end)
    return found


def damage_cut_second_image(data):
    """The file cut inside and around the second image embedded in its APP segments (files with two or
    more): inside its tables, at 25 and 75 % of its scan data, right behind its EOI, half-way between the
    two images, right behind the segment that holds it and 30 bytes into the segment behind that."""
    images = images_in_app_segments(data)
    if len(images) < 2:
        return None
    (_, first_end, _), (start, end, segment_end) = images[0], images[1]
    scan = data.find(b"\xff\xda", start, end)
    if scan < 0:
        return None
    scan_data = scan + 2 + be16(data, scan + 2)
    quarter = (end - scan_data) // 4
    cuts = [start + (scan - start) // 2, scan_data + quarter, scan_data + 3 * quarter, end, (first_end + start) // 2,
            segment_end, segment_end + 30]
    return [data[:c] for c in sorted(set(cuts)) if 0 < c < len(data)]


# Paths of the corpus photos that damage_other_data takes another photo's data from (main sets them).
OTHER_PHOTOS = []
_other_cache = {}


def header_tables(data):
    """The bytes of the tables of the header's DHT segments, class and number first."""
    return tuple(data[at - 17:at + count] for _, at, count in dht_tables(data))


def other_photo_data(data):
    """The image data (image_data) of another corpus photo of the same kind (baseline or progressive)
    whose header tables differ from this one's, drawn with a generator seeded with the file's SHA-1."""
    tables, kind = header_tables(data), progressive(data)
    candidates = []
    for path in OTHER_PHOTOS:
        if path not in _other_cache:
            with open(path, "rb") as f:
                other = f.read()
            span = image_data(other)
            _other_cache[path] = (header_tables(other), progressive(other),
                                  other[span[0]:span[1]] if span else b"")
        other_tables, other_kind, other_data = _other_cache[path]
        if other_data and other_kind == kind and other_tables != tables:
            candidates.append(other_data)
    return seeded(data, "otherdata", 0).choice(candidates) if candidates else None


def damage_other_data(data):
    """From 0, 10 and 50 % of the photo's image data on, another photo's image data (other_photo_data, its
    bytes and restart markers as they are) instead of the rest, then FF D9."""
    span = image_data(data)
    other = other_photo_data(data) if span else None
    if other is None:
        return None
    start, end = span
    copies = []
    for percent in (0, 10, 50):
        cut = start + (end - start) * percent // 100
        while data[cut - 1] == 0xFF:
            cut += 1
        copies.append(data[:cut] + other + b"\xff\xd9")
    return copies


def damage_random_data(data):
    """The photo's image data replaced by as many random bytes (FF and markers among them, seeded with the
    file's SHA-1), then FF D9; whatever followed the photo's EOI is gone."""
    span = image_data(data)
    if span is None:
        return None
    start, end = span
    return data[:start] + seeded(data, "randomdata", 0).randbytes(end - start) + b"\xff\xd9"


def symbol_copies(data, key, tables):
    """Up to three copies of the photo, each with one bit of one symbol of an AC table flipped so that the
    symbol equals another symbol of the same table (the table then holds it twice); drawn from all such
    bits of the tables given (tables_of), seeded with the file's SHA-1."""
    candidates = [(at + i, bit) for _, at, i, bit in symbol_copy_bits(data, tables)]
    if not candidates:
        return None
    copies = []
    for at, bit in seeded(data, key, 0).sample(candidates, min(3, len(candidates))):
        out = bytearray(data)
        out[at] ^= 1 << bit
        copies.append(bytes(out))
    return copies


def damage_symbol_copy(data):
    """An AC symbol of a table of the header made a copy of another symbol of that table by one bit."""
    return symbol_copies(data, "symbolcopy", dht_tables(data))


def damage_between_symbol_copy(data):
    """The same in a table of a DHT segment between the scans."""
    return symbol_copies(data, "betweensymbolcopy", later_dht_tables(data))


def huffman_fits(counts):
    """Whether codes of these counts (lengths 1 to 16) make a prefix code as a decoder builds it: the codes
    of each length fit in it, none of all ones."""
    code = 0
    for length, count in enumerate(counts, 1):
        code += count
        if code >= 1 << length:
            return False
        code <<= 1
    return True


def damage_code_longer(data):
    """In each table of the header's DHT segments in turn (one copy a table), one code of length k made
    one of length k+1: count k minus one, count k+1 plus one, the symbols as they are. The count sum and
    the segment length stay right; k is drawn (seeded) among the lengths where the result is still a
    prefix code."""
    copies = []
    for n, (_, at, _) in enumerate(dht_tables(data)):
        counts = list(data[at - 16:at])
        lengths = []
        for k in range(15):
            moved = counts[:]
            moved[k] -= 1
            moved[k + 1] += 1
            if counts[k] and huffman_fits(moved):
                lengths.append(k)
        if not lengths:
            continue
        k = seeded(data, "codelonger", n).choice(lengths)
        out = bytearray(data)
        out[at - 16 + k] -= 1
        out[at - 16 + k + 1] += 1
        copies.append(bytes(out))
    return copies or None


def damage_progressive_no_dht(data):
    """Every DHT segment before the first SOS of a progressive photo cut out."""
    if not progressive(data):
        return None
    dhts = [(p, length) for p, code, length in segments(data) if code == 0xC4]
    if not dhts:
        return None
    for p, length in reversed(dhts):
        data = data[:p] + data[p + 2 + length:]
    return data


def all_restart_markers(data):
    return [p for scan in restart_markers(data) for p in scan]


def with_numbers(data, numbers):
    """The file with the restart markers at the positions given renumbered: {position: number 0 to 7}."""
    out = bytearray(data)
    for p, number in numbers.items():
        out[p + 1] = 0xD0 | number
    return bytes(out)


def damage_rst_middle_by(data):
    """The middle one of all the file's restart markers renumbered by +1, -1, +2 and -2 (mod 8)."""
    markers = all_restart_markers(data)
    if not markers:
        return None
    middle = markers[len(markers) // 2]
    number = data[middle + 1] & 7
    return [with_numbers(data, {middle: (number + step) % 8}) for step in (1, -1, 2, -2)]


def damage_rst_every100(data):
    """Every 100th restart marker renumbered (its number plus 3, mod 8; files with 100 or more)."""
    markers = all_restart_markers(data)
    return edit_markers(data, renumber=markers[99::100]) if len(markers) >= 100 else None


def damage_rst_random(data):
    """1000 restart markers drawn at random (all, where fewer), each given another number drawn at random
    (seeded with the file's SHA-1)."""
    markers = all_restart_markers(data)
    if not markers:
        return None
    rnd = seeded(data, "rstrandom", 0)
    chosen = markers if len(markers) <= 1000 else rnd.sample(markers, 1000)
    return with_numbers(data, {p: (data[p + 1] + rnd.randrange(1, 8)) & 7 for p in chosen})


def damage_rst_lost100(data):
    """Every 100th restart marker deleted (files with 100 or more)."""
    markers = all_restart_markers(data)
    return edit_markers(data, delete=markers[99::100]) if len(markers) >= 100 else None


# ---------------------------------------------------------------- restart markers with nothing in front of
# them, junk before many markers, every marker lost; the 24 MP photos of the junk rows; the peak memory of the
# restart rows


def scans_with_markers(data):
    """(where its data begins, its restart markers) of each scan whose data holds restart markers."""
    starts = [p + 2 + length for p, code, length in stream_segments(data) if code == 0xDA]
    return [(start, markers) for start, markers in zip(starts, restart_markers(data)) if markers]


def first_and_middle_scans(data):
    """The first scan with restart markers; in a progressive photo also the middle one of them."""
    scans = scans_with_markers(data)
    return scans[:1] + ([scans[len(scans) // 2]] if progressive(data) and len(scans) > 2 else [])


def spliced(data, cuts):
    """`data` with each (position, bytes removed, bytes put in) of `cuts`, in stream order, applied."""
    pieces, last = [], 0
    for at, removed, put in cuts:
        pieces += [data[last:at], put]
        last = at + removed
    return b"".join(pieces + [data[last:]])


def damage_rst_data_start(data):
    """FF D0 put where the data of the first scan with restart markers begins (and, in a progressive
    photo, of the middle one of them: a copy each)."""
    return [spliced(data, [(start, 0, b"\xff\xd0")]) for start, _ in first_and_middle_scans(data)] or None


def damage_rst_doubled(data):
    """The first restart marker of the first scan with markers written twice (and of the middle one in a
    progressive photo: a copy each)."""
    return [spliced(data, [(markers[0], 0, data[markers[0]:markers[0] + 2])])
            for _, markers in first_and_middle_scans(data)] or None


def damage_rst_junk_many(data):
    """3 bytes of junk (no FF, seeded with the file's SHA-1) right before each of the first 1000 restart
    markers (all, where fewer)."""
    markers = all_restart_markers(data)[:1000]
    if not markers:
        return None
    rnd = seeded(data, "rstjunkmany", 0)
    return spliced(data, [(p, 0, bytes(rnd.randrange(255) for _ in range(3))) for p in markers])


def damage_rst_lost_all(data):
    """Every restart marker cut out (the DRI as it is)."""
    markers = all_restart_markers(data)
    return spliced(data, [(p, 2, b"") for p in markers]) if markers else None


# 24 MP photos with restart markers, for the rows of these keys besides the corpus's.
RESTART_24MP_ROWS = ("rstjunkmany", "rstlostall")


def restart_24mp_entries(key, corpus, healthy, embedded):
    """The 24 MP photos with restart markers (made once into the corpus folder) where `key` is one of
    RESTART_24MP_ROWS, their healthy pixels and (no) embedded images noted: three baseline photos (standard
    tables with an interval of 64 MCUs, tables of their own with one of 32, 4:4:4 at quality 95 with one
    of 128) and a progressive one with an interval of two MCU rows."""
    if key not in RESTART_24MP_ROWS:
        return []
    folder = os.path.join(corpus, "restart24mp")
    os.makedirs(folder, exist_ok=True)
    entries = []
    for name, options in (("baseline_6000x4000_q90_restart64b", ["-quality", "90", "-restart", "64B"]),
                          ("optimized_6000x4000_q90_restart32b", ["-quality", "90", "-optimize", "-restart", "32B"]),
                          ("444_6000x4000_q95_restart128b", ["-quality", "95", "-sample", "1x1", "-restart", "128B"]),
                          ("progressive_6000x4000_q90_restart2", ["-quality", "90", "-progressive", "-restart", "2"])):
        path = os.path.join(folder, name + ".jpg")
        if not os.path.exists(path):
            cjpeg(cached_picture(corpus, 6000, 4000, 1), path + ".tmp", options)
            os.replace(path + ".tmp", path)
        entry = Entry("24mp_" + name, path, [])
        healthy.setdefault(entry.name, decode(path))
        embedded.setdefault(entry.name, [])
        entries.append(entry)
    return entries


def is_restart_row(key):
    return key.startswith(("rst", "dri"))


# (row key, runner name): the peak resident memory of that row's run in MB, by GNU time.
PEAKS = {}
# (row key, runner name): the CPU seconds (user + system) of each run of the row, by GNU time.
CPU_SECONDS = {}
# Row key: the CPU seconds of djpeg's full decode of the row's damaged files, once each, the least of the runs.
DJPEG_SECONDS = {}
# Rows whose cost is the least of so many runs (the rest: one run).
COST_RUNS = {}
COST = "cost in djpeg decodes"


def cost_runs(key):
    return COST_RUNS.get(key, 1)


# djpeg's time of a decode spreads wider than a repair's (0.28 to 0.38 s against 0.88 to 0.96 s on a busy
# machine): its pass, the cheaper, is made so many times the row's runs.
DJPEG_RUNS = 3


def djpeg_seconds(key, paths):
    """The CPU seconds (user + system, by GNU time) of djpeg decoding each of `paths` once to /dev/null, all in
    one shell, the least of DJPEG_RUNS times the row's runs; noted in DJPEG_SECONDS."""
    loop = 'for f do djpeg -outfile /dev/null "$f" 2>/dev/null; done'
    for _ in range(DJPEG_RUNS * cost_runs(key)):
        with tempfile.NamedTemporaryFile(prefix="lumivex-djpeg-", mode="r") as measured:
            subprocess.run(["/usr/bin/time", "-f", "%U %S", "-o", measured.name, "sh", "-c", loop, "sh"] + paths,
                           capture_output=True)
            fields = measured.read().split()
        if len(fields) >= 2:
            seconds = float(fields[-2]) + float(fields[-1])
            DJPEG_SECONDS[key] = min(seconds, DJPEG_SECONDS.get(key, seconds))


def peak_columns(key, before):
    """The peak memory and cost columns of a restart row: this runner's and each older one's. The cost is the
    least CPU time of the row's runs over djpeg's for the same files (djpeg_seconds)."""
    if not is_restart_row(key):
        return {}
    cells = {}
    for name in ["repair"] + [name for name, _ in before]:
        suffix = "" if name == "repair" else " (%s)" % name
        cells["peak MB" + suffix] = "%.0f" % PEAKS[(key, name)] if (key, name) in PEAKS else "-"
    djpeg = DJPEG_SECONDS.get(key)
    cells["djpeg CPU s"] = "%.2f" % djpeg if djpeg is not None else "-"
    for name in ["repair"] + [name for name, _ in before]:
        suffix = "" if name == "repair" else " (%s)" % name
        seconds = CPU_SECONDS.get((key, name))
        cells[COST + suffix] = "%.1f" % (min(seconds) / djpeg) if seconds and djpeg else "-"
    return cells


DAMAGES = [
    ("soi", "first 2 bytes (SOI) zeroed", damage_soi),
    ("head512", "first 512 bytes zeroed", damage_head512),
    ("app1ffff", "APP1 length set to FF FF", damage_app1_ffff),
    ("app1pastend", "APP1 length past the end (files below 64 KiB)", damage_app1_past_end),
    ("qtail7f", "quantization tails from value 40 set to 0x7F", damage_qtail_7f),
    ("qtailnoise", "first quantization table's tail from value 32 random", damage_qtail_noise),
    ("huffman", "Huffman symbols past the compared bytes repeated", damage_huffman),
    ("eoiins", "FF D9 inserted mid-scan (baseline)", damage_eoi_inserted),
    ("eoiover", "FF D9 written over two bytes mid-scan (baseline)", damage_eoi_overwritten),
    ("huffxor", "Huffman symbols XOR 0x5A (first 32 of each table)", damage_huffman_xor),
    ("headerbits", "16 header bits flipped", damage_header_bits),
    ("dhtfffe", "first DHT marker FF FE", damage_dht_fffe),
    ("dhtfec4", "first DHT marker FE C4", damage_dht_fec4),
    ("symbolbit", "one bit of a Huffman table's symbols (3 copies)", damage_symbol_bit),
    ("countbit", "one bit of a Huffman table's code counts (3 copies)", damage_count_bit),
    ("latertable", "a later table of a progressive photo lost (moved, FF FE, FE C4)", damage_later_table),
    ("scanbit", "one bit of the scan data at 10, 50 and 90 %", damage_scan_bit),
    ("rstfirst", "restart markers: one of the first two of a scan renumbered or deleted", damage_rst_first),
    ("rstmiddle", "restart markers: the middle one renumbered, deleted", damage_rst_middle),
    ("rstmany", "restart markers: every 10th deleted, 1000 renumbered, every 1000th deleted", damage_rst_many),
    ("rstjunk", "restart markers: 3 junk bytes before and after one (first, middle)", damage_rst_junk),
    ("dribit", "DRI: low bit of the interval flipped", damage_dri_bit),
    ("driadded", "DRI of interval 4 put in before the first SOS (640x480, none before)", damage_dri_added),
    ("driremoved", "DRI removed from a photo with restart markers", damage_dri_removed),
    ("cutbehindtable", "progressive photo cut right behind a DHT between scans (first, middle, last)",
     damage_cut_behind_table),
    ("betweensymbolbit", "one bit of a between-scans Huffman table's symbols (3 copies)", damage_between_symbol_bit),
    ("betweencountbit", "one bit of a between-scans Huffman table's code counts (3 copies)",
     damage_between_count_bit),
    ("cutmeta", "cut inside the metadata (25, 50, 75, 99 % from the first embedded image to the frame)",
     damage_cut_metadata),
    ("cutapp2", "cut inside and around the second image of an APP segment (its tables, 25, 75 %, behind its "
     "EOI, between the two, behind the segment, inside the next)", damage_cut_second_image),
    ("otherdata", "another photo's image data from 0, 10 and 50 % of the data on", damage_other_data),
    ("randomdata", "the image data random bytes from 0 %", damage_random_data),
    ("symbolcopy", "an AC symbol of a table made another of its symbols by one bit (up to 3 copies)",
     damage_symbol_copy),
    ("betweensymbolcopy", "the same in a between-scans table (up to 3 copies)", damage_between_symbol_copy),
    ("codelonger", "one code of a table moved to the next length (one copy a table)", damage_code_longer),
    ("progressivenodht", "progressive photo without the DHT segments of its header", damage_progressive_no_dht),
    ("rstmiddleby", "restart markers: the middle one renumbered by +1, -1, +2, -2", damage_rst_middle_by),
    ("rstevery100", "restart markers: every 100th renumbered", damage_rst_every100),
    ("rstrandom", "restart markers: 1000 renumbered at random", damage_rst_random),
    ("rstlost100", "restart markers: every 100th deleted", damage_rst_lost100),
    ("rstdatastart", "restart markers: FF D0 put where a scan's data begins (first, middle)", damage_rst_data_start),
    ("rstdoubled", "restart markers: a scan's first marker doubled (first, middle)", damage_rst_doubled),
    ("rstjunkmany", "restart markers: 3 junk bytes before each of the first 1000 (and 24 MP photos)",
     damage_rst_junk_many),
    ("rstlostall", "restart markers: every one deleted (and 24 MP photos)", damage_rst_lost_all),
]


# ---------------------------------------------------------------- running


def run_repair(repair_run, work, inputs, sample=None, peak=None):
    """{input path: (status, outputs)} from one repair-run over all inputs; with `peak`, a key of PEAKS, its
    peak memory noted there and its CPU seconds (user + system) in CPU_SECONDS."""
    if os.path.exists(work):
        shutil.rmtree(work)
    command = [repair_run, "--work", work]
    if sample:
        command += ["--sample", sample]
    measured = tempfile.NamedTemporaryFile(prefix="lumivex-peak-", mode="r") if peak else None
    if measured:
        command = ["/usr/bin/time", "-f", "%M %U %S", "-o", measured.name] + command
    proc = subprocess.run(command + inputs, capture_output=True, text=True)
    if measured:
        fields = measured.read().split()
        measured.close()
        if len(fields) >= 3 and fields[-3].isdigit():
            PEAKS[peak] = int(fields[-3]) / 1024.0
            CPU_SECONDS.setdefault(peak, []).append(float(fields[-2]) + float(fields[-1]))
    results = {}
    for line in proc.stdout.splitlines():
        parts = line.split("\t")
        if len(parts) == 3:
            results[parts[0]] = (int(parts[1]), [o for o in parts[2].split("|") if o])
    return results


def photo_output(path, outputs):
    base = os.path.basename(path)
    for output in outputs:
        if not output.startswith("Thumbnail Repaired/") and not output.startswith("HEIC_Repaired/") \
                and os.path.splitext(output)[0].startswith(os.path.splitext(base)[0]):
            return output
    return None


def classify(work, path, result, healthy, embedded):
    status, outputs = result if result else (None, [])
    output = photo_output(path, outputs)
    if status == 2:
        return "failed"
    if output is None:
        return "no photo, not failed" if status in (3, 5) else "stopped or not listed"
    decoded = decode(os.path.join(work, output))
    if decoded is None:
        return "listed, not decodable"
    if decoded[:3] == healthy[:3]:
        return "pixel-exact"
    for image in embedded:
        if image and (decoded[:3] == image[:3] or decoded[:2] == image[:2]) and decoded[:2] != healthy[:2]:
            return "thumbnail-instead"
    return "other, grey bottom" if decoded[3] else "other"


OTHER_SIZE = "other size"


def compare_pictures(path, original):
    """djpeg's pixels of the file against the original's: the peak signal-to-noise ratio in dB (inf where they
    are alike), OTHER_SIZE where the pictures differ in size, None where either does not decode. Needs numpy
    (python3-numpy)."""
    import numpy

    def pixels(p):
        out = subprocess.run(["djpeg", "-ppm", p], capture_output=True).stdout
        header = out.split(b"\n", 3)
        return (header[1], numpy.frombuffer(header[3], dtype=numpy.uint8).astype(numpy.int32)) \
            if out.startswith(b"P6") else (None, None)
    (size_a, a), (size_b, b) = pixels(path), pixels(original)
    if a is None or b is None:
        return None
    if size_a != size_b or a.size != b.size:
        return OTHER_SIZE
    error = float(((a - b) ** 2).mean())
    return float("inf") if error == 0 else 10 * math.log10(255 * 255 / error)


def psnr(path, original):
    """The peak signal-to-noise ratio in dB of djpeg's pixels of the two files (None where they differ in
    size or do not decode)."""
    decibels = compare_pictures(path, original)
    return None if decibels is None or decibels == OTHER_SIZE else decibels


NOISE_DB = 30
UNDER_30_DB = "repaired, under 30 dB"


COLUMNS = ("pixel-exact", "thumbnail-instead", "other", "other, grey bottom", "listed, not decodable", "failed",
           "no photo, not failed", "repaired, under 30 dB")
HEADINGS = {"failed": "failed (status 2)"}
OWN_SAMPLE = "own sample: pixel-exact"


def print_table(rows):
    """rows: (label, counts, files, own, extra) with own None or (pixel-exact, repaired again) and extra
    {column: cell} for the columns that only some runs or rows have ("-" where a row has none)."""
    columns = list(COLUMNS)
    for _, counts, _, _, _ in rows:
        columns += [c for c in counts if c not in columns]
    extra_columns = []
    for row in rows:
        extra_columns += [c for c in row[4] if c not in extra_columns]
    extra_columns.sort(key=lambda c: c != THUMBNAIL_LISTED)
    own = any(r[3] is not None for r in rows)
    headings = [HEADINGS.get(c, c) for c in columns] + ([OWN_SAMPLE] if own else []) + extra_columns
    print("| damage | files | " + " | ".join(headings) + " |")
    print("|---|---|" + "---|" * len(headings))
    for label, counts, total, again, extra in rows:
        cells = [str(counts.get(c, 0)) for c in columns]
        if own:
            cells.append("%d of %d" % again if again else "-")
        cells += [extra.get(c, "-") for c in extra_columns]
        print("| %s | %d | %s |" % (label, total, " | ".join(cells)))


def repair_with_own_sample(repair_run, scratch, key, inputs, healthy, embedded, name="repair"):
    """{damaged path: outcome} of repairing each file alone with its healthy original as the sample (by the
    runner of that name)."""
    def one(path):
        e = inputs[path]
        work = os.path.join(scratch, "work-own-%s-%s-%s" % (key, name, os.path.splitext(os.path.basename(path))[0]))
        result = run_repair(repair_run, work, [path], e.path).get(path)
        outcome = classify(work, path, result, healthy[e.name], embedded[e.name])
        shutil.rmtree(work, ignore_errors=True)
        return outcome

    paths = list(inputs)
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        return dict(zip(paths, pool.map(one, paths)))


THUMBNAIL_ROWS = ("cutmeta", "cutapp2", "otherdata", "randomdata")
THUMBNAIL_LISTED = "thumbnail listed"


def listed(path, result):
    """Whether a row result lists a photo: not failed, a photo among its outputs."""
    return bool(result) and result[0] != 2 and photo_output(path, result[1]) is not None


def thumbnail_listed(result):
    return bool(result) and any(o.startswith("Thumbnail Repaired/") and "_[T1]" in o for o in result[1])


def timed_repair(repair_run, work, inputs, key, name):
    """run_repair, its time on stderr; a restart row's run made cost_runs(key) times (the last one's outputs
    kept), each with its CPU seconds noted."""
    runs = cost_runs(key) if is_restart_row(key) else 1
    for _ in range(runs):
        start = time.perf_counter()
        results = run_repair(repair_run, work, inputs, peak=(key, name) if is_restart_row(key) else None)
        print("  %s: %d files, %s %.1f s" % (key, len(inputs), name, time.perf_counter() - start), file=sys.stderr)
    return results


class Facts:
    """What one runner's result gives for one damaged file."""

    def __init__(self, listed, picture, outputs, refused, cut, difference):
        self.listed = listed          # a photo listed (listed())
        self.picture = picture        # the listed photo against the healthy one (compare_pictures), or None
        self.outputs = outputs        # how many outputs the result lists
        self.refused = refused        # how many of them djpeg refuses (refused_by_decoder)
        self.cut = cut                # the dB of the file's honest cut, or None where it has none
        self.difference = difference  # listed photo minus honest cut in dB, where both are


def runner_facts(work, inputs, results, healthy, embedded):
    """One runner's results read from its work folder: ({damaged path: outcome}, {damaged path: Facts})."""
    paths = list(inputs)
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        outcome = dict(zip(paths, pool.map(lambda p: classify(work, p, results.get(p), healthy[inputs[p].name],
                                                               embedded[inputs[p].name]), paths)))
        shown = [p for p in paths if listed(p, results.get(p))]
        compared = [p for p in shown if outcome[p] != "pixel-exact"]
        pictures = dict(zip(compared, pool.map(
            lambda p: compare_pictures(os.path.join(work, photo_output(p, results[p][1])), inputs[p].path), compared)))
        outputs = [(p, os.path.join(work, o)) for p in paths for o in (results.get(p) or (None, []))[1]]
        refused = [p for (p, _), no in zip(outputs, pool.map(lambda o: refused_by_decoder(o[1]), outputs)) if no]
        cut = dict(zip(paths, pool.map(lambda p: cut_psnr(p, inputs[p].path), paths)))
    facts = {}
    for p in paths:
        picture = float("inf") if outcome[p] == "pixel-exact" else pictures.get(p)
        difference = None
        if p in shown and cut[p] is not None:
            decibels = picture if isinstance(picture, float) else 0.0
            difference = min(100.0, decibels) - min(100.0, cut[p])
        facts[p] = Facts(p in shown, picture, sum(1 for q, _ in outputs if q == p), refused.count(p), cut[p],
                         difference)
    return outcome, facts


# An older runner's outcomes in one cell: pixel-exact / other (with or without grey bottom) / failed (status 2).
OUTCOMES = "pixel-exact / other / failed"
OTHERS = ("other", "other, grey bottom")


def measure_damage(repair_run, scratch, entries, healthy, embedded, key, label, damage, verbose, own_sample,
                   before=()):
    """Damages, repairs and classifies one row: a list of rows (label, counts, files, own-sample figures, extra
    columns), one, or one for each group where the damage sorts its copies into groups (COPY_GROUPS).
    `before` holds (name, older repair-run) pairs, each run on the same damaged files."""
    started = time.perf_counter()
    folder = os.path.join(scratch, key)
    os.makedirs(folder, exist_ok=True)
    inputs = {}
    whole = {}  # damaged path: whether its first embedded image is whole in it (thumbnail rows)
    group, note = {}, {}  # damaged path: its group (COPY_GROUPS), its words for --list (COPY_NOTES)
    for e in entries:
        original = open(e.path, "rb").read()
        damaged = damage(original)
        if damaged is None:
            continue
        copies = damaged if isinstance(damaged, list) else [damaged]
        image = first_embedded(original) if key in THUMBNAIL_ROWS else None
        for copy, data in enumerate(copies):
            path = os.path.join(folder, e.name + ("_%d" % (copy + 1) if len(copies) > 1 else "") + ".jpg")
            with open(path, "wb") as f:
                f.write(data)
            inputs[path] = e
            digest = hashlib.sha1(data).hexdigest()
            group[path] = COPY_GROUPS.get(digest)
            if digest in COPY_NOTES:
                note[path] = COPY_NOTES[digest]
            if image:
                whole[path] = data[image[0]:image[1]] == original[image[0]:image[1]]
    if is_restart_row(key) and inputs:
        djpeg_seconds(key, list(inputs))
    work = os.path.join(scratch, "work-" + key)
    results = timed_repair(repair_run, work, list(inputs), key, "repair")
    outcome, facts = runner_facts(work, inputs, results, healthy, embedded)
    shutil.rmtree(work, ignore_errors=True)
    # A photo listed as repaired that is far from the healthy one: noise called repaired.
    noisy = {p for p in inputs if outcome[p] in ("other", "other, grey bottom", "thumbnail-instead")
             and facts[p].picture not in (None, OTHER_SIZE) and facts[p].picture < NOISE_DB}
    marks = {p: [] for p in inputs}
    note_facts(marks, facts)
    # The older runners on the same files: what they listed that this one fails, and what they gave back
    # pixel-exact that this one does not.
    older_runs = []
    again_before, lost_with_sample = {}, {name: set() for name, _ in before}
    for name, older in before:
        work = os.path.join(scratch, "work-%s-before-%s" % (key, name))
        then = timed_repair(older, work, list(inputs), key, name)
        was, then_facts = runner_facts(work, inputs, then, healthy, embedded)
        shutil.rmtree(work, ignore_errors=True)
        lost, inexact = set(), set()
        for p in inputs:
            if not then_facts[p].listed:
                if facts[p].listed:
                    marks[p].append("%s: %s" % (name, "failed" if then.get(p, (2,))[0] == 2 else "no photo"))
                continue
            if not facts[p].listed:
                lost.add(p)
                marks[p].append("listed by %s (%s), failed now" % (name, was[p]))
            elif was[p] == "pixel-exact" and outcome[p] != "pixel-exact":
                marks[p].append("pixel-exact with %s, not now" % name)
            elif was[p] != outcome[p]:
                marks[p].append("%s: %s" % (name, was[p]))
            if was[p] == "pixel-exact" and outcome[p] != "pixel-exact":
                inexact.add(p)
        note_facts(marks, then_facts, name)
        older_runs.append((name, was, then_facts, lost, inexact))
    again = {}
    if own_sample:
        again = repair_with_own_sample(repair_run, scratch, key,
                                       {p: e for p, e in inputs.items() if outcome[p] != "pixel-exact"},
                                       healthy, embedded)
        # Each older runner with the same samples: what it gives back with them that this one does not.
        for name, older in before:
            was = next(run[1] for run in older_runs if run[0] == name)
            then_again = repair_with_own_sample(older, scratch, key,
                                                {p: e for p, e in inputs.items() if was[p] != "pixel-exact"},
                                                healthy, embedded, name)
            again_before[name] = then_again
            for p in inputs:
                if (was[p] == "pixel-exact" or then_again.get(p) == "pixel-exact") and \
                        outcome[p] != "pixel-exact" and again.get(p) != "pixel-exact":
                    lost_with_sample[name].add(p)
                    marks[p].append("with its own sample pixel-exact with %s, not now" % name)
                elif p in then_again and then_again[p] != again.get(p, outcome[p]):
                    marks[p].append("own sample with %s: %s" % (name, then_again[p]))
    if verbose:
        for path in sorted(inputs, key=lambda p: inputs[p].name):
            status = results[path][0] if path in results else "-"
            line = "  %-12s %-44s %-22s status %s" % (key, os.path.basename(path)[:-4], outcome[path], status)
            if path in note:
                line += "   " + note[path]
            if path in noisy:
                line += "   under %d dB" % NOISE_DB
            if path in whole:
                line += "   thumbnail %s" % (("listed" if thumbnail_listed(results.get(path)) else "not listed")
                                            if whole[path] else "cut")
            for mark in marks[path]:
                line += "   " + mark
            if path in again:
                line += "   own sample: %s" % again[path]
            print(line, file=sys.stderr)
    groups = sorted(set(group.values()) or {None}, key=lambda g: (g is None, GROUP_ORDER.index(g)
                                                                  if g in GROUP_ORDER else len(GROUP_ORDER), g or ""))
    rows = []
    for g in groups:
        paths = [p for p in inputs if group[p] == g]
        extra = {}
        if key in THUMBNAIL_ROWS:
            copies = [p for p in paths if whole.get(p)]
            shown = [p for p in copies if thumbnail_listed(results.get(p))]
            extra[THUMBNAIL_LISTED] = "%d of %d" % (len(shown), len(copies)) if copies else "-"
        extra.update(added_cells(facts, paths, key))
        for name, was, then_facts, lost, inexact in older_runs:
            extra[OUTCOMES + " (%s)" % name] = "%d / %d / %d" % tuple(
                sum(1 for p in paths if was[p] in kinds) for kinds in (("pixel-exact",), OTHERS, ("failed",)))
            extra.update(added_cells(then_facts, paths, key, name))
            extra["listed before, failed now (%s)" % name] = str(len(lost.intersection(paths)))
            extra["pixel-exact before, not now (%s)" % name] = str(len(inexact.intersection(paths)))
            if own_sample:
                tried = [p for p in paths if p in again_before[name]]
                extra[OWN_SAMPLE + " (%s)" % name] = "%d of %d" % (
                    sum(1 for p in tried if again_before[name][p] == "pixel-exact"), len(tried))
                extra[OWN_SAMPLE_LOST + " (%s)" % name] = str(len(lost_with_sample[name].intersection(paths)))
        extra.update(peak_columns(key, before))
        own = None
        if own_sample:
            tried = [p for p in paths if p in again]
            own = (sum(1 for p in tried if again[p] == "pixel-exact"), len(tried))
        counts = {UNDER_30_DB: len(noisy.intersection(paths))}
        for path in sorted(paths, key=lambda p: inputs[p].name):
            counts[outcome[path]] = counts.get(outcome[path], 0) + 1
        rows.append((label if len(groups) == 1 and g is None else "%s: %s" % (label, g or "the rest"), counts,
                     len(paths), own, extra))
    print("  %s: whole row %.1f s" % (key, time.perf_counter() - started), file=sys.stderr)
    return rows


def qualities(repair_run, scratch):
    folder = os.path.join(scratch, "qualities")
    os.makedirs(folder, exist_ok=True)
    ppm = os.path.join(folder, "valid.ppm")
    with open(ppm, "wb") as f:
        f.write(subprocess.run(["djpeg", "-ppm", SOURCE_PICTURE], capture_output=True, check=True).stdout)
    inputs = []
    for q in range(1, 101):
        path = os.path.join(folder, "q%03d.jpg" % q)
        cjpeg(ppm, path, ["-quality", str(q)])
        inputs.append(path)
    work = os.path.join(scratch, "work-qualities")
    results = run_repair(repair_run, work, inputs)
    changed, failed = [], []
    for path in inputs:
        status, outputs = results.get(path, (2, []))
        output = photo_output(path, outputs)
        if output is None:
            failed.append(os.path.basename(path))
        elif decode(os.path.join(work, output)) != decode(path):
            changed.append(os.path.basename(path))
    print("libjpeg qualities 1..100, healthy: %d changed %s, %d failed %s" % (len(changed), changed, len(failed),
                                                                           failed))
    # The same files with table or Huffman damage: which ones come back with the healthy pixels.
    for key, label, damage in DAMAGES:
        if key not in ("qtail7f", "qtailnoise", "huffman"):
            continue
        damaged = []
        for path in inputs:
            data = damage(open(path, "rb").read())
            if data is not None:
                out = os.path.join(folder, key + "_" + os.path.basename(path))
                with open(out, "wb") as f:
                    f.write(data)
                damaged.append((out, path))
        results = run_repair(repair_run, work, [d for d, _ in damaged])
        exact = []
        for out, path in damaged:
            status, outputs = results.get(out, (2, []))
            output = photo_output(out, outputs)
            if output is not None and decode(os.path.join(work, output)) == decode(path):
                exact.append(int(os.path.basename(path)[1:4]))
        missing = sorted(set(range(1, 101)) - set(exact))
        print("libjpeg qualities 1..100, %s: %d pixel-exact; not: %s" % (label, len(exact), missing))


def cached_picture(corpus, width, height, seed):
    """A made picture of the given size, kept in the corpus folder for the next run."""
    parts = os.path.join(corpus, "parts")
    os.makedirs(parts, exist_ok=True)
    path = os.path.join(parts, "p%dx%d_%d.ppm" % (width, height, seed))
    if not os.path.exists(path):
        make_ppm(path, width, height, seed)
    return path


def sample_repair(repair_run, scratch, corpus):
    """Photos whose header (everything before the SOS marker) is zeroed, repaired with a healthy photo of
    the same size and settings but other content, each file with a 160x107 Exif thumbnail; then files
    that give no scan data, repaired with the same sample ("apply to all")."""
    folder = os.path.join(scratch, "sample")
    os.makedirs(folder, exist_ok=True)

    def picture(width, height, seed):
        return cached_picture(corpus, width, height, seed)

    rows = []
    work = os.path.join(scratch, "work-sample")
    for width, height in ((640, 480), (3000, 2000), (6000, 4000)):
        for thumb_jfif in (False, True):
            for sample_app0 in (False, True):
                tag = "%dx%d, %s thumbnail, sample %s" % (
                    width, height, "JFIF" if thumb_jfif else "bare", "APP0 first" if sample_app0 else "APP1 first")
                thumb = os.path.join(folder, "thumb.jpg")
                cjpeg(picture(160, 107, 0), thumb, ["-quality", "75"])
                if not thumb_jfif:
                    data = without_app0(open(thumb, "rb").read())
                    with open(thumb, "wb") as f:
                        f.write(data)
                paths = {}
                for role, seed in (("damaged", 11), ("sample", 12)):
                    path = os.path.join(folder, "%s.jpg" % role)
                    cjpeg(picture(width, height, seed), path, ["-quality", "90"])
                    if not (role == "sample" and sample_app0):
                        data = without_app0(open(path, "rb").read())
                        with open(path, "wb") as f:
                            f.write(data)
                    exiftool(["-TagsFromFile", EXIF_SOURCE, "-all:all", "-ThumbnailImage<=" + thumb], path)
                    paths[role] = path
                healthy = decode(paths["damaged"])
                data = open(paths["damaged"], "rb").read()
                broken = os.path.join(folder, "broken.jpg")
                with open(broken, "wb") as f:
                    f.write(zero(data, 0, first_scan(data)[0]))
                result = run_repair(repair_run, work, [broken], paths["sample"]).get(broken)
                outcome = classify(work, broken, result, healthy, [decode(thumb)])
                size = frame_size(os.path.join(work, result[1][0])) if result and result[1] else None
                rows.append((tag, outcome, size))
                if width == 640 and not thumb_jfif and not sample_app0:
                    junk = [("0-byte file", b""), ("text file", b"not a photo at all\n" * 40),
                            ("all bytes zeroed", bytes(len(data))), ("no scan data", data[:first_scan(data)[0]])]
                    for label, content in junk:
                        path = os.path.join(folder, "junk.jpg")
                        with open(path, "wb") as f:
                            f.write(content)
                        status, outputs = run_repair(repair_run, work, [path], paths["sample"]).get(path, (2, []))
                        size = frame_size(os.path.join(work, outputs[0])) if outputs else None
                        outcome = "failed" if status == 2 else classify(work, path, (status, outputs), healthy, [])
                        rows.append((label, outcome, size))
    # A real file: FlashPix images fill its APP2 segments, and one APP2 ends in FF D8 right before an APP3.
    real = os.path.join(TESTDATA, "exiftool", "ExifTool.jpg")
    data = open(real, "rb").read()
    broken = os.path.join(folder, "ExifTool.jpg")
    with open(broken, "wb") as f:
        f.write(zero(data, 0, 4001))
    result = run_repair(repair_run, work, [broken], real).get(broken)
    size = frame_size(os.path.join(work, result[1][0])) if result and result[1] else None
    rows.append(("ExifTool.jpg, first 4001 bytes zeroed, its original as sample",
                 classify(work, broken, result, decode(real), []), size))
    print("| damaged file | outcome | output frame |")
    print("|---|---|---|")
    for tag, outcome, size in rows:
        print("| %s | %s | %s |" % (tag, outcome, "%dx%d" % size if size else "-"))


def wrong_sample(repair_run, scratch, corpus):
    """Four camera-like photos (one with restart markers) whose SOF and DHT segments are zeroed, repaired
    in one run with a 167x140 sample from another device, then each with its own healthy original as the
    sample, then each cut at 70 % with either sample. A repair with a sample is sound only when it gives
    the photo back (cut short: the photo down to the cut)."""
    folder = os.path.join(scratch, "wrong-sample")
    os.makedirs(folder, exist_ok=True)

    def picture(width, height, seed):
        return cached_picture(corpus, width, height, seed)

    thumb = os.path.join(folder, "thumb.jpg")
    cjpeg(picture(160, 120, 0), thumb, ["-quality", "75"])
    with open(thumb, "rb") as f:
        data = without_app0(f.read())
    with open(thumb, "wb") as f:
        f.write(data)
    photos = [("a_4000x3000_q95", 4000, 3000, ["-quality", "95"]),
              ("b_3000x2000_q90_restart", 3000, 2000, ["-quality", "90", "-restart", "2"]),
              ("c_1600x1200_q88_422", 1600, 1200, ["-quality", "88", "-sample", "2x1"]),
              ("d_2000x1500_q92", 2000, 1500, ["-quality", "92"])]
    originals, damaged = {}, {}
    for k, (name, width, height, options) in enumerate(photos):
        path = os.path.join(folder, name + "_original.jpg")
        cjpeg(picture(width, height, 20 + k), path, options)
        with open(path, "rb") as f:
            data = without_app0(f.read())
        with open(path, "wb") as f:
            f.write(data)
        exiftool(["-TagsFromFile", EXIF_SOURCE, "-all:all", "-ThumbnailImage<=" + thumb], path)
        data = open(path, "rb").read()
        for p, code, length in segments(data):
            if code in (0xC0, 0xC4):
                data = zero(data, p, p + 2 + length)
        broken = os.path.join(folder, name + ".jpg")
        with open(broken, "wb") as f:
            f.write(data)
        originals[broken] = path
        damaged[broken] = decode(path)
    other = os.path.join(folder, "other_device_167x140.jpg")
    cjpeg(picture(167, 140, 40), other, ["-quality", "80", "-optimize", "-sample", "1x1"])
    work = os.path.join(scratch, "work-wrong-sample")
    command = [repair_run, "--work", work, "--sample", other] + list(damaged)
    proc = subprocess.run(command, capture_output=True, text=True)
    results = {}
    for line in proc.stdout.splitlines():
        parts_ = line.split("\t")
        if len(parts_) == 3:
            results[parts_[0]] = (int(parts_[1]), [o for o in parts_[2].split("|") if o])
    print("sample from another device (167x140): repair-run exit status %d" % proc.returncode)
    print("| damaged file | outcome | output frame | djpeg warnings |")
    print("|---|---|---|---|")
    for broken in damaged:
        result = results.get(broken)
        outcome = classify(work, broken, result, damaged[broken], [])
        output = photo_output(broken, result[1]) if result else None
        size = frame_size(os.path.join(work, output)) if output else None
        warned = "-"
        if output:
            err = subprocess.run(["djpeg", "-outfile", os.devnull, os.path.join(work, output)],
                                 capture_output=True, text=True).stderr.strip()
            warned = err.splitlines()[0] if err else "none"
        print("| %s | %s | %s | %s |" % (os.path.basename(broken), outcome, "%dx%d" % size if size else "-",
                                         warned))
    print("own original as the sample:")
    print("| damaged file | outcome |")
    print("|---|---|")
    for broken, original in originals.items():
        result = run_repair(repair_run, work, [broken], original).get(broken)
        print("| %s | %s |" % (os.path.basename(broken), classify(work, broken, result, damaged[broken], [])))

    # The same files cut at 70 % of their size: with the right sample the photo down to the cut.
    print("cut at 70 %, own original and another device's photo as the sample:")
    print("| damaged file | own original | another device |")
    print("|---|---|---|")
    for broken, original in originals.items():
        with open(broken, "rb") as f:
            data = f.read()
        cut = len(data) * 7 // 10
        while data[cut - 1] == 0xFF:
            cut += 1
        short = broken[:-4] + "_cut70.jpg"
        with open(short, "wb") as f:
            f.write(data[:cut])
        cells = []
        for sample in (original, other):
            status, outputs = run_repair(repair_run, work, [short], sample).get(short, (2, []))
            output = photo_output(short, outputs)
            if status == 2 or output is None:
                cells.append("failed")
                continue
            rows, height = rows_alike(os.path.join(work, output), original)
            cells.append("repaired, %d of %d rows those of the original" % (rows, height))
        print("| %s | %s |" % (os.path.basename(short), " | ".join(cells)))


def rows_alike(path, original):
    """How many rows from the top djpeg decodes alike in the two files, and the original's height."""
    def rows(p):
        out = subprocess.run(["djpeg", "-ppm", p], capture_output=True).stdout
        header = out.split(b"\n", 3)
        width, height = (int(v) for v in header[1].split())
        return [header[3][y * width * 3:(y + 1) * width * 3] for y in range(height)]
    a, b = rows(path), rows(original)
    same = 0
    while same < min(len(a), len(b)) and a[same] == b[same]:
        same += 1
    return same, len(b)


# ---------------------------------------------------------------- outputs a decoder refuses, foreign data
#
# Rows of damages that leave a table no decoder takes, or put data that is not the photo's behind its
# header, and two columns that look at every row: the listed outputs djpeg refuses, and the listed picture
# against the honest cut (the damaged file's header and the photo's own data up to the damage, then FF D9)
# where the damage has a position.

# SHA-1 of a damaged file: its honest cut. Filled by the damages that have a position.
HONEST_CUTS = {}
# SHA-1 of a photo of a same-tables pair: the image data of the other photo of the pair.
PAIR_DATA = {}
# SHA-1 of a damaged file: the group of its row it is counted in (a row of its own in the table), and the words
# --list gives it. Filled by the damages that sort their copies.
COPY_GROUPS = {}
COPY_NOTES = {}
GROUP_ORDER = ["other size", "other sampling", "same size and sampling"]
ADDED_PHOTOS = "added-photos"


def own_data_cut(data, start, end, percent):
    """Where `percent` of the photo's image data (start to end) ends: not right behind an FF, and, in a
    progressive photo, not inside a segment between scans (the cut goes before its marker)."""
    cut = start + (end - start) * percent // 100
    for p, _, length in stream_segments(data):
        if start <= p < cut < p + 2 + length:
            cut = p
    while data[cut - 1] == 0xFF:
        cut += 1
    return cut


def with_honest_cut(damaged, data, cut):
    """Notes the honest cut of a damaged file whose damage begins at `cut` of the healthy `data`."""
    if cut > first_scan(data)[1]:
        HONEST_CUTS[hashlib.sha1(damaged).hexdigest()] = data[:cut] + b"\xff\xd9"
    return damaged


def replaced_from(data, replacement):
    """Copies of the photo whose image data is replaced from 0, 10 and 50 % on: `replacement(data, cut,
    end)` gives what follows the photo's own data."""
    span = image_data(data)
    if span is None:
        return None
    copies = []
    for percent in (0, 10, 50):
        cut = own_data_cut(data, span[0], span[1], percent)
        copies.append(with_honest_cut(data[:cut] + replacement(data, cut, span[1]), data, cut))
    return copies


def damage_zero_data(data):
    """Zeroed clusters: from 0, 10 and 50 % of the image data on, the rest of the file zero bytes."""
    return replaced_from(data, lambda d, cut, end: bytes(len(d) - cut))


def damage_random_from(data):
    """From 0, 10 and 50 % of the image data on, as many seeded random bytes as the data had left, then
    FF D9; whatever followed the photo's EOI is gone."""
    return replaced_from(data, lambda d, cut, end: seeded(d, "randomfrom", cut).randbytes(end - cut) + b"\xff\xd9")


def damage_same_tables(data):
    """From 0, 10 and 50 % of the image data on, the image data of the other photo of its pair (written
    with the same tables), then FF D9."""
    other = PAIR_DATA.get(hashlib.sha1(data).hexdigest())
    return None if other is None else replaced_from(data, lambda d, cut, end: other + b"\xff\xd9")


def damage_same_tables_eoi(data):
    """The photo's own data up to 50 %, its EOI, then the other photo's image data and FF D9."""
    other = PAIR_DATA.get(hashlib.sha1(data).hexdigest())
    span = image_data(data) if other else None
    if span is None:
        return None
    cut = own_data_cut(data, span[0], span[1], 50)
    return with_honest_cut(data[:cut] + b"\xff\xd9" + other + b"\xff\xd9", data, cut)


def decodes_as(data, pixels_sha1):
    """Whether djpeg decodes the bytes without a word to the pixels of that SHA-1."""
    proc = subprocess.run(["djpeg", "-ppm"], input=data, capture_output=True)
    return proc.returncode == 0 and not proc.stderr and hashlib.sha1(proc.stdout).hexdigest() == pixels_sha1


def unused_dc_entries(data):
    """Positions of the last three symbols of each DC table (header and between scans) that the data never
    uses: set to a category the table lacks, the photo decodes to the same pixels without a warning."""
    healthy = decode(data)
    segs = [(p, length) for p, code, length in stream_segments(data) if code == 0xC4]
    tables = [(at, count) for _, at, count in tables_of(data, segs) if data[at - 17] >> 4 == 0 and count]
    trials = []
    for at, count in tables:
        symbols = set(data[at:at + count])
        spare = [v for v in range(16) if v not in symbols]
        for i in range(max(0, count - 3), count):
            if spare:
                out = bytearray(data)
                out[at + i] = spare[0]
                trials.append((at + i, bytes(out)))
    if healthy is None or not trials:
        return []
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        unused = pool.map(lambda t: decodes_as(t[1], healthy[2]), trials)
    return [at for (at, _), free in zip(trials, unused) if free]


def damage_dc_unused(data):
    """A bit flip that sets bit 4 or 5 of one of the last three symbols of a DC table, in an entry the data
    never uses (the symbol becomes 16 or more, which no decoder takes); up to three copies, seeded."""
    candidates = [(at, bit) for at in unused_dc_entries(data) for bit in (4, 5) if not data[at] & 1 << bit]
    if not candidates:
        return None
    copies = []
    for at, bit in seeded(data, "dcunused", 0).sample(candidates, min(3, len(candidates))):
        out = bytearray(data)
        out[at] |= 1 << bit
        copies.append(bytes(out))
    return copies


def damage_symbol_bit_six(data):
    """One bit of one symbol of a header table flipped, six copies each with its own (seeded)."""
    tables = [t for t in dht_tables(data) if t[2] > 0]
    copies = [one_bit_copies(data, key, tables, lambda at, count: (at, count)) for key in ("symbol6a", "symbol6b")]
    return None if None in copies else copies[0] + copies[1]


def own_thumbnail(corpus, width, height, seed):
    """An Exif thumbnail (no APP0) of the made picture of that seed, 160 pixels wide: the photo's own
    picture, as a camera writes it."""
    size = (160, max(8, 160 * height // width))
    path = os.path.join(corpus, "parts", "own_t%dx%d_%d.jpg" % (size + (seed,)))
    if not os.path.exists(path):
        cjpeg(cached_picture(corpus, size[0], size[1], seed), path + ".tmp", ["-quality", "75"])
        with open(path + ".tmp", "rb") as f:
            data = without_app0(f.read())
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)
    return path


def camera_like(corpus, name, size, seed, options, edit=None, picture=None):
    """An Entry: cjpeg's photo of the made picture (size, seed; or of the PPM file `picture`) with the
    options, without APP0, changed by `edit` (bytes to bytes) where given, with a real camera's Exif tags and
    a thumbnail of its own picture; built once into the corpus."""
    folder = os.path.join(corpus, ADDED_PHOTOS)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".jpg")
    thumbnail = own_thumbnail(corpus, size[0], size[1], seed)
    if not os.path.exists(path):
        building = os.path.join(folder, "building.jpg")
        cjpeg(picture or cached_picture(corpus, size[0], size[1], seed), building, options)
        with open(building, "rb") as f:
            data = without_app0(f.read())
        with open(building, "wb") as f:
            f.write(edit(data) if edit else data)
        exiftool(["-TagsFromFile", EXIF_SOURCE, "-all:all", "-ThumbnailImage<=" + thumbnail], building)
        os.replace(building, path)
    return Entry(name, path, [thumbnail])


def top_rows(data, rows):
    """A baseline photo with a restart marker behind every MCU row, cut to its top `rows` MCU rows: the frame's
    height made that of those rows, the data ended before the marker behind the last of them. Its tables,
    made for the whole picture, then hold entries the data never uses, as a camera's tables do."""
    frame = frame_at(data)
    mcu_height = 8 * max(data[frame + 11 + 3 * c] & 15 for c in range(data[frame + 9]))
    marker = all_restart_markers(data)[rows - 1]
    return data[:frame + 5] + struct.pack(">H", rows * mcu_height) + data[frame + 7:marker] + b"\xff\xd9"


def with_spots(corpus, width, height, seed, top):
    """The made picture with a few 16x16 squares of extreme colours (white and black, blue and yellow, red
    and cyan side by side) below its first `top` rows: DC differences so rare and large that tables made for
    the whole picture give them the longest codes, which the top rows never use."""
    path = os.path.join(corpus, "parts", "p%dx%d_%d_spots%d.ppm" % (width, height, seed, top))
    if not os.path.exists(path):
        with open(cached_picture(corpus, width, height, seed), "rb") as f:
            header, pixels = f.read().split(b"\n255\n", 1)
        pixels = bytearray(pixels)
        colours = [b"\xff\xff\xff", b"\0\0\0", b"\0\0\xff", b"\xff\xff\0", b"\xff\0\0", b"\0\xff\xff"]
        y0 = top + (height - top) // 2 // 16 * 16
        for k, colour in enumerate(colours):
            x0 = width // 3 // 16 * 16 + 16 * k
            for y in range(y0, y0 + 16):
                at = (y * width + x0) * 3
                pixels[at:at + 48] = colour * 16
        with open(path + ".tmp", "wb") as f:
            f.write(header + b"\n255\n" + pixels)
        os.replace(path + ".tmp", path)
    return path


def dc_unused_photos(corpus, entries):
    """The corpus, and photos with tables made for a larger picture: cjpeg -optimize of the whole, with a
    few squares of extreme colours low in it, cut to its top MCU rows."""
    return entries + [camera_like(corpus, "opt_%dx%d_q%d_top%d" % (w, h, q, rows), (w, h), seed,
                                  ["-quality", str(q), "-optimize", "-restart", "1"] + options,
                                  lambda data, rows=rows: top_rows(data, rows),
                                  with_spots(corpus, w, h, seed, rows * mcu))
                      for (w, h), rows, mcu, q, options, seed in (((1600, 1200), 25, 16, 90, [], 46),
                                                                  ((3000, 2000), 40, 16, 92, [], 47),
                                                                  ((4000, 3000), 60, 16, 85, [], 48),
                                                                  ((2048, 1536), 96, 8, 95, ["-sample", "2x1"], 49),
                                                                  ((1600, 1200), 40, 8, 98, ["-sample", "1x1"], 50))]


def optimized_444_photos(corpus, entries):
    """4:4:4 photos with tables made for them (cjpeg -optimize -sample 1x1) at several sizes and qualities."""
    return [camera_like(corpus, "opt444_%dx%d_q%d" % (w, h, q), (w, h), seed,
                        ["-quality", str(q), "-optimize", "-sample", "1x1"])
            for (w, h), q, seed in (((640, 480), 90, 41), ((1600, 1200), 95, 42), ((2048, 1536), 85, 43),
                                    ((3000, 2000), 92, 44), ((4000, 3000), 88, 45))]


# Pairs of photos written with the same tables: (name, photo (width, height, seed), the other photo's, cjpeg
# options). The standard tables (cjpeg without -optimize) are the same at the same quality (the other photo
# is of its picture turned, its colours swapped: other content); tables made for the image are the same for
# the photo turned by 180 degrees (TURNED: jpegtran -rotate 180 -perfect -optimize reverses the blocks,
# whose runs and sizes stay, and the DC differences only change sign).
TURNED = "turned"
SAME_TABLE_PAIRS = [
    ("pair_std_q90_1600x1200", (1600, 1200, 21), (1600, 1200, 22), ["-quality", "90"]),
    ("pair_std_q90_1600x1200_other2000x1500", (1600, 1200, 34), (2000, 1500, 23), ["-quality", "90"]),
    ("pair_std_q90_2000x1500_other1600x1200", (2000, 1500, 23), (1600, 1200, 21), ["-quality", "90"]),
    ("pair_std_q85_640x480_other3000x2000", (640, 480, 24), (3000, 2000, 25), ["-quality", "85"]),
    ("pair_std_q85_3000x2000_other640x480", (3000, 2000, 25), (640, 480, 24), ["-quality", "85"]),
    ("pair_std444_q92_2000x1500", (2000, 1500, 26), (2000, 1500, 27), ["-quality", "92", "-sample", "1x1"]),
    ("pair_std_q88_restart_1600x1200", (1600, 1200, 28), (1600, 1200, 29), ["-quality", "88", "-restart", "1"]),
    ("pair_opt_q90_1600x1200_turned", (1600, 1200, 30), TURNED, ["-quality", "90", "-optimize"]),
    ("pair_opt444_q95_2048x1536_turned", (2048, 1536, 31), TURNED,
     ["-quality", "95", "-optimize", "-sample", "1x1"]),
    ("pair_progressive_q88_1600x1200_turned", (1600, 1200, 32), TURNED, ["-quality", "88", "-progressive"]),
    ("pair_progressive_q85_640x480_turned", (640, 480, 33), TURNED, ["-quality", "85", "-progressive"]),
]
# The pairs that also get the photo's own data up to 50 %, its EOI, then the other's data.
EOI_PAIRS = ("pair_std_q90_1600x1200", "pair_progressive_q88_1600x1200_turned")


def turned_picture(corpus, width, height, seed):
    """The made picture turned by 180 degrees, red and blue swapped: other content of the same kind."""
    path = os.path.join(corpus, "parts", "p%dx%d_%d_turned.ppm" % (width, height, seed))
    if not os.path.exists(path):
        with open(cached_picture(corpus, width, height, seed), "rb") as f:
            header, pixels = f.read().split(b"\n255\n", 1)
        rows = [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]
        with open(path + ".tmp", "wb") as f:
            f.write(header + b"\n255\n" + b"".join(row[::-1] for row in reversed(rows)))
        os.replace(path + ".tmp", path)
    return path


def all_tables(data):
    return [data[p:p + 2 + length] for p, code, length in stream_segments(data) if code in (0xC4, 0xDB)]


def same_table_photos(corpus, entries, names=None):
    """The photos of SAME_TABLE_PAIRS (of `names`, where given), each noted in PAIR_DATA with the image data
    of its other photo; a pair whose tables differ after all is left out, with a word on stderr."""
    entries = []
    for name, (w, h, seed), other, options in SAME_TABLE_PAIRS:
        if names is not None and name not in names:
            continue
        entry = camera_like(corpus, name, (w, h), seed, options)
        with open(entry.path, "rb") as f:
            data = f.read()
        other_path = os.path.join(corpus, ADDED_PHOTOS, name + "_other.jpg")
        if not os.path.exists(other_path):
            if other == TURNED:
                turn = ["jpegtran", "-rotate", "180", "-perfect", "-optimize", "-copy", "none"]
                turn += ["-progressive"] if "-progressive" in options else []
                with open(other_path + ".tmp", "wb") as f:
                    subprocess.run(turn + [entry.path], stdout=f, check=True)
            else:
                cjpeg(turned_picture(corpus, other[0], other[1], other[2]), other_path + ".tmp", options)
            os.replace(other_path + ".tmp", other_path)
        with open(other_path, "rb") as f:
            other_data = f.read()
        if all_tables(other_data) != all_tables(data):
            print("  %s: the other photo's tables differ, left out" % name, file=sys.stderr)
            continue
        span = image_data(other_data)
        PAIR_DATA[hashlib.sha1(data).hexdigest()] = other_data[span[0]:span[1]]
        entries.append(entry)
    return entries


# (key, label, damage, the photos it takes: None for the corpus, else a function of the corpus folder and
# the corpus)
ADDED_DAMAGES = [
    ("dcunused", "a DC table's symbol made 16 or more (bit 4 or 5 of one of its last three) in an entry the "
     "data never uses (up to 3 copies)", damage_dc_unused, dc_unused_photos),
    ("opt444bit", "4:4:4 photos with tables made for them: one bit of a table's symbols (6 copies)",
     damage_symbol_bit_six, optimized_444_photos),
    ("sametables", "another photo's image data written with the same tables, from 0, 10 and 50 % on",
     damage_same_tables, same_table_photos),
    ("sametableseoi", "the same from 50 %, the photo's EOI standing between its data and the other's",
     damage_same_tables_eoi, lambda corpus, entries: same_table_photos(corpus, entries, EOI_PAIRS)),
    ("zerodata", "zeroed clusters: the rest of the file zero bytes from 0, 10 and 50 % of the image data",
     damage_zero_data, None),
    ("randomfrom", "the image data random bytes from 0, 10 and 50 % on", damage_random_from, None),
]

REFUSED = "outputs djpeg refuses"
NOT_THE_PHOTOS = "not the photo's, listed"
NOT_THE_PHOTOS_DB = 15
# How far under its honest cut a listed photo counts as worse, in dB: 0.5 but for the rows named here.
CUT_MARGINS = {}


def worse_than_cut(key):
    return "listed worse than the honest cut by %g dB" % CUT_MARGINS.get(key, 0.5)


def refused_by_decoder(path):
    """Whether djpeg (the libjpeg the program links) refuses the file outright: an error, not a warning.
    The 1/8 scale reads every table and every code as the full decode does."""
    proc = subprocess.run(["djpeg", "-scale", "1/8", "-outfile", os.devnull, path], capture_output=True)
    return proc.returncode not in (0, 2)


_cut_psnr = {}


def cut_psnr(path, original):
    """The PSNR of the honest cut of the damaged file at `path` (None where it has none), kept per file."""
    if path not in _cut_psnr:
        with open(path, "rb") as f:
            cut = HONEST_CUTS.get(hashlib.sha1(f.read()).hexdigest())
        _cut_psnr[path] = None
        if cut is not None:
            with open(path + ".cut", "wb") as f:
                f.write(cut)
            _cut_psnr[path] = psnr(path + ".cut", original) or 0.0
    return _cut_psnr[path]


def not_the_photos(picture):
    """Whether a listed photo (compare_pictures against the healthy one) is not the photo: of another size,
    or under NOT_THE_PHOTOS_DB."""
    return picture == OTHER_SIZE or (picture is not None and picture < NOT_THE_PHOTOS_DB)


def note_facts(marks, facts, name=None):
    """Adds each file's outputs djpeg refuses, its listed photo against its honest cut and a listed photo that
    is not the photo's to its --list marks (headed with the runner's name, where given)."""
    head = name + ": " if name else ""
    for p, fact in facts.items():
        if fact.refused:
            marks[p].append("%sdjpeg refuses an output" % head)
        if fact.difference is not None:
            marks[p].append("%slisted %+.1f dB against the cut (%.1f dB)" % (head, fact.difference, fact.cut))
        if fact.listed and not_the_photos(fact.picture):
            marks[p].append("%snot the photo's (%s)" % (head, OTHER_SIZE if fact.picture == OTHER_SIZE
                                                        else "%.1f dB" % fact.picture))


def added_cells(facts, paths, key, name=None):
    """The cells of the columns that look at every row, for one runner's facts of the files `paths` (headed
    with its name, where given): outputs djpeg refuses, listed photos worse than their honest cut (where
    the files have one), listed photos that are not the photo's."""
    suffix = " (%s)" % name if name else ""
    cells = {REFUSED + suffix: "%d of %d" % (sum(facts[p].refused for p in paths),
                                             sum(facts[p].outputs for p in paths))}
    with_cut = [p for p in paths if facts[p].cut is not None]
    if with_cut:
        ordered = sorted(facts[p].difference for p in with_cut if facts[p].difference is not None)
        margin = CUT_MARGINS.get(key, 0.5)
        cells[worse_than_cut(key) + suffix] = "%d of %d%s; %d not listed" % (
            sum(1 for d in ordered if d < -margin), len(ordered),
            "; median %+.1f dB" % ordered[len(ordered) // 2] if ordered else "", len(with_cut) - len(ordered))
    shown = [p for p in paths if facts[p].listed]
    cells[NOT_THE_PHOTOS + suffix] = "%d of %d" % (sum(1 for p in shown if not_the_photos(facts[p].picture)),
                                                   len(shown))
    return cells


_own_healthy, _own_embedded = {}, {}


def measure_added_damages(repair_run, scratch, corpus, entries, healthy, embedded, only, verbose, own_sample,
                          before):
    """The rows of ADDED_DAMAGES that `only` names (all where it is None), on the corpus or their own
    photos."""
    rows = []
    for key, label, damage, photos in ADDED_DAMAGES:
        if only is not None and key not in only:
            continue
        own, own_healthy, own_embedded = entries, healthy, embedded
        if photos is not None:
            own = photos(corpus, entries)
            more = [e for e in own if e.name not in _own_healthy]
            with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
                # Decoded once for every row that takes the same photos.
                _own_healthy.update(zip([e.name for e in more], pool.map(lambda e: decode(e.path), more)))
                _own_embedded.update({e.name: list(pool.map(decode, e.embedded)) for e in more})
            own_healthy = dict(healthy, **{e.name: _own_healthy[e.name] for e in own if e.name not in healthy})
            own_embedded = dict(embedded, **{e.name: _own_embedded[e.name] for e in own if e.name not in embedded})
        rows += measure_damage(repair_run, scratch, own, own_healthy, own_embedded, key, label, damage, verbose,
                               own_sample, before)
    return rows


# The new rows that end in another photo's or no data also count the whole thumbnails they list.
THUMBNAIL_ROWS += ("sametables", "sametableseoi", "zerodata", "randomfrom")


# ---------------------------------------------------------------- real camera photos
#
# Rows on photos of real cameras and phones, their own sizes, samplings and tables: the JPEGs of the camera
# photos' folder (--camera-photos) and the real JPEGs of the test data of 16 MCUs or more.

CAMERA_PHOTOS = os.path.join(os.path.dirname(ROOT), "shared", "testdata", "camera-jpeg")
# The folders of real photos the cam rows take (--camera-photos, more than once for several): by default the
# camera photos' folder and the one of photos of many makes beside it.
CAMERA_FOLDERS = [CAMERA_PHOTOS, os.path.join(os.path.dirname(ROOT), "shared", "testdata", "camera-jpeg-makes")]
# (name, SHA-1, bytes) of every photo of the cam rows, for the damages that take another one (camera_photos
# fills it).
REAL_PHOTOS = []
_camera_entries = []


def frame_layout(data):
    """((width, height), the (horizontal, vertical) sampling factors of each component) of the photo's frame."""
    p = frame_at(data)
    if p is None:
        return None
    sampling = tuple((data[p + 11 + 3 * c] >> 4, data[p + 11 + 3 * c] & 15) for c in range(data[p + 9]))
    return (be16(data, p + 7), be16(data, p + 5)), sampling


def mcu_count(data):
    """How many MCUs the photo's frame holds (a one-component frame: one block each)."""
    layout = frame_layout(data)
    if layout is None:
        return 0
    (width, height), sampling = layout
    across, down = (1, 1) if len(sampling) == 1 else (max(h for h, _ in sampling), max(v for _, v in sampling))
    return -(-width // (8 * across)) * -(-height // (8 * down))


def decodes_cleanly(path):
    proc = subprocess.run(["djpeg", "-ppm", "-outfile", os.devnull, path], capture_output=True,
                          preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (2 << 30, 2 << 30)))
    return proc.returncode == 0 and not proc.stderr


def folder_photos(folder, taken=()):
    """An entry for every JPEG of the folder that djpeg decodes without a word, the images inside its APP
    segments (its Exif thumbnail) noted as embedded; a name that an entry of `taken` has is headed by the
    folder's."""
    found = []
    if not os.path.isdir(folder):
        print("  camera photos: no folder %s, left out" % folder, file=sys.stderr)
        return found
    for f in sorted(os.listdir(folder)):
        path = os.path.join(folder, f)
        if f.lower().endswith((".jpg", ".jpeg")) and decodes_cleanly(path):
            with open(path, "rb") as g:
                data = g.read()
            name = os.path.splitext(f)[0]
            if any(e.name == name for e in list(taken) + found):
                name = os.path.basename(folder) + "_" + name
            found.append(Entry(name, path, [data[start:end] for start, end, _ in images_in_app_segments(data)]))
    return found


def camera_photos(corpus, entries):
    """The photos of the cam rows: every JPEG of the camera photos' folder that djpeg decodes without a word
    (the images inside its APP segments, its Exif thumbnail, noted as embedded), and the corpus's real JPEGs
    of the test data, all of 16 MCUs or more; noted in REAL_PHOTOS too."""
    if not _camera_entries:
        found = []
        for folder in CAMERA_FOLDERS:
            found += folder_photos(folder, found)
        found += [e for e in entries if e.name.startswith("real_")]
        seen = set()
        for e in found:
            with open(e.path, "rb") as f:
                data = f.read()
            # The test data holds copies of some camera photos: each photo once.
            digest = hashlib.sha1(data).hexdigest()
            if digest in seen:
                continue
            seen.add(digest)
            if mcu_count(data) >= 16 and image_data(data) is not None:
                _camera_entries.append(e)
                REAL_PHOTOS.append((e.name, hashlib.sha1(data).hexdigest(), data))
    return list(_camera_entries)


def other_real_photos(data):
    """(name, bytes) of every photo of REAL_PHOTOS but this one."""
    digest = hashlib.sha1(data).hexdigest()
    return [(name, other) for name, sha1, other in REAL_PHOTOS if sha1 != digest]


def noted(copy, words, group=None):
    """The damaged file, its words for --list and its group noted."""
    digest = hashlib.sha1(copy).hexdigest()
    COPY_NOTES[digest] = words
    if group:
        COPY_GROUPS[digest] = group
    return copy


# Real photo's name: its image_data, found once.
_real_spans = {}
# How many photos of another size camother draws for each photo (every photo of its own size is taken).
OTHER_SIZE_DRAWN = 4


def damage_camera_other(data):
    """The photo's header (up to the end of its first SOS segment) with another real photo's image data
    behind it, from its first byte to its EOI, sorted by how that photo's frame compares with its own: other
    size, other sampling (the same size, other sampling factors), same size and sampling. A copy for every
    other photo of the same size, and for OTHER_SIZE_DRAWN photos of another size drawn with a generator
    seeded with the file's SHA-1 (every pair of 73 photos would be 5,256 copies)."""
    scan, layout = first_scan(data), frame_layout(data)
    if scan is None or layout is None:
        return None
    same, other_size = [], []
    for name, other in other_real_photos(data):
        (same if frame_layout(other)[0] == layout[0] else other_size).append((name, other))
    drawn = seeded(data, "camother", 0).sample(other_size, min(OTHER_SIZE_DRAWN, len(other_size)))
    copies = []
    for name, other in sorted(same + drawn, key=lambda t: t[0]):
        if name not in _real_spans:
            _real_spans[name] = image_data(other)
        span = _real_spans[name]
        end = span[1] + 2 if other[span[1]:span[1] + 2] == b"\xff\xd9" else span[1]
        theirs = frame_layout(other)
        group = GROUP_ORDER[0 if theirs[0] != layout[0] else 1 if theirs[1] != layout[1] else 2]
        copies.append(noted(data[:scan[1]] + other[span[0]:end], "data of %s, %s" % (name, group), group))
    return copies or None


def damage_camera_zero_eoi(data):
    """The image data zero bytes from its first byte, the photo's EOI (and whatever follows it) kept."""
    span = image_data(data)
    return None if span is None else zero(data, span[0], span[1])


def damage_camera_zero(data):
    """Zero bytes from the image data's first byte to the file's end."""
    span = image_data(data)
    return None if span is None else zero(data, span[0], len(data))


def damage_camera_zero_middle(data):
    """64 KiB of zero bytes (a quarter of the image data where that is less) in the middle of the image data,
    the rest as it is: a zeroed cluster, the file's last cluster whole."""
    span = image_data(data)
    if span is None:
        return None
    length = min(65536, (span[1] - span[0]) // 4)
    at = span[0] + (span[1] - span[0] - length) // 2
    return zero(data, at, at + length)


def damage_camera_random(data):
    """The image data seeded random bytes from its first byte, the photo's EOI kept."""
    span = image_data(data)
    if span is None:
        return None
    return data[:span[0]] + seeded(data, "camrandom", 0).randbytes(span[1] - span[0]) + data[span[1]:]


# Real photo's name: where its data from 40 % on begins (own_data_cut), found once.
_spliced_from = {}


def damage_camera_spliced(data):
    """The photo's own data up to 30 % and up to 60 % of it, then another real photo's data from 40 % of that
    photo's data on (own_data_cut: not right behind an FF), up to the file's length: the file as long as
    before, ending wherever that data is cut. The other photo is drawn (seeded) among those whose data from
    there on fills the length; where none does, no copy. The honest cut is noted."""
    span = image_data(data)
    if span is None:
        return None
    copies = []
    for percent in (30, 60):
        cut = own_data_cut(data, span[0], span[1], percent)
        candidates = []
        for name, other in other_real_photos(data):
            if name not in _spliced_from:
                theirs = image_data(other)
                _spliced_from[name] = own_data_cut(other, theirs[0], theirs[1], 40)
            at = _spliced_from[name]
            if len(other) - at >= len(data) - cut:
                candidates.append((name, other[at:at + len(data) - cut]))
        if candidates:
            name, tail = seeded(data, "camspliced", percent).choice(candidates)
            copy = with_honest_cut(data[:cut] + tail, data, cut)
            copies.append(noted(copy, "own data to %d %%, then %s's from 40 %%" % (percent, name)))
    return copies or None


CUT_MARGINS["camspliced"] = 1.0
ADDED_DAMAGES += [
    ("camother", "real photos: another one's image data behind the header (every other photo)", damage_camera_other,
     camera_photos),
    ("camzeroeoi", "real photos: the image data zero bytes, the EOI kept", damage_camera_zero_eoi, camera_photos),
    ("camzero", "real photos: zero bytes from the image data's first byte to the end", damage_camera_zero,
     camera_photos),
    ("camzeromid", "real photos: 64 KiB zeroed in the middle of the image data (a quarter where less)",
     damage_camera_zero_middle, camera_photos),
    ("camrandom", "real photos: the image data random bytes, the EOI kept", damage_camera_random, camera_photos),
    ("camspliced", "real photos: own data to 30 and 60 %, then another's from 40 % of its data, as long as "
     "before", damage_camera_spliced, camera_photos),
    ("camsymcopy", "real photos: an AC symbol of a header table made another of its symbols by one bit (up to 3 "
     "copies)", damage_symbol_copy, camera_photos),
    ("camsymbit", "real photos: one bit of a header table's symbols (6 copies)", damage_symbol_bit_six,
     camera_photos),
    ("camheaderbits", "real photos: 16 header bits flipped", damage_header_bits, camera_photos),
    ("camhuffxor", "real photos: Huffman symbols XOR 0x5A (first 32 of each table)", damage_huffman_xor,
     camera_photos),
]
THUMBNAIL_ROWS += ("camother", "camzeroeoi", "camzero", "camzeromid", "camrandom", "camspliced")


# ---------------------------------------------------------------- restart markers on real photos, and what a
# damaged big progressive photo costs
#
# The real photos of the cam rows rewritten by jpegtran with restart markers (-copy all: every segment kept;
# the coefficients as they were, so the healthy photo's pixels stay the reference), some progressive; and a
# 24 MP progressive photo made of real photos' pixels.

# The intervals the restart copies of the rstcamstray row take, photo by photo (jpegtran -restart: blocks
# with B, else MCU rows), and which of the photos are made progressive.
STRAY_INTERVALS = ["1B", "2B", "4B", "8B", "1", "2"]
STRAY_MARKERS = 100
_restart_copies = {}


def restart_copy(data, interval, progressive_copy):
    """The photo rewritten by jpegtran with a restart interval (and progressive), made in memory; None where
    jpegtran fails or the copy does not decode to the photo's own pixels."""
    key = (hashlib.sha1(data).hexdigest(), interval, progressive_copy)
    if key not in _restart_copies:
        command = ["jpegtran", "-copy", "all", "-restart", interval] + (["-progressive"] if progressive_copy else [])
        proc = subprocess.run(command, input=data, capture_output=True)
        copy = proc.stdout if proc.returncode == 0 and proc.stdout else None
        if copy is not None and (decode(copy) or (None,) * 3)[:3] != (decode(data) or (0,) * 3)[:3]:
            print("  restart copy (-restart %s%s): not the photo's pixels, left out" % (
                interval, " -progressive" if progressive_copy else ""), file=sys.stderr)
            copy = None
        _restart_copies[key] = copy
    return _restart_copies[key]


def real_photo_index(data):
    digest = hashlib.sha1(data).hexdigest()
    return next((i for i, (_, sha1, _) in enumerate(REAL_PHOTOS) if sha1 == digest), None)


def stray_copy(data):
    """(restart copy, interval, progressive) of the i-th real photo (REAL_PHOTOS' order): the interval
    STRAY_INTERVALS[i mod 6], progressive where i mod 4 is 1 or 2; where that copy holds fewer than
    STRAY_MARKERS markers, the next shorter interval of the list."""
    i = real_photo_index(data)
    if i is None:
        return None
    progressive_copy = i % 4 in (1, 2)
    for interval in reversed(STRAY_INTERVALS[:i % len(STRAY_INTERVALS) + 1]):
        copy = restart_copy(data, interval, progressive_copy)
        if copy is not None and len(all_restart_markers(copy)) >= STRAY_MARKERS:
            return copy, interval, progressive_copy
    return None


# (how many bytes, before every how many-th marker) of the rstcamstray copies.
STRAY_BYTES = ((8, 100), (16, 100), (32, 100), (16, 10))


def damage_camera_stray_bytes(data):
    """A restart copy of the real photo (stray_copy) with seeded random bytes that are never FF right before
    markers: 8, 16 and 32 before every 100th, 16 before every 10th (four copies)."""
    made = stray_copy(data)
    if made is None:
        return None
    copy, interval, progressive_copy = made
    markers = all_restart_markers(copy)
    copies = []
    for n, (count, every) in enumerate(STRAY_BYTES):
        rnd = seeded(copy, "rstcamstray", n)
        cuts = [(p, 0, bytes(rnd.randrange(255) for _ in range(count))) for p in markers[every - 1::every]]
        copies.append(noted(spliced(copy, cuts), "-restart %s%s, %d bytes before every %dth of %d markers" % (
            interval, " -progressive" if progressive_copy else "", count, every, len(markers))))
    return copies


# (how many bytes, how many FF 00 pairs among them, before every how many-th marker) of the rstcamstrayff00
# copies.
STRAY_FF00_BYTES = ((16, 2, 10), (16, 1, 100))


def stray_bytes_holding_ff00(rnd, count, pairs):
    """`count` seeded random bytes, none of them FF but for `pairs` FF 00 pairs (a stuffed zero each) at places
    drawn apart."""
    stray = bytearray(rnd.randrange(255) for _ in range(count))
    places = []
    while len(places) < pairs:
        at = rnd.randrange(count - 1)
        if all(abs(at - other) >= 2 for other in places):
            places.append(at)
    for at in places:
        stray[at:at + 2] = b"\xff\x00"
    return bytes(stray)


def damage_camera_stray_ff00(data):
    """A restart copy of the real photo (stray_copy) with seeded stray bytes that hold FF 00 pairs right before
    markers: 16 holding two pairs before every 10th, 16 holding one before every 100th (two copies)."""
    made = stray_copy(data)
    if made is None:
        return None
    copy, interval, progressive_copy = made
    markers = all_restart_markers(copy)
    copies = []
    for n, (count, pairs, every) in enumerate(STRAY_FF00_BYTES):
        rnd = seeded(copy, "rstcamstrayff00", n)
        cuts = [(p, 0, stray_bytes_holding_ff00(rnd, count, pairs)) for p in markers[every - 1::every]]
        copies.append(noted(spliced(copy, cuts), "-restart %s%s, %d bytes holding %d FF 00 before every %dth of %d "
                            "markers" % (interval, " -progressive" if progressive_copy else "", count, pairs, every,
                                         len(markers))))
    return copies


_SCAN_END = re.compile(rb"\xff[^\x00\xd0-\xd7]")
_RESTART_MARKER = re.compile(rb"\xff[\xd0-\xd7]")


def scan_data(data):
    """(where its data begins, where it ends, its restart markers) of each scan: the segments walked by their
    lengths, a scan's data running to the next marker that is neither FF 00 nor a restart marker (found by
    regular expressions: fast on hundreds of thousands of markers)."""
    scans = []
    p = 2
    while p + 4 <= len(data) and data[p] == 0xFF and data[p + 1] != 0xD9:
        code, length = data[p + 1], be16(data, p + 2)
        p += 2 + length
        if code != 0xDA:
            continue
        start, found = p, _SCAN_END.search(data, p)
        p = found.start() if found else len(data)
        markers = [m.start() for m in _RESTART_MARKER.finditer(data, start, p)]
        if not found and not (markers and markers[-1] + 2 == len(data)):
            # Data that runs to the file's end ends before its last byte, which no marker can begin.
            p = max(start, len(data) - 1)
        scans.append((start, p, markers))
    return scans


# Markers cut out in a row by the rstcamlostrun copies.
LOST_RUNS = (8, 16)


def damage_camera_lost_run(data):
    """A restart copy of the real photo (stray_copy) with 8 and 16 markers in a row cut out, from the third of
    its markers and from the middle one (four copies): the marker behind such a run carries the number due."""
    made = stray_copy(data)
    if made is None:
        return None
    copy, interval, progressive_copy = made
    markers = all_restart_markers(copy)
    copies = []
    for run in LOST_RUNS:
        for start in (len(markers) // 3, len(markers) // 2):
            copies.append(noted(spliced(copy, [(p, 2, b"") for p in markers[start:start + run]]),
                                "-restart %s%s, %d markers in a row cut out from the %dth of %d" % (
                                    interval, " -progressive" if progressive_copy else "", run, start + 1,
                                    len(markers))))
    return copies


# (how many bytes, before every how many-th marker) of the rstcamstraycopy copies.
STRAY_COPY_BYTES = (64, 10)


def copied_scan_bytes(data, start, end, count, rnd):
    """`count` bytes of the scan data [start, end) from a seeded place, as a stretch of the data holds them: no
    marker among them (FF only as a stuffed zero's, whose 00 comes too), none cut off in a stuffed pair's middle
    at its end. None where 100 tries find no such stretch."""
    for _ in range(100):
        if end - start < count + 2:
            return None
        at = start + rnd.randrange(end - start - count)
        piece = data[at:at + count]
        if piece[-1] == 0xFF or any(piece[i] == 0xFF and piece[i + 1] != 0 for i in range(count - 1)):
            continue
        return piece
    return None


def damage_camera_stray_copy(data):
    """A restart copy of the real photo (stray_copy) with 64 bytes copied from the scan's own data (from a
    seeded place, no marker among them) right before every 10th marker."""
    made = stray_copy(data)
    if made is None:
        return None
    copy, interval, progressive_copy = made
    count, every = STRAY_COPY_BYTES
    rnd = seeded(copy, "rstcamstraycopy", 0)
    cuts = []
    chosen = set(all_restart_markers(copy)[every - 1::every])
    for start, end, markers in scan_data(copy):
        for p in markers:
            if p in chosen:
                piece = copied_scan_bytes(copy, start, end, count, rnd)
                if piece is not None:
                    cuts.append((p, 0, piece))
    return noted(spliced(copy, cuts), "-restart %s%s, %d bytes of the scan's data before %d of %d markers" % (
        interval, " -progressive" if progressive_copy else "", count, len(cuts), len(all_restart_markers(copy))))


# The rstcamlostall row takes the real photos whose progressive copy with a marker every 4 blocks holds more
# markers than this (the bound older runners kept on the markers they put in order).
LOST_MARKERS_PAST = 65536


def damage_camera_lost_all(data):
    """Progressive restart copies of the larger real photos, a marker behind every block and behind every 4
    blocks (-progressive -restart 1B, 4B), every marker cut out (two copies; photos whose 4-block copy holds
    more than LOST_MARKERS_PAST markers)."""
    if real_photo_index(data) is None:
        return None
    copies = []
    for interval in ("1B", "4B"):
        copy = restart_copy(data, interval, True)
        if copy is None:
            return None
        markers = all_restart_markers(copy)
        if interval == "4B" and len(markers) <= LOST_MARKERS_PAST:
            return None
        copies.append(noted(spliced(copy, [(p, 2, b"") for p in markers]),
                            "-progressive -restart %s, %d markers cut out" % (interval, len(markers))))
    return copies


MOSAIC = "camera_mosaic_6000x4000_q90_progressive"


def mosaic_pixels(corpus, entries, width, height):
    """A picture of real photos' pixels (numpy, height x width x 3): a grid of 3 by 3 cells of width // 3 by
    height / 3 rounded up (the last row what is left), cell i a crop of the i-th of the real photos of that
    cell's size or more (largest first, then by name), from the middle of it for the first round and from its
    top left corner for the second. The photos of the first camera folder only, so that more folders leave
    the picture as it was. None where no photo is large enough. Needs numpy."""
    import numpy
    cell_width, cell_height = width // 3, -(-height // 3)
    photos = []
    for e in camera_photos(corpus, entries):
        if os.path.dirname(os.path.abspath(e.path)) != os.path.abspath(CAMERA_FOLDERS[0]):
            continue
        out = subprocess.run(["djpeg", "-ppm", e.path], capture_output=True).stdout
        header = out.split(b"\n", 3)
        photo_width, photo_height = (int(v) for v in header[1].split())
        if photo_width >= cell_width and photo_height >= cell_height:
            pixels = numpy.frombuffer(header[3], dtype=numpy.uint8).reshape(photo_height, photo_width, 3)
            photos.append((-photo_width * photo_height, e.name, pixels))
    if not photos:
        return None
    photos.sort(key=lambda t: t[:2])
    canvas = numpy.zeros((height, width, 3), dtype=numpy.uint8)
    for i in range(9):
        pixels = photos[i % len(photos)][2]
        top, left = cell_height * (i // 3), cell_width * (i % 3)
        h, w = min(cell_height, height - top), cell_width if i % 3 < 2 else width - left
        y, x = ((pixels.shape[0] - h) // 2, (pixels.shape[1] - w) // 2) if i < len(photos) else (0, 0)
        canvas[top:top + h, left:left + w] = pixels[y:y + h, x:x + w]
    return canvas


def write_ppm(path, pixels):
    """A numpy picture (height x width x 3) written as a binary PPM."""
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (pixels.shape[1], pixels.shape[0]) + pixels.tobytes())


def mosaic_photo(corpus, entries):
    """A 24 MP (6000x4000) progressive photo without restart markers (cjpeg -quality 90 -progressive) of real
    photos' pixels (mosaic_pixels: 2000x1334 cells, the last row 1332). Made once into the corpus folder
    (restart24mp). Needs numpy."""
    folder = os.path.join(corpus, "restart24mp")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, MOSAIC + ".jpg")
    if not os.path.exists(path):
        canvas = mosaic_pixels(corpus, entries, 6000, 4000)
        if canvas is None:
            return []
        ppm = path + ".ppm"
        write_ppm(ppm, canvas)
        cjpeg(ppm, path + ".tmp", ["-quality", "90", "-progressive"])
        os.remove(ppm)
        os.replace(path + ".tmp", path)
    return [Entry("24mp_" + MOSAIC, path, [])]


_seen_bits = {}


def seen_last_scan_bit(data):
    """The photo with one bit of its last scan's data flipped, a bit that djpeg sees ("Corrupt JPEG data"
    among its warnings): the first of seeded tries in the middle half of that data, bytes not FF, not behind
    an FF and not made FF. None where no try of 64 is seen."""
    digest = hashlib.sha1(data).hexdigest()
    if digest not in _seen_bits:
        _seen_bits[digest] = None
        scans = [(p + 2 + length, q) for (p, code, length), (q, _, _) in
                 zip(stream_segments(data), stream_segments(data)[1:] + [(photo_eoi(data), 0, 0)]) if code == 0xDA]
        if scans:
            start, end = scans[-1]
            rnd = seeded(data, "lastscanbit", 0)
            for _ in range(64):
                at, bit = start + (end - start) // 4 + rnd.randrange((end - start) // 2), 1 << rnd.randrange(8)
                if data[at] == 0xFF or data[at - 1] == 0xFF or data[at] ^ bit == 0xFF:
                    continue
                out = bytearray(data)
                out[at] ^= bit
                proc = subprocess.run(["djpeg", "-outfile", os.devnull], input=bytes(out), capture_output=True)
                if b"Corrupt JPEG data" in proc.stderr:
                    _seen_bits[digest] = bytes(out)
                    break
    return _seen_bits[digest]


def damage_last_scan_bit(data):
    """One bit of the last scan's data flipped, a bit djpeg sees (seen_last_scan_bit); progressive photos."""
    return seen_last_scan_bit(data) if progressive(data) else None


DHT_COPIES = 2000


def damage_last_scan_bit_dht_copies(data):
    """The same bit flipped, and every DHT segment (each stands right before its scan) written DHT_COPIES
    times in a row."""
    flipped = damage_last_scan_bit(data)
    if flipped is None:
        return None
    return spliced(flipped, [(p, 2 + length, flipped[p:p + 2 + length] * DHT_COPIES)
                             for p, code, length in stream_segments(flipped) if code == 0xC4])


ADDED_DAMAGES += [
    ("rstcamstray", "real photos, restart copies: 8, 16, 32 stray bytes before every 100th marker, 16 before "
     "every 10th", damage_camera_stray_bytes, camera_photos),
    ("rstcamlostall", "real photos, progressive restart copies of a marker every block and every 4 blocks: every "
     "marker cut out", damage_camera_lost_all, camera_photos),
    ("rstcamstrayff00", "real photos, restart copies: 16 stray bytes holding two FF 00 pairs before every 10th "
     "marker, one pair in 16 before every 100th", damage_camera_stray_ff00, camera_photos),
    ("rstcamstraycopy", "real photos, restart copies: 64 bytes of the scan's own data before every 10th marker",
     damage_camera_stray_copy, camera_photos),
    ("rstcamlostrun", "real photos, restart copies: 8 and 16 markers in a row cut out (from the third, the middle)",
     damage_camera_lost_run, camera_photos),
    ("rstbigbit", "24 MP progressive photo of real photos: a bit of its last scan flipped (seen by djpeg)",
     damage_last_scan_bit, mosaic_photo),
    ("rstbigdht", "the same, each DHT segment written %d times before its scan" % DHT_COPIES,
     damage_last_scan_bit_dht_copies, mosaic_photo),
]
# The least of 3 runs, of 5 for the single 24 MP files (a run of about a second, the sooner disturbed by other
# work).
COST_RUNS.update({"rstcamstray": 3, "rstcamlostall": 3, "rstcamstrayff00": 3, "rstcamstraycopy": 3,
                  "rstcamlostrun": 3, "rstbigbit": 5, "rstbigdht": 5})


# ---------------------------------------------------------------- rows judged against a picture of their own,
# run in parallel: camcut, camprogbit, camsymcopyall
#
# Each copy carries its reference: the file whose djpeg decode it is judged against (the healthy photo, the
# healthy progressive copy) or, for a cut, the damaged file itself. The copies are made once into the corpus
# folder (cam-rows/KEY, a list copies.tsv beside them, made anew when the photos or the row's making change)
# and repaired in chunks by --jobs repair-run processes at a time, each chunk in a work folder of its own for
# each runner; every output is decoded once, and the healthy decodes are kept while the row runs.

CAM_ROWS = "cam-rows"
# Raised whenever a row's copies are made otherwise: the cached copies are made anew.
CAM_ROWS_MAKING = "2"
SELF = "-"
CUT_PERCENTS = (5, 20, 50, 80)
PROGRESSIVE_COPIES = "progressive"
JOBS = os.cpu_count() or 1


class Copy:
    """A damaged file of a parallel row: its path, its photo's name, the file whose decode is its reference
    (SELF: its own) and its words for --list."""

    def __init__(self, path, photo, reference, note):
        self.path, self.photo, self.reference, self.note = path, photo, reference, note


def segment_cut_by_the_end(data, start):
    """Where the end of data cuts a segment behind scan data (a table or a scan header between a progressive
    photo's scans), from start on: that segment's marker; None where it cuts none."""
    at = start
    while True:
        marker = data.find(b"\xff", at, len(data) - 1)
        if marker < 0:
            return None
        code = data[marker + 1]
        if code in (0x00, 0xFF, 0xD9, 0xCC) or 0xD0 <= code <= 0xD7 or not (
                0xC0 <= code <= 0xCF or code in (0xDA, 0xDB, 0xDD, 0xFE) or 0xE0 <= code <= 0xEF):
            at = marker + 1
            continue
        if len(data) - marker < 4:
            return marker
        length = data[marker + 2] << 8 | data[marker + 3]
        if length > len(data) - marker - 2:
            return marker
        at = marker + 2 + length


def cut_copies(corpus, entry, data):
    """The photo cut at 5, 20, 50 and 80 % of its image data (image_data), no EOI; a cut right behind an FF
    moves back one byte (as often as needed). Judged against its own decode: the picture djpeg makes of the
    cut, its missing part filled. Where the cut falls inside a segment between scans, which djpeg refuses,
    against the picture of the scans before that segment (in cam-rows/cut-references)."""
    span = image_data(data)
    if span is None:
        return []
    copies = []
    for percent in CUT_PERCENTS:
        cut = span[0] + (span[1] - span[0]) * percent // 100
        while data[cut - 1] == 0xFF:
            cut -= 1
        name = "%s_cut%02d" % (entry.name, percent)
        note = "cut at %d %% of the image data, byte %d of %d" % (percent, cut, len(data))
        reference = SELF
        cut_segment = segment_cut_by_the_end(data[:cut], span[0])
        if cut_segment is not None:
            folder = os.path.join(corpus, CAM_ROWS, "cut-references")
            os.makedirs(folder, exist_ok=True)
            reference = os.path.join(folder, name + ".jpg")
            with open(reference, "wb") as f:
                f.write(data[:cut_segment] + b"\xff\xd9")
            note += ", inside the segment at byte %d: against the scans before it" % cut_segment
        copies.append((name, data[:cut], reference, note))
    return copies


def progressive_copy(corpus, entry, data):
    """(path, bytes) of the photo rewritten by jpegtran -copy all -progressive, made once into the corpus
    folder (cam-rows/progressive); None where jpegtran fails."""
    folder = os.path.join(corpus, CAM_ROWS, PROGRESSIVE_COPIES)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, entry.name + ".jpg")
    if not os.path.exists(path):
        proc = subprocess.run(["jpegtran", "-copy", "all", "-progressive"], input=data, capture_output=True)
        if proc.returncode != 0 or not proc.stdout:
            return None
        with open(path + ".tmp", "wb") as f:
            f.write(proc.stdout)
        os.replace(path + ".tmp", path)
    with open(path, "rb") as f:
        return path, f.read()


def later_scan_data(data):
    """(start, end) of the data of every scan after the first."""
    segs = stream_segments(data)
    ends = [p for p, _, _ in segs[1:]] + [photo_eoi(data)]
    return [(p + 2 + length, end) for (p, code, length), end in zip(segs, ends) if code == 0xDA][1:]


PROGRESSIVE_BITS = (("symbol", 3), ("count", 3), ("data", 3))


def progressive_bit_copies(corpus, entry, data):
    """A progressive copy of the photo (progressive_copy) with one bit flipped: in a symbol of a table of a DHT
    segment between scans, in one of such a table's 16 code counts, or in the data of a scan after the first
    (a byte drawn among all their data's bytes, not FF, not behind an FF and not made FF); three copies of
    each, seeded with the copy's SHA-1. Judged against the healthy progressive copy's decode."""
    made = progressive_copy(corpus, entry, data)
    if made is None:
        return []
    path, prog = made
    tables = later_dht_tables(prog)
    scans = [(s, e) for s, e in later_scan_data(prog) if e - s > 2]
    copies = []
    for kind, count in PROGRESSIVE_BITS:
        for n in range(count):
            rnd = seeded(prog, "camprog" + kind, n)
            if kind == "data":
                if not scans:
                    break
                total = sum(e - s for s, e in scans)
                for _ in range(100):
                    pick = rnd.randrange(total)
                    for scan, (s, e) in enumerate(scans):
                        if pick < e - s:
                            break
                        pick -= e - s
                    at, bit = s + pick, 1 << rnd.randrange(8)
                    if prog[at] != 0xFF and prog[at - 1] != 0xFF and prog[at] ^ bit != 0xFF:
                        break
                where = "data of scan %d of %d" % (scan + 2, len(scans) + 1)
            else:
                choices = [t for t in tables if t[2] > 0] if kind == "symbol" else tables
                if not choices:
                    break
                segment_at, symbols, symbol_count = rnd.choice(choices)
                first, length = (symbols, symbol_count) if kind == "symbol" else (symbols - 16, 16)
                at, bit = first + rnd.randrange(length), 1 << rnd.randrange(8)
                where = "table %02X of the DHT at %d, %s %d" % (prog[symbols - 17], segment_at, kind, at - first)
            out = bytearray(prog)
            out[at] ^= bit
            copies.append(("%s_prog%s%d" % (entry.name, kind, n + 1), bytes(out), path,
                           "%s, bit %d of byte %d" % (where, bit.bit_length() - 1, at)))
    return copies


_standard_tables = []


def standard_tables():
    """(class, counts and symbols) of the four tables cjpeg writes for a colour image (the standard ones)."""
    if not _standard_tables:
        with tempfile.TemporaryDirectory(prefix="lumivex-standard-") as folder:
            ppm = os.path.join(folder, "colour.ppm")
            with open(ppm, "wb") as f:
                f.write(b"P6\n16 16\n255\n" + bytes((i * 37) % 256 for i in range(16 * 16 * 3)))
            out = os.path.join(folder, "colour.jpg")
            cjpeg(ppm, out, [])
            with open(out, "rb") as f:
                _standard_tables.extend((t[0] >> 4, t[1:]) for t in header_tables(f.read()))
    return _standard_tables


def own_tables(data):
    """Whether a table of the photo's header is not one of the standard ones (standard_tables)."""
    standard = standard_tables()
    return any((t[0] >> 4, t[1:]) not in standard for t in header_tables(data))


def symbol_copy_bits(data, tables):
    """(table number, position of its first symbol, symbol index, bit) of every one-bit flip of a symbol of an
    AC table among `tables` (tables_of, numbered in their order) that makes it equal to another symbol of the
    same table."""
    found = []
    for n, (_, at, count) in enumerate(tables):
        if data[at - 17] >> 4 != 1:
            continue
        symbols = data[at:at + count]
        for i, symbol in enumerate(symbols):
            found += [(n, at, i, bit) for bit in range(8) if symbol ^ (1 << bit) in symbols]
    return found


def with_bit_flipped(data, at, bit):
    out = bytearray(data)
    out[at] ^= 1 << bit
    return bytes(out)


def symbol_copy_note(data, at, i, bit):
    return "table %02X, symbol %d %02X made %02X" % (data[at - 17], i, data[at + i], data[at + i] ^ (1 << bit))


def symbol_copy_all_copies(corpus, entry, data):
    """Every one-bit flip of a symbol of an AC table of the header that makes it equal to another symbol of the
    same table, a copy each, in the photos whose header holds a table of their own (own_tables; all their AC
    tables). Judged against the healthy photo."""
    if not own_tables(data):
        return []
    return [("%s_t%d_s%03d_b%d" % (entry.name, n, i, bit), with_bit_flipped(data, at + i, bit), entry.path,
             symbol_copy_note(data, at, i, bit)) for n, at, i, bit in symbol_copy_bits(data, dht_tables(data))]


# The bit of the frame header's height and width that camframebit flips (XOR 0x200 of the 16-bit value).
FRAME_BIT = 9


def frame_bit_copies(corpus, entry, data):
    """The frame header's height, and its width, with bit FRAME_BIT flipped: two copies, judged against the
    healthy photo."""
    p = frame_at(data)
    if p is None:
        return []
    copies = []
    for field, at in (("height", p + 5), ("width", p + 7)):
        value = be16(data, at)
        copies.append(("%s_%s_b%d" % (entry.name, field, FRAME_BIT), with_bit_flipped(data, at, FRAME_BIT - 8),
                       entry.path, "%s %d made %d" % (field, value, value ^ 1 << FRAME_BIT)))
    return copies


def scan_header_bytes(data):
    """(scan number from 1, field, position) of the bytes of every scan header that camscanhead flips: each
    component's table selectors (sel1, sel2, ...: Td and Ta), the spectral start Ss, the spectral end Se and
    Ah/Al. A header whose length does not fit its component count is left out."""
    found = []
    scans = [(p, length) for p, code, length in stream_segments(data) if code == 0xDA]
    for n, (p, length) in enumerate(scans, 1):
        count = data[p + 4]
        if length != 6 + 2 * count:
            continue
        found += [(n, "sel%d" % (k + 1), p + 6 + 2 * k) for k in range(count)]
        found += [(n, field, p + 5 + 2 * count + k) for k, field in enumerate(("ss", "se", "ahal"))]
    return found


# The share of the table selector bits camscanhead takes (1: every one; 3: a seeded third).
SCAN_HEAD_SELECTOR_SHARE = 3


def scan_head_copies(corpus, entry, data):
    """A progressive copy of the photo (progressive_copy, as camprogbit makes it) with one bit of one scan
    header flipped: every bit of Ss, Se, Ah/Al and each component's table selector byte of every scan header
    (scan_header_bytes; of the selector bits a seeded share, SCAN_HEAD_SELECTOR_SHARE). Judged against the
    healthy progressive copy."""
    made = progressive_copy(corpus, entry, data)
    if made is None:
        return []
    path, prog = made
    fields = scan_header_bytes(prog)
    scans = max((n for n, _, _ in fields), default=0)
    rnd = seeded(prog, "camscanhead", 0)
    copies = []
    for n, field, at in fields:
        for bit in range(8):
            if field.startswith("sel") and rnd.randrange(SCAN_HEAD_SELECTOR_SHARE):
                continue
            copies.append(("%s_scan%02d_%s_b%d" % (entry.name, n, field, bit), with_bit_flipped(prog, at, bit),
                           path, "scan %d of %d, %s %02X made %02X, byte %d" % (
                               n, scans, field, prog[at], prog[at] ^ (1 << bit), at)))
    return copies


STRAY_ALL_PHOTO = "mosaic_4608x3456_q90_2x1_progressive_restart4b"
STRAY_ALL_BYTES = (16, 32)
# bytes.translate table: every byte as it is but FF, made FE.
NO_FF = bytes(range(255)) + b"\xfe"


def stray_all_photos(corpus, entries):
    """The strayall row's photos: a 4608x3456 progressive photo with a restart marker every 4 blocks, made
    once into the corpus folder (restart24mp) by cjpeg -quality 90 -sample 2x1 -progressive -restart 4B
    from real photos' pixels (mosaic_pixels: 1536x1152 cells), and the largest photo (in pixels) of
    each camera folder."""
    folder = os.path.join(corpus, "restart24mp")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, STRAY_ALL_PHOTO + ".jpg")
    photos = []
    if not os.path.exists(path):
        canvas = mosaic_pixels(corpus, entries, 4608, 3456)
        if canvas is not None:
            write_ppm(path + ".ppm", canvas)
            cjpeg(path + ".ppm", path + ".tmp", ["-quality", "90", "-sample", "2x1", "-progressive", "-restart", "4B"])
            os.remove(path + ".ppm")
            os.replace(path + ".tmp", path)
    if os.path.exists(path):
        photos.append(Entry(STRAY_ALL_PHOTO, path, []))
    cams = camera_photos(corpus, entries)
    for camera_folder in CAMERA_FOLDERS:
        mine = [e for e in cams if os.path.dirname(os.path.abspath(e.path)) == os.path.abspath(camera_folder)]
        if mine:
            photos.append(max(mine, key=lambda e: (math.prod(frame_layout(open(e.path, "rb").read())[0]), e.name)))
    return photos


def stray_all_copies(corpus, entry, data):
    """The photo with 16 and with 32 seeded random bytes that are never FF right before every restart marker
    (two copies): the made photo as it is, a real photo's restart copy made by jpegtran -progressive -restart
    4B (restart_copy). Judged against the healthy photo."""
    copy = data if entry.name == STRAY_ALL_PHOTO else restart_copy(data, "4B", True)
    if copy is None:
        return []
    markers = all_restart_markers(copy)
    copies = []
    for count in STRAY_ALL_BYTES:
        stray = seeded(copy, "strayall", count).randbytes(count * len(markers)).translate(NO_FF)
        copies.append(("%s_stray%d" % (entry.name, count),
                       spliced(copy, [(p, 0, stray[k * count:(k + 1) * count]) for k, p in enumerate(markers)]),
                       entry.path, "%s%d bytes before every one of %d markers" % (
                           "" if copy is data else "-progressive -restart 4B, ", count, len(markers))))
    return copies


GRAIN_PHOTO = "grain_8000x6000_q90_optimized"
# The standard deviation of the grain added to the photo-like picture, in levels of 255.
GRAIN = 6
# Of each AC table, the copies symcopycost takes: those of the entries of the longest codes, and so many
# drawn among the rest.
SYMCOPY_COST_RARE = 8
SYMCOPY_COST_DRAWN = 16


def grain_photo(corpus, entries):
    """An 8000x6000 baseline photo with grain, made once into the corpus folder (added-photos): the photo-like
    picture (cached_picture) with seeded Gaussian noise of GRAIN levels, cjpeg -quality 90 -optimize (Huffman
    tables of its own). Needs numpy."""
    import numpy
    folder = os.path.join(corpus, ADDED_PHOTOS)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, GRAIN_PHOTO + ".jpg")
    if not os.path.exists(path):
        width, height = 8000, 6000
        with open(cached_picture(corpus, width, height, 7), "rb") as f:
            pixels = numpy.frombuffer(f.read().split(b"\n", 3)[3], dtype=numpy.uint8).reshape(height, width, 3)
        noise = numpy.random.default_rng(8000)
        with open(path + ".ppm", "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (width, height))
            for top in range(0, height, 500):
                band = pixels[top:top + 500].astype(numpy.float32) + noise.normal(0, GRAIN, (min(500, height - top),
                                                                                             width, 3))
                f.write(numpy.clip(numpy.rint(band), 0, 255).astype(numpy.uint8).tobytes())
        cjpeg(path + ".ppm", path + ".tmp", ["-quality", "90", "-optimize"])
        os.remove(path + ".ppm")
        os.replace(path + ".tmp", path)
    return [Entry(GRAIN_PHOTO, path, [])]


def code_length(data, at, i):
    """The code length of symbol i of the table whose symbols begin at `at`."""
    total = 0
    for length, count in enumerate(data[at - 16:at], 1):
        total += count
        if i < total:
            return length
    return None


def symbol_copy_cost_copies(corpus, entry, data):
    """One-entry symbol copies (symbol_copy_bits) of the photo's AC tables: of each table, the copies of the
    SYMCOPY_COST_RARE entries of the longest codes (the rare ones; the last in the table first) and
    SYMCOPY_COST_DRAWN drawn (seeded) among the others. Judged against the healthy photo."""
    tables = {}
    for flip in symbol_copy_bits(data, dht_tables(data)):
        tables.setdefault(flip[0], []).append(flip)
    copies = []
    for n, flips in sorted(tables.items()):
        flips.sort(key=lambda f: (-code_length(data, f[1], f[2]), -f[2], f[3]))
        rest = flips[SYMCOPY_COST_RARE:]
        chosen = flips[:SYMCOPY_COST_RARE] + seeded(data, "symcopycost", n).sample(
            rest, min(SYMCOPY_COST_DRAWN, len(rest)))
        for _, at, i, bit in sorted(chosen, key=lambda f: (f[2], f[3])):
            copies.append(("%s_t%d_s%03d_b%d" % (entry.name, n, i, bit), with_bit_flipped(data, at + i, bit),
                           entry.path, "%s, a code of %d bits" % (symbol_copy_note(data, at, i, bit),
                                                                  code_length(data, at, i))))
    return copies


# The zeroed first bytes of the camzerostart copies.
ZERO_START = (64, 512, 1024)


def zero_start_copies(corpus, entry, data):
    """The photo with its first 64, 512 and 1024 bytes zeroed (three copies; a photo not longer left out),
    judged against the healthy photo. The note says where the first embedded image lies and whether the
    photo's own stream begins right behind the APP1 body (an APP1 that ends in FF D8)."""
    images = images_in_app_segments(data)
    behind = [p + 2 + length for p, code, length in segments(data) if code == 0xE1]
    own_stream = bool(behind) and data[behind[0] - 2:behind[0]] == b"\xff\xd8"
    copies = []
    for count in ZERO_START:
        if count >= len(data):
            continue
        note = "first %d bytes zeroed" % count
        if images:
            note += ", first embedded image at %d (%s)" % (images[0][0], "whole" if images[0][0] >= count else "hit")
        if own_stream:
            note += ", APP1 ends in FF D8 at %d" % (behind[0] - 2)
        copies.append(("%s_zero%04d" % (entry.name, count), zero(data, 0, count), entry.path, note))
    return copies


CMYK_FOLDER = [os.path.join(os.path.dirname(ROOT), "shared", "testdata", "camera-jpeg-cmyk")]


def cmyk_copies(corpus, entry, data):
    """A 4-colour photo as it is and with its SOI zeroed (two copies), judged against the healthy photo: djpeg
    writes a 4-colour photo as RGB, converted from the CMYK its Adobe segment's transform gives, so that an
    output without that segment decodes to other colours."""
    return [("%s_whole" % entry.name, data, entry.path, "as it is"),
            ("%s_soi" % entry.name, zero(data, 0, 2), entry.path, "SOI zeroed")]


class ParallelRow:
    """A row judged against a reference of its own, run in parallel, and what it measures besides the outcomes."""

    def __init__(self, key, label, make, photos=None, named_only=False, thumbnails=False, sizes=False,
                 alone_runs=0, markers=False, as_it_stands=False):
        self.key, self.label, self.make = key, label, make
        self.photos = photos or camera_photos  # a function of the corpus folder and the corpus
        self.named_only = named_only           # run only when --only names it
        self.thumbnails = thumbnails           # an output that is an embedded image is thumbnail-instead; the
        #                                        thumbnails listed and a photo listed as a thumbnail counted
        self.sizes = sizes                     # the photos listed at another size than the reference counted
        self.alone_runs = alone_runs           # each copy repaired alone so many times: its cost, the least
        self.markers = markers                 # the restart markers of the output against the input's
        self.as_it_stands = as_it_stands       # the damaged file's own decode against the reference


def camzerostart_photos(corpus, entries):
    return camera_photos(corpus, entries) + folder_photos(CMYK_FOLDER[0])


PARALLEL_ROWS = [
    ParallelRow("camcut", "real photos: cut in the image data, no EOI (against the cut's own decode)", cut_copies),
    ParallelRow("camprogbit", "real photos, progressive copies: one bit flipped (3 copies each)",
                progressive_bit_copies),
    ParallelRow("camsymcopyall", "real photos with tables of their own: every bit of an AC symbol that makes it "
                "another of its table", symbol_copy_all_copies, named_only=True, as_it_stands=True),
    ParallelRow("camframebit", "real photos: the frame's height, and its width, bit 9 flipped", frame_bit_copies,
                sizes=True),
    ParallelRow("camscanhead", "real photos, progressive copies: one bit of a scan header (Ss, Se, Ah/Al, table "
                "selectors)", scan_head_copies, named_only=True),
    ParallelRow("strayall", "4608x3456 progressive, a marker every 4 blocks, and real photos' progressive restart "
                "copies: 16 and 32 stray bytes before every marker", stray_all_copies, photos=stray_all_photos,
                named_only=True, alone_runs=3, markers=True),
    ParallelRow("symcopycost", "8000x6000 baseline with grain, tables of its own: an AC symbol made another of its "
                "table", symbol_copy_cost_copies, photos=grain_photo, named_only=True, alone_runs=3,
                as_it_stands=True),
    ParallelRow("cmyk", "4-colour photos (Adobe transform 2), as they are and with the SOI zeroed", cmyk_copies,
                photos=lambda corpus, entries: folder_photos(CMYK_FOLDER[0])),
    ParallelRow("camzerostart", "real photos: the first 64, 512 and 1024 bytes zeroed", zero_start_copies,
                photos=camzerostart_photos, thumbnails=True, sizes=True),
]
# The rows given in parts, a table row each: the part of a copy by its file name.
PARALLEL_PARTS = {
    "camcut": lambda name: "at %d %%" % int(name.rsplit("_cut", 1)[1]),
    "camprogbit": lambda name: {"symbol": "a later table's symbol", "count": "a later table's code count",
                                "data": "a later scan's data"}[name.rsplit("_prog", 1)[1].rstrip("0123456789")],
    "camframebit": lambda name: name.rsplit("_", 2)[1],
    "camscanhead": lambda name: {"ss": "Ss", "se": "Se", "ahal": "Ah/Al"}.get(name.rsplit("_", 2)[1],
                                                                              "table selectors"),
    "strayall": lambda name: "%s bytes" % name.rsplit("_stray", 1)[1],
    "cmyk": lambda name: {"whole": "as they are", "soi": "SOI zeroed"}[name.rsplit("_", 1)[1]],
    "camzerostart": lambda name: "first %d bytes" % int(name.rsplit("_zero", 1)[1]),
}


def parallel_row_copies(corpus, key, make, photos):
    """The row's copies (Copy), made once into the corpus folder (cam-rows/KEY with copies.tsv) and made anew
    when the photos (their names, paths and SHA-1: a reference is a photo's path) or CAM_ROWS_MAKING change."""
    folder = os.path.join(corpus, CAM_ROWS, key)
    listing = os.path.join(folder, "copies.tsv")
    stamp = hashlib.sha1(("%s %s " % (CAM_ROWS_MAKING, key) + " ".join(
        "%s:%s:%s" % (e.name, os.path.abspath(e.path), hashlib.sha1(open(e.path, "rb").read()).hexdigest())
        for e in photos)).encode()).hexdigest()
    if os.path.exists(listing):
        with open(listing) as f:
            lines = f.read().splitlines()
        if lines and lines[0] == "# " + stamp:
            return [Copy(os.path.join(folder, name), photo, reference, note)
                    for name, photo, reference, note in (line.split("\t") for line in lines[1:])]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    copies, lines = [], ["# " + stamp]
    for e in photos:
        with open(e.path, "rb") as f:
            data = f.read()
        for name, damaged, reference, note in make(corpus, e, data):
            if reference == SELF and decode(damaged) is None:
                print("  %s: %s does not decode, left out" % (key, name), file=sys.stderr)
                continue
            path = os.path.join(folder, name + ".jpg")
            with open(path, "wb") as f:
                f.write(damaged)
            copies.append(Copy(path, e.name, reference, note))
            lines.append("\t".join((os.path.basename(path), e.name, reference, note)))
    with open(listing + ".tmp", "w") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(listing + ".tmp", listing)
    return copies


def ppm_pixels(path_or_bytes):
    """djpeg's picture of the file (or of bytes) as (width and height as written, pixels' SHA-1, pixels), or None
    where it does not decode."""
    if isinstance(path_or_bytes, bytes):
        out = subprocess.run(["djpeg", "-ppm"], input=path_or_bytes, capture_output=True).stdout
    else:
        out = subprocess.run(["djpeg", "-ppm", path_or_bytes], capture_output=True).stdout
    if not out.startswith(b"P6"):
        return None
    header = out.split(b"\n", 3)
    if len(header) < 4:
        return None
    return header[1], hashlib.sha1(header[3]).hexdigest(), header[3]


_references = {}


def reference_pixels(path):
    """ppm_pixels of a reference file, kept while the row runs."""
    if path not in _references:
        _references[path] = ppm_pixels(path)
    return _references[path]


def judged(output, reference):
    """(outcome, dB) of an output's picture (a path, or ppm_pixels) against the reference's (ppm_pixels):
    pixel-exact; other with its PSNR (OTHER_SIZE where the sizes differ); listed, not decodable."""
    import numpy
    got = ppm_pixels(output) if isinstance(output, str) else output
    if got is None:
        return "listed, not decodable", None
    if got[0] != reference[0] or len(got[2]) != len(reference[2]):
        return "other", OTHER_SIZE
    if got[1] == reference[1]:
        return "pixel-exact", float("inf")
    a = numpy.frombuffer(got[2], dtype=numpy.uint8).astype(numpy.int32)
    b = numpy.frombuffer(reference[2], dtype=numpy.uint8).astype(numpy.int32)
    error = float(((a - b) ** 2).mean())
    return "other", float("inf") if error == 0 else 10 * math.log10(255 * 255 / error)


class Judgement:
    """What one runner gave for one copy of a parallel row."""

    def __init__(self, outcome, decibels=None):
        self.outcome, self.decibels = outcome, decibels
        self.thumbnail_listed = False    # the first embedded image listed as a thumbnail (thumbnail_listed)
        self.photo_as_thumbnail = False  # a thumbnail output of the reference's size
        self.markers = None              # the restart markers of the listed photo
        self.cpu = None                  # the least CPU seconds of the copy's runs alone
        self.peak = None                 # the peak MB of its last run


_embedded_pictures = {}


def embedded_pictures(photo):
    """(size, pixels' SHA-1) of each image embedded in the photo's APP segments that djpeg decodes."""
    if photo.name not in _embedded_pictures:
        pictures = [ppm_pixels(image) for image in photo.embedded]
        _embedded_pictures[photo.name] = [p[:2] for p in pictures if p]
    return _embedded_pictures[photo.name]


def judge_result(row, copy, photo, result, work, reference):
    """A runner's result for a copy (status, outputs) read from its work folder and judged (Judgement)."""
    status, outputs = result if result else (None, [])
    output = photo_output(copy.path, outputs)
    if status == 2:
        judgement = Judgement("failed")
    elif output is None:
        judgement = Judgement("no photo, not failed" if status in (3, 5) else "stopped or not listed")
    else:
        got = ppm_pixels(os.path.join(work, output))
        judgement = Judgement(*judged(got, reference))
        if row.thumbnails and judgement.outcome == "other" and got[0] != reference[0] and any(
                got[0] == size or got[1] == sha1 for size, sha1 in embedded_pictures(photo)):
            judgement.outcome = "thumbnail-instead"
        if row.markers and got is not None:
            with open(os.path.join(work, output), "rb") as f:
                judgement.markers = len(all_restart_markers(f.read()))
    if row.thumbnails:
        judgement.thumbnail_listed = thumbnail_listed(result)
        thumbnails = [o for o in outputs if o.startswith("Thumbnail Repaired/")]
        judgement.photo_as_thumbnail = any((ppm_pixels(os.path.join(work, o)) or (None,))[0] == reference[0]
                                           for o in thumbnails)
    return judgement


def alone_run(row, runner, work, path, peak, sample=None):
    """The runner over one copy, row.alone_runs times (at least once), each run's CPU seconds and peak memory
    noted under `peak` (run_repair): the last run's result."""
    for _ in range(max(1, row.alone_runs)):
        result = run_repair(runner, work, [path], sample, peak=peak)
    return result


def repaired_chunk(row, number, chunk, runners, scratch, photos):
    """Every runner's repair-run over the chunk's copies (a work folder each; where row.alone_runs, each copy
    alone so many times), then each copy's output judged against its reference: ({path: {runner: Judgement}},
    {runner: seconds of its runs}, {path: (outcome, dB) of the damaged file as it stands, where the row
    asks})."""
    found, seconds, as_is = {c.path: {} for c in chunk}, {}, {}
    references = {c.path: ppm_pixels(c.path) if c.reference == SELF else reference_pixels(c.reference)
                  for c in chunk}
    for name, runner in runners:
        work = os.path.join(scratch, "work-%s-%s-%d" % (row.key, name, number))
        start = time.perf_counter()
        if row.alone_runs:
            results = {}
            for c in chunk:
                peak = (row.key, name, c.path)
                results[c.path] = alone_run(row, runner, work, c.path, peak).get(c.path)
                found[c.path][name] = judge_result(row, c, photos[c.photo], results[c.path], work, references[c.path])
                found[c.path][name].cpu = min(CPU_SECONDS.get(peak, [None]))
                found[c.path][name].peak = PEAKS.get(peak)
        else:
            results = run_repair(runner, work, [c.path for c in chunk])
            for c in chunk:
                found[c.path][name] = judge_result(row, c, photos[c.photo], results.get(c.path), work,
                                                   references[c.path])
        seconds[name] = time.perf_counter() - start
        shutil.rmtree(work, ignore_errors=True)
    if row.as_it_stands:
        for c in chunk:
            as_is[c.path] = judged(c.path, references[c.path])
    return found, seconds, as_is


def own_sample_judgement(row, copy, photo, name, runner, scratch):
    """The runner over one copy alone with its photo's healthy original as the sample, judged."""
    work = os.path.join(scratch, "work-own-%s-%s-%s" % (row.key, name, os.path.basename(copy.path)[:-4]))
    result = run_repair(runner, work, [copy.path], photo.path).get(copy.path)
    reference = ppm_pixels(copy.path) if copy.reference == SELF else reference_pixels(copy.reference)
    judgement = judge_result(row, copy, photo, result, work, reference)
    shutil.rmtree(work, ignore_errors=True)
    return judgement


def shown_outcome(judgement):
    if judgement.outcome not in ("other", "thumbnail-instead"):
        return judgement.outcome
    decibels = judgement.decibels
    return "%s, %s" % (judgement.outcome, OTHER_SIZE if decibels == OTHER_SIZE else "%.1f dB" % decibels)


def listed_photo(outcome):
    return outcome in ("pixel-exact", "other", "thumbnail-instead", "listed, not decodable")


def under_noise(judgement):
    return judgement.outcome in ("other", "thumbnail-instead") and (
        judgement.decibels == OTHER_SIZE or judgement.decibels < NOISE_DB)


def at_other_size(judgement):
    return judgement.outcome in ("other", "thumbnail-instead") and judgement.decibels == OTHER_SIZE


OTHER_MEDIAN = "other: median dB"
OWN_SAMPLE_LOST = "own sample: pixel-exact before, not now"
LISTED_OTHER_SIZE = "listed at another size"
PHOTO_AS_THUMBNAIL = "photo listed as a thumbnail"
MARKERS = "restart markers out - in"
COST_OVER = 6
OVER_COST = "over %d decodes" % COST_OVER
# A listed photo this much under the damaged file's own decode (PSNR against the reference) is worse than it.
AS_IT_STANDS_MARGIN_DB = 0.05
WORSE_THAN_AS_IT_STANDS = "worse than as it stands"
# Lines printed under the table: a row's worst cases.
ROW_NOTES = []


def median_other(judgements):
    """The median PSNR of the outputs judged other (of another size counted as 0 dB), "-" where none is."""
    values = sorted(0.0 if j.decibels == OTHER_SIZE else j.decibels for j in judgements if j.outcome == "other")
    return "%.1f" % values[len(values) // 2] if values else "-"


def own_outcome(found, again, path, name):
    """A runner's outcome for a copy with its photo's original as the sample: pixel-exact where it was without
    one, else that of the repair with the sample (None where none was made)."""
    if found[path][name].outcome == "pixel-exact":
        return "pixel-exact"
    return again[(path, name)].outcome if (path, name) in again else None


def decibels_of(judgement):
    """A listed photo's dB against the reference for comparing (pixel-exact inf, another size 0)."""
    return 0.0 if judgement.decibels in (None, OTHER_SIZE) else judgement.decibels


def worse_than_as_it_stands(judgement, as_is):
    """Whether a listed photo is under the damaged file's own decode (as_is: (outcome, dB)) by more than the
    margin; a file that does not decode as it stands is worse than nothing listed."""
    if not listed_photo(judgement.outcome) or as_is is None or as_is[1] in (None, OTHER_SIZE):
        return False
    return decibels_of(judgement) < as_is[1] - AS_IT_STANDS_MARGIN_DB


def runner_cells(row, members, found, as_is, whole, djpeg, name, suffix):
    """The cells of what the row measures besides the outcomes, for one runner (its name in the headings by
    `suffix`), over the copies `members`."""
    judgements = [found[c.path][name] for c in members]
    cells = {}
    if row.thumbnails:
        shown = [found[c.path][name] for c in members if whole.get(c.path)]
        cells[THUMBNAIL_LISTED + suffix] = "%d of %d" % (sum(j.thumbnail_listed for j in shown), len(shown))
        cells[PHOTO_AS_THUMBNAIL + suffix] = str(sum(j.photo_as_thumbnail for j in judgements))
        if suffix:
            cells["thumbnail-instead" + suffix] = str(sum(j.outcome == "thumbnail-instead" for j in judgements))
    if row.sizes:
        cells[LISTED_OTHER_SIZE + suffix] = str(sum(at_other_size(j) for j in judgements))
    if row.markers:
        differences = sorted(found[c.path][name].markers - MARKERS_IN[c.path] for c in members
                             if found[c.path][name].markers is not None)
        cells[MARKERS + suffix] = "-" if not differences else "%+d" % differences[0] if (
            differences[0] == differences[-1]) else "%+d to %+d" % (differences[0], differences[-1])
    if row.alone_runs:
        costs = sorted(found[c.path][name].cpu / djpeg[c.reference] for c in members
                       if found[c.path][name].cpu is not None and djpeg.get(c.reference))
        cells[COST + suffix] = "median %.1f, worst %.1f" % (costs[len(costs) // 2], costs[-1]) if costs else "-"
        cells[OVER_COST + suffix] = "%d of %d" % (sum(1 for v in costs if v > COST_OVER), len(costs))
        peaks = [j.peak for j in judgements if j.peak is not None]
        cells["peak MB" + suffix] = "%.0f" % max(peaks) if peaks else "-"
    if row.as_it_stands:
        cells[WORSE_THAN_AS_IT_STANDS + suffix] = str(
            sum(worse_than_as_it_stands(found[c.path][name], as_is.get(c.path)) for c in members))
    return cells


# Copy path: how many restart markers it holds (rows that count them).
MARKERS_IN = {}
# Reference path: djpeg's CPU seconds to decode it, the least of its runs (rows that cost their copies).
REFERENCE_DJPEG = {}


def reference_djpeg_seconds(path, runs):
    """djpeg's CPU seconds to decode the file once to /dev/null, the least of DJPEG_RUNS times `runs`."""
    if path not in REFERENCE_DJPEG:
        key = ("reference", path)
        COST_RUNS[key] = runs
        djpeg_seconds(key, [path])
        REFERENCE_DJPEG[path] = DJPEG_SECONDS.get(key)
    return REFERENCE_DJPEG[path]


def row_notes(row, copies, found, as_is, djpeg, runners):
    """The worst cases of a row that costs its copies or looks at the file as it stands, a line each, for the
    lines under the table."""
    for name, _ in runners:
        who = "now" if name == "repair" else name
        if row.alone_runs:
            costs = [(found[c.path][name].cpu / djpeg[c.reference], c) for c in copies
                     if found[c.path][name].cpu is not None and djpeg.get(c.reference)]
            if costs:
                worst, c = max(costs, key=lambda t: t[0])
                ROW_NOTES.append("%s (%s): worst cost %.1f djpeg decodes, %s (%s; %s); %d of %d over %d" % (
                    row.key, who, worst, os.path.basename(c.path)[:-4], c.note, shown_outcome(found[c.path][name]),
                    sum(1 for v, _ in costs if v > COST_OVER), len(costs), COST_OVER))
        if row.as_it_stands:
            for c in copies:
                if worse_than_as_it_stands(found[c.path][name], as_is.get(c.path)):
                    ROW_NOTES.append("%s (%s): %s worse than as it stands: %s against %.1f dB (%s)" % (
                        row.key, who, os.path.basename(c.path)[:-4], shown_outcome(found[c.path][name]),
                        as_is[c.path][1], c.note))


def measure_parallel_row(repair_run, scratch, corpus, entries, row, verbose, before, own_sample):
    """One row of PARALLEL_ROWS: its copies (cached), repaired in chunks by JOBS threads, each chunk by every
    runner (a copy alone where the row costs its copies); a table row (label, counts, files, own-sample figures,
    extra) for the row or each of its parts, whose counts are this runner's and whose extra columns give what
    the row measures besides (runner_cells) and each older runner's outcomes, what it listed that this one fails
    and what it gave back pixel-exact that this one does not. With `own_sample`, every copy that a runner does
    not give back pixel-exact is repaired again by it, alone, with its photo's healthy original as the sample."""
    started = time.perf_counter()
    photo_list = row.photos(corpus, entries)
    photos = {e.name: e for e in photo_list}
    copies = parallel_row_copies(corpus, row.key, row.make, photo_list)
    made = time.perf_counter() - started
    runners = [("repair", repair_run)] + list(before)
    size = 1 if row.alone_runs else max(1, min(100, -(-len(copies) // (JOBS * 3))))
    chunks = [copies[i:i + size] for i in range(0, len(copies), size)]
    djpeg = {}
    if row.alone_runs:
        for c in copies:
            djpeg[c.reference] = reference_djpeg_seconds(c.reference, row.alone_runs)
    if row.markers:
        for c in copies:
            with open(c.path, "rb") as f:
                MARKERS_IN[c.path] = len(all_restart_markers(f.read()))
    whole = {}
    if row.thumbnails:
        for c in copies:
            with open(c.path, "rb") as f, open(photos[c.photo].path, "rb") as g:
                damaged, original = f.read(), g.read()
            image = first_embedded(original)
            whole[c.path] = image is not None and damaged[image[0]:image[1]] == original[image[0]:image[1]]
    found, seconds, as_is = {}, {name: 0.0 for name, _ in runners}, {}
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        for got, took, stands in pool.map(lambda n: repaired_chunk(row, n, chunks[n], runners, scratch, photos),
                                          range(len(chunks))):
            found.update(got)
            as_is.update(stands)
            for name in took:
                seconds[name] += took[name]
        again = {}
        if own_sample:
            tried = [(c, name, runner) for c in copies for name, runner in runners
                     if found[c.path][name].outcome != "pixel-exact"]
            again = dict(zip([(c.path, name) for c, name, _ in tried], pool.map(
                lambda t: own_sample_judgement(row, t[0], photos[t[0].photo], t[1], t[2], scratch), tried)))
    _references.clear()
    print("  %s: %d files in %d chunks, %d at a time; copies %.1f s, whole row %.1f s; runs: %s" % (
        row.key, len(copies), len(chunks), JOBS, made, time.perf_counter() - started,
        ", ".join("%s %.1f s" % (name, seconds[name]) for name, _ in runners)), file=sys.stderr)
    worse = {c.path: [] for c in copies}
    for name, _ in before:
        for c in copies:
            then, now = found[c.path][name].outcome, found[c.path]["repair"].outcome
            if listed_photo(then) and not listed_photo(now):
                worse[c.path].append("listed by %s, failed now" % name)
            if then == "pixel-exact" and now != "pixel-exact":
                worse[c.path].append("pixel-exact with %s, not now" % name)
            if own_sample and own_outcome(found, again, c.path, name) == "pixel-exact" and \
                    own_outcome(found, again, c.path, "repair") != "pixel-exact":
                worse[c.path].append("with its own sample pixel-exact with %s, not now" % name)
    part_of = PARALLEL_PARTS.get(row.key)
    parts = {}
    for c in copies:
        parts.setdefault(part_of(os.path.basename(c.path)[:-4]) if part_of else None, []).append(c)
    rows = []
    for part, members in ([(None, copies)] if len(parts) == 1 else list(parts.items()) + [("all", copies)]):
        counts = {UNDER_30_DB: 0}
        for c in members:
            judgement = found[c.path]["repair"]
            counts[judgement.outcome] = counts.get(judgement.outcome, 0) + 1
            counts[UNDER_30_DB] += under_noise(judgement)
        extra = {OTHER_MEDIAN: median_other([found[c.path]["repair"] for c in members])}
        extra.update(runner_cells(row, members, found, as_is, whole, djpeg, "repair", ""))
        if row.as_it_stands:
            stands = sorted(as_is[c.path][1] for c in members if as_is[c.path][1] not in (None, OTHER_SIZE))
            extra["as it stands: median dB"] = "%.1f" % stands[len(stands) // 2] if stands else "-"
        if row.alone_runs:
            seconds_of = sorted({djpeg[c.reference] for c in members if djpeg.get(c.reference)})
            extra["djpeg CPU s"] = "-" if not seconds_of else "%.2f" % seconds_of[0] if len(seconds_of) == 1 else \
                "%.2f to %.2f" % (seconds_of[0], seconds_of[-1])
        own = None
        if own_sample:
            tried = [c for c in members if found[c.path]["repair"].outcome != "pixel-exact"]
            own = (sum(1 for c in tried if again[(c.path, "repair")].outcome == "pixel-exact"), len(tried))
        for name, _ in before:
            then = [found[c.path][name] for c in members]
            extra[OUTCOMES + " (%s)" % name] = "%d / %d / %d" % tuple(
                sum(1 for j in then if j.outcome in kinds) for kinds in (("pixel-exact",), ("other",), ("failed",)))
            extra[UNDER_30_DB + " (%s)" % name] = str(sum(under_noise(j) for j in then))
            extra[OTHER_MEDIAN + " (%s)" % name] = median_other(then)
            extra.update(runner_cells(row, members, found, as_is, whole, djpeg, name, " (%s)" % name))
            extra["listed before, failed now (%s)" % name] = str(
                sum(1 for c in members if "listed by %s, failed now" % name in worse[c.path]))
            extra["pixel-exact before, not now (%s)" % name] = str(
                sum(1 for c in members if "pixel-exact with %s, not now" % name in worse[c.path]))
            if own_sample:
                tried = [c for c in members if found[c.path][name].outcome != "pixel-exact"]
                extra[OWN_SAMPLE + " (%s)" % name] = "%d of %d" % (
                    sum(1 for c in tried if again[(c.path, name)].outcome == "pixel-exact"), len(tried))
                extra[OWN_SAMPLE_LOST + " (%s)" % name] = str(sum(
                    1 for c in members if "with its own sample pixel-exact with %s, not now" % name in worse[c.path]))
        rows.append((row.label if part is None else "%s: %s" % (row.label, part), counts, len(members), own, extra))
    row_notes(row, copies, found, as_is, djpeg, runners)
    if verbose:
        every = row.alone_runs or row.markers or row.as_it_stands

        def described(c, name):
            judgement, words = found[c.path][name], shown_outcome(found[c.path][name])
            if judgement.markers is not None:
                words += ", markers %d of %d" % (judgement.markers, MARKERS_IN[c.path])
            if judgement.cpu is not None and djpeg.get(c.reference):
                words += ", cost %.1f" % (judgement.cpu / djpeg[c.reference])
            if judgement.thumbnail_listed:
                words += ", thumbnail listed"
            if judgement.photo_as_thumbnail:
                words += ", photo listed as a thumbnail"
            if (c.path, name) in again:
                words += ", own sample: %s" % shown_outcome(again[(c.path, name)])
            return words
        for c in copies:
            outcomes = [described(c, name) for name, _ in runners]
            if every or len(set(outcomes)) > 1 or worse[c.path] or any(under_noise(found[c.path][name])
                                                                        for name, _ in runners):
                stands = ""
                if row.as_it_stands:
                    stands = "   as it stands: %s" % ("not decodable" if as_is[c.path][1] is None else
                                                        "%.1f dB" % as_is[c.path][1])
                print("  %-13s %-44s %s   %s%s%s" % (
                    row.key, os.path.basename(c.path)[:-4], "   ".join(
                        "%s: %s" % ("now" if name == "repair" else name, o) for (name, _), o in zip(runners, outcomes)),
                    c.note, stands, "".join("   " + w for w in worse[c.path])), file=sys.stderr)
        alike = sum(1 for c in copies if len({described(c, name) for name, _ in runners}) == 1)
        print("  %-13s %d of %d files alike with every runner" % (row.key, alike, len(copies)), file=sys.stderr)
    return rows


def measure_parallel_rows(repair_run, scratch, corpus, entries, only, verbose, before, own_sample):
    rows = []
    for row in PARALLEL_ROWS:
        if (only is None and not row.named_only) or (only is not None and row.key in only):
            rows += measure_parallel_row(repair_run, scratch, corpus, entries, row, verbose, before, own_sample)
    return rows


def runner_name(given):
    """(name, absolute path) of a repair-run given as NAME=PATH or as PATH; a path's name is that of the
    folder it lies in, past folders named tools, bin or build*."""
    name, sep, path = given.partition("=")
    if sep and "/" not in name:
        return name, os.path.abspath(path)
    path = os.path.abspath(given)
    folder = os.path.dirname(path)
    while os.path.basename(folder) in ("tools", "bin") or os.path.basename(folder).startswith("build"):
        folder = os.path.dirname(folder)
    return os.path.basename(folder) or path, path


def main():
    global JOBS
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run")
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-damage-corpus"))
    ap.add_argument("--only", help="comma-separated damage keys")
    ap.add_argument("--list", action="store_true", help="print each file's outcome on stderr")
    ap.add_argument("--own-sample", action="store_true",
                    help="repair each file that is not pixel-exact again with its healthy original as the sample")
    ap.add_argument("--before", action="append", default=[], metavar="[NAME=]RUNNER",
                    help="an older repair-run run on the same damaged files (may be given more than once): "
                    "columns of its outcomes, of the files it listed that this one fails and of those it gave "
                    "back pixel-exact that this one does not")
    ap.add_argument("--camera-photos", metavar="DIR", action="append",
                    help="a folder of real camera photos for the cam rows, more than once for several (default: "
                    + ", ".join(CAMERA_FOLDERS) + ")")
    ap.add_argument("--cmyk-photos", metavar="DIR",
                    help="the folder of 4-colour photos for the cmyk and camzerostart rows (default: %s)"
                    % CMYK_FOLDER[0])
    ap.add_argument("--jobs", type=int, default=JOBS, metavar="N",
                    help="repair-run processes at a time in the rows judged against a reference of their own "
                    "(camcut, camprogbit, camsymcopyall, camframebit, camscanhead, strayall, symcopycost, cmyk, "
                    "camzerostart; default: the machine's cores, %(default)s)")
    ap.add_argument("--qualities", action="store_true")
    ap.add_argument("--sample", action="store_true")
    ap.add_argument("--wrong-sample", action="store_true")
    args = ap.parse_args()
    repair_run = os.path.abspath(args.repair_run)
    if args.camera_photos:
        CAMERA_FOLDERS[:] = [os.path.abspath(d) for d in args.camera_photos]
    if args.cmyk_photos:
        CMYK_FOLDER[:] = [os.path.abspath(args.cmyk_photos)]
    JOBS = max(1, args.jobs)
    scratch = tempfile.mkdtemp(prefix="lumivex-damage-")
    try:
        if args.qualities:
            qualities(repair_run, scratch)
            return
        if args.sample:
            sample_repair(repair_run, scratch, args.corpus)
            return
        if args.wrong_sample:
            wrong_sample(repair_run, scratch, args.corpus)
            return
        entries = build_corpus(args.corpus)
        OTHER_PHOTOS[:] = [e.path for e in sorted(entries, key=lambda e: e.name)]
        before = [runner_name(b) for b in args.before]
        with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
            healthy = dict(zip([e.name for e in entries], pool.map(lambda e: decode(e.path), entries)))
            embedded = {e.name: list(pool.map(decode, e.embedded)) for e in entries}
        keys = args.only.split(",") if args.only else [k for k, _, _ in DAMAGES]
        rows = []
        for key, label, damage in DAMAGES:
            if key in keys:
                row_entries = entries + restart_24mp_entries(key, args.corpus, healthy, embedded)
                rows += measure_damage(repair_run, scratch, row_entries, healthy, embedded, key, label, damage,
                                       args.list, args.own_sample, before)
        rows += measure_added_damages(repair_run, scratch, args.corpus, entries, healthy, embedded,
                                      args.only.split(",") if args.only else None, args.list, args.own_sample,
                                      before)
        rows += measure_parallel_rows(repair_run, scratch, args.corpus, entries,
                                      args.only.split(",") if args.only else None, args.list, before,
                                      args.own_sample)
        print("%d photos" % len(entries))
        print_table(rows)
        for line in ROW_NOTES:
            print(line)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
