// What a person sees on Linux: the fonts the forms name stand in with fonts of similar widths, the captions
// fit their boxes, and the buttons of the file list stay clear of the list.
#include "support/JpegFixtures.h"
#include "support/WorkerHold.h"

#include "app/GlobalData.h"
#include "app/Startup.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AdvancedRepairDlg.h"
#include "dialogs/AlreadyExistFileDlg.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/CloseApplicationDlg.h"
#include "dialogs/FolderExist.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/SavingFinishDlg.h"
#include "dialogs/StopDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "platform/PlatformFonts.h"
#include "update/QShowUpdate.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QStringList g_chosenFiles;

QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosenFiles;
}

int* LanguageFlag(const QString& name) {
    if (name == QLatin1String("German"))
        return &g_data.m_bLangGerman;
    if (name == QLatin1String("Dutch"))
        return &g_data.m_bLangDutch;
    return &g_data.m_bLangEnglish;
}

// The width the drawn glyphs cover from the text's origin: a trailing space or a glyph's empty side
// bearing may fall outside the box without anything being cut.
int InkWidth(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QString drawn = text;
    while (drawn.endsWith(QLatin1Char(' ')))
        drawn.chop(1);
    if (drawn.isEmpty())
        return 0;
    return metrics.horizontalAdvance(drawn) - qMax(0, metrics.rightBearing(drawn.back()));
}

// The languages by their LanguageType value.
const char* const kLanguageNames[] = {"English", "German", "French", "Italian", "Spanish", "Japanese",
                                      "Chinese", "Korean", "Dutch",  "Brazil",  "Hindi"};

// The factor this run draws at: the program sets the font DPI to 96 times the window factor, and CTest
// runs this test at 96, 120 and 144 DPI.
float RunFactor() {
    const QWidget probe;
    return float(probe.logicalDpiY()) / 96.0f;
}

// The part of a widget that is on screen: its own rectangle cut by every parent up to its window.
QRect VisibleRect(const QWidget* widget) {
    QRect visible = widget->rect();
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        visible &= QRect(widget->mapFrom(parent, QPoint()), parent->size());
        if (parent->isWindow())
            break;
    }
    return visible;
}

// The ink of laid-out text: the bounds of every glyph's outline at its place, in the fonts the text is
// really drawn with (fallback fonts for scripts the main font lacks included).
QRectF GlyphInk(const QTextLayout& layout) {
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> places = run.positions();
            for (int g = 0; g < glyphs.size(); ++g)
                ink |= font.pathForGlyph(glyphs[g]).boundingRect().translated(places[g]);
        }
    }
    return ink.translated(layout.position());
}

// Whether ink lies within a clip: an outline may reach less than half a pixel past it, where the
// smoothed edge it leaves out is too faint to see.
bool InkWithin(const QRectF& ink, const QRectF& clip) {
    return ink.isEmpty() || clip.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink);
}

// Plain text as a label or a button draws it in `box` (one line per line break, each as wide as it
// needs, the block aligned in the box): its ink must lie within `visible`, the part of the widget on
// screen. Qt clips the text to the box only when the lines' own boxes do not fit in it; glyphs that reach
// a little past their line, as some vowel signs do, are otherwise drawn whole within the widget.
bool PlainTextFits(const QFont& font, const QString& text, const QRect& box, Qt::Alignment alignment,
                   const QRect& visible) {
    std::vector<std::unique_ptr<QTextLayout>> lines;
    qreal width = 0, height = 0;
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(part, font);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(1e6);
        layout->endLayout();
        layout->setPosition(QPointF(0, height));
        width = qMax(width, line.naturalTextWidth());
        height += line.height();
        lines.push_back(std::move(layout));
    }
    qreal top = box.top();
    if (alignment & Qt::AlignBottom)
        top = box.bottom() + 1 - height;
    else if (alignment & Qt::AlignVCenter)
        top = box.top() + (box.height() - height) / 2;
    QRectF clip = visible;
    if (!QRectF(box).contains(QRectF(box.left(), top, width, height)))
        clip &= QRectF(box);
    for (const auto& layout : lines) {
        const qreal lineWidth = layout->lineAt(0).naturalTextWidth();
        qreal left = box.left();
        if (alignment & Qt::AlignRight)
            left = box.right() + 1 - lineWidth;
        else if (alignment & Qt::AlignHCenter)
            left = box.left() + (box.width() - lineWidth) / 2;
        const QRectF ink = GlyphInk(*layout).translated(left, top);
        if (!InkWithin(ink, clip))
            return false;
    }
    return true;
}

