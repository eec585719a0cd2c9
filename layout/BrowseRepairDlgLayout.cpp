// The main window's language tables and their application, and the window's own size and place on the
// screen. Built into the main window's library, since these are members of the window.
#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "mainwindow/BrowseRepairDlg.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QScreen>

// The rectangles every language shares, the English ones of those that differ by language.
void BrowseRepairDlg::FillSharedRects() {
    // The reference writes straight into m_layoutTable, so values that an earlier language left in
    // these fields are replaced. The window's width and height are not set here: they keep what
    // was there before the call, which is why some language tables write them and others do not.
    MainWindowLayoutTable& t = m_layoutTable;
    // Each rectangle is x, y, width and height in unscaled design units. The UI scale comes in
    // only when ApplyLanguageLayout places the widgets, so no value here may be multiplied
    // beforehand.
    t.frame = {0, 0, 850, 600};
    t.frame2 = {0, 0, 850, 600};

    t.label_5 = {8, 5, 28, 24};
    t.label_3 = {320, 7, 201, 20};
    t.MinimiseBtn = {755, 1, 45, 29};
    // This button has four separate fields instead of a rectangle, so it is missing from the list
    // of placed widgets and gets its geometry at the end of ApplyLanguageLayout. Its right edge is
    // 804 + 45 = 849, one unit inside the 850 wide frame, the same as CloseBtn_2.
    t.closeBtnX = 804.0f;
    t.closeBtnY = 1;
    t.closeBtnW = 45.0f;
    t.closeBtnH = 29;
    t.topBar = {1, 30, 848, 40};
    t.MenuBtn = {22, 40, 20, 20};
    t.SeperateLbl = {57, 37, 1, 28};
    t.SeperateLbl_3 = {102, 42, 1, 16};
    t.AbutBtn = {115, 40, 20, 20};
    t.HelpBtn = {145, 40, 20, 20};
    t.SeperateLbl_4 = {177, 42, 1, 16};
    t.UpdateBtn = {190, 40, 20, 20};
    t.SeperateLbl_5 = {222, 42, 1, 16};
    t.moreToolsBtn = {800, 40, 20, 20};
    t.image_labelN = {15, 100, 461, 103};
    t.checkBox1 = {22, 227, 16, 20};
    t.label_2 = {45, 227, 55, 20};
    t.RemovFileBtnN = {128, 510, 105, 35};
    t.AddFilesBtnN = {15, 510, 101, 32};
    t.Add_FilesmainString = {24, 512, 697, 31};
    t.StartRepairFilesBtnN = {720, 530, 117, 32};

    t.label_6 = {20, 5, 28, 24};
    t.label_4 = {320, 7, 191, 20};
    t.MinimiseBtn_2 = {755, 1, 45, 29};
    t.CloseBtn_2 = {804, 1, 45, 29};
    t.topBar_2 = {1, 30, 848, 40};
    // BackBtn takes the place at x = 22 that MenuBtn has in the group above, so MenuBtn_2 starts
    // at 52 and the buttons after it have offsets of their own. A change to one bar does not carry
    // over to the other.
    t.BackBtn = {22, 40, 20, 20};
    t.SeperateLbl_2 = {82, 34, 1, 28};
    t.MenuBtn_2 = {52, 40, 20, 20};
    t.SeperateLbl_6 = {128, 42, 1, 16};
    t.AbutBtn_2 = {141, 40, 20, 20};
    t.HelpBtn_2 = {171, 40, 20, 20};
    t.SeperateLbl_7 = {201, 42, 1, 16};
    t.UpdateBtn_2 = {216, 40, 20, 20};
    t.SeperateLbl_8 = {246, 42, 1, 16};
    t.moreToolsBtn2 = {800, 40, 20, 20};
    t.label = {22, 76, 281, 36};
    t.label_7 = {22, 105, 743, 27};
    t.checkBox1_2 = {22, 140, 16, 20};
    t.SelectAll_labl = {40, 140, 52, 20};
    t.ThumbChkbx = {120, 140, 16, 20};
    t.ShowLabl = {140, 140, 110, 20};
    t.graphicsView = {410, 160, 420, 310};
    t.Preview_Label = {410, 160, 420, 310};
    t.label_RepairFileName = {18, 500, 409, 21};
    t.progressBar = {18, 530, 530, 25};
    t.Percnt_Label = {570, 530, 71, 23};
    t.SaveRepairBtn = {680, 530, 152, 32};
    t.StopRepairProcessBtn = {710, 530, 117, 35};
}

