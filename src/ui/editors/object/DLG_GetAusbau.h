// The choice of the object whose well design the edited object takes over:
// a database, one of its projects the user may see, and an object of a type
// that can give its well data to the edited one (never the edited object
// itself). The chosen object is loaded without its data sequences; one
// without well data is refused and the dialog stays open.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

class QLabel;
class QPushButton;
class TQuarvoListView;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_QuarvoEditObject;
class TYOMDB_Database;
class TYOM_Elementar;

class TDlgGetAusbau : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Node: the edited object's node, whose tree gives the databases.
    TDlgGetAusbau(QWidget* Parent, TYClass_QuarvoEditObject& Destination, TYOM_Elementar* Node);
    ~TDlgGetAusbau() override;

    // The databases; the one chosen last in this run selected and clicked.
    void FormShow();
    void DBListViewClick();
    void PrjListViewClick();
    void ListObjects();
    // The selected object loaded; closes with OK when it has well data.
    void ButtonOKClick();

    TQuarvoListView* DBListView() const { return FDBListView; }
    TQuarvoListView* PrjListView() const { return FPrjListView; }
    TQuarvoListView* LocListView() const { return FLocListView; }
    QPushButton* ButtonOK() const { return FButtonOK; }

    // The object loaded by OK (null before).
    QuarvoPtr<TYClass_QuarvoEditObject> SourceObject;
    TYClass_QuarvoEditObject& DestinationObject;
    TYOMDB_Database* SourceDB = nullptr;
    TYClass_Database* SourceDatabase = nullptr;
    TYClass_DatabaseProject* SourcePrj = nullptr;

    // What the program run remembers of the last choice.
    static inline QString LastDatabaseCaption;
    static inline QString LastProjectName;

private:
    TYOM_Elementar* FNode;
    QList<TYOMDB_Database*> FDatabases;
    QLabel* FLBText;
    QLabel* FLBDatabase;
    QLabel* LBPrj;
    QLabel* LBObj;
    TQuarvoListView* FDBListView;
    TQuarvoListView* FPrjListView;
    TQuarvoListView* FLocListView;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

// The well design's source: false when the edited object's design may not
// be replaced (measuring points with measurements), the user keeps it, or
// the dialog was cancelled.
bool SelectWellDesignSource(QuarvoPtr<TYClass_QuarvoEditObject>& Source,
                            TYClass_QuarvoEditObject& Destination, TYOM_Elementar* Node);