// Rich or wrapped text laid out in a document as a label lays it out: its ink within `visible`.
bool DocumentFits(const QTextDocument& doc, const QPointF& origin, const QRect& visible) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!InkWithin(GlyphInk(*block.layout()).translated(origin), visible))
            return false;
    }
    return true;
}

QString Describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\" (%3 x %4, %5)")
        .arg(widget->objectName(), text)
        .arg(widget->width())
        .arg(widget->height())
        .arg(QFontInfo(widget->font()).family());
}

QString LabelCut(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return QString();
    const int margin = label->margin();
    const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QRect visible = VisibleRect(label);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich && !label->wordWrap())
        return PlainTextFits(label->font(), text, box, label->alignment(), visible) ? QString()
                                                                                    : Describe(label, text);
    // Rich or wrapped text, laid out as the label lays it out.
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(label->font());
    if (rich)
        doc.setHtml(text);
    else
        doc.setPlainText(text);
    if (label->wordWrap())
        doc.setTextWidth(box.width());
    // A label centres a document that fits in its height and puts a taller one at the top.
    qreal top = box.top();
    if (label->alignment() & Qt::AlignVCenter)
        top += qMax<qreal>(0, (box.height() - doc.size().height()) / 2);
    qreal left = box.left();
    if (label->alignment() & Qt::AlignHCenter)
        left += (box.width() - doc.idealWidth()) / 2;
    return DocumentFits(doc, QPointF(left, top), visible & box) ? QString()
                                                                : Describe(label, doc.toPlainText());
}

QString ButtonCut(const QAbstractButton* button) {
    const QString text = button->text();
    if (text.isEmpty())
        return QString();
    QRect box = button->rect();
    Qt::Alignment alignment = Qt::AlignCenter;
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = text;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        box = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (push->styleSheet().contains(QLatin1String("text-align:left"), Qt::CaseInsensitive))
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return PlainTextFits(button->font(), text, box, alignment, VisibleRect(button)) ? QString()
                                                                                    : Describe(button, text);
}

// Header sections whose title the header has to shorten.
QStringList HeaderCuts(const QTreeWidget* tree) {
    QStringList cuts;
    const QHeaderView* header = tree->header();
    for (int column = 0; column < header->count(); ++column) {
        const QString title = tree->headerItem()->text(column);
        if (header->isSectionHidden(column) || title.trimmed().isEmpty())
            continue;
        if (header->sectionSizeHint(column) > header->sectionSize(column))
            cuts << QStringLiteral("%1 column \"%2\" needs %3 of %4 px")
                        .arg(tree->objectName(), title)
                        .arg(header->sectionSizeHint(column))
                        .arg(header->sectionSize(column));
    }
    return cuts;
}

// Every caption of a window that is on screen and drawn cut.
QStringList CutCaptions(const QWidget* window) {
    QStringList cuts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible())
            cuts << LabelCut(label);
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            cuts << ButtonCut(button);
    }
    for (const QTreeWidget* tree : window->findChildren<QTreeWidget*>()) {
        if (tree->isVisible() && !tree->isHeaderHidden())
            cuts << HeaderCuts(tree);
    }
    cuts.removeAll(QString());
    return cuts;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void familiesStandIn_data();
    void familiesStandIn();
    void captionCheckSeesCuts_data();
    void captionCheckSeesCuts();
    void captionsFit_data();
    void captionsFit();
    void resultsTextsFit_data();
    void resultsTextsFit();
    void fileListButtonsClearOfList_data();
    void fileListButtonsClearOfList();
    void dialogCaptionsFit_data();
    void dialogCaptionsFit();
    void confirmationsFit_data();
    void confirmationsFit();
    void windowCaptionsFit_data();
    void windowCaptionsFit();

