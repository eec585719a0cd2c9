#pragma once
// The sample-file dialog of an advanced repair: a top-level window without a Qt parent that lives until
// the process ends. Its choices go to the state record (sample path, mode flag, apply-to-all); the main
// window's Repair slot starts the run from them.
#include "ui_ReferenceFileDlg.h"

#include <QDialog>
#include <QPoint>

class ReferenceFileDlg : public QDialog, public Ui::ReferenceFileDlg {
    Q_OBJECT

public:
    // owner is the main window; it is deliberately not the Qt parent.
    ReferenceFileDlg(QWidget* owner, const QString& savedPath);

    // Replaces the native file dialog of Browse (tests drive the dialog without one). The answer is the
    // chosen path, empty when the choice was cancelled.
    using ChooseFileFunction = QString (*)(QWidget* parent, const QString& caption, const QString& folder,
                                           const QString& filter);
    static void SetChooseFileFunction(ChooseFileFunction chooser);

    void ApplyLanguageLayout();
    bool IsInTitleBar(const QPoint& pos) const;

    // Ready for a new choice: path field empty, box unticked and off, Browse on, Repair off, with the
    // Repair button's look (the advanced-repair dialog's Next calls this before each showing).
    void PrepareForChoice();
    // A run is being started from the dialog: no second Browse or Repair until it is shown again.
    void LockForRun();
    // Closes the dialog for a starting run, leaving the choice it made in place.
    void CloseForRun();

public slots:
    void OnBrowseRefrenceFile();
    void OnCancle();
    // Escape and any other close: the choice is dropped as by Cancel.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();
    void DropChoice();

    QPoint m_ptDragOffset;
};
