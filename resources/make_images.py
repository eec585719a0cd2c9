#!/usr/bin/env python3
"""Draws the window pictures of the three DPI sets from simple shapes (needs ImageMagick's convert).

The names, folders and states are the ones the windows' style sheets and labels ask for; the pixels are
ours. Pictures that a translated caption is drawn over carry no words, so every language reads right. Run
it from anywhere; it rewrites resources/images/ and resources/images.qrc.
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")
SETS = {"96-DPI": 1.0, "120-DPI": 1.25, "144-DPI": 1.5}
FONT = "DejaVu-Sans"
BOLD = "DejaVu-Sans-Bold"
BLUE, BLUE_DARK, GREY, RIBBON = "#1f6fd1", "#17549e", "#a9b2bd", "#eef2f7"
GREEN, TRACK, HANDLE = "#2e7d32", "#eef1f5", "#b8c2cf"
LIGHT_FACE = {"normal": "#e3ecf7", "hover": "#d3e1f2", "pressed": "#c3d4ea"}
LANGUAGE_CODES = ["EN", "GR", "FR", "IT", "ES", "CN", "JA", "KO", "DU", "BR", "HI"]
# The caption under the add-files picture, in every interface language, and the fonts that draw the
# scripts the Latin font lacks.
ADD_FILES_CAPTION = {"EN": "Add Files", "GR": "Dateien hinzuf\u00fcgen", "FR": "Ajouter des fichiers",
                     "IT": "Aggiungi file", "ES": "A\u00f1adir archivos", "DU": "Bestanden toevoegen",
                     "BR": "Adicionar arquivos", "CN": "\u6dfb\u52a0\u6587\u4ef6",
                     "JA": "\u30d5\u30a1\u30a4\u30eb\u3092\u8ffd\u52a0", "KO": "\ud30c\uc77c \ucd94\uac00",
                     "HI": "\u092b\u093c\u093e\u0907\u0932\u0947\u0902 \u091c\u094b\u0921\u093c\u0947\u0902"}
CAPTION_FONT = {"CN": "Noto-Sans-CJK-SC-Bold", "JA": "Noto-Sans-CJK-JP-Bold", "KO": "Noto-Sans-CJK-KR-Bold",
                "HI": "Lohit-Devanagari"}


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
    draw += text(ADD_FILES_CAPTION[code], int(10 * s), "#333333", CAPTION_FONT.get(code, BOLD), "south",
                 f"+0+{int(h * 0.06)}")
    convert(path, (w, h), draw)


def face(path, w, h, state, s, icon=None):
    """A light button face; the button's own translated caption is drawn over it in black."""
    draw = rounded(w, h, LIGHT_FACE[state], BLUE, radius=max(1, int(4 * s)))
    if icon:
        draw += icon(w, h, s)
    convert(path, (w, h), draw)


def bin_icon(w, h, s):
    """A waste bin: the Remove button has no caption of its own, and a symbol reads in every language."""
    cx, top, body = w / 2, h / 2 - 6 * s, 13 * s
    return ["-fill", "none", "-stroke", BLUE_DARK, "-strokewidth", str(max(1.0, 1.5 * s)),
            "-draw", f"line {cx - 8 * s},{top} {cx + 8 * s},{top}",
            "-draw", f"polyline {cx - 3 * s},{top} {cx - 3 * s},{top - 3 * s} {cx + 3 * s},{top - 3 * s} "
                     f"{cx + 3 * s},{top}",
            "-draw", f"polygon {cx - 6 * s},{top + 2 * s} {cx + 6 * s},{top + 2 * s} {cx + 5 * s},{top + body} "
                     f"{cx - 5 * s},{top + body}",
            "-draw", f"line {cx - 2 * s},{top + 5 * s} {cx - 2 * s},{top + body - 3 * s}",
            "-draw", f"line {cx + 2 * s},{top + 5 * s} {cx + 2 * s},{top + body - 3 * s}",
            "-stroke", "none"]


