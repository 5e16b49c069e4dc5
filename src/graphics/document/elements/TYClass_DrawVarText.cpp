/*
 * Turns a text template with "$" macros and "%" variables into the text a drawing element shows.
 * GetOutPutText drives this: it fetches the object for the element's frame position, translates
 * the template in two passes with a data query in between, then works out the portal link and
 * resolves the special characters. The result stays in OutPutText, which a later drawing call
 * reuses unless a page, print or clock variable occurs in the template. The remaining code offers
 * fields and queries to the editors and exchanges settings with quick-view configurations, which
 * write the template back through TextParams().
 */
#include "graphics/document/elements/TYClass_DrawVarText.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DrawVarText)
QUARVO_ITEMS_IMPL(TYClass_DrawVarText)

namespace {

// Stays null until SetQuarvoGrfTextService is called. GetOutPutText tests it and then simply skips
// the MakeGrfText steps.
const IQuarvoGrfTextService* GGrfTextService = nullptr;

// Compared without regard to case wherever it is used. As the query name of the object link it
// makes GetOutPutText run MakeGrfText before a query result is requested.
const QString kObjectManagerQuery = QStringLiteral("->UTQREP");

// The quick-view configuration classes a variable text answers for.
constexpr quint16 kQVCPrintPageStartNumberClassID = 491;
constexpr quint16 kQVCTextSelElementClassID = 499;

// The codes of object-type variables of kind 3 whose value changes per
// page, per print or with the clock.
constexpr int kPagePrintVarCodes[] = {7, 8, 11, 12, 13, 14, 33, 39, 40, 41, 71, 72, 73};

// The entry is looked up on the first call and the reference kept from then on. The lookup result
// is dereferenced untested, so entry 209 has to exist by that time.
const TStandardElementKind& VarTextKind()
{
    static const TStandardElementKind& kind = *StandardElementKind(209);
    return kind;
}

// One macro: exactly two "$", at the first and the last character.
bool IsSingleMacro(const QString& Text)
{
    // "$A$" passes. "$A$ $B$" also starts and ends with "$" but holds four of them, and "No. $A$"
    // fails at its first character.
    return Text.size() >= 2 && Text.startsWith(QLatin1Char('$')) && Text.endsWith(QLatin1Char('$')) &&
           Text.count(QLatin1Char('$')) == 2;
}

// The print-page tag of the template, or empty.
QString PrintPageTag(const QString& Template)
{
    // Returns the tag in upper case however the template spells it, because GetSetPrnActPage
    // searches an upper-cased copy. If both tags occur, this first one wins.
    if (Template.contains(QStringLiteral("%PRNBLATT"), Qt::CaseInsensitive))
        return QStringLiteral("%PRNBLATT");
    if (Template.contains(QStringLiteral("%PRNPAGE"), Qt::CaseInsensitive)) return QStringLiteral("%PRNPAGE");
    return QString();
}

}  // namespace

const IQuarvoGrfTextService* QuarvoGrfTextService()
{
    return GGrfTextService;
}

// Stores the bare pointer without taking ownership, so the service must outlive its use here or be
// replaced by null first.
void SetQuarvoGrfTextService(const IQuarvoGrfTextService* Service)
{
    GGrfTextService = Service;
}

// ---- Life cycle and identity --------------------------------------------------------------------------

void TYClass_DrawVarText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DrawVarText::InitRuntime()
{
    inherited::InitRuntime();
    // Without link parameters GetConditionFontColor answers with the inherited colour, so the 0
    // below is not used as a colour until a link has been calculated.
    FYLLinkParams.reset();
    ConditionFontColor = 0;
}

void TYClass_DrawVarText::DoneRuntime()
{
    FYLLinkParams.reset();
    inherited::DoneRuntime();
}

void TYClass_DrawVarText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, VarTextKind());
}

void TYClass_DrawVarText::InitHelp()
{
    StandardInitHelp(*this, VarTextKind());
}

QString TYClass_DrawVarText::GetUserClassName() const
{
    return StandardUserClassName(*this, VarTextKind());
}