private:
    std::unique_ptr<BrowseRepairDlg> MakeWindow(const QString& language);

    QTemporaryDir m_tmp;
};

void WindowFitTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    g_data.m_strSettingsRegistryPath = m_tmp.filePath(QStringLiteral("settings.ini"));
    platform::InstallUiFonts();
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
}

void WindowFitTest::cleanup() {
    delete g_data.m_pReferenceFileDlg; // made without a parent; the program keeps it to the end
    g_data.m_pReferenceFileDlg = nullptr;
    startup::SelectLanguage(-1);
    g_data.m_fDpiScale = 1.0f;
    for (QTranslator* translator :
         {&g_trQtEnglish, &g_trQtGerman,  &g_trQtFrench,   &g_trQtItalian,  &g_trQtSpanish,   &g_trQtJapanese,
          &g_trQtChinese, &g_trQtKorean,  &g_trQtDutch,    &g_trQtBrazil,   &g_trQtHindi,     &g_trAppEnglish,
          &g_trAppGerman, &g_trAppFrench, &g_trAppItalian, &g_trAppSpanish, &g_trAppJapanese, &g_trAppChinese,
          &g_trAppKorean, &g_trAppDutch,  &g_trAppBrazil,  &g_trAppHindi})
        QCoreApplication::removeTranslator(translator);
}

std::unique_ptr<BrowseRepairDlg> WindowFitTest::MakeWindow(const QString& language) {
    startup::SelectLanguage(-1);
    *LanguageFlag(language) = 1;
    g_fScreenDpiScale = 1.0f;
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

void WindowFitTest::familiesStandIn_data() {
    QTest::addColumn<QString>("family");
    for (const platform::FontSubstitution& entry : platform::FontSubstitutions())
        QTest::newRow(qPrintable(entry.family)) << entry.family;
}

void WindowFitTest::familiesStandIn() {
    QFETCH(QString, family);
    const QString drawnWith = QFontInfo(QFont(family, 10)).family();
    if (QFontDatabase().families().contains(family, Qt::CaseInsensitive)) {
        QCOMPARE(drawnWith, family);
        return;
    }
    QStringList replacements;
    for (const platform::FontSubstitution& entry : platform::FontSubstitutions()) {
        if (entry.family == family)
            replacements = entry.replacements;
    }
    QVERIFY2(replacements.contains(drawnWith), qPrintable(drawnWith));
    // The first stand-in that is installed is the one used: the list runs from closest to widest.
    for (const QString& replacement : replacements) {
        if (QFontDatabase().families().contains(replacement)) {
            QCOMPARE(drawnWith, replacement);
            break;
        }
    }
}

void WindowFitTest::captionCheckSeesCuts_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<bool>("cut");
    const QString longText = QStringLiteral("This may take a while, depending on the number of photos.");
    QTest::newRow("label fits") << "label"
                                << "Select All" << QSize(200, 20) << 400 << false;
    QTest::newRow("label cut at the right") << "label"
                                            << "Select All" << QSize(30, 20) << 400 << true;
    QTest::newRow("label cut at top and bottom") << "label"
                                                 << "Select All" << QSize(200, 5) << 400 << true;
    QTest::newRow("label centred, cut at both sides") << "centred"
                                                      << "Select All" << QSize(30, 20) << 400 << true;
    QTest::newRow("label cut by its parent") << "label"
                                             << "Select All" << QSize(200, 20) << 30 << true;
    QTest::newRow("script of a fallback font fits") << "label"
                                                    << "全選択 सभी चुनें" << QSize(200, 24) << 400 << false;
    QTest::newRow("wrapped text fits its lines") << "wrapped" << longText << QSize(200, 80) << 400 << false;
    QTest::newRow("wrapped text needs more lines") << "wrapped" << longText << QSize(200, 20) << 400 << true;
    QTest::newRow("rich text fits") << "label"
                                    << "<b>Product Information</b>" << QSize(200, 20) << 400 << false;
    QTest::newRow("rich text cut") << "label"
                                   << "<b>Product Information</b>" << QSize(50, 20) << 400 << true;
    QTest::newRow("button fits") << "button"
                                 << "Save Repaired Files" << QSize(200, 30) << 400 << false;
    QTest::newRow("button cut") << "button"
                                << "Save Repaired Files" << QSize(50, 30) << 400 << true;
}

