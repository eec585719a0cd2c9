// The start page's file list: adding through the file dialog with the suffix filter and the duplicate
// refusal, the select-all box, row clicks and removal.
#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "common/FileKind.h"
#include "dialogs/repairFinishDialog.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QSet>

namespace {

QStringList NativeChooseFiles(QWidget* parent, const QString& caption, const QString& filter) {
    QString selected = filter;
    return QFileDialog::getOpenFileNames(parent, caption, QString(), filter, &selected);
}

BrowseRepairDlg::ChooseFilesFunction g_chooseFiles = &NativeChooseFiles;

// The dialog also offers HEIF, which no engine reads; the list takes only what the engines repair
// (lumivex::listedKindOfSuffix).
const char* const kFileFilter =
    "Images (*.jpg *.jpeg *.JPEG *.JPG *.NRW *.nrw *.raw *.RAW *.cr2 *.CR2 *.CR3 *.cr3 *.BAY *.bay *.srw "
    "*.SRW "
    "*.ARW *.arw *.DNG *.dng *.ERF *.erf *.MRW *.mrw *.NEF *.nef *.ORF *.orf *.PEF *.pef *.RW2 *.rw2 *.SR2 "
    "*.sr2 *.SRF *.SRF *.RAF *.raf *.TIFF *.tiff *.TIF *.tif *.CRW *.crw *.HEIC *.heic *.HEIF *.heif)";

const char* const kDatePattern = "ddd MMM dd yyyy hh:mm:ss";

enum FileListColumn {
    ListName,
    ListPath,
    ListSize,
    ListFileId,
    ListParentId,
    ListBytes,
    ListTempPath,
    ListModified,
    ListCreated
};

} // namespace

void BrowseRepairDlg::SetChooseFilesFunction(ChooseFilesFunction chooser) {
    g_chooseFiles = chooser ? chooser : &NativeChooseFiles;
}

// The size in kibibytes, rounded to the nearest whole one (half a kibibyte rounds up).
QString BrowseRepairDlg::FormatSizeKB(qint64 bytes) {
    const qint64 size = qMax<qint64>(bytes, 0);
    return QString::number(size / 1024 + (size % 1024 >= 512 ? 1 : 0));
}

bool BrowseRepairDlg::IsFileAlreadyAdded(const QString& path) {
    for (int i = 0; i < m_pFileList->topLevelItemCount(); ++i) {
        if (m_pFileList->topLevelItem(i)->text(ListPath).compare(path, Qt::CaseInsensitive) != 0)
            continue;
        repairFinishDialog box(this);
        box.repairedLabl->setText(QFileInfo(path).fileName() + QLatin1Char('\n') +
                                  tr("File name already added to list."));
        box.label_8->setText(tr("Already added files"));
        box.label_2->clear();
        const QString folder = ImageSetFolder(g_data.m_fDpiScale);
        if (!folder.isEmpty())
            box.label_2->setPixmap(QPixmap(folder + QStringLiteral("info.png")));
        CenterWidgetInRect(&box, geometry());
        box.exec();
        return true;
    }
    return false;
}

void BrowseRepairDlg::SetFileListButtonsEnabled(bool enabled) {
    for (QWidget* w :
         {static_cast<QWidget*>(AddFilesBtnN), static_cast<QWidget*>(RemovFileBtnN),
          static_cast<QWidget*>(StartRepairFilesBtnN), static_cast<QWidget*>(m_pAddFilesImageBtn)})
        w->setEnabled(enabled);
}