QString TYClass_DrawVarText::GetObjName() const
{
    return GetResString(VarTextKind().NameResource);
}

qint32 TYClass_DrawVarText::GetImageIndex() const
{
    return VarTextKind().ImageIndex;
}

void TYClass_DrawVarText::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    const auto* source = QuarvoCast<TYClass_DrawVarText>(ClipClass);
    // Only a paste of class settings from another element of this class is handled here. If the
    // cast fails or another insert option is given, the inherited paste decides.
    if (InsertOption == tclpo_PasteClass && source) {
        // Four groups of settings are assigned, and each target object keeps its identity. Basic()
        // is not among them, so this branch leaves it as it was.
        TextO()->AssignClass(source->TextO());
        TextRenderOptions()->AssignClass(source->TextRenderOptions());
        GraphicObjectLink()->AssignClass(source->GraphicObjectLink());
        ConditionLinks()->AssignClass(source->ConditionLinks());
        return;
    }
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

void TYClass_DrawVarText::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    TreeViewUI_AddChildClass(Basic());
    TreeViewUI_AddChildClass(TextO());
    // The object link goes in front of the text output's first shown child.
    TY_Quarvo* first = nullptr;
    // Finds the connected child with the lowest SortID. The strict comparison keeps the earlier
    // one when two are equal, and first stays null when no child is connected.
    for (TY_Object* item : TextO()->Items())
        if (TY_Quarvo* child = QuarvoCast<TY_Quarvo>(item);
            child && child->TreeViewUI_HasConnection() && (!first || child->SortID < first->SortID))
            first = child;
    TextO()->TreeViewUI_InsertChildNode(first, GraphicObjectLink());
    if (PortalEnabled()) {
        TreeViewUI_AddChildNode(ConditionLinks(), TextO());
        TreeViewUI_AddChildNode(TextRenderOptions(), TextO());
    }
}

void TYClass_DrawVarText::TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
{
    if (PropQuarvo == GraphicObjectLink()) {
        TabList_AddListItem(
            List, GetResString(5884) + QStringLiteral(" [") + kObjectManagerQuery + QStringLiteral("]"), 90);
        QStringList sources;
        DATA_AddQueryDataSources(sources);
        // The object manager query was already added above with its descriptive caption, so it is
        // left out here to avoid a second entry.
        for (const QString& source : sources)
            if (source.compare(kObjectManagerQuery, Qt::CaseInsensitive) != 0) List << source;
        return;
    }
    // A layout-interface setting of a portal link offers the quick-view
    // classes of the layout the link goes to.
    if (PropQuarvo && PropQuarvo->IsClassType(TYClass_YLQLSetting::QClass)) {
        PORTAL_AddLayoutQVCNames(PropQuarvo, List);
        return;
    }
    inherited::TabList_AddListItems(PropQuarvo, PropID, List);
}

QString TYClass_DrawVarText::TabList_GetInfoHint(quint8 PropID)
{
    Q_UNUSED(PropID);
    return GetResString(2715);
}

// Returns the loaded object for the frame position of the object link, or null. Callers have to
// test both this pointer and its LoadedObject().
TYClass_LoadedQuarvoObject* TYClass_DrawVarText::CurrentObject() const
{
    // The link counts positions from 1 while DATA_GetObject counts from 0. An index of 0 or below
    // is taken as 1, so 0 and 1 both ask for object 0, and 3 asks for object 2.
    const qint32 n = std::max<qint32>(1, GraphicObjectLink()->MFrameObjIndex());
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(n - 1);
    // Only the first position falls back to the database object. A higher position without an
    // object stays null, which GetOutPutText shows as a placeholder.
    if (!loaded && n == 1) loaded = DATA_GetDBQuarvoObject();
    return loaded;
}