// English, Chinese, Japanese and Korean leave the window size as the constructor preset it; the other
// languages write the same 850 x 600.
void BrowseRepairDlg::FillLayoutEnglish() {
    // The shared rectangles are already the English ones, so nothing is overridden. A change to a
    // shared value therefore shows in English and in each language that does not set that field
    // itself.
    FillSharedRects();
}

// The shared fill has to run first, here and in the other language tables, because it would
// overwrite the values set after it. The save button grows to the left: 630 + 202 gives the same
// right edge, 832, as the shared 680 + 152.
void BrowseRepairDlg::FillLayoutGerman() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.windowWidth = 850;
    t.windowHeight = 600;
    t.AddFilesBtnN = {17, 510, 101, 32};
    t.label_2 = {45, 227, 95, 20};
    t.SaveRepairBtn = {630, 530, 202, 32};
    t.SelectAll_labl = {40, 140, 90, 20};
    t.ShowLabl = {155, 140, 130, 20};
    t.ThumbChkbx = {138, 140, 20, 20};
    t.checkBox1_2 = {21, 140, 20, 20};
    t.label = {22, 72, 281, 35};
    t.label_7 = {22, 100, 743, 40};
}

// The select-all label is 100 wide and ends at 40 + 100 = 140, so the thumbnail check box moves to
// 145 and its label to 165, where the 20 wide box ends. Widening the first label means moving the
// other two.
void BrowseRepairDlg::FillLayoutFrench() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.windowWidth = 850;
    t.windowHeight = 600;
    t.AddFilesBtnN = {17, 510, 101, 32};
    t.label_2 = {45, 227, 95, 20};
    t.SaveRepairBtn = {630, 530, 202, 32};
    t.SelectAll_labl = {40, 140, 100, 20};
    t.ShowLabl = {165, 140, 130, 20};
    t.ThumbChkbx = {145, 140, 20, 20};
    t.checkBox1_2 = {20, 140, 16, 20};
    t.label = {22, 72, 281, 35};
    t.label_7 = {22, 100, 743, 35};
}

// Uses the same check box row as French but leaves SaveRepairBtn alone, so that button keeps the
// shared 152 width. The description label_7 ends at 99 + 37 = 136, just above the row that starts
// at y = 140.
void BrowseRepairDlg::FillLayoutItalian() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.windowWidth = 850;
    t.windowHeight = 600;
    t.AddFilesBtnN = {17, 510, 101, 32};
    t.label_2 = {45, 227, 90, 20};
    t.SelectAll_labl = {40, 140, 100, 20};
    t.ShowLabl = {165, 140, 130, 20};
    t.ThumbChkbx = {145, 140, 20, 20};
    t.checkBox1_2 = {20, 140, 16, 20};
    t.label = {22, 72, 281, 35};
    t.label_7 = {22, 99, 743, 37};
}

// Differs from French in the width of label_2 and in the two heading labels: label stays at the
// shared y of 76, and label_7 is 37 high, ending at 137, above the check box row at 140.
void BrowseRepairDlg::FillLayoutSpanish() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.windowWidth = 850;
    t.windowHeight = 600;
    t.AddFilesBtnN = {17, 510, 101, 32};
    t.label_2 = {45, 227, 99, 20};
    t.SaveRepairBtn = {630, 530, 202, 32};
    t.SelectAll_labl = {40, 140, 100, 20};
    t.ShowLabl = {165, 140, 130, 20};
    t.ThumbChkbx = {145, 140, 20, 20};
    t.checkBox1_2 = {20, 140, 16, 20};
    t.label = {22, 76, 281, 32};
    t.label_7 = {22, 100, 743, 37};
}

