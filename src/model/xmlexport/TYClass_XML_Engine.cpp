// The run of a template copy over one loaded object: the value kinds of the
// transform items, the structure and self phases, the generators, the
// attribute rules, the writing of the element tree and the error list.
#include "model/xmlexport/TYClass_XML_Template.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cfenv>
#include <cmath>
#include <new>

namespace {

// Platform errors carry their text as a QString and are asked for it directly. Every other
// exception offers just what(), which is read as UTF-8. The pointer form of dynamic_cast yields
// null for other types, so this never throws on the way to a message.
QString ExceptionText(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const EPlatformError*>(&e)) return p->Message();
    return QString::fromUtf8(e.what());
}

// Numbers of a run are written with "."; the formatters take the settings
// directly, so nothing global changes for them.
TQuarvoFormatSettings PointSettings()
{
    // Works on a copy of the program's settings. Date forms and whatever else the settings hold
    // stay as the user has them, and just the two separators are replaced.
    TQuarvoFormatSettings s = QuarvoFormatSettings();
    s.DecimalSeparator = QLatin1Char('.');
    s.ThousandSeparator = QLatin1Char(',');
    return s;
}

// The macro translation formats numbers with the program's settings: for
// the run they say ".", and the former settings come back on every exit.
class TPointDecimalScope {
public:
    // The member initialiser runs before the constructor body, so FSaved holds the former settings
    // by the time they are replaced. The class cannot be copied, because a second destructor would
    // restore the settings at the wrong moment.
    TPointDecimalScope() : FSaved(QuarvoFormatSettings()) { SetQuarvoFormatSettings(PointSettings()); }
    ~TPointDecimalScope() { SetQuarvoFormatSettings(FSaved); }
    TPointDecimalScope(const TPointDecimalScope&) = delete;
    TPointDecimalScope& operator=(const TPointDecimalScope&) = delete;

private:
    TQuarvoFormatSettings FSaved;
};

bool ReadNumber(const QString& Text, double& Value)
{
    bool ok = false;
    Value = Text.trimmed().toDouble(&ok);
    return ok && std::isfinite(Value);
}

// Value becomes 0 when the text is no integer. A caller that wants another default has to set it
// after the call, as LayerGenerator does with -1.
bool ReadInteger(const QString& Text, int& Value)
{
    bool ok = false;
    Value = Text.trimmed().toInt(&ok);
    return ok;
}

QString GeneralNumber(double Value)
{
    return FloatToStrGeneralLocal(Value, PointSettings());
}

// The cast is unchecked and relies on the records of a run having a TYClass_TableStructure. A
// missing record gives null, which the callers test or pass on.
const TYClass_TableStructure* StructureOf(const TYClass_Record* Rec)
{
    return Rec ? static_cast<const TYClass_TableStructure*>(Rec->TableStructure()) : nullptr;
}

// The table types of the core structures that the "$...$" macros of a text name.
void RegisterMacroTables(TYClass_XML_Document& Doc, const TYClass_ObjectTypeDefinitions& Defs,
                         const QString& Text)
{
    // A name counts as a table when a point or an opening bracket follows it. "$TAB.FIELD$" yields
    // TAB, while "$INTV$" yields nothing. Names the definitions do not know are passed over
    // without an error, since a macro may name something other than a table. The expression is
    // static, so it is compiled once.
    static const QRegularExpression macro(QStringLiteral("\\$([A-Za-z_][A-Za-z0-9_]*)[.(]"));
    for (auto it = macro.globalMatch(Text); it.hasNext();) {
        const QString table = it.next().captured(1);
        if (const TYClass_TableStructure* s = Defs.FindDefinitionsCoreStructure(table))
            Doc.RegisterNeededTableType(s->GetDescription()->Tab_Type());
    }
}

}  // namespace

// ---- Numbers -------------------------------------------------------------------------------

double XmlRoundHalfEven2(double AValue)
{
    // nearbyint follows the rounding mode of the thread, so that mode is set to nearest-even for
    // the calculation and put back afterwards for the caller's own arithmetic.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // The value times 100 is rounded with the ties to the even neighbour; the
    // decimal text of the product decides a tie, so 0.125 gives 0.12.
    const double scaled = QString::number(AValue * 100.0, 'g', 15).toDouble();
    // The 15-digit text also repairs products that miss a tie by a hair. 1.015 times 100 is stored
    // as 101.49999999999999, becomes 101.5 through the text, is rounded to the even 102 and gives
    // 1.02. Rounding the raw product would give 1.01.
    const double r = std::nearbyint(scaled) / 100.0;
    std::fesetround(saved);
    return r;
}

// Shares 100 percent between main and secondary components. Each main component counts 1.2 and
// each secondary one 1 in the divisor, and a secondary share is then scaled by its weight out of
// 5. With one main component and one secondary of weight 3 the divisor is 2.2, the secondary share
// 100 / 2.2 * 3 / 5 = 27.27, and the main one gets the rest, 72.73.
void XmlLithoPercentages(int AMainCount, const std::vector<double>& ASecondaryWeights, double& AMainPercent,
                         std::vector<double>& ASecondaryPercents)
{
    const int an = int(ASecondaryWeights.size());
    const double divisor = AMainCount * 1.2 + an;
    // Floating point does not fail on a division by zero: the check is ours
    // (nothing to share by, or a count that cannot be).
    if (AMainCount < 0 || divisor <= 0)
        throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 5253/210111    AN=") +
                                      QString::number(an) + QStringLiteral("AH=") +
                                      QString::number(AMainCount));
    // The output list is rebuilt in the order of the weights, so entry i belongs to weight i.
    // LithoSEP3 pairs the percentages with its codes by that index.
    ASecondaryPercents.clear();
    double sum = 0;
    for (double w : ASecondaryWeights) {
        const double p = XmlRoundHalfEven2(100.0 / divisor * w / 5.0);
        ASecondaryPercents.push_back(p);
        sum += p;
    }
    // Without main components nobody takes the rest, and dividing by their count must not happen.
    // One secondary component of weight 3 alone therefore gets 60, and the remaining 40 are not
    // handed out.
    if (AMainCount == 0) {
        AMainPercent = 0;
        return;
    }
    // The rest is taken from the rounded secondary shares, so the written numbers add up to 100
    // apart from the rounding of the main share itself. Three main components alone get 33.33
    // each.
    AMainPercent = XmlRoundHalfEven2(an == 0 ? 100.0 / AMainCount : (100.0 - sum) / AMainCount);
}

// ---- Value kinds ---------------------------------------------------------------------------

QString TYClass_XML_TransformItem::TranslateMacro(const QString& AMacroText, const TCallParam& P) const
{
    // Translation has two passes: first the macros of the current record, if there is one, then
    // the general ones on what the first pass returned. Without an object the text comes back
    // untranslated, macros included. The calculated variables take part just when the call carries
    // them.
    TYClass_QuarvoObject* obj = LocObj();
    if (!obj || AMacroText.isEmpty()) return AMacroText;
    QString s = AMacroText;
    if (P.Rec) s = obj->TRANSLATE_RecordData(s, 0, 0, P.CalcVars, StructureOf(P.Rec), P.Rec, QString());
    return P.CalcVars ? obj->TRANSLATE_GeneralData(s, 0, 0, P.CalcVars, QString())
                      : obj->TRANSLATE_GeneralData(s, 0, 0, QString());
}

// The condition is itself a macro text: it is translated with the same record and then evaluated
// as a formula. An empty condition counts as fulfilled. An unfulfilled one gives an empty string,
// which the callers cannot tell from a macro that translated to nothing.
QString TYClass_XML_TransformItem::InternalTransform_Macro(const QString& AMacroText,
                                                           const QString& ACondition,
                                                           const TCallParam& P) const
{
    if (!ACondition.isEmpty() && !CalculateFormulaCondition(TranslateMacro(ACondition, P))) return QString();
    return TranslateMacro(AMacroText, P);
}

// The translated macro is the key that TransformKeys looks up, and an unfulfilled condition sends
// an empty key there. A list from a linked database table has been set up by PrepareTransformItems
// before the run, so just the item's own list is prepared here.
QString TYClass_XML_TransformItem::DoTransform_Simple(const TCallParam& P)
{
    TYClass_XML_TransformItem_Simple* simple = XML_TransformItem_Simple();
    const QString value = InternalTransform_Macro(simple->MacroText(), simple->MacroCondition(), P);
    // The item is a copy that serves one node once: sorting its own list
    // leaves the stored template as it was.
    if (!simple->UseLinkedDBTable()) simple->PrepareInternalList();
    const QString result = simple->TransformKeys(value);
    simple->ClearMemory();
    return result;
}