// Adds the fields of the linked query's result beneath a node named after the query. Without a
// database, a query or a result table the tree is left unchanged.
void TYClass_DrawVarText::AddQueryParameters(TYClass_QuarvoTree& Tree)
{
    if (!GetDATA_Database()) return;
    TYClass_YQSingleQuery* query = DATA_GetSourceQuery(GraphicObjectLink()->QueryName());
    if (!query) return;
    quint8 kind = 0;
    QString invid, objectID;
    DATA_GetFrameObjectInfo(std::max<qint32>(1, GraphicObjectLink()->MFrameObjIndex()) - 1, kind, invid,
                            objectID);
    // An error of the query goes to the graphic's exceptions; the tree then offers no fields.
    TLoadedSingleQueryResult* result = DATA_FrameQueryResultNeeded(*query, kind, objectID, nullptr, false);
    if (!result || !result->ResultTable) return;
    TYClass_QuarvoTreeNode* node = Tree.AddNameDescriptorNode(nullptr, query->QueryName(),
                                                              GraphicObjectLink()->QueryName(), 25, nullptr);
    result->ResultTable->FieldDefs()->AddFieldNamesToTree(&Tree, node, QString(), 0);
}

bool TYClass_DrawVarText::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                             TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropID);
    InfoHint = GetResString(2715);
    TYClass_LoadedQuarvoObject* loaded = CurrentObject();
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // InfoHint is already set at this point, so the caller gets the hint even when no tree can be
    // built.
    if (!object || !Tree) return false;
    if (PropQuarvo == TextParams()) {
        // For the text parameters the tree receives the object's own structures first, then its
        // variables of kind 3, then the query fields.
        for (TYClass_TableStructure* structure : object->ObjectTypeCoreStructures(1)) {
            const QString desc = structure->GetDescription()->Tab_Desc();
            TYClass_QuarvoTreeNode* node = Tree->AddNameDescriptorNode(
                nullptr, structure->GetDescription()->DisplayNameCLDefault(), desc, 25, nullptr);
            object->TRANSLATE_BuildParameters(Tree, node, desc, false);
        }
        if (const TYClass_ObjectTypeDefinitions* definitions = loaded->QuarvoObjectDefinitions())
            if (const TYClass_ObjectTypeVars* vars =
                    definitions->FindObjectTypeVars(loaded->ObjectDescriptor()))
                for (int i = 0; i < vars->Count(); ++i) {
                    const TYClass_ObjectTypeVar* var = vars->Var(i);
                    if (var->VarType() != 3) continue;
                    // A variable without a descriptor is offered under its name. The "%" put in
                    // front is the form in which NeedsRecompute looks for variables in the
                    // template.
                    const QString name = var->Descriptor().isEmpty() ? var->Name() : var->Descriptor();
                    Tree->AddNameDescriptorNode(nullptr, var->Name(), QLatin1Char('%') + name, 110, nullptr);
                }
        AddQueryParameters(*Tree);
        return true;
    }
    // The links of the element read the fields of its query and, in a condition link, the cell.
    AddQueryParameters(*Tree);
    // A null PropQuarvo, or one that is not inside a condition link, gives null here and the tree
    // keeps just the query fields.
    if (const auto* condition = static_cast<const TYClass_YLConditionLink*>(
            PropQuarvo ? PropQuarvo->GetParentClassSelf(TYClass_YLConditionLink::QClass) : nullptr))
        condition->BuildCellTextParameters(Tree);
    return true;
}

qint32 TYClass_DrawVarText::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd)
{
    // A width of -1 means that the user set none, and 300 is used. Any other value is taken
    // unchanged, and both vertical bounds are 0.
    ObjXWide = AUserWide == -1 ? 300 : AUserWide;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return ObjXWide;
}

// ---- Quick view and portal ------------------------------------------------------------------------------

TY_Quarvo* TYClass_DrawVarText::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    if (!Config) return nullptr;
    // The page start number is offered only while the template contains a print-page tag, since
    // the number is stored inside that tag.
    if (Config->IsClassType(kQVCPrintPageStartNumberClassID) && !PrintPageTag(TextParams()->Text()).isEmpty())
        return this;
    if (TextParams()->AllowQuickConfig() && Config->IsClassType(kQVCTextSelElementClassID)) return this;
    return nullptr;
}

