// What the editors ask of a ground description: the clipboard's answers,
// pasting layers, and the layers of one ground unit.
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"

namespace {

// The whole answer is reset first, so nothing of an earlier question to the same variable remains.
// The empty option set then means that no way of pasting is offered.
void UGLNothingToTheClipboard(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
    ClipboardInfo.ClipboardInfo = TY_Quarvo::TClipInsertOptions();
}

// Resets the answer in the same way and offers one option, adding the content as a new element.
void UGLPasteAsNewElement(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
    ClipboardInfo.ClipboardInfo = {TY_Quarvo::tclpo_AddNewElement};
}

}  // namespace

void TYClass_UGL_Sample::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                          TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UGLNothingToTheClipboard(ClipboardInfo);
}

void TYClass_UGL_Borehole::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                            TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UGLNothingToTheClipboard(ClipboardInfo);
}

// The clipboard's class plays no part in this answer: the option is offered for whatever class is
// asked about.
void TYClass_UGL_Boreholes::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UGLPasteAsNewElement(ClipboardInfo);
}

void TYClass_UGL_ObjectGroundDescription::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                           TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    UGLPasteAsNewElement(ClipboardInfo);
}

// Here the clipboard's class does matter: it is checked against the layer class. The collection's
// options have to be fetched first, because their message goes into the check.
void TYClass_UGL_Layers::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                          TTY_ClipboardInfo& ClipboardInfo)
{
    TCollectionOptions options;
    GetCollectionClassInfo(options);
    CheckCollectionClipboardInfo(ClipboardClass, &TYClass_UGL_Layer::QClass, ClipboardInfo, options.PropsMsg,
                                 GetResString(2952));
}

void TYClass_UGL_Layer::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    // The inherited paste comes first because it brings in the content. Sub-layers removed or a
    // GUID renewed before it could be overwritten by what is pasted.
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
    if (InsertOption != tclpo_PasteClass || !ClipClass) return;
    // A sample's layer holds no sub-layers, but the pasted content may come from a borehole's
    // layer that has some.
    if (IsSampleLayer()) UGL_SubLayers()->FreeAll();
    // The content may come from a layer of the same object: no GUID twice.
    GUID_GenerateNew();
}

// Gives a new layer of a sample its first values. If it is the sample's only layer, it takes over
// the last layer of the sample before; in either case it ends at the sample's length. With a
// previous sample ending in a clay layer and a new sample 0.4 long, the new layer is that clay
// with its bottom at 0.4.
void TYClass_UGL_Layer::AfterUserAddCollectionItem()
{
    inherited::AfterUserAddCollectionItem();
    TYClass_UGL_Sample* sample = Sample();
    // Only a new, empty layer: the same call reaches every layer of a
    // borehole or sample that was duplicated or pasted whole.
    if (!sample || Bottom() != 0 || UGL_SubLayers()->Count() > 0) return;
    const auto* layers = QuarvoCast<TYClass_UGL_Layers>(ParentQuarvo);
    const auto* samples = QuarvoCast<TYClass_UGL_Samples>(sample->ParentQuarvo);
    if (layers && layers->Count() == 1 && samples) {
        const TYClass_UGL_Sample* previous = nullptr;
        // Stops at the layer's own sample, so previous is the one just before it. For the first
        // sample it stays null and nothing is taken over.
        for (int i = 0; i < samples->Count(); ++i) {
            if (samples->Sample(i) == sample) break;
            previous = samples->Sample(i);
        }
        const TYClass_UGL_LayerData* data = previous ? previous->LayerData() : nullptr;
        if (data && data->LayerCount() > 0) {
            AssignClass(data->Layer(data->LayerCount() - 1));
            // The layer was just assigned from another one, so it needs a GUID of its own.
            GUID_GenerateNew();
        }
    }
    // Has to follow the takeover, which would otherwise leave the other sample's bottom in place.
    SetBottom(sample->SampleLength());
}

// Appends one record for each layer of that unit, with top, bottom and unit in columns 0 to 2. The
// table is not emptied, so the hits of several calls add up; the result tells whether this call
// found one.
bool TYClass_UGL_LayerData::FindAllLayerByGroundUnitName(const QString& GroundUnit,
                                                         TYClass_Table& DepthTable) const
{
    bool found = false;
    for (int l = 0; l < LayerCount(); ++l) {
        const TYClass_UGL_Layer* layer = Layer(l);
        // The names must match exactly, including case.
        if (!layer || layer->GroundUnit() != GroundUnit) continue;
        TYClass_Record* record = DepthTable.AppendRecord();
        record->SetValueReal(0, layer->Top());
        record->SetValueReal(1, layer->Bottom());
        record->SetValue(2, layer->GroundUnit());
        found = true;
    }
    return found;
}

// ---- The editors' tree ------------------------------------------------------------------

namespace {

void UGLAddGroundTypeNodes(TY_Quarvo& Layer, const TYClass_UGL_Description* Description)
{
    const TYClass_UGL_GroundTypes* types = Description ? Description->UGL_GroundTypes() : nullptr;
    // The ground types hang directly below the layer's node, without nodes for the description and
    // the list between them.
    for (int i = 0; types && i < types->Count(); ++i)
        Layer.TreeViewUI_AddChildNode(types->GroundType(i), &Layer);
}

}  // namespace

// Ground types come first, then the sub-layers. Without a connected tree there is nothing to
// build.
void TYClass_UGL_Layer::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    UGLAddGroundTypeNodes(*this, UGL_Description());
    const TYClass_UGL_SubLayers* subs = UGL_SubLayers();
    for (int i = 0; subs && i < subs->Count(); ++i)
        TreeViewUI_AddChildClass(subs->SubLayer(i));
}

void TYClass_UGL_SubLayer::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    UGLAddGroundTypeNodes(*this, UGL_Description());
}
