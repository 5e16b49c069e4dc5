// libFuzzer target of the legacy stream reader (`make fuzz`): arbitrary bytes
// go through Get with every registered legacy class, under the 8-bit text
// settings the legacy loaders use. Every failure must be an EQuarvoError or
// the stream read error; anything else (another exception, a crash, a
// sanitizer report, a leak) is a finding, and so is a setting that does not
// come back.
#include "core/legacy/ADC_DocumentTree.h"
#include "core/legacy/CTO_Charts.h"
#include "core/legacy/LTO_LocTypes.h"
#include "core/legacy/LTO_Masks.h"
#include "core/legacy/SGN_Libraries.h"
#include "core/legacy/SV_ImExFilters.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/legacy/WBO_Dictionaries.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Walks what the converters walk of the trees that have accessors.
void WalkLegacyTree(const TSObject& obj)
{
    // The stream bytes decide which class the root has, so each static_cast here follows a passed
    // InheritsFrom test. The values read are dropped with (void); reading them is the point,
    // because a stale pointer or a bad index then shows up in the sanitizer.
    if (obj.InheritsFrom(TAllSgn::SClass)) {
        const auto& lib = static_cast<const TAllSgn&>(obj);
        for (qsizetype i = 0; i < lib.SignCount(); ++i)
            if (const TSgnDraw* s = lib.Sign(i))
                for (const auto& list : s->FullDraw)
                    for (qsizetype k = 0; list && k < list->Count(); ++k)
                        if (const auto* p = list->AtAs<TSymPoly>(k)) (void)p->PPolP.size();
    } else if (obj.InheritsFrom(TSVO_SEPFltrs::SClass)) {
        const auto& filters = static_cast<const TSVO_SEPFltrs&>(obj);
        // Entries are reached just when the input holds a filter of this name; the name also
        // occurs in the fixture that the unit tests build.
        if (const TSVO_SEPFltr* f = filters.GetFltr(u"KOPF"))
            for (qsizetype i = 0; i < f->EntryCount(); ++i)
                (void)f->Entry(i).FPos;
    } else if (obj.InheritsFrom(TSVO_LOCOBJ::SClass)) {
        const auto& loc = static_cast<const TSVO_LOCOBJ&>(obj);
        // Members read as optional objects can be none after a successful load, so they are tested
        // before use here and in the branches below.
        if (loc.SVLTP)
            if (const TLTO_LocStrs* s = loc.SVLTP->LTPTableStrucByType(1); s && s->LocStrDes)
                for (qsizetype i = 0; i < s->LocStrDes->Count(); ++i)
                    (void)s->LocStrDes->Field(i)->FldName;
        for (qsizetype t = 0; t < loc.TableCount(); ++t)
            for (qsizetype r = 0; r < loc.Table(t)->RecordCount(); ++r)
                for (qsizetype e = 0; e < loc.Table(t)->Record(r)->EntryCount(); ++e)
                    (void)loc.Table(t)->Record(r)->Entry(e)->Idx;
    } else if (obj.InheritsFrom(TMasken::SClass)) {
        const auto& mask = static_cast<const TMasken&>(obj);
        for (qsizetype p = 0; p < mask.PageCount(); ++p) {
            (void)mask.Page(p)->CountEntryType(MEEdit);
            // VObj can hold an object of another class, hence the second InheritsFrom test before
            // this cast.
            for (qsizetype i = 0; i < mask.Page(p)->EntryCount(); ++i)
                if (const TSObject* v = mask.Page(p)->Entry(i)->Params.VObj.get();
                    v && v->InheritsFrom(TVAL_DictValid::SClass))
                    (void)static_cast<const TVAL_DictValid*>(v)->GetDictionaryInputType();
        }
    } else if (obj.InheritsFrom(TWBO_DIC::SClass)) {
        const auto& dic = static_cast<const TWBO_DIC&>(obj);
        // Takes each input code of the code table to the sign definitions, which is a lookup
        // across two separately loaded tables: a code without a definition gives null. The default
        // language was read as 16 bits and is cut to 8 for the variant, so 257 asks for variant 1.
        for (qsizetype i = 0; dic.CodeTab && i < dic.CodeTab->Count(); ++i)
            if (const TWBO_CodeDIN* din = dic.CODE_GetSignDefs(dic.CodeTab->Code(i)->Code_Inp))
                (void)din->ReturnSignDef(quint8(dic.Dic_DefTrc));
        (void)dic.GetNormTypeOfType(1);
        // The list borrows the entries, so it is kept in a scope inside the life of the tree that
        // owns them.
        if (dic.Dic_Tree) {
            auto children = TWBO_SortIDTreeEntries::CreateBorrowingList();
            dic.Dic_Tree->GetSortedChildEntries(1, *children);
            (void)dic.Dic_Tree->GetByEntryID(1);
        }
    } else if (obj.InheritsFrom(TADCDocumentTree::SClass)) {
        const auto& tree = static_cast<const TADCDocumentTree&>(obj);
        const std::function<int(const TADCTreeEntry&, int)> visit = [](const TADCTreeEntry& E, int Depth) {
            (void)E.EntryName.size();
            return Depth + 1;
        };
        (void)tree.WalkFromRoot<int>(0, visit);
        if (tree.TreeEntries) (void)tree.TreeEntries->GetNextID();
    } else if (obj.InheritsFrom(TCTO_YDChart::SClass)) {
        // What the chart conversion reads of every series.
        const auto& chart = static_cast<const TCTO_YDChart&>(obj);
        for (qsizetype i = 0; i < chart.SeriesCount(); ++i)
            if (const TCTO_YDBaseSeries* s = chart.Series(i)) {
                (void)s->FField.indexOf(u'|');
                // dynamic_cast gives null for any other kind of series, so Pointer is looked at
                // for line series alone.
                if (const auto* line = dynamic_cast<const TCTO_YDLineSeries*>(s); line && line->Pointer)
                    (void)line->Pointer->Style();
            }
        if (chart.LeftAxis && chart.LeftAxis->LabelsFont) (void)chart.LeftAxis->LabelsFont->Bold();
    } else if (obj.InheritsFrom(TLTO_MaskReg::SClass)) {
        const auto& reg = static_cast<const TLTO_MaskReg&>(obj);
        for (qsizetype i = 0; i < reg.MaskListCount(); ++i)
            (void)reg.MaskList(i)->Masken.size();
    }
}

// One pass under one text setting. The object is a local of the try block, so its destruction is
// over, after success or failure, before the setting is compared.
void FuzzLegacyGet(const QByteArray& bytes, TStreamStringEncoding setting)
{
    const TStreamStringEncodingGuard guard(setting);
    TQuarvoStream stream(bytes);
    try {
        std::unique_ptr<TSObject> obj = stream.Get();
        if (obj) WalkLegacyTree(*obj);
    } catch (const EQuarvoError&) {
    } catch (const EReadError&) {
    }
    // The guard above is still alive here, so this compares against the value it set. A difference
    // means that a guard or a direct change inside Get outlived its load, for instance when an
    // exception unwound it.
    if (StreamStringEncoding() != setting) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A function-local static runs its initialiser once per process, so the registry is filled on
    // the first input and kept for the following ones.
    static const bool registered = [] {
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The same bytes go through twice because the setting steers how 8-bit texts are decoded. Each
    // pass builds its own stream and so starts at the first byte.
    FuzzLegacyGet(bytes, sse_SystemAnsi);
    FuzzLegacyGet(bytes, sse_Guess);
    return 0;
}