void TYClass_DrawVarText::QView_AddElementReferences(TY_Quarvo* Config, quint64 ElementTypes,
                                                     TY_Quarvo* References)
{
    if (Config && Config->IsClassType(kQVCTextSelElementClassID))
        TYClass_DrawText::QView_AddElementReferences(Config, ElementTypes, References);
}

bool TYClass_DrawVarText::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    // A configuration that belongs to another element, or that this one does not answer for, is
    // left untouched.
    if (QView_IAmQVClassHandler(Config) != this || !QView_IsOwnConfig(Config)) return false;
    if (Config->IsClassType(kQVCPrintPageStartNumberClassID)) {
        // GetSetPrnActPage also sets 1 itself when reading, so a tag without a number shows 1 in
        // the configuration.
        qint32 start = 1;
        GetSetPrnActPage(start, true);
        Config->SetPVInt32(1, start);
        return true;
    }
    // Slot 2 carries the template and not the translated output. QView_DoPropChange writes the
    // same slot back, whereas the RTF flag in slot 3 is only passed out.
    Config->SetPVString(2, TextParams()->Text());
    Config->SetPVByte(3, TextParams()->AsRTF() ? 1 : 0);
    return true;
}

void TYClass_DrawVarText::QView_DoPropChange(TY_Quarvo* Config)
{
    if (QView_IAmQVClassHandler(Config) != this || !QView_IsOwnConfig(Config)) return;
    if (Config->IsClassType(kQVCPrintPageStartNumberClassID)) {
        qint32 start = Config->GetPVInt32(1);
        GetSetPrnActPage(start, false);
    } else {
        TextParams()->SetText(Config->GetPVString(2));
    }
    // The template has just changed, so the element is recalculated before the graphic is asked to
    // redraw.
    CalcDrawDC();
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->RequestRedraw();
}

bool TYClass_DrawVarText::QView_SelectorParamChange(const QString& SelectorName, const QString& Param)
{
    Q_UNUSED(SelectorName);
    Q_UNUSED(Param);
    return Runtime.HasSelectorContent;
}

void TYClass_DrawVarText::PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems)
{
    PORTAL_BasicLinkMap(ConditionLinks(), TextParams()->Text(), World, LinkMapItems, FYLLinkParams,
                        ConditionFontColor);
}

void TYClass_DrawVarText::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                     QStringList* List)
{
    // The rename works on a copy of the name, and the setter is called only if the copy differs. A
    // call that merely collects names in List therefore does not touch the link.
    TYClass_GraphicObjectLink* link = GraphicObjectLink();
    QString name = link->QueryName();
    HandleFrameQueryName(name, OldName, NewName, List);
    if (name != link->QueryName()) link->SetQueryName(name);
}

// ---- The output text ----------------------------------------------------------------------------------

TWinColor TYClass_DrawVarText::GetConditionFontColor()
{
    // ConditionFontColor counts only while link parameters exist, as PORTAL_CalculateLink fills
    // the two together.
    return FYLLinkParams ? ConditionFontColor : inherited::GetConditionFontColor();
}

// Tells whether a drawing must translate the template again. This holds when the template mentions
// a variable of kind 3 whose code is listed in kPagePrintVarCodes. Without an object, definitions
// or variables the answer is false and the stored text is kept.
bool TYClass_DrawVarText::NeedsRecompute(const TYClass_LoadedQuarvoObject* Object) const
{
    const QString text = TextParams()->Text();
    if (!Object || text.isEmpty()) return false;
    const TYClass_ObjectTypeDefinitions* definitions = Object->QuarvoObjectDefinitions();
    if (!definitions) return false;
    const TYClass_ObjectTypeVars* vars = definitions->FindObjectTypeVars(Object->ObjectDescriptor());
    if (!vars) return false;
    for (int i = 0; i < vars->Count(); ++i) {
        const TYClass_ObjectTypeVar* var = vars->Var(i);
        if (var->VarType() != 3 || var->Descriptor().isEmpty()) continue;
        bool ok = false;
        // The variable's value is read as a number code. A value such as "7" or " 7 " matches the
        // list, while text that is not a number skips the variable.
        const int code = var->ObjectTypeVarValue().trimmed().toInt(&ok);
        if (!ok || std::find(std::begin(kPagePrintVarCodes), std::end(kPagePrintVarCodes), code) ==
                       std::end(kPagePrintVarCodes))
            continue;
        // This is a plain substring test, so a variable "AB" is also found in "%ABC". Such a match
        // costs an extra translation but does not leave stale text.
        if (text.contains(QLatin1Char('%') + var->Descriptor(), Qt::CaseInsensitive)) return true;
    }
    return false;
}

