#pragma once
// The main window's layout table in design units: the window's size and one rectangle per placed widget.
// Widgets not in the table (the two trees, the language buttons, the add-files picture button) are
// placed by the code that makes them, at the rectangles at the end of this file.
#include "layout/ScaledGeometry.h"

struct MainWindowLayoutTable {
    int32_t windowWidth = 850;
    int32_t windowHeight = 600;

    DesignRect frame, frame2;

    // Start page
    DesignRect label_5, label_3, MinimiseBtn, topBar, MenuBtn, SeperateLbl, SeperateLbl_3, AbutBtn, HelpBtn,
        SeperateLbl_4, UpdateBtn, SeperateLbl_5, moreToolsBtn, image_labelN, checkBox1, label_2,
        RemovFileBtnN, AddFilesBtnN, Add_FilesmainString, StartRepairFilesBtnN;
    // The close button keeps x and width as floats; y and height are whole units like the rest.
    float closeBtnX, closeBtnW;
    int32_t closeBtnY, closeBtnH;

    // Results page
    DesignRect label_6, label_4, MinimiseBtn_2, CloseBtn_2, topBar_2, BackBtn, SeperateLbl_2, MenuBtn_2,
        SeperateLbl_6, AbutBtn_2, HelpBtn_2, SeperateLbl_7, UpdateBtn_2, SeperateLbl_8, moreToolsBtn2, label,
        label_7, checkBox1_2, SelectAll_labl, ThumbChkbx, ShowLabl, graphicsView, Preview_Label,
        label_RepairFileName, progressBar, Percnt_Label, SaveRepairBtn, StopRepairProcessBtn;
};

// The widgets outside the table, the same in every language.
namespace mainlayout {
// The file list while it is empty (under the large add-files picture), and once files are listed.
inline constexpr DesignRect kFileListStart = {22, 220, 805, 300};
inline constexpr DesignRect kFileList = {22, 250, 805, 252};
// The large add-files picture button, a child of the file list.
inline constexpr DesignRect kAddFilesPicture = {319, 80, 141, 141};
inline constexpr DesignRect kRepairTree = {22, 160, 410, 310};
// The language buttons of the start page and of the results page.
inline constexpr DesignRect kLanguageBtn = {70, 40, 20, 20};
inline constexpr DesignRect kLanguageBtn2 = {96, 40, 20, 20};
} // namespace mainlayout
