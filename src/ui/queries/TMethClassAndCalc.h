// "Data checks and calculations" (ident 35, modal): on an object-query node
// the user picks one query method in LBMeth, fills its few inputs and
// presses "Proceed"; the window checks the inputs, makes sure the query has
// run, runs the method (methods/) and reports by a message, a protocol or a
// new query node. It stays open for further runs.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SV_QTC.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class IDictionaryLookup;
class IQuarvoDictionary;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TQuarvoMaskEditor;
class TYClass_Database;
class TYClass_FieldDef;
class TYClass_Mask;
class TYClass_Table;
class TYClass_TableStructure;
class TYClass_ObjectTypeDefinitions;
class TYClass_PrjDefItem;
class TYClass_PrjDefItems;
class TYClass_SVQ_LayerQuery;
class TYClass_YQQuery;

// The method numbers offered, in the order of the list: 0, 1, 2, then 9
// with calculated layer tables, 4 to 8 with layer-query types, 3 with the
// object type NLBSGRCL, and 10 last.
QList<int> DataChecksMethodNumbers(bool CalculatedLayerTables, bool LayerQueryTypes, bool NenObjectType);
// The list entry of a method number.
QString DataChecksMethodText(int Method);
// A search text or replacement that begins with "'" and does not end with
// it gets the closing "'".
QString DataChecksClosedQuote(const QString& Text);
// A date typed in the user's order as the stored form (dd.mm.yyyy); false
// and the field's message when it is no date of the field.
bool DataChecksStoredDate(const TYClass_FieldDef& Field, QString& Text, QString& Message);
// The longest name of a query result.
inline constexpr int DataChecksResultNameLength = 34;

class TMethClassAndCalc : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethClassAndCalc(QWidget* Parent = nullptr);
    ~TMethClassAndCalc() override;
    bool PrepareNode() override;
    void DoneMethodForm() override;
    void SetControlStatus() override;
    qint32 GetHelpID() const override { return CurrentMethod() == 4 ? 1688 : 155; }

    void LBMethClick();
    void CBTabsClick();
    // Method 2 on general data: a one-page mask over a one-record work
    // table with the text field "$%Searchfor$" beside the chosen field.
    void BuildGeneralDataMask();
    void FreeGeneralDataMask();
    void COB_YLQ1Change();
    void CBYLQSingleFieldsChange();
    void CalcYLQDictClick();
    void CalcYLQDictWildClick();
    void ButtonExecuteClick();

    // The method number of the selected entry; -1 without one.
    int CurrentMethod() const;
    // The shown entries' method numbers, in list order.
    QList<int> Methods;
    quint32 CurrentCaption = 1635;

    TYClass_Database* Database = nullptr;      // not owned
    TYClass_PrjDefItem* PrjDefItem = nullptr;  // not owned
    TYClass_PrjDefItems* PrjDefs = nullptr;    // not owned
    QString PrjDefsPool;
    const TYClass_ObjectTypeDefinitions* Definitions = nullptr;  // not owned
    QString GroundDescriptor;
    // The chosen table (methods 1 and 2): short and full descriptor.
    QString TableShort, TableFull;
    // The dictionaries a single condition decides by; the global
    // registration's loaded ones when null.
    const IDictionaryLookup* DictionaryLookup = nullptr;
    // The last layer-query run (methods 4 to 8) and its result node's name.
    qint64 LastRunID = 0;
    QString LastResultQueryName;

    QListWidget* LBMeth = nullptr;
    QLabel* LBHelp = nullptr;
    QStackedWidget* Panels = nullptr;
    QWidget* PNSyntax = nullptr;
    QWidget* PNRepl = nullptr;
    QLabel* RPLBDesc = nullptr;
    QComboBox* CBTabs = nullptr;
    QComboBox* CBFields = nullptr;
    QLineEdit* EDSearch = nullptr;
    QLineEdit* EdReplace = nullptr;
    QWidget* Panel_EditMask = nullptr;
    QPointer<TQuarvoMaskEditor> MaskEditor;
    QuarvoPtr<TYClass_TableStructure> MaskStructure;
    QuarvoPtr<TYClass_Mask> SearchMask;
    QuarvoPtr<TYClass_Table> WorkTable;
    QWidget* PNNen = nullptr;
    QWidget* PNYLQSingle = nullptr;
    QComboBox* CBYLQSingleFields = nullptr;
    QLineEdit* EdYLQSCode = nullptr;
    QToolButton* CalcYLQDict = nullptr;
    QToolButton* CalcYLQDictWild = nullptr;
    QLineEdit* YLQEdSCom = nullptr;
    QCheckBox* CB_YLQLocQ2 = nullptr;
    QWidget* PNYLQ = nullptr;
    QComboBox* COB_YLQ1 = nullptr;
    QLabel* LB_YLQ2 = nullptr;
    QComboBox* COB_YLQ2 = nullptr;
    QLineEdit* ED_YLQ1 = nullptr;
    QCheckBox* CB_YLQLocQ1 = nullptr;
    QWidget* PNHint = nullptr;
    QWidget* PNDataSeq = nullptr;
    QListWidget* TemplateLV = nullptr;
    QPushButton* ButtonExecute = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    QWidget* PanelOf(int Method) const;
    TSVQ_Operation KindOf(int Method) const;
    // The single-condition field: object type, field and dictionary (a
    // layer variable of the ground description without "." in its bracket).
    bool SingleConditionField(QString& ObjectType, QString& Field, QString& Dictionary) const;
    IQuarvoDictionary* SingleConditionDictionary() const;
    void RunSearchAndReplace(TYClass_YQQuery& Query, bool GeneralData, QString Search, QString Replace);
    void RunLayerQuery(TYClass_YQQuery& Query, TYClass_SVQ_LayerQuery& LayerQuery, const QString& SourceFile,
                       TSVQ_Operation Kind, int OperationID, qint64 Option, bool ProblemGroup,
                       bool ObjectQuery, const QString& ResultName);
    void StoreQuery(TYClass_YQQuery& Query);
};
