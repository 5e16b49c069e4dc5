/*
 * Shows the variables of an object type as table rows in an editable grid and writes edits back to
 * the collection. Binding an object runs Build, which discards the previous grid, creates and
 * fills a new table and opens it for editing. With handlers, a posted row, a delete or a move ends
 * in WriteBack, which rebuilds the collection from the table; without handlers a post stays in the
 * table. A record's QuarvoTag links its row to a variable, so the translation frame has to be
 * released before a rebuild. A second, read-only frame displays a single variable.
 */
#include "ui/model/FRM_ObjectTypeVars.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/model/FRM_LocalizeStrings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_ObjectTypeVars)
QUARVO_FRAME_IMPL(TYFRM_ObjectTypeVarsCompare)
QUARVO_FRAME_IMPL(TYFRM_ObjectTypeVar)

namespace {

// The variable values in the field order of "LOCVARS".
const QList<quint8> kVarIdents{1, 2, 3, 4, 6};
// Both constants are field indexes in a record, not grid columns: the type is field 2 but stands
// in the first column, the language is field 4 but stands in the fourth.
constexpr int kFieldType = 2;
constexpr int kFieldLanguage = 4;

struct TVarType {
    int Code;
    const char* Text;
};
// The order here is the order offered to the user and does not follow the codes: the override
// variants 18, 24, 25, 28 and 29 sit next to 15, ahead of 16. Look entries up by Code, never by
// position.
constexpr TVarType kVarTypes[] = {
    {1, "Berechneter Parameter für Schichtdaten"},
    {2, "Berechneter Text aus Schichtsignatur"},
    {3, "Berechneter System-Parameter"},
    {4, "Berechneter Parameter für Probendaten"},
    {5, "Log: Standard-Klartext"},
    {6, "Log: Standard-Normtext"},
    {7, "Well: Standard-Bohrlochtext"},
    {8, "Well: Standard-Verfüllungstext"},
    {9, "Well: Standard-Rohretext"},
    {10, "Well: Standard-Sondereinbautentext"},
    {11, "Well: Standard-Filtertext"},
    {12, "Berechneter Parameter für Rohre"},
    {13, "Variablen für AutoBuild von DadoRivu"},
    {14, "Log: Standard-Kodierungstext"},
    {15, "Makros MIT Überschreiben von Datenfeldinhalten"},
    {18, "Formeln MIT Überschreiben von Datenfeldinhalten"},
    {24, "Makros OHNE Überschreiben von Datenfeldinhalten"},
    {25, "Formeln OHNE Überschreiben von Datenfeldinhalten"},
    {28, "Makros GENERELLES Überschreiben von Datenfeldinhalten"},
    {29, "Formeln GENERELLES Überschreiben von Datenfeldinhalten"},
    {16, "Feld-Reihenfolge im Datengitter"},
    {17, "Maske abhängig von Datenfeldinhalten"},
    {19, "Statuszeile im Messwerteditor für Messpunktzuordnung LOC"},
    {20, "Statuszeile im Messwerteditor für Messpunktzuordnung FIL"},
    {21, "Statuszeile im Messwerteditor für Messpunktzuordnung PRB"},
    {22, "Interne Laufzeitvariable für Translate"},
    {23, "Messprogramm für Lokation"},
    {27, "SQL-Order für eine LOC-Tabelle"},
    {30, "Aktion bei Feldänderung"},
};

// Field values are text and may carry padding, hence the trim before the conversion. A null
// record, an empty field or text that is no number gives 0, which is no listed code, so such a row
// is neither bold nor open for a language.
int RecordVarType(const TYClass_Record* Record)
{
    return Record ? Record->GetValue(kFieldType).trimmed().toInt() : 0;
}

TYClass_DictionaryRegistration* Registration()
{
    return QuarvoGlobalDictionaryRegistration();
}

}  // namespace

QStringList ObjectTypeVarTypeLines()
{
    QStringList lines;
    // The texts contain umlauts, so they are decoded as UTF-8. The first line becomes "1", a tab
    // and "Berechneter Parameter für Schichtdaten".
    for (const TVarType& t : kVarTypes)
        lines << QString::number(t.Code) + u'\t' + QString::fromUtf8(t.Text);
    return lines;
}

// Matches the codes whose texts in kVarTypes start with "Log:" or "Well:". Code 14 is apart from
// the others: 11 gives true, 12 and 13 false, 14 true.
bool ObjectTypeVarTakesLanguage(int VarType)
{
    return (VarType >= 5 && VarType <= 11) || VarType == 14;
}

