// The older "COMPLIST.SYS" (up to 1.x) converted into the current classes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/TYClass_CompLists.h"

namespace {

// Fills the new field's definition from the old entry, then derives the field's own name, unit and
// decimals from it. An entry without a definition still hands over its value.
void ConvertLegacyCompListField(const TBWO_CompListEntry& ASource, TYClass_CompListField& ATarget)
{
    TYClass_FieldDef* f = ATarget.Field_Unused();
    if (const TLTO_TblFldEntry* e = ASource.Field.get(); e && f) {
        f->SetField_Name(e->FldName);
        // The old type is a single character code: 'N' becomes "N", and 0 becomes an empty string
        // rather than a string holding a null character.
        f->SetField_Type(e->FldType ? QString(QChar(char16_t(e->FldType))) : QString());
        f->SetField_Len(e->FldUnits1);
        f->SetField_Dec(e->FldUnits2);
        f->SetField_Cnt(e->FldCnt);
        f->SetField_Opt(quint32(e->FldOpt));
        f->Field_LongLocalizeStrings()->FreeAll();
        f->Field_LongLocalizeStrings()->SetString(ystr_automatic, e->FldLong);
        f->SetField_Dic(e->FldDict);
        f->SetField_Grp(e->FldGroup);
        f->SetField_Unit(e->FldUnit);
        f->SetField_Fmt(e->FldFormat);
        f->SetField_Def(e->FldDefault);
        f->SetField_Fmt();
    }
    ATarget.SetValue(ASource.Value);
    // Has to follow the copying above, since it reads the definition: one with 3 in FldUnits2
    // gives the field 3 decimals.
    ATarget.TakeEmptyNameFromFieldDef();
}

// Walks data types, groups, lists and entries in stored order, skipping null elements, and appends
// to the target without clearing it, so the caller passes an empty collection. An entry's factors,
// formula and options are not carried over.
void ConvertLegacyCompLists(const TBWO_CompListObj& ALegacy, TYClass_CompListCollection& ATarget)
{
    for (qsizetype d = 0; d < ALegacy.DatTypCount(); ++d) {
        const TBWO_DatTypListen* src = ALegacy.DatTyp(d);
        if (!src) continue;
        auto* dt = ATarget.AddClassToCollection<TYClass_CompListDatTyp>();
        dt->SetDatTyp(src->DatTyp);
        dt->SetOptions(quint32(src->Options));
        for (qsizetype g = 0; g < src->GroupCount(); ++g) {
            const TBWO_CompListGroup* sg = src->Group(g);
            if (!sg) continue;
            auto* group = dt->Groups()->AddClassToCollection<TYClass_CompListGroup>();
            group->SetGroupName(sg->GroupName);
            group->SetShort(sg->Short);
            group->SetOptions(quint32(sg->Options));
            for (qsizetype l = 0; l < sg->ListCount(); ++l) {
                const TBWO_CompList* sl = sg->List(l);
                if (!sl) continue;
                auto* list = group->CompLists()->AddClassToCollection<TYClass_CompList>();
                list->SetListName(sl->ListName);
                list->SetShort(sl->Short);
                list->SetStand(sl->Stand);
                for (qsizetype e = 0; e < sl->EntryCount(); ++e)
                    if (const TBWO_CompListEntry* se = sl->Entry(e))
                        ConvertLegacyCompListField(
                            *se, *list->CompListFields()->AddClassToCollection<TYClass_CompListField>());
            }
        }
    }
}

}  // namespace

void TYClass_CompListCollection::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    // Both forms are read into this separate root. An exception on the way leaves the function
    // before the assignment at the end, so the collection keeps what it held.
    const QuarvoPtr<TYClass_CompListCollection> fresh = CreateRoot<TYClass_CompListCollection>();
    TSTMIdf idf;
    qint16 oldID = 0;
    GetStmIdf(oldID, idf);
    // The first version byte picks the path: 1 or lower builds the older object tree and converts
    // it, higher reads the items directly. The base class is named explicitly in that call; a
    // plain virtual call would enter this override again and never end.
    LoadQuarvoStoredVersions(
        S, idf, {{.UpToHi = 1, .Read = qsr_OlderTree, .OlderClass = &TBWO_CompListObj::SClass}},
        {.LoadOwnItems = [&] { fresh->TY_Quarvo::LoadQuarvoClassFromStream(S); },
         .ConvertOlder =
             [&](const TSObject& Older) {
                 // The cast is unchecked and relies on the OlderClass given above being this same
                 // type.
                 ConvertLegacyCompLists(static_cast<const TBWO_CompListObj&>(Older), *fresh);
             }});
    AssignClass(fresh.get());
}