// The caption check itself: it sees a cut wherever Qt would draw one, and none where the text is whole.
void WindowFitTest::captionCheckSeesCuts() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, parentWidth);
    QFETCH(bool, cut);
    QWidget window;
    window.resize(400, 100);
    QWidget parent(&window);
    parent.setGeometry(0, 0, parentWidth, 100);
    QWidget* caption = nullptr;
    if (kind == QLatin1String("button")) {
        caption = new QPushButton(text, &parent);
    } else {
        auto* label = new QLabel(text, &parent);
        label->setWordWrap(kind == QLatin1String("wrapped"));
        if (kind == QLatin1String("centred"))
            label->setAlignment(Qt::AlignCenter);
        caption = label;
    }
    caption->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    caption->setGeometry(QRect(QPoint(10, 10), size));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cuts = CutCaptions(&window);
    QVERIFY2(cuts.isEmpty() != cut, qPrintable(cuts.join(QLatin1Char(';'))));
}

void WindowFitTest::captionsFit_data() {
    QTest::addColumn<int>("languageType");
    QTest::addColumn<QString>("widget");
    // LanguageType values: each language's own table and its translations as the program installs them.
    const struct {
        const char* name;
        int type;
    } languages[] = {{"English", 0}, {"German", 1},   {"French", 2},  {"Italian", 3},
                     {"Spanish", 4}, {"Japanese", 5}, {"Chinese", 6}, {"Korean", 7},
                     {"Dutch", 8},   {"Brazil", 9},   {"Hindi", 10}};
    // The captions in plain text; the others are pictures or are filled in later.
    for (const auto& language : languages) {
        for (const char* widget :
             {"SelectAll_labl", "ShowLabl", "label_2", "StartRepairFilesBtnN", "SaveRepairBtn"})
            QTest::addRow("%s %s", language.name, widget) << language.type << widget;
    }
}

// Each caption is drawn whole in its box with the font the box really gets on this system.
void WindowFitTest::captionsFit() {
    QFETCH(int, languageType);
    QFETCH(QString, widget);
    const QString binaryDir = qEnvironmentVariable("LUMIVEX_BINARY_DIR");
    QVERIFY2(!binaryDir.isEmpty(), "the translations are found below LUMIVEX_BINARY_DIR");
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(binaryDir + QStringLiteral("/app/exe"));
    g_fScreenDpiScale = RunFactor();
    const auto window = std::make_unique<BrowseRepairDlg>(nullptr);
    QWidget* target = window->findChild<QWidget*>(widget);
    QVERIFY(target);
    QString text;
    int room = target->contentsRect().width();
    if (auto* label = qobject_cast<QLabel*>(target)) {
        text = label->text();
        room -= 2 * label->margin() + label->indent();
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        text = button->text();
        room -= 8; // the frame and padding of a push button
    }
    QVERIFY(!text.isEmpty());
    const int needed = InkWidth(target->font(), text);
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels in %4")
                                            .arg(text)
                                            .arg(needed)
                                            .arg(room)
                                            .arg(QFontInfo(target->font()).family())));
}

