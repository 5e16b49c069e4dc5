#include "data/tables/structures/TYClass_SystemStructures.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/QuarvoSystemStructure.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"

#include "core/QuarvoAsciiText.h"

QUARVO_CLASS_IMPL(TYClass_SystemStructures)
QUARVO_ITEMS_IMPL(TYClass_SystemStructures)

void TYClass_SystemStructures::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SystemStructures::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    BuildStructures();
}

TYClass_TableStructure* TYClass_SystemStructures::GetSystemStructure(const QString& Descriptor) const
{
    const TYClass_TableStructures* list = GetTableStructures();
    return list ? list->TableStructureByDescriptor(Descriptor) : nullptr;
}

namespace {

// One table's description and fields from the constant tables.
void FillSystemStructure(const TSysTableDef& Table, TYClass_TableStructure& Structure)
{
    const QString desc = QString::fromUtf16(Table.TAB_DESC);
    TYClass_TableDescription* d = Structure.GetDescription();
    d->SetTab_Desc(desc);
    if (Table.RESID != 0) {
        d->DisplayName_LocalizeStrings()->SetupFromResource(Table.RESID);
        // Without the multilingual table the lookup in the user-interface language still gives a text.
        if (d->DisplayNameCLDefault().isEmpty()) d->SetDisplayNameCLDefault(GetResString(Table.RESID));
    } else {
        d->DisplayName_LocalizeStrings()->SetupNew(QString::fromUtf16(Table.TAB_NAME));
    }
    TYClass_FieldDefs* fields = Structure.GetFieldDefs();
    for (const TSysFldDef& row : SysFldDefs) {
        // Compared in place: a string made of every field row for every
        // table was two fifths of the whole build.
        if (!SameTextAscii(QStringView(row.TAB_DESC), desc)) continue;
        TYClass_FieldDef* f = fields->AddField(
            QString::fromUtf16(row.FIELD_NAME), QString(QLatin1Char(row.FIELD_TYPE)), row.FIELD_LEN,
            row.FIELD_DEC, row.FIELD_CNT, row.FIELD_OPT, QString(), QString::fromUtf16(row.FIELD_DIC),
            QString::fromUtf16(row.FIELD_GRP), QString::fromUtf16(row.FIELD_UNIT),
            QString::fromUtf16(row.FIELD_FMT), QString::fromUtf16(row.FIELD_DEF), QuarvoPhysicalDataTypeNone);
        if (row.FIELD_ResID != 0) {
            f->Field_LongLocalizeStrings()->SetupFromResource(row.FIELD_ResID);
            if (f->Field_Long().isEmpty()) f->SetField_Long(GetResString(row.FIELD_ResID));
        }
        // Mended: a resource without a text left the long name empty, so the
        // column had no header and failed the structure check; the field
        // name stands in until the resource has a text.
        if (f->Field_Long().isEmpty()) f->SetField_Long(f->Field_Name());
    }
}

}  // namespace

void TYClass_SystemStructures::BuildStructures()
{
    TYClass_TableStructures* list = GetTableStructures();
    if (!list) return;
    list->FreeAll();
    for (const TSysTableDef& table : SysTableDefs)
        FillSystemStructure(table, *list->AddClassToCollection<TYClass_TableStructure>());
}

QuarvoPtr<TYClass_TableStructure> BuildQuarvoSystemStructure(const QString& Descriptor)
{
    // The first of the descriptor, as the set's look-up finds it.
    for (const TSysTableDef& table : SysTableDefs)
        if (SameTextAscii(QStringView(table.TAB_DESC), Descriptor)) {
            QuarvoPtr<TYClass_TableStructure> structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
            FillSystemStructure(table, *structure);
            return structure;
        }
    return nullptr;
}