// Tests the conditions of all queries in the owning list in one call and returns the key of the
// one that is met. If none is met, the index lies outside the list and the result is empty.
QString TYClass_XML_TransformItem::DoTransform_SingleLayerQuery(const TCallParam& P)
{
    if (!P.Rec) return QString();
    const TYClass_TableStructure* structure = StructureOf(P.Rec);
    if (!structure) return QString();
    TYClass_XML_TransformItem_SingleLayerQuerys* list =
        XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys();
    // The conditions must stay in list order without gaps, because the index that comes back is
    // used directly on the query list. Leaving out an empty condition here would shift every later
    // key.
    QStringList conditions;
    for (int i = 0; i < list->Count(); ++i)
        conditions.append(list->Query(i)->SingleCondition());
    // Declared before the tree, so it is destroyed after it: the tree holds a pointer to this
    // lookup.
    const TLayerRegisteredDictionaries dictionaries;
    auto tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&dictionaries);
    auto clause = TY_Quarvo::CreateRoot<TYClass_SVQ_Clausel>();
    const int index = clause->ExecuteSingleClausel(*P.Rec, *structure, XML_TransformItem_SLQ()->SourceField(),
                                                   conditions, *tree);
    return index >= 0 && index < list->Count() ? list->Query(index)->DestKey() : QString();
}

QString TYClass_XML_TransformItem::DoTransform_Macro(const TCallParam& P)
{
    return InternalTransform_Macro(XML_TransformItem_Macro()->MacroText(),
                                   XML_TransformItem_Macro()->MacroCondition(), P);
}

// Reduces a WKT text to its bare coordinates. "POINT(7.1 50.2)" gives "7.1 50.2", and a text
// without brackets such as "7.1,50.2" gives the same. An opening bracket without a closing one
// gives an empty result rather than half a coordinate.
QString TYClass_XML_TransformItem::DoTransform_WKTCoords(const TCallParam& P)
{
    QString text = TranslateMacro(XML_TransformItem_WKTCoords()->MacroText(), P);
    if (text.isEmpty()) return text;
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
        text = close < 0 ? QString() : text.mid(open + 1, close - open - 1).trimmed();
    } else {
        text = text.trimmed();
    }
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    return text;
}

// Source and target system, X and Y must all be readable, otherwise the result is empty and no
// error is entered. Just a failure of the conversion itself goes into the error list. The macros
// are translated through the owner item, since this settings object has no macro translation of
// its own.
QString TYClass_XML_TransformItem_Coord::DoTransform_Coord(const TCallParam& P)
{
    TYClass_XML_TransformItem* item = OwnerItem();
    if (!item) return QString();
    QString source = item->InternalTransform_Macro(Macro_SourceEPSG(), QString(), P);
    // The key list can turn a name in the data into a system number. A source without an entry
    // keeps its text, so a plain number such as 25832 needs no entry. FindSorted works on the
    // runtime nodes that PrepareTransformItems set up.
    if (!source.isEmpty() && !KeyListDescriptor().isEmpty()) {
        const QString mapped = RuntimeNodes()->FindSorted(source);
        if (!mapped.isEmpty()) source = mapped;
    }
    int from = 0, to = 0;
    if (!ReadInteger(source, from)) return QString();
    if (!ReadInteger(item->InternalTransform_Macro(Macro_DestEPSG(), QString(), P), to)) return QString();
    double x = 0, y = 0, z = 0;
    if (!ReadNumber(item->InternalTransform_Macro(Macro_SourceCoordX(), QString(), P), x)) return QString();
    if (!ReadNumber(item->InternalTransform_Macro(Macro_SourceCoordY(), QString(), P), y)) return QString();
    // A missing Z macro is allowed and leaves z at 0, whereas a Z macro whose result is no number
    // discards the whole point.
    const bool hasZ = !Macro_SourceCoordZ().isEmpty();
    if (hasZ && !ReadNumber(item->InternalTransform_Macro(Macro_SourceCoordZ(), QString(), P), z))
        return QString();
    try {
        // The systems are horizontal ones: the conversion keeps the height,
        // so the 3D point is the converted pair with its Z.
        RequiredQuarvoEditCoordinateServices().ConvertCoordinate2D(from, to, x, y);
    } catch (const std::exception& e) {
        TYClass_XML_Document* doc = item->Document();
        TYClass_XML_Node* node = item->OwnerNode();
        if (doc) doc->AddExportError(eet_XMLTransform, node ? node->TagName() : QString(), ExceptionText(e));
        return QString();
    }
    QString result = GeneralNumber(x) + QLatin1Char(' ') + GeneralNumber(y);
    // A third number is written when the option asks for 3D or when a Z macro exists. With the 3D
    // option and no Z macro that number is the 0 from above.
    if (ZCoordOption() == zco_Use3D || hasZ) result += QLatin1Char(' ') + GeneralNumber(z);
    return result;
}

// ---- Tree match ----------------------------------------------------------------------------

TYClass_Dictionary* TYClass_XML_TransformItem_TreeMatch::GetTreeDictionary() const
{
    // Looks among the registered dictionaries first and loads from the global registration second.
    // Both failures end in an exception, so the returned pointer is never null and its dictionary
    // has a tree. DoTreeMatch dereferences it without a test.
    const QString desc = DicDescriptor();
    TYClass_Dictionary* dic = nullptr;
    if (const IQuarvoDictionaryRegistration* reg = QuarvoDictionaryRegistration())
        dic = dynamic_cast<TYClass_Dictionary*>(reg->GetDictionaryByDescriptor(desc));
    if (!dic && !desc.isEmpty())
        if (TYClass_DictionaryRegistration* global = QuarvoGlobalDictionaryRegistration())
            dic = global->LoadStreamDictionary(desc);
    if (!dic) throw EQuarvoError::CreateResFmt(8506, {desc});
    if (!dic->TREE_HasTree())
        throw EQuarvoError::CreateResFmt(
            8507, {dic->UserClassName() + QStringLiteral(" [") + desc + QStringLiteral("]")});
    return dic;
}

// Finds a parent name shared by the first two codes of the list. The result is the first name in
// the first code's parent list that the second code's list also contains. Fewer than two codes, a
// code without a tree node or no shared name give an empty string.
QString TYClass_XML_TransformItem_TreeMatch::GetSameParent(const TYClass_Dictionary& ADictionary,
                                                           const QStringList& AInputKeyList) const
{
    if (AInputKeyList.size() < 2) return QString();
    const TYClass_DictionaryTreeNode* first = ADictionary.TREE_GetTreeNodeByCode(AInputKeyList.at(0));
    const TYClass_DictionaryTreeNode* second = ADictionary.TREE_GetTreeNodeByCode(AInputKeyList.at(1));
    if (!first || !second) return QString();
    QStringList a, b;
    first->GetParentNodeNameList(a);
    second->GetParentNodeNameList(b);
    for (const QString& name : a)
        if (b.contains(name)) return name;
    return QString();
}

// Splits the translated text, maps each part through the runtime nodes and joins the result into
// one code. Empty parts and parts without a mapping drop out: with keys for A and B, "A,,X,B"
// leaves two codes. One remaining code is returned as it is, so the dictionary is needed from two
// codes on.
QString TYClass_XML_TransformItem_TreeMatch::DoTreeMatch(const TCallParam& P)
{
    TYClass_XML_TransformItem* item = OwnerItem();
    if (MacroText().isEmpty() || !item) return QString();
    const QString value = item->InternalTransform_Macro(MacroText(), QString(), P);
    if (value.isEmpty()) return QString();
    const QChar separator = Separator().isEmpty() ? QLatin1Char(',') : Separator().at(0);
    QStringList mapped;
    for (const QString& part : value.split(separator)) {
        const QString key = part.trimmed();
        if (key.isEmpty()) continue;
        const QString code = RuntimeNodes()->TryTransform(key);
        if (!code.isEmpty()) mapped.append(code);
    }
    if (mapped.isEmpty()) return QString();
    if (mapped.size() == 1) return mapped.first();
    return GetSameParent(*GetTreeDictionary(), mapped);
}

