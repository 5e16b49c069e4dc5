// Editing of a dictionary: the new empty dictionary, codes added and
// deleted, the validity checks, the language operations and the two-column
// table of its codes.
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Numbers.h"

void TYClass_Dictionary::PrepareEmptyDictionary(const QString& Descriptor, const QString& DisplayName,
                                                quint16 Language, quint32 Options, const QString& Delimiters)
{
    TYClass_DictionaryDescription* d = Description();
    d->SetDescriptor(Descriptor);
    d->SetDisplayName(DisplayName);
    d->SetClassLanguage(Language);
    d->SetOptions(Options);
    d->SetDelimiters(Delimiters);
    // Nothing is cleared beforehand, so this expects a dictionary without codes; otherwise the
    // dummy is added to those present.
    auto* code = Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(QStringLiteral("D"));
    code->SetDefaultLong(QStringLiteral("Dummy"));
    // Runs once the dummy has its code and text, so that what is derived from the codes includes
    // it.
    REFRESH_CodesRuntimes();
    if (TYClass_DictionaryTreeNode* root = RootNode()) {
        root->SetNodeType(dicttn_class);
        root->SetNodeName(DisplayName);
    }
}

namespace {

// Writes only the failure. The checks that call it leave IsValid and the error fields untouched
// when they succeed, so the caller has to pass a fresh ValidInfo for each check.
void FailDictionaryCheck(TTY_ValidInfo& ValidInfo, quint16 MessageID)
{
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = MessageID;
    ValidInfo.ErrorMessage = GetResString(MessageID);
}

// Calls Fn for the definitions of each code and passes over codes that have none. Fn may change
// the definitions but must not add or remove codes, as the loop runs by index over the live list.
template <class F>
void ForEachDictionaryCodeDefs(const TYClass_Dictionary& Dic, F&& Fn)
{
    const TYClass_DictionaryCodes* codes = Dic.Codes();
    for (int i = 0; codes && i < codes->Count(); ++i)
        if (TYClass_DictionaryCodeDefs* defs = codes->CodeAt(i)->CodeDefs()) Fn(*defs);
}

template <class F>
void ForEachDictionaryParamDefs(const TYClass_Dictionary& Dic, F&& Fn)
{
    const TYClass_DictionaryParams* params = Dic.Params();
    for (int i = 0; params && i < params->Count(); ++i)
        if (TYClass_DictionaryParamDefs* defs = params->Param(i)->ParamDefs()) Fn(*defs);
}

TResourceLanguage EditResourceLanguageOf(quint16 Language)
{
    const IQuarvoTranslationTypes* types = QuarvoTranslationTypes();
    // Without registered translation types every language counts as German.
    return types ? types->GetTranslationTypeResourceLanguage(Language) : ystr_german;
}

}  // namespace

// Reports the first failure only: empty, then the check of blanks, then a repeated code. The Code
// argument may already be in the list.
bool TYClass_Dictionary::VALID_IsValidCode(const TYClass_DictionaryCode& Code, TTY_ValidInfo& ValidInfo) const
{
    const QString c = Code.Code();
    if (c.isEmpty()) {
        FailDictionaryCheck(ValidInfo, 1770);
        return false;
    }
    if (!Description()->CheckSpaces(c)) {
        FailDictionaryCheck(ValidInfo, 1801);
        return false;
    }
    const TYClass_DictionaryCodes* codes = Codes();
    for (int i = 0; codes && i < codes->Count(); ++i) {
        const TYClass_DictionaryCode* other = codes->CodeAt(i);
        // The entry is told from the others by its address, so it never collides with itself. The
        // comparison is case-sensitive: "ms" is allowed beside "mS".
        if (other != &Code && other->Code() == c) {
            FailDictionaryCheck(ValidInfo, 1771);
            return false;
        }
    }
    return true;
}