// Besides answering, this sets the result: for blank text it stores the "?" placeholder in
// OutPutText and marks it as screen only. Callers must then stop, or later steps would overwrite
// the placeholder.
bool TYClass_DrawVarText::CheckEmpty(const QString& Text)
{
    // RTF is reduced to its plain text first, because its control words would make a visibly blank
    // text look filled.
    const QString plain = TextParams()->AsRTF() ? RTFToPlainText(Text, false) : Text;
    if (!plain.trimmed().isEmpty()) return false;
    OutPutText = QStringLiteral("?");
    OutScreenOnly = true;
    return true;
}

// Computes OutPutText, OutScreenOnly, the link parameters and the condition font colour. With an
// object the template passes through two translations; without one it is either shown as it stands
// or replaced by the placeholder.
void TYClass_DrawVarText::GetOutPutText(bool ForDrawToDevice)
{
    TYClass_TextParams* params = TextParams();
    const QString templ = params->Text();
    TYClass_Database* database = GetDATA_Database();
    const qint32 n = std::max<qint32>(1, GraphicObjectLink()->MFrameObjIndex());
    quint8 objectType = 0;
    QString invid, objectID;
    DATA_GetFrameObjectInfo(n - 1, objectType, invid, objectID);
    TYClass_LoadedQuarvoObject* loaded = CurrentObject();

    // A drawing keeps the text of the calculation unless it follows the page, the print or the clock.
    if (ForDrawToDevice && !OutPutText.isEmpty() && !NeedsRecompute(loaded)) return;

    // Both values are reset before each computation, so a placeholder or a condition colour from
    // the previous run does not carry over.
    OutScreenOnly = false;
    ConditionFontColor = TextO()->Font()->FontColor();
    // Selectors are resolved first, so the translations below work on their replacements. The
    // template itself stays unchanged in templ.
    QString text = QView_ParseQVSelectors(templ, params->AsRTF());
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const bool asRTF = params->AsRTF();
    bool stopped = false;
    if (object) {
        // A Translation of 0 means that no language is fixed for this text, and the object's own
        // language applies.
        const qint32 language = params->Translation() != 0 ? params->Translation() : object->GetLanguageID();
        TLTO_CalculatedLocTypeVars vars;
        INFO_AppendMacroParameters(vars);
        const QString unitSystem = INFO_UnitSystem();
        // The first pass leaves calculations and alternatives alone, since their operands may
        // still be query fields. The second pass resolves them once the record data is in the
        // text.
        TSVO_TransOpts options = TransOpt(to_WithOutCalc) | TransOpt(to_WithOutOr) | TransOpt(to_GKtoSymbol);
        if (params->IgnoreDBBackSlash()) options |= TransOpt(to_DBBackSlashTag);
        if (params->ReplaceDBBackSlash()) options |= TransOpt(to_DBFieldCharSpace);
        if (asRTF) options |= TransOpt(to_AsRTF);
        text = object->TRANSLATE_GeneralData(text, language, options, invid, &vars, unitSystem);
        stopped = CheckEmpty(text);
        if (!stopped) {
            const QString queryName = GraphicObjectLink()->QueryName();
            const IQuarvoGrfTextService* grf = QuarvoGrfTextService();
            TYClass_MesdataInvidList* mesdata = DATA_GetMesdataInvidList();
            const QString databaseName = database ? database->DatabaseName() : QString();
            QStringList problems;
            // For the object manager query this step needs no result table and passes null. It
            // runs before the "$" test below, so that test sees the text as MakeGrfText left it.
            if (grf && mesdata && queryName.compare(kObjectManagerQuery, Qt::CaseInsensitive) == 0)
                text = grf->MakeGrfText(text, object, language, asRTF, invid, databaseName, nullptr, *mesdata,
                                        problems);
            // The query is requested only if a "$" is left after the first pass, which spares
            // texts without open macros the database access.
            if (text.contains(QLatin1Char('$')) && database) {
                try {
                    if (TYClass_YQSingleQuery* query = DATA_GetSourceQuery(queryName))
                        if (TLoadedSingleQueryResult* result =
                                DATA_FrameQueryResultNeeded(*query, objectType, objectID, nullptr, false)) {
                            const TYClass_Table* table = result->ResultTable.get();
                            if (grf && mesdata && table)
                                text = grf->MakeGrfText(text, object, language, asRTF, invid, databaseName,
                                                        table, *mesdata, problems);
                            TSVO_TransOpts recordOptions = TransOpt(to_UseChar13) | TransOpt(to_GKtoSymbol);
                            if (asRTF) recordOptions |= TransOpt(to_AsRTF);
                            if (params->IgnoreUnknownFields())
                                recordOptions |= TransOpt(to_IgnoreUnknownFields);
                            const TYClass_Record* record =
                                table && table->GetRecordCount() > 0 ? table->GetRecord(0) : nullptr;
                            // Without a result table the record translation is skipped and the
                            // open macros go on to the second pass.
                            if (table) {
                                // Without a record the fields translate as empty.
                                QuarvoPtr<TYClass_Record> empty;
                                if (!record) {
                                    // The empty record is owned by the smart pointer, whose scope
                                    // encloses the translation call, so the raw pointer in record
                                    // stays valid for it.
                                    empty = TY_Quarvo::CreateRoot<TYClass_Record>();
                                    record = empty.get();
                                }
                                text = object->TRANSLATE_RecordData(text, language, recordOptions, &vars,
                                                                    table->GetTableStructure(), record,
                                                                    unitSystem);
                            }
                        }
                } catch (const EPlatformError& E) {
                    // The drawing goes on; the graphic keeps the reason.
                    INFO_AddGraphicException(E);
                }
            }
            // Problems are reported after the try block, so those already gathered reach the
            // graphic even when the query step has thrown. The text then keeps its last assigned
            // state and continues.
            for (const QString& problem : problems)
                INFO_AddGraphicException(EQuarvoError::CreateStr(problem));
            // Query data can turn a text that was not blank into a blank one, for example when a
            // lone field translates to nothing, so the test is repeated.
            stopped = CheckEmpty(text);
        }
        if (!stopped) {
            // The second pass drops the two flags that held back calculations and alternatives. It
            // also replaces to_GKtoSymbol's effect by adding to_SymboltoGK, the opposite
            // conversion, now that the text is complete.
            TSVO_TransOpts second =
                (options & ~(TransOpt(to_WithOutCalc) | TransOpt(to_WithOutOr))) | TransOpt(to_SymboltoGK);
            // Set only now, because the first pass runs before the query fields have been filled
            // in.
            if (params->IgnoreUnknownFields()) second |= TransOpt(to_IgnoreUnknownFields);
            OutPutText = object->TRANSLATE_GeneralData(text, language, second, invid, &vars, unitSystem);
            stopped = CheckEmpty(OutPutText);
        }
    } else if (templ.isEmpty()) {
        // This placeholder does not set stopped, so unlike a blank translation it still passes
        // through the link calculation and the final formatting.
        OutPutText = QStringLiteral("?");
        OutScreenOnly = true;
    } else if (INFO_IsPartOfMFrame() && DATA_GetElementOrDBQuarvoObject()) {
        // The frame has an object, only not for this position.
        OutPutText = QStringLiteral("?");
        OutScreenOnly = true;
    } else {
        OutPutText = text;
        // With no object, a template that is just one macro, such as "$A$", is marked as screen
        // only. "No. $A$" has text of its own and is not.
        OutScreenOnly = IsSingleMacro(templ);
    }
    // An empty translation ends the computation with the placeholder.
    if (stopped) return;
    // The link is calculated before the final formatting, so conditions are given the text with
    // its backslashes and placeholder characters still in place.
    CalculateLink();
    FinalFormatOutPutText();
}

