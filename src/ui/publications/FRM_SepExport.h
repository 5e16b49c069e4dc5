// The SEP1 export in the publication window: single files or a catalogue,
// the target asked before the run, and the closing message.
#pragma once

#include "model/exports/TYClass_PublicationMethodExportSEP.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <span>

struct TQuarvoFrameClass;

class QLabel;
class QRadioButton;

class TYFRM_PublicationMethodExportSEP : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodExportSEP)
public:
    explicit TYFRM_PublicationMethodExportSEP(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodExportSEP() override;

    QLabel* LBHint = nullptr;
    QRadioButton* RBSingleFile = nullptr;
    QRadioButton* RBCatalog = nullptr;

    // The dialogs (the program's unless a test answers).
    std::function<bool(QString& Folder)> SelectFolder;
    std::function<bool(QString& FileName)> SelectCatalogFile;
    std::function<void(const QString& Text)> ShowInformation;

    void BeforeExecute(bool& CanExecute);
    void AfterExecute();

protected:
    void FillEdits() override;

private:
    TYClass_PublicationMethodExportSEP* Method() const;
};

// The frames of the file exports of this library (AGS, SEP1), for the frame
// registry.
std::span<const TQuarvoFrameClass* const> FileExportFrameClasses();
