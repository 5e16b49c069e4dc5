/*
 * Runs one of up to eleven checks or calculations on the result of an object query, chosen from a
 * list in a modal dialog. PrepareNode reads the database and its definitions from the current tree
 * node and decides which methods are on offer; choosing a row then shows that method's panel and
 * fills its lists. ButtonExecuteClick checks the input, asks the node for its executed query and
 * hands both to the class that does the work. Search and replace and the layer queries go through
 * helpers of their own, which end in a protocol. The table, field and definitions picked along the
 * way are shared through members, so PrepareNode has to succeed before anything can run.
 */
#include "ui/queries/TMethClassAndCalc.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/queries/methods/LayerQueryRun.h"
#include "ui/queries/methods/QueryMethods.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* CalcButton(QWidget* Parent, const char* Name, qint32 TextID)
{
    auto* b = new QPushButton(GetResString(TextID), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

// Returns the pointer it was given with its own type kept, so a widget can be created, named and
// assigned to a typed member in one expression.
template <class W>
W* CalcNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QLabel* CalcText(QWidget* Parent, const QString& Content, const char* Name)
{
    auto* l = CalcNamed(new QLabel(Content, Parent), Name);
    l->setWordWrap(true);
    return l;
}

// The text between "[" and "]"; empty without brackets.
QString CalcBracket(const QString& Entry)
{
    // The last pair of brackets counts, because the key stands at the end of an entry and the
    // readable text before it may hold brackets too: "Depth [m] [TOP]" gives "TOP". With "a] [b"
    // the closing bracket comes before the opening one and the result is empty.
    const qsizetype open = Entry.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Entry.lastIndexOf(QLatin1Char(']'));
    return open >= 0 && close > open ? Entry.mid(open + 1, close - open - 1) : QString();
}

// Joins a resource text and the current time in the short format of the user's locale, so groups
// made by different runs can be told apart by name.
QString CalcStampedName(quint32 ResID)
{
    return GetResString(ResID) + QLatin1Char(' ') +
           QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// Makes an empty group query that the caller fills through a method class. It belongs to no tree
// node until StoreQuery is called with it, so a run without findings simply lets it go.
QuarvoPtr<TYClass_YQQuery> CalcNewGroup(const QString& Name)
{
    QuarvoPtr<TYClass_YQQuery> group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    group->SetQueryResultType(yqqrt_loc);
    group->SetQueryExecuteType(yqqet_group);
    group->SetQueryName(Name);
    return group;
}

// Does nothing when no protocol handler has been set in the UI bridge, so the calculations can
// finish without one.
void CalcShowProtocol(const QStringList& Lines, quint32 Caption)
{
    if (QuarvoUIBridge().UIOnShowProtokoll)
        QuarvoUIBridge().UIOnShowProtokoll(Lines, GetResString(Caption), GetResString(1653));
}

}  // namespace

// The order of the list is the order of the rows in the dialog and differs from the numeric order.
// With all three flags set it is 0, 1, 2, 9, 4, 5, 6, 7, 8, 3, 10; with none set it is 0, 1, 2,
// 10. The numbers themselves are fixed keys: the texts, captions, panels and the execution all
// switch on them.
QList<int> DataChecksMethodNumbers(bool CalculatedLayerTables, bool LayerQueryTypes, bool NenObjectType)
{
    QList<int> list{0, 1, 2};
    if (CalculatedLayerTables) list << 9;
    if (LayerQueryTypes) list << 4 << 5 << 6 << 7 << 8;
    if (NenObjectType) list << 3;
    list << 10;
    return list;
}

// Methods 4 to 8 share a prefix, since they are all kinds of layer query. A new method number
// needs a case here, otherwise its row in the list has an empty text.
QString DataChecksMethodText(int Method)
{
    const QString layerQueries = GetResString(4084) + QLatin1Char(' ');
    switch (Method) {
    case 0: return GetResString(1635);
    case 1: return GetResString(6194);
    case 2: return GetResString(6195);
    case 3: return GetResString(2265);
    case 4: return layerQueries + GetResString(4085);
    case 5: return layerQueries + GetResString(4392);
    case 6: return layerQueries + GetResString(4522);
    case 7: return layerQueries + GetResString(4466);
    case 8: return layerQueries + GetResString(4523);
    case 9: return GetResString(5904);
    case 10: return GetResStringColon(2171) + QLatin1Char(' ') + GetResString(3525);
    default: return {};
    }
}

// Adds the closing quote to a text that only has the opening one: 'abc becomes 'abc', while 'abc'
// and abc stay as they are.
QString DataChecksClosedQuote(const QString& Text)
{
    // The size test is needed for a lone quote, which both starts and ends with the same
    // character; without it the text would count as closed. It becomes two quotes instead.
    if (Text.startsWith(QLatin1Char('\'')) && (Text.size() == 1 || !Text.endsWith(QLatin1Char('\''))))
        return Text + QLatin1Char('\'');
    return Text;
}

// Turns a typed date into the stored form in place. On false the text was refused by the field's
// own check and Message is meant for the user, so the caller must stop and not use Text.
bool DataChecksStoredDate(const TYClass_FieldDef& Field, QString& Text, QString& Message)
{
    if (!Field.CheckValue(Text, Message)) return false;
    // The conversion runs on the text as CheckValue leaves it, so it has to stay behind the check.
    Text = DateToDMYStr(OrderedStrToDate(Text));
    return true;
}

// Builds all panels once and leaves the lists that depend on a database empty; PrepareNode fills
// those. The signals are connected at the very end, so nothing done while building reaches a
// handler that expects the other widgets to exist.
TMethClassAndCalc::TMethClassAndCalc(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_CalcSyn;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TMethClassAndCalc"));
    setWindowTitle(GetResString(2542));
    resize(640, 440);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    LBMeth = CalcNamed(new QListWidget(this), "LBMeth");
    LBMeth->setMinimumWidth(240);
    body->addWidget(LBMeth);
    auto* right = new QVBoxLayout;
    LBHelp = CalcText(this, GetResString(2544), "LBHelp");
    right->addWidget(LBHelp);
    Panels = CalcNamed(new QStackedWidget(this), "Panels");
    right->addWidget(Panels, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    PNSyntax = CalcNamed(new QWidget(Panels), "PNSyntax");
    (new QVBoxLayout(PNSyntax))->addWidget(CalcText(PNSyntax, GetResString(2543), "SYLBDesc"));
    PNSyntax->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    PNRepl = CalcNamed(new QWidget(Panels), "PNRepl");
    auto* repl = new QFormLayout(PNRepl);
    RPLBDesc = CalcText(PNRepl, GetResString(2545), "RPLBDesc");
    repl->addRow(RPLBDesc);
    CBTabs = CalcNamed(new QComboBox(PNRepl), "CBTabs");
    repl->addRow(GetResString(1946), CBTabs);
    CBFields = CalcNamed(new QComboBox(PNRepl), "CBFields");
    repl->addRow(GetResString(2178), CBFields);
    EDSearch = CalcNamed(new QLineEdit(PNRepl), "EDSearch");
    repl->addRow(GetResStringColon(1693), EDSearch);
    EdReplace = CalcNamed(new QLineEdit(PNRepl), "EdReplace");
    repl->addRow(GetResStringColon(1694), EdReplace);
    // Host for the mask editor that BuildGeneralDataMask creates for general data. It stays hidden
    // while the two plain line edits are in use, and its minimum size leaves room for the 360 by
    // 90 mask.
    Panel_EditMask = CalcNamed(new QWidget(PNRepl), "Panel_EditMask");
    Panel_EditMask->setMinimumSize(380, 100);
    Panel_EditMask->hide();
    repl->addRow(Panel_EditMask);

    PNNen = CalcNamed(new QWidget(Panels), "PNNen");
    auto* nen = new QVBoxLayout(PNNen);
    nen->addWidget(CalcText(PNNen, GetResString(2547), "LBCalcNen"));
    nen->addWidget(CalcText(PNNen, GetResString(2268), "LBCalcNenOK"));
    nen->addStretch(1);

    PNYLQSingle = CalcNamed(new QWidget(Panels), "PNYLQSingle");
    auto* single = new QFormLayout(PNYLQSingle);
    CBYLQSingleFields = CalcNamed(new QComboBox(PNYLQSingle), "CBYLQSingleFields");
    single->addRow(CBYLQSingleFields);
    auto* codeRow = new QHBoxLayout;
    EdYLQSCode = CalcNamed(new QLineEdit(PNYLQSingle), "EdYLQSCode");
    CalcYLQDict = CalcNamed(new QToolButton(PNYLQSingle), "CalcYLQDict");
    CalcYLQDict->setText(QStringLiteral("..."));
    CalcYLQDict->setToolTip(GetResString(1747));
    CalcYLQDictWild = CalcNamed(new QToolButton(PNYLQSingle), "CalcYLQDictWild");
    CalcYLQDictWild->setText(QStringLiteral("*"));
    CalcYLQDictWild->setToolTip(GetResString(5932));
    codeRow->addWidget(EdYLQSCode, 1);
    codeRow->addWidget(CalcYLQDict);
    codeRow->addWidget(CalcYLQDictWild);
    auto* codeLabel = new QLabel(GetResString(4115), PNYLQSingle);
    QFont bold = codeLabel->font();
    bold.setBold(true);
    codeLabel->setFont(bold);
    single->addRow(codeLabel, codeRow);
    YLQEdSCom = CalcNamed(new QLineEdit(PNYLQSingle), "YLQEdSCom");
    // The same length limit applies to the result name of the stored layer queries further down,
    // as both names end up in RunLayerQuery.
    YLQEdSCom->setMaxLength(DataChecksResultNameLength);
    single->addRow(GetResStringColon(4435), YLQEdSCom);
    CB_YLQLocQ2 = CalcNamed(new QCheckBox(GetResString(4434), PNYLQSingle), "CB_YLQLocQ2");
    CB_YLQLocQ2->setChecked(true);
    single->addRow(CB_YLQLocQ2);

    PNYLQ = CalcNamed(new QWidget(Panels), "PNYLQ");
    auto* ylq = new QFormLayout(PNYLQ);
    COB_YLQ1 = CalcNamed(new QComboBox(PNYLQ), "COB_YLQ1");
    ylq->addRow(GetResStringColon(4084), COB_YLQ1);
    LB_YLQ2 = CalcNamed(new QLabel(PNYLQ), "LB_YLQ2");
    COB_YLQ2 = CalcNamed(new QComboBox(PNYLQ), "COB_YLQ2");
    ylq->addRow(LB_YLQ2, COB_YLQ2);
    ED_YLQ1 = CalcNamed(new QLineEdit(PNYLQ), "ED_YLQ1");
    ED_YLQ1->setMaxLength(DataChecksResultNameLength);
    ylq->addRow(GetResStringColon(4435), ED_YLQ1);
    CB_YLQLocQ1 = CalcNamed(new QCheckBox(GetResString(4434), PNYLQ), "CB_YLQLocQ1");
    ylq->addRow(CB_YLQLocQ1);

    PNHint = CalcNamed(new QWidget(Panels), "PNHint");
    auto* hint = new QVBoxLayout(PNHint);
    hint->addWidget(
        CalcText(PNHint, GetResString(5905) + QStringLiteral("\n\n") + GetResString(5906), "TheHint"));
    hint->addStretch(1);

    PNDataSeq = CalcNamed(new QWidget(Panels), "PNDataSeq");
    auto* seq = new QVBoxLayout(PNDataSeq);
    seq->addWidget(CalcText(PNDataSeq, GetResString(4081), "LBDSCalc"));
    TemplateLV = CalcNamed(new QListWidget(PNDataSeq), "TemplateLV");
    // Sorting means that a row number says nothing about the position of a template in the
    // configuration, which is why each item carries its own index below.
    TemplateLV->setSortingEnabled(true);
    seq->addWidget(TemplateLV, 1);
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        if (const TYClass_DataseqCalculations* templates = config->DataseqCalculations())
            for (int i = 0; i < templates->Count(); ++i) {
                auto* item = new QListWidgetItem(templates->Calculation(i)->GetUserClassName(), TemplateLV);
                // The index into the configured calculations, read back in ButtonExecuteClick. It
                // holds only as long as the configured list keeps its order while the dialog
                // exists.
                item->setData(Qt::UserRole, i);
            }

    // The order in the stack does not matter, because panels are selected by pointer through
    // PanelOf and not by index.
    for (QWidget* p : {PNSyntax, PNRepl, PNNen, PNYLQSingle, PNYLQ, PNHint, PNDataSeq})
        Panels->addWidget(p);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonExecute = CalcButton(this, "ButtonExecute", 6436);
    ButtonExecute->setDefault(true);
    ButtonCancel = CalcButton(this, "ButtonCancel", 1659);
    ButtonHelp = CalcButton(this, "ButtonHelp", 2684);
    buttons->addWidget(ButtonExecute);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    connect(LBMeth, &QListWidget::currentRowChanged, this, [this] { LBMethClick(); });
    connect(CBTabs, &QComboBox::currentIndexChanged, this, [this] { CBTabsClick(); });
    connect(CBFields, &QComboBox::currentIndexChanged, this, [this] { BuildGeneralDataMask(); });
    connect(COB_YLQ1, &QComboBox::currentIndexChanged, this, [this] { COB_YLQ1Change(); });
    connect(CBYLQSingleFields, &QComboBox::currentIndexChanged, this, [this] { CBYLQSingleFieldsChange(); });
    connect(COB_YLQ2, &QComboBox::currentIndexChanged, this, [this] { SetControlStatus(); });
    connect(EdYLQSCode, &QLineEdit::textChanged, this, [this] { SetControlStatus(); });
    connect(TemplateLV, &QListWidget::currentRowChanged, this, [this] { SetControlStatus(); });
    connect(CalcYLQDict, &QToolButton::clicked, this, [this] { CalcYLQDictClick(); });
    connect(CalcYLQDictWild, &QToolButton::clicked, this, [this] { CalcYLQDictWildClick(); });
    connect(ButtonExecute, &QPushButton::clicked, this, [this] { ButtonExecuteClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { close(); });
}

// The smart pointer members are destroyed before the QWidget base deletes the child widgets.
// Freeing here, while everything is alive, keeps the editor from outliving the record and the
// structures it was built on.
TMethClassAndCalc::~TMethClassAndCalc()
{
    FreeGeneralDataMask();
}

// Releases the mask when the form is done, which may be well before the destructor. The second
// call from there finds only null pointers and has no effect.
void TMethClassAndCalc::DoneMethodForm()
{
    FreeGeneralDataMask();
}

// Takes down everything BuildGeneralDataMask made and can be called at any time, also twice in a
// row or before a mask was ever built.
void TMethClassAndCalc::FreeGeneralDataMask()
{
    // The editor goes first: it was given raw pointers to the mask, to the structure and to a
    // record of the work table, so none of them may disappear before it.
    delete MaskEditor.data();
    MaskEditor = nullptr;
    WorkTable.reset();
    SearchMask.reset();
    MaskStructure.reset();
}

namespace {

// Name of the extra column that holds the search text in the work table. It is used to create the
// column, to bind the edit item and to read the value back, so all three must use this constant.
const QString SearchForField = QStringLiteral("$%Searchfor$");

// Positions are stored as 16-bit values, so coordinates have to stay within that range.
void PlaceMaskItem(TYClass_MaskItem_Basic& Item, int Left, int Top, int Width, int Height)
{
    TYClass_MaskItem_Position* p = Item.Position();
    p->SetLeft(qint16(Left));
    p->SetTop(qint16(Top));
    p->SetWidth(qint16(Width));
    p->SetHeight(qint16(Height));
}

}  // namespace

// Chooses between two ways of entering search and replacement text. For method 2 with a field
// found in a table of type 1 it builds a small two-row mask, so the replacement is edited under
// the rules of that field. In every other case the plain line edits are shown. It runs again after
// each change of method, table or field, since the mask is tied to one field.
void TMethClassAndCalc::BuildGeneralDataMask()
{
    // The old mask is dropped even if no new one follows, so ButtonExecuteClick can take an
    // existing MaskEditor as proof that the mask belongs to the current choice.
    FreeGeneralDataMask();
    const bool show = CurrentMethod() == 2;
    const QString field = CalcBracket(CBFields->currentText());
    const TYClass_TableStructure* s = show && Definitions && !TableShort.isEmpty()
                                          ? Definitions->FindDefinitionsCoreStructure(TableShort)
                                          : nullptr;
    const TYClass_FieldDef* def =
        s && s->GetDescription()->Tab_Type() == 1 ? s->FieldDefs()->FindFieldDef(field) : nullptr;
    EDSearch->setVisible(!def);
    EdReplace->setVisible(!def);
    if (auto* form = qobject_cast<QFormLayout*>(PNRepl->layout())) {
        // Hiding the form row also hides its label, which setVisible on the edit alone would leave
        // standing.
        form->setRowVisible(EDSearch, !def);
        form->setRowVisible(EdReplace, !def);
    }
    Panel_EditMask->setVisible(def != nullptr);
    if (!def) return;
    MaskStructure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // Works on a copy, because the next line adds a column and the structure in the definitions is
    // shared with the rest of the program.
    MaskStructure->AssignClass(s);
    MaskStructure->FieldDefs()->AddField(SearchForField, QStringLiteral("C"), quint8(def->Field_Len()), 0);
    WorkTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    WorkTable->TableStructure()->AssignClass(MaskStructure.get());
    // A single empty record is enough: the search text and the replacement are two fields of the
    // same row, and the editor below is bound to it as record 0.
    WorkTable->AppendRecord();
    SearchMask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    SearchMask->SetDescriptor(TableShort);
    SearchMask->SetWidth(360);
    SearchMask->SetHeight(90);
    auto* page = SearchMask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(ystr_english, GetResString(1692));
    // Each row pairs a label text with the column it edits. The second column is the real field,
    // so it keeps its definition from the copied structure.
    const std::pair<quint32, QString> rows[] = {{1693, SearchForField}, {1694, def->Field_Name()}};
    // Rows are 21 high and 30 apart, so they start at 10 and 40 and end at 61, inside the mask
    // height of 90. The edits end at 120 + 220 = 340, inside the width of 360.
    int top = 10;
    for (const auto& [text, name] : rows) {
        auto* label = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
        label->LabelLocalizeStrings()->SetString(ystr_english, GetResStringColon(text));
        PlaceMaskItem(*label, 10, top, 100, 21);
        auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(name);
        // The replacement is checked as the field is: a single code of its
        // dictionary; the search text is free (it may hold "*" and "?").
        edit->SetValidationType(name != SearchForField && def->IsDicField() ? VDictV : VNoV);
        PlaceMaskItem(*edit, 120, top, 220, 21);
        top += 30;
    }
    MaskEditor =
        TQuarvoMaskEditor::CreateQuarvoPanelDS(Panel_EditMask, false, true, SearchMask.get(), TableShort,
                                               WorkTable->GetRecord(0), MaskStructure.get());
}

// Binds the dialog to the current node and rebuilds every list that depends on its database.
// Returns false if the node is no object query or yields no database; the lists are then left as
// they were.
bool TMethClassAndCalc::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(YOMClass());
    if (!node) return false;
    // Cleared first, so that a failed lookup cannot leave the database of an earlier node in
    // place; ButtonExecuteClick refuses to run without one.
    Database = nullptr;
    if (!node->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefs, PrjDefsPool) || !Database) return false;
    Definitions = ObjectTypeDefinitionsOf(*Database);
    GroundDescriptor =
        Definitions ? Definitions->GroundDescription_GetObjectStructureDescriptor() : QString();
    COB_YLQ1->clear();
    if (TSVQ_LayerQueries* cache = QuarvoLayerQueries()) {
        QStringList queries;
        cache->GetLayerQueriesList(queries);
        COB_YLQ1->addItems(queries);
    }
    CBYLQSingleFields->clear();
    if (Definitions) {
        QStringList fields;
        Definitions->GetLayerQueryFields(fields);
        fields.sort(Qt::CaseInsensitive);
        CBYLQSingleFields->addItems(fields);
    }
    const bool calculated = Definitions && Definitions->CountTables(QString(), {2}, true) > 0;
    const bool layerQueries = Definitions && Definitions->HasYLQTypes();
    const bool nen = Definitions && Definitions->FindObjectType(QStringLiteral("NLBSGRCL"));
    // Must be set before the rows are added, because CurrentMethod translates a row through this
    // list. Row n of LBMeth and entry n of Methods always belong together.
    Methods = DataChecksMethodNumbers(calculated, layerQueries, nen);
    // Without the block, clearing and filling would fire LBMethClick while the rows and Methods do
    // not yet match.
    LBMeth->blockSignals(true);
    LBMeth->clear();
    for (int m : Methods)
        LBMeth->addItem(DataChecksMethodText(m));
    LBMeth->blockSignals(false);
    LBMeth->setCurrentRow(0);
    // Called directly so that the panel and its lists are set up for this database without relying
    // on setCurrentRow to report a change.
    LBMethClick();
    return true;
}

// Translates the selected row into a method number: with the methods 0, 1, 2, 10 the fourth row
// (index 3) is method 10. Returns -1 without a selection, which callers have to test before using
// the number as an index.
int TMethClassAndCalc::CurrentMethod() const
{
    const int row = LBMeth->currentRow();
    return row >= 0 && row < Methods.size() ? Methods[row] : -1;
}

// Methods 5 to 8 share one panel through the default case; only its second label and the
// operations offered differ between them.
QWidget* TMethClassAndCalc::PanelOf(int Method) const
{
    switch (Method) {
    case 0: return PNSyntax;
    case 1:
    case 2: return PNRepl;
    case 3: return PNNen;
    case 4: return PNYLQSingle;
    case 9: return PNHint;
    case 10: return PNDataSeq;
    default: return PNYLQ;
    }
}

// Names the kind of operation that a layer query method deals with. Method 5 is the class kind and
// falls into the default case, so the result means something only for methods 5 to 8.
TSVQ_Operation TMethClassAndCalc::KindOf(int Method) const
{
    switch (Method) {
    case 6: return glqo_general;
    case 7: return glqo_abfolge;
    case 8: return glqo_calculation;
    default: return glqo_class;
    }
}

// Sets up the panel of the chosen method. The table list is refilled on each change because
// methods 1 and 2 share the combo boxes but offer different table types.
void TMethClassAndCalc::LBMethClick()
{
    const int method = CurrentMethod();
    if (method < 0) return;
    Panels->setCurrentWidget(PanelOf(method));
    // Indexed by method number, not by row, so it needs one entry for each number from 0 to 10 in
    // numeric order.
    static const quint32 Captions[] = {1635, 1692, 1692, 2265, 4084, 4084, 4084, 4084, 4084, 5904, 3525};
    CurrentCaption = Captions[method];
    if (method == 1 || method == 2) {
        RPLBDesc->setText(GetResString(method == 1 ? 2545 : 6193));
        QStringList tables;
        if (Definitions)
            Definitions->AddTableNames(QString(), tables, false,
                                       method == 1 ? QList<int>{2, 18, 19} : QList<int>{1}, method == 1);
        // Blocked so that filling does not build field lists and masks for passing states. An
        // empty combo box selects its first item while it is being filled, so setting index 0
        // afterwards reports no change and CBTabsClick has to be called by hand.
        CBTabs->blockSignals(true);
        CBTabs->clear();
        CBTabs->addItems(tables);
        CBTabs->blockSignals(false);
        CBTabs->setCurrentIndex(tables.isEmpty() ? -1 : 0);
        CBTabsClick();
    }
    if (method >= 5 && method <= 8) {
        static const quint32 Labels[] = {4392, 4522, 4466, 4523};
        // The table starts at method 5: method 7 takes entry 2, which is 4466.
        LB_YLQ2->setText(GetResStringColon(Labels[method - 5]));
        COB_YLQ1Change();
        ED_YLQ1->clear();
        CB_YLQLocQ1->setChecked(method == 8);
    }
    SetControlStatus();
}

// Splits the chosen table into two names. With a ground descriptor ABC, the entry [ABC:X] gives
// ABC as TableShort, used to find the structure, and ABC:X as TableFull, which search and replace
// in layer data receives. For other tables both names are the same.
void TMethClassAndCalc::CBTabsClick()
{
    const QString bracket = CalcBracket(CBTabs->currentText());
    if (!GroundDescriptor.isEmpty() &&
        bracket.startsWith(GroundDescriptor + QLatin1Char(':'), Qt::CaseInsensitive)) {
        TableShort = GroundDescriptor;
        TableFull = bracket;
    } else {
        TableShort = TableFull = bracket;
    }
    CBFields->clear();
    const TYClass_TableStructure* s = Definitions && !TableShort.isEmpty()
                                          ? Definitions->FindDefinitionsCoreStructure(TableShort)
                                          : nullptr;
    if (!s) {
        BuildGeneralDataMask();
        return;
    }
    const TYClass_FieldDefs* fields = s->FieldDefs();
    // Leaves the leading fields out of the choice. In a table of type 1 these are the first two;
    // elsewhere it is everything up to and including the depth-to field, so with that field at
    // index 3 the list starts at 4. The max below covers a negative start.
    const int first = s->GetDescription()->Tab_Type() == 1 ? 2 : s->GetDepthToFldNr() + 1;
    QStringList entries;
    for (int f = std::max(first, 0); f < fields->Count(); ++f)
        entries << fields->Field(f)->Field_Long() + QStringLiteral(" [") + fields->Field(f)->Field_Name() +
                       QLatin1Char(']');
    entries.sort(Qt::CaseInsensitive);
    // Selecting the first field would otherwise build a mask through the signal and then a second
    // one through the direct call at the end.
    CBFields->blockSignals(true);
    CBFields->addItems(entries);
    CBFields->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    CBFields->blockSignals(false);
    BuildGeneralDataMask();
}

// Refills the operations for the chosen layer query, limited to the kind of the current method.
// The list is emptied first, so without a method from 5 to 8 or without a layer query it stays
// empty and the button is disabled.
void TMethClassAndCalc::COB_YLQ1Change()
{
    const int method = CurrentMethod();
    COB_YLQ2->clear();
    if (method >= 5 && method <= 8 && COB_YLQ1->currentIndex() >= 0)
        if (TSVQ_LayerQueries* cache = QuarvoLayerQueries()) {
            QStringList operations;
            cache->GetOperations(COB_YLQ1->currentText(), KindOf(method), operations, qlcb_all);
            COB_YLQ2->addItems(operations);
        }
    SetControlStatus();
}

void TMethClassAndCalc::CBYLQSingleFieldsChange()
{
    SetControlStatus();
}

// Enables the execute button only if the choices the current method cannot do without are made.
// Methods 0 to 3 and 9 are always enabled; a missing field or result name is dealt with on
// execution.
void TMethClassAndCalc::SetControlStatus()
{
    if (!ButtonExecute) return;
    const int method = CurrentMethod();
    bool enabled = method >= 0;
    if (method >= 5 && method <= 8)
        enabled = COB_YLQ2->currentIndex() >= 0 && !COB_YLQ2->currentText().trimmed().isEmpty();
    else if (method == 4)
        enabled = CBYLQSingleFields->currentIndex() >= 0 && !EdYLQSCode->text().trimmed().isEmpty();
    else if (method == 10)
        enabled = TemplateLV->currentItem() != nullptr;
    ButtonExecute->setEnabled(enabled);
}

// Resolves the bracket key of the chosen field into object type, field and dictionary. The three
// arguments are usable only when it returns true.
bool TMethClassAndCalc::SingleConditionField(QString& ObjectType, QString& Field, QString& Dictionary) const
{
    return Definitions && Definitions->GetLayerQueryFieldDictionary(
                              CalcBracket(CBYLQSingleFields->currentText()), ObjectType, Field, Dictionary);
}

// The dictionary of the chosen single-condition field, a table field's or a
// ground-description variable's alike; null when it has none or it is not
// registered.
IQuarvoDictionary* TMethClassAndCalc::SingleConditionDictionary() const
{
    return Definitions
               ? Definitions->FindLayerQueryFieldDictionary(CalcBracket(CBYLQSingleFields->currentText()))
               : nullptr;
}

void TMethClassAndCalc::CalcYLQDictClick()
{
    IQuarvoDictionary* dictionary = SingleConditionDictionary();
    if (dictionary && QuarvoDictionaryDialogs().AppendDictionaryCode)
        QuarvoDictionaryDialogs().AppendDictionaryCode(dictionary, EdYLQSCode);
}

void TMethClassAndCalc::CalcYLQDictWildClick()
{
    IQuarvoDictionary* dictionary = SingleConditionDictionary();
    if (dictionary && QuarvoDictionaryDialogs().ShowWildcardCodeDlg)
        QuarvoDictionaryDialogs().ShowWildcardCodeDlg(dictionary, EdYLQSCode->text());
}

// Walks up the tree from the current node, starting with the node itself. The first walk ends at
// null if there is no objects node, so the second one begins again from the start. With neither
// kind of node above, the query is not stored.
void TMethClassAndCalc::StoreQuery(TYClass_YQQuery& Query)
{
    // Below the objects node above the query node, else the database's.
    TYOM_Elementar* node = YOMClass();
    TYOM_Elementar* target = node;
    while (target && !dynamic_cast<TYOMDB_Objects*>(target))
        target = target->ParentKnoten();
    if (!target && node) {
        for (target = node; target && !dynamic_cast<TYOMDB_Database*>(target);)
            target = target->ParentKnoten();
    }
    if (target) target->AddObjectsQuery(&Query);
}

// Works in three stages: collect and check the input, get the executed query, run the method.
// Everything that can be refused on input alone comes before the query is requested, so the user
// gets these messages first.
void TMethClassAndCalc::ButtonExecuteClick()
{
    auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(YOMClass());
    const int method = CurrentMethod();
    if (!node || !Database || method < 0) return;
    QString search, replace;
    const QString field = CalcBracket(CBFields->currentText());
    if (method == 2 && MaskEditor && WorkTable) {
        // The syntax check must pass before the edits are posted, and they must be posted before
        // the record is read; otherwise the values below would be those from before the last edit.
        if (field.isEmpty() || !MaskEditor->CheckSyntax(false)) return;
        MaskEditor->PostDataEdit();
        const TYClass_Record* values = WorkTable->GetRecord(0);
        search = values->GetValue(WorkTable->FindFieldIndex(SearchForField));
        replace = values->GetValue(WorkTable->FindFieldIndex(field));
    } else if (method == 1 || method == 2) {
        if (field.isEmpty()) return;
        QString typed = EDSearch->text();
        // Only blanks at the end are dropped; leading ones may be part of what is searched for.
        // The replacement text is not trimmed at all.
        while (!typed.isEmpty() && typed.back().isSpace())
            typed.chop(1);
        // An empty search is refused for layer data only. For general data it is let through, and
        // RunSearchAndReplace asks for confirmation.
        if (method == 1 && typed.isEmpty()) {
            ShowMessageDlgRes(1696, 1635, mtWarning);
            return;
        }
        search = DataChecksClosedQuote(typed);
        replace = DataChecksClosedQuote(EdReplace->text());
    }
    const TYClass_DatabaseProject* project = node->GetProjekt();
    // Tested for all methods alike, with an empty project ID if the node has no project.
    if (Database->PROJECT_IsReadOnly(project ? project->GetProjectID() : QString())) {
        ShowMessageDlgRes(2624, CurrentCaption, mtWarning);
        return;
    }
    QString resultName;
    if (method >= 5 && method <= 8) {
        resultName = ED_YLQ1->text();
        // The execute button does not depend on the name, so an empty one is caught here.
        if (resultName.trimmed().isEmpty()) {
            ShowMessageDlgRes(4431, CurrentCaption, mtWarning);
            return;
        }
    }
    QString singleType, singleField, singleDictionary;
    if (method == 4) {
        if (!SingleConditionField(singleType, singleField, singleDictionary)) return;
        if (EdYLQSCode->text().contains(QLatin1Char(':'))) {
            ShowMessageDlgRes(4449, 1635, mtWarning);
            return;
        }
        resultName = YLQEdSCom->text();
        if (resultName.trimmed().isEmpty()) {
            ShowMessageDlgRes(4431, CurrentCaption, mtWarning);
            return;
        }
    }
    TYClass_YQQuery* query = node->ExecutedObjectQueryNeeded();
    // Ends without a message if there is no result to work on.
    if (!query || !query->IsExecuted()) return;

    switch (method) {
    case 0: {
        // The group collects the faulty objects and must exist before the check. It is added to
        // the tree only if something was found, so a run without faults leaves no empty group
        // behind.
        QuarvoPtr<TYClass_YQQuery> group = CalcNewGroup(CalcStampedName(1859));
        auto check = TY_Quarvo::CreateRoot<TYClass_QueryMethod_ValidateLayerData>();
        const int faulty = check->Execute(*Database, *query, nullptr, *group);
        if (faulty == 0) {
            ShowMessageDlgRes(1642, 2187, mtInformation);
        } else {
            StoreQuery(*group);
            ShowMessageDlgResFmt(2541, {faulty, group->QueryName()}, mtInformation, 2187);
        }
        break;
    }
    case 1:
    case 2: RunSearchAndReplace(*query, method == 2, search, replace); break;
    case 3: {
        auto nen = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcNEN>();
        nen->Execute(*Database, *query);
        // The protocol appears only if there is something to report, with the number of protected
        // objects as its first line. The closing message comes in either case.
        if (!nen->Run.Problems.isEmpty() || nen->Run.Protected > 0) {
            QStringList lines = nen->Run.Problems;
            if (nen->Run.Protected > 0) lines.prepend(GetResStringFmt(2625, {nen->Run.Protected}));
            CalcShowProtocol(lines, 2265);
        }
        ShowMessageDlgRes(2267, 2265, mtInformation);
        break;
    }
    case 9: {
        auto sums = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcLayerSumTables>();
        sums->Execute(*Database, *query);
        ShowMessageDlgRes(2267, 5904, mtInformation);
        break;
    }
    case 10: {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        const TYClass_DataseqCalculations* templates = config ? config->DataseqCalculations() : nullptr;
        const QListWidgetItem* item = TemplateLV->currentItem();
        // Takes the index stored with the item and not the row, as the list is sorted by name.
        const TYClass_DataseqCalculation* chosen =
            templates && item ? templates->Calculation(item->data(Qt::UserRole).toInt()) : nullptr;
        if (!chosen) return;
        auto seq = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcDataSequences>();
        seq->Execute(*Database, *query, *chosen);
        ShowMessageDlgRes(2862, 3525, mtInformation);
        break;
    }
    case 4: {
        auto single = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        single->DictionaryLookup = DictionaryLookup;
        QString code = EdYLQSCode->text();
        while (!code.isEmpty() && code.back().isSpace())
            code.chop(1);
        // Builds the readable condition from the part of the entry before the bracket: for "Colour
        // [COL]" and the code red it reads Colour, the text of 4433 and then 'red'. The bare code
        // is passed separately to MakeSingleClausel.
        const QString condition = CBYLQSingleFields->currentText().section(QLatin1Char('['), 0, 0).trimmed() +
                                  QLatin1Char(' ') + GetResString(4433) + QStringLiteral(" '") + code +
                                  QLatin1Char('\'');
        single->MakeSingleClausel(singleType, QString(), singleField, condition, code, 1, 0, 0xFFFFFF);
        // A single condition has no source file and exactly one class, so the operation is 1 and
        // no problem group is made.
        RunLayerQuery(*query, *single, QString(), glqo_class, 1, LayerQueryRunSingleCondition, false,
                      CB_YLQLocQ2->isChecked(), resultName);
        break;
    }
    default: {
        TSVQ_LayerQueries* cache = QuarvoLayerQueries();
        if (!cache) return;
        // The combo box holds display names, so the file is looked up first; an unknown name gives
        // an empty file and ends the run below.
        const QString file = cache->GetIndexFileName(COB_YLQ1->currentText());
        TYClass_SVQ_LayerQuery* layerQuery = file.isEmpty() ? nullptr : cache->LoadLayerQuery(file);
        bool ok = false;
        // The operation number stands in the brackets of the entry: "Sand [12]" gives 12. Without
        // brackets the text is empty, ok turns false and nothing is run.
        const int operation = CalcBracket(COB_YLQ2->currentText()).toInt(&ok);
        // The operation must also have a name for this kind in the layer query just loaded, which
        // catches an entry that no longer fits the file.
        if (!layerQuery || !ok || layerQuery->GetOperationName(KindOf(method), operation).isEmpty()) return;
        RunLayerQuery(*query, *layerQuery, file, KindOf(method), operation, 0, true, CB_YLQLocQ1->isChecked(),
                      resultName);
        break;
    }
    }
}

// Search and replacement are passed by value because they are rewritten here, into stored dates or
// into the pattern for empty values. GeneralData selects between the general tables (method 2) and
// layer data (method 1).
void TMethClassAndCalc::RunSearchAndReplace(TYClass_YQQuery& Query, bool GeneralData, QString Search,
                                            QString Replace)
{
    const QString field = CalcBracket(CBFields->currentText());
    // A date goes in as the stored form (dd.mm.yyyy), a pattern stays one.
    const TYClass_TableStructure* structure =
        GeneralData && Definitions ? Definitions->FindDefinitionsCoreStructure(TableShort) : nullptr;
    // Stays null for layer data, so the date conversion below applies to general data only.
    const TYClass_FieldDef* def = structure ? structure->FieldDefs()->FindFieldDef(field) : nullptr;
    if (def && def->IsDateField()) {
        const auto stored = [def](QString& Text) {
            QString message;
            if (!DataChecksStoredDate(*def, Text, message)) {
                ShowMessageDlg(message, GetResString(6299), mtWarning);
                return false;
            }
            return true;
        };
        // An empty replacement is allowed and skips the check.
        if (!Replace.isEmpty() && !stored(Replace)) return;
        // A search with "*" or "?" is a pattern and no valid date, so it must go past the
        // conversion or the check would refuse it.
        if (!Search.isEmpty() && !Search.contains(QLatin1Char('*')) && !Search.contains(QLatin1Char('?')) &&
            !stored(Search))
            return;
    }
    // Kept for the protocol before an empty search is replaced by its pattern, but after the date
    // conversion, so the user sees the stored form of a date.
    const QString shownSearch = Search;
    if (Search == QLatin1String("*") || (!GeneralData && Search.trimmed() == QLatin1String("*"))) {
        // Every value of the field in every object: asked in layer data too.
        if (AskMessageDlgRes(6191, 1635, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) !=
            mrYes)
            return;
    } else if (GeneralData && Search.isEmpty()) {
        // No is the default button, so pressing Enter without reading does not start the
        // replacement.
        if (AskMessageDlgRes(6199, 1635, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) !=
            mrYes)
            return;
        // Stands for the empty search from here on: Execute receives this pattern, while the
        // protocol still shows the empty text.
        Search = QStringLiteral("* *");
    }
    auto run = TY_Quarvo::CreateRoot<TYClass_QueryMethod_SearchAndReplace>();
    int protectedCount = 0;
    QStringList changed;
    const int changes = run->Execute(*Database, Query, GeneralData, protectedCount, changed,
                                     GeneralData ? QueryMethodTables({1}) : QueryMethodTables({1, 2, 18, 19}),
                                     Replace, Search, field, GeneralData ? TableShort : TableFull);
    // Reported only if general data really changed; a run without hits does not trigger it.
    if (GeneralData && changes > 0) ObjDataChanged();
    QStringList lines{GetResStringFmt(2188, {changes, shownSearch})};
    if (protectedCount > 0) lines << GetResStringFmt(2625, {protectedCount});
    lines << QString(60, QLatin1Char('_')) << (GeneralData ? QStringLiteral(" ") : QString());
    lines << changed << run->Run.Problems;
    CalcShowProtocol(lines, CurrentCaption);
}

// Common path for single conditions and stored layer queries. Execute does the work; afterwards up
// to two queries are added to the tree, a group of problem objects and a query that leads back to
// the result of this run.
void TMethClassAndCalc::RunLayerQuery(TYClass_YQQuery& Query, TYClass_SVQ_LayerQuery& LayerQuery,
                                      const QString& SourceFile, TSVQ_Operation Kind, int OperationID,
                                      qint64 Option, bool ProblemGroup, bool ObjectQuery,
                                      const QString& ResultName)
{
    // Null when no problem group is wanted, as for a single condition; Execute gets the null
    // pointer and the block after it is skipped.
    QuarvoPtr<TYClass_YQQuery> group = ProblemGroup ? CalcNewGroup(CalcStampedName(4416)) : nullptr;
    auto run = TY_Quarvo::CreateRoot<TYClass_QueryMethod_LayerQuery>();
    // The protocol heading and the result query below both use LastRunID, so they have to be put
    // together after this call.
    const int problems = run->Execute(*Database, Query, LastRunID, Option, ResultName, group.get(),
                                      OperationID, Kind, LayerQuery, SourceFile, PrjDefs, PrjDefsPool);
    QStringList lines{GetResStringFmt(4418, {int(LastRunID)})};
    lines << run->Run.Problems;
    if (group && problems > 0) {
        StoreQuery(*group);
        lines << QString() << GetResStringFmt(4417, {problems, group->QueryName()});
    }
    if (ObjectQuery) {
        QuarvoPtr<TYClass_YQQuery> result = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        result->SetQueryResultType(yqqrt_loc);
        result->SetQueryType(yqyqt_User);
        // The run number makes the name distinct when the same result name is used again: "Sand"
        // in run 17 becomes "Sand [17]". The full name is also kept in a member, while the message
        // below shows the name as typed.
        LastResultQueryName =
            ResultName + QStringLiteral(" [") + QString::number(LastRunID) + QLatin1Char(']');
        result->SetQueryName(LastResultQueryName);
        // Links the query to the stored run by its number. The flag is false only for
        // calculations, which also get a message text of their own below.
        result->InitYLQQuery(qint32(LastRunID), Kind != glqo_calculation);
        StoreQuery(*result);
        lines << QString() << GetResStringFmt(Kind == glqo_calculation ? 4549 : 4432, {ResultName});
    }
    CalcShowProtocol(lines, CurrentCaption);
}
