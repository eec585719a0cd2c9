// The results page as a user sees it, through real runs in the real window: the colours the row links are
// drawn in, the preview area's placeholders by language and factor, and the file list's buttons after Back.
#include "support/JpegFixtures.h"
#include "support/TestData.h"
#include "support/TooltipWords.h"

#include "app/GlobalData.h"
#include "app/Startup.h"
#include "dialogs/BackApplicationDlg.h"
#include "dialogs/ReferenceFileDlg.h"
#include "dialogs/repairFinishDialog.h"
#include "mainwindow/BrowseRepairDlg.h"
#include "mainwindow/MyTreeWidget.h"
#include "mainwindow/RepairTree.h"

#include <QImageReader>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

QStringList g_chosen;

QStringList ChooseForTest(QWidget*, const QString&, const QString&) {
    return g_chosen;
}

// With LUMIVEX_SCREENSHOTS naming a folder, a window is saved there for a person to look at; run under a
// real X server (xvfb-run, -dpi 144 for the factor 1.5) to see the fonts and pictures as a user does.
void Snapshot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Pixels whose every channel lies within tolerance of colour.
int CountNear(const QImage& image, const QColor& colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) <= tolerance &&
                std::abs(qGreen(p) - colour.green()) <= tolerance &&
                std::abs(qBlue(p) - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The tooltip Qt shows, while one is shown.
QLabel* ShownTip() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            return qobject_cast<QLabel*>(top);
    }
    return nullptr;
}

// The relative luminance of a colour, as contrast ratios for text are measured.
double Luminance(QRgb colour) {
    const auto linear = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours a tooltip is painted in, as a screen without a compositor shows it (what the tip leaves
// transparent is black there): its ground, the colour most of it shows inside its frame, and its text, the
// colour that stands out most against that ground.
struct TipColours {
    QRgb ground = 0;
    QRgb text = 0;
};

TipColours ColoursOf(QWidget* tip) {
    const QImage drawn = tip->grab().toImage();
    QImage shown(drawn.size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter(&shown).drawImage(0, 0, drawn);
    const QRect inside = shown.rect().adjusted(3, 3, -3, -3);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shown.pixel(x, y)];
    TipColours colours;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            colours.ground = it.key();
        }
    }
    colours.text = colours.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (Contrast(it.key(), colours.ground) > Contrast(colours.text, colours.ground))
            colours.text = it.key();
    }
    return colours;
}

// The screen with a tooltip on it, saved for a person to look at as Snapshot() does.
void ScreenSnapshot(QWidget* tip, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMIVEX_SCREENSHOTS");
    if (folder.isEmpty() || !QTest::qWaitForWindowExposed(tip))
        return;
    QTest::qWait(100); // drawn
    tip->screen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

const char* const kLanguageNames[] = {"English", "German", "French", "Italian", "Spanish", "Japanese",
                                      "Chinese", "Korean", "Dutch",  "Brazil",  "Hindi"};

} // namespace

class ResultsLookTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QTimer m_boxCloser;
    QString m_shotName; // the completion box is saved under this name when screenshots are asked for
    QString m_programDir;

    QString fixture(const QString& name, const QByteArray& bytes) {
        const QString file = m_tmp.path() + QStringLiteral("/in/") + name;
        QDir().mkpath(QFileInfo(file).absolutePath());
        testsupport::writeFile(file, bytes);
        return file;
    }
    // The window in a language at a factor, with its translations installed as the program does.
    std::unique_ptr<BrowseRepairDlg> makeWindow(int languageType, float factor);
    // Adds the files, presses Repair and waits until the completion box has been answered.
    static bool runBatch(BrowseRepairDlg& w, const QStringList& files);
    static MyTreeWidget* repairTree(BrowseRepairDlg& w) {
        return w.findChild<MyTreeWidget*>(QStringLiteral("m_pRepairTree"));
    }

private slots:
    void initTestCase();
    void cleanup();
    void linkColours_data();
    void linkColours();
    void placeholders_data();
    void placeholders();
    void removeAfterBack_data();
    void removeAfterBack();
    void reasonTooltipIsAParagraph_data();
    void reasonTooltipIsAParagraph();
};

