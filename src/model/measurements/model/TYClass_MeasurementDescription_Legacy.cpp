// The older description ("Quarvo20-INVDEF" up to 1.x) and its side file
// "DTOPTION.YDO" converted into the current classes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_ShortCut.h"

#include <QFileInfo>

namespace {

// An older record carries a single name, so whatever AddClassToCollection may have put into the
// new object is cleared first and the name becomes its only entry, stored under ystr_automatic.
void SetLegacyName(TYClass_LocalizeStrings* ANames, const QString& AName)
{
    ANames->FreeAll();
    ANames->SetString(ystr_automatic, AName);
}

void ConvertLegacyField(const TIVO_ExtField& ASource, TYClass_FieldDefs& ATarget)
{
    // The target entry is added before FieldObj is looked at. A source without a field object
    // therefore still yields a field, with just its parameter ID and properties filled in.
    auto* f = ATarget.AddClassToCollection<TYClass_FieldDef>();
    if (const TLTO_TblFldEntry* e = ASource.FieldObj.get()) {
        f->SetField_Name(e->FldName);
        // The stored type is one character code: 'N' becomes the string "N", while code 0 becomes
        // an empty string and not a string holding a null character.
        f->SetField_Type(e->FldType ? QString(QChar(char16_t(e->FldType))) : QString());
        f->SetField_Len(e->FldUnits1);
        f->SetField_Dec(e->FldUnits2);
        f->SetField_Cnt(e->FldCnt);
        f->SetField_Opt(quint32(e->FldOpt));
        SetLegacyName(f->Field_LongLocalizeStrings(), e->FldLong);
        f->SetField_Dic(e->FldDict);
        f->SetField_Grp(e->FldGroup);
        f->SetField_Unit(e->FldUnit);
        f->SetField_Fmt(e->FldFormat);
        f->SetField_Def(e->FldDefault);
        f->SetField_Fmt();
    }
    f->SetParam_ID(quint32(ASource.Param_ID));
    // The list becomes one text with an entry per line. A single entry such as "CAS=1-2-3" comes
    // out unchanged, an empty list as an empty text.
    f->SetField_Prp(ASource.Properties.join(QStringLiteral("\r\n")));
}

// Appends one data type and copies its groups and their fields in stored order, which matters
// because parameters are numbered by position.
void ConvertLegacyDataType(const TIVO_DATTYP& ASource, TYClass_MeasurementDataTypes& ATarget)
{
    auto* dt = ATarget.AddClassToCollection<TYClass_MeasurementDataType>();
    dt->SetDescriptor(ASource.IV_Desc);
    SetLegacyName(dt->DisplayName_LocalizeStrings(), ASource.IV_Name);
    dt->SetOptions(quint32(ASource.IV_Options));
    for (qsizetype g = 0; g < ASource.GroupCount(); ++g) {
        const TIVO_STFGRP* src = ASource.Group(g);
        auto* group =
            dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(src->IV_Desc);
        SetLegacyName(group->DisplayName_LocalizeStrings(), src->IV_Name);
        group->SetMeasurementGroupOptions(quint32(src->IV_Options));
        for (qsizetype i = 0; i < src->FieldCount(); ++i)
            if (const TIVO_ExtField* field = src->Field(i)) ConvertLegacyField(*field, *group->ParamDefs());
    }
    // The shortcut is optional in the source. Without one, the new data type keeps the shortcut it
    // was created with.
    if (const TBAO_ShortCut* s = ASource.ShortCut.get()) {
        dt->ShortCut()->SetShift(s->Shift != 0);
        dt->ShortCut()->SetCtrl(s->Ctrl != 0);
        dt->ShortCut()->SetAlt(s->Alt != 0);
        dt->ShortCut()->SetLetter(s->Letter);
    }
    // The fields went straight into the groups' ParamDefs lists, past the data type itself, so it
    // is told once here, after the last group is complete.
    dt->MESPARAM_Changed();
}

// Each of the three lists may be missing, and an entry that AtAs does not return as the expected
// class is skipped. Everything is appended and nothing cleared, so two records with the same
// descriptor would both add their entries to one data type.
void ApplyLegacyOptions(const TDTO_DatType& AOptions, TYClass_MeasurementDataType& ADataType)
{
    if (AOptions.Formeln)
        for (qsizetype i = 0; i < AOptions.Formeln->Count(); ++i)
            if (const auto* src = AOptions.Formeln->AtAs<TDTO_CalcFormula>(i)) {
                auto* f = ADataType.CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
                f->SetName(src->CF_Name);
                f->SetFormula(src->CF_Formula);
                f->SetOptions(quint32(src->CF_Options));
            }
    if (AOptions.Plausibs)
        for (qsizetype i = 0; i < AOptions.Plausibs->Count(); ++i)
            if (const auto* src = AOptions.Plausibs->AtAs<TDTO_Plausibility>(i)) {
                auto* p = ADataType.Plausibilities()->AddClassToCollection<TYClass_Plausibility>();
                p->SetName(src->PL_Name);
                p->SetFormula(src->PL_Expression);
                p->SetMessageMacro(src->PL_Message);
                p->SetPlausiType(src->GetIsErrorType() ? pt_Error : pt_Message);
            }
    if (AOptions.Fields)
        for (qsizetype i = 0; i < AOptions.Fields->Count(); ++i)
            if (const auto* src = AOptions.Fields->AtAs<TDTO_FieldList>(i)) {
                auto* p = ADataType.MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
                p->SetName(src->FD_Name);
                for (const QString& field : src->FD_Fields)
                    p->FieldList()->AddString(field);
                p->SetOptions(quint32(src->FD_Options));
                p->SetStandard(src->FD_Standard);
            }
}

}  // namespace