bool TYClass_Dictionary::VALID_IsValidDefaultLong(const TYClass_DictionaryCode& Code,
                                                  TTY_ValidInfo& ValidInfo) const
{
    const QString text = Code.DefaultLong();
    if (text.isEmpty()) {
        FailDictionaryCheck(ValidInfo, 1769);
        return false;
    }
    const TYClass_DictionaryCodes* codes = Codes();
    for (int i = 0; codes && i < codes->Count(); ++i) {
        const TYClass_DictionaryCode* other = codes->CodeAt(i);
        // Long texts must be unique in exact spelling, again leaving out the entry itself.
        if (other != &Code && other->DefaultLong() == text) {
            FailDictionaryCheck(ValidInfo, 1772);
            return false;
        }
    }
    return true;
}

bool TYClass_Dictionary::VALID_IsValidTypeParam(const TYClass_DictionaryTypeParam& TypeParam,
                                                TTY_ValidInfo& ValidInfo) const
{
    const TYClass_DictionaryTypeParams* types = TypeParams();
    for (int i = 0; types && i < types->Count(); ++i) {
        const auto* other = types->CollectionItemClass<TYClass_DictionaryTypeParam>(i);
        // Only repetition is checked here; an ID that was never set gets no message of its own.
        if (other && other != &TypeParam && other->TypeID() == TypeParam.TypeID()) {
            FailDictionaryCheck(ValidInfo, 1771);
            return false;
        }
    }
    return true;
}

bool TYClass_Dictionary::VALID_IsValidParam(const TYClass_DictionaryParam& Param,
                                            TTY_ValidInfo& ValidInfo) const
{
    const QString name = Param.ParamName();
    if (name.isEmpty()) {
        FailDictionaryCheck(ValidInfo, 1770);
        return false;
    }
    const TYClass_DictionaryParams* params = Params();
    for (int i = 0; params && i < params->Count(); ++i) {
        const TYClass_DictionaryParam* other = params->Param(i);
        // Unlike codes, parameter names are compared without regard to ASCII case, so "$trnumb2"
        // repeats "$TRNUMB2".
        if (other != &Param && SameTextAscii(other->ParamName(), name)) {
            FailDictionaryCheck(ValidInfo, 1771);
            return false;
        }
    }
    return true;
}

bool TYClass_Dictionary::SYNTAX_CheckLong(const QString& Text, bool LongEdit, TTY_ValidInfo& ValidInfo) const
{
    // These fields are reset on every call, so a mark from an earlier check does not survive;
    // IsValid and ErrorNumber are not reset. A maximum length of 0 or less means no limit.
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorLength = 0;
    ValidInfo.InFieldDictionaryRestriction.EmptyClass = false;
    if (LongEdit || Text.isEmpty()) return true;
    // The length is checked first: a known text that does not fit the field
    // would be cut when stored.
    if (ValidInfo.InFieldMaxLen > 0 && Text.size() > ValidInfo.InFieldMaxLen) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorNumber = 8894;
        // The message is built from the ValidInfo itself, so the number has to be set first. It
        // names the limit, which the plain resource text from FailDictionaryCheck would not take
        // from the field.
        ValidInfo.ErrorMessage = ValidInfo.ValidMessageByErrorNumber();
    } else {
        bool emptyClass = false;
        QString code;
        const bool found = SEARCH_CodeStringByInputLong(Text, QString(), emptyClass, code);
        // Passed on before the result is looked at, so the caller learns of it for a text that was
        // found as well as for one that was not.
        ValidInfo.InFieldDictionaryRestriction.EmptyClass = emptyClass;
        if (found) return true;
        FailDictionaryCheck(ValidInfo, 1866);
    }
    // Both failures mark the whole text, from 0 over its full length: for "Grobsand" that is 8
    // characters.
    ValidInfo.ErrorLength = qint32(Text.size());
    return false;
}

bool TYClass_Dictionary::SYNTAX_CheckSimpleNumber(const QString& Text) const
{
    QString t = Text;
    // Trailing percent signs are dropped only under this option, and all of them: "25%%" becomes
    // "25". Without it "25%" is no number. A comma counts as the decimal point, so "2,5" is read
    // as "2.5".
    if (Description()->IsSEP3())
        while (t.endsWith(QLatin1Char('%')))
            t.chop(1);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    (void)TryStrToFloatPoint(t, ok);
    return ok;
}

