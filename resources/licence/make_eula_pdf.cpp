// Writes a licence text file as a PDF document: the first line is the title, the second the subtitle,
// every further line a paragraph; a line that starts with a number is a heading.
// Usage: make_eula_pdf TEXT_FILE PDF_FILE
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Draws paragraphs top to bottom, starting a new page when one does not fit.
class PageWriter {
public:
    PageWriter(QPdfWriter& writer, QPainter& painter) : m_writer(writer), m_painter(painter) {
        m_area = QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    }

    void Paragraph(const QString& text, const QFont& font, qreal spaceAfter) {
        m_painter.setFont(font);
        const QRectF bounds =
            m_painter.boundingRect(QRectF(0, 0, m_area.width(), 1e9), Qt::TextWordWrap, text);
        if (m_y > 0 && m_y + bounds.height() > m_area.height()) {
            m_writer.newPage();
            m_y = 0;
        }
        m_painter.drawText(QRectF(0, m_y, m_area.width(), bounds.height()), Qt::TextWordWrap, text);
        m_y += bounds.height() + spaceAfter;
    }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    QRectF m_area;
    qreal m_y = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    // Drawing a PDF needs the fonts, never a screen. The minimal platform with fonts draws the same pages
    // as the offscreen one, which keeps its screen allocated past the end of the program.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    // Qt wants a runtime folder; without XDG_RUNTIME_DIR it leaves runtime-<user> in the temporary folder.
    // The tool takes one of its own, gone when it ends.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_eula_pdf TEXT_FILE PDF_FILE\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make_eula_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream stream(&input);
    stream.setCodec("UTF-8");
    QStringList lines;
    while (!stream.atEnd())
        lines.append(stream.readLine().trimmed());
    lines.removeAll(QString());
    if (lines.size() < 2) {
        std::fprintf(stderr, "make_eula_pdf: %s needs a title and a subtitle\n", argv[1]);
        return 1;
    }

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(lines.at(0) + QStringLiteral(" - ") + lines.at(1));
    writer.setCreator(QStringLiteral("Corvane Lumivex"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        std::fprintf(stderr, "make_eula_pdf: cannot write %s\n", argv[2]);
        return 1;
    }
    PageWriter page(writer, painter);
    QFont body(QStringLiteral("DejaVu Sans"), 10);
    QFont heading = body;
    heading.setBold(true);
    QFont title(QStringLiteral("DejaVu Sans"), 18, QFont::Bold);
    QFont subtitle(QStringLiteral("DejaVu Sans"), 13);
    page.Paragraph(lines.at(0), title, 20);
    page.Paragraph(lines.at(1), subtitle, 60);
    for (int i = 2; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const bool isHeading = line.at(0).isDigit();
        page.Paragraph(line, isHeading ? heading : body, isHeading ? 10 : 35);
    }
    return painter.end() ? 0 : 1;
}
