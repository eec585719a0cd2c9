/*
 * Turns one file's outputs into display rows in two passes over a reordered copy: the first finds
 * the greatest width, the second picks each row's type and repaired mark by the input's kind.
 */
#include "runs/RowPlan.h"

#include <algorithm>

namespace lumivex::runs {

QString resolutionText(const QSize& size) {
    // A default QSize is -1 by -1 and would otherwise be shown as "-1x-1".
    const QSize shown = size.isValid() ? size : QSize(0, 0);
    return QString::number(shown.width()) + QLatin1Char('x') + QString::number(shown.height());
}

QList<OutputRowPlan> planOutputRows(const RepairOutputs& outputs, FileKind inputKind) {
    // The whole list may be reversed below: thumbnail 1, thumbnail 2, photo becomes photo,
    // thumbnail 2, thumbnail 1.
    RepairOutputs ordered = outputs;
    // Embedded images written before the photo (the header rebuild comes after the thumbnails) are
    // shown after the image they belong to.
    if (!ordered.isEmpty() && ordered.first().role == OutputRole::Thumbnail)
        std::reverse(ordered.begin(), ordered.end());

    int widest = 0;
    for (const RepairOutput& output : ordered)
        widest = std::max(widest, output.size.isValid() ? output.size.width() : 0);

    QList<OutputRowPlan> rows;
    for (int i = 0; i < ordered.size(); ++i) {
        const RepairOutput& output = ordered[i];
        OutputRowPlan row;
        row.name = output.fileName();
        row.relativePath = output.relativePath;
        row.kind = output.kind;
        switch (inputKind) {
        case FileKind::Jpeg:
            row.type = output.role == OutputRole::Thumbnail ? OutputType::Thumbnail : OutputType::Repaired;
            // A JPEG that gave only thumbnails marks no row.
            row.marksRepaired = row.type == OutputType::Repaired;
            break;
        case FileKind::Heic:
            row.type = OutputType::Repaired;
            row.marksRepaired = i == 0;
            break;
        case FileKind::RawOrTiff:
        case FileKind::NotRepairable: {
            // Widths 160, 1620 and 1620 give one thumbnail and two extracted rows; with no valid
            // size, 0 equals 0 and every row is extracted.
            const int width = output.size.isValid() ? output.size.width() : 0;
            row.type = width == widest ? OutputType::Extracted : OutputType::Thumbnail;
            // Goes by position, not width, so the marked row can be a thumbnail.
            row.marksRepaired = i == 0;
            break;
        }
        }
        if (inputKind != FileKind::Heic)
            row.resolution = resolutionText(output.size);
        rows << row;
    }
    return rows;
}

} // namespace lumivex::runs