void TYClass_XML_TransformItem_TreeMatch::LoadPossibleDictionaries(QStringList& AList)
{
    AList.clear();
    TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration();
    if (!reg) return;
    TQuarvoTextList entries;
    reg->GetDictionaryNameDescList(entries);
    for (const TQuarvoTextItem& entry : entries) {
        // The descriptor stands in the last pair of square brackets. Searching from the end lets
        // the name contain brackets itself: "Rocks [old] [ABC]" gives ABC. Entries without such a
        // pair are skipped.
        const qsizetype open = entry.Text.lastIndexOf(QLatin1Char('['));
        const qsizetype close = entry.Text.lastIndexOf(QLatin1Char(']'));
        if (open < 0 || close <= open) continue;
        const QString desc = entry.Text.mid(open + 1, close - open - 1);
        TYClass_Dictionary* dic = reg->LoadedDictionary(desc);
        // Remembers whether this loop loaded the dictionary. Those are unloaded again below, while
        // dictionaries that were loaded before the call stay, since others may hold pointers to
        // them.
        bool loadedHere = false;
        if (!dic) {
            // One dictionary that cannot be loaded must not end the listing, so it is left out and
            // the loop goes on.
            try {
                dic = reg->LoadStreamDictionary(desc);
                loadedHere = dic != nullptr;
            } catch (const EPlatformError&) {
                dic = nullptr;
            }
        }
        if (dic && dic->TREE_HasTree())
            AList.append(dic->UserClassName() + QStringLiteral(" [") + desc + QLatin1Char(']'));
        if (loadedHere) reg->UnLoadDictionary(desc);
    }
}

// The dictionary is fetched here just for its exceptions: a wrong descriptor then shows up while
// preparing and not at the first node of the run. Without exceptions wanted, the check waits until
// DoTreeMatch needs the dictionary.
void TYClass_XML_TransformItem_TreeMatch::PrepareTransformItem(bool DoRaiseExceptions)
{
    InitRuntimeTransformNodes(DoRaiseExceptions);
    if (DoRaiseExceptions) GetTreeDictionary();
}

// ---- Preparing -----------------------------------------------------------------------------

void TYClass_XML_Node::PrepareTransformItems(bool DoRaiseExceptions)
{
    // Walks the template before a run, sets up the key lists of its items and tells the document
    // which tables the object has to bring along. Without a database or its type definitions
    // nothing can be looked up, and the whole subtree is left unprepared.
    TYClass_XML_Document* doc = Document();
    TYClass_Database* db = doc ? doc->Database() : nullptr;
    const auto* defs = db ? QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions()) : nullptr;
    if (!defs) return;
    // The same routine serves the node's own item and the items of its attributes, so a new kind
    // that needs tables or a key list is entered in one place.
    auto prepare = [&](TYClass_XML_TransformItem* item) {
        switch (item->TransformType()) {
        case Transform_Simple: {
            TYClass_XML_TransformItem_Simple* s = item->XML_TransformItem_Simple();
            // Just lists from a linked table are read at this point. The item's own list is
            // prepared in DoTransform_Simple.
            if (s->UseLinkedDBTable()) s->InitRuntimeTransformNodes(DoRaiseExceptions);
            if (const TYClass_TableStructure* t = defs->FindDefinitionsCoreStructure(s->SourceTable()))
                doc->RegisterNeededTableType(t->GetDescription()->Tab_Type());
            break;
        }
        case Transform_Table: {
            TYClass_XML_TransformItem_Table* t = item->XML_TransformItem_Table();
            if (t->SourceTableType() == stt_ExternalTable)
                doc->RegisterNeededExternalTable(t->SourceTable());
            else if (const TYClass_TableStructure* s = defs->FindDefinitionsCoreStructure(t->SourceTable()))
                doc->RegisterNeededTableType(s->GetDescription()->Tab_Type());
            break;
        }
        case Transform_Macro:
            RegisterMacroTables(*doc, *defs, item->XML_TransformItem_Macro()->MacroText());
            RegisterMacroTables(*doc, *defs, item->XML_TransformItem_Macro()->MacroCondition());
            break;
        case Transform_WKTCoords:
            RegisterMacroTables(*doc, *defs, item->XML_TransformItem_WKTCoords()->MacroText());
            break;
        case Transform_LayerGenerator:
            // These are the two table types LayerGenerator can work with. A further type handled
            // there has to be registered here too, or its table is not asked for.
            doc->RegisterNeededTableType(19);
            doc->RegisterNeededTableType(2);
            break;
        case Transform_PiezoGenerator:
            for (int type : {3, 4, 5, 6})
                doc->RegisterNeededTableType(type);
            break;
        case Transform_Coord:
            item->XML_TransformItem_Coord()->InitRuntimeTransformNodes(DoRaiseExceptions);
            break;
        case Transform_ColorSEP3:
            item->XML_TransformItem_ColorSEP3()->InitRuntimeTransformNodes(DoRaiseExceptions);
            break;
        case Transform_GeneseSEP3:
            item->XML_TransformItem_GeneseSEP3()->InitRuntimeTransformNodes(DoRaiseExceptions);
            break;
        case Transform_TreeMatch:
            item->XML_TransformItem_TreeMatch()->PrepareTransformItem(DoRaiseExceptions);
            break;
        default: break;
        }
    };
    prepare(XML_TransformItem());
    for (int i = 0; i < XML_Attributes()->Count(); ++i)
        prepare(XML_Attributes()->Attribute(i)->TransformItem());
    for (int i = 0; i < SubNodeCount(); ++i)
        SubNode(i)->PrepareTransformItems(DoRaiseExceptions);
}

// ---- Structure phase -----------------------------------------------------------------------

void TYClass_XML_Node::TransformStructure(const TCallParam& P)
{
    // First phase of the run: repeats nodes for the records of their tables. When TableStep has
    // used the records, the copies are already transformed and there is nothing left to descend
    // into. Otherwise the node is treated like any other and its sub-nodes are searched for
    // tables.
    if (!LocObj() || FDeleted) return;
    try {
        if (Kind() == Transform_Table && TableStep(P)) return;
        TransformSubStructures(P);
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception and must be caught first. It has to reach a handler
        // that frees nodes, such as the one in RepeatNode, instead of becoming an error text that
        // needs still more memory.
        throw;
    } catch (const std::exception& e) {
        // Text that is already there is kept, so an earlier message is not replaced by a later
        // one.
        if (NodeText().isEmpty())
            SetNodeText(QStringLiteral("Error while transforming (") + TagName() +
                        QStringLiteral(") structure. (") + ExceptionText(e) + QLatin1Char(')'));
    }
}

void TYClass_XML_Node::TransformSubStructures(const TCallParam& P)
{
    // The children as they are now: a table node that repeats itself puts
    // its copies in its place, and every later sibling must still be
    // reached (a count taken at the start would end among the copies).
    std::vector<TYClass_XML_Node*> snapshot;
    snapshot.reserve(size_t(SubNodeCount()));
    for (int i = 0; i < SubNodeCount(); ++i)
        snapshot.push_back(SubNode(i));
    // The order of the two tests below matters. IndexOf merely compares the pointer, so it may be
    // asked about a freed child, while FDeleted may be read just when the child is still in the
    // list.
    for (TYClass_XML_Node* child : snapshot) {
        // A child freed meanwhile (memory exhaustion frees all sub-nodes) is
        // no longer in the list; a removed one is kept by the document.
        if (XML_Nodes()->IndexOf(child) < 0 || child->FDeleted) continue;
        child->TransformStructure(P);
    }
}

// Returns true when the records have been used up by a repetition, and false when the caller
// should go on into the sub-nodes. A missing table may also remove the node, depending on the
// settings. A table without matching records leaves the node in place once.
bool TYClass_XML_Node::TableStep(const TCallParam& P)
{
    TYClass_XML_TransformItem_Table* settings = XML_TransformItem()->XML_TransformItem_Table();
    TYClass_Table* table = LocObj()->TABLES_FindTable(settings->SourceTable());
    if (!table) {
        if (settings->CheckRecordCount()) RemoveNode();
        return false;
    }
    if (table->FieldDefs() && table->FieldDefs()->Count() > 1) table->TableData()->RecordIDs_ToValues(1);
    QuarvoPtr<TYClass_Table> selection;
    const TYClass_Table* use = table;
    if (!settings->RecordCondition().isEmpty()) {
        // The selection is made on a copy because it drops records, and other nodes of the
        // template still need the object's full table. The copy lives until this method returns,
        // which is long enough: the node copies are transformed within the calls below.
        selection = Downcast<TYClass_Table>(table->CreateCopy());
        selection->MakeSelection(settings->RecordCondition(), QLatin1Char('%'), QLatin1Char('_'));
        use = selection.get();
    }
    if (use->GetRecordCount() == 0) return false;
    if (settings->GeneratorType() == gt_multiplyMyself)
        RepeatNode(P, *use, true);
    else
        RepeatSubNodes(P, *use);
    return true;
}

