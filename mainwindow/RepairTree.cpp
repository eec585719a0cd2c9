/*
 * Stores and reads the repair tree's per-row facts, builds the style sheet and sets up the tree
 * itself. Status, row ID and row level are kept as numbers in the text of hidden columns, while
 * the facts a run reports go into item data roles. The free functions are the one place that knows
 * this encoding, so a writer and its reader must change together. FindRowLink and FindFileRow turn
 * a row ID back into its link record or tree row, which is how requests that carry only an ID
 * reach the tree.
 */
#include "mainwindow/RepairTree.h"

#include "app/GlobalData.h"
#include "app/UiScale.h"
#include "common/FileKind.h"
#include "common/RowReason.h"
#include "layout/ScaledGeometry.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidgetItem>

RowStatus RowStatusOf(const QTreeWidgetItem* row) {
    // Text that is not a number also converts to 0, so the cell should be written through
    // SetRowStatusCell.
    return static_cast<RowStatus>(row->text(RepairTreeColumn::Status).toUInt());
}

void SetRowStatusCell(QTreeWidgetItem* row, RowStatus status) {
    row->setText(RepairTreeColumn::Status, QString::number(static_cast<unsigned>(status)));
}

bool IsFileRow(const QTreeWidgetItem* row) {
    // Only the number 1 marks a file row; an empty cell converts to 0 and counts as an output row.
    return row->text(RepairTreeColumn::TopLevel).toUInt() == 1;
}

unsigned RowIdOf(const QTreeWidgetItem* row) {
    return row->text(RepairTreeColumn::RowId).toUInt();
}

namespace {
// Item data roles of an output row's facts; the place is kept in the hidden Path cell.
constexpr int kPlaceRole = Qt::UserRole;
// Item data is kept per column, so each role must be read from the same column it was written to.
constexpr int kThumbnailTypeRole = Qt::UserRole + 1;
constexpr int kOutputKindRole = Qt::UserRole + 2;
constexpr int kReasonRole = Qt::UserRole + 3; // a file row's, on its Status cell
} // namespace

void SetOutputFacts(QTreeWidgetItem* row, const lumivex::runs::OutputRowPlan& plan) {
    row->setData(RepairTreeColumn::Path, kPlaceRole, plan.relativePath);
    row->setData(RepairTreeColumn::Type, kThumbnailTypeRole,
                 plan.type == lumivex::runs::OutputType::Thumbnail);
    // Stored as an int, so that OutputKindOf can cast it back without the enum being registered
    // with QVariant.
    row->setData(RepairTreeColumn::Name, kOutputKindRole, static_cast<int>(plan.kind));
}

QString OutputPlaceOf(const QTreeWidgetItem* row) {
    return row->data(RepairTreeColumn::Path, kPlaceRole).toString();
}

lumivex::FileKind OutputKindOf(const QTreeWidgetItem* row) {
    const QVariant kind = row->data(RepairTreeColumn::Name, kOutputKindRole);
    // An unset role gives an invalid variant. Converting it directly would yield 0 and pass for
    // whichever kind has that value.
    return kind.isValid() ? static_cast<lumivex::FileKind>(kind.toInt()) : lumivex::FileKind::NotRepairable;
}

bool IsThumbnailRow(const QTreeWidgetItem* row) {
    // A row without this fact gives false, so file rows are not treated as thumbnails.
    return row->data(RepairTreeColumn::Type, kThumbnailTypeRole).toBool();
}

lumivex::FileKind InputKindOf(const QTreeWidgetItem* row) {
    // Reads the text of the Path cell, not the output place kept under a role in the same cell.
    return lumivex::listedKindOfSuffix(QFileInfo(row->text(RepairTreeColumn::Path)).suffix());
}

void SetRowReasonCode(QTreeWidgetItem* row, unsigned reason) {
    row->setData(RepairTreeColumn::Status, kReasonRole, reason);
}

bool OffersSampleRepair(const QTreeWidgetItem* row) {
    const QVariant reason = row->data(RepairTreeColumn::Status, kReasonRole);
    // Both conditions must hold: the path names a kind that takes a sample, and the reason does
    // not rule it out. A row with no recorded reason passes the second test, so the kind alone
    // decides.
    return lumivex::offersSampleRepair(lumivex::kindOfName(row->text(RepairTreeColumn::Path))) &&
           (!reason.isValid() || lumivex::sampleMayHelp(static_cast<lumivex::Reason>(reason.toUInt())));
}

CustomButton::CustomButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_MouseTracking);
    setFlat(true);
}

void CustomButton::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so the button has its pressed state before any slot hears of the
    // press. The signal comes at the press, not at the release as clicked() would.
    QPushButton::mousePressEvent(event);
    emit MousePressed(m_nId);
}