void ResultsLookTest::initTestCase() {
    QVERIFY(m_tmp.isValid());
    // The work folder lies below the temporary folder: this test's own.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path() + QStringLiteral("/sys")));
    QDir().mkpath(m_tmp.path() + QStringLiteral("/sys"));
    m_programDir = QString::fromLocal8Bit(qgetenv("LUMIVEX_BINARY_DIR")) + QStringLiteral("/app/exe");
    BrowseRepairDlg::SetChooseFilesFunction(&ChooseForTest);
    connect(&m_boxCloser, &QTimer::timeout, this, [this] {
        if (auto* box = qobject_cast<repairFinishDialog*>(QApplication::activeModalWidget())) {
            Snapshot(box, m_shotName + QStringLiteral("-box"));
            box->OkBtn->click();
        }
    });
    m_boxCloser.start(5);
}

void ResultsLookTest::cleanup() {
    delete g_data.m_pReferenceFileDlg; // made without a parent; the program keeps it to the end
    g_data.m_pReferenceFileDlg = nullptr;
    startup::SwapLanguageTranslators(m_programDir, -1);
    startup::SelectLanguage(0);
    g_fScreenDpiScale = 1.0f;
}

std::unique_ptr<BrowseRepairDlg> ResultsLookTest::makeWindow(int languageType, float factor) {
    startup::SelectLanguage(languageType);
    startup::SwapLanguageTranslators(m_programDir, languageType);
    g_fScreenDpiScale = factor;
    auto w = std::make_unique<BrowseRepairDlg>(nullptr);
    // The offscreen screen is 800 x 600: the window lowers its factor to fit it, which a larger screen
    // would not. The pictures chosen later follow the factor asked for.
    g_data.m_fDpiScale = factor;
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

bool ResultsLookTest::runBatch(BrowseRepairDlg& w, const QStringList& files) {
    g_chosen = files;
    w.AddFilesBtnN->click();
    QSignalSpy completed(w.RepairThread(), &QRepairThread::ProcessCompleted);
    w.StartRepairFilesBtnN->click();
    return QTest::qWaitFor([&] { return completed.count() > 0 && w.BackBtn->isEnabled(); }, 60000) &&
           QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000);
}

void ResultsLookTest::linkColours_data() {
    QTest::addColumn<uint>("status");
    QTest::addColumn<bool>("duringRun");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    const QColor blue(Qt::blue), red(Qt::red), grey(Qt::gray);
    QTest::newRow("failed: blue") << uint(RowStatus::Failed) << false << blue << "Advance Repair";
    QTest::newRow("sample tried: blue") << uint(RowStatus::SampleTried) << false << blue << "Advance Repair";
    QTest::newRow("awaiting a sample: blue")
        << uint(RowStatus::AwaitingSample) << false << blue << "Advance Repair";
    QTest::newRow("stopped: red") << uint(RowStatus::Stopped) << false << red << "Aborted";
    QTest::newRow("failed during a run: grey") << uint(RowStatus::Failed) << true << grey << "Advance Repair";
}

// The colour is read from the drawn tree, where a palette that a style sheet dropped would show as black.
void ResultsLookTest::linkColours() {
    QFETCH(uint, status);
    QFETCH(bool, duringRun);
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    const auto w = makeWindow(0, 1.0f);
    QVERIFY(w);
    m_shotName = QStringLiteral("links-") + QString::fromLatin1(QTest::currentDataTag()).section(':', 0, 0);
    // A photo whose header is wiped up to its scan: a sample has it to complete.
    QByteArray headless = jpegtest::qtJpeg(64, 48);
    const int scan = headless.indexOf("\xFF\xDA");
    headless.replace(0, scan, QByteArray(scan, '\0'));
    QVERIFY(runBatch(
        *w, {fixture("links/photo.jpg", jpegtest::qtJpeg(64, 48)), fixture("links/broken.jpg", headless)}));
    MyTreeWidget* tree = repairTree(*w);
    QTreeWidgetItem* broken = tree->topLevelItem(1);
    QCOMPARE(broken->text(RepairTreeColumn::Status), QString::number(uint(RowStatus::Failed)));
    const uint rowId = RowIdOf(broken);

    if (duringRun) {
        // A run's request for a failed row while the run goes on. (The tree of a running batch is
        // disabled, which some styles draw grey whatever the colour; here it stays enabled.)
        g_data.m_bRepairRunning = 1;
        w->OnsetCustomButton(rowId);
        g_data.m_bRepairRunning = 0;
    } else {
        w->OnSetRowStatus(rowId, status);
        w->OnCompletionMsgBox();
    }
    auto* link = qobject_cast<QPushButton*>(tree->itemWidget(broken, RepairTreeColumn::Type));
    QVERIFY(link && link->isVisible());
    QCOMPARE(link->text(), text);
    Snapshot(w.get(), m_shotName);

    const QImage drawn = tree->grab().toImage().copy(QRect(link->mapTo(tree, QPoint(0, 0)), link->size()));
    const int tolerance = 40;
    QVERIFY2(CountNear(drawn, colour, tolerance) >= 20,
             qPrintable(QStringLiteral("too few pixels of %1").arg(colour.name())));
    for (const QColor& other : {QColor(Qt::black), QColor(Qt::blue), QColor(Qt::red), QColor(Qt::gray)}) {
        if (other != colour)
            QVERIFY2(CountNear(drawn, other, tolerance) == 0,
                     qPrintable(QStringLiteral("link drawn in %1").arg(other.name())));
    }
}