// Replaces the node by one transformed copy per record. With the siblings A, N, B and three
// records the list becomes A, N1, N2, N3, B. An empty table leaves everything as it is, the node
// included.
void TYClass_XML_Node::RepeatNode(const TCallParam& P, const TYClass_Table& T, bool RemoveFirst)
{
    TYClass_XML_Node* parent = ParentNode();
    TYClass_XML_Document* doc = Document();
    const int count = T.GetRecordCount();
    if (count == 0 || !parent || !doc) return;
    TYClass_XML_Nodes* siblings = parent->XML_Nodes();
    QuarvoPtr<TYClass_XML_Node> c = CreateRunCopy();
    // The place must be read before RemoveNode, as the node has no index afterwards. The object
    // itself stays usable to the end of this method because the document's free list takes it
    // over.
    int position = siblings->IndexOf(this);
    if (RemoveFirst) RemoveNode();
    if (position < 0) position = siblings->Count();
    // The copies are made and transformed apart, then put in at the node's
    // place in one move: inserting each one would move the rest of the list
    // once per record.
    std::vector<QuarvoPtr<TY_Object>> copies;
    copies.reserve(size_t(count));
    int index = 0;
    try {
        for (index = 0; index < count; ++index) {
            QuarvoPtr<TYClass_XML_Node> copy = Downcast<TYClass_XML_Node>(c->CreateCopy());
            // The copy gets its parent before it is transformed, although it is not in the list
            // yet: RemoveNode needs a parent and a document to mark it as deleted.
            copy->ParentQuarvo = siblings;
            TCallParam p = P;
            p.Rec = T.GetRecord(index);
            copy->TransformSelf(p);
            // A copy may have removed itself while being transformed. It was never in the sibling
            // list, so it is handed to the free list here and not inserted.
            if (copy->FDeleted)
                doc->AddNodeToFreeList(std::move(copy));
            else
                copies.push_back(QuarvoPtr<TY_Object>(copy.release()));
        }
    } catch (const std::bad_alloc&) {
        // The finished copies and the siblings are freed first, so that there is memory for the
        // error entry, which names the record reached and the total count.
        copies.clear();
        siblings->FreeAll();
        doc->AddExportError(eet_MemoryFail, parent->TagName(), GetResStringFmt(8436, {index, count}));
        return;
    }
    // The list may have become shorter than the remembered place, for instance when the node was
    // the last one, and the position is therefore limited to the end.
    siblings->AtInsertMany(std::min(position, siblings->Count()), std::move(copies));
}

// Keeps the node and repeats each of its sub-nodes for the records. Sub-nodes X and Y with two
// records give X1, X2, Y1, Y2. The table must have at least one record, which TableStep has
// checked, because record 0 is read without a test.
void TYClass_XML_Node::RepeatSubNodes(const TCallParam& P, const TYClass_Table& T)
{
    TYClass_XML_Document* doc = Document();
    const int count = T.GetRecordCount();
    TYClass_XML_Nodes* list = XML_Nodes();
    int i = 0;
    while (i < list->Count()) {
        TYClass_XML_Node* s = list->Node(i);
        TYClass_XML_Node* next = i + 1 < list->Count() ? list->Node(i + 1) : nullptr;
        // The pattern is copied before the sub-node is transformed: the sub-node itself serves
        // record 0, and its macros are gone after that.
        QuarvoPtr<TYClass_XML_Node> c = Downcast<TYClass_XML_Node>(s->CreateCopy());
        TCallParam p = P;
        p.Rec = T.GetRecord(0);
        s->TransformSelf(p);
        std::vector<QuarvoPtr<TY_Object>> copies;
        copies.reserve(size_t(count > 0 ? count - 1 : 0));
        int index = 1;
        try {
            for (index = 1; index < count; ++index) {
                QuarvoPtr<TYClass_XML_Node> copy = Downcast<TYClass_XML_Node>(c->CreateCopy());
                copy->ParentQuarvo = list;
                p.Rec = T.GetRecord(index);
                copy->TransformSelf(p);
                if (copy->FDeleted) {
                    if (doc) doc->AddNodeToFreeList(std::move(copy));
                } else {
                    copies.push_back(QuarvoPtr<TY_Object>(copy.release()));
                }
            }
        } catch (const std::bad_alloc&) {
            copies.clear();
            list->FreeAll();
            if (doc) doc->AddExportError(eet_MemoryFail, TagName(), GetResStringFmt(8436, {index, count}));
            return;
        }
        // The place is found through the following sub-node, because this one may have removed
        // itself or put copies beside it. With X and Y and three records, Y is at 1, two copies go
        // in before it, and the loop goes on at 1 + 2 = 3, where Y now stands. Without a follower
        // the copies go to the end.
        int at = next ? list->IndexOf(next) : -1;
        if (at < 0) at = list->Count();
        const int added = int(copies.size());
        list->AtInsertMany(at, std::move(copies));
        i = at + added;
    }
}

// ---- Self phase ----------------------------------------------------------------------------

void TYClass_XML_Node::TransformSelf(const TCallParam& P)
{
    // Second phase: fills text, sub-nodes and attributes. Copies made by a repetition went through
    // here already and come by again when their parent is walked, and the flag makes that second
    // visit harmless.
    if (FTransformed || FDeleted) return;
    TYClass_XML_TransformItem* item = XML_TransformItem();
    try {
        const TTransformItemType kind = item->TransformType();
        switch (kind) {
        case Transform_Nothing:
            TransformSubNodes(P);
            TransformAttributes(P);
            break;
        // The records of a table node belong to the structure phase, so this phase leaves its
        // text, sub-nodes and attributes alone.
        case Transform_Table: break;
        case Transform_Simple:
        case Transform_SingleLayerQuery:
        case Transform_Macro:
        case Transform_Coord:
        case Transform_WKTCoords:
        case Transform_TreeMatch: {
            QString value;
            try {
                switch (kind) {
                case Transform_Simple: value = item->DoTransform_Simple(P); break;
                case Transform_SingleLayerQuery: value = item->DoTransform_SingleLayerQuery(P); break;
                case Transform_Macro: value = item->DoTransform_Macro(P); break;
                case Transform_Coord: value = item->XML_TransformItem_Coord()->DoTransform_Coord(P); break;
                case Transform_WKTCoords: value = item->DoTransform_WKTCoords(P); break;
                default: value = item->XML_TransformItem_TreeMatch()->DoTreeMatch(P); break;
                }
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const EQuarvoError& e) {
                // A dictionary the tree match cannot have stays visible in
                // the node, as the faults of node routines do.
                if (kind == Transform_TreeMatch) throw;
                value.clear();
                if (TYClass_XML_Document* doc = Document())
                    doc->AddExportError(eet_XMLTransform, TagName(), ExceptionText(e));
            } catch (const std::exception& e) {
                value.clear();
                if (TYClass_XML_Document* doc = Document())
                    doc->AddExportError(eet_XMLTransform, TagName(), ExceptionText(e));
            }
            // The text is set even when the value is empty, so the macro or sample text of the
            // template does not end up in the output.
            SetNodeText(value);
            TransformSubNodes(P);
            TransformAttributes(P);
            break;
        }
        default:
            RunNodeRoutine(P);
            // A generator that replaced itself is marked as deleted, and its copies carry their
            // own transformed content. Just a node still in place goes on to its attributes and,
            // for the kinds listed, its sub-nodes.
            if (!FDeleted) {
                const bool subNodesToo = kind == Transform_ColorSEP3 || kind == Transform_GeneseSEP3 ||
                                         kind == Transform_PiezoGenerator || kind == Transform_Piezo;
                if (subNodesToo) TransformSubNodes(P);
                TransformAttributes(P);
            }
            break;
        }
        FTransformed = true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        if (NodeText().isEmpty())
            SetNodeText(QStringLiteral("invalid inputdata: (") + ExceptionText(e) + QStringLiteral(") "));
    }
}

