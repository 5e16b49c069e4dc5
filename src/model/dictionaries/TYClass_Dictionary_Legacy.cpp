// The conversion of an old dictionary (TWBO_DIC) into the current model.
#include "core/QuarvoAsciiText.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/WBO_Dictionaries.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"

#include <QHash>
#include <QSet>
#include <array>
#include <vector>

namespace {

// The long texts of one language table by code position; the first entry of
// a position wins, as the sorted table's search finds it.
QHash<qint16, QString> LongTextsByCodeIndex(const TColl* Table)
{
    // KurzIdx is a position in the code table and becomes the key, so the caller can look a text
    // up by its loop index. A missing table gives an empty map, which reads the same as a table
    // without texts.
    QHash<qint16, QString> texts;
    if (!Table) return texts;
    for (qsizetype i = 0; i < Table->Count(); ++i)
        if (const auto* item = Table->AtAs<TWBO_LItem>(i); item && !texts.contains(item->KurzIdx))
            texts.insert(item->KurzIdx, item->Code_Txt);
    return texts;
}

// Adds the texts that parse as unsigned numbers and skips the others without an error: {"8", "x"}
// adds 8 only. Empty and negative texts fail to parse as well.
void AddIDs(TYClass_IDList* List, const QStringList& Texts)
{
    if (!List) return;
    for (const QString& t : Texts) {
        bool ok = false;
        const quint32 id = t.trimmed().toUInt(&ok);
        if (ok) List->AddID(id);
    }
}

// Used for codes and for type parameters alike, so both read their three lists by the same rules.
void ApplyTypeLists(TYClass_DictionaryCodeTypes* Types, const TWBO_CodeDIN& Din)
{
    if (!Types) return;
    AddIDs(Types->Types(), Din.S3Types);
    AddIDs(Types->Transitions(), Din.S3Transitions);
    AddIDs(Types->Attributes(), Din.S3Attributes);
}

// The fields of a sign definition that belong to the code itself.
void ApplySignDefToCode(TYClass_DictionaryCode& Code, const TWBO_SignDefR& S)
{
    // The low byte holds one of two things: 0 to 15 is an intensity, 16 to 30 a symbol log group
    // stored with an offset of 15. A value of 20 gives group 5. Outside that range the group is
    // left as it was, and ApplySignDefToDefinition handles the intensity.
    const quint32 low = S.Opt1 & 0xFF;
    if (low >= 16 && low <= 30) Code.SetSymbolLogGroup(quint8(low - 15));
    // Bits 8 to 11 are single flags. Each is written even when 0, so the option always matches the
    // old value.
    Code.SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, (S.Opt1 >> 8) & 1u);
    Code.SetCodeBaseOption(dcbo_SyntaxOptionWellDesignPoint, (S.Opt1 >> 9) & 1u);
    Code.SetCodeBaseOption(dcbo_TranslateOptionUseCommaSeparator, (S.Opt1 >> 10) & 1u);
    Code.SetCodeBaseOption(dcbo_TranslateOptionTopDepthOnly, (S.Opt1 >> 11) & 1u);
    Code.SetCodeGroupOptions(S.Opt3);
}

// The fields of a sign definition that belong to one language's definition.
void ApplySignDefToDefinition(TYClass_DictionaryCodeDef& Def, const TWBO_SignDefR& S)
{
    const quint32 low = S.Opt1 & 0xFF;
    TYClass_DictionaryCodeSign* sign = Def.Sign();
    if (sign) {
        // A low byte above 15 is no intensity, so 20 gives 0 here and group 5 on the code.
        sign->SetIntensity(low <= 15 ? quint8(low) : 0);
        sign->SetSign1(S.SignNr1);
        sign->SetSign2(S.SignNr2);
        sign->SetSignColor(S.SignC);
        sign->SetBackColor(S.BackC);
        sign->SetBarWide(S.RelWide);
        sign->SetPercentFormula(S.RelFormel);
    }
    if (TYClass_DictionaryCodeGrammar* grammar = Def.Grammar()) {
        // The old layout has four bits for the grammar (16-19); the export
        // writes three. Both are kept as they are.
        const quint32 g = (S.Opt1 >> 16) & 0xF;
        // Only 1 to 4 may be cast to the enumeration; 0 and 5 to 15 become gcgrat_unknown. The
        // flag in bit 20 is kept independently of that.
        grammar->SetGrammarType(g >= 1 && g <= 4 ? TCWB_GrammatikType(g) : gcgrat_unknown);
        grammar->SetUseGrammar((S.Opt1 >> 20) & 1u);
    }
    if (TYClass_DictionaryCodeGraphic* graphic = Def.Graphic()) {
        // Opt2 is packed as type in bits 0-7, line style in 8-15, draw order in 16-18, text
        // alignment in 19-21 and symbol number in 24-31. 0x05030201 gives type 1, style 2, order
        // 3, alignment 0 and symbol 5.
        graphic->SetGraphicType(quint16(S.Opt2 & 0xFF));
        graphic->SetLineStyle(quint8((S.Opt2 >> 8) & 0xFF));
        graphic->SetDrawOrder(quint8((S.Opt2 >> 16) & 0x7));
        graphic->SetTextAlign(quint8((S.Opt2 >> 19) & 0x7));
        graphic->SetSymbolNumber(quint16((S.Opt2 >> 24) & 0xFF));
    }
    Def.SetNorm(S.DinKurz);
}