void TYClass_Dictionary::RemoveLanguage(quint16 Language)
{
    // Every definition of the language goes, also a second one.
    ForEachDictionaryCodeDefs(*this, [&](TYClass_DictionaryCodeDefs& d) {
        // One definition goes per pass. The loop ends because RemoveCodeDef takes away what
        // FindCodeDef finds, so both have to match a language in the same way.
        while (d.FindCodeDef(Language))
            d.RemoveCodeDef(Language);
    });
    ForEachDictionaryParamDefs(*this, [&](TYClass_DictionaryParamDefs& d) {
        while (d.FindCodeDef(Language))
            d.RemoveCodeDef(Language);
    });
    if (Codes()) Codes()->PrepareLanguageList();
}

void TYClass_Dictionary::ChangeDefaultLanguage(quint16 NewLanguage)
{
    const quint16 old = DefaultLanguage();
    // With equal languages the loops below would find the same definition again and again and not
    // end, so that case goes straight to the list.
    if (old != NewLanguage) {
        // The definitions move first: with the old language still the
        // description's, language 0 keeps meaning the old one meanwhile.
        ForEachDictionaryCodeDefs(*this, [&](TYClass_DictionaryCodeDefs& d) {
            while (d.FindCodeDef(old))
                d.ChangeCodeDefLanguage(old, NewLanguage);
        });
        ForEachDictionaryParamDefs(*this, [&](TYClass_DictionaryParamDefs& d) {
            while (d.FindCodeDef(old))
                d.ChangeCodeDefLanguage(old, NewLanguage);
        });
        Description()->SetClassLanguage(NewLanguage);
    }
    if (Codes()) Codes()->PrepareLanguageList();
}

void TYClass_Dictionary::CopyLanguage(quint16 From, quint16 To)
{
    ForEachDictionaryCodeDefs(*this, [&](TYClass_DictionaryCodeDefs& d) {
        // The copy is added even if the target language already has a definition: copying 1 to 5
        // twice leaves two of language 5. RemoveLanguage loops to clear such repeats.
        if (d.FindCodeDef(From)) d.CopyCodeDef(From, To);
    });
    ForEachDictionaryParamDefs(*this, [&](TYClass_DictionaryParamDefs& d) {
        if (d.FindCodeDef(From)) d.CopyCodeDef(From, To);
    });
    if (Codes()) Codes()->PrepareLanguageList();
}

void TYClass_Dictionary::CopyResLanguage(quint16 From, quint16 To)
{
    // Stores the long text of From inside the definition of To, as its localized string for the
    // resource language of From. No definition is added, so the language list needs no rebuild.
    // Parameter definitions are not touched.
    const TResourceLanguage r = EditResourceLanguageOf(From);
    ForEachDictionaryCodeDefs(*this, [&](TYClass_DictionaryCodeDefs& d) {
        const TYClass_DictionaryCodeDef* source = d.FindCodeDef(From);
        TYClass_DictionaryCodeDef* target = d.FindCodeDef(To);
        // Both numbers may lead to the same definition, which then has nothing to copy.
        if (!source || !target || source == target) return;
        // A definition without localized texts is left alone; none is made.
        if (TYClass_LocalizeStrings* texts = target->Long_LocalizeStrings())
            texts->SetString(r, source->Long());
    });
}

bool TYClass_Dictionary::HasDifferentResourceLanguage(quint16 Language) const
{
    QList<TYClass_DictionaryCodeDef*> list;
    GetDifferentResourceLanguageList(Language, list);
    return !list.isEmpty();
}