def close_picture(path, s, hot):
    tw, th = max(1, int(45 * s)), max(1, int(29 * s))
    convert(path, (tw, th), (["-fill", "#e81123", "-draw", f"rectangle 0,0 {tw},{th}"] if hot else [])
            + text("\u00d7", int(th * 0.7), "white" if hot else "#333333"))


def minimize_picture(path, s, hot):
    tw, th = max(1, int(45 * s)), max(1, int(29 * s))
    convert(path, (tw, th), (["-fill", "#d6dde6", "-draw", f"rectangle 0,0 {tw},{th}"] if hot else [])
            + ["-fill", "#333333",
               "-draw", f"rectangle {int(tw * .38)},{th // 2} {int(tw * .62)},{th // 2 + max(0, int(s) - 1)}"])


def title_pictures(p, sz):
    """The product name, the title strip's icon, the toolbar's ribbon and separators."""
    convert(p("img_MenuSeperator.png"), (1, sz(28)), [], background="#c3cbd5")
    convert(p("top ribbon.png"), (sz(848), sz(40)), [], background=RIBBON)
    convert(p("16.png"), (sz(28), sz(24)), rounded(sz(24), sz(24), BLUE, radius=sz(4)) +
            text("L", sz(15), "white", BOLD, "west", f"+{sz(6)}+0"))
    convert(p("Product Name.png"), (sz(461), sz(103)),
            text("Corvane Lumivex", sz(30), BLUE_DARK, BOLD, "northwest", f"+{sz(8)}+{sz(14)}"))


def triangle(n, pointing, inset=0.3):
    """The three corners of a triangle centred in an n x n square."""
    lo, hi, mid = n * inset, n * (1 - inset), n / 2
    return {"up": f"{mid},{lo} {lo},{hi} {hi},{hi}", "down": f"{lo},{lo} {hi},{lo} {mid},{hi}",
            "left": f"{lo},{mid} {hi},{lo} {hi},{hi}", "right": f"{lo},{lo} {hi},{mid} {lo},{hi}"}[pointing]


def scroll_bar_pictures(d, sz):
    """The trees' scroll bars, stretched over their parts: groove, handle and the two arrow buttons."""
    sb = os.path.join(d, "ScrollBar")
    n, length, inset = sz(16), sz(64), sz(3)
    convert(os.path.join(sb, "scrollbar_bg.png"), (n, length), [], background=TRACK)
    convert(os.path.join(sb, "scrollbar_h_bg.png"), (length, n), [], background=TRACK)
    for suffix, fill in (("", HANDLE), ("_hover", "#98a6b8"), ("_pressed", "#7a8ba1")):
        convert(os.path.join(sb, f"scrollbar_body{suffix}.png"), (n, length),
                ["-fill", fill, "-draw", f"rectangle {inset},0 {n - 1 - inset},{length - 1}"])
    convert(os.path.join(sb, "scrollbar_h_body.png"), (length, n),
            ["-fill", HANDLE, "-draw", f"rectangle 0,{inset} {length - 1},{n - 1 - inset}"])
    arrows = [("scrollbar_upArrow", "up"), ("scrollbar_downArrow", "down")]
    states = (("", TRACK, "#6b7a8f"), ("_hover", TRACK, BLUE), ("_pressed", "#d6dde6", BLUE_DARK))
    for name, pointing in arrows:
        for suffix, background, colour in states:
            convert(os.path.join(sb, f"{name}{suffix}.png"), (n, n),
                    ["-fill", colour, "-draw", f"polygon {triangle(n, pointing)}"], background=background)
    for name, pointing in (("scrollbar_h_leftArrow", "left"), ("scrollbar_h_rightArrow", "right")):
        convert(os.path.join(sb, f"{name}.png"), (n, n),
                ["-fill", "#6b7a8f", "-draw", f"polygon {triangle(n, pointing)}"], background=TRACK)