// label_5 and label_6 become 24 x 24 squares, and label_2 is narrower than the shared one, 50
// instead of 55. The save button keeps its shared place.
void BrowseRepairDlg::FillLayoutChinese() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.AddFilesBtnN = {17, 510, 101, 32};
    t.label_5 = {8, 5, 24, 24};
    t.label_6 = {20, 5, 24, 24};
    t.label_2 = {45, 227, 50, 20};
    t.SelectAll_labl = {40, 140, 100, 20};
    t.ShowLabl = {165, 140, 130, 20};
    t.ThumbChkbx = {145, 140, 20, 20};
    t.checkBox1_2 = {20, 140, 16, 20};
    t.label = {22, 76, 281, 32};
    t.label_7 = {22, 100, 743, 27};
}

// Same values as the Chinese table except for label_5 and label_6, which are 30 wide here instead
// of 24.
void BrowseRepairDlg::FillLayoutJapanese() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.AddFilesBtnN = {17, 510, 101, 32};
    t.label_5 = {8, 5, 30, 24};
    t.label_6 = {20, 5, 30, 24};
    t.label_2 = {45, 227, 50, 20};
    t.SelectAll_labl = {40, 140, 100, 20};
    t.ShowLabl = {165, 140, 130, 20};
    t.ThumbChkbx = {145, 140, 20, 20};
    t.checkBox1_2 = {20, 140, 16, 20};
    t.label = {22, 76, 281, 32};
    t.label_7 = {22, 100, 743, 27};
}

// Only label_6 is moved here, to x = 22, while label_5 keeps its shared rectangle. label_4 gets
// the 201 width that label_3 has in the shared table; the rest matches Chinese.
void BrowseRepairDlg::FillLayoutKorean() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.AddFilesBtnN = {17, 510, 101, 32};
    t.label_4 = {320, 7, 201, 20};
    t.label_6 = {22, 5, 28, 24};
    t.label_2 = {45, 227, 50, 20};
    t.SelectAll_labl = {40, 140, 100, 20};
    t.ShowLabl = {165, 140, 130, 20};
    t.ThumbChkbx = {145, 140, 20, 20};
    t.checkBox1_2 = {20, 140, 16, 20};
    t.label = {22, 76, 281, 32};
    t.label_7 = {22, 100, 743, 27};
}

// The widest save button of all the tables: 610 + 220 ends at 830. The add button and checkBox1_2
// are not overridden and stay at their shared places.
void BrowseRepairDlg::FillLayoutDutch() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.windowWidth = 850;
    t.windowHeight = 600;
    t.label_2 = {45, 227, 90, 20};
    t.SaveRepairBtn = {610, 530, 220, 32};
    t.SelectAll_labl = {40, 140, 90, 20};
    t.ShowLabl = {170, 140, 110, 20};
    t.ThumbChkbx = {150, 140, 16, 20};
    t.label = {22, 70, 281, 32};
    t.label_7 = {22, 100, 743, 38};
}

// Follows the Dutch table except for the save button, 630 + 200 = 830, and label_7, which is 760
// wide and so ends at 782.
void BrowseRepairDlg::FillLayoutBrazil() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.windowWidth = 850;
    t.windowHeight = 600;
    t.label_2 = {45, 227, 90, 20};
    t.SaveRepairBtn = {630, 530, 200, 32};
    t.SelectAll_labl = {40, 140, 90, 20};
    t.ShowLabl = {170, 140, 110, 20};
    t.ThumbChkbx = {150, 140, 16, 20};
    t.label = {22, 70, 281, 32};
    t.label_7 = {22, 100, 760, 38};
}

// The save button is nearly the shared one, 150 wide instead of 152, and ends at 830. label_2 has
// its largest width here, 100, ending at 145.
void BrowseRepairDlg::FillLayoutHindi() {
    FillSharedRects();
    MainWindowLayoutTable& t = m_layoutTable;
    t.windowWidth = 850;
    t.windowHeight = 600;
    t.label_2 = {45, 227, 100, 20};
    t.SaveRepairBtn = {680, 530, 150, 32};
    t.SelectAll_labl = {40, 140, 90, 20};
    t.ShowLabl = {170, 140, 110, 20};
    t.ThumbChkbx = {150, 140, 16, 20};
    t.label = {22, 70, 281, 32};
    t.label_7 = {22, 100, 743, 32};
}

