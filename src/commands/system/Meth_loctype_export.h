// The object-type export (ident 83): the checked installed object types as a
// package zip that the object-type manager installs elsewhere. The archive
// always holds the unit systems the types use ("ZAVAZEVEDEDIRIDEVA.SYS") and,
// when asked, the standard layouts; it is packed from a private temporary
// folder that is gone when the export ends.
#pragma once

#include "core/TY_QuarvoTree.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Installs each type from the system library folder into AFolder in export
// mode (empty containers, no standard layouts) and packs AFolder into
// AZipFile, entries relative to it, encrypted when APassword is not empty.
void ExportObjectTypesToFolder(const QStringList& ADescriptors, const QString& AFolder,
                               const QString& AZipFile, const QString& APassword);

class TLTExport : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TLTExport(QWidget* Parent = nullptr);
    ~TLTExport() override;

    void SetupMethod();
    void CleanupMethod();
    void DoneMethodForm() override { CleanupMethod(); }
    void CreateHintsAndTags() override;
    // The object-types node, or an object-type node whose type comes checked.
    bool PrepareNode() override;
    void InitAfterShow() override;
    qint32 GetHelpID() const override { return 7142; }

    void img_ZipClick();
    void lbl_FileNameClick() { img_ZipClick(); }
    // Takes the name (when not empty) and refreshes the buttons.
    void ChooseFile(const QString& AFileName);
    void TVClick() { RefreshButtons(); }
    void btn_OpenFolderClick();
    void ButtonOKClick();

    QString m_SourceDesc;
    QString m_FileName;
    QString m_ZipPassword;
    TObjectTypeEntries m_SourceColl;
    QuarvoPtr<TYClass_QuarvoTree> QuarvoTree;

    QLabel* Img_Method = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBArten = nullptr;
    QTreeWidget* TV = nullptr;
    QLabel* img_Zip = nullptr;
    QLabel* lbl_FileName = nullptr;
    QPushButton* btn_OpenFolder = nullptr;
    QWidget* pan_Password = nullptr;
    QLabel* lbl_Top2 = nullptr;
    QCheckBox* cbx_ZipPassword = nullptr;
    QLineEdit* tbx_ZipPassword = nullptr;
    QLabel* lbl_Top3 = nullptr;
    QCheckBox* cbx_LayoutDir = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void RefreshButtons();
};
