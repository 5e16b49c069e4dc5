// The AGS export in the publication window: the configuration file, single
// files, the coding standard, the TRAN row in a record grid and the
// groups of the configuration as a check list; before the run it checks
// the TRAN row and asks for the target.
#pragma once

#include "model/exports/TYClass_PublicationMethodExportAGS.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TQuarvoButtonEdit;
class TQuarvoCxGrid;

class TYFRM_PublicationMethodExportAGS : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodExportAGS)
public:
    explicit TYFRM_PublicationMethodExportAGS(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodExportAGS() override;

    QLabel* LBHelp = nullptr;
    QLabel* LB_AGSExportConfig = nullptr;
    TQuarvoButtonEdit* Edit_AGSConfigFile = nullptr;
    QCheckBox* CBSingleFiles = nullptr;
    QLabel* lbl_DescriptionType = nullptr;
    QComboBox* ddl_DescriptionTypes = nullptr;
    QLabel* lbl_GroupTran = nullptr;
    QWidget* pan_Grid = nullptr;
    TQuarvoCxGrid* Grid = nullptr;
    QCheckBox* cbx_UseBlockList = nullptr;
    QWidget* pan_Tree = nullptr;
    QTreeWidget* GroupTree = nullptr;

    // The description types offered after "First borehole log": the full
    // name shown and the data-source macro put behind the ground-description
    // structure descriptor.
    struct TDescriptionType {
        QString Name;
        QString Macro;
    };
    QList<TDescriptionType> DescriptionTypes;
    // The ground-description structure descriptor of the database.
    QString GroundDescriptionDescriptor;

    // The file dialogs (the program's unless a test answers): the
    // configuration file, the target folder, the target file.
    std::function<bool(QString& FileName)> SelectConfigFile;
    std::function<bool(QString& Folder)> SelectFolder;
    std::function<bool(QString& FileName)> SelectTargetFile;
    // The message of a refused run (a box unless a test answers).
    std::function<void(const QString& Text)> ShowRefusal;

    // The check before the run (the method's OnBeforeExecute).
    void BeforeExecute(bool& CanExecute);
    void FillGroupTree();
    void ConfigFileChanged(const QString& Text);

protected:
    void FillEdits() override;

private:
    TYClass_PublicationMethodExportAGS* Method() const;
    void SetupGrid(TYClass_PublicationMethodExportAGS& M);
    void GroupItemChanged(QTreeWidgetItem* Item);
    bool FFillingTree = false;
};
