// How the walks over coded contents find a loaded dictionary by descriptor.
// The registration answers with its loaded dictionaries (never loading); a
// test hands in the dictionaries it made.
#pragma once

#include <QHash>
#include <QString>

class TYClass_Dictionary;

class IDictionaryLookup {
public:
    // The loaded dictionary of the descriptor (letters a-z compared ignoring
    // case), or null.
    virtual TYClass_Dictionary* LoadedDictionary(const QString& Descriptor) const = 0;

protected:
    ~IDictionaryLookup() = default;
};

// A lookup over dictionaries owned elsewhere, keyed by the folded
// descriptor; the first dictionary added under a descriptor wins.
class TDictionaryListLookup : public IDictionaryLookup {
public:
    void Add(TYClass_Dictionary* Dictionary);
    void Add(const QString& Descriptor, TYClass_Dictionary* Dictionary);
    void Clear() { FByDescriptor.clear(); }
    TYClass_Dictionary* LoadedDictionary(const QString& Descriptor) const override;

private:
    QHash<QString, TYClass_Dictionary*> FByDescriptor;
};
