// The document-archive picture dialog ("Search document"): the documents of
// the database, project, object or measuring point of the graphic element
// above a picture data source, with their folders; the chosen document's
// name or folder's full name becomes the source's macro, the checked level
// its archive link.
#pragma once

#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <memory>
#include <optional>

class IADCDocumentsOfObject;
class IADCStructureNode;
class QTreeWidget;
class QTreeWidgetItem;
class TQuarvoButton;
class TQuarvoGroupBox;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TYClass_Database;
class TYClass_LoadedQuarvoObject;
class TYClass_PictureDataSource;

// The full name of a folder of the archive's structure as the pictures
// store it: "\" and the path of the folder's names from the structure's
// root, each after "\", and a closing "\" ("\\Documents\Reports\").
QString GrfADCFullFolderName(const QStringList& NamesFromRoot);

class TDlgVarPictADC : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgVarPictADC(QWidget* Parent = nullptr);
    ~TDlgVarPictADC() override;

    // The element's database, object and project; the levels offered, the
    // source's level checked (lowered to what the element has, the source
    // itself unchanged until OK) and its documents shown. ShowLink false
    // hides the level choice. The element is the one above the source unless
    // given: a source made for the dialog alone has no parent.
    void Prepare(TYClass_PictureDataSource* Source, bool ShowLink,
                 TYClass_GraphicElementar* Element = nullptr);
    // The documents of the checked level.
    void ShowDocuments();
    // The selected document's name or folder's full name; empty otherwise.
    QString ChosenText() const;
    // OK (button or double click): with a chosen text writes the source's
    // link and macro and closes; without one does nothing.
    void TryAccept();
    TGraphPictureADCLink CheckedLink() const;

    TQuarvoPanel* PNSel;
    TQuarvoGroupBox* GBADC;
    TQuarvoRadioButton *RBADCDB, *RBADCPrj, *RBADCLoc, *RBADCInv;
    QTreeWidget* ADCTreeView;
    TQuarvoButton *ButtonOK, *ButtonCancel, *ButtonHelp;

private:
    void SetOKEnabling();
    void AddStructure(QTreeWidgetItem* Parent, const IADCStructureNode& Node, const QStringList& Path);

    TYClass_PictureDataSource* FSource = nullptr;  // not owned
    TYClass_GraphicElementar* FElement = nullptr;
    TYClass_Database* FDatabase = nullptr;
    TYClass_LoadedQuarvoObject* FObject = nullptr;
    QString FProjectID;
    QString FProjectName;
    QString FMesINVID;
    std::unique_ptr<IADCDocumentsOfObject> FDocuments;
};

// The dialog centred on Parent; true on OK, the source then changed.
bool ShowVarPictADCDialog(QWidget* Parent, TYClass_PictureDataSource* Source, bool ShowLink,
                          TYClass_GraphicElementar* Element = nullptr);