// Investigation types refer to their data types by descriptor text and not by pointer, so they can
// be converted before the data types exist. Both loops append; entries already in the description
// stay.
void TYClass_MeasurementDescription::ConvertLegacyDescription(const TIVO_INV& ALegacy)
{
    for (qsizetype i = 0; i < ALegacy.InvTypeCount(); ++i) {
        const TIVO_INVTYP* src = ALegacy.InvType(i);
        auto* t = InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        t->SetDescriptor(src->IV_Desc);
        SetLegacyName(t->DisplayName_LocalizeStrings(), src->IV_Name);
        t->SetOptions(quint32(src->IV_Options));
        for (const QString& d : src->DatTypes)
            t->DataTypes()->AddString(d);
    }
    for (qsizetype i = 0; i < ALegacy.DatTypeCount(); ++i)
        ConvertLegacyDataType(*ALegacy.DatType(i), *DataTypes());
}

// Run this after the data types are in place, since the options are matched to them by descriptor.
// AFolder has to end with a separator because the file name is appended directly.
void TYClass_MeasurementDescription::LoadLegacyOptionsFile(const QString& AFolder)
{
    const QString file = AFolder + QString::fromLatin1(kMeasurementOptionsFileName);
    if (!QFileInfo::exists(file)) return;
    std::unique_ptr<TDTO_DTOptions> options;
    {
        // The guard is confined to this block, so the ANSI setting ends as soon as the file is
        // read, also when reading throws.
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        options = LoadLegacyStreamFileAs<TDTO_DTOptions>(QStringLiteral("Quarvo20-DTOPTIONS"), file, 1630);
    }
    // Only the first option set is taken; a file without one copies nothing.
    if (!options->SetsOfOptions || options->SetsOfOptions->Count() == 0) return;
    const auto* set = options->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0);
    if (!set || !set->SO_DTOptions) return;
    // A record whose descriptor matches no root data type is dropped without an error.
    for (qsizetype i = 0; i < set->SO_DTOptions->Count(); ++i)
        if (const auto* record = set->SO_DTOptions->AtAs<TDTO_DatType>(i))
            if (TYClass_MeasurementDataType* dt = DATATYPE_ROOT_FindDataType(record->IV_Desc))
                ApplyLegacyOptions(*record, *dt);
}
