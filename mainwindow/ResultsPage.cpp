// The results page: the completion message and the final look of every row's link, the preview of a
// clicked output, the select-all and Show Thumbnail boxes, and the link requests sent during a run.
#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "common/FileKind.h"
#include "dialogs/repairFinishDialog.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"

#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>
#include <QTreeWidgetItemIterator>

namespace {

// Every repairable file but a HEIC file has JPEG outputs that can be previewed.
bool IsPreviewableSuffix(const QString& upper) {
    return lumivex::listedKindOfSuffix(upper) != lumivex::FileKind::NotRepairable &&
           lumivex::listedKindOfSuffix(upper, Qt::CaseSensitive) != lumivex::FileKind::Heic;
}

QFont LinkFont() {
    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setUnderline(true);
    return font;
}

} // namespace

// The placeholder picture of the current factor and language; empty where none exists.
QString BrowseRepairDlg::PlaceholderPath(bool preview, bool fromCompletion) const {
    const float s = g_data.m_fDpiScale;
    const char* set = ImageSetName(s);
    if (!set)
        return QString();
    const struct {
        int GlobalData::*flag;
        const char* code;
    } languages[] = {{&GlobalData::m_bLangEnglish, "en"},  {&GlobalData::m_bLangGerman, "de"},
                     {&GlobalData::m_bLangFrench, "fr"},   {&GlobalData::m_bLangItalian, "it"},
                     {&GlobalData::m_bLangSpanish, "es"},  {&GlobalData::m_bLangChinese, "cn"},
                     {&GlobalData::m_bLangJapanese, "ja"}, {&GlobalData::m_bLangKorean, "ko"},
                     {&GlobalData::m_bLangDutch, "du"},    {&GlobalData::m_bLangBrazil, "br"},
                     {&GlobalData::m_bLangHindi, "hi"}};
    QString code;
    for (const auto& language : languages) {
        if (g_data.*language.flag) {
            code = QLatin1String(language.code);
            break;
        }
    }
    if (code.isEmpty())
        return QString();
    const QString folder =
        (code == QLatin1String("ko") ? QStringLiteral(":/images/Korean/") : QStringLiteral(":/images/")) +
        QLatin1String(set) + QLatin1Char('/');
    if (preview)
        return folder + (fromCompletion ? QStringLiteral("preview1") : QStringLiteral("preview")) + code +
               QStringLiteral(".png");
    const bool eastAsian =
        code == QLatin1String("cn") || code == QLatin1String("ja") || code == QLatin1String("ko");
    const QString number = eastAsian    ? QStringLiteral("100")
                           : s == 1.0f  ? QStringLiteral("100")
                           : s == 1.25f ? QStringLiteral("125")
                                        : QStringLiteral("150");
    return folder + QStringLiteral("notSupported") + code + number + QStringLiteral(".png");
}

void BrowseRepairDlg::ShowPlaceholder(bool preview, bool fromCompletion) {
    const QString path = PlaceholderPath(preview, fromCompletion);
    if (path.isEmpty())
        return;
    Preview_Label->setPixmap(QPixmap(path));
}

// The colour goes into the style sheet: the link lies under style-sheeted parents, and the repolish a style
// sheet brings resets a palette set on the button, so the text would draw in the default colour. The rules
// name the button's class: rules without a selector reach the link's tooltip too, which would draw the reason
// in the link's colour on a transparent ground (black where the screen has no compositor).
void BrowseRepairDlg::SetLinkLook(CustomButton* button, const QColor& colour, const QString& text,
                                  const QString& style) {
    QString rules = style;
    if (!rules.isEmpty() && !rules.endsWith(QLatin1Char(';')))
        rules += QLatin1Char(';');
    rules += QStringLiteral("color:") + colour.name() + QLatin1Char(';');
    button->setFont(LinkFont());
    button->setStyleSheet(QStringLiteral("QPushButton{") + rules + QLatin1Char('}'));
    button->setText(text);
}

