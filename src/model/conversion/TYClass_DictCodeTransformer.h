// Dictionary-code transformers: for each source field of one schema a
// "dictionary" names the destination table and field and lists code pairs
// ("A" in the source becomes "M" in the destination). An object conversion
// holds one for the general data and one per further destination table; the
// object converter applies them record by record. The code lists travel as
// ";"-separated text lines so that they can be edited outside the program.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

class TYClass_DictCodeTransformItems;
class TYClass_DictCodeTransformDictionaries;

#define TYClass_DictCodeTransformItem_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, InputCode, SetInputCode, "InputCode")                             \
    X(VALUE, 2, TY_PropertyString, String, OutputCode, SetOutputCode, "OutputCode")                          \
    X(VALUE, 3, TY_PropertyString, String, AlternativField, SetAlternativField, "AlternativField")           \
    X(VALUE, 4, TY_PropertyByte, Boolean, UseDescriptionTag, SetUseDescriptionTag, "UseDescriptionTag")

// One code pair of a dictionary.
class TYClass_DictCodeTransformItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictCodeTransformItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictCodeTransformItem)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
};

#define TYClass_DictCodeTransformItems_ITEMS(X) X(COLLECTION, TYClass_DictCodeTransformItem, "")

class TYClass_DictCodeTransformItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictCodeTransformItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictCodeTransformItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_DictCodeTransformItem* ItemAt(int Index) const;
    // Appends one item per line (empty lines included); the list is not
    // cleared first. Fields split at every ";", a missing one counts empty.
    void AddFromCsv(const QStringList& ACsvList);
    // Replaces the list by one line per item. A field holding ";" or a line
    // break would split on reading: raises 21730 naming the item, and the
    // list is left as it was.
    void SetToCsv(QStringList& ACsvList) const;
};

#define TYClass_DictCodeTransformDictionary_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, InputFieldName, SetInputFieldName, "InputFieldName")              \
    X(VALUE, 2, TY_PropertyString, String, OutputFieldName, SetOutputFieldName, "OutputFieldName")           \
    X(CHILD_AT, 3, TYClass_DictCodeTransformItems, 1, DictCodeTransformItems, "DictCodeTransformItems")      \
    X(VALUE, 4, TY_PropertyString, String, InputTableName, SetInputTableName, "InputTableName")              \
    X(VALUE, 5, TY_PropertyByte, Boolean, NeedDestEmpty, SetNeedDestEmpty, "NeedDestEmpty")                  \
    X(VALUE, 6, TY_PropertyString, String, DefaultValue, SetDefaultValue, "DefaultValue")                    \
    X(VALUE, 7, TY_PropertyString, String, Remarks, SetRemarks, "Remarks")                                   \
    X(VALUE, 8, TY_PropertyByte, Boolean, AppendContent, SetAppendContent, "AppendContent")                  \
    X(VALUE, 9, TY_PropertyString, String, LinkedAction, SetLinkedAction, "LinkedAction")

// One source field: where its values go and how its codes translate.
class TYClass_DictCodeTransformDictionary : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictCodeTransformDictionary, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictCodeTransformDictionary)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 64; }

    TYClass_DictCodeTransformItems* GetDictCodeTransformItems() const { return DictCodeTransformItems(); }
    // The output code of the first item whose input code equals ACode; empty
    // when none (an empty code matches nothing).
    QString ConvertCode(const QString& ACode) const;
    // ACode with every occurrence of the first item's input code (in list
    // order) that occurs in it replaced by its output code; empty when none
    // occurs. An empty input code never occurs.
    QString ConvertCodeParts(const QString& ACode) const;
    // Both lists cleared and filled in item order, parallel.
    void GetLists(QStringList& ASrcList, QStringList& ADstList) const;
    TYClass_DictCodeTransformItem* AddSimpleTransformItem(const QString& AInputCode,
                                                          const QString& AOutputCode);
};

#define TYClass_DictCodeTransformDictionaries_ITEMS(X) X(COLLECTION, TYClass_DictCodeTransformDictionary, "")

class TYClass_DictCodeTransformDictionaries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictCodeTransformDictionaries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictCodeTransformDictionaries)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 71; }

    TYClass_DictCodeTransformDictionary* DictionaryAt(int Index) const;
    // Some dictionary's InputTableName equals ADestination (case counts).
    bool HasDestination(const QString& ADestination) const;
    // The InputFieldName of every dictionary writing into ADestination (case
    // ignored), in collection order; the list is cleared first.
    void DestinationSrcFieldList(const QString& ADestination, QStringList& AFieldList) const;
    // "<source table>|<InputTableName>" of every qualified source field, once each.
    void GetSourceTabList(QStringList& ASrcTabList) const;
};

#define TYClass_DictCodeTransformer_ITEMS(X)                                                                 \
    X(CHILD_AT, 1, TYClass_DictCodeTransformDictionaries, 1, DictCodeTransformDictionaries,                  \
      "DictCodeTransformDictionaries")                                                                       \
    X(VALUE, 2, TY_PropertyString, String, DstTabName, SetDstTabName, "DstTabName")                          \
    X(VALUE, 3, TY_PropertyString, String, SrcTabName, SetSrcTabName, "SrcTabName")                          \
    X(VALUE, 4, TY_PropertyString, String, Name, SetName, "Name")

// The key under which the frame registry shows a transformer of the further
// table conversions in the tabbed transformer frame; never stored.
class TYFrame_DictCodeTransformerTabs : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_DictCodeTransformerTabs, TY_Quarvo)
};

class TYClass_DictCodeTransformer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictCodeTransformer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictCodeTransformer)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 168; }
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    TYClass_DictCodeTransformDictionaries* GetDictCodeTransformDictionaries() const
    {
        return DictCodeTransformDictionaries();
    }
    // The converter's lookup: AOutputCode is the input code unless the first
    // item (dictionaries whose InputFieldName equals AInputDictionary, in
    // order) with that input code gives another; an empty input code leaves
    // AUseTags and AAlternativField as the caller set them.
    void TranformCode(const QString& AInputDictionary, const QString& AInputCode, bool& AUseTags,
                      QString& AAlternativField, QString& AOutputCode) const;
    QString TranformCode(const QString& AInputDictionary, const QString& AInputCode) const;
    // The first dictionary of that table, source and destination field (case ignored).
    TYClass_DictCodeTransformDictionary* GetDictionary(const QString& ATypeIn, const QString& ATypeOut,
                                                       const QString& ATabName) const;
};

#define TYClass_DictCodeTransformers_ITEMS(X) X(COLLECTION, TYClass_DictCodeTransformer, "")

// The further table conversions of an object conversion, one per destination table.
class TYClass_DictCodeTransformers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictCodeTransformers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictCodeTransformers)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 131; }

    TYClass_DictCodeTransformer* TransformerAt(int Index) const;
    // The first transformer whose DstTabName equals ADstTabName (case ignored).
    TYClass_DictCodeTransformer* GetDictTransformer(const QString& ADstTabName) const;
};

// The collection options all conversion lists share: every button, hint 3256,
// no minimum.
void SetConversionCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass);
// Whether a non-empty Part occurs in Text (an empty one never does).
bool ConversionTextContains(const QString& Text, const QString& Part);
