// A list of texts that each stand for a code of a dictionary (pick lists):
// kept in the order of adding, or sorted with the letters A-Z compared as
// capitals. The list never owns the codes.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TYClass_DictionaryCode;

struct TDictionaryCodeText {
    QString Text;
    const TYClass_DictionaryCode* Code = nullptr;  // none for an empty entry
};

class TDictionaryCodeTextList {
public:
    enum TOrder : quint8 {
        // In the order of adding; texts are equal when they are the same.
        Unsorted,
        // Sorted ignoring the case of A-Z, equal texts in the order of
        // adding; texts are equal when they differ at most in that case.
        SortedIgnoreCase,
        // As SortedIgnoreCase; a text equal to one in the list is not added.
        SortedIgnoreCaseUnique,
    };
    explicit TDictionaryCodeTextList(TOrder Order = Unsorted) : FOrder(Order) {}

    TOrder Order() const { return FOrder; }
    // Whether an equal text is in the list, by the list's comparison.
    bool Contains(const QString& Text) const;
    // False when a unique list refused it.
    bool Add(const QString& Text, const TYClass_DictionaryCode* Code);
    void Clear();
    qsizetype Count() const { return FItems.size(); }
    // In the list's order.
    const QList<TDictionaryCodeText>& Items() const;
    const TDictionaryCodeText& At(qsizetype I) const { return Items().at(I); }

private:
    QString Key(const QString& Text) const;

    TOrder FOrder;
    mutable QList<TDictionaryCodeText> FItems;
    mutable bool FSorted = true;
    QHash<QString, qsizetype> FKeys;
};
