/*
 * Builds the about box, lays it out for the interface language and opens the user licence. The
 * constructor takes the form's widgets, applies one language's sizes and positions, then nests
 * them in grids under a title strip made by hand, since the window has no system frame. Sizes
 * start as design units, go from a constant table into the layout record and are scaled by the
 * global DPI factor as they reach the widgets. A language change runs the text and layout steps
 * again on the same widgets. Dragging rests on a global flag and an offset shared by the three
 * mouse handlers.
 */
#include "dialogs/AboutDlg.h"

#include "app/GlobalData.h"
#include "app/LanguageCode.h"
#include "app/UiScale.h"
#include "dialogs/OsInfo.h"
#include "dialogs/repairFinishDialog.h"
#include "layout/ScaledGeometry.h"
#include "platform/PlatformCore.h"
#include "platform/PlatformShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

// True from a left press inside the title strip until a button is released or a left press lands
// elsewhere. m_ptDragOffset has a meaning only while this is true.
bool g_bAboutDragging = false;

namespace {

// Design units. The width must stay equal to windowWidth in FillLayoutColumn, or the draggable
// strip no longer spans the window; the height equals the y of 30 at which the two panels start.
constexpr int kStripWidth = 602;
constexpr float kStripHeight = 30.0f;

// Reads the global scale at every call, so that scale must be set before the dialog is
// constructed.
int Scaled(float v) {
    return ScaleDesignValue(v, g_data.m_fDpiScale);
}

// Columns of the per-language cells: EN DE FR IT ES CN KO DU BR HI JA.
enum Column { EN, DE, FR, IT, ES, CN, KO, DU, BR, HI, JA, kColumns };

// The rows of kCells fill these fields by position, 25 numbers each. Swapped numbers still
// compile, and a short row leaves its last fields at zero, so a new field needs a value at the
// same place in every row. In each row closeX is licenseW + 40: the licence button starts at 24,
// which leaves a gap of 16 before the close button (English: 24 + 160 = 184, then 200).
struct LanguageCells {
    int32_t closeX, licenseW, productW, productH, productInfoW, productInfoH, versionW, versionValueX,
        versionValueW, versionValueH, systemInfoW, systemInfoH, osW, osLabelX, osLabelW, osVersionW,
        versionLabelX, versionLabelW, supportX, supportW, supportH, line1X, line1W, line2X, line2W;
};

// clang-format off
constexpr LanguageCells kCells[kColumns] = {
    /* EN */ {200, 160, 310, 20, 145, 16, 90, 115, 250, 18, 135, 20, 90, 115, 266, 90, 115, 180, 24, 181, 22, 166, 200, 166, 200},
    /* DE */ {210, 170, 310, 20, 155, 20, 80, 140, 220, 16, 155, 20, 70, 140, 235, 70, 140, 150, 24, 300, 22, 178, 190, 178, 190},
    /* FR */ {211, 171, 310, 20, 480, 20, 90, 120, 250, 18, 480, 20, 90, 120, 255, 90, 120, 210, 24, 270, 22, 210, 160, 215, 160},
    /* IT */ {211, 171, 310, 20, 180, 20, 90, 120, 250, 16, 180, 16, 90, 120, 250, 90, 120, 250, 24, 300, 22, 145, 210, 145, 210},
    /* ES */ {204, 164, 310, 20, 220, 20, 90, 120, 250, 16, 270, 16, 90, 120, 250, 90, 120, 250, 24, 215, 22, 190, 175, 190, 175},
    /* CN */ {200, 160, 311, 25, 141, 20, 90, 133, 250, 16, 128, 20, 90, 133, 211, 90, 133, 180, 24, 160, 31,  95, 260,  95, 260},
    /* KO */ {200, 160, 311, 25, 141, 20, 90, 133, 250, 16, 128, 20, 90, 133, 211, 90, 133, 180, 20, 190, 22,  95, 260,  95, 260},
    /* DU */ {230, 190, 310, 20, 145, 20, 80, 145, 220, 16, 145, 20, 70, 140, 235, 70, 140, 150, 24, 181, 22, 170, 190, 170, 190},
    /* BR */ {230, 190, 310, 20, 150, 20, 80, 145, 220, 16, 145, 20, 70, 140, 235, 70, 140, 150, 24, 181, 22, 180, 190, 170, 190},
    /* HI */ {190, 150, 310, 20, 145, 20, 80, 145, 220, 16, 145, 20, 70, 140, 235, 70, 140, 150, 24, 181, 22, 170, 190, 170, 190},
    /* JA */ {210, 170, 310, 20, 145, 20, 80, 140, 220, 16, 145, 20, 70, 140, 235, 70, 140, 150, 24, 181, 22, 120, 190, 120, 190},
};
// clang-format on

QPalette BlackTextPalette() {
    // Roles not set here keep the application's colours. Inactive gets the same black as Active,
    // so the text does not change when the window loses the focus; disabled text is grey.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return palette;
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // Needs the widgets setupUi has just made, and sizes the panels before they go into the grids
    // below.
    ApplyLanguageLayout();
    // Creates m_pTitleLayout, which the main grid takes in further down, and m_pTitleLabel, which
    // changeEvent uses without a null check.
    BuildTitleStrip();

    auto* pixmapLayout = new QGridLayout;
    pixmapLayout->addWidget(LabelPixmap, 0, 0);
    auto* frameLayout = new QGridLayout;
    frameLayout->addWidget(frame, 0, 0);
    m_pContentLayout = new QGridLayout;
    m_pContentLayout->addLayout(pixmapLayout, 0, 0);
    m_pContentLayout->addLayout(frameLayout, 0, 1);
    // Qt's default margins and spacing would push the panels apart and past the window's fixed
    // size: their widths of 215 and 385 leave just 2 of its 602 units.
    for (QGridLayout* layout : {pixmapLayout, frameLayout, m_pContentLayout}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    ApplyDpiStyleSheets();
    SetupSupportLink();
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(LicenseButton, &QPushButton::clicked, this, &AboutDlg::OpenLicense);
    // Without the system's frame there is no title bar to drag, which is why the mouse handlers
    // below move the window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Corvane Lumivex"));

    m_pMainLayout = new QGridLayout;
    m_pMainLayout->addLayout(m_pTitleLayout, 0, 0);
    m_pMainLayout->addLayout(m_pContentLayout, 1, 0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    // Installing the outermost grid gives MainFrame ownership of the nested layouts and makes it
    // the parent of their widgets, including the labels BuildTitleStrip creates without one.
    MainFrame->setLayout(m_pMainLayout);
}

void AboutDlg::BuildTitleStrip() {
    const float f = g_data.m_fDpiScale;
    const QString set = ImageSetFolder(f);
    if (!set.isEmpty())
        m_pPixmapLabel->setPixmap(QPixmap(set + QStringLiteral("16.png")));

    // The sum is scaled already, hence the factor of 1: at a scale of 2 it is 30 + 32 = 62.
    const int leftWidth = ScaleDesignValue(15.0f * f + 16.0f * f, 1.0f);
    auto* leftCell = new QLabel;
    leftCell->setFixedSize(leftWidth, Scaled(kStripHeight));

    m_pTitleLabel = new QLabel;
    m_pTitleLabel->setFixedHeight(Scaled(kStripHeight));
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setText(tr("About"));
    m_pTitleLabel->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10));
    m_pTitleLabel->setPalette(BlackTextPalette());

    auto* separator = new QLabel;
    // One device pixel at every scale; the picture is stretched along it.
    separator->setFixedHeight(1);
    separator->setScaledContents(true);
    if (!set.isEmpty())
        separator->setPixmap(QPixmap(set + QStringLiteral("img_Line.png")));
    auto* separatorLayout = new QGridLayout;
    separatorLayout->addWidget(separator, 0, 0);

    auto* rowLayout = new QGridLayout;
    rowLayout->addWidget(leftCell, 0, 0);
    rowLayout->addWidget(m_pTitleLabel, 0, 1);
    rowLayout->setColumnStretch(1, 1);
    // An empty column as wide as the left cell keeps the title centred in the window. At scale 1
    // both sides take 31, and the stretched middle column gets 602 - 62 = 540.
    rowLayout->setColumnMinimumWidth(2, leftWidth);
    rowLayout->setColumnStretch(2, 0);

    m_pTitleLayout = new QGridLayout;
    m_pTitleLayout->addLayout(rowLayout, 0, 0);
    m_pTitleLayout->addLayout(separatorLayout, 1, 0);
    for (QGridLayout* layout : {separatorLayout, rowLayout, m_pTitleLayout}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
}

void AboutDlg::ApplyDpiStyleSheets() {
    const QString set = ImageSetFolder(g_data.m_fDpiScale);
    // No picture folder for this scale: the buttons go back to their plain look instead of
    // pointing at pictures that do not exist.
    if (set.isEmpty()) {
        CloseButton->setStyleSheet(QString());
        LicenseButton->setStyleSheet(QString());
        return;
    }
    LabelPixmap->setPixmap(QPixmap(set + QStringLiteral("About small.png")));
    LabelPixmap->setScaledContents(true);
    for (QLabel* line : {line1, line2}) {
        line->setPixmap(QPixmap(set + QStringLiteral("img_Dot.png")));
        line->setScaledContents(true);
    }
    // border-image stretches the picture to the button, so one file serves the licence button's
    // different widths per language. Hover and pressed name the same picture as the normal state.
    const QString sheet = QStringLiteral("QPushButton{border-image: url(%1%2);}"
                                         "QPushButton:hover{border-image: url(%1%2);}"
                                         "QPushButton:pressed{border-image: url(%1%2);}");
    CloseButton->setStyleSheet(sheet.arg(set, QStringLiteral("img_MediumButton.png")));
    LicenseButton->setStyleSheet(sheet.arg(set, QStringLiteral("img_BigButtonActive.png")));
}

QString AboutDlg::SupportLinkHtml(const QString& caption, const QString& address) {
    // An empty address is not a valid QUrl, so it ends as the caption alone, as does an http
    // address.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool linkable =
        url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
    if (!linkable)
        return caption.toHtmlEscaped();
    // Escaping the quotes keeps the address from ending the href attribute early. Both values go
    // into one arg call, which replaces in a single pass: with chained calls, a %20 in the address
    // would be taken for a place marker.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), caption.toHtmlEscaped());
}

// Caption and address come from the settings file, which anyone with the user's rights can edit: they are
// shown as text, and only web and mail addresses become a link.
void AboutDlg::SetupSupportLink() {
    // Both keys sit in a group named by the language code: the code DE would read DE/SupportName
    // and DE/SupportLink. A missing key reads as an empty string, so without a caption the label
    // stays blank.
    QSettings settings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    const QString code = CurrentLanguageCode();
    const QString caption = settings.value(code + QStringLiteral("/SupportName")).toString();
    const QString address = settings.value(code + QStringLiteral("/SupportLink")).toString();
    // The text is escaped HTML even when it holds no link, so the format is fixed; were it
    // guessed, a caption without a tag could show its escapes literally.
    SupportBtn->setTextFormat(Qt::RichText);
    SupportBtn->setText(SupportLinkHtml(caption, address));
    SupportBtn->setOpenExternalLinks(true);
}

QString AboutDlg::LicensePath(const QString& folder) {
    const QString own = folder + QStringLiteral("/Eula_") + CurrentLanguageCode() + QStringLiteral(".pdf");
    if (QFileInfo(own).isFile())
        return own;
    // Returned without a check that it exists; OpenLicense makes that check.
    return folder + QStringLiteral("/Eula_EN.pdf");
}

void AboutDlg::OpenLicense() {
    const QString path = LicensePath(QCoreApplication::applicationDirPath());
    // The file test comes first, so OpenDocument is asked only for a file that is there. A missing
    // file and a failed opening both go on to the message box.
    if (QFileInfo(path).isFile() && platform::OpenDocument(path))
        return;
    auto* box = new repairFinishDialog(this);
    // The box deletes itself when it closes, so nothing may touch it after exec returns.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->label_8->setText(tr("User License"));
    // The file is tested again to tell the two failures apart: present but not opened, or not
    // found.
    box->repairedLabl->setText(
        QFileInfo(path).isFile()
            ? tr("No program is set up to open the user license:\n%1").arg(QDir::toNativeSeparators(path))
            : tr("The user license cannot be found:\n%1").arg(QDir::toNativeSeparators(path)));
    CenterWidgetInRect(box, geometry());
    box->exec();
}

// Rewrites the whole layout record for one language, mixing that row of kCells with the numbers
// all languages share. The column is used as an index unchecked and must be below kColumns.
// Nothing moves on screen until ApplyLanguageLayout applies the record.
void AboutDlg::FillLayoutColumn(int column) {
    const LanguageCells& c = kCells[column];
    AboutLayoutTable& t = m_layoutTable;
    t.windowWidth = 602;
    t.windowHeight = 368;
    // The picture ends at 215 and the frame starts at 216, which leaves one unit between them; the
    // frame ends at 216 + 385 = 601 of the window's 602.
    t.pixmapX = 0, t.pixmapY = 30, t.pixmapW = 215, t.pixmapH = 335;
    t.frameX = 216, t.frameY = 30, t.frameW = 385, t.frameH = 335;
    t.mainFrameW = 602;
    t.mainFrameH = 368;
    // Cells are x, width and height; the y of each widget is in the placed list of
    // ApplyLanguageLayout.
    t.CloseButton = {c.closeX, 83, 26};
    t.LicenseButton = {24, c.licenseW, 26};
    t.label_18 = {24, c.productW, c.productH};
    t.label_20 = {24, c.productInfoW, c.productInfoH};
    t.label_6 = {24, c.versionW, 16};
    t.label_17 = {c.versionValueX, c.versionValueW, c.versionValueH};
    t.label_16 = {24, c.systemInfoW, c.systemInfoH};
    t.label_22 = {24, c.osW, 16};
    t.OSLabel = {c.osLabelX, c.osLabelW, 16};
    t.label_15 = {24, c.osVersionW, 16};
    t.VersionLabel = {c.versionLabelX, c.versionLabelW, 16};
    t.SupportBtn = {c.supportX, c.supportW, c.supportH};
    t.label_12 = {24, 350, 20};
    t.line1 = {c.line1X, c.line1W, 1};
    t.line2 = {c.line2X, c.line2W, 1};
    t.m_pPixmapLabel = {6, 41, 24};
}

// This and the functions after it take no argument, so that ApplyLanguageLayout can keep one
// member pointer of the same type per language.
void AboutDlg::FillLayoutEnglish() {
    FillLayoutColumn(EN);
}
void AboutDlg::FillLayoutGerman() {
    FillLayoutColumn(DE);
}
void AboutDlg::FillLayoutFrench() {
    FillLayoutColumn(FR);
}
void AboutDlg::FillLayoutItalian() {
    FillLayoutColumn(IT);
}
void AboutDlg::FillLayoutSpanish() {
    FillLayoutColumn(ES);
}
void AboutDlg::FillLayoutChinese() {
    FillLayoutColumn(CN);
}
void AboutDlg::FillLayoutKorean() {
    FillLayoutColumn(KO);
}
void AboutDlg::FillLayoutDutch() {
    FillLayoutColumn(DU);
}
void AboutDlg::FillLayoutBrazil() {
    FillLayoutColumn(BR);
}
void AboutDlg::FillLayoutHindi() {
    FillLayoutColumn(HI);
}
void AboutDlg::FillLayoutJapanese() {
    FillLayoutColumn(JA);
}

// Picks the language, fills m_layoutTable, then applies it. It runs in the constructor and at each
// language change, so every step must bear repeating on widgets already placed.
void AboutDlg::ApplyLanguageLayout() {
    const struct {
        int GlobalData::*flag;
        void (AboutDlg::*fill)();
    } languages[] = {
        {&GlobalData::m_bLangGerman, &AboutDlg::FillLayoutGerman},
        {&GlobalData::m_bLangFrench, &AboutDlg::FillLayoutFrench},
        {&GlobalData::m_bLangItalian, &AboutDlg::FillLayoutItalian},
        {&GlobalData::m_bLangSpanish, &AboutDlg::FillLayoutSpanish},
        {&GlobalData::m_bLangChinese, &AboutDlg::FillLayoutChinese},
        {&GlobalData::m_bLangKorean, &AboutDlg::FillLayoutKorean},
        {&GlobalData::m_bLangDutch, &AboutDlg::FillLayoutDutch},
        {&GlobalData::m_bLangBrazil, &AboutDlg::FillLayoutBrazil},
        {&GlobalData::m_bLangHindi, &AboutDlg::FillLayoutHindi},
        {&GlobalData::m_bLangJapanese, &AboutDlg::FillLayoutJapanese},
    };
    // Stands when no flag is set. The flags are tried in list order and the first nonzero one
    // wins: with German and French both set, the layout is German.
    void (AboutDlg::*fill)() = &AboutDlg::FillLayoutEnglish;
    for (const auto& language : languages) {
        if (g_data.*language.flag) {
            fill = language.fill;
            break;
        }
    }
    (this->*fill)();

    const float s = g_data.m_fDpiScale;
    const AboutLayoutTable& t = m_layoutTable;
    ApplyScaledFixedSize(this, t.windowWidth, t.windowHeight, s);
    for (const auto& panel :
         {std::make_pair(static_cast<QWidget*>(LabelPixmap),
                         DesignRect{t.pixmapX, t.pixmapY, t.pixmapW, t.pixmapH}),
          std::make_pair(static_cast<QWidget*>(frame), DesignRect{t.frameX, t.frameY, t.frameW, t.frameH})}) {
        const int w = Scaled(static_cast<float>(panel.second.w));
        const int h = Scaled(static_cast<float>(panel.second.h));
        panel.first->setGeometry(Scaled(static_cast<float>(panel.second.x)),
                                 Scaled(static_cast<float>(panel.second.y)), w, h);
        // Once the constructor has put both panels into its grids, the layout decides their
        // position, and the fixed size is what it has to respect.
        panel.first->setFixedSize(w, h);
    }
    ApplyScaledFixedSize(MainFrame, t.mainFrameW, t.mainFrameH, s);

    // Design units, with the y given here. The German close button goes in as x 210, y 281, 83
    // wide and 26 high. line1 and line2 lie 10 units below the tops of label_20 and label_16, so
    // each such pair has to move together.
    const struct {
        QWidget* widget;
        AboutLayoutTable::Cells cells;
        int32_t y;
    } placed[] = {
        {CloseButton, t.CloseButton, 281},
        {LicenseButton, t.LicenseButton, 281},
        {label_18, t.label_18, 15},
        {label_20, t.label_20, 70},
        {label_6, t.label_6, 115},
        {label_17, t.label_17, 115},
        {label_16, t.label_16, 160},
        {label_22, t.label_22, 185},
        {OSLabel, t.OSLabel, 185},
        {label_15, t.label_15, 205},
        {VersionLabel, t.VersionLabel, 205},
        {SupportBtn, t.SupportBtn, 239},
        {label_12, t.label_12, 37},
        {line1, t.line1, 80},
        {line2, t.line2, 170},
        {m_pPixmapLabel, t.m_pPixmapLabel, 5},
    };
    for (const auto& entry : placed)
        ApplyScaledGeometry(entry.widget, {entry.cells.x, entry.y, entry.cells.w, entry.cells.h}, s);

    const QPalette palette = BlackTextPalette();
    for (QLabel* label : {label_18, label_20, label_6, label_17, label_16, label_22, OSLabel, label_15,
                          VersionLabel, label_12})
        label->setPalette(palette);

    FillSystemInfo();
}

// System strings and the settings' copyright are shown as plain text, never interpreted as markup.
void AboutDlg::FillSystemInfo() {
    QSettings settings(g_data.m_strSettingsRegistryPath, platform::kSettingsFormat);
    QString copyright = settings.value(QStringLiteral("CopyrightText")).toString();
    if (copyright.isEmpty())
        copyright = tr("Copyright \u00a9 Corvane Vestrane. All rights reserved.");
    label_12->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    label_12->setTextFormat(Qt::PlainText);
    label_12->setText(copyright);

    const OsLabels os = CurrentOsLabels();
    OSLabel->setTextFormat(Qt::PlainText);
    OSLabel->setText(os.name);
    VersionLabel->setTextFormat(Qt::PlainText);
    VersionLabel->setText(os.version);
}

bool AboutDlg::IsInTitleBar(const QPoint& pos) const {
    const int w = Scaled(static_cast<float>(kStripWidth));
    const int h = Scaled(kStripHeight);
    // The right and bottom edges are outside: in a strip of 602 by 30 the last point that counts
    // is (601, 29).
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() < w && pos.y() < h;
}

void AboutDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Cleared first, so a press below the strip cannot carry on an earlier drag.
        g_bAboutDragging = false;
        if (IsInTitleBar(event->pos())) {
            g_bAboutDragging = true;
            // The distance from the window's corner to the pointer, in screen coordinates. With
            // the window at (400, 300), a press at (500, 310) stores (100, 10); a move to (550,
            // 330) then puts the window at (450, 320), and the same point stays under the pointer.
            m_ptDragOffset = event->globalPos() - frameGeometry().topLeft();
        }
    }
    QDialog::mousePressEvent(event);
}

void AboutDlg::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    // The button state is checked besides the flag, so a release that never reached this window
    // does not leave it following the pointer.
    if (g_bAboutDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_ptDragOffset);
        event->accept();
    }
}

void AboutDlg::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    // Any button's release ends the drag, even while the left one is still held.
    g_bAboutDragging = false;
}

void AboutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // This label is built in code and is not part of the form, so retranslateUi does not reach
        // it.
        m_pTitleLabel->setText(tr("About"));
        ApplyLanguageLayout();
    }
    QWidget::changeEvent(event);
}
