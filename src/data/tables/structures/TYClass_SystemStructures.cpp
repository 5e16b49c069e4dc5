#include "data/tables/structures/TYClass_SystemStructures.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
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

void TYClass_SystemStructures::BuildStructures()
{
    TYClass_TableStructures* list = GetTableStructures();
    if (!list) return;
    list->FreeAll();
    for (const TSysTableDef& table : SysTableDefs) {
        const QString desc = QString::fromUtf16(table.TAB_DESC);
        auto* s = list->AddClassToCollection<TYClass_TableStructure>();
        TYClass_TableDescription* d = s->GetDescription();
        d->SetTab_Desc(desc);
        if (table.RESID != 0) {
            d->DisplayName_LocalizeStrings()->SetupFromResource(table.RESID);
            // Without the multilingual table the lookup in the user-interface language still gives a text.
            if (d->DisplayNameCLDefault().isEmpty()) d->SetDisplayNameCLDefault(GetResString(table.RESID));
        } else {
            d->DisplayName_LocalizeStrings()->SetupNew(QString::fromUtf16(table.TAB_NAME));
        }
        TYClass_FieldDefs* fields = s->GetFieldDefs();
        for (const TSysFldDef& row : SysFldDefs) {
            // Compared in place: a string made of every field row for every
            // table was two fifths of the whole build.
            if (!SameTextAscii(QStringView(row.TAB_DESC), desc)) continue;
            TYClass_FieldDef* f =
                fields->AddField(QString::fromUtf16(row.FIELD_NAME), QString(QLatin1Char(row.FIELD_TYPE)),
                                 row.FIELD_LEN, row.FIELD_DEC, row.FIELD_CNT, row.FIELD_OPT, QString(),
                                 QString::fromUtf16(row.FIELD_DIC), QString::fromUtf16(row.FIELD_GRP),
                                 QString::fromUtf16(row.FIELD_UNIT), QString::fromUtf16(row.FIELD_FMT),
                                 QString::fromUtf16(row.FIELD_DEF), QuarvoPhysicalDataTypeNone);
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
}