def picture_icon(w, h, colour, sz):
    """A framed landscape (hills and a sun) centred in w x h, the sign of a photo."""
    fw, fh = sz(96), sz(72)
    x0, y0 = (w - fw) // 2, (h - fh) // 2 - sz(8)
    x1, y1 = x0 + fw, y0 + fh
    return ["-fill", "white", "-stroke", colour, "-strokewidth", str(sz(3)),
            "-draw", f"roundrectangle {x0},{y0} {x1},{y1} {sz(6)},{sz(6)}", "-stroke", "none",
            "-fill", colour,
            "-draw", f"polygon {x0 + sz(8)},{y1 - sz(8)} {x0 + sz(36)},{y0 + sz(30)} {x0 + sz(58)},{y1 - sz(8)}",
            "-draw", f"polygon {x0 + sz(44)},{y1 - sz(8)} {x0 + sz(66)},{y0 + sz(40)} {x1 - sz(8)},{y1 - sz(8)}",
            "-draw", f"circle {x1 - sz(24)},{y0 + sz(20)} {x1 - sz(24)},{y0 + sz(12)}"]


def placeholder_pictures(p, sz):
    """What the preview area shows without a preview: after a run (click a file to see it), for a row
    without a picture of its own, and for a HEIC output that this program cannot draw."""
    w, h = sz(200), sz(150)
    convert(p("preview1.png"), (w, h), picture_icon(w, h, "#8fb3e3", sz) +
            ["-fill", BLUE_DARK, "-stroke", "white", "-strokewidth", str(sz(1)),
             "-draw", f"polygon {w // 2 + sz(30)},{h // 2 + sz(10)} {w // 2 + sz(30)},{h // 2 + sz(46)} "
                      f"{w // 2 + sz(39)},{h // 2 + sz(37)} {w // 2 + sz(45)},{h // 2 + sz(50)} "
                      f"{w // 2 + sz(50)},{h // 2 + sz(48)} {w // 2 + sz(44)},{h // 2 + sz(35)} "
                      f"{w // 2 + sz(56)},{h // 2 + sz(35)}", "-stroke", "none"])
    convert(p("preview.png"), (w, h), picture_icon(w, h, HANDLE, sz))
    r = sz(26)
    cx, cy = w // 2 + sz(34), h // 2 + sz(22)
    convert(p("notSupported.png"), (w, h), picture_icon(w, h, HANDLE, sz) +
            ["-fill", "white", "-stroke", "#c62828", "-strokewidth", str(sz(5)),
             "-draw", f"circle {cx},{cy} {cx},{cy - r}",
             "-draw", f"line {cx - r * 0.7},{cy - r * 0.7} {cx + r * 0.7},{cy + r * 0.7}", "-stroke", "none"] +
            text("HEIC", sz(14), "#555555", BOLD, "south", f"+0+{sz(6)}"))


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
    # The trees' header sort arrows.
    aw, ah = sz(9), sz(5)
    convert(p("img_down_arrow.png"), (aw, ah), ["-fill", "#555555", "-draw", f"polygon 0,0 {aw - 1},0 {(aw - 1) / 2},{ah - 1}"])
    convert(p("img_up_arrow.png"), (aw, ah), ["-fill", "#555555", "-draw", f"polygon 0,{ah - 1} {aw - 1},{ah - 1} {(aw - 1) / 2},0"])
    scroll_bar_pictures(d, sz)

    for name, hot in (("close-1.png", False), ("close-2.png", True), ("close_2.png", False), ("close.png", True),
                      ("close_1.png", True)):
        close_picture(p(name), s, hot)
    for name, hot in (("minimize-1.png", False), ("minimize-2.png", True)):
        minimize_picture(p(name), s, hot)

    # Add and Remove: the window writes the translated "Add" over the face; Remove shows its symbol. The
    # 120-DPI add button of the main window shows the Cancel face, which the sample dialog's Cancel shares
    # there; the other sets' Cancel face is outlined.
    face(p("add 1.png"), sz(101), sz(32), "normal", s)
    face(p("add 2.png"), sz(101), sz(32), "pressed", s)
    if folder == "120-DPI":
        face(p("Cancel- Normal.png"), sz(101), sz(32), "normal", s)
    else:
        outlined(p("Cancel- Normal.png"), sz(101), sz(32), GREY, s)
    for i, state in enumerate(("normal", "hover", "pressed"), 1):
        face(p(f"Remove File {i}.png"), sz(105), sz(35), state, s, bin_icon)
    outlined(p("Cancel - Hot.png"), sz(90), sz(26), GREY, s)
    button(p("next.png"), sz(90), sz(26), BLUE, s=s)
    # The message boxes' OK, under its own caption.
    face(p("OK- Normal.png"), sz(90), sz(26), "normal", s)
    face(p("OK- Hot.png"), sz(90), sz(26), "hover", s)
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
    button(p("Repair 1.png"), sz(117), sz(32), BLUE, s=s)
    button(p("Repair 2.png"), sz(117), sz(32), GREY, s=s)
    button(p("stop-1.png"), sz(117), sz(35), "#c62828", s=s)
    button(p("save 1.png"), sz(152), sz(32), BLUE, s=s)
    button(p("save 2.png"), sz(152), sz(32), GREY, s=s)
    button(p("save 3.png"), sz(152), sz(32), BLUE, s=s)

    title_pictures(p, sz)
    # The stop, exit and back questions: the mark beside the question and the faces of Yes and No, drawn
    # under the buttons' own captions.
    mark = sz(66)
    convert(p("Help.png"), (mark, mark),
            ["-fill", "none", "-stroke", BLUE, "-strokewidth", str(sz(3)),
             "-draw", f"circle {mark / 2},{mark / 2} {mark / 2},{sz(3)}", "-stroke", "none"] +
            text("?", sz(40), BLUE, BOLD))
    for name, fill in (("Yes.png", "#e3ecf7"), ("No-2.png", "#e3ecf7"), ("No_select.png", "#c3d4ea")):
        convert(p(name), (sz(88), sz(25)), rounded(sz(88), sz(25), fill, BLUE, radius=sz(3)))
    # The message box: a check mark for a finished run, the information symbol for the other messages.
    convert(p("Mark.png"), (mark, mark),
            ["-fill", "none", "-stroke", GREEN, "-strokewidth", str(sz(3)),
             "-draw", f"circle {mark / 2},{mark / 2} {mark / 2},{sz(3)}",
             "-strokewidth", str(sz(5)),
             "-draw", f"stroke-linecap round stroke-linejoin round polyline {sz(19)},{sz(34)} {sz(29)},{sz(44)} {sz(47)},{sz(24)}", "-stroke", "none"])
    convert(p("info.png"), (sz(66), sz(66)),
            ["-fill", "none", "-stroke", BLUE, "-strokewidth", str(max(2, int(3 * s))),
             "-draw", f"circle {sz(33)},{sz(33)} {sz(33)},{sz(4)}", "-stroke", "none"] +
            text("i", sz(40), BLUE, BOLD))
    # The saving-finished dialog: the program's icon with a check, the outputs are saved.
    convert(p("logo_small.png"), (sz(75), sz(66)),
            ["-fill", BLUE, "-draw", f"roundrectangle {sz(8)},{sz(5)} {sz(60)},{sz(57)} {sz(8)},{sz(8)}"] +
            text("L", sz(36), "white", BOLD, "northwest", f"+{sz(22)}+{sz(8)}") +
            ["-fill", GREEN, "-stroke", "white", "-strokewidth", str(sz(2)),
             "-draw", f"circle {sz(58)},{sz(50)} {sz(58)},{sz(37)}",
             "-strokewidth", str(sz(3)),
             "-draw", f"stroke-linecap round stroke-linejoin round polyline {sz(51)},{sz(50)} {sz(56)},{sz(55)} {sz(65)},{sz(45)}", "-stroke", "none"])
    placeholder_pictures(p, sz)
    # The update windows' background: a band on the left, the rest left white for the texts.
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


