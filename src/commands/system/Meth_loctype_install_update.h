// The object-type manager (ident 80): lists the object types of a package
// source (a folder, a zip file or the update server's catalogue) and
// installs the checked ones into the system library folder, or updates the
// one object type it was opened on.
//
// Every installation is the shared installer's (all or nothing per type).
// Packages from a folder or a zip are not signed and may bring queries with
// SQL commands, so the user confirms them as untrusted before anything is
// installed; catalogue packages are verified before they are unpacked. Zips
// and the catalogue are unpacked into private temporary folders that go when
// the window closes.
#pragma once

#include "core/TY_QuarvoTree.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQuarvoHTTPHelper;
class IUpdateServerConfig;

class TLTManager : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TLTManager(QWidget* Parent = nullptr);
    ~TLTManager() override;

    void SetupMethod();
    void CreateHintsAndTags() override;
    // The object-types node (install) or an object-type node (update mode).
    bool PrepareNode() override;
    void DoneMethodForm() override { CleanupMethod(); }
    void CleanupMethod();
    qint32 GetHelpID() const override { return m_DoUpdate ? 2194 : 2980; }
    // The help pictures: mode 1 shows the update texts, the others the install texts.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void BtnEdit_SelDirButtonClick();
    void BtnEdit_SelZipButtonClick();
    void BtnEdit_WebButtonClick() { LoadCatalogue(); }
    // The edits' texts applied (what Enter does in them).
    void ApplySourceFolder(const QString& AFolder);
    void ApplySourceZip(const QString& AZipFile);
    // "ObjectTypesAll.zip" of the update server, verified and unpacked.
    void LoadCatalogue();
    // Installs the checked object types.
    void ButtonOKClick();
    void lbl_InfoClick();

    // ---- State
    QString m_SourceDir;
    TObjectTypeEntries m_SourceColl;
    bool m_DoUpdate = false;
    QString m_UpdDesc;
    bool m_Http = false;
    // The unpacked zips by their file, and the catalogue: all go on close.
    QMap<QString, std::shared_ptr<QTemporaryDir>> m_DelList;
    QuarvoPtr<TYClass_QuarvoTree> QuarvoTree;

    // What the window asks of its surroundings; the program's by default.
    // Whether the user installs from an unsigned source (the question 41008).
    std::function<bool(const QString& ASource)> ConfirmUntrusted;
    std::function<TQuarvoHTTPHelper&()> HTTP;
    const IUpdateServerConfig* ServerConfig = nullptr;

    // ---- Controls
    QLabel* Img_Method = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* lbl_Info = nullptr;
    QLabel* Image_Folder = nullptr;
    QLabel* Image_Zip = nullptr;
    QLabel* Image_Web = nullptr;
    QLineEdit* BtnEdit_SelDir = nullptr;
    QLineEdit* BtnEdit_SelZip = nullptr;
    QLineEdit* BtnEdit_Web = nullptr;
    QWidget* pan_TV = nullptr;
    QTreeWidget* FObjectTypeTree = nullptr;
    QCheckBox* cbx_Layout = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildTree(const QString& AFolder, bool AWeb);
    void NodeCheckChanged(QTreeWidgetItem* AItem);
    QString CatalogueFolder() const;
    bool FInNodeCheck = false;
    std::unique_ptr<TQuarvoHTTPHelper> FOwnHTTP;
};
