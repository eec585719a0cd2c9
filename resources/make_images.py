#!/usr/bin/env python3
"""Draws the window pictures of the three DPI sets as simple placeholders (needs ImageMagick's convert).

The names, folders and states are the ones the windows' style sheets ask for; the pixels are ours. Run it
from anywhere; it rewrites resources/images/ and resources/images.qrc.
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")
SETS = {"96-DPI": 1.0, "120-DPI": 1.25, "144-DPI": 1.5}
FONT = "DejaVu-Sans"
BOLD = "DejaVu-Sans-Bold"
BLUE, BLUE_DARK, GREY, RIBBON = "#1f6fd1", "#17549e", "#a9b2bd", "#eef2f7"
LANGUAGE_CODES = ["EN", "GR", "FR", "IT", "ES", "CN", "JA", "KO", "DU", "BR", "HI"]
# The caption under the add-files picture; scripts the bundled font cannot draw get the symbol alone.
ADD_FILES_CAPTION = {"EN": "Add Files", "GR": "Dateien hinzuf\u00fcgen", "FR": "Ajouter des fichiers",
                     "IT": "Aggiungi file", "ES": "A\u00f1adir archivos", "DU": "Bestanden toevoegen",
                     "BR": "Adicionar arquivos"}


def convert(path, size, draw, background="none"):
    w, h = size
    os.makedirs(os.path.dirname(path), exist_ok=True)
    target = path
    if path.lower().endswith(".bmp"):
        target = "BMP3:" + path  # plain bitmap without alpha, drawn on the ribbon's colour
        background = RIBBON if background == "none" else background
    subprocess.run(["convert", "-size", f"{w}x{h}", f"xc:{background}", *draw, "-strip", target], check=True)


def text(label, size, colour, font=FONT, gravity="center", offset="+0+0"):
    return ["-font", font, "-pointsize", str(size), "-fill", colour, "-gravity", gravity,
            "-annotate", offset, label]


def rounded(w, h, fill, stroke="none", radius=4):
    return ["-fill", fill, "-stroke", stroke, "-draw", f"roundrectangle 0,0 {w - 1},{h - 1} {radius},{radius}",
            "-stroke", "none"]


def button(path, w, h, fill, label="", colour="white", s=1.0):
    draw = rounded(w, h, fill, radius=int(4 * s))
    if label:
        draw += text(label, int(11 * s), colour, BOLD)
    convert(path, (w, h), draw)


def outlined(path, w, h, border, s):
    width = max(1, int(s))
    draw = ["-fill", "white", "-stroke", border, "-strokewidth", str(width),
            "-draw", f"roundrectangle {width // 2},{width // 2} {w - 1 - width // 2},{h - 1 - width // 2} "
                     f"{int(4 * s)},{int(4 * s)}", "-stroke", "none"]
    convert(path, (w, h), draw)


def glyph(path, w, h, label, colour, s, circle=None, scale=0.6):
    draw = []
    if circle:
        draw += ["-fill", "none", "-stroke", circle, "-strokewidth", str(max(1, int(1.5 * s))),
                 "-draw", f"circle {w / 2},{h / 2} {w / 2},{int(1.5 * s)}", "-stroke", "none"]
    draw += text(label, int(h * scale), colour, BOLD)
    # Opaque on the ribbon's colour: the page's white background would show around a transparent icon.
    convert(path, (w, h), draw, background=RIBBON)


def lines_icon(path, w, h, colour, s):
    draw = ["-fill", colour]
    for i in range(3):
        y = int(h * (0.28 + 0.22 * i))
        draw += ["-draw", f"rectangle {int(w * 0.15)},{y} {int(w * 0.85)},{y + max(1, int(2 * s)) - 1}"]
    convert(path, (w, h), draw, background=RIBBON)


def globe(path, w, h, colour, s):
    sw = str(max(1, int(1.3 * s)))
    draw = ["-fill", "none", "-stroke", colour, "-strokewidth", sw,
            "-draw", f"circle {w / 2},{h / 2} {w / 2},{int(2 * s)}",
            "-draw", f"ellipse {w / 2},{h / 2} {w / 5},{h / 2 - 2 * s} 0,360",
            "-draw", f"line {int(2 * s)},{h / 2} {w - int(2 * s)},{h / 2}"]
    convert(path, (w, h), draw)


def check_box(path, w, h, state, s):
    draw = ["-fill", "white" if state == "off" else BLUE, "-stroke", BLUE_DARK,
            "-draw", f"rectangle 0,0 {w - 1},{h - 1}", "-stroke", "none"]
    if state == "on":
        draw += ["-stroke", "white", "-strokewidth", str(max(2, int(2 * s))), "-fill", "none",
                 "-draw", f"polyline {int(w * .2)},{int(h * .5)} {int(w * .42)},{int(h * .72)} {int(w * .8)},{int(h * .28)}"]
    elif state == "partial":
        draw += ["-fill", "white", "-draw", f"rectangle {int(w * .25)},{int(h * .42)} {int(w * .75)},{int(h * .58)}"]
    convert(path, (w, h), draw)


def add_files_picture(path, w, h, code, pressed, hot, s):
    ring = BLUE_DARK if pressed else BLUE
    fill = "#e3edf9" if hot or pressed else "white"
    draw = ["-fill", fill, "-stroke", ring, "-strokewidth", str(max(2, int(2 * s))),
            "-draw", f"circle {w / 2},{h * 0.4} {w / 2},{h * 0.4 - h * 0.3}", "-stroke", "none"]
    draw += text("+", int(h * 0.38), ring, BOLD, "north", f"+0+{int(h * 0.1)}")
    if code in ADD_FILES_CAPTION:
        draw += text(ADD_FILES_CAPTION[code], int(10 * s), "#333333", BOLD, "south", f"+0+{int(h * 0.06)}")
    convert(path, (w, h), draw)


def make_set(folder, s):
    d = os.path.join(OUT, folder)

    def p(name):
        return os.path.join(d, name)

    def sz(v):
        return max(1, int(v * s))

    icon = sz(20)
    for name, label in (("info 1.bmp", "i"), ("info 2.bmp", "i"), ("img_Help.bmp", "?"), ("img_HelpHover.bmp", "?")):
        glyph(p(name), icon, icon, label, BLUE_DARK if "2" in name or "Hover" in name else BLUE, s, circle=BLUE)
    for name, colour in (("update-1.BMP", BLUE), ("update-2.BMP", BLUE_DARK), ("update-3.BMP", GREY)):
        glyph(p(name), icon, icon, "\u21bb", colour, s, scale=0.85)
    for name, colour in (("back_a.bmp", BLUE), ("back_b.bmp", GREY), ("Back_Nor.bmp", BLUE), ("Back_H.bmp", BLUE_DARK),
                         ("Back-Disable.bmp", GREY)):
        glyph(p(name), icon, icon, "\u2190", colour, s)
    for name, colour in (("img_Menu.png", BLUE), ("img_MenuHover.png", BLUE_DARK), ("img_MenuPress.png", BLUE_DARK),
                         ("img_Menu.bmp", BLUE), ("img_MenuHover.bmp", BLUE_DARK)):
        lines_icon(p(name), icon, icon, colour, s)
    for name, colour in (("img_MenuIcon.png", BLUE), ("img_MenuIconHover.png", BLUE_DARK)):
        glyph(p(name), icon, icon, "\u22ee", colour, s)
    lang = {"96-DPI": ("Lang- Flag 1.bmp", "Lang- FlagHover.bmp", "Lang- Flag disable.bmp"),
            "120-DPI": ("Lang- Flag 120 hot.bmp", "Lang- Flag hover.bmp", "Lang- Flag disable hot.bmp"),
            "144-DPI": ("Lang- Flag N.bmp", "Lang- Flag 150 hot.bmp", "Lang- Flag disable 150 hot.bmp")}[folder]
    for name, colour in zip(lang, (BLUE, BLUE_DARK, GREY)):
        globe(p(name), icon, icon, colour, s)
    for state, name in (("on", "img_SelectCheckBox.png"), ("off", "img_UnSelectCheckBox.png"),
                        ("partial", "img_PartiallyCheckBox.png")):
        check_box(p(name), sz(16), sz(16), state, s)

    tw, th = sz(45), sz(29)
    # The 96-DPI set has no pressed close picture: at factor 1 a pressed close button shows none.
    closes = [("close-1.png", False), ("close-2.png", True), ("close_2.png", False), ("close.png", True)]
    if folder != "96-DPI":
        closes.append(("close_1.png", True))
    for name, hot in closes:
        convert(p(name), (tw, th), (["-fill", "#e81123", "-draw", f"rectangle 0,0 {tw},{th}"] if hot else [])
                + text("\u00d7", int(th * 0.7), "white" if hot else "#333333"))
    for name, hot in (("minimize-1.png", False), ("minimize-2.png", True)):
        convert(p(name), (tw, th), (["-fill", "#d6dde6", "-draw", f"rectangle 0,0 {tw},{th}"] if hot else [])
                + ["-fill", "#333333", "-draw", f"rectangle {int(tw * .38)},{th // 2} {int(tw * .62)},{th // 2 + max(0, int(s) - 1)}"])

    button(p("add 1.png"), sz(101), sz(32), BLUE, "Add Files", s=s)
    button(p("add 2.png"), sz(101), sz(32), BLUE_DARK, "Add Files", s=s)
    # The 120-DPI add button of the main window shows this picture; the other sets serve only the sample
    # dialog's Cancel, which writes its own text on it.
    if folder == "120-DPI":
        button(p("Cancel- Normal.png"), sz(101), sz(32), BLUE, "Add Files", s=s)
    else:
        outlined(p("Cancel- Normal.png"), sz(101), sz(32), GREY, s)
    outlined(p("Cancel - Hot.png"), sz(90), sz(26), GREY, s)
    button(p("next.png"), sz(90), sz(26), BLUE, s=s)
    # Grey border normally, blue while pressed; the 144-DPI files carry each other's names.
    grey_name, blue_name = ("Browser 1.png", "Browser 2.png") if folder == "144-DPI" else \
        ("Browser 2.png", "Browser 1.png")
    outlined(p(grey_name), sz(101), sz(25), GREY, s)
    outlined(p(blue_name), sz(101), sz(25), BLUE, s)
    big = sz(96)
    convert(p("Advance-repair-updated-icon.png"), (sz(104), sz(99)),
            ["-fill", RIBBON, "-stroke", BLUE, "-strokewidth", str(max(2, int(3 * s))),
             "-draw", f"circle {sz(52)},{sz(49)} {sz(52)},{sz(49) - big // 2 + sz(2)}", "-stroke", "none"]
            + text("\u2692", int(big * 0.5), BLUE_DARK, FONT))
    for i, fill in enumerate((BLUE, BLUE_DARK, BLUE_DARK), 1):
        button(p(f"Remove File {i}.png"), sz(105), sz(35), fill, "Remove", s=s)
    button(p("Repair 1.png"), sz(117), sz(32), BLUE, s=s)
    button(p("Repair 2.png"), sz(117), sz(32), GREY, s=s)
    button(p("stop-1.png"), sz(117), sz(35), "#c62828", s=s)
    button(p("save 1.png"), sz(152), sz(32), BLUE, s=s)
    button(p("save 2.png"), sz(152), sz(32), GREY, s=s)
    button(p("save 3.png"), sz(152), sz(32), BLUE, s=s)

    convert(p("img_MenuSeperator.png"), (1, sz(28)), [], background="#c3cbd5")
    convert(p("top ribbon.png"), (sz(848), sz(40)), [], background=RIBBON)
    convert(p("16.png"), (sz(28), sz(24)), rounded(sz(24), sz(24), BLUE, radius=sz(4)) +
            text("L", sz(15), "white", BOLD, "west", f"+{sz(6)}+0"))
    # The stop, exit and back questions: the mark beside the question and the faces of Yes and No, drawn
    # under the buttons' own captions.
    mark = sz(66)
    convert(p("Help.png"), (mark, mark),
            ["-fill", "none", "-stroke", BLUE, "-strokewidth", str(sz(3)),
             "-draw", f"circle {mark / 2},{mark / 2} {mark / 2},{sz(3)}", "-stroke", "none"] +
            text("?", sz(40), BLUE, BOLD))
    for name, fill in (("Yes.png", "#e3ecf7"), ("No-2.png", "#e3ecf7"), ("No_select.png", "#c3d4ea")):
        convert(p(name), (sz(88), sz(25)), rounded(sz(88), sz(25), fill, BLUE, radius=sz(3)))
    convert(p("Product Name.png"), (sz(461), sz(103)),
            text("Corvane Lumivex", sz(30), BLUE_DARK, BOLD, "northwest", f"+{sz(8)}+{sz(14)}") +
            text("Repair damaged JPEG, HEIC and RAW photos", sz(12), "#555555", FONT, "northwest",
                 f"+{sz(10)}+{sz(62)}"))

    # The message box's information symbol and the update windows' background: a band on the left, the rest
    # left white for the texts.
    convert(p("info.png"), (sz(66), sz(66)),
            ["-fill", "none", "-stroke", BLUE, "-strokewidth", str(max(2, int(3 * s))),
             "-draw", f"circle {sz(33)},{sz(33)} {sz(33)},{sz(4)}", "-stroke", "none"] +
            text("i", sz(40), BLUE, BOLD))
    uw, uh = sz(491), sz(367)
    convert(p("img_SoftwareUpdate.png"), (uw, uh),
            ["-fill", BLUE, "-draw", f"rectangle 0,0 {sz(140)},{uh}"] +
            text("\u21bb", sz(72), "white", BOLD, "northwest", f"+{sz(38)}+{sz(110)}"), background="#fefefe")
    # About box: product panel, title and panel separators, its two buttons; the tools menu's sibling icon.
    convert(p("About small.png"), (sz(215), sz(335)),
            ["-fill", BLUE, "-draw", f"rectangle 0,0 {sz(215)},{sz(335)}"] +
            text("L", sz(96), "white", BOLD, "center", f"+0-{sz(40)}") +
            text("Corvane Lumivex", sz(16), "white", BOLD, "center", f"+0+{sz(60)}"))
    convert(p("img_Line.png"), (sz(600), 1), [], background="#c3cbd5")
    convert(p("img_Dot.png"), (sz(200), 1), [], background=GREY)
    button(p("img_MediumButton.png"), sz(83), sz(26), BLUE, s=s)
    button(p("img_BigButtonActive.png"), sz(160), sz(26), BLUE, s=s)
    convert(p("Quorvel.png"), (sz(16), sz(16)), rounded(sz(16), sz(16), "#7b3fb5", radius=sz(3)) +
            text("\u25b6", sz(9), "white", BOLD))

    pw = sz(141)
    for code in LANGUAGE_CODES:
        base = os.path.join(OUT, "Korean", folder) if code == "KO" else d
        add_files_picture(os.path.join(base, f"Add file{code}.png"), pw, pw, code, False, False, s)
        add_files_picture(os.path.join(base, f"Add file hot{code}.png"), pw, pw, code, False, True, s)
        add_files_picture(os.path.join(base, f"Add filepress{code}.png"), pw, pw, code, True, False, s)


def write_qrc():
    files = []
    for root, _, names in os.walk(OUT):
        for name in names:
            files.append(os.path.relpath(os.path.join(root, name), HERE))
    files.sort()
    with open(os.path.join(HERE, "images.qrc"), "w") as qrc:
        qrc.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n')
        for f in files:
            qrc.write(f"    <file>{f}</file>\n")
        qrc.write("</qresource>\n</RCC>\n")


def main():
    for folder, s in SETS.items():
        make_set(folder, s)
    write_qrc()


if __name__ == "__main__":
    main()
