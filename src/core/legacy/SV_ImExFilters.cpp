/*
 * Reads both kinds of filter file field by field; the order and width of the reads are the format.
 * Each root takes its header off the stream and leaves the rest to the inherited collection load,
 * with GetItem reading one typed filter.
 */
#include "core/legacy/SV_ImExFilters.h"

TS_CLASS_IMPL(TSVO_SEPEntry)
TS_CLASS_IMPL(TSVO_SEPFltr)
TS_CLASS_IMPL(TSVO_SEPFltrs)
TS_CLASS_IMPL(TSVO_SONFltr)
TS_CLASS_IMPL(TSVO_SONFltrs)

void TSVO_SEPEntry::Load(TSReader& R)
{
    LineNr = R.ReadByte();
    FBeg = R.ReadByte();
    FLen = R.ReadByte();
    FDec = R.ReadByte();
    FPos = R.ReadByte();
}

void TSVO_SEPFltr::Load(TSReader& R)
{
    HeadDesc = R.ReadDescriptor();
    // A stored none leaves Entrys null; EntryCount then gives 0 and the check is skipped. The
    // check is what lets Entry dereference its result without a test of its own.
    Entrys = GetTyped<TColl>(R);
    // The SEP code reads every entry as a TSVO_SEPEntry.
    for (qsizetype i = 0; i < EntryCount(); ++i)
        if (!Entrys->AtAs<TSVO_SEPEntry>(i)) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
}

void TSVO_SEPFltrs::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-IXFLTS", TLegacyRootHeader::String);
    inherited::Load(R);
}

std::unique_ptr<TSObject> TSVO_SEPFltrs::GetItem(TSReader& R)
{
    return GetTyped<TSVO_SEPFltr>(R, TSNeed::Required);
}

const TSVO_SEPFltr* TSVO_SEPFltrs::GetFltr(QStringView Descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const auto* f = AtAs<TSVO_SEPFltr>(i);
        if (f && f->HeadDesc.compare(Descriptor, Qt::CaseInsensitive) == 0) return f;
    }
    return nullptr;
}

void TSVO_SONFltr::Load(TSReader& R)
{
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    Options = R.ReadInt32();
    IsUniPlot = R.ReadByte();
    ColOffset = R.ReadInt16();
    ColNumb = R.ReadInt16();
    DepthNumb = R.ReadInt16();
    DecChar = R.ReadAnsiChar();
    DefRedukF = R.ReadInt16();
    if (DefRedukF == 0) DefRedukF = 1;
    // All 16 numbers precede the 16 names in the stream, so the two loops cannot be merged.
    for (qint16& v : DecV)
        v = R.ReadInt16();
    for (QString& s : SeriesName)
        s = R.ReadString();
}

void TSVO_SONFltrs::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo-SONFLT");
    inherited::Load(R);
}

std::unique_ptr<TSObject> TSVO_SONFltrs::GetItem(TSReader& R)
{
    return GetTyped<TSVO_SONFltr>(R, TSNeed::Required);
}

void RegisterLegacyImExFilterClasses()
{
    // Registered although no GetTyped here names it: the entries arrive as items of a filter's
    // plain TColl.
    RegisterLegacyTableClass<TSVO_SEPEntry>();
    RegisterLegacyTableClass<TSVO_SEPFltr>();
    RegisterLegacyTableClass<TSVO_SEPFltrs>();
    RegisterLegacyTableClass<TSVO_SONFltr>();
    RegisterLegacyTableClass<TSVO_SONFltrs>();
}