void ResultsLookTest::placeholders_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("heicOnly");
    QTest::addColumn<QString>("completion"); // what the preview area shows after the run
    QTest::addColumn<QString>("fileRow");    // ... after a click on the first file row
    QTest::addColumn<QString>("heicOutput"); // ... after a click on a HEIC output
    QTest::newRow("English 1") << 0 << 1.0f << false << ":/images/96-DPI/preview1en.png"
                               << ":/images/96-DPI/previewen.png"
                               << ":/images/96-DPI/notSupporteden100.png";
    QTest::newRow("German 1.25") << 1 << 1.25f << false << ":/images/120-DPI/preview1de.png"
                                 << ":/images/120-DPI/previewde.png"
                                 << ":/images/120-DPI/notSupportedde125.png";
    QTest::newRow("Korean 1.5") << 7 << 1.5f << false << ":/images/Korean/144-DPI/preview1ko.png"
                                << ":/images/Korean/144-DPI/previewko.png"
                                << ":/images/Korean/144-DPI/notSupportedko100.png";
    QTest::newRow("Japanese 1.25") << 5 << 1.25f << false << ":/images/120-DPI/preview1ja.png"
                                   << ":/images/120-DPI/previewja.png"
                                   << ":/images/120-DPI/notSupportedja100.png";
    QTest::newRow("Chinese 1.5") << 6 << 1.5f << false << ":/images/144-DPI/preview1cn.png"
                                 << ":/images/144-DPI/previewcn.png"
                                 << ":/images/144-DPI/notSupportedcn100.png";
    QTest::newRow("Hindi 3") << 10 << 3.0f << false << ":/images/144-DPI/preview1hi.png"
                             << ":/images/144-DPI/previewhi.png"
                             << ":/images/144-DPI/notSupportedhi150.png";
    QTest::newRow("English 1, HEIC only") << 0 << 1.0f << true << ":/images/96-DPI/notSupporteden100.png"
                                          << ":/images/96-DPI/notSupporteden100.png"
                                          << ":/images/96-DPI/notSupporteden100.png";
    QTest::newRow("German 1.5, HEIC only") << 1 << 1.5f << true << ":/images/144-DPI/notSupportedde150.png"
                                           << ":/images/144-DPI/notSupportedde150.png"
                                           << ":/images/144-DPI/notSupportedde150.png";
}