// Picks a picture folder and two sizes by factor, then joins a table of rules into one sheet. The
// exact comparisons work because 1, 1.25 and 1.5 have exact float values. A factor of 2 takes the
// 144-DPI pictures with a 40-pixel header, and one strictly between 2 and 2.5 gives an empty
// string, which leaves the widget without a sheet of its own.
QString TreeStyleSheet(float factor) {
    struct Set {
        const char* folder;
        int headerHeight;
        int arrow;
    };
    Set set;
    if (factor == 1.0f)
        set = {"96-DPI", 20, 16};
    else if (factor == 1.25f)
        set = {"120-DPI", 20, 16};
    else if (factor == 1.5f)
        set = {"144-DPI", 24, 24};
    else if (factor <= 2.0f || factor >= 2.5f)
        set = {"144-DPI", 40, 24};
    else
        return QString();
    const QString img = QStringLiteral(":/images/") + QLatin1String(set.folder) + QLatin1Char('/');
    const QString arrow = QString::number(set.arrow);

    struct PictureRule {
        const char* selector;
        const char* property;
        const char* picture;
        QString extra;
    };
    // Order matters where two states hold at once: a pressed part is also hovered, both rules
    // weigh the same, and the later one wins, so pressed stands after hover.
    const PictureRule rules[] = {
        {"QHeaderView::down-arrow", "image", "img_down_arrow.png", {}},
        {"QHeaderView::up-arrow", "image", "img_up_arrow.png", {}},
        {"QTreeView::indicator:checked", "image", "img_SelectCheckBox.png", {}},
        {"QTreeView::indicator:unchecked", "image", "img_UnSelectCheckBox.png", {}},
        {"QTreeView::indicator:indeterminate", "image", "img_PartiallyCheckBox.png", {}},
        {"QScrollBar:vertical", "border-image", "ScrollBar/scrollbar_bg.png",
         QStringLiteral("width:16px;margin:16px 0 16px 0;")},
        {"QScrollBar::handle:vertical", "border-image", "ScrollBar/scrollbar_body.png", {}},
        {"QScrollBar::handle:vertical:hover", "border-image", "ScrollBar/scrollbar_body_hover.png", {}},
        {"QScrollBar::handle:vertical:pressed", "border-image", "ScrollBar/scrollbar_body_pressed.png", {}},
        {"QScrollBar::sub-line:vertical", "border-image", "ScrollBar/scrollbar_upArrow.png",
         QStringLiteral("height:%1px;subcontrol-position:top;subcontrol-origin:margin;").arg(arrow)},
        {"QScrollBar::add-line:vertical", "border-image", "ScrollBar/scrollbar_downArrow.png",
         QStringLiteral("height:%1px;subcontrol-position:bottom;subcontrol-origin:margin;").arg(arrow)},
        {"QScrollBar::sub-line:vertical:hover", "border-image", "ScrollBar/scrollbar_upArrow_hover.png", {}},
        {"QScrollBar::sub-line:vertical:pressed", "border-image", "ScrollBar/scrollbar_upArrow_pressed.png",
         QString()},
        {"QScrollBar::add-line:vertical:hover", "border-image", "ScrollBar/scrollbar_downArrow_hover.png",
         QString()},
        {"QScrollBar::add-line:vertical:pressed", "border-image", "ScrollBar/scrollbar_downArrow_pressed.png",
         QString()},
        {"QScrollBar:horizontal", "border-image", "ScrollBar/scrollbar_h_bg.png",
         QStringLiteral("height:%1px;margin:0 16px 0 16px;").arg(arrow)},
        {"QScrollBar::handle:horizontal", "border-image", "ScrollBar/scrollbar_h_body.png", {}},
        {"QScrollBar::sub-line:horizontal", "border-image", "ScrollBar/scrollbar_h_leftArrow.png",
         QStringLiteral("width:%1px;subcontrol-position:left;subcontrol-origin:margin;").arg(arrow)},
        {"QScrollBar::add-line:horizontal", "border-image", "ScrollBar/scrollbar_h_rightArrow.png",
         QStringLiteral("width:%1px;subcontrol-position:right;subcontrol-origin:margin;").arg(arrow)},
    };
    QString sheet = QStringLiteral("QHeaderView::section{background-color:rgb(185,185,185);border:none;"
                                   "margin:1px;height:%1px;}")
                        .arg(set.headerHeight);
    // At factor 1 the first rule becomes
    // QHeaderView::down-arrow{image:url(:/images/96-DPI/img_down_arrow.png);}. The extra text
    // follows the picture inside the same braces, so it must bring its own semicolons.
    for (const PictureRule& rule : rules)
        sheet += QLatin1String(rule.selector) + QLatin1Char('{') + QLatin1String(rule.property) +
                 QStringLiteral(":url(") + img + QLatin1String(rule.picture) + QStringLiteral(");") +
                 rule.extra + QLatin1Char('}');
    // The page areas beside the handle are cleared so that the scroll bar's background picture
    // shows through.
    sheet += QStringLiteral("QScrollBar::add-page,QScrollBar::sub-page{background:none;}"
                            "QTreeView::item:selected,QTreeView::item:pressed{background:#3399ff;}");
    return sheet;
}

