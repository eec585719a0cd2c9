/*
 * Tells the person that a newer version exists and leads on to the download window. The
 * constructor builds its sentence from the global update flags, so the check must have set them
 * before the window is created. Update hides this window and opens a QDownloadApp in its place;
 * Cancel deletes the version text and closes.
 */
#include "update/QShowUpdate.h"

#include "app/GlobalData.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/WindowDragging.h"
#include "layout/ScaledGeometry.h"
#include "update/QDownloadApp.h"
#include "update/UpdateState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPalette>

namespace {

// Width of the strip the window is dragged by, in design units.
constexpr int kStripWidth = 491;

} // namespace

// Sets the color for all three groups, so the background does not change when the window loses
// focus or is disabled.
void ApplyUpdateWindowPalette(QWidget* window) {
    QPalette palette = window->palette();
    const QColor background(254, 254, 254);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Window, background);
    }
    window->setPalette(palette);
}

QShowUpdate::QShowUpdate(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    ApplyLanguageLayout();
    ApplyUpdateWindowPalette(this);
    // The text box departs from the window's shared palette: pure white while usable, gray when
    // disabled.
    QPalette text = textEdit->palette();
    text.setColor(QPalette::Active, QPalette::Base, Qt::white);
    text.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    text.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    textEdit->setPalette(text);
    const QString set = ImageSetFolder(g_data.m_fDpiScale);
    if (!set.isEmpty())
        label_2->setPixmap(QPixmap(set + QStringLiteral("img_SoftwareUpdate.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(tr("Corvane Lumivex "));
    UpdateButton->setEnabled(true);
    connect(UpdateButton, &QPushButton::clicked, this, &QShowUpdate::DownloadApp);
    connect(CancelButton, &QPushButton::clicked, this, &QShowUpdate::CancelDownload);
    SetUpdateMessage();
}

// Italian labels get other button places: Update grows from 91 to 100 units and starts at 265
// instead of 276, and Cancel moves from 384 to 372 to stay clear of it.
void QShowUpdate::ApplyLanguageLayout() {
    using namespace lang;
    ApplyDialogLayout(this, 491, 366,
                      {{label, {160, 35, 321, 41}},
                       {textEdit, {153, 90, 322, 162}},
                       {label_2, {0, 3, 493, 370}},
                       {UpdateButton, ForLanguage({276, 315, 91, 31}, {{IT, {265, 315, 100, 31}}})},
                       {CancelButton, ForLanguage({384, 315, 91, 31}, {{IT, {372, 315, 91, 31}}})},
                       {label_4, ForLanguage({27, 314, 165, 35}, {{BR, {27, 314, 205, 35}}})}});
}

// One sentence: the major release when a line announced one, else the minor update, each quoting the
// version of the line that set its flag.
void QShowUpdate::SetUpdateMessage() {
    // With the major flag set and version 5.0, the text reads "A new major release 5.0 is
    // available. Click Update to proceed further." With neither flag set nothing is added.
    // append() keeps earlier text, so a second call adds a second sentence.
    QString sentence;
    if (g_bMajorUpdate)
        sentence = tr("A new major release ") + g_strMajorVersion;
    else if (g_bMinorUpdate)
        sentence = tr("A new minor update ") + g_strMinorVersion;
    else
        return;
    sentence += tr(" is available. Click Update to proceed further.") + QLatin1Char('\n');
    textEdit->append(sentence);
}

// Takes the geometry before hiding, then centers the new window on that area. The download already
// begins in the QDownloadApp constructor, before show(). This window is only hidden because it is
// the parent, and deleting it would delete the download window too.
void QShowUpdate::DownloadApp() {
    const QRect area = geometry();
    hide();
    m_pDownloadApp = new QDownloadApp(this);
    CenterWidgetInRect(m_pDownloadApp, area);
    m_pDownloadApp->show();
}

// Removes the version text and, when that leaves it empty, the check's own folder; nothing recursive.
void QShowUpdate::CancelDownload() {
    if (!g_strUpdateTextPath.isEmpty() && QFileInfo(g_strUpdateTextPath).isFile()) {
        QFile::remove(g_strUpdateTextPath);
        QDir().rmdir(QFileInfo(g_strUpdateTextPath).absolutePath());
    }
    close();
}

// m_ptDragOffset is passed to the press and the move helper alike and ties the two together.
void QShowUpdate::mousePressEvent(QMouseEvent* event) {
    dragging::TitleStripPress(this, event, kStripWidth, m_ptDragOffset);
    QDialog::mousePressEvent(event);
}

void QShowUpdate::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    dragging::TitleStripMove(this, event, m_ptDragOffset);
}

void QShowUpdate::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    dragging::TitleStripRelease();
}

// Escape must not close the window, and no key triggers a default button.
void QShowUpdate::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void QShowUpdate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // Set again after retranslateUi(), which can put back the title stored in the form.
        setWindowTitle(tr("Corvane Lumivex "));
        ApplyLanguageLayout();
    }
    QDialog::changeEvent(event);
}