// Fills m_layoutTable for the current language, then applies it to the window and its widgets at
// the current scale. It can run again after a language or scale change, since it starts from
// design values each time and never from the widgets' present geometry.
void BrowseRepairDlg::ApplyLanguageLayout() {
    // The first flag set in this order chooses the table; with none of these ten, English.
    const struct {
        // Pointers to members let one loop test the flags in g_data and remember the matching fill
        // method. A new language needs its flag, its fill method and a row here; without the row
        // it gets the English table.
        int GlobalData::*flag;
        void (BrowseRepairDlg::*fill)();
    } tables[] = {
        {&GlobalData::m_bLangGerman, &BrowseRepairDlg::FillLayoutGerman},
        {&GlobalData::m_bLangFrench, &BrowseRepairDlg::FillLayoutFrench},
        {&GlobalData::m_bLangItalian, &BrowseRepairDlg::FillLayoutItalian},
        {&GlobalData::m_bLangSpanish, &BrowseRepairDlg::FillLayoutSpanish},
        {&GlobalData::m_bLangChinese, &BrowseRepairDlg::FillLayoutChinese},
        {&GlobalData::m_bLangJapanese, &BrowseRepairDlg::FillLayoutJapanese},
        {&GlobalData::m_bLangKorean, &BrowseRepairDlg::FillLayoutKorean},
        {&GlobalData::m_bLangDutch, &BrowseRepairDlg::FillLayoutDutch},
        {&GlobalData::m_bLangBrazil, &BrowseRepairDlg::FillLayoutBrazil},
        {&GlobalData::m_bLangHindi, &BrowseRepairDlg::FillLayoutHindi},
    };
    void (BrowseRepairDlg::*fill)() = &BrowseRepairDlg::FillLayoutEnglish;
    for (const auto& table : tables) {
        if (g_data.*table.flag) {
            fill = table.fill;
            break;
        }
    }
    (this->*fill)();

    const MainWindowLayoutTable& t = m_layoutTable;
    // Read once, so the window and its widgets are placed with one and the same factor.
    // FitScaleToScreen may lower that factor, so it has to run before this method for the result
    // to be used here.
    const float s = g_data.m_fDpiScale;
    ApplyScaledFixedSize(this, t.windowWidth, t.windowHeight, s);

    // A rectangle in the table has no effect until its widget has a row here. The rows refer to
    // the rectangles in m_layoutTable without copying them, so the list must be built from the
    // member table and not from a temporary.
    const struct {
        QWidget* widget;
        const DesignRect& rect;
    } placed[] = {
        {frame, t.frame},
        {frame2, t.frame2},
        {label_5, t.label_5},
        {label_3, t.label_3},
        {MinimiseBtn, t.MinimiseBtn},
        {topBar, t.topBar},
        {MenuBtn, t.MenuBtn},
        {SeperateLbl, t.SeperateLbl},
        {SeperateLbl_3, t.SeperateLbl_3},
        {AbutBtn, t.AbutBtn},
        {HelpBtn, t.HelpBtn},
        {SeperateLbl_4, t.SeperateLbl_4},
        {UpdateBtn, t.UpdateBtn},
        {SeperateLbl_5, t.SeperateLbl_5},
        {m_pMoreToolsBtn, t.moreToolsBtn},
        {image_labelN, t.image_labelN},
        {checkBox1, t.checkBox1},
        {label_2, t.label_2},
        {RemovFileBtnN, t.RemovFileBtnN},
        {AddFilesBtnN, t.AddFilesBtnN},
        {Add_FilesmainString, t.Add_FilesmainString},
        {StartRepairFilesBtnN, t.StartRepairFilesBtnN},
        {label_6, t.label_6},
        {label_4, t.label_4},
        {MinimiseBtn_2, t.MinimiseBtn_2},
        {CloseBtn_2, t.CloseBtn_2},
        {topBar_2, t.topBar_2},
        {BackBtn, t.BackBtn},
        {SeperateLbl_2, t.SeperateLbl_2},
        {MenuBtn_2, t.MenuBtn_2},
        {SeperateLbl_6, t.SeperateLbl_6},
        {AbutBtn_2, t.AbutBtn_2},
        {HelpBtn_2, t.HelpBtn_2},
        {SeperateLbl_7, t.SeperateLbl_7},
        {UpdateBtn_2, t.UpdateBtn_2},
        {SeperateLbl_8, t.SeperateLbl_8},
        {m_pMoreToolsBtn2, t.moreToolsBtn2},
        {label, t.label},
        {label_7, t.label_7},
        {checkBox1_2, t.checkBox1_2},
        {SelectAll_labl, t.SelectAll_labl},
        {ThumbChkbx, t.ThumbChkbx},
        {ShowLabl, t.ShowLabl},
        {graphicsView, t.graphicsView},
        {Preview_Label, t.Preview_Label},
        {label_RepairFileName, t.label_RepairFileName},
        {progressBar, t.progressBar},
        {Percnt_Label, t.Percnt_Label},
        {SaveRepairBtn, t.SaveRepairBtn},
        {StopRepairProcessBtn, t.StopRepairProcessBtn},
    };
    for (const auto& entry : placed)
        ApplyScaledGeometry(entry.widget, entry.rect, s);

    // The close button's x and width are kept as floats; they scale the same way.
    const int x = ScaleDesignValue(t.closeBtnX, s);
    const int y = ScaleDesignValue(static_cast<float>(t.closeBtnY), s);
    const int w = ScaleDesignValue(t.closeBtnW, s);
    const int h = ScaleDesignValue(static_cast<float>(t.closeBtnH), s);
    // Qt holds setGeometry to the widget's current minimum and maximum size. After an earlier pass
    // at scale 1.0 fixed the button at 45 x 29, a pass at 2.0 reaches 90 x 58 only through
    // setFixedSize, which replaces both limits.
    CloseBtn->setGeometry(x, y, w, h);
    CloseBtn->setFixedSize(w, h);
    CloseBtn->move(x, y);
}