void TYClass_DrawVarText::CalculateLink()
{
    PORTAL_CalculateLink(GraphicObjectLink()->QueryName(), GraphicObjectLink()->MFrameObjIndex(),
                         ConditionLinks(), OutPutText, FYLLinkParams, ConditionFontColor);
}

// Replaces backslashes by line breaks and then turns characters 16 and 17 into real backslashes.
// It must run once per computed text, since a second run would break lines at the backslashes just
// restored.
void TYClass_DrawVarText::FinalFormatOutPutText()
{
    const QChar backslash(u'\\');
    if (TextParams()->AsRTF()) {
        TQuarvoRTF rtf;
        // The replacements go through the RTF object because a backslash in the raw string also
        // introduces RTF control words.
        rtf.SetRTFString(OutPutText);
        if (rtf.PlainText().trimmed().isEmpty()) rtf.SetPlainText(QStringLiteral("?"));
        // This has to come before the two replacements below. For "A\B" followed by character 16
        // and "C", the result is A, a line break, then "B\C"; in the reverse order both places
        // would become line breaks.
        rtf.ReplaceAll(QString(backslash), QStringLiteral("\r\n"));
        rtf.ReplaceAll(QString(QChar(16)), QString(backslash));
        rtf.ReplaceAll(QString(QChar(17)), QString(backslash));
        OutPutText = rtf.RTFString();
        return;
    }
    // Same order as in the RTF branch, but plain text gets a single carriage return as its line
    // break.
    OutPutText.replace(backslash, QChar(u'\r'));
    OutPutText.replace(QChar(16), backslash);
    OutPutText.replace(QChar(17), backslash);
}

