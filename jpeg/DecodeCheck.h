#pragma once
// Whether a written output decodes as an image: the check that decides whether an output is kept.
#include <QSize>
#include <QString>

namespace lumivex::jpeg {

// Reads the declared size first: an image above the pixel limit counts as not decodable without being
// decoded, so a file that claims 64250 x 64250 cannot stall a run. The outputs of one input also share
// a pixel budget, so a small hostile file cannot make hundreds of passes decode huge empty images.
bool decodesAsImage(const QString& path);
// The same check; the size the image declares when it decodes, else an invalid size.
QSize decodedSize(const QString& path);

// Starts the budget of a new input file.
void resetDecodeBudget();

} // namespace lumivex::jpeg