void BrowseRepairDlg::AddFilesProcess() {
    // The walk below lets events through; a second click must not start a second walk over the list.
    if (m_bAddingFiles)
        return;
    m_listChosenFiles = g_chooseFiles(this, tr("Select Images"), QLatin1String(kFileFilter));
    g_data.m_bPhaseStart = 0;

    // The faces of Add and Repair carry no words: these translated captions are drawn over them.
    const struct {
        QPushButton* button;
        QString text;
        QColor colour;
    } captions[] = {{AddFilesBtnN, tr("Add"), Qt::black}, {StartRepairFilesBtnN, tr("Repair"), Qt::white}};
    for (const auto& caption : captions) {
        caption.button->setText(caption.text);
        caption.button->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 10, QFont::Bold));
        QPalette palette = caption.button->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::ButtonText, caption.colour);
        caption.button->setPalette(palette);
    }

    if (m_listChosenFiles.isEmpty()) {
        if (m_nFilesAdded == 0) {
            RemovFileBtnN->setEnabled(false);
            Add_FilesmainString->show();
            m_pAddFilesImageBtn->show();
            StartRepairFilesBtnN->hide();
            StartRepairFilesBtnN->setEnabled(false);
            label_2->setEnabled(false);
        }
        return;
    }
    m_pAddFilesImageBtn->hide();

    const float s = g_data.m_fDpiScale;
    if (!m_bFileListReady) {
        m_bFileListReady = true;
        g_data.m_bPhaseFilesListed = 1;
        g_data.m_bPhaseStart = 0;
        m_pFileList->setColumnCount(9);
        ApplyScaledGeometry(m_pFileList, mainlayout::kFileList, s);
        m_pFileList->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (KB)"),
                                      QStringLiteral("FileID"), QStringLiteral("ParentID"),
                                      QStringLiteral("Status"), QStringLiteral("TemporaryPath"),
                                      tr(" Modified Date"), tr(" Created Date")});
        m_pFileList->setHeaderHidden(false);
        m_pFileList->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        m_pFileList->setAutoFillBackground(true);
        m_pFileList->setAlternatingRowColors(true);
        m_pFileList->setTextElideMode(Qt::ElideMiddle);
        // All rows look alike; measuring each row again at every added row made long lists slow.
        m_pFileList->setUniformRowHeights(true);
        for (int column : {ListFileId, ListParentId, ListBytes, ListTempPath})
            m_pFileList->setColumnHidden(column, true);
        m_pFileList->setColumnWidth(ListName, ScaleDesignValue(150, s));
        m_pFileList->setColumnWidth(ListPath, ScaleDesignValue(150, s));
        m_pFileList->setColumnWidth(ListSize, ScaleDesignValue(70, s));
        m_pFileList->setColumnWidth(ListModified, ScaleDesignValue(165, s));
        m_pFileList->setColumnWidth(ListCreated, ScaleDesignValue(165, s));
        m_pFileList->setFont(QFont(QStringLiteral("Segoe UI"), 10));
        m_pFileList->setStyleSheet(TreeStyleSheet(s));
    }
    if (g_data.m_bLangItalian || g_data.m_bLangSpanish || g_data.m_bLangChinese || g_data.m_bLangDutch ||
        g_data.m_bLangHindi || g_data.m_bLangBrazil)
        m_pFileList->setColumnWidth(ListSize, ScaleDesignValue(110, s));

    // Events are let through while adding; the buttons that change the list stay off until the walk ends,
    // and the walk goes over its own copy of the chosen paths.
    m_bAddingFiles = true;
    SetFileListButtonsEnabled(false);
    const QStringList chosen = m_listChosenFiles;
    QFileIconProvider icons;
    const QSize cellHint(ScaleDesignValue(20, s), ScaleDesignValue(20, s));
    const QFont normal(QStringLiteral("Segoe UI"), 10);
    // Thousands of files: rows go into the list a few times a second instead of one by one (each
    // insertion lays the whole list out again), the paths already listed are looked up in a set, and each
    // file type's icon is asked for once (the provider reads the file to tell its type). Input is still
    // read before every file, and the first rows still appear one by one.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QElapsedTimer sinceShown;
    sinceShown.start();
    QList<QTreeWidgetItem*> pending;
    const auto showPending = [this, &pending, &sinceShown] {
        m_pFileList->addTopLevelItems(pending);
        pending.clear();
        sinceShown.restart();
    };
    QSet<QString> listed;
    for (int i = 0; i < m_pFileList->topLevelItemCount(); ++i)
        listed.insert(m_pFileList->topLevelItem(i)->text(ListPath).toCaseFolded());
    QHash<QString, QIcon> iconBySuffix;
    for (const QString& path : chosen) {
        if (!pending.isEmpty() && (m_pFileList->topLevelItemCount() < 64 || sinceShown.elapsed() >= 100))
            showPending();
        QCoreApplication::processEvents();
        if (listed.contains(path.toCaseFolded())) {
            showPending(); // the refusal names the listed row
            QGuiApplication::restoreOverrideCursor();
            const bool refused = IsFileAlreadyAdded(path);
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            if (refused)
                continue;
        }
        const QFileInfo info(path);
        g_data.m_strCurrentSuffix = info.suffix();
        const QString upper = info.suffix().toUpper();
        if (lumivex::listedKindOfSuffix(upper) == lumivex::FileKind::NotRepairable)
            continue;
        const lumivex::FileKind kind = lumivex::listedKindOfSuffix(upper, Qt::CaseSensitive);
        auto* row = new QTreeWidgetItem();
        pending.append(row);
        listed.insert(path.toCaseFolded());
        auto knownIcon = iconBySuffix.find(upper);
        if (knownIcon == iconBySuffix.end())
            knownIcon = iconBySuffix.insert(upper, icons.icon(info));
        const QIcon icon = knownIcon.value();
        row->setText(ListName, info.fileName());
        row->setIcon(ListName, icon);
        if (kind == lumivex::FileKind::Jpeg)
            g_data.m_iconJpeg = icon;
        if (kind == lumivex::FileKind::Heic)
            g_data.m_iconHeic = icon;
        else
            g_data.m_iconOther = icon;
        row->setText(ListPath, path);
        row->setText(ListTempPath, path);
        row->setText(ListSize, FormatSizeKB(info.size()));
        row->setTextAlignment(ListSize, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(ListBytes, QString::number(info.size()));
        row->setText(ListModified, info.lastModified().toString(QLatin1String(kDatePattern)));
        row->setText(ListCreated, info.birthTime().toString(QLatin1String(kDatePattern)));
        row->setCheckState(ListName, Qt::Checked);
        for (int column : {0, 2, 3, 4, 5, 6})
            row->setSizeHint(column, cellHint);
        for (int column = 0; column <= 6; ++column)
            row->setFont(column, normal);
        row->setText(ListFileId, QString::number(m_nNextFileId));
        row->setText(ListParentId, QStringLiteral("1"));
        ++m_nNextFileId;
        ++m_nFilesAdded;
    }
    showPending();
    m_pFileList->setIconSize(QSize(ScaleDesignValue(16, s), ScaleDesignValue(16, s)));
    QGuiApplication::restoreOverrideCursor();
    m_bAddingFiles = false;
    SetFileListButtonsEnabled(true);

    AddFilesBtnN->show();
    // Remove starts hidden with the empty page; without showing it here a listed file could never go.
    RemovFileBtnN->show();
    RemovFileBtnN->raise();
    Add_FilesmainString->hide();
    m_pAddFilesImageBtn->hide();
    StartRepairFilesBtnN->show();
    label_2->show();
    label_2->setEnabled(true);
    checkBox1->show();
    checkBox1->setEnabled(true);
    UpdateSelectAllFromFileList();
    g_data.m_bPhaseFilesListed = 1;
}

