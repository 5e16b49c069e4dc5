// libFuzzer target of the object stream loader (`make fuzz`): arbitrary bytes
// go through the generic load, the layout load with and without a header,
// the eight-bit text forms, the walk over a collection's records (which
// must fail where the loader fails) and the reader forms of old streams. Every
// failure must be a stream error; anything else (a crash, a sanitizer
// report, a leak, memory exhaustion) is a finding. A tree that loaded must
// also save and load again to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

class TYFuzz_Item : public TY_Quarvo {
    QUARVO_CLASS(TYFuzz_Item, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
    }
};
QUARVO_CLASS_IMPL(TYFuzz_Item)

class TYFuzz_Items : public TY_Quarvo {
    QUARVO_CLASS(TYFuzz_Items, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TYFuzz_Item::QClass);
    }
};
QUARVO_CLASS_IMPL(TYFuzz_Items)

// Every value class, a fixed child, a collection and a variant child.
class TYFuzz_Layout : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYFuzz_Layout, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        for (quint8 tag = ptString; tag <= ptUInt64; ++tag)
            if (TY_Property::IsPropertyTag(tag)) InitProperty(TPropTag(tag), tag);
        InitQuarvoClass<TYFuzz_Item>(20);
        InitQuarvoClass<TYFuzz_Items>(21);
        InitVariantQuarvoClass(22);
    }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override
    {
        OldStreamClassID = 0;
        Idf = withHeader ? QuarvoStmIdf(u"Quarvo20-LTPDEF") : TSTMIdf();
    }

public:
    bool withHeader = false;
};
QUARVO_CLASS_IMPL(TYFuzz_Layout)

QByteArray Save(TY_Quarvo& obj)
{
    TQuarvoStream s;
    obj.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

void GenericRoundTrip(const QByteArray& bytes)
{
    auto first = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    TQuarvoStream in(bytes);
    try {
        first->LoadAbstractQuarvoClassFromStream(in, 0, 0, 0);
    } catch (const EPlatformError&) {
        return;
    }
    const QByteArray saved = Save(*first);
    auto second = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    TQuarvoStream again(saved);
    second->LoadAbstractQuarvoClassFromStream(again, 0, 0, 0);  // must not raise
    if (Save(*second) != saved || again.Remaining() != 0) __builtin_trap();
}

void LayoutLoad(const QByteArray& bytes, bool withHeader, TStreamStringEncoding encoding)
{
    auto obj = TY_Quarvo::CreateRoot<TYFuzz_Layout>();
    obj->withHeader = withHeader;
    TQuarvoStream s(bytes);
    try {
        TStreamStringEncodingGuard guard(encoding);
        if (withHeader) s.CheckStream(QuarvoStmIdf(u"Quarvo20-LTPDEF"));
        obj->LoadQuarvoClassFromStream(s);
    } catch (const EPlatformError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    Save(*obj);  // whatever loaded can be written
}

// How a read of the record ends: 0 without error, else the error's kind.
template <class Read>
int HowItEnds(const QByteArray& bytes, Read&& read)
{
    TQuarvoStream s(bytes);
    TSReader r(s);
    try {
        if (r.ReadByte() != ptObject) RaiseQuarvoBadBlock();
        read(r);
    } catch (const EQuarvoError& e) {
        return e.GDError();
    } catch (const EReadError&) {
        return -1;
    }
    return 0;
}

// The walk over a collection's records reads what the loader reads: it
// fails exactly where the loader fails, with the same error.
void WalkAsTheLoader(const QByteArray& bytes, TStreamStringEncoding encoding)
{
    TStreamStringEncodingGuard guard(encoding);
    const int loader = HowItEnds(bytes, [](TSReader& R) { ReadQuarvoLoadedNode(R); });
    const int walk = HowItEnds(bytes, [](TSReader& R) {
        WalkQuarvoRecordItems(R, [&R](quint16, std::span<const TStoredItem> Items) {
            for (const TStoredItem& item : Items)
                if (item.ValuePos < 0 || item.ValuePos > R.Stream().Size()) __builtin_trap();
        });
    });
    if (walk != loader) __builtin_trap();
}

void OldForms(const QByteArray& bytes)
{
    TQuarvoStream s(bytes);
    TSReader r(s);
    for (TStreamStringEncoding e : {sse_SystemAnsi, sse_Guess, sse_UTF16}) {
        TStreamStringEncodingGuard guard(e);
        try {
            r.ReadString6();
            r.ReadDescriptor();
            r.ReadReal();
            r.Rect16Read();
            r.ReadStrColl();
            r.ReadUSStrColl();
            r.ReadMemo();
        } catch (const EPlatformError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoClass<TYFuzz_Layout>(100);
        RegisterQuarvoClass<TYFuzz_Item>(101);
        RegisterQuarvoClass<TYFuzz_Items>(102);
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    GenericRoundTrip(bytes);
    LayoutLoad(bytes, false, sse_UTF16);
    LayoutLoad(bytes, true, sse_UTF16);
    LayoutLoad(bytes, false, sse_Guess);
    WalkAsTheLoader(bytes, sse_UTF16);
    WalkAsTheLoader(bytes, sse_SystemAnsi);
    OldForms(bytes);
    return 0;
}
