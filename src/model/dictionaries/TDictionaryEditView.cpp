/*
 * Passes the editor's calls on to a dictionary's description, codes and parameters, and keeps no
 * copy of their data. Params and TypeParams are the exception in form: they build fresh value
 * lists on each call, whose tags point back to the live entries. The code methods use the code
 * collection unchecked, apart from CodeCount. CODE_New and FreeCode call no refresh themselves;
 * SortCodes, REFRESH_CodesRuntimes and RebuildLongTextIndex are separate calls for that.
 */
#include "model/dictionaries/TDictionaryEditView.h"

#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"

#include "core/TY_ValueLists.h"

// FDictionary is declared ahead of FOwned, so the pointer is read before the move empties Owned.
// Swapping the two members would break this.
TDictionaryEditView::TDictionaryEditView(QuarvoPtr<TYClass_Dictionary> Owned)
    : FDictionary(Owned.get()), FOwned(std::move(Owned))
{
}

// Defined here because the header only forward-declares the dictionary that the owning pointer may
// have to delete.
TDictionaryEditView::~TDictionaryEditView() = default;

// FDictionary keeps its pointer, so the view still reaches the dictionary after the hand-over and
// must not be used once the new owner has freed it.
QuarvoPtr<TYClass_Dictionary> TDictionaryEditView::TakeDictionary()
{
    return std::move(FOwned);
}

QString TDictionaryEditView::Descriptor() const
{
    return FDictionary->Description()->Descriptor();
}

quint16 TDictionaryEditView::Language() const
{
    return FDictionary->DefaultLanguage();
}

bool TDictionaryEditView::GetIsSEP() const
{
    return FDictionary->Description()->IsSEP3();
}

// Zero also without a code collection, so a loop up to this count does not reach CodeAt.
int TDictionaryEditView::CodeCount() const
{
    return FDictionary->Codes() ? FDictionary->Codes()->Count() : 0;
}

IQuarvoEditDictionaryCode* TDictionaryEditView::CodeAt(int Index) const
{
    return FDictionary->Codes()->CodeAt(Index);
}

IQuarvoEditDictionaryCode* TDictionaryEditView::SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const
{
    return FDictionary->Codes()->SEARCH_SearchCode(Code, IgnoreCase);
}

IQuarvoEditDictionaryCode* TDictionaryEditView::SEARCH_CodeByDefaultLong(const QString& LongText) const
{
    return FDictionary->Codes()->SEARCH_CodeByDefaultLong(LongText);
}

IQuarvoEditDictionaryCode* TDictionaryEditView::CODE_Add(const QString& Code, const QString& Long,
                                                         const QString& Norm)
{
    return FDictionary->CODE_Add(Code, Long, Norm);
}

IQuarvoEditDictionaryCode* TDictionaryEditView::CODE_New(const QString& Code, qint32 Options)
{
    auto* code = FDictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(Code);
    // The bits are taken over as they are: -1 sets all 32 options.
    code->SetObjectCodeOpt(quint32(Options));
    return code;
}

// The cast relies on the code being one of this dictionary's own, as handed out by the methods
// above. Null is ignored.
void TDictionaryEditView::FreeCode(IQuarvoEditDictionaryCode* Code)
{
    if (!Code) return;
    FDictionary->Codes()->FreeCollectionItem(static_cast<TYClass_DictionaryCode*>(Code));
}

void TDictionaryEditView::SortCodes()
{
    FDictionary->REFRESH_CodesRuntimes();
}

void TDictionaryEditView::RebuildLongTextIndex()
{
    FDictionary->Codes()->PrepareLongReferences();
}

void TDictionaryEditView::REFRESH_CodesRuntimes()
{
    FDictionary->REFRESH_CodesRuntimes();
}

QList<quint16> TDictionaryEditView::CodeLanguages() const
{
    QList<quint16> out;
    for (qint32 l : FDictionary->Codes()->Languages())
        out.append(quint16(l));
    return out;
}

// LanguageContents follows the order of CodeLanguages with the main language left out: for
// languages 7, 9 and 12 and main 7 it holds the contents for 9 and 12. A parameter without
// definitions adds empty strings, so the positions still match.
QList<TDictionaryParamInfo> TDictionaryEditView::Params() const
{
    QList<TDictionaryParamInfo> out;
    const TYClass_DictionaryParams* params = FDictionary->Params();
    const QList<quint16> languages = CodeLanguages();
    const quint16 main = Language();
    for (int i = 0; params && i < params->Count(); ++i) {
        TYClass_DictionaryParam* p = params->Param(i);
        TDictionaryParamInfo info;
        info.Name = p->ParamName();
        info.DefaultContent = p->DefaultContent();
        for (quint16 l : languages)
            if (l != main)
                info.LanguageContents.append(p->ParamDefs() ? p->ParamDefs()->ParamContent(l) : QString());
        info.Tag = p;
        out.append(info);
    }
    return out;
}

QList<TDictionaryTypeParamInfo> TDictionaryEditView::TypeParams() const
{
    QList<TDictionaryTypeParamInfo> out;
    const TYClass_DictionaryTypeParams* types = FDictionary->TypeParams();
    for (int i = 0; types && i < types->Count(); ++i) {
        auto* t = types->CollectionItemClass<TYClass_DictionaryTypeParam>(i);
        // Entries of another class are skipped, so a position in the result can be lower than the
        // one in the collection.
        if (!t) continue;
        TDictionaryTypeParamInfo info;
        info.Number = quint16(t->TypeID());
        info.Word3 = quint16(t->TypeOption());
        info.String2 = t->TypeName();
        if (const TYClass_DictionaryCodeTypes* tt = t->TypeTypes())
            for (int k = 0; k < 3; ++k)
                if (const TYClass_IDList* list = tt->TypeList(k); list && list->Count() > 0)
                    info.TypeNames[k] = FDictionary->TYPES_GetTypeNames(list->IDs());
        info.Tag = t;
        out.append(info);
    }
    return out;
}