def make_form_pictures(s):
    """The main window form's own looks, which name pictures directly under :/images/. They show only at
    the factors between 2 and 2.5, where the window chooses no set, so they are drawn at twice the size."""

    def p(name):
        return os.path.join(OUT, name)

    def sz(v):
        return max(1, int(v * s))

    convert(p("background.png"), (sz(850), sz(600)), [], background="white")
    for i, state in enumerate(("normal", "hover", "pressed"), 1):
        face(p(f"add {i}.png"), sz(101), sz(32), state, s)
        face(p(f"Remove File {i}.png"), sz(105), sz(35), state, s, bin_icon)
    for i, (fill, dark) in enumerate(((BLUE, "#c62828"), (BLUE_DARK, "#8e1c1c"), (BLUE_DARK, "#8e1c1c")), 1):
        button(p(f"Repair {i}.png"), sz(117), sz(32), fill, s=s)
        button(p(f"save {i}.png"), sz(152), sz(32), fill, s=s)
        button(p(f"stop {i}.png"), sz(117), sz(35), dark, s=s)
    icon = sz(20)
    for i, colour in enumerate((BLUE, BLUE_DARK, BLUE_DARK), 1):
        glyph(p(f"info {i}.png"), icon, icon, "i", colour, s, circle=BLUE)
        glyph(p(f"img_Help {i}.png"), icon, icon, "?", colour, s, circle=BLUE)
        lines_icon(p(f"img_Menu {i}.png"), icon, icon, colour, s)
    for i, hot in enumerate((False, True), 1):
        close_picture(p(f"close {i}.png"), s, hot)
        minimize_picture(p(f"minimize {i}.png"), s, hot)
    title_pictures(p, sz)


