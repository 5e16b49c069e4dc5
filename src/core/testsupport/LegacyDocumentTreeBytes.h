// Fixtures of the old document-archive tree ("Quarvo-ADCSTRUC" 1.x), written
// from its stored layout: the root's ID, identifier and version, the sorted
// entry list (ID, count, the entries, the duplicates byte), each entry its
// ID, four-byte numbers, type byte and name.
#pragma once

#include "core/testsupport/LegacyBytes.h"

#include <vector>

struct TLegacyTreeEntryBytes {
    quint32 ID = 0;
    quint32 Parent = 0;
    quint32 Sort = 0;
    quint8 Type = 0;
    QByteArray Name;
};

inline QByteArray LegacyDocumentTreeBytes(const std::vector<TLegacyTreeEntryBytes>& Entries, quint8 Lo = 0)
{
    TLegacyBytes b;
    b.root(2094, "Quarvo-ADCSTRUC", 1, Lo).id(2093).i32(qint32(Entries.size()));
    for (const TLegacyTreeEntryBytes& e : Entries)
        b.id(2092).u32(e.ID).u32(e.Parent).u32(e.Sort).u8(e.Type).text(e.Name);
    b.u8(0);
    return b.bytes();
}

// The tree the archive's tests open: the root, two folders, three documents
// (stored out of their sort order) and an entry whose parent does not exist.
inline std::vector<TLegacyTreeEntryBytes> LegacyDocumentTreeFixture()
{
    return {{1, 0, 0, 1, "Root"}, {2, 1, 2, 1, "Photos"}, {3, 1, 1, 1, "Reports"}, {4, 2, 2, 2, "12"},
            {5, 2, 1, 2, "11"},   {6, 3, 1, 2, "13"},     {7, 99, 1, 2, "14"}};
}