// The placeholder shown is the picture the language and factor name, and that picture exists: a missing
// one would leave the preview area blank.
void ResultsLookTest::placeholders() {
    QFETCH(int, language);
    QFETCH(float, factor);
    QFETCH(bool, heicOnly);
    QFETCH(QString, completion);
    QFETCH(QString, fileRow);
    QFETCH(QString, heicOutput);
    if (QImageReader::supportedImageFormats().contains("heic"))
        QSKIP("a HEIF image plugin draws HEIC outputs");
    const auto w = makeWindow(language, factor);
    QVERIFY(w);
    m_shotName = QStringLiteral("results-%1-%2%3")
                     .arg(QLatin1String(kLanguageNames[language]))
                     .arg(double(factor))
                     .arg(heicOnly ? QStringLiteral("-heic") : QString());
    QStringList files{fixture("ph/broken.heic", QByteArray(3000, 'h'))};
    if (!heicOnly)
        files.prepend(fixture("ph/photo.jpg", jpegtest::qtJpeg(64, 48)));
    QVERIFY(runBatch(*w, files));
    const auto shows = [&w](const QString& expected) {
        const QImage picture(expected);
        return !picture.isNull() && w->Preview_Label->isVisibleTo(w.get()) &&
               Comparable(w->Preview_Label->pixmap(Qt::ReturnByValue).toImage()) == Comparable(picture);
    };
    QVERIFY2(shows(completion), qPrintable(completion));
    Snapshot(w.get(), m_shotName);

    MyTreeWidget* tree = repairTree(*w);
    w->OnItemClicked(tree->topLevelItem(0), 0);
    QVERIFY2(shows(fileRow), qPrintable(fileRow));
    QTreeWidgetItem* heicRow = tree->topLevelItem(tree->topLevelItemCount() - 1);

    // A rebuilt HEIC file in the work folder, as a HEIC run lists it: without a HEIF image plugin the
    // window cannot draw it.
    const QString rebuilt = g_data.m_strTempRepairedPath + QStringLiteral("/HEIC_Repaired/broken.heic");
    QVERIFY(QDir().mkpath(QFileInfo(rebuilt).absolutePath()));
    QVERIFY(QFile::copy(testsupport::sharedTestData(QStringLiteral("libheif/example.heic")), rebuilt));
    lumivex::RepairOutput output;
    output.relativePath = QStringLiteral("HEIC_Repaired/broken.heic");
    output.kind = lumivex::FileKind::Heic;
    w->OnAddOutputRow(RowIdOf(heicRow),
                      lumivex::runs::planOutputRows({output}, lumivex::FileKind::Heic).first(), true);
    w->OnItemClicked(heicRow->child(0), 0);
    QVERIFY2(shows(heicOutput), qPrintable(heicOutput));
}

void ResultsLookTest::removeAfterBack_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("factor");
    QTest::newRow("English 1") << 0 << 1.0f;
    QTest::newRow("German 1.5") << 1 << 1.5f;
    QTest::newRow("Korean 1.5") << 7 << 1.5f;
}

// The run hides the list's buttons; Back brings the list back with every one of them usable.
void ResultsLookTest::removeAfterBack() {
    QFETCH(int, language);
    QFETCH(float, factor);
    const auto w = makeWindow(language, factor);
    QVERIFY(w);
    m_shotName =
        QStringLiteral("back-%1-%2").arg(QLatin1String(kLanguageNames[language])).arg(double(factor));
    Snapshot(w.get(), m_shotName + QStringLiteral("-start"));
    QVERIFY(runBatch(*w, {fixture("back/a.jpg", jpegtest::qtJpeg(64, 48)),
                          fixture("back/b.jpg", jpegtest::qtJpeg(48, 64))}));
    Snapshot(w.get(), m_shotName + QStringLiteral("-results"));

    QTimer::singleShot(0, [] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* back = qobject_cast<BackApplicationDlg*>(QApplication::activeModalWidget());
        QVERIFY(back);
        back->YesBtn->click();
    });
    w->BackBtn->click();
    QVERIFY(w->frame->isVisible());
    auto* list = w->findChild<MyTreeWidget*>(QStringLiteral("m_pFileList"));
    QCOMPARE(list->topLevelItemCount(), 2);
    Snapshot(w.get(), m_shotName + QStringLiteral("-after-back"));
    for (QPushButton* button : {w->AddFilesBtnN, w->RemovFileBtnN, w->StartRepairFilesBtnN}) {
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    }
    list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QTest::mouseClick(w->RemovFileBtnN, Qt::LeftButton);
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("b.jpg"));
}

void ResultsLookTest::reasonTooltipIsAParagraph_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("fontPixels"); // the tooltip font's size; 0: as it is
    for (int language = 0; language < 11; ++language)
        QTest::newRow(kLanguageNames[language]) << language << 0;
    // Large enough that Qt's own layout would be wider than half the 800 pixels of the offscreen screen.
    for (int language : {1, 5, 10})
        QTest::newRow(qPrintable(QStringLiteral("%1, tooltip font of 28 px").arg(kLanguageNames[language])))
            << language << 28;
}

