// The data transfer in the publication window: the target folder, the
// layout and configuration options, the checks before the run and the
// closing message.
#pragma once

#include "model/exports/TYClass_PublicationMethodSendData.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <span>

struct TQuarvoFrameClass;

class QCheckBox;
class QLabel;
class QPushButton;

class TYFRM_PublicationMethodSendData : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodSendData)
public:
    explicit TYFRM_PublicationMethodSendData(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodSendData() override;

    QLabel* lbl_help = nullptr;
    QPushButton* Image_Folder = nullptr;
    QLabel* lbl_FolderName = nullptr;
    QPushButton* btn_OpenFolder = nullptr;
    QCheckBox* cbx_layout = nullptr;
    QCheckBox* cbx_config = nullptr;

    // The dialogs and messages (the program's unless a test answers).
    std::function<bool(QString& Folder)> SelectFolder;
    std::function<void(const QString& Text, const QString& Caption)> ShowWarning;
    std::function<void(const QString& Text)> ShowInformation;
    // The number of the query's results (by default the node's children after its run).
    std::function<int()> QueryResultCount;

    void ChooseFolder();
    void BeforeExecute(bool& CanExecute);
    void AfterExecute();

protected:
    void FillEdits() override;

private:
    TYClass_PublicationMethodSendData* Method() const;
    void ShowFolder();
};

std::span<const TQuarvoFrameClass* const> SendDataFrameClasses();