// Reads or writes the start page kept inside the print-page macro, in the form "$%PRNPAGE@5$".
// Reading gives 1 if there is no macro or no usable number; writing leaves the template alone if
// there is no complete macro.
void TYClass_DrawVarText::GetSetPrnActPage(qint32& APrnActPage, bool GetIt)
{
    if (GetIt) APrnActPage = 1;
    QString templ = TextParams()->Text();
    const QString tag = PrintPageTag(templ);
    if (tag.isEmpty()) return;
    const QString upper = templ.toUpper();
    // The "$" must stand directly before the tag. PrintPageTag accepts the tag anywhere in the
    // template, so this search can still fail.
    const qsizetype start = upper.indexOf(QLatin1Char('$') + tag);
    if (start < 0) return;
    const qsizetype tagEnd = start + 1 + tag.size();
    const qsizetype close = upper.indexOf(QLatin1Char('$'), tagEnd);
    if (close < 0) return;
    const qsizetype at = upper.indexOf(QLatin1Char('@'), tagEnd);
    // Only an "@" before the closing "$" belongs to the macro; a later one is ordinary text. In
    // "$%PRNPAGE@5$" tagEnd and at are both 9 and close is 11, which leaves "5" as the number.
    if (at >= 0 && at < close) {
        if (GetIt) {
            bool ok = false;
            const qint32 value = templ.mid(at + 1, close - at - 1).trimmed().toInt(&ok);
            APrnActPage = ok ? value : 1;
            return;
        }
        // Replaces whatever stands between "@" and "$", so writing 12 turns "$%PRNPAGE@5$" into
        // "$%PRNPAGE@12$".
        templ.replace(at + 1, close - at - 1, QString::number(APrnActPage));
    } else {
        if (GetIt) return;
        // A macro without a number gets one just before its closing "$": writing 7 turns
        // "$%PRNPAGE$" into "$%PRNPAGE@7$".
        templ.insert(close, QLatin1Char('@') + QString::number(APrnActPage));
    }
    // Reached only when writing, as the reading paths have returned by now.
    TextParams()->SetText(templ);
}
