/*
 * Chooses how a query's stored data is read by the low byte of the header check's result: through
 * the caller's loader or by converting an old object.
 */
#include "model/queries/QuarvoStoredGenerations.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/TSObject.h"

#include <memory>

void LoadQuarvoStoredGenerations(TQuarvoStream& S, const TSTMIdf& Idf, quint8 CurrentHi,
                                 const TSClassInfo& LegacyClass, const std::function<void()>& LoadCurrent,
                                 const std::function<void(const TSObject&)>& ConvertLegacy)
{
    const quint8 hi = quint8(S.CheckStream(Idf) & 0xFF);
    if (hi >= CurrentHi) {
        LoadCurrent();
        return;
    }
    const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
    if (hi + 1 == CurrentHi) {
        LoadCurrent();
        return;
    }
    // The header was checked: the old object follows it.
    TSReader R(S);
    // These values are dropped, but must be read in this order to bring the stream to the object.
    R.ReadInt16();
    R.ReadAnsiString();
    R.ReadByte();
    R.ReadByte();
    std::unique_ptr<TSObject> legacy = R.Get();
    if (!legacy || !legacy->InheritsFrom(LegacyClass))
        throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    // The old object is freed on return, so ConvertLegacy must not keep a reference to it.
    ConvertLegacy(*legacy);
}