// The longest reason a row gives, in every language, is a paragraph on its tooltip: wrapped, no wider
// than half the screen and inside it, shown from the row as from its link, and dark on light from both, in
// the same colours, with a contrast that reads.
void ResultsLookTest::reasonTooltipIsAParagraph() {
    QFETCH(int, language);
    QFETCH(int, fontPixels);
    const QFont usualFont = QToolTip::font();
    const auto restoreFont = qScopeGuard([&] { QToolTip::setFont(usualFont); });
    if (fontPixels > 0) {
        QFont large = usualFont;
        large.setPixelSize(fontPixels);
        QToolTip::setFont(large);
    }
    // Shown at once, not faded in.
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    const auto w = makeWindow(language, 1.0f);
    QVERIFY(w);
    const QByteArray tableGone = jpegtest::firstDhtGone(jpegtest::optimizedJpeg(jpegtest::testImage(40, 30)));
    QVERIFY(runBatch(*w, {fixture("reason/table-gone.jpg", tableGone)}));
    QTreeWidgetItem* row = repairTree(*w)->topLevelItem(0);
    QCOMPARE(row->text(RepairTreeColumn::Status), QString::number(uint(RowStatus::Failed)));
    const QString reason = QCoreApplication::translate(
        "BrowseRepairDlg",
        "Not repaired: the photo's image data needs a Huffman table that the file does not "
        "hold, and the standard one does not fit. A sample photo from the same camera may "
        "help.");
    QVERIFY(language == 0 || !reason.startsWith(QStringLiteral("Not repaired")));
    const QString tooltip = row->toolTip(RepairTreeColumn::Name);
    QVERIFY2(Qt::mightBeRichText(tooltip), qPrintable(tooltip));
    QCOMPARE(testsupport::tooltipWords(tooltip), reason);

    MyTreeWidget* tree = repairTree(*w);
    auto* link = qobject_cast<QPushButton*>(tree->itemWidget(row, RepairTreeColumn::Type));
    QVERIFY(link);
    QCOMPARE(link->toolTip(), tooltip);
    const QRect rowRect = tree->visualItemRect(row);
    const QList<QPair<QWidget*, QPoint>> places{
        {tree->viewport(), QPoint(rowRect.left() + 10, rowRect.center().y())}, {link, link->rect().center()}};
    const QRect screen = w->screen()->availableGeometry();
    QList<TipColours> seen;
    for (const auto& place : places) {
        QHelpEvent help(QEvent::ToolTip, place.second, place.first->mapToGlobal(place.second));
        QApplication::sendEvent(place.first, &help);
        QLabel* tip = ShownTip();
        QVERIFY(tip);
        QCOMPARE(tip->text(), tooltip);
        const QRect shown = tip->geometry();
        QVERIFY2(tip->wordWrap() && shown.height() > 2 * tip->fontMetrics().lineSpacing(),
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY2(shown.width() <= screen.width() / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(shown.width()).arg(screen.width())));
        QVERIFY(w->screen()->geometry().contains(shown));
        const TipColours colours = ColoursOf(tip);
        const QString painted = QStringLiteral("%1 on %2, a contrast of %3")
                                    .arg(QColor(colours.text).name(), QColor(colours.ground).name())
                                    .arg(Contrast(colours.text, colours.ground), 0, 'f', 1);
        QVERIFY2(Luminance(colours.ground) > Luminance(colours.text), qPrintable(painted));
        QVERIFY2(Contrast(colours.text, colours.ground) >= 4.5, qPrintable(painted));
        seen << colours;
        ScreenSnapshot(tip, QStringLiteral("reason-%1-%2-%3")
                                .arg(QLatin1String(kLanguageNames[language]))
                                .arg(fontPixels)
                                .arg(place.first == link ? QStringLiteral("link") : QStringLiteral("row")));
        QToolTip::hideText();
    }
    QCOMPARE(seen.size(), 2);
    QCOMPARE(QColor(seen[1].ground), QColor(seen[0].ground));
    QCOMPARE(QColor(seen[1].text), QColor(seen[0].text));
}

QTEST_MAIN(ResultsLookTest)
#include "tst_resultslook.moc"
