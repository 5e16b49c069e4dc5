// The older stored versions of a class, as a table: each row says up to which
// version it holds, what is read for it and how it becomes the current
// object. One function walks the table for every class whose files outlived
// a change of its stored form (the object, the object-type definitions, the
// masks, the dictionaries, the measurement descriptions, the queries...), so
// that the rule for an old file is a row, not a branch of each class's load.
#pragma once

#include "core/TQuarvoStream.h"

#include <functional>
#include <initializer_list>

class TSObject;
struct TSClassInfo;

enum TQuarvoStoredRead : quint8 {
    // The class's own items under the string setting of the row (the older
    // versions of the current form wrote 8-bit texts).
    qsr_OwnItems,
    // An object of the older tree that starts with the header itself (its
    // stream ID is the header's old class ID), read whole and converted.
    qsr_OlderTree,
    // An object of the older tree that follows the header, read whole and
    // converted.
    qsr_OlderTreeAfterHeader,
};

struct TQuarvoStoredVersion {
    // The row holds for stored versions up to (UpToHi, UpToLo), Hi first.
    quint8 UpToHi = 0;
    quint8 UpToLo = 255;
    TQuarvoStoredRead Read = qsr_OwnItems;
    // The strings of the older texts.
    TStreamStringEncoding Encoding = sse_SystemAnsi;
    // For the older tree: the class the object must be of, else 1631.
    const TSClassInfo* OlderClass = nullptr;
};

struct TQuarvoStoredVersionReaders {
    // Reads the class's own items from the start of the stream (header
    // included).
    std::function<void()> LoadOwnItems;
    // Converts an object of the older tree; it should build the result apart
    // and take it over at the end, so that a failure changes nothing.
    std::function<void(const TSObject&)> ConvertOlder;
};

// Checks the stream's identifier and refuses a newer version (1633, 1627)
// before anything changes, then reads by the first row, in the order given
// (oldest first), that holds for the stored version; a version above every
// row is the current form, read by LoadOwnItems with the strings as they are.
// Answers the index of the row taken, -1 for the current form. A string
// setting holds for this load only and is restored on every exit.
int LoadQuarvoStoredVersions(TQuarvoStream& S, const TSTMIdf& Idf,
                             std::initializer_list<TQuarvoStoredVersion> OlderVersions,
                             const TQuarvoStoredVersionReaders& Readers);
