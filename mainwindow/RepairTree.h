#pragma once
// The repair tree's row contract: column numbers, status codes, the per-row link records and the link
// button. Everything that reads or writes the repair tree goes through these names.
#include "common/FileKind.h"
#include "common/RowStatus.h"
#include "runs/RowPlan.h"

#include <QPushButton>
#include <QString>

class QTreeWidgetItem;

// Column numbers; a struct around a plain enum so that the names stay scoped yet index cells directly.
struct RepairTreeColumn {
    enum : int {
        Name = 0,
        Type = 1,
        Path = 2,
        Resolution = 3,
        Status = 4,
        RowId = 5,
        TopLevel = 6,
        Count = 7
    };
};

using RowStatus = lumivex::RowStatus;

// The first row ID of every filling of the tree.
constexpr unsigned kFirstRowId = 10000;

// An empty Status cell reads as 0 (queued).
RowStatus RowStatusOf(const QTreeWidgetItem* row);
void SetRowStatusCell(QTreeWidgetItem* row, RowStatus status);
bool IsFileRow(const QTreeWidgetItem* row);
unsigned RowIdOf(const QTreeWidgetItem* row);

// What the run reported of an output row's file, kept as the row's item data: its place, its kind and the
// row type its role gave it. The preview, the saving and the Show Thumbnail box read these; the row's
// name and the words of its Type cell decide nothing.
void SetOutputFacts(QTreeWidgetItem* row, const lumivex::runs::OutputRowPlan& plan);
// Where the file lies below the work folder (and a saved copy below the save folder); empty for a row the
// run did not report.
QString OutputPlaceOf(const QTreeWidgetItem* row);
// Jpeg or Heic; NotRepairable for a row the run did not report.
lumivex::FileKind OutputKindOf(const QTreeWidgetItem* row);
// A row of the type Thumbnail (an embedded thumbnail, or a RAW file's smaller preview): the Show Thumbnail
// box hides it.
bool IsThumbnailRow(const QTreeWidgetItem* row);
// The kind of a file row's input, by its suffix: the rule by which the list takes and the run dispatches
// inputs.
lumivex::FileKind InputKindOf(const QTreeWidgetItem* row);
// Keeps on a file row why it failed (a lumivex::Reason), for the link to the repair with a sample.
void SetRowReasonCode(QTreeWidgetItem* row, unsigned reason);
// Whether a failed file row may be repaired with a sample: a JPEG, HEIC or HEIF file by its path, whose
// reason leaves a sample something to complete (lumivex::sampleMayHelp).
bool OffersSampleRepair(const QTreeWidgetItem* row);

// The style sheet the file list and the repair tree share, chosen by the window factor.
QString TreeStyleSheet(float factor);

// A row's link button: carries the row ID and reports a press of any mouse button with it.
class CustomButton : public QPushButton {
    Q_OBJECT

public:
    explicit CustomButton(QWidget* parent);
    unsigned m_nId = 0;

signals:
    void MousePressed(uint ID);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

struct RowLink {
    unsigned m_nId = 0;
    QString m_strName;
    CustomButton* m_pButton = nullptr;
};
