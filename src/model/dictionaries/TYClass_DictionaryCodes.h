// The codes of a dictionary, kept sorted by code (ordinal, by UTF-16 unit),
// with the run-time index of their default long texts, the list of codes
// that end in a digit and the languages their definitions use.
//
// The searches by code, default long text and default norm text go through
// hash indexes of the first code of each text, made by PrepareRuntimes: a
// look-up costs one hash, however many codes there are. A code added, removed or moved since (without
// PrepareRuntimes) drops an index: the searches then go the sorted way
// (or the scan) until the next PrepareRuntimes.
#pragma once

#include "core/TY_Quarvo.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <vector>

class TYClass_DictionaryCode;

// One entry of the long-text index.
struct TDictionaryCodesLongItem {
    QString DefaultLong;
    int CodeItemIndex = 0;
};

#define TYClass_DictionaryCodes_ITEMS(X) X(COLLECTION, TYClass_DictionaryCode, "")

class TYClass_DictionaryCodes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryCodes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCodes)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_DictionaryCode* CodeAt(int Index) const;

    // Sort by code (renumbering the SortIDs), then the long-text index and
    // the language list.
    void PrepareRuntimes();
    void PrepareLongReferences();
    void PrepareExtIntCodes();
    void PrepareLanguageList();

    // ---- Searches (none raises) -----------------------------------------------------------
    // The first code equal to the text (ignoring only the case of A-Z when
    // asked, on the case-sensitive order), or none.
    TYClass_DictionaryCode* SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const;
    // Index is the first equal code, else where the code would go.
    bool SearchCodeIndex(const QString& Code, bool IgnoreCase, int& Index) const;
    int SEARCH_CodeIndexByDefaultLong(const QString& Text) const;
    TYClass_DictionaryCode* SEARCH_CodeByDefaultLong(const QString& Text) const;
    TYClass_DictionaryCode* SEARCH_CodeByInputLong(const QString& Text) const;
    TYClass_DictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& Text) const;
    int GetNearestIndex(const QString& Key, bool SearchLong) const;
    bool HasSyntaxOptionMeasurementPoint() const;

    // Run-time state; not stored.
    const std::vector<TDictionaryCodesLongItem>& LongReferences() const { return FLongReferences; }
    const QStringList& ExtIntCodes() const { return FExtIntCodes; }
    bool ExtIntCodesContains(const QString& Code) const;
    const QList<qint32>& Languages() const { return FLanguages; }

private:
    // The index's first item not below the text (ordinal).
    int LongLowerBound(const QString& Text) const;
    // An entry of a hash index: the position of the first code of a text and
    // that code, by which the index knows that it still stands there.
    struct TIndexed {
        int Position = -1;
        const TY_Object* Item = nullptr;
    };
    struct TIndex {
        QHash<QString, TIndexed> Entries;
        // Count() when it was made; -1: not made.
        int MadeAt = -1;
        void Start(int ACount)
        {
            Entries.clear();
            Entries.reserve(ACount);
            MadeAt = ACount;
        }
    };
    // The index's position of the text (-1: none); false when the index no
    // longer holds for the collection.
    bool IndexedPosition(const TIndex& Index, const QString& Text, int& Position) const;
    // Enters the item at Position under the text unless the text has one.
    void IndexFirst(TIndex& Index, const QString& Text, int Position);

    TIndex FByCode, FByLong, FByNormText;

    std::vector<TDictionaryCodesLongItem> FLongReferences;
    QStringList FExtIntCodes;  // sorted, no duplicates
    QList<qint32> FLanguages;
};