TYFRM_ObjectTypeVars::TYFRM_ObjectTypeVars(QWidget* Parent) : TYFRM_ObjectTypeVars(true, Parent) {}

// Creates just the fixed widgets. The grid and its table depend on the bound object and come
// later, in Build.
TYFRM_ObjectTypeVars::TYFRM_ObjectTypeVars(bool WithHandlers, QWidget* Parent)
    : TY3PropertyFrame(Parent), FWithHandlers(WithHandlers)
{
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("pan_Client"));
    auto* clientLayout = new QVBoxLayout(FClient);
    clientLayout->setContentsMargins(6, 6, 6, 6);
    top->addWidget(FClient, 1);
    auto* buttons = new QVBoxLayout;
    const auto button = [&](const char* Name, int Image) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setIcon(QuarvoImages(qil_PropertiesMasked).Icon(Image));
        // The comparison variant gets the same buttons, but hidden. A child that was hidden
        // explicitly stays hidden when its parent is shown.
        b->setVisible(FWithHandlers);
        buttons->addWidget(b);
        return b;
    };
    spd_Delete = button("spd_Delete", 1);
    spd_MoveUp = button("spd_MoveUp", 10);
    spd_MoveDown = button("spd_MoveDown", 11);
    buttons->addStretch(1);
    top->addLayout(buttons);
    layout->addLayout(top, 3);
    grp_Localize = new QGroupBox(GetResString(1880), this);
    grp_Localize->setObjectName(QStringLiteral("grp_Localize"));
    auto* groupLayout = new QVBoxLayout(grp_Localize);
    pan_Localize = new QWidget(grp_Localize);
    pan_Localize->setObjectName(QStringLiteral("pan_Localize"));
    // The layout installs itself on its parent widget, so no pointer is kept; ShowLocalize reaches
    // it through pan_Localize->layout().
    new QVBoxLayout(pan_Localize);
    pan_Localize->layout()->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(pan_Localize);
    grp_Localize->setVisible(FWithHandlers);
    layout->addWidget(grp_Localize, 2);
    connect(spd_Delete, &QToolButton::clicked, this, &TYFRM_ObjectTypeVars::DeleteFocused);
    connect(spd_MoveUp, &QToolButton::clicked, this, [this] { MoveFocused(-1); });
    connect(spd_MoveDown, &QToolButton::clicked, this, [this] { MoveFocused(1); });
}

// FTable is a member and is destroyed before the QWidget base deletes its children. Left to its
// parent FClient, the grid would outlive the table. Deleting it here also takes it out of the
// parent's child list, so it is not deleted twice.
TYFRM_ObjectTypeVars::~TYFRM_ObjectTypeVars()
{
    // The grid's views refer to the table: they go first.
    delete FGrid;
    FGrid = nullptr;
}

// Gives null when nothing is bound or the bound object has another class; the insert handler and
// WriteBack test for that.
TYClass_ObjectTypeVars* TYFRM_ObjectTypeVars::Vars() const
{
    return QuarvoCast<TYClass_ObjectTypeVars>(GetPropertyClassObject());
}

void TYFRM_ObjectTypeVars::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class has to store the object first, because Build reads it back through Vars().
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    Build();
}

void TYFRM_ObjectTypeVars::Build()
{
    // The translation frame and the grid still refer to the old data, so both go before FTable is
    // replaced below. On the first binding both pointers are null and the deletes do nothing.
    FreeLocalize();
    delete FGrid;
    FGrid = nullptr;
    if (FWithHandlers)
        if (TYClass_DictionaryRegistration* registration = Registration()) {
            const QStringList types = ObjectTypeVarTypeLines();
            registration->CreateInMemDic(QStringLiteral("%IMDVTY"), QStringLiteral("%IMDVTY"), 0, &types);
            // Language 0 stands for the object type's default language and is put ahead of the
            // catalogue's entries.
            QStringList languages{QStringLiteral("0\tStandardsprache der Objektart")};
            const TYClass_TranslationTypes& catalogue = QuarvoTranslationTypeCatalogue();
            // Each line is keyed by the type's own translation ID, not by the loop index, so gaps
            // in the IDs do no harm.
            for (int i = 0; i < catalogue.Count(); ++i)
                if (const TYClass_TranslationType* t = catalogue.Type(i))
                    languages << QString::number(t->TranslationID()) + u'\t' + t->TranslationName();
            registration->CreateInMemDic(QStringLiteral("%IMDVTL"), QStringLiteral("%IMDVTL"), 0, &languages);
        }
    FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
        if (const TYClass_TableStructure* vars = system->GetSystemStructure(QStringLiteral("LOCVARS")))
            FTable->MakeOwnTableStructure()->AssignClass(vars);
    FGrid = new TQuarvoCxGrid(FClient);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FClient->layout()->addWidget(FGrid);
    // In the comparison variant the grid events stay unset, so a posted row has no path to
    // WriteBack.
    if (FWithHandlers) InstallHandlers();
    // The list pairs record fields with variable values by position: field 0 takes ident 1, field
    // 4 takes ident 6. WriteBack has to pass the same list, or values would land in the wrong
    // property.
    FTable->CollectionClassToTable(Vars(), kVarIdents);
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    // Record field indexes in column order: type, descriptor, name, language, value.
    view->FieldList() = {2, 0, 1, 4, 3};
    view->Initialize(FTable.get(), true);
    FGrid->WithoutCustomization();
    view->SetGroupByBoxVisible(false);
    FGrid->BeginDataEdit();
}

