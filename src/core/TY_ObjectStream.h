// The binary object stream: the interfaces a class implements to give its
// files a header or to commit changes before it is written, the table of
// stream identifiers of all file kinds, and the reader that turns object
// records into a tree of loaded nodes. The save and load operations
// themselves are members of TY_Quarvo.
//
// Stored form, all numbers little-endian:
//   object record   01, ident, u16 class ID, u32 item count, the items
//   property record tag (2..12, 14), ident, the value bytes of the tag
//   file header     i16 old class ID, u16 length n, n identifier bytes,
//                   version Hi, version Lo; the root's object record follows
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_Quarvo.h"

#include <QStringView>
#include <functional>
#include <span>

// A class whose files start with a header.
class IQuarvoStream {
public:
    static constexpr const char* IID = "F29BABB0-CE87-4AC4-A778-42C1BD68B9D9";
    // The stream ID under which the older format stored the root (0 when
    // none) and the identifier of the file kind; an empty identifier writes
    // no header.
    virtual void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const = 0;

protected:
    ~IQuarvoStream() = default;
};

// Reads a root whose files carry its header: the header is checked first (a
// file of another kind or of a newer version raises before anything is
// read), and Load reads the root, with single-byte texts for the streams
// before major version 2 that stored them so.
void LoadHeaderedQuarvoStream(TQuarvoStream& S, const IQuarvoStream& Root, const std::function<void()>& Load);

// A class that records its changes just before it is written.
class IQuarvoChangeTracker {
public:
    static constexpr const char* IID = "CC33268D-27CF-491F-BAFC-85BC5376BD96";
    // Whether the object has changes to report.
    virtual bool Modified() = 0;
    // Called before the object is written when Modified answers true.
    virtual void DoCommit() = 0;

protected:
    ~IQuarvoChangeTracker() = default;
};

// The stream identifiers of all file kinds; the first entry is the empty
// identifier (version 0.0). The loaded-version bytes start equal to the
// written version and are updated by the loaders of old files.
std::span<TSTMIdf> QuarvoStreamIdentifiers();
// The table's entry for an identifier text (exact spelling); an unknown text
// raises EPlatformError.
TSTMIdf& QuarvoStmIdf(QStringView STM_ID);

// The deepest nesting of object records a stream may have; deeper data is a
// bad block (the tree is built, copied and freed recursively).
inline constexpr int QuarvoStreamMaxDepth = 512;

// Reads one object record whose marker byte has been consumed: ident, class
// ID, item count and the items, into a tree of loaded nodes. Counts are
// checked against the rest of the stream before anything is allocated; an
// unknown tag, a count the stream cannot hold or nesting deeper than
// QuarvoStreamMaxDepth raises 1631, a stream that ends inside a record
// EReadError.
QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoLoadedNode(TSReader& Reader);
// The same, with HandsOverValues set on every node as the flag says: for a
// load that frees the tree right after adopting it and shows it to no one.
QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoLoadedNode(TSReader& Reader, bool HandsOverValues);

// One item of a stored object record as a walk sees it: its tag, its ident
// and where its value bytes begin in the stream (after the ident byte; for a
// nested record, after its head).
struct TStoredItem {
    quint8 Tag = 0;
    quint8 Ident = 0;
    qint64 ValuePos = 0;
};
using TStoredRecordVisitor = std::function<void(quint16 ClassID, std::span<const TStoredItem> Items)>;
// Walks one object record whose marker byte has been consumed without making
// objects or values: Visit gets each object record directly inside it (the
// items of a stored collection) with its class ID and its own items in
// stored order; records nested below those are passed over. Every byte is
// checked as ReadQuarvoLoadedNode checks it, and the same streams raise the
// same errors. For a large collection that is looked up more than worked with.
void WalkQuarvoRecordItems(TSReader& Reader, const TStoredRecordVisitor& Visit);
// The marker byte (1631 when it is not 1), then ReadQuarvoLoadedNode.
QuarvoPtr<TY_QuarvoLoaded> ReadQuarvoObjectRecord(TSReader& Reader);
// The bad-block error of malformed stored data.
[[noreturn]] void RaiseQuarvoBadBlock();