// The count is read anew in each round because a child may remove itself or add siblings. If N is
// replaced by N1 and N2 at index 0, the index stays, and both copies return at once from
// TransformSelf. The old child pointer is compared but not used, as it may have been freed.
void TYClass_XML_Node::TransformSubNodes(const TCallParam& P)
{
    int i = 0;
    while (i < SubNodeCount()) {
        TYClass_XML_Node* child = SubNode(i);
        child->TransformSelf(P);
        // A removed node leaves its index to the next one; copies it put in
        // its place are transformed already and are passed over.
        if (i < SubNodeCount() && SubNode(i) == child) ++i;
    }
}

// Evaluates the attributes once per node. Items of other kinds than the three listed have no value
// of their own, so the content given in the template stays.
void TYClass_XML_Node::TransformAttributes(const TCallParam& P)
{
    if (FAttributesFinished) return;
    TYClass_XML_Attributes* list = XML_Attributes();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_XML_Attribute* a = list->Attribute(i);
        TYClass_XML_TransformItem* item = a->TransformItem();
        QString value;
        try {
            switch (item->TransformType()) {
            case Transform_Simple: value = item->DoTransform_Simple(P); break;
            case Transform_Macro: value = item->DoTransform_Macro(P); break;
            case Transform_Coord: value = item->XML_TransformItem_Coord()->DoTransform_Coord(P); break;
            default: break;
            }
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            value.clear();
            if (TYClass_XML_Document* doc = Document())
                doc->AddExportError(eet_XMLTransform, TagName() + QLatin1Char('@') + a->Name(),
                                    ExceptionText(e));
        }
        // An empty result does not overwrite the content, which thus serves as a default. An
        // attribute that has neither a value nor a default is removed below.
        if (!value.isEmpty()) a->SetContent(value);
    }
    // Runs backwards, since freeing an entry moves the later ones down and a forward loop would
    // skip the next one.
    for (int i = list->Count() - 1; i >= 0; --i)
        if (list->Attribute(i)->Content().isEmpty()) list->AtFree(i);
    FAttributesFinished = true;
}

// Takes the node out of its parent but hands it to the document instead of destroying it. The
// callers are methods of this very node and go on using it afterwards. A node that is not in the
// list, such as an unplaced copy or one removed before, is just marked. Without a parent or
// document nothing changes and the result is false.
bool TYClass_XML_Node::RemoveNode()
{
    TYClass_XML_Node* parent = ParentNode();
    TYClass_XML_Document* doc = Document();
    if (!parent || !doc) return false;
    const int index = parent->XML_Nodes()->IndexOf(this);
    if (index >= 0) {
        QuarvoPtr<TY_Object> taken = parent->XML_Nodes()->AtDelete(index);
        doc->AddNodeToFreeList(QuarvoPtr<TYClass_XML_Node>(static_cast<TYClass_XML_Node*>(taken.release())));
    }
    FDeleted = true;
    return true;
}

// ---- Node routines -------------------------------------------------------------------------

void TYClass_XML_Node::RunNodeRoutine(const TCallParam& P)
{
    switch (Kind()) {
    case Transform_LithoSEP3: LithoSEP3(P); break;
    case Transform_ColorSEP3: ColorSEP3(P); break;
    case Transform_GeneseSEP3: GeneseSEP3(P); break;
    case Transform_LithoVelmark: LithoVelmark(P); break;
    case Transform_LayerGenerator: LayerGenerator(P); break;
    case Transform_SubLayer: SubLayerGenerator(P); break;
    case Transform_PiezoGenerator: PiezoGenerator(P); break;
    case Transform_Piezo: PiezoRows(P); break;
    default: break;
    }
}

namespace {

// The lithology table of the two breakdowns: six text fields of length 254.
QuarvoPtr<TYClass_Table> NewLithologyTable()
{
    // The order of the names is binding, because the rows are filled by index: 0 is ROCKNAME, 1
    // PERCENTAGE, 2 ROCKCOLOR, 4 PERCENTAGEFROM and 5 PERCENTAGETO. New fields belong at the end.
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = table->MakeOwnTableStructure()->GetFieldDefs();
    for (const char* name :
         {"ROCKNAME", "PERCENTAGE", "ROCKCOLOR", "ROCKCOLORMIXTURE", "PERCENTAGEFROM", "PERCENTAGETO"})
        fields->AddField(QString::fromLatin1(name), QStringLiteral("C"), 254, 0);
    return table;
}

// One source field with either a fixed percentage or a range. A 0 stands for "not given", and
// LithoVelmark then leaves the column empty.
struct TLithoMapping {
    const char* FldName;
    double Percentage;
    double PercentageFrom;
    double PercentageTo;
};
// The order decides which fields are used, since the table takes at most nine rows. If no field is
// skipped, the rows end with PET9, and PET20 and PET21 are not reached.
const TLithoMapping kVelmarkMapping[] = {
    {"PET5", 0, 30, 50}, {"PET6", 0, 30, 50}, {"PET7", 20, 0, 0},  {"PET16", 20, 0, 0},
    {"PET17", 20, 0, 0}, {"PET8", 10, 0, 0},  {"PET18", 10, 0, 0}, {"PET19", 10, 0, 0},
    {"PET9", 0, 1, 4},   {"PET20", 0, 1, 4},  {"PET21", 0, 1, 4},
};

// Reads by field name, and a field the structure does not have gives an empty string.
QString RecordValue(const TYClass_Record& Rec, const QString& Field)
{
    const TYClass_TableStructure* s = StructureOf(&Rec);
    const int index = s && s->GetFieldDefs() ? s->GetFieldDefs()->FindFieldIndex(Field) : -1;
    return index >= 0 ? Rec.GetValue(index) : QString();
}

}  // namespace

namespace {

// The codes of a SEP3 description in the order of the tree's walk, each
// with its code information in plain-text mode; Visit returns true to end.
template <class F>
void VisitSEP3Codes(const IDictionaryLookup& Lookup, const QString& Dictionary, QString Text, F&& Visit)
{
    // Text is passed by value, so the trailing blanks are cut from a local copy and the record
    // keeps its content.
    while (!Text.isEmpty() && Text.back() == QLatin1Char(' '))
        Text.chop(1);
    auto tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&Lookup);
    tree->CreateTree(Dictionary, Text, 0, 0, false, 0);
    TYClass_QuarvoTreeNodes* nodes = tree->GetItems();
    for (TYClass_QuarvoTreeNode* n = nodes ? nodes->GetFirstNode() : nullptr; n; n = n->GetNext()) {
        TSEP3_NodeCodeInfo info;
        if (!tree->GetNodeCodeInfo(n, 0, TWB_WhatText::Klartext, info)) continue;
        if (Visit(info)) return;
    }
}

// A code that was not found but still has a recognised type does not count as unknown. The
// visitors pass over it without an error entry.
bool UnknownSEP3Code(const TSEP3_NodeCodeInfo& Info)
{
    return !Info.CodeFound && Info.TheType == sct_Unknown;
}

// Reads by position, as the SEP3 routines do with fixed columns. A shorter structure gives an
// empty string instead of a read past its last field.
QString FieldAt(const TYClass_Record& Rec, int Index)
{
    const TYClass_TableStructure* s = StructureOf(&Rec);
    if (s && s->GetFieldDefs() && Index >= s->GetFieldDefs()->Count()) return QString();
    return Rec.GetValue(Index);
}

}  // namespace