// The select-all box and the Repair button follow the rows' check states.
void BrowseRepairDlg::UpdateSelectAllFromFileList() {
    int checked = 0;
    const int rows = m_pFileList->topLevelItemCount();
    for (int i = 0; i < rows; ++i) {
        if (m_pFileList->topLevelItem(i)->checkState(ListName) == Qt::Checked)
            ++checked;
    }
    if (rows == 0)
        return;
    if (checked == rows) {
        checkBox1->setCheckState(Qt::Checked);
    } else if (checked == 0) {
        checkBox1->setCheckState(Qt::Unchecked);
        StartRepairFilesBtnN->setEnabled(false);
    } else {
        checkBox1->setCheckState(Qt::PartiallyChecked);
    }
}

void BrowseRepairDlg::OnCheckBoxbtnClicked(bool state) {
    checkBox1->setTristate(false);
    for (int i = 0; i < m_pFileList->topLevelItemCount(); ++i)
        m_pFileList->topLevelItem(i)->setCheckState(ListName, state ? Qt::Checked : Qt::Unchecked);
    StartRepairFilesBtnN->setEnabled(state);
    if (!state)
        RemovFileBtnN->setEnabled(false);
}

void BrowseRepairDlg::OnRepairItemClicked(QTreeWidgetItem* pItem, int) {
    RemovFileBtnN->setEnabled(true);
    if (!pItem || pItem->checkState(ListName) == Qt::PartiallyChecked)
        return;
    int checked = 0;
    const int rows = m_pFileList->topLevelItemCount();
    for (int i = 0; i < rows; ++i) {
        if (m_pFileList->topLevelItem(i)->checkState(ListName) == Qt::Checked)
            ++checked;
    }
    checkBox1->setTristate(true);
    const Qt::CheckState state = checked == 0      ? Qt::Unchecked
                                 : checked == rows ? Qt::Checked
                                                   : Qt::PartiallyChecked;
    checkBox1->setCheckState(state);
    StartRepairFilesBtnN->setEnabled(checked > 0);
    RemovFileBtnN->setEnabled(checked > 0);
}

void BrowseRepairDlg::RemoveFrmListProcess() {
    for (int i = 0; i < m_pFileList->topLevelItemCount();) {
        QTreeWidgetItem* row = m_pFileList->topLevelItem(i);
        if (row->checkState(ListName) == Qt::Checked)
            delete m_pFileList->takeTopLevelItem(i);
        else
            ++i;
        checkBox1->setCheckState(Qt::Unchecked);
    }
    const int rows = m_pFileList->topLevelItemCount();
    if (rows == 0) {
        checkBox1->setCheckState(Qt::Unchecked);
        checkBox1->setEnabled(false);
        RemovFileBtnN->setEnabled(false);
        label_2->setEnabled(false);
        StartRepairFilesBtnN->setEnabled(false);
    }
    bool anyChecked = false;
    for (int i = 0; i < rows; ++i)
        anyChecked = anyChecked || m_pFileList->topLevelItem(i)->checkState(ListName) == Qt::Checked;
    if (!anyChecked)
        StartRepairFilesBtnN->setEnabled(false);
}
