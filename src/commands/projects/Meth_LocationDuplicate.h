// The method window that places a copy of one location in the same project
// (ident 43 on an object node), with a check list of the data that come
// along: measurement values, documents, layers (for a SEP3 location its
// layer versions), well design and data sequences. A thin form over
// Meth_LocationDuplicateRules; the copy is the objects access's.
#pragma once

#include "commands/projects/Meth_LocationDuplicateRules.h"
#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_Dictionary;
class TYOMDB_Object;
class TYOMDB_ObjectQuery;

class TMethLocationDuplicate : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationDuplicate(QWidget* Parent = nullptr);
    ~TMethLocationDuplicate() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    qint32 GetHelpID() const override { return 185; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Fills the options list from what the location holds.
    void BuildOptionsList(const TDuplicateFacts& Facts);
    // The ticks of the options list.
    TDuplicateChoice Choice() const;
    // The option node of a row.
    QTreeWidgetItem* OptionNode(TDuplicateOption Option) const;

    TYOMDB_Object* YOMDB_Object = nullptr;  // not owned
    TYClass_Database* Database = nullptr;   // not owned
    bool HasINV = false;
    bool HasADC = false;
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;
    TYClass_Dictionary* FSEP3INTGRPDictionary = nullptr;  // the registration's
    // The node of the copy after OK; null when none was found.
    TYOMDB_Object* NewObjectNode = nullptr;
    // What came after the copy and failed, as told to the user.
    QString LaterFailure;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    TQuarvoCxTreeList* OptionsList = nullptr;
    QTreeWidgetItem* FOptionNodeMES = nullptr;
    QTreeWidgetItem* FOptionNodeADC = nullptr;
    QTreeWidgetItem* FOptionNodeLayers = nullptr;
    QTreeWidgetItem* FOptionNodeWell = nullptr;
    QTreeWidgetItem* FOptionNodeSND = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
};