void TYClass_Dictionary::GetDifferentResourceLanguageList(quint16 Language,
                                                          QList<TYClass_DictionaryCodeDef*>& List) const
{
    const TYClass_DictionaryCodes* codes = Codes();
    if (!codes || codes->Count() == 0) return;
    // The definitions of the first code stand for the whole dictionary; languages found only at
    // later codes are not seen. List is appended to and not cleared.
    const TYClass_DictionaryCodeDefs* defs = codes->CodeAt(0)->CodeDefs();
    const TResourceLanguage r = EditResourceLanguageOf(EffectiveLanguage(Language));
    for (int i = 0; defs && i < defs->Count(); ++i) {
        TYClass_DictionaryCodeDef* def = defs->Def(i);
        if (EditResourceLanguageOf(EffectiveLanguage(def->ClassLanguage())) != r) List.append(def);
    }
}

// Neither checks the values nor rebuilds the search data. Validate first where repeats matter, and
// call REFRESH_CodesRuntimes before searching for the new code.
TYClass_DictionaryCode* TYClass_Dictionary::CODE_Add(const QString& Code, const QString& Long,
                                                     const QString& Norm)
{
    auto* code = Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(Code);
    code->SetDefaultLong(Long);
    code->SetDefaultNormText(Norm);
    return code;
}

void TYClass_Dictionary::CODE_DeleteCode(const QString& Code)
{
    TYClass_DictionaryCodes* codes = Codes();
    // The search is exact, so "ms" does not delete "mS"; an unknown code changes nothing.
    TYClass_DictionaryCode* code = codes ? codes->SEARCH_SearchCode(Code, false) : nullptr;
    if (!code) return;
    // The code is freed before the rebuilds, so that the new references and the language list no
    // longer include it. The pointer must not be used from here on.
    codes->FreeCollectionItem(code);
    if (Description()->UseExtIntCodes()) codes->PrepareExtIntCodes();
    codes->PrepareLongReferences();
    codes->PrepareLanguageList();
}

void TYClass_Dictionary::RemoveCodeCategories()
{
    TYClass_DictionaryCodes* codes = Codes();
    for (int i = 0; codes && i < codes->Count(); ++i)
        codes->CodeAt(i)->SetCodeCategories(QString());
}

void TYClass_Dictionary::GetDictionaryAsTable(TYClass_Table& Table, const QString& FieldName1,
                                              const QString& FieldName2) const
{
    TYClass_FieldDefs* fields = Table.TableStructure()->GetFieldDefs();
    fields->AddField(FieldName1, QStringLiteral("C"), 255, 0);
    fields->AddField(FieldName2, QStringLiteral("C"), 255, 0);
    // Counted from the end, because the table may already have fields: with three present the
    // count is now five, and the values go to fields 3 and 4. This relies on AddField appending
    // both fields in order.
    const int codeField = fields->Count() - 2;
    const TYClass_DictionaryCodes* codes = Codes();
    for (int i = 0; codes && i < codes->Count(); ++i) {
        const TYClass_DictionaryCode* code = codes->CodeAt(i);
        TYClass_Record* row = Table.AppendRecord();
        row->SetValue(codeField, code->Code());
        row->SetValue(codeField + 1, code->DefaultLong());
    }
}

// ---- The tables' view of an edited code ------------------------------------------------------

QString TYClass_DictionaryCode::LongText(quint16 Language) const
{
    const TYClass_DictionaryCodeDefs* defs = CodeDefs();
    const TYClass_DictionaryCodeDef* def = defs ? defs->FindCodeDef(Language) : nullptr;
    // A missing definition gives an empty text, which the caller cannot tell from a definition
    // whose text is empty.
    return def ? def->Long() : QString();
}

QString TYClass_DictionaryCode::TypeNames(int Kind) const
{
    const TYClass_DictionaryCodeTypes* types = CodeTypes();
    const TYClass_Dictionary* dic = OwnerDictionary();
    // The code holds only type IDs; their names come from the owning dictionary, so a code outside
    // a dictionary gives an empty text.
    const TYClass_IDList* list = types ? types->TypeList(Kind) : nullptr;
    if (!dic || !list || list->Count() == 0) return QString();
    return dic->TYPES_GetTypeNames(list->IDs());
}
