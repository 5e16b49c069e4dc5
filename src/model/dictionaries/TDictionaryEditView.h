// A loaded dictionary as the tables' exchange edits it. The dictionary's
// own search answers differ in type from the editor's, so the registration
// hands out this view over it; a view made for a new dictionary owns it
// until the registration takes the dictionary over.
#pragma once

#include "core/TY_Object.h"
#include "data/tables/exchange/Quarvo_DictionaryExchange.h"

class TYClass_Dictionary;

class TDictionaryEditView : public IQuarvoEditDictionary {
public:
    explicit TDictionaryEditView(TYClass_Dictionary& Dictionary) : FDictionary(&Dictionary) {}
    explicit TDictionaryEditView(QuarvoPtr<TYClass_Dictionary> Owned);
    ~TDictionaryEditView() override;

    TYClass_Dictionary* Dictionary() const { return FDictionary; }
    // The owned dictionary, handed over (null for a view of a loaded one).
    QuarvoPtr<TYClass_Dictionary> TakeDictionary();

    QString Descriptor() const override;
    quint16 Language() const override;
    bool GetIsSEP() const override;
    int CodeCount() const override;
    IQuarvoEditDictionaryCode* CodeAt(int Index) const override;
    IQuarvoEditDictionaryCode* SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const override;
    IQuarvoEditDictionaryCode* SEARCH_CodeByDefaultLong(const QString& LongText) const override;
    IQuarvoEditDictionaryCode* CODE_Add(const QString& Code, const QString& Long,
                                        const QString& Norm) override;
    IQuarvoEditDictionaryCode* CODE_New(const QString& Code, qint32 Options) override;
    void FreeCode(IQuarvoEditDictionaryCode* Code) override;
    void SortCodes() override;
    void RebuildLongTextIndex() override;
    void REFRESH_CodesRuntimes() override;
    QList<quint16> CodeLanguages() const override;
    QList<TDictionaryParamInfo> Params() const override;
    QList<TDictionaryTypeParamInfo> TypeParams() const override;

private:
    TYClass_Dictionary* FDictionary;
    QuarvoPtr<TYClass_Dictionary> FOwned;
};