// Breaks the rock description of a SEP3 layer into its components, works out a percentage for each
// and replaces the node by one copy per component. The copies see the row of the small table as
// their record, so their macros read ROCKNAME, PERCENTAGE and ROCKCOLOR. Without SEP3 data, a
// record or the dictionary the node stays as it is.
void TYClass_XML_Node::LithoSEP3(const TCallParam& P)
{
    TYClass_QuarvoObject* obj = LocObj();
    TYClass_XML_Document* doc = Document();
    const TLayerRegisteredDictionaries lookup;
    const TYClass_Dictionary* dic = lookup.LoadedDictionary(QStringLiteral("S3PETRO"));
    if (!obj || !obj->IsSEP3() || !P.Rec || !doc || !dic) return;
    const quint32 mainType = dic->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionMainComponent);
    const quint32 secondType = dic->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionSecondComponent);
    QList<quint32> named;
    // Types the dictionary does not define have the ID 0 and are left out, so the test below deals
    // with defined types only.
    for (const char* name : {"PetN_dif", "PetN_Z", "Ergaenz_", "Spetro_", "Fossil_", "Min_"})
        if (const quint32 id = dic->TYPES_GetTypeID(QString::fromLatin1(name))) named << id;
    const QString petro = FieldAt(*P.Rec, 9);
    if (petro.isEmpty()) return;
    const QString colour = FieldAt(*P.Rec, 11);
    QStringList mainParts, secondParts;
    std::vector<double> weights;
    // An unknown code goes into the error list and the walk continues, so the percentages are
    // shared among the codes that were recognised.
    VisitSEP3Codes(lookup, QStringLiteral("S3PETRO"), petro, [&](const TSEP3_NodeCodeInfo& info) {
        if (UnknownSEP3Code(info)) {
            doc->AddExportError(eet_Sep3Litho, TagName(), GetResStringFmt(8291, {petro, info.TheCode}));
            return false;
        }
        if (!info.CodeFound) return false;
        bool other = false;
        for (quint32 id : named)
            other = other || info.HasType(id);
        // A secondary component counts just when it has none of the named types as well. A code
        // with both the main and the secondary type enters both lists.
        if (secondType && info.HasType(secondType) && !other) {
            secondParts << info.TheCode;
            // Code and weight are added together so that their indexes match. A code without a
            // number counts as 3, which gives it three fifths of a full secondary share.
            weights.push_back(info.Zahl == 0 ? 3 : info.Zahl);
        }
        if (mainType && info.HasType(mainType)) mainParts << info.TheCode;
        return false;
    });
    // XmlLithoPercentages throws when there is nothing to share by, so a description without
    // usable components ends here.
    if (mainParts.isEmpty() && secondParts.isEmpty()) return;
    double mainPercent = 0;
    std::vector<double> secondPercents;
    XmlLithoPercentages(int(mainParts.size()), weights, mainPercent, secondPercents);
    QuarvoPtr<TYClass_Table> table = NewLithologyTable();
    auto addRow = [&](const QString& rock, double percent) {
        TYClass_Record* row = table->AppendObjectRecord(false);
        row->SetValue(0, rock);
        row->SetValue(1, GeneralNumber(percent));
        row->SetValue(2, colour);
    };
    for (const QString& code : mainParts)
        addRow(code, mainPercent);
    for (int i = 0; i < secondParts.size(); ++i)
        addRow(secondParts.at(i), secondPercents.at(size_t(i)));
    RepeatNode(P, *table, true);
}

// Sets the node text to the first colour code that has the wanted type and an entry in the key
// list. Later codes are not looked at after that, because the visitor returns true. If the
// dictionary lacks the wanted type, its ID is 0 and no code matches.
void TYClass_XML_Node::ColorSEP3(const TCallParam& P)
{
    TYClass_QuarvoObject* obj = LocObj();
    TYClass_XML_Document* doc = Document();
    const TLayerRegisteredDictionaries lookup;
    const TYClass_Dictionary* dic = lookup.LoadedDictionary(QStringLiteral("S3FARBE"));
    if (!obj || !obj->IsSEP3() || !P.Rec || !doc || !dic) return;
    const QString text = FieldAt(*P.Rec, 2);
    if (text.isEmpty()) return;
    TYClass_XML_TransformItem_ColorSEP3* settings = XML_TransformItem()->XML_TransformItem_ColorSEP3();
    const quint32 wanted = dic->TYPES_GetTypeID(
        settings->Target() == s3ct_Color ? QStringLiteral("Farbe_G") : QStringLiteral("Farbe_rein"));
    bool mapped = false;
    VisitSEP3Codes(lookup, QStringLiteral("S3FARBE"), text, [&](const TSEP3_NodeCodeInfo& info) {
        if (UnknownSEP3Code(info)) {
            doc->AddExportError(eet_Sep3Farbe, TagName(), GetResStringFmt(8291, {text, info.TheCode}));
            return false;
        }
        if (!info.CodeFound || !wanted || !info.HasType(wanted)) return false;
        const QString code = settings->RuntimeNodes()->TryTransform(info.TheCode);
        if (code.isEmpty()) return false;
        SetNodeText(code);
        mapped = true;
        return true;
    });
    if (!mapped) settings->RuntimeNodes()->FreeAll();
}

// Works like ColorSEP3 but without a type filter: the first recognised code with an entry in the
// key list becomes the node text.
void TYClass_XML_Node::GeneseSEP3(const TCallParam& P)
{
    TYClass_QuarvoObject* obj = LocObj();
    TYClass_XML_Document* doc = Document();
    const TLayerRegisteredDictionaries lookup;
    if (!obj || !obj->IsSEP3() || !P.Rec || !doc || !lookup.LoadedDictionary(QStringLiteral("S3GENES")))
        return;
    const QString text = FieldAt(*P.Rec, 10);
    TYClass_XML_TransformItem_GeneseSEP3* settings = XML_TransformItem()->XML_TransformItem_GeneseSEP3();
    bool mapped = false;
    VisitSEP3Codes(lookup, QStringLiteral("S3GENES"), text, [&](const TSEP3_NodeCodeInfo& info) {
        if (UnknownSEP3Code(info)) {
            doc->AddExportError(eet_Sep3Genese, TagName(), GetResStringFmt(8291, {text, info.TheCode}));
            return false;
        }
        if (!info.CodeFound) return false;
        const QString code = settings->RuntimeNodes()->TryTransform(info.TheCode);
        if (code.isEmpty()) return false;
        SetNodeText(code);
        mapped = true;
        return true;
    });
    if (!mapped) settings->RuntimeNodes()->FreeAll();
}

// Runs for objects with the descriptor TAMBREL, in any letter case, and needs a value in PET1B4.
// If that value begins with "SV", the layer is a single rock, PET5 with 100 percent. Otherwise the
// rows follow the mapping table with its fixed shares and ranges.
void TYClass_XML_Node::LithoVelmark(const TCallParam& P)
{
    TYClass_QuarvoObject* obj = LocObj();
    if (!obj || !P.Rec || obj->ObjectDescriptor().compare(QLatin1String("TAMBREL"), Qt::CaseInsensitive) != 0)
        return;
    const QString first = RecordValue(*P.Rec, QStringLiteral("PET1B4"));
    if (first.isEmpty()) return;
    QuarvoPtr<TYClass_Table> table = NewLithologyTable();
    auto addRow = [&](const QString& rock, double percentage, double from, double to) {
        TYClass_Record* row = table->AppendObjectRecord(false);
        row->SetValue(0, rock);
        if (percentage > 0) row->SetValue(1, GeneralNumber(percentage));
        if (from > 0) row->SetValue(4, GeneralNumber(from));
        if (to > 0) row->SetValue(5, GeneralNumber(to));
    };
    if (first.size() >= 2 && first.at(0) == QLatin1Char('S') && first.at(1) == QLatin1Char('V')) {
        addRow(RecordValue(*P.Rec, QStringLiteral("PET5")), 100, 0, 0);
    } else {
        for (const TLithoMapping& m : kVelmarkMapping) {
            // The limit counts rows and not mapping entries. A field holding ".." is skipped
            // without using up a row, so entries further down can move in.
            if (table->GetRecordCount() >= 9) break;
            const QString value = RecordValue(*P.Rec, QString::fromLatin1(m.FldName));
            if (value == QLatin1String("..")) continue;
            addRow(value, m.Percentage, m.PercentageFrom, m.PercentageTo);
        }
    }
    RepeatNode(P, *table, true);
}

// Finds the layer table and leaves the copying to GenerateLayers. A table of type 2 is used
// directly. For type 19 the version from the $INTV$ macro selects the table, and a text that is no
// number or a negative one selects version 0. Any other type leaves the node in place.
void TYClass_XML_Node::LayerGenerator(const TCallParam& P)
{
    TYClass_QuarvoObject* obj = LocObj();
    if (!obj) return;
    const TYClass_Table* table =
        obj->TABLES_FindTable(XML_TransformItem()->XML_TransformItem_Table()->SourceTable());
    if (!table) return;
    const int type = table->TableType();
    if (type == 2) {
        GenerateLayers(P, *table);
    } else if (type == 19) {
        int version = -1;
        if (!ReadInteger(XML_TransformItem()->InternalTransform_Macro(QStringLiteral("$INTV$"), QString(), P),
                         version))
            version = -1;
        const QString desc = TYClass_QuarvoObject::CATTABS_GetTableDescriptor(CatT_LayerDescription,
                                                                              version < 0 ? 0 : version);
        if (const TYClass_Table* versioned = obj->TABLES_FindTable(desc)) GenerateLayers(P, *versioned);
    }
}

