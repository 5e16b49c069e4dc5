/*
 * Loads an object from a file of the current or an older stored version by the first table row
 * whose bound reaches that version. CheckStream leaves the position at 0, so the readers of own
 * items meet the header again.
 */
#include "core/TQuarvoStoredVersions.h"

#include "core/EQuarvoError.h"
#include "core/legacy/TSObject.h"

#include <memory>

namespace {

// Lo counts only when Hi is equal: a row up to (1, 0) holds for 0.200 and 1.0 but not for 1.1.
bool StoredVersionUpTo(quint8 AHi, quint8 ALo, const TQuarvoStoredVersion& ARow)
{
    return AHi < ARow.UpToHi || (AHi == ARow.UpToHi && ALo <= ARow.UpToLo);
}

std::unique_ptr<TSObject> ReadOlderTree(TQuarvoStream& S, const TQuarvoStoredVersion& ARow)
{
    TSReader R(S);
    if (ARow.Read == qsr_OlderTreeAfterHeader) {
        // The header was checked: the older object follows it.
        R.ReadInt16();
        R.ReadAnsiString();
        R.ReadByte();
        R.ReadByte();
        return R.Get();
    }
    // The position is still 0, so the header's first two bytes are read as the stream ID.
    return S.Get();
}

}  // namespace

int LoadQuarvoStoredVersions(TQuarvoStream& S, const TSTMIdf& Idf,
                             std::initializer_list<TQuarvoStoredVersion> OlderVersions,
                             const TQuarvoStoredVersionReaders& Readers)
{
    const quint16 version = S.CheckStream(Idf);
    const quint8 hi = quint8(version & 0xFF);
    const quint8 lo = quint8(version >> 8);
    int index = 0;
    for (const TQuarvoStoredVersion& row : OlderVersions) {
        if (!StoredVersionUpTo(hi, lo, row)) {
            ++index;
            continue;
        }
        if (row.Read == qsr_OwnItems) {
            const TStreamStringEncodingGuard encoding(row.Encoding);
            Readers.LoadOwnItems();
            return index;
        }
        // Declared outside the guard's block: the object outlives the row's string setting, which
        // is restored before the class check and ConvertOlder.
        std::unique_ptr<TSObject> older;
        {
            const TStreamStringEncodingGuard encoding(row.Encoding);
            older = ReadOlderTree(S, row);
        }
        if (!older || (row.OlderClass && !older->InheritsFrom(*row.OlderClass)))
            throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
        Readers.ConvertOlder(*older);
        return index;
    }
    Readers.LoadOwnItems();
    return -1;
}
