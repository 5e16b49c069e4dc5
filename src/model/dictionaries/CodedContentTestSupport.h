// Test helpers of the walks over coded contents: dictionaries with
// delimiters, parameters and types, found through a lookup of their own.
#pragma once

#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TDictionaryLookup.h"

#include <memory>
#include <vector>

namespace DictionariesTest {

class TCodedContentFixture : public TDictionaryFixture {
protected:
    // A dictionary registered in the lookup under its descriptor.
    TYClass_Dictionary& AddDictionary(const char* Descriptor, const std::vector<TCodeLine>& Codes,
                                      const char* Delimiters = ",;()-", quint32 Options = 0)
    {
        FOwned.push_back(Make(Codes, 1, Options));
        TYClass_Dictionary& dic = *FOwned.back();
        dic.Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        dic.Description()->SetDelimiters(QString::fromUtf8(Delimiters));
        dic.REFRESH_CodesRuntimes();
        Lookup.Add(&dic);
        return dic;
    }
    static void AddParam(TYClass_Dictionary& Dic, const char* Name, const char* Content,
                         const char* Norm = "", quint16 Language = 0)
    {
        auto* p = Dic.Params()->FindParam(QString::fromLatin1(Name));
        if (!p) {
            p = Dic.Params()->AddClassToCollection<TYClass_DictionaryParam>();
            p->SetParamName(QString::fromLatin1(Name));
        }
        auto* def = p->ParamDefs()->LanguageCodeDefNeeded(Language);
        def->SetContent(QString::fromUtf8(Content));
        def->SetNorm(QString::fromUtf8(Norm));
        Dic.PARAMS_PrepareAllowedNumbers();
    }
    // The numbers 1 to 9 allowed, each "n0" per cent with the norm "(n)".
    static void AllowNumbers(TYClass_Dictionary& Dic)
    {
        for (int n = 1; n <= 9; ++n) {
            const QByteArray name = "$TRNUMB" + QByteArray::number(n);
            const QByteArray content = QByteArray::number(n * 10);
            const QByteArray norm = "(" + QByteArray::number(n) + ")";
            AddParam(Dic, name.constData(), content.constData(), norm.constData());
        }
    }
    static TYClass_DictionaryCode* Code(TYClass_Dictionary& Dic, const char* Code)
    {
        return Dic.Codes()->SEARCH_SearchCode(QString::fromUtf8(Code), false);
    }
    // A dictionary whose codes are their own texts and norms.
    TYClass_Dictionary& Dic(const char* Descriptor, std::initializer_list<const char*> Codes)
    {
        std::vector<TCodeLine> lines;
        for (const char* c : Codes)
            lines.push_back({c, c, c});
        return AddDictionary(Descriptor, lines, ",;()-");
    }
    // A type parameter of the dictionary.
    static void AddType(TYClass_Dictionary& D, quint32 ID, const char* Name, quint32 Option = 0)
    {
        auto* t = D.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(ID);
        t->SetTypeName(QString::fromLatin1(Name));
        t->SetTypeOption(Option);
    }
    // The code's types, transitions and attributes, replacing its own.
    static void Types(TYClass_Dictionary& D, const char* C, QList<quint32> Types, QList<quint32> Transitions,
                      QList<quint32> Attributes)
    {
        auto* types = Code(D, C)->CodeTypes();
        types->Types()->Clear();
        types->Transitions()->Clear();
        types->Attributes()->Clear();
        for (quint32 id : Types)
            types->Types()->AddID(id);
        for (quint32 id : Transitions)
            types->Transitions()->AddID(id);
        for (quint32 id : Attributes)
            types->Attributes()->AddID(id);
    }

    TDictionaryListLookup Lookup;

private:
    std::vector<QuarvoPtr<TYClass_Dictionary>> FOwned;
};

}  // namespace DictionariesTest