void WindowFitTest::resultsTextsFit_data() {
    QTest::addColumn<int>("languageType");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("source");
    const struct {
        const char* widget;
        const char* source;
    } texts[] = {
        {"label", "Repairing selected photos"},
        {"label", "Repair process completed."},
        {"label_7", "This may take a while, depending on the number of photos and their file size. Please "
                    "wait while the process is completed."},
        {"label_7", "Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to "
                    "preview it. "},
    };
    for (int type = 0; type < 11; ++type) {
        for (const auto& text : texts)
            QTest::addRow("%s %s %.12s", kLanguageNames[type], text.widget, text.source)
                << type << text.widget << text.source;
    }
}

// The results page's title and explanation, set in code during and after a run: the title on one line,
// the explanation wrapped within its box, in the font and box of each language.
void WindowFitTest::resultsTextsFit() {
    QFETCH(int, languageType);
    QFETCH(QString, widget);
    QFETCH(QString, source);
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(qEnvironmentVariable("LUMIVEX_BINARY_DIR") +
                                        QStringLiteral("/app/exe"));
    g_fScreenDpiScale = RunFactor();
    const auto window = std::make_unique<BrowseRepairDlg>(nullptr);
    g_data.m_fDpiScale = RunFactor(); // the test screen is smaller than the window; a real one is not
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change); // gives both labels their fonts
    auto* label = window->findChild<QLabel*>(widget);
    QVERIFY(label);
    const QString text = QCoreApplication::translate("BrowseRepairDlg", source.toUtf8().constData());
    const QRect room = label->contentsRect();
    if (!label->wordWrap()) {
        QVERIFY2(InkWidth(label->font(), text) <= room.width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels")
                                .arg(text)
                                .arg(InkWidth(label->font(), text))
                                .arg(room.width())));
        return;
    }
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(label->font());
    doc.setPlainText(text);
    doc.setTextWidth(room.width());
    QVERIFY2(doc.size().height() <= room.height(),
             qPrintable(QStringLiteral("\"%1\" needs %2 of %3 pixels in height")
                            .arg(text)
                            .arg(doc.size().height())
                            .arg(room.height())));
}

void WindowFitTest::fileListButtonsClearOfList_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("Dutch") << "Dutch";
}

// Once files are listed, Add, Remove and Repair sit below the list, none over another.
void WindowFitTest::fileListButtonsClearOfList() {
    QFETCH(QString, language);
    const QString path = m_tmp.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8\xFF\xD9");
    file.close();

    const auto window = MakeWindow(language);
    g_chosenFiles = QStringList{path};
    QVERIFY(QMetaObject::invokeMethod(window.get(), "AddFilesProcess"));
    QVERIFY(!window->RemovFileBtnN->isHidden());

    const auto rectInWindow = [&](QWidget* w) { return QRect(w->mapTo(window.get(), QPoint()), w->size()); };
    const QRect list = rectInWindow(window->findChild<MyTreeWidget*>(QStringLiteral("m_pFileList")));
    QVERIFY(!list.isEmpty());
    const QList<QWidget*> buttons = {window->AddFilesBtnN, window->RemovFileBtnN,
                                     window->StartRepairFilesBtnN};
    for (int i = 0; i < buttons.size(); ++i) {
        const QRect button = rectInWindow(buttons[i]);
        QVERIFY2(!button.intersects(list), qPrintable(buttons[i]->objectName()));
        for (int j = i + 1; j < buttons.size(); ++j)
            QVERIFY2(
                !button.intersects(rectInWindow(buttons[j])),
                qPrintable(buttons[i]->objectName() + QStringLiteral(" over ") + buttons[j]->objectName()));
    }
}

void WindowFitTest::dialogCaptionsFit_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("languageType");
    for (int type = 0; type < 11; ++type) {
        for (const char* dialog :
             {"AlreadyExistFileDlg", "FolderExist", "SavingFinishDlg", "repairFinishDialog", "StopDlg",
              "ReferenceFileDlg", "AdvancedRepairDlg", "QShowUpdate"})
            QTest::addRow("%s %s", kLanguageNames[type], dialog) << dialog << type;
    }
}