# The preview placeholders: one picture per set and kind, named after the window's pattern for every
# language (Korean in its own folder). The not-supported picture's number follows the set, except for
# Chinese, Japanese and Korean, which use 100 in every set.
PLACEHOLDER_CODES = ["en", "de", "fr", "it", "es", "cn", "ja", "ko", "du", "br", "hi"]
SET_NUMBER = {"96-DPI": "100", "120-DPI": "125", "144-DPI": "150"}


def placeholder_aliases():
    aliases = []
    for folder in SETS:
        drawn = f"images/{folder}/"
        for code in PLACEHOLDER_CODES:
            named = f"images/Korean/{folder}/" if code == "ko" else drawn
            number = "100" if code in ("cn", "ja", "ko") else SET_NUMBER[folder]
            aliases += [(f"{named}preview{code}.png", f"{drawn}preview.png"),
                        (f"{named}preview1{code}.png", f"{drawn}preview1.png"),
                        (f"{named}notSupported{code}{number}.png", f"{drawn}notSupported.png")]
    return aliases


def write_qrc():
    aliases = placeholder_aliases()
    alias_only = {target for _, target in aliases}
    entries = []
    for root, _, names in os.walk(OUT):
        for name in names:
            f = os.path.relpath(os.path.join(root, name), HERE)
            if f not in alias_only:
                entries.append((f, f"    <file>{f}</file>\n"))
    entries += [(alias, f'    <file alias="{alias}">{target}</file>\n') for alias, target in aliases]
    entries.sort()
    with open(os.path.join(HERE, "images.qrc"), "w") as qrc:
        qrc.write('<!DOCTYPE RCC><RCC version="1.0">\n<qresource prefix="/">\n')
        for _, line in entries:
            qrc.write(line)
        qrc.write("</qresource>\n</RCC>\n")


def main():
    for folder, s in SETS.items():
        make_set(folder, s)
    make_form_pictures(2.0)
    write_qrc()


if __name__ == "__main__":
    main()