// Runs once for the contents and once for the norms. Since a parameter is looked up by name before
// it is created, the second run adds its norms to the parameters of the first. For a repeated name
// and language the later text replaces the earlier one.
void ConvertParams(TYClass_DictionaryParams& Params, const TColl* List, quint16 DefaultLanguage, bool Norms)
{
    if (!List) return;
    for (qsizetype i = 0; i < List->Count(); ++i) {
        const auto* p = List->AtAs<TWBO_DicPar>(i);
        if (!p) continue;
        TYClass_DictionaryParam* param = Params.FindParam(p->ParamName);
        if (!param) {
            param = Params.AddClassToCollection<TYClass_DictionaryParam>();
            param->SetParamName(p->ParamName);
        }
        const quint16 language = p->ParamTrc == 0 ? DefaultLanguage : p->ParamTrc;
        TYClass_DictionaryParamDef* def = param->ParamDefs()->LanguageCodeDefNeeded(language);
        if (Norms)
            def->SetNorm(p->ParamTxt);
        else
            def->SetContent(p->ParamTxt);
    }
}

// Builds the class tree from the entry with ID 1. An entry that is not
// reached from there (a missing parent), that is reached a second time (a
// loop) or whose index lies outside its table is dropped with everything
// below it.
void ConvertTree(TYClass_DictionaryTreeNode& Root, const TWBO_DIC& L)
{
    // Without a tree or an entry with ID 1 the root node stays as it was.
    const TWBO_TreeEntries* tree = L.Dic_Tree.get();
    if (!tree) return;
    const TWBO_TreeEntry* rootEntry = tree->GetByEntryID(1);
    if (!rootEntry) return;
    const TWBO_TreeClassEntries* classes = L.Dic_TCE.get();
    const TWBO_CodeC* codes = L.CodeTab.get();
    // Stored indexes come from the file and may be negative or too large, so they are checked
    // before the table is read.
    auto classEntry = [&](qint16 idx) -> const TWBO_TreeClassEntry* {
        return classes && idx >= 0 && idx < classes->Count() ? classes->Entry(idx) : nullptr;
    };
    // A root entry of another type, or with a bad index, leaves the root unnamed here, but its
    // children are still converted.
    if (rootEntry->EntryType == DicTet_Class)
        if (const TWBO_TreeClassEntry* c = classEntry(rootEntry->EntryIdx)) {
            Root.SetNodeName(c->TreeClassName);
            Root.SetNodeData(c->TreeClassData);
        }
    // Starts with the root's ID, so an entry that leads back to the root is skipped too.
    QSet<quint32> visited{rootEntry->EntryID};
    // An explicit stack replaces recursion, so a deep tree does not use up the call stack. It
    // holds plain node pointers, which must stay valid while siblings are added.
    std::vector<std::pair<const TWBO_TreeEntry*, TYClass_DictionaryTreeNode*>> pending{{rootEntry, &Root}};
    while (!pending.empty()) {
        const auto [entry, node] = pending.back();
        pending.pop_back();
        auto children = TWBO_SortIDTreeEntries::CreateBorrowingList();
        tree->GetSortedChildEntries(entry->EntryID, *children);
        std::vector<std::pair<const TWBO_TreeEntry*, TYClass_DictionaryTreeNode*>> made;
        for (qsizetype i = 0; i < children->Count(); ++i) {
            const TWBO_TreeEntry* child = children->Entry(i);
            if (!child || visited.contains(child->EntryID)) continue;
            // Marked before the entry is converted, so one dropped for a bad index is not tried
            // again under another parent.
            visited.insert(child->EntryID);
            TYClass_DictionaryTreeNode* added = nullptr;
            if (child->EntryType == DicTet_Class) {
                if (const TWBO_TreeClassEntry* c = classEntry(child->EntryIdx))
                    added = node->AddChildNode(dicttn_class, c->TreeClassName, c->TreeClassData);
            } else if (child->EntryType == DicTet_Code) {
                // For a code entry the index is a position in the code table, not in the class
                // table.
                if (codes && child->EntryIdx >= 0 && child->EntryIdx < codes->Count())
                    if (const TWBO_CItem* c = codes->Code(child->EntryIdx))
                        added = node->AddChildNode(dicttn_code, c->Code_Inp);
            }
            // Only entries that produced a node are followed, which is what drops the whole
            // subtree of a bad one.
            if (added) made.emplace_back(child, added);
        }
        // Children are walked in their order, each subtree whole.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            pending.push_back(*it);
    }
}

}  // namespace