void BrowseRepairDlg::SetupRepairTree() {
    const float s = g_data.m_fDpiScale;
    ApplyScaledGeometry(m_pRepairTree, mainlayout::kRepairTree, s);
    m_pRepairTree->setColumnCount(RepairTreeColumn::Count);
    // The labels fill columns 0 to 4 in order; the empty ones belong to Path and Status, which are
    // hidden below.
    m_pRepairTree->setHeaderLabels({tr(" File Name"), tr(" Type"), QString(), tr(" Resolution"), QString()});
    m_pRepairTree->setHeaderHidden(false);
    m_pRepairTree->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    const QFont font(QStringLiteral("Segoe UI"), 10);
    for (int column : {RepairTreeColumn::Name, RepairTreeColumn::Type, RepairTreeColumn::Resolution})
        m_pRepairTree->headerItem()->setFont(column, font);
    m_pRepairTree->setAutoFillBackground(true);
    m_pRepairTree->setAlternatingRowColors(true);
    m_pRepairTree->setTextElideMode(Qt::ElideMiddle);
    m_pRepairTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of the same font; measuring each row's height again at every change made a
    // run of thousands of files slow down with every row it added.
    m_pRepairTree->setUniformRowHeights(true);
    // These columns hold data for the code rather than the reader. Hiding them leaves their text
    // readable through the row functions above.
    for (int column : {RepairTreeColumn::Path, RepairTreeColumn::Status, RepairTreeColumn::RowId,
                       RepairTreeColumn::TopLevel})
        m_pRepairTree->setColumnHidden(column, true);
    const bool dutch = g_data.m_bLangDutch != 0;
    m_pRepairTree->setColumnWidth(RepairTreeColumn::Name, ScaleDesignValue(150, s));
    // Widths are design values scaled by the window factor; Dutch gets wider columns, here 180
    // instead of 140.
    m_pRepairTree->setColumnWidth(RepairTreeColumn::Type, ScaleDesignValue(dutch ? 180 : 140, s));
    m_pRepairTree->setColumnWidth(RepairTreeColumn::Resolution, ScaleDesignValue(dutch ? 95 : 90, s));
    m_pRepairTree->setFont(font);
    m_pRepairTree->setStyleSheet(TreeStyleSheet(s));
}

// Every run numbers its rows from kFirstRowId in tree order, so a row's ID is first looked for at its own
// position: a run's requests then cost the same at row 3000 as at row 3. An earlier record with the same
// ID could only stand before that position, where the IDs are smaller.
RowLink* BrowseRepairDlg::FindRowLink(unsigned rowId) const {
    // Widened to signed 64 bits before subtracting: ID 10003 gives position 3, while ID 5 gives
    // -9995 and is refused instead of wrapping to a huge unsigned position.
    const qint64 guess = qint64(rowId) - kFirstRowId;
    if (guess >= 0 && guess < m_listRowLinks.size() && m_listRowLinks.at(int(guess))->m_nId == rowId)
        return m_listRowLinks.at(int(guess));
    // Reached when the record is not at its own position; the first match wins, and the caller
    // must handle null for an unknown ID.
    for (RowLink* link : m_listRowLinks) {
        if (link->m_nId == rowId)
            return link;
    }
    return nullptr;
}

// Works like FindRowLink, but on top-level rows, so their position must follow the ID for the
// quick path to hit. Child rows are not searched.
QTreeWidgetItem* BrowseRepairDlg::FindFileRow(unsigned rowId) const {
    const qint64 guess = qint64(rowId) - kFirstRowId;
    if (guess >= 0 && guess < m_pRepairTree->topLevelItemCount()) {
        QTreeWidgetItem* row = m_pRepairTree->topLevelItem(int(guess));
        // The ID is checked even at the expected position, since a row removed or moved would
        // otherwise return its neighbour.
        if (RowIdOf(row) == rowId)
            return row;
    }
    for (int i = 0; i < m_pRepairTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_pRepairTree->topLevelItem(i);
        if (RowIdOf(row) == rowId)
            return row;
    }
    return nullptr;
}