void BrowseRepairDlg::OnCompletionMsgBox() {
    // The run's last request: every row it asked for is in the tree before the rows are read.
    m_runRequests.End();
    bool anyPreviewable = false;
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it && !anyPreviewable; ++it)
        anyPreviewable =
            IsPreviewableSuffix(QFileInfo((*it)->text(RepairTreeColumn::Path)).suffix().toUpper());
    ShowPlaceholder(anyPreviewable, true);

    label_7->setText(
        tr("Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to "
           "preview it. "));
    label->setText(tr("Repair process completed."));

    {
        repairFinishDialog box(this);
        box.repairedLabl->setText(tr("Repair process completed.\n\nThumbnails are listed as 'filename_Tx' if "
                                     "available.\nThumbnails are small sized images of large JPEGs."));
        CenterWidgetInRect(&box, geometry());
        box.exec();
    }

    SelectAll_labl->setEnabled(true);
    checkBox1_2->setEnabled(true);
    // A sample run leaves the boxes the person set before it as they were and adds a ticked output.
    checkBox1_2->setCheckState(ResultsSelectionState());
    progressBar->hide();
    label_RepairFileName->hide();
    Percnt_Label->hide();
    StopRepairProcessBtn->hide();
    m_pRepairTree->setEnabled(true);
    SaveRepairBtn->show();
    for (QWidget* w :
         {static_cast<QWidget*>(BackBtn), static_cast<QWidget*>(ShowLabl), static_cast<QWidget*>(ThumbChkbx),
          static_cast<QWidget*>(UpdateBtn), static_cast<QWidget*>(UpdateBtn_2)})
        w->setEnabled(true);

    g_data.m_bJpegReferenceMode = 0;
    g_data.m_bPhaseResults = 1;
    g_data.m_bPhaseRepairing = 0;
    g_data.m_bPhaseFilesListed = 0;

    bool anyOutput = false;
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        const RowStatus status = RowStatusOf(row);
        anyOutput = anyOutput || status == RowStatus::OutputRow;
        if (!IsFileRow(row))
            continue;
        RowLink* link = FindRowLink(RowIdOf(row));
        if (!link)
            continue;
        CustomButton* button = link->m_pButton;
        switch (status) {
        case RowStatus::Failed:
        case RowStatus::SampleTried:
        case RowStatus::AwaitingSample:
            // The advanced repair takes a sample of the photo's kind: none exists for a RAW or TIFF file,
            // and none completes a file cut short before its data.
            if (OffersSampleRepair(row)) {
                SetLinkLook(button, Qt::blue, tr("Advance Repair"),
                            QStringLiteral("Text-align:left;background:transparent"));
                button->show();
                button->setEnabled(true);
                break;
            }
            [[fallthrough]];
        case RowStatus::HasOutputs:
        case RowStatus::NoOutput:
        case RowStatus::OutputRow:
            button->setText(QString());
            button->hide();
            button->setEnabled(false);
            break;
        case RowStatus::Stopped:
            SetLinkLook(button, Qt::red, tr("Aborted"), QStringLiteral("text-align: left;"));
            button->show();
            button->setEnabled(false);
            break;
        default:
            break;
        }
    }
    SaveRepairBtn->setEnabled(anyOutput);
}

void BrowseRepairDlg::OnItemClicked(QTreeWidgetItem* pItem, int) {
    if (!pItem)
        return;
    pItem->setExpanded(!pItem->isExpanded());
    int countable = 0, checkedOutputs = 0;
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        const RowStatus status = RowStatusOf(*it);
        if (status == RowStatus::OutputRow || status == RowStatus::Stopped || status == RowStatus::Failed)
            ++countable;
        if (status == RowStatus::OutputRow && (*it)->checkState(RepairTreeColumn::Name) == Qt::Checked)
            ++checkedOutputs;
    }
    checkBox1_2->setTristate(true);
    SaveRepairBtn->setEnabled(checkedOutputs > 0 || countable == 0);
    checkBox1_2->setCheckState(ResultsSelectionState());

    const QString work = g_data.m_strTempRepairedPath;
    if (work.isEmpty())
        return;
    // An output is what its writer said it is; a file row is its input, known by the input's suffix.
    const bool fileRow = IsFileRow(pItem);
    const bool heic = (fileRow ? InputKindOf(pItem) : OutputKindOf(pItem)) == lumivex::FileKind::Heic;
    const QString place = fileRow ? QString() : OutputPlaceOf(pItem);
    QImage image;
    if (RowStatusOf(pItem) == RowStatus::OutputRow && !place.isEmpty() &&
        image.load(work + QLatin1Char('/') + place)) {
        ShowPreviewImage(image, heic);
        return;
    }
    ShowPlaceholder(!heic, false);
    Preview_Label->show();
}

