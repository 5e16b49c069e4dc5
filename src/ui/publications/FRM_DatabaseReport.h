// The report method in the publication window: the template and the target
// file, one entry per parameter placeholder of the template, the replace
// option; before the run the values are checked, after it the change
// protocol decides whether the report is written.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/publications/TYClass_PublicationMethodCreateDatabaseReport.h"

#include <QList>
#include <functional>
#include <span>

struct TQuarvoFrameClass;

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TYFRM_PublicationMethodCreateDatabaseReport : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodCreateDatabaseReport)
public:
    explicit TYFRM_PublicationMethodCreateDatabaseReport(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodCreateDatabaseReport() override;

    QLabel* lbl_help = nullptr;
    QPushButton* btn_Source = nullptr;
    QLabel* lbl_Source = nullptr;
    QWidget* ParameterPanel = nullptr;
    QList<QLineEdit*> ParameterEdits;
    QPushButton* btn_Target = nullptr;
    QLabel* lbl_Target = nullptr;
    QCheckBox* cbx_Replace = nullptr;

    // The dialogs and messages (the program's unless a test answers).
    std::function<bool(QString& FileName)> SelectTemplate;
    std::function<bool(QString& FileName)> SelectTarget;
    std::function<void(const QString& Text)> ShowError;
    std::function<void(const QString& Text)> ShowInformation;
    // The protocol dialog: true when the user lets the report be written.
    std::function<bool(TYClass_ODTChangeProtocols* Protocols, bool Cancelled)> ShowProtocol;

    void ChooseTemplate();
    void ChooseTarget();
    void BeforeExecute(bool& CanExecute);
    void AfterExecute();

protected:
    void FillEdits() override;

private:
    TYClass_PublicationMethodCreateDatabaseReport* Method() const;
    void RebuildParameters();
};

std::span<const TQuarvoFrameClass* const> DatabaseReportFrameClasses();