// Makes one copy of the node per layer and appends them to the parent. With the siblings A, N, B
// and two layers the result is A, B, N1, N2, unlike RepeatNode, which keeps the place.
void TYClass_XML_Node::GenerateLayers(const TCallParam& P, const TYClass_Table& T)
{
    TYClass_XML_Node* parent = ParentNode();
    if (!parent) return;
    TYClass_QuarvoObject* obj = LocObj();
    const double elevation = obj->GENDATA_GetElevation();
    QuarvoPtr<TYClass_XML_Node> c = CreateRunCopy();
    TYClass_XML_Nodes* siblings = parent->XML_Nodes();
    std::vector<QuarvoPtr<TY_Object>> copies;
    const TYClass_TableStructure* structure = T.GetTableStructure();
    const int idField = structure->GetDepthLayerIDFld();
    const int countField = structure->GetDepthLayerCntFld();
    const int layers = T.GetTypeDependedRecordCount(-1);
    for (int i = 0; i < layers; ++i) {
        TYClass_Record* rec = T.FindRecord(i, -1, idField, countField);
        // The loop counts layers and not records, and a layer for which no record is found simply
        // gets no copy.
        if (!rec) continue;
        double top = 0, bottom = 0;
        T.GetLayerTopBottom(rec, top, bottom);
        QuarvoPtr<TYClass_XML_Node> copy = Downcast<TYClass_XML_Node>(c->CreateCopy());
        copy->ParentQuarvo = siblings;
        // The depths have to be set before the copy is transformed, because its macros read them
        // from the shared variables. Each layer overwrites the values of the one before.
        if (P.CalcVars) {
            TLTO_DepthInfo info;
            info.Top = top;
            info.Bottom = bottom;
            info.Elevation = elevation;
            P.CalcVars->SetLAYERInfo(info);
        }
        // The table goes along as the master table. A SubLayerGenerator node inside the copy needs
        // it to find the components of this layer.
        copy->TransformSelf({rec, P.CalcVars, &T});
        copies.push_back(QuarvoPtr<TY_Object>(copy.release()));
    }
    // Layer copies come after all other sub-nodes of the parent.
    siblings->AtInsertMany(siblings->Count(), std::move(copies));
    RemoveNode();
}

// Makes one copy per component of the current layer. It depends on a master table and record
// handed down by an enclosing generator, and without them the node is just removed.
void TYClass_XML_Node::SubLayerGenerator(const TCallParam& P)
{
    if (!P.MasterTab || !P.MasterTab->GetTableStructure() || !P.Rec) {
        RemoveNode();
        return;
    }
    TYClass_XML_Node* parent = ParentNode();
    if (!parent) return;
    QuarvoPtr<TYClass_XML_Node> c = CreateRunCopy();
    // Removed before the layer ID is read, so the pattern does not stay in the output when the ID
    // is missing or no number. The copy taken above keeps its content.
    RemoveNode();
    const TYClass_Table& master = *P.MasterTab;
    const int idField = master.GetTableStructure()->GetDepthLayerIDFld();
    const int countField = master.GetTableStructure()->GetDepthLayerCntFld();
    bool ok = false;
    // Without an ID field, ok stays false and the method ends below. The 0 is not used as a layer
    // ID.
    const qint32 layerID = idField >= 0 ? P.Rec->GetValue(idField).toInt(&ok) : 0;
    if (!ok) return;
    QList<TYClass_Record*> comps;
    TYClass_QuarvoObject::LAYERS_GetLayerComponents(master, idField, layerID, countField, comps);
    TYClass_XML_Nodes* siblings = parent->XML_Nodes();
    const double elevation = LocObj() ? LocObj()->GENDATA_GetElevation() : 0;
    std::vector<QuarvoPtr<TY_Object>> copies;
    for (TYClass_Record* rec : comps) {
        double top = 0, bottom = 0;
        master.GetLayerTopBottom(rec, top, bottom);
        if (P.CalcVars) {
            TLTO_DepthInfo info;
            info.Top = top;
            info.Bottom = bottom;
            info.Elevation = elevation;
            P.CalcVars->SetLAYERInfo(info);
        }
        QuarvoPtr<TYClass_XML_Node> copy = Downcast<TYClass_XML_Node>(c->CreateCopy());
        copy->ParentQuarvo = siblings;
        copy->TransformSelf({rec, P.CalcVars, P.MasterTab});
        copies.push_back(QuarvoPtr<TY_Object>(copy.release()));
    }
    siblings->AtInsertMany(siblings->Count(), std::move(copies));
}

// Makes one copy per piezometer table that has records and puts them in the node's place. Each
// copy sees two things: a one-field row with its TOURID as the record, and the piezometer table as
// master table, over which PiezoRows then repeats inside the copy.
void TYClass_XML_Node::PiezoGenerator(const TCallParam& P)
{
    TYClass_XML_Node* parent = ParentNode();
    TYClass_QuarvoObject* obj = LocObj();
    if (!parent || !obj) return;
    TYClass_XML_Nodes* siblings = parent->XML_Nodes();
    int position = siblings->IndexOf(this);
    QuarvoPtr<TYClass_XML_Node> c = CreateRunCopy();
    RemoveNode();
    if (position < 0) position = siblings->Count();
    // Owns the rows that the copies use as their record, so it must live until the last copy has
    // been transformed.
    auto tours = TY_Quarvo::CreateRoot<TYClass_Table>();
    tours->MakeOwnTableStructure()->GetFieldDefs()->AddField(QStringLiteral("TOURID"), QStringLiteral("N"),
                                                             10, 0);
    std::vector<QuarvoPtr<TY_Object>> copies;
    for (TYClass_Table* piezo : obj->CATTABS_CategorieTables(CatT_Piezometer)) {
        if (!piezo || piezo->GetRecordCount() == 0) continue;
        TYClass_Record* row = tours->AppendObjectRecord(false);
        // Versions count from 0 and tours from 1, so the table of version 0 gets TOURID 1.
        row->SetValue(
            0, QString::number(TYClass_QuarvoObject::CATTABS_GetTableVersion(piezo->TableDescriptor()) + 1));
        QuarvoPtr<TYClass_XML_Node> copy = Downcast<TYClass_XML_Node>(c->CreateCopy());
        copy->ParentQuarvo = siblings;
        copy->TransformSelf({row, P.CalcVars, piezo});
        copies.push_back(QuarvoPtr<TY_Object>(copy.release()));
    }
    siblings->AtInsertMany(std::min(position, siblings->Count()), std::move(copies));
}

void TYClass_XML_Node::PiezoRows(const TCallParam& P)
{
    // Taken out before its copies go to its place, as after the copies:
    // the same list results, and a repetition that runs out of memory frees
    // the parent's sub-nodes without this node among them.
    if (P.MasterTab) RepeatNode(P, *P.MasterTab, true);
    // RepeatNode returns early on an empty table and leaves the node in place, and without a
    // master table it is not called. This call takes the node out in those cases. After a
    // repetition it finds nothing more to take out.
    RemoveNode();
}

// ---- Writing -------------------------------------------------------------------------------

void TYClass_XML_Node::TYStoreXML(TQuarvoXmlNode& ParentNode, TQuarvoXmlNode& Node)
{
    // The caller's node is emptied first, so it stays empty on each early return and does not keep
    // an older element.
    Node = TQuarvoXmlNode();
    if (FDeleted) return;
    TYClass_XML_Document* doc = Document();
    auto report = [&](const QString& where) {
        if (doc) doc->AddExportError(eet_XMLTransform, TagName(), where);
    };
    // Empty attributes are filtered again here, since TransformAttributes does not run for every
    // node: a table node, for example, does not get that far.
    QList<TYClass_XML_Attribute*> attributes;
    for (int i = 0; i < XML_Attributes()->Count(); ++i)
        if (!XML_Attributes()->Attribute(i)->Content().isEmpty())
            attributes.append(XML_Attributes()->Attribute(i));
    QString text;
    if (XmlFilterText(NodeText(), text))
        report(
            QStringLiteral("A character XML does not allow was left out of the text of %1").arg(TagName()));
    // An element without text, attributes and sub-nodes is not written at all. Sub-nodes are
    // counted and not tried, so a parent whose children all write nothing still appears as an
    // empty element. The name check comes afterwards, so an element that would be left out anyway
    // reports no name error.
    if (text.isEmpty() && attributes.isEmpty() && SubNodeCount() == 0) return;
    if (!TQuarvoXmlNode::IsValidName(TagName())) {
        report(GetResString(5726));
        return;
    }
    Node = ParentNode.AddElement(TagName());
    if (!text.isEmpty()) Node.AddText(text);
    for (TYClass_XML_Attribute* a : attributes) {
        // An invalid attribute name costs just that attribute, while an invalid element name above
        // drops the element with its whole subtree. Both are entered in the error list.
        if (!TQuarvoXmlNode::IsValidName(a->Name())) {
            report(GetResString(5726) + QStringLiteral(" (") + a->Name() + QLatin1Char(')'));
            continue;
        }
        QString value;
        if (XmlFilterText(a->Content(), value))
            report(QStringLiteral("A character XML does not allow was left out of the attribute %1")
                       .arg(a->Name()));
        Node.SetAttribute(a->Name(), value);
    }
    for (int i = 0; i < SubNodeCount(); ++i) {
        TQuarvoXmlNode child;
        SubNode(i)->TYStoreXML(Node, child);
    }
}

