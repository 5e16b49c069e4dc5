// libFuzzer target of pasting from the clipboard (`make fuzz`): another
// process may put any bytes there under the program's class format. The
// input is put on the clipboard and pasted as an object (a stream record of
// a registered class; any failure an EPlatformError), and what the target
// collection offers for the pasted class is carried out on a copy of it:
// the result stores and loads again to the same record.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstddef>
#include <cstdint>

namespace {

class TYClass_ClipFuzzLeaf : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ClipFuzzLeaf, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYClass_ClipFuzzLeaf)

class TYClass_ClipFuzzItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ClipFuzzItem, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
        InitQuarvoClass<TYClass_ClipFuzzLeaf>(3);
    }
};
QUARVO_CLASS_IMPL(TYClass_ClipFuzzItem)

class TYClass_ClipFuzzItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ClipFuzzItems, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TYClass_ClipFuzzItem::QClass);
    }
    void GetCollectionClassInfo(TCollectionOptions& Options) override
    {
        inherited::GetCollectionClassInfo(Options);
        Options.CollectionClass = &TYClass_ClipFuzzItem::QClass;
        Options.MaxItemCount = 0;
    }
};
QUARVO_CLASS_IMPL(TYClass_ClipFuzzItems)

QByteArray RecordBytes(TY_Quarvo& Object)
{
    TQuarvoStream S;
    TSWriter W(S);
    Object.TYStore(W);
    return S.Bytes();
}

QuarvoPtr<TYClass_ClipFuzzItems> Target()
{
    auto items = TY_Quarvo::CreateRoot<TYClass_ClipFuzzItems>();
    for (int i = 0; i < 2; ++i) {
        auto* item = items->AddClassToCollection<TYClass_ClipFuzzItem>();
        item->SetPVString(1, QStringLiteral("item %1").arg(i));
        item->SetPVInt32(2, i);
    }
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QGuiApplication* app = [] {
        // Never a real display: the offscreen clipboard lives in the process.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "TY_Quarvo_Clipboard_fuzz";
        static char* argv[] = {name, nullptr};
        RegisterQuarvoClass<TYClass_ClipFuzzLeaf>(2011);
        RegisterQuarvoClass<TYClass_ClipFuzzItem>(2012);
        RegisterQuarvoClass<TYClass_ClipFuzzItems>(2013);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    auto* mime = new QMimeData;
    mime->setData(TY_Quarvo::QuarvoClassClipboardFormat(),
                  QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QGuiApplication::clipboard()->setMimeData(mime);

    QuarvoPtr<TY_Quarvo> clip;
    try {
        clip = TY_Quarvo::PasteClipboardObject();
    } catch (const EPlatformError&) {
        return 0;
    }
    if (!clip) return 0;
    for (const auto option :
         {TY_Quarvo::tclpo_PasteClass, TY_Quarvo::tclpo_ReplaceItems, TY_Quarvo::tclpo_AddItems}) {
        QuarvoPtr<TYClass_ClipFuzzItems> target = Target();
        TY_Quarvo::TTY_ClipboardInfo info;
        target->GetClipboardInfo(&clip->ClassType(), info);
        if (!info.ClipboardInfo.Contains(option)) continue;
        try {
            target->ExecutePasteFromClipboard(clip.get(), option);
        } catch (const EPlatformError&) {
            continue;
        }
        const QByteArray record = RecordBytes(*target);
        TQuarvoStream S(record);
        TSReader R(S);
        QuarvoPtr<TY_QuarvoLoaded> node = ReadQuarvoObjectRecord(R);
        auto again = TY_Quarvo::CreateRoot<TYClass_ClipFuzzItems>();
        again->ReloadFrom(node.get());
        if (RecordBytes(*again) != record) __builtin_trap();
    }
    return 0;
}