// Replaces the whole content of this dictionary with that of L. Codes come before the final
// refresh, and contents before norms, so that each step finds what it builds on.
void TYClass_Dictionary::ConvertLegacyDictionary(const TWBO_DIC& L)
{
    ResetProperties();
    TYClass_DictionaryDescription* description = Description();
    description->SetDescriptor(L.Descriptor);
    description->SetDisplayName(L.DisplayName);
    description->SetOptions(L.DicOptions);
    // The default language is the stored 2-byte field after the options.
    description->SetClassLanguage(L.Dic_DefTrc);
    description->SetDelimiters(L.Dic_Char);
    const quint16 defaultLanguage = L.Dic_DefTrc;

    // Slot 0 stays unused so that a language number from 1 to 32 is the index itself. The default
    // language's slot is left empty, because its long texts come from LongTab.
    std::array<QHash<qint16, QString>, 33> languageTexts;
    for (int lang = 1; lang <= 32; ++lang)
        if (lang != defaultLanguage)
            languageTexts[size_t(lang)] = LongTextsByCodeIndex(L.LanguageTable(lang));

    TYClass_DictionaryCodes* codes = Codes();
    const qsizetype codeCount = L.CodeTab ? L.CodeTab->Count() : 0;
    for (qsizetype i = 0; i < codeCount; ++i) {
        const TWBO_CItem* item = L.CodeTab->Code(i);
        if (!item) continue;
        auto* code = codes->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(item->Code_Inp);
        code->SetCodeDB(item->Code_Db);
        code->SetObjectCodeOpt(quint32(item->Code_Opt));
        TYClass_DictionaryCodeDefs* defs = code->CodeDefs();
        // The pointer is used again for the sign definition further down, after other languages
        // may have been added, so it has to survive those additions.
        TYClass_DictionaryCodeDef* def = defs->LanguageCodeDefNeeded(defaultLanguage);
        if (L.LongTab && item->LongIdx >= 0 && item->LongIdx < L.LongTab->Count())
            if (const TWBO_LItem* text = L.LongTab->Long(item->LongIdx)) def->SetLong(text->Code_Txt);
        // The maps are keyed by qint16. A position above 32767 would wrap to a negative key and
        // could pick up a foreign text.
        if (i <= 0x7FFF)
            for (int lang = 1; lang <= 32; ++lang) {
                // An empty text creates no definition, so a language without a translation does
                // not appear on the code.
                const auto found = languageTexts[size_t(lang)].constFind(qint16(i));
                if (found != languageTexts[size_t(lang)].constEnd() && !found->isEmpty())
                    defs->LanguageCodeDefNeeded(quint16(lang))->SetLong(*found);
            }
        if (const TWBO_CodeDIN* din = L.CODE_GetSignDefs(item->Code_Inp)) {
            // The fields that belong to the code are taken from the default language's sign
            // definition alone; those of other languages do not overwrite them.
            if (const TWBO_SignDef* s = din->ReturnSignDef(quint8(defaultLanguage))) {
                ApplySignDefToCode(*code, s->TheSignDef);
                ApplySignDefToDefinition(*def, s->TheSignDef);
            }
            ApplyTypeLists(code->CodeTypes(), *din);
            for (qsizetype k = 0; k < din->SignDefCount(); ++k) {
                const TWBO_SignDef* s = din->SignDef(k);
                // The default language is already done above, and language 0 gets no definition of
                // its own.
                if (!s || s->TheSignDef.TrcDrv == defaultLanguage || s->TheSignDef.TrcDrv == 0) continue;
                ApplySignDefToDefinition(*defs->LanguageCodeDefNeeded(s->TheSignDef.TrcDrv), s->TheSignDef);
            }
        }
    }

    TYClass_DictionaryParams* params = Params();
    ConvertParams(*params, L.Dic_Params.get(), defaultLanguage, false);
    ConvertParams(*params, L.Din_Params.get(), defaultLanguage, true);

    TYClass_DictionaryTypeParams* typeParams = TypeParams();
    if (const TColl* list = L.Dic_Params.get())
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const auto* p = list->AtAs<TWBO_DicPar>(i);
            if (!p || !p->IsTYP()) continue;
            // "$TYP" without a number names no type: 0 is no type ID.
            const qint32 n = p->GetTypeNumber();
            // The first parameter of a number wins: after "$typ12" a later "$TYP12" is skipped and
            // the first name stays.
            if (n <= 0 || typeParams->FindParamByID(quint32(n))) continue;
            auto* type = typeParams->AddClassToCollection<TYClass_DictionaryTypeParam>();
            type->SetTypeID(quint32(n));
            type->SetTypeName(p->ParamTxt);
            type->SetTypeOption(quint32(L.GetNormTypeOfType(n)));
            // The type lists are in the norm variable of the same name and language, not in the
            // parameter itself; without one the type keeps empty lists.
            if (const TWBO_DicPar* norm = L.FindSysVar(DinVarTab, p->ParamName, p->ParamTrc);
                norm && norm->ParamDIN)
                ApplyTypeLists(type->TypeTypes(), *norm->ParamDIN);
        }

    ConvertTree(*RootNode(), L);

    // Both calls come last, when codes, parameters, type parameters and tree are filled; a new
    // conversion step belongs above them.
    PARAMS_PrepareAllowedNumbers();
    REFRESH_CodesRuntimes();
}