// Runs once for each new grid, since Build replaces the grid together with its events. The lambdas
// hold this, which is sound because the destructor deletes the grid while the frame still exists.
void TYFRM_ObjectTypeVars::InstallHandlers()
{
    TQuarvoCxGridEvents& events = FGrid->Events;
    events.YGrid_OnFocusedRecordChanged = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* Record,
                                                 int) { ShowLocalize(Record); };
    // A new row gets its variable at once, and the tag lets ShowLocalize find it before the row is
    // posted. The variable is added without regard to the row's position; the next WriteBack
    // brings the collection into table order.
    events.YGrid_OnAfterInsertRecord = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* Record,
                                              bool) {
        if (TYClass_ObjectTypeVars* vars = Vars(); vars && Record)
            Record->QuarvoTag = vars->AddClassToCollection<TYClass_ObjectTypeVar>();
    };
    events.YGrid_OnCanEditCell = [](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record* Record, int Field,
                                    bool& Allow) {
        // Can only narrow the permission: a cell the grid has already refused stays refused. In a
        // row of type 1 the language is locked, in a row of type 5 it keeps the grid's answer.
        if (Field == kFieldLanguage) Allow = Allow && ObjectTypeVarTakesLanguage(RecordVarType(Record));
    };
    events.YGrid_OnCellDrawOptions = [](TQuarvoCxTableView*, TYClass_Record* Record, TYClass_FieldDef*,
                                        int Field, bool, QColor&, QColor&, QString&, QFont& Font) {
        const int type = RecordVarType(Record);
        // The calculated parameters stand out by their descriptor and name.
        if ((Field == 0 || Field == 1) && ((type >= 1 && type <= 4) || type == 12)) Font.setBold(true);
    };
    // Releasing the frame before WriteBack makes WriteBack see nothing shown, so the translations
    // disappear after a post instead of being bound again.
    events.YGrid_OnRecordPost = [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                       TQuarvoRecord_PostType) {
        FreeLocalize();
        WriteBack();
    };
}

// FLocalize is a QPointer and turns null when the frame dies, whether here or through its parent.
// Calling this repeatedly is therefore harmless.
void TYFRM_ObjectTypeVars::FreeLocalize()
{
    delete FLocalize.data();
}

// Replaces the shown translations with those of the record's variable. With no record, or a tag
// that holds no variable, the group is left empty.
void TYFRM_ObjectTypeVars::ShowLocalize(TYClass_Record* Record)
{
    FreeLocalize();
    auto* var = Record ? QuarvoCast<TYClass_ObjectTypeVar>(Record->QuarvoTag) : nullptr;
    if (!var) return;
    auto* frame = new TYFRM_LocalizeStrings(pan_Localize);
    frame->setObjectName(QStringLiteral("SubFrameLoc"));
    pan_Localize->layout()->addWidget(frame);
    frame->SetPropertyClassObject(var->DisplayName_LocalizeStrings(), FParentFrameHandler);
    frame->SetupEdits();
    frame->show();
    FLocalize = frame;
}

void TYFRM_ObjectTypeVars::WriteBack()
{
    TYClass_ObjectTypeVars* vars = Vars();
    if (!vars) return;
    // The rebuild frees the variables: translations shown for one of them
    // are bound again to its successor.
    const bool shown = FLocalize;
    FreeLocalize();
    FTable->CollectionTableToClass(vars, kVarIdents);
    if (shown && FGrid) ShowLocalize(FGrid->QuarvoRootLevelView()->FocusedQuarvoRecord());
}

