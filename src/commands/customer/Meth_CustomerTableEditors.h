// The customer's address and staff editors: the MOSN survey's clients
// ("LX_AUFGEB", ident 8, from the object data editor), the VEKT survey's
// companies with their addresses ("FIRMEN" + "ADRESSEN", ident 76) and its
// staff ("MITARBEITER", ident 75), both from the dictionaries node. One
// design: the table in the record grid, every insert, change and deletion
// written to the database at once, and the database dictionary built from
// the table loaded again when the window closes after a change.
#pragma once

#include "core/TY_Object.h"
#include "data/tables/table/TY_Table.h"
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"
#include "ui/framework/grid/TQuarvoCxGridEvents.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TQuarvoCxGrid;
class TQuarvoCxTableView;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_Record;
class TYDOBASDatabase;

class TMeth_CustomerTableEditor : public TQuarvoMethodForm {
    Q_OBJECT
public:
    // One edited table: its database table, its key and order, the
    // in-memory rows.
    struct TEditedTable {
        QString DBTable;
        QString KeyField;
        QString OrderBy;
        QuarvoPtr<TYClass_Table> Data;
    };

    ~TMeth_CustomerTableEditor() override;

    // The database the window edits (the chosen or the given one).
    virtual TYClass_Database* EditDatabase() const = 0;
    // Checks the tables against the in-memory fields, reads their rows and
    // puts the grid on them in edit mode.
    void OpenTables();
    // The grid's record-post event: a new record gets a free key and is
    // inserted; a changed one is written after "Save changes ?" (No reads
    // it back from the database).
    void RecordPost(TYClass_Table* Table, TYClass_Record* Record, TQuarvoRecord_PostType PostType);
    // The grid's before-delete event.
    virtual bool BeforeDeleteRecord(TYClass_Table* Table, TYClass_Record* Record);
    bool CanDestroyMethod() override;
    void DoneMethodForm() override;

    // The edited tables, the master first.
    const std::vector<TEditedTable>& EditedTables() const { return FTables; }

    TQuarvoCxGrid* EditGrid = nullptr;  // owned by the window
    bool WBChange = false;
    QToolButton* TBtn_TopDS = nullptr;
    QToolButton* TBtn_PrevDS = nullptr;
    QToolButton* TBtn_NextDS = nullptr;
    QToolButton* TBtn_BottomDS = nullptr;
    QToolButton* TBtn_Insert = nullptr;
    QToolButton* TBtn_Delete = nullptr;
    QToolButton* TBtn_Save = nullptr;  // VEKT members only
    QToolButton* TBtn_Search = nullptr;
    QToolButton* TBtn_SearchAgain = nullptr;
    QWidget* PNGrid = nullptr;
    QPushButton* ButtonOK = nullptr;

protected:
    TMeth_CustomerTableEditor(QWidget* Parent, quint32 CaptionResID, const QString& Dictionary,
                              bool SaveButton);
    // The edited tables, the master first.
    std::vector<TEditedTable> FTables;
    const TEditedTable* EditedTableOf(const TYClass_Table* Table) const;
    // The field's text as the database column's value (NULL when empty).
    static QVariant DBValue(const TYClass_Record& Record, int Field);
    // The record read again from the database.
    void ReloadRecord(const TEditedTable& Table, TYClass_Record& Record);
    void DeleteFromDatabase(const TEditedTable& Table, TYClass_Record& Record);
    // After the grid is on its tables: the member's views.
    virtual void SetupViews() {}
    // Whether a command went to the database after this post.
    virtual void NoteChange(bool CommandSent) { WBChange = WBChange || CommandSent; }
    // The inserted key (MOSN keeps it).
    virtual void RecordInserted(const TEditedTable& Table, qint32 Key)
    {
        Q_UNUSED(Table);
        Q_UNUSED(Key);
    }
    QWidget* FEditPage = nullptr;
    quint32 FCaptionResID = 0;
    QString FDictionary;
};

// The VEKT members' first page: the database choice.
class TMeth_VEKT_TableEditor : public TMeth_CustomerTableEditor {
    Q_OBJECT
public:
    TYClass_Database* EditDatabase() const override { return QuellDB; }
    void InitMethodForm() override;
    bool PrepareNode() override;
    bool CanDestroyMethod() override;
    void DoneMethodForm() override;
    void DBListViewClick();
    void BtnDBOkClick();

    TYClass_Database* QuellDB = nullptr;  // not owned
    QWidget* PanHeader = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* PanDBSelect = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoCxTreeList* DBListView = nullptr;
    QPushButton* BtnDBOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    TMeth_VEKT_TableEditor(QWidget* Parent, quint32 CaptionResID, const QString& Dictionary, qint32 Image,
                           quint32 HelpResID, quint32 EditHelpResID, const QStringList& NeededTables);
    void CloseQuellDB();

private:
    qint32 FImage;
    quint32 FHelpResID;
    quint32 FEditHelpResID;
    QStringList FNeededTables;
};

class TMeth_MOSN_Adressen : public TMeth_CustomerTableEditor, public IBasDatabaseTarget {
    Q_OBJECT
public:
    explicit TMeth_MOSN_Adressen(QWidget* Parent = nullptr);
    // The object data editor's database, before the window shows.
    void SetDatabase(TYClass_Database* ADatabase) override { Database = ADatabase; }
    TYClass_Database* EditDatabase() const override { return Database; }
    void InitMethodForm() override;
    bool PrepareNode() override { return true; }
    void InitAfterShow() override;
    bool BeforeDeleteRecord(TYClass_Table* Table, TYClass_Record* Record) override;

    TYClass_Database* Database = nullptr;  // not owned; set by the object data editor
    TYClass_Table* AddTab = nullptr;       // FTables[0]
    QStringList AddedIDs;
    QString SearchStr;

protected:
    void SetupViews() override;
    void RecordInserted(const TEditedTable& Table, qint32 Key) override;
};

class TMeth_VEKT_Adressen : public TMeth_VEKT_TableEditor {
    Q_OBJECT
public:
    explicit TMeth_VEKT_Adressen(QWidget* Parent = nullptr);
    bool BeforeDeleteRecord(TYClass_Table* Table, TYClass_Record* Record) override;

    TYClass_Table* DataFirmen = nullptr;    // FTables[0]
    TYClass_Table* DataAdressen = nullptr;  // FTables[1]
    bool& DataChanged = WBChange;

protected:
    void SetupViews() override;
    // The address member counts every post as a change, also after No.
    void NoteChange(bool CommandSent) override
    {
        Q_UNUSED(CommandSent);
        WBChange = true;
    }
};

class TMeth_VEKT_Mitarbeiter : public TMeth_VEKT_TableEditor {
    Q_OBJECT
public:
    explicit TMeth_VEKT_Mitarbeiter(QWidget* Parent = nullptr);
    TYClass_Table* DataTable = nullptr;  // FTables[0]

protected:
    void SetupViews() override;
};