void TYClass_XML_Document::TYStoreXML(TQuarvoXmlNode& ParentNode, TQuarvoXmlNode& Node)
{
    RootNode()->TYStoreXML(ParentNode, Node);
}

QByteArray TYClass_XML_Document::SaveOutputBytes()
{
    TQuarvoXmlDocument doc;
    TQuarvoXmlNode top = doc.DocumentNode();
    TQuarvoXmlNode node;
    TYStoreXML(top, node);
    doc.SetEncoding(QStringLiteral("UTF-8"));
    return doc.SaveToBytes();
}

// ---- The document's run --------------------------------------------------------------------

void TYClass_XML_Document::PrepareDocument(bool DoRaiseExceptions, TYClass_Database* ADatabase)
{
    // The database must be set first: the items look up the type definitions through it, and
    // RegisterNeededExternalTable asks it whether a table exists. This call has to come before
    // RunTransformation, which loads the external tables registered here.
    FDatabase = ADatabase;
    RootNode()->PrepareTransformItems(DoRaiseExceptions);
}

void TYClass_XML_Document::RegisterNeededTableType(int ATableType)
{
    // The range test comes before the conversion, since a negative type would become a huge
    // unsigned index.
    if (ATableType >= 0 && ATableType <= 255) TabsetToLoad.set(size_t(ATableType));
}

void TYClass_XML_Document::RegisterNeededExternalTable(const QString& AExternalTablename)
{
    // Each table is listed once, however many nodes use it. A name the database does not have is
    // reported and kept off the list, so LoadExternalTables does not try to read it.
    if (AExternalTablename.isEmpty() || ExternalTableNames.contains(AExternalTablename)) return;
    TYDOBASDatabase* db = FDatabase ? FDatabase->YDODatabase() : nullptr;
    if (!db) return;
    if (db->TableInDBExists(AExternalTablename))
        ExternalTableNames.append(AExternalTablename);
    else
        AddExportError(eet_XMLTransform, QString(), GetResStringFmt(20992, {AExternalTablename}));
}

void TYClass_XML_Document::AddExportError(TExportErrorType AErrorType, const QString& ANodeName,
                                          const QString& ADescription)
{
    auto* e = FErrors->AddClassToCollection<TYClass_XML_ExportError>();
    e->SetErrorType(AErrorType);
    e->SetNodeName(ANodeName);
    e->SetDescription(ADescription);
}

std::unique_ptr<QStringList> TYClass_XML_Document::CreateSummaryErrorReport() const
{
    // The report starts with the keys of the object, if one with a type is loaded. SEP3 errors
    // then take two lines, a heading with the node name and the indented description. The others
    // take one line, and kinds without a heading text of their own appear as their plain
    // description.
    auto list = std::make_unique<QStringList>();
    if (FLocObj && FLocObj->ObjectType()) {
        list->append(QStringLiteral("PRJ_ID=") + FLocObj->ProjectID());
        list->append(QStringLiteral("LOCID=") + QString::number(FLocObj->ObjectID()));
    }
    for (int i = 0; i < FErrors->Count(); ++i) {
        const TYClass_XML_ExportError* e = FErrors->Error(i);
        switch (e->ErrorType()) {
        case eet_Sep3Litho:
        case eet_Sep3Genese:
        case eet_Sep3Farbe:
            list->append(GetResStringFmt(8292, {e->NodeName()}));
            list->append(QStringLiteral("  ") + e->Description());
            break;
        case eet_XMLTransform: list->append(GetResStringFmt(8440, {e->Description()})); break;
        case eet_APIError: list->append(GetResStringFmt(8438, {e->Description()})); break;
        default: list->append(e->Description()); break;
        }
    }
    return list;
}

void TYClass_XML_Document::InitCalcVars(const QDateTime& ANow)
{
    if (!FCalcVars) FCalcVars = std::make_unique<TLTO_CalculatedLocTypeVars>();
    // The date is stored as the number of days since 30 December 1899, so 1 January 1900 is 2.
    // Date and time come from the same ANow, so they cannot fall on two sides of midnight.
    const qint64 days = QDate(1899, 12, 30).daysTo(ANow.date());
    FCalcVars->Insert(11, QString::number(days));
    // The time is stored as the fraction of a day: 18:00 is 64800000 / 86400000 = 0.75. It is
    // written with a point, whatever the program's settings say.
    const double fraction = double(ANow.time().msecsSinceStartOfDay()) / 86400000.0;
    FCalcVars->Insert(12, FloatToStrLocal(fraction, PointSettings()));
}

// Frees the variables before the event, so a handler does not find them any more. The TCallParam
// of the run points to them and must not be used after this call.
void TYClass_XML_Document::FreeCalcVarsAndFireFinishEvent()
{
    FCalcVars.reset();
    if (OnTransformationFinished) OnTransformationFinished(this);
}

// Holds removed nodes with the document, because methods of these nodes may still be running when
// they are handed over. Null is ignored.
void TYClass_XML_Document::AddNodeToFreeList(QuarvoPtr<TYClass_XML_Node> ANode)
{
    if (ANode) FFreeList.push_back(std::move(ANode));
}

void TYClass_XML_Document::LoadExternalTables()
{
    TYDOBASDatabase* db = FDatabase ? FDatabase->YDODatabase() : nullptr;
    if (!FLocObj || !db) return;
    for (const QString& name : ExternalTableNames) {
        // A table the object already has is not read again, which also keeps a second run from
        // adding its structure twice.
        if (FLocObj->TABLES_HasDataStructure(name)) continue;
        TYClass_TableStructure* added =
            FLocObj->OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(name, name, 0, 0, 16);
        if (!added) continue;
        TYClass_Table* table = FLocObj->TABLES_TableNeeded(name);
        if (!table) continue;
        // The table name is checked and quoted by the dialect; the object's
        // keys are bound.
        const QString sql = QStringLiteral("SELECT * FROM ") + db->Dialect().Identifier(name) +
                            QStringLiteral(" WHERE PRJ_ID=:PRJ AND LOCID=:LOC");
        db->ReadTableContent(
            sql,
            {{QStringLiteral("PRJ"), FLocObj->ProjectID()}, {QStringLiteral("LOC"), FLocObj->ObjectID()}},
            *table, ReadTableContentOption(rtcoo_ExpandStructure));
        // The structure was added without knowing the columns. The read extends the table to the
        // columns of the query, and their definitions are then given to the object's structure, so
        // that both agree.
        added->GetFieldDefs()->AssignClass(table->FieldDefs());
    }
}

// Runs the prepared copy once. The external tables come first, because the structure phase looks
// them up in the object. The structure phase comes before the self phase, since it multiplies
// nodes while they still hold their macros. The call starts without a record, and the repeating
// nodes supply one.
void TYClass_XML_Document::RunTransformation()
{
    // Declared first, so it is destroyed last: the decimal point holds for the whole run, the
    // finish event included, and the former settings return even when an exception leaves this
    // method.
    const TPointDecimalScope point;
    InitCalcVars(Clock ? Clock() : QDateTime::currentDateTime());
    TCallParam p;
    p.CalcVars = FCalcVars.get();
    LoadExternalTables();
    RootNode()->TransformStructure(p);
    RootNode()->TransformSelf(p);
    FreeCalcVarsAndFireFinishEvent();
}