// Takes the row out of the table; its variable disappears when WriteBack rebuilds the collection
// from the remaining rows.
void TYFRM_ObjectTypeVars::DeleteFocused()
{
    if (!FGrid) return;
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    if (TYClass_Record* record = view->FocusedQuarvoRecord()) {
        FreeLocalize();
        // A pending edit is dropped rather than posted, since its row is about to go and a post
        // would trigger a rebuild in between.
        view->CancelEditRecord();
        const int index = FTable->TableData()->IndexOf(record);
        if (index >= 0) FTable->DeleteRecord(index);
        view->DataChanged();
    }
    WriteBack();
}

// Swaps the focused row with its neighbour, Delta being -1 for up and 1 for down. With three rows,
// row 0 moved up gives target -1 and stays, while row 2 moved up changes places with row 1.
void TYFRM_ObjectTypeVars::MoveFocused(int Delta)
{
    if (!FGrid) return;
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    TYClass_Record* record = view->FocusedQuarvoRecord();
    if (record) {
        // A pending edit has to be in the table before rows change places; if the post is refused,
        // nothing moves.
        if (!view->PostEditRecord()) return;
        const int index = FTable->TableData()->IndexOf(record);
        const int target = index + Delta;
        // The test of index matters by itself: a record not found has index -1, and moving down
        // would turn that into the valid target 0.
        if (index >= 0 && target >= 0 && target < FTable->RecordCount()) {
            FTable->TableData()->Exchange(index, target);
            view->DataChanged();
            // Focus is set by index after the swap, so it travels with the moved record and
            // repeated clicks carry the same row on.
            view->SetFocusedQuarvoRecordIndex(target);
        }
    }
    WriteBack();
}

bool TYFRM_ObjectTypeVars::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    // With handlers installed the post runs YGrid_OnRecordPost and so reaches the variables; in
    // the comparison variant it ends in the table.
    if (FGrid) FGrid->QuarvoRootLevelView()->PostEditRecord();
    return true;
}

void TYFRM_ObjectTypeVars::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    // The comparison grid stays out of edit mode even when the surrounding frame enters it.
    if (FGrid) FGrid->SetFrameEditMode(EditMode && FWithHandlers);
}

TYFRM_ObjectTypeVar::TYFRM_ObjectTypeVar(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    const auto edit = [&](const char* Name, quint32 Label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(Name));
        e->setReadOnly(true);
        form->addRow(GetResStringColon(Label), e);
        return e;
    };
    tbx_TabName = edit("tbx_TabName", 2475);
    tbx_Desc = edit("tbx_Desc", 3956);
    // The limit also applies to setText, so FillEdits shows at most eight characters of a
    // descriptor.
    tbx_Desc->setMaxLength(8);
    tbx_Type = edit("tbx_Type", 8122);
    tbx_Language = edit("tbx_Language", 4982);
    mem_Value = new QPlainTextEdit(this);
    mem_Value->setObjectName(QStringLiteral("mem_Value"));
    mem_Value->setReadOnly(true);
    form->addRow(GetResStringColon(5734), mem_Value);
}

// Copies one way, from the variable to the widgets. Type and language appear as plain numbers, not
// as the texts the grid's dictionaries offer.
void TYFRM_ObjectTypeVar::FillEdits()
{
    const auto* var = QuarvoCast<TYClass_ObjectTypeVar>(GetPropertyClassObject());
    if (!var) return;
    const QString shown = var->DisplayName_LocalizeStrings()->GetUIString();
    // The localized text wins; the plain name steps in when there is none for the user interface.
    tbx_TabName->setText(shown.isEmpty() ? var->Name() : shown);
    tbx_Desc->setText(var->Descriptor());
    tbx_Type->setText(QString::number(var->VarType()));
    tbx_Language->setText(QString::number(var->VarLanguage()));
    mem_Value->setPlainText(var->ObjectTypeVarValue());
}

std::span<const TQuarvoFrameClass* const> ObjectTypeVarFrameClasses()
{
    // The array is static because the returned span only points at it and has to stay valid after
    // the call.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_ObjectTypeVars::QFrameClass,
        &TYFRM_ObjectTypeVarsCompare::QFrameClass,
        &TYFRM_ObjectTypeVar::QFrameClass,
    };
    return frames;
}
