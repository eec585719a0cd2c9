#pragma once
// The repair tree's row contract: column numbers, status codes, the per-row link records and the link
// button. Everything that reads or writes the repair tree goes through these names.
#include "common/RowStatus.h"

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

// Output rows of the type "Thumbnail" say so in their Type cell's data, whatever the language of its text;
// the Show Thumbnail box hides them.
void MarkThumbnailRow(QTreeWidgetItem* row, bool thumbnail);
bool IsThumbnailRow(const QTreeWidgetItem* row);
// Where an output row's file lies below the work folder (and a saved copy below the save folder), kept in
// the row's hidden Path cell as the run reported it. A row made without one has it where its name puts it.
void SetOutputPlace(QTreeWidgetItem* row, const QString& relativePath);
QString OutputPlaceOf(const QTreeWidgetItem* row);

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