// The picture is drawn pixel for pixel in the middle of the pane: a large one (or any HEIC output)
// scaled to fit keeping its shape, a small one at its own size.
void BrowseRepairDlg::ShowPreviewImage(const QImage& image, bool heic) {
    const float s = g_data.m_fDpiScale;
    graphicsView->setFixedSize(ScaleDesignValue(420, s), ScaleDesignValue(310, s));
    const QSize pane = graphicsView->maximumViewportSize();
    QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB16));
    const bool large = image.width() >= 420 || image.height() >= 310;
    if (large || heic || pixmap.width() > pane.width() || pixmap.height() > pane.height())
        pixmap = pixmap.scaled(pane, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QGraphicsScene* old = graphicsView->scene();
    auto* scene = new QGraphicsScene(QRectF(QPointF(), QSizeF(pane)), graphicsView);
    QGraphicsPixmapItem* item = scene->addPixmap(pixmap);
    item->setPos((pane.width() - pixmap.width()) / 2, (pane.height() - pixmap.height()) / 2);
    Preview_Label->hide();
    graphicsView->resetTransform();
    graphicsView->setScene(scene);
    delete old;
    graphicsView->show();
}

// Unticked, the box hides every output row of the type Thumbnail: JPEG thumbnails and the smaller
// previews of a RAW file. Rows hidden here are not saved.
void BrowseRepairDlg::OnThumbnailHideChkBox(bool checked) {
    ShowLabl->setEnabled(true);
    if (!checked)
        ShowLabl->show();
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        if (IsThumbnailRow(*it))
            (*it)->setHidden(!checked);
    }
}

void BrowseRepairDlg::OnSaveCheckBoxbtnClicked(bool state) {
    g_data.m_bApplySampleToAll = 0;
    if (checkBox1_2->isTristate())
        checkBox1_2->setTristate(false);
    bool saveable = false;
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        const RowStatus status = RowStatusOf(row);
        if (status == RowStatus::Failed || status == RowStatus::HasOutputs ||
            status == RowStatus::AwaitingSample) {
            row->setData(RepairTreeColumn::Name, Qt::CheckStateRole, QVariant());
            continue;
        }
        row->setCheckState(RepairTreeColumn::Name, state ? Qt::Checked : Qt::Unchecked);
        saveable = saveable || (state && status != RowStatus::Stopped);
    }
    SaveRepairBtn->setEnabled(saveable);
}

Qt::CheckState BrowseRepairDlg::ResultsSelectionState() const {
    int boxes = 0, ticked = 0;
    for (QTreeWidgetItemIterator it(m_pRepairTree); *it; ++it) {
        const QVariant box = (*it)->data(RepairTreeColumn::Name, Qt::CheckStateRole);
        if (!box.isValid())
            continue; // rows whose box was taken away count for nothing
        ++boxes;
        ticked += box.toInt() == Qt::Checked;
    }
    if (ticked == boxes)
        return Qt::Checked;
    return ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

void BrowseRepairDlg::OnsetCustomButton(uint rowId) {
    RowLink* link = FindRowLink(rowId);
    const QTreeWidgetItem* row = FindFileRow(rowId);
    if (!link || (row && !OffersSampleRepair(row)))
        return;
    const float s = g_data.m_fDpiScale;
    const bool wide = g_data.m_bLangGerman || g_data.m_bLangFrench || g_data.m_bLangItalian ||
                      g_data.m_bLangSpanish || g_data.m_bLangChinese || g_data.m_bLangDutch;
    SetLinkLook(link->m_pButton, g_data.m_bRepairRunning.load() ? Qt::gray : Qt::blue, tr("Advance Repair"),
                QStringLiteral("Text-align:left;background:transparent"));
    link->m_pButton->setFixedSize(ScaleDesignValue(wide ? 180 : 110, s), ScaleDesignValue(20, s));
    link->m_pButton->show();
    link->m_pButton->setEnabled(true);
}

void BrowseRepairDlg::OnshowCustomButton(uint rowId) {
    RowLink* link = FindRowLink(rowId);
    if (!link)
        return;
    link->m_pButton->setText(QString());
    link->m_pButton->hide();
    link->m_pButton->setEnabled(false);
}

void BrowseRepairDlg::OnExpandThumb(uint rowId) {
    if (QTreeWidgetItem* row = FindFileRow(rowId))
        row->setExpanded(true);
}