// Lowers the global scale factor until the window fits the first listed screen, whichever screen
// the window is on. Only the window is resized; child widgets keep their geometry until
// ApplyLanguageLayout runs with the new factor.
void BrowseRepairDlg::FitScaleToScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screen the rectangle is empty, 0 x 0, so a window of any real size counts as too
    // large and the loop runs on until the factor reaches 1.0.
    const QRect available = screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
    if (g_data.m_fDpiScale == 1.0f)
        return;
    // One side too large is enough: at factor 1.5 a design size of 850 x 600 becomes 1275 x 900,
    // which fits a width of 1280 but not a height of 860.
    while (static_cast<uint32_t>(height()) > static_cast<uint32_t>(available.height()) ||
           static_cast<uint32_t>(width()) > static_cast<uint32_t>(available.width())) {
        g_data.m_fDpiScale = StepDownUiScale(g_data.m_fDpiScale);
        // The minimum size serves as the unscaled base. If it already contained the scale, the
        // factor would be applied twice.
        resize(ScaleDesignValue(static_cast<float>(minimumWidth()), g_data.m_fDpiScale),
               ScaleDesignValue(static_cast<float>(minimumHeight()), g_data.m_fDpiScale));
        // A factor that cannot be stepped (0.0) becomes 1.0 on the next pass, since StepDownUiScale(0) is 1.
        if (g_data.m_fDpiScale == 1.0f)
            break;
    }
}

// Expects a top-level widget, since move works in the parent's coordinates for a child. The 25
// pixels lift it above the exact middle and are not scaled: 850 x 600 on a 1920 x 1080 desktop
// lands at 535, 215. The top edge stays on the desktop only if that is at least 50 pixels taller
// than the widget.
void BrowseRepairDlg::MoveToScreenCentre(QWidget* w) {
    const QWidget* desktop = QApplication::desktop();
    w->move((desktop->width() - w->width()) / 2, (desktop->height() - w->height()) / 2 - 25);
}