// Every one-line caption of the saving and run dialogs is drawn whole. With LUMIVEX_SCREENSHOTS naming a
// folder, each dialog is saved there for a person to look at.
void WindowFitTest::dialogCaptionsFit() {
    QFETCH(QString, dialog);
    QFETCH(int, languageType);
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(qEnvironmentVariable("LUMIVEX_BINARY_DIR") +
                                        QStringLiteral("/app/exe"));
    g_data.m_fDpiScale = RunFactor();
    std::unique_ptr<QDialog> box;
    if (dialog == QLatin1String("AlreadyExistFileDlg"))
        box = std::make_unique<AlreadyExistFileDlg>(nullptr);
    else if (dialog == QLatin1String("FolderExist"))
        box = std::make_unique<FolderExist>();
    else if (dialog == QLatin1String("SavingFinishDlg"))
        box = std::make_unique<SavingFinishDlg>(nullptr, m_tmp.path());
    else if (dialog == QLatin1String("repairFinishDialog"))
        box = std::make_unique<repairFinishDialog>(nullptr);
    else if (dialog == QLatin1String("ReferenceFileDlg"))
        box = std::make_unique<ReferenceFileDlg>(nullptr, QString());
    else if (dialog == QLatin1String("AdvancedRepairDlg"))
        box = std::make_unique<AdvancedRepairDlg>(nullptr, QString(), nullptr);
    else if (dialog == QLatin1String("QShowUpdate"))
        box = std::make_unique<QShowUpdate>(nullptr);
    else
        box = std::make_unique<StopDlg>(nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        box->grab().save(folder + QLatin1Char('/') + QString::number(languageType) + QLatin1Char('-') +
                         dialog + QStringLiteral(".png"));

    QStringList cutOff;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisible() || text.isEmpty())
            continue;
        if (label->wordWrap() || Qt::mightBeRichText(text)) {
            // Rich or wrapped text, laid out as the label lays it out: all lines within the label and
            // within the part of it that the dialog shows.
            QTextDocument doc;
            doc.setDocumentMargin(0);
            doc.setDefaultFont(label->font());
            if (Qt::mightBeRichText(text))
                doc.setHtml(text);
            else
                doc.setPlainText(text);
            const QRect room = label->contentsRect();
            const int shown = qMin(room.width(), box->width() - label->mapTo(box.get(), room.topLeft()).x());
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            const qreal width = doc.idealWidth();
            if (width > shown || doc.size().height() > room.height())
                cutOff << QStringLiteral("%1: %2 (%3 x %4 in %5 x %6 px)")
                              .arg(label->objectName(), text)
                              .arg(width)
                              .arg(doc.size().height())
                              .arg(shown)
                              .arg(room.height());
            continue;
        }
        const int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        if (InkWidth(label->font(), text) > room)
            cutOff << QStringLiteral("%1: %2 (%3 of %4 px)")
                          .arg(label->objectName(), text)
                          .arg(InkWidth(label->font(), text))
                          .arg(room);
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (!button->isVisible() || text.isEmpty())
            continue;
        // A flat link-like button draws its text without the frame and padding of a push button.
        auto* push = qobject_cast<QPushButton*>(button);
        const int padding = push && push->isFlat() ? 0 : 8;
        if (InkWidth(button->font(), text) > button->width() - padding)
            cutOff << QStringLiteral("%1: %2 (%3 of %4 px)")
                          .arg(button->objectName(), text)
                          .arg(InkWidth(button->font(), text))
                          .arg(button->width() - padding);
    }
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QStringLiteral("; "))));
}

