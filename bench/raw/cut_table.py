#!/usr/bin/env python3
"""Files cut short, row by row: what the runner says of each, and whether what it lists opens.

    python3 bench/raw/cut_table.py [--before OLD/repair-run] NEW/repair-run [--data DIR]... [--made]

Every RAW or TIFF file of the data folders (tests/data by default) that gives a preview whole is cut four
ways: at 10 % and at 50 % of its size, right before its largest embedded JPEG (the largest preview it
gives whole, found in its bytes) and half-way into that JPEG. Every HEIC file is cut at 10, 50, 90 and
99 %. A JPEG with a thumbnail is cut right before its photo's first scan, and has its frame header taken
out, each repaired without and with its original as the sample. Each row shows, for each runner, the
status, the reason it gives on standard error, and every listed output with what djpeg makes of it
("opens", "opens with a warning" such as a premature end, "does not open"). The lines after the tables
count what must not happen: status 3 for a cut file that held a preview, a listed output that does not
open, a cut HEIC file that rebuilds whole without the cut reason.

--made adds RAW and TIFF files whose stand-in previews exiftool replaces with a real JPEG (CR2, CRW, DNG,
NEF, TIF), so that more finders meet a real preview; and a JPEG of tests/data with an Exif thumbnail put
in by exiftool for the sample rows. Needs djpeg (and cjpeg and exiftool for --made).
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

RAW_SUFFIXES = {'.arw', '.bay', '.cr2', '.cr3', '.crw', '.dng', '.erf', '.mrw', '.nef', '.nrw', '.orf',
                '.pef', '.raf', '.raw', '.rw2', '.sr2', '.srf', '.srw', '.tif', '.tiff'}
HEIC_SUFFIXES = {'.heic', '.heif'}

# (source below tests/data, exiftool tag the real JPEG goes into)
MADE = [('exiftool/CanonRaw.cr2', 'PreviewImage'), ('exiftool/CanonRaw.cr2', 'ThumbnailImage'),
        ('exiftool/CanonRaw.crw', 'JpgFromRaw'), ('exiftool/DNG.dng', 'PreviewImage'),
        ('exiftool/Nikon.nef', 'PreviewImage'), ('exiftool/ExifTool.tif', 'PhotoshopThumbnail')]


def run(runner, work, path, sample=None):
    """(status, reason, outputs) of one file, the outputs as paths below `work`."""
    args = [runner, '--work', work]
    if sample:
        args += ['--sample', sample]
    p = subprocess.run(args + ['--', path], capture_output=True, text=True)
    line = [l for l in p.stdout.splitlines() if l.strip()][-1]
    fields = line.split('\t')
    outputs = [o.replace('\\|', '|') for o in fields[2].split('|')] if len(fields) > 2 and fields[2] else []
    prefix = 'repair-run: %s: ' % path
    reason = next((l[len(prefix):] for l in p.stderr.splitlines() if l.startswith(prefix)), '')
    return int(fields[1]), reason, outputs


def djpeg(path):
    """'opens', 'opens with a warning' (such as a premature end: djpeg's status 2) or 'does not open'."""
    p = subprocess.run(['djpeg', '-outfile', os.devnull, path], capture_output=True)
    return {0: 'opens', 2: 'opens with a warning'}.get(p.returncode, 'does not open')


class Runner:
    def __init__(self, name, path, scratch):
        self.name, self.path = name, path
        self.work = os.path.join(scratch, 'work-' + name)
        os.makedirs(self.work, exist_ok=True)

    def repair(self, path, sample=None):
        # A fresh folder each time: the outputs are looked at before the next run removes them.
        shutil.rmtree(self.work, ignore_errors=True)
        status, reason, outputs = run(self.path, self.work, path, sample)
        listed = [(o, djpeg(os.path.join(self.work, o)) if o.lower().endswith(('.jpg', '.jpeg')) else '')
                  for o in outputs]
        sizes = {o: os.path.getsize(os.path.join(self.work, o)) for o in outputs}
        data = {o: open(os.path.join(self.work, o), 'rb').read() for o in outputs}
        return {'status': status, 'reason': reason, 'listed': listed, 'sizes': sizes, 'data': data}


def sources(folders):
    seen, found = set(), []
    for folder in folders:
        for root, _, names in os.walk(folder):
            for name in sorted(names):
                path = os.path.join(root, name)
                digest = hashlib.sha1(open(path, 'rb').read()).hexdigest()
                if digest in seen:
                    continue
                seen.add(digest)
                found.append(path)
    return sorted(found, key=lambda p: os.path.basename(p).lower())


def make_jpeg(path, width, height, quality):
    ppm = path + '.ppm'
    with open(ppm, 'wb') as f:
        f.write(b'P6\n%d %d\n255\n' % (width, height))
        f.write(bytes(v for y in range(height) for x in range(width)
                      for v in ((x * 255) // width, (y * 255) // height, ((x + y) * 127) // (width + height))))
    with open(path, 'wb') as out:
        subprocess.run(['cjpeg', '-quality', str(quality), ppm], stdout=out, check=True)
    os.remove(ppm)


def made_files(data, scratch):
    folder = os.path.join(scratch, 'made')
    os.makedirs(folder, exist_ok=True)
    preview = os.path.join(folder, 'preview.jpg')
    make_jpeg(preview, 640, 480, 85)
    made = []
    for source, tag in MADE:
        src = os.path.join(data, source)
        if not os.path.exists(src):
            continue
        base, ext = os.path.splitext(os.path.basename(src))
        out = os.path.join(folder, '%s-%s%s' % (base, tag, ext))
        subprocess.run(['exiftool', '-q', '-m', '-o', out, '-%s<=%s' % (tag, preview), src],
                       capture_output=True)
        if os.path.exists(out):
            made.append(out)
    return made


def jpeg_segments(b):
    """Top-level segments from the SOI up to the first scan: (marker, start, end)."""
    p, out = 2, []
    while p + 4 <= len(b) and b[p] == 0xFF:
        m = b[p + 1]
        if m == 0xFF:
            p += 1
            continue
        if m in (0xD8, 0x01) or 0xD0 <= m <= 0xD7:
            p += 2
            continue
        end = p + 2 + ((b[p + 2] << 8) | b[p + 3])
        out.append((m, p, end))
        if m == 0xDA:
            break
        p = end
    return out


def cut_write(src, folder, label, size, data=None):
    data = data if data is not None else open(src, 'rb').read()[:size]
    base, ext = os.path.splitext(os.path.basename(src))
    path = os.path.join(folder, '%s-%s%s' % (base, label, ext))
    with open(path, 'wb') as f:
        f.write(data)
    return path


def listed_text(r):
    if not r['listed']:
        return '-'
    return ', '.join('%s (%s)' % (o.split('/')[-1], v) if v else o.split('/')[-1] for o, v in r['listed'])


def cell(r):
    return '%d%s; %s' % (r['status'], (': ' + r['reason']) if r['reason'] else '', listed_text(r))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('runner', help='repair-run to measure')
    parser.add_argument('--before', help='an older repair-run, shown beside it')
    parser.add_argument('--data', action='append', help='a folder of sample files (repeatable)')
    parser.add_argument('--made', action='store_true', help='add files with previews put in by exiftool')
    parser.add_argument('--folder', help='where the cut files go (default: a temporary folder, removed)')
    args = parser.parse_args()
    for tool in ['djpeg'] + (['cjpeg', 'exiftool'] if args.made else []):
        if not shutil.which(tool):
            sys.exit('cut_table.py: %s is needed' % tool)
    data_folders = args.data or [os.path.join(here, '..', '..', 'tests', 'data')]
    scratch = args.folder or tempfile.mkdtemp(prefix='lumivex-cut-table-')
    os.makedirs(scratch, exist_ok=True)
    cuts = os.path.join(scratch, 'cuts')
    os.makedirs(cuts, exist_ok=True)
    runners = ([Runner('before', args.before, scratch)] if args.before else []) + \
        [Runner('after', args.runner, scratch)]
    header = '| file | cut | bytes | ' + ' | '.join(r.name for r in runners) + ' |'
    rule = '|---|---|---|' + '---|' * len(runners)
    problems = {r.name: {'status 3 for a cut file that held a preview': 0,
                         'listed outputs that do not open': 0,
                         'cut HEIC files without the cut reason': 0} for r in runners}

    def row(path, cut, label_runs):
        cells = []
        for runner in runners:
            r = label_runs[runner.name]
            cells.append(cell(r))
            problems[runner.name]['listed outputs that do not open'] += \
                sum(1 for _, v in r['listed'] if v == 'does not open')
        print('| %s | %s | %d | %s |' % (os.path.basename(path).split('-cut-')[0], cut,
                                          os.path.getsize(path), ' | '.join(cells)))

    files = sources(data_folders)
    if args.made:
        files += made_files(data_folders[0], scratch)

    def section(title, suffixes):
        """Prints a table's heading; yields each file of those suffixes with its whole repair by each runner."""
        print('\n## %s\n' % title)
        print(header)
        print(rule)
        for src in files:
            if os.path.splitext(src)[1].lower() in suffixes:
                yield src, open(src, 'rb').read(), {r.name: r.repair(src) for r in runners}

    def cut_rows(src, points, problem):
        """A row for each cut; `problem` tells whether a runner's repair of it is one to count."""
        for label, size in points:
            path = cut_write(src, cuts, 'cut-' + label.replace(' ', '').replace('%', 'pc'), size)
            runs = {r.name: r.repair(path) for r in runners}
            for r in runners:
                if problem(runs[r.name]):
                    problems[r.name][problem.__doc__] += 1
            row(path, label, runs)

    def no_preview(run):
        """status 3 for a cut file that held a preview"""
        return run['status'] == 3

    for src, original, whole in section('RAW and TIFF files cut four ways', RAW_SUFFIXES):
        # The largest preview given whole (djpeg opens it without a word), by either runner.
        previews = [(len(w['data'][o]), w['data'][o]) for w in whole.values() for o, v in w['listed']
                    if v == 'opens']
        if not previews:
            continue
        largest = max(previews)[1]
        at = original.find(largest)
        if at < 0 and largest[:1] == b'\xff':  # written with its lost first byte put back
            at = original.find(largest[1:])
        row(src, 'whole', whole)
        points = [('10 %', len(original) // 10), ('50 %', len(original) // 2)]
        if at >= 0:
            points += [('before its largest JPEG', at), ('half-way into it', at + len(largest) // 2)]
        cut_rows(src, points, no_preview)

    for src, original, whole in section('HEIC files cut at 10, 50, 90 and 99 %', HEIC_SUFFIXES):
        rebuilds = any(w['status'] == 5 for w in whole.values())

        def without_the_reason(run):
            """cut HEIC files without the cut reason"""
            return rebuilds and 'cut short' not in run['reason']

        row(src, 'whole' + ('' if rebuilds else ' (not rebuilt)'), whole)
        cut_rows(src, [('%d %%' % p, len(original) * p // 100) for p in (10, 50, 90, 99)], without_the_reason)

    print('\n## JPEG with a thumbnail, without and with its original as the sample\n')
    jpegs = [p for p in files if os.path.basename(p) == 'ExifTool.jpg']
    if args.made:
        valid = [p for p in files if os.path.basename(p) == 'valid.1.jpeg']
        if valid:
            thumb = os.path.join(scratch, 'made', 'thumbnail.jpg')
            make_jpeg(thumb, 160, 120, 90)
            out = os.path.join(scratch, 'made', 'valid-exif.jpg')
            shutil.copy(valid[0], out)
            subprocess.run(['exiftool', '-q', '-overwrite_original', '-ThumbnailImage<=' + thumb, out],
                           capture_output=True)
            jpegs.append(out)
    print('| file | damage | sample | ' + ' | '.join(r.name for r in runners) + ' |')
    print('|---|---|---|' + '---|' * len(runners))
    for src in jpegs:
        original = open(src, 'rb').read()
        segments = jpeg_segments(original)
        scan = next(s for s in segments if s[0] == 0xDA)
        frame = next(s for s in segments if s[0] in (0xC0, 0xC1, 0xC2))
        damaged = [('cut before its first scan', cut_write(src, cuts, 'noscan', scan[1])),
                   ('no frame header', cut_write(src, cuts, 'nosof', 0,
                                                 original[:frame[1]] + original[frame[2]:]))]
        for label, path in damaged:
            for sample in (None, src):
                runs = {r.name: r.repair(path, sample) for r in runners}
                cells = []
                for r in runners:
                    cells.append(cell(runs[r.name]))
                    problems[r.name]['listed outputs that do not open'] += \
                        sum(1 for _, v in runs[r.name]['listed'] if v == 'does not open')
                print('| %s | %s | %s | %s |' % (os.path.basename(src), label, 'its original' if sample else
                                                 '-', ' | '.join(cells)))

    print()
    for r in runners:
        print('%s: %s' % (r.name, '; '.join('%s %d' % (k, v) for k, v in problems[r.name].items())))
    if not args.folder:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == '__main__':
    main()