void WindowFitTest::confirmationsFit_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("languageType");
    const struct {
        const char* name;
        int type;
    } languages[] = {{"English", 0}, {"German", 1},   {"French", 2},  {"Italian", 3},
                     {"Spanish", 4}, {"Japanese", 5}, {"Chinese", 6}, {"Korean", 7},
                     {"Dutch", 8},   {"Brazil", 9},   {"Hindi", 10}};
    for (const char* dialog : {"exit", "back", "stop"}) {
        for (float factor : {1.0f, 1.25f, 1.5f, 2.0f}) {
            for (const auto& language : languages)
                QTest::addRow("%s %.2f %s", dialog, double(factor), language.name)
                    << dialog << factor << language.type;
        }
    }
}

// The stop, exit and back questions at every factor with pictures and in languages with long texts: every
// widget lies inside the dialog and every text is drawn whole, with the font size the factor gives (the
// program sets the font DPI to 96 times the factor). With LUMIVEX_SCREENSHOTS naming a folder, each dialog
// is saved there for a person to look at.
void WindowFitTest::confirmationsFit() {
    QFETCH(QString, dialog);
    QFETCH(float, factor);
    QFETCH(int, languageType);
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(qEnvironmentVariable("LUMIVEX_BINARY_DIR") +
                                        QStringLiteral("/app/exe"));
    g_data.m_fDpiScale = factor;
    QWidget parent;
    QDialog* box = dialog == QLatin1String("exit")   ? static_cast<QDialog*>(new CloseApplicationDlg(&parent))
                   : dialog == QLatin1String("back") ? static_cast<QDialog*>(new BackApplicationDlg(&parent))
                                                     : static_cast<QDialog*>(new StopDlg(&parent));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        box->grab().save(folder + QLatin1Char('/') +
                         QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') +
                         QStringLiteral(".png"));

    const float s = factor;
    QCOMPARE(box->size(), dialog == QLatin1String("stop") ? QSize(int(498 * s), int(174 * s))
                                                          : QSize(int(494 * s), int(176 * s)));
    // The buttons sit where the table puts them inside the frame, scaled: not at their 96-DPI places.
    const bool stop = dialog == QLatin1String("stop");
    const auto scaled = [s](int v) { return int(float(v) * s); };
    const QPoint frame = stop ? QPoint(0, scaled(1)) : QPoint(scaled(1), 0);
    const auto placed = [&](int x, int y, int w, int h) {
        return QRect(frame + QPoint(scaled(x), scaled(y)), QSize(scaled(w), scaled(h)));
    };
    const auto* yes =
        box->findChild<QPushButton*>(stop ? QStringLiteral("OkBtn_2") : QStringLiteral("YesBtn"));
    const auto* no = box->findChild<QPushButton*>(stop ? QStringLiteral("OkBtn") : QStringLiteral("NoBtn"));
    QCOMPARE(QRect(yes->mapTo(box, QPoint()), yes->size()),
             stop ? placed(290, 135, 90, 26) : placed(289, 140, 88, 25));
    QCOMPARE(QRect(no->mapTo(box, QPoint()), no->size()),
             stop ? placed(390, 135, 90, 26) : placed(389, 140, 88, 25));
    QStringList wrong;
    const qreal fontScale = factor * 96.0 / box->logicalDpiY();
    const auto drawnFont = [fontScale](const QWidget* w) {
        QFont font = w->font();
        font.setPointSizeF(font.pointSizeF() * fontScale);
        return font;
    };
    for (QWidget* w : box->findChildren<QWidget*>()) {
        const QRect rect(w->mapTo(box, QPoint()), w->size());
        if (!w->isHidden() && !box->rect().contains(rect))
            wrong << w->objectName() + QStringLiteral(" outside the dialog");
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (InkWidth(drawnFont(button), button->text()) > button->width() - 8)
            wrong << button->objectName() + QStringLiteral(": ") + button->text();
    }
    for (QLabel* label : box->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(drawnFont(label));
        const bool cut =
            label->wordWrap()
                ? metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text).height() >
                      room.height()
                : InkWidth(drawnFont(label), text) > room.width();
        if (cut)
            wrong << label->objectName() + QStringLiteral(": ") + text;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void WindowFitTest::windowCaptionsFit_data() {
    QTest::addColumn<int>("languageType");
    for (int type = 0; type < 11; ++type)
        QTest::newRow(kLanguageNames[type]) << type;
}

// The whole road at this run's factor: start page, file list, a run under way, its completion message,
// the results with an "Advance Repair" and an "Aborted" link, and the about box. Every caption on screen
// is drawn whole. With LUMIVEX_SCREENSHOTS naming a folder, each step is saved there.
void WindowFitTest::windowCaptionsFit() {
    QFETCH(int, languageType);
    using namespace jpegtest;
    const float factor = RunFactor();
    startup::SelectLanguage(languageType);
    startup::InstallLanguageTranslators(qEnvironmentVariable("LUMIVEX_BINARY_DIR") +
                                        QStringLiteral("/app/exe"));
    g_fScreenDpiScale = factor;
    auto window = std::make_unique<BrowseRepairDlg>(nullptr);
    g_data.m_fDpiScale = factor; // the test screen is smaller than the window; a real one is not
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QStringList cuts;
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    const auto look = [&](QWidget* shown, const QString& step) {
        for (const QString& cut : CutCaptions(shown))
            cuts << step + QStringLiteral(": ") + cut;
        if (!folder.isEmpty())
            shown->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                   .arg(folder)
                                   .arg(languageType)
                                   .arg(int(factor * 100))
                                   .arg(step));
    };
    look(window.get(), QStringLiteral("start"));

    // A file that fails (its row offers advanced repair), then two sound ones; the run is stopped while
    // it holds in the second, so the last two end "Aborted".
    const QString dir = m_tmp.filePath(QString::number(languageType));
    QDir().mkpath(dir);
    const QByteArray sound = withApp1(qtJpeg(150, 100), qtJpeg(40, 30));
    const QList<QPair<QString, QByteArray>> inputs = {{QStringLiteral("hopeless.jpg"), QByteArray(4000, 'a')},
                                                      {QStringLiteral("second.jpg"), sound},
                                                      {QStringLiteral("third.jpg"), sound}};
    g_chosenFiles.clear();
    for (const auto& input : inputs) {
        QFile file(dir + QLatin1Char('/') + input.first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(input.second);
        g_chosenFiles << file.fileName();
    }
    QVERIFY(QMetaObject::invokeMethod(window.get(), "AddFilesProcess"));
    look(window.get(), QStringLiteral("list"));

    testsupport::WorkerHold hold;
    connect(
        window.get(), &BrowseRepairDlg::ShowProgressLabel, this,
        [&](const QString& progress, const QString&) {
            if (progress.contains(QLatin1String(" 2 ")))
                hold.holdHere();
        },
        Qt::DirectConnection);
    QSignalSpy ended(window->RepairThread(), &QRepairThread::AbortProcess);
    window->StartRepairFilesBtnN->click();
    QVERIFY(hold.waitUntilEntered());
    QTRY_VERIFY(!window->label_RepairFileName->text().isEmpty());
    look(window.get(), QStringLiteral("running"));

    // The completion message is modal: it is looked at and answered while it is up.
    bool messageSeen = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        messageSeen = true;
        look(box, QStringLiteral("completed"));
        box->OkBtn->click();
    });
    answer.start(10);
    g_data.m_bStopRequested = 1;
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() > 0, 60000);
    QTRY_VERIFY(messageSeen);
    answer.stop();
    QTRY_VERIFY(window->SaveRepairBtn->isVisible());
    look(window.get(), QStringLiteral("results"));

    auto* about = new AboutDlg(window.get());
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    look(about, QStringLiteral("about"));
    about->close();

    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QStringLiteral("\n"))));
}

int main(int argc, char** argv) {
    // A run's work folder lies below the temporary folder; keep it inside this test's own folder.
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QApplication app(argc, argv);
    WindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowfit.moc"
