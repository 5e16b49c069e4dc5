#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "model/objects/TY_QuarvoObject.h"

#include <exception>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_QuarvoObjectGraphics)

namespace {

const QString ProjectFieldPrefix = QStringLiteral("%Project_");

// One project field: its name after the prefix, its value and where its
// long name comes from (a resource, or the stored long name of a
// project-manager field).
struct TProjectField {
    QString Name;
    QString Value;
    quint32 LongResID = 0;
    QString StoredLong;
};

QString ProjectLongName(const TProjectField& F)
{
    const QString own = F.LongResID == 0 ? F.StoredLong : GetResString(F.LongResID);
    return GetResString(2084) + QLatin1Char(' ') + own;
}

// The long name in one language, empty when a resource has no text there.
QString ProjectLongName(const TProjectField& F, TResourceLanguage Language)
{
    const QString project = GetResStringLang(2084, Language);
    const QString own = F.LongResID == 0 ? F.StoredLong : GetResStringLang(F.LongResID, Language);
    if (project.isEmpty() || own.isEmpty()) return QString();
    return project + QLatin1Char(' ') + own;
}

// Appends the definition when the structure has no field of that name, so
// that a second object of the type adds none.
void AddProjectFieldDef(TYClass_TableStructure& Structure, const TProjectField& F)
{
    const QString name = ProjectFieldPrefix + F.Name;
    TYClass_FieldDefs* defs = Structure.GetFieldDefs();
    if (defs->FindFieldIndex(name) >= 0) return;
    TYClass_FieldDef* def = defs->AddTextFieldDef(name, 254, ProjectLongName(F));
    if (F.Name == QLatin1String("PRJ_GEOPOS")) def->SetField_Dic(QStringLiteral("Y1GEOZON"));
    if (F.LongResID == 0) return;
    if (TYClass_LocalizeStrings* names = def->Field_LongLocalizeStrings())
        for (int l = ystr_german; l <= ystr_swedish; ++l) {
            const auto language = TResourceLanguage(l);
            const QString text = ProjectLongName(F, language);
            if (!text.isEmpty()) names->SetString(language, text);
        }
}

// The project-manager fields, read without changing the table: the four
// extension fields by position of the extended list, or else every field
// after PRJ_PATH. A list with fewer values gives empty texts for the rest.
void AddProjectManagerFields(TYClass_Database& Database, const TYClass_ProjectParams& Params,
                             std::vector<TProjectField>& Fields)
{
    // A closed database has no table to tell the layout.
    if (!Database.IsOpen()) return;
    QuarvoPtr<TYClass_TableStructure> structure = Database.DatabaseSystemStructure(QStringLiteral("PRJMGR"));
    if (!structure) return;
    const QStringList values = Params.GetEnhancedProjectParams();
    auto value = [&values](int At) { return At < values.size() ? values.at(At) : QString(); };
    if (Database.GetHasZARVIEProjectManager()) {
        Fields.push_back({QStringLiteral("PRJ_REPORT"), value(0), 3362, {}});
        Fields.push_back({QStringLiteral("PRJ_TITLE"), value(1), 7742, {}});
        Fields.push_back({QStringLiteral("PRJ_CLIENT"), value(2), 7743, {}});
        Fields.push_back({QStringLiteral("PRJ_GEOPOS"), value(3), 7744, {}});
        return;
    }
    const TYClass_FieldDefs* defs = structure->GetFieldDefs();
    const int path = defs->FindFieldIndex(QStringLiteral("PRJ_PATH"));
    int position = 0;
    for (int i = path + 1; i < defs->Count(); ++i) {
        const TYClass_FieldDef* def = defs->Field(i);
        Fields.push_back({def->Field_Name(), value(position++), 0, def->StoredLongName()});
    }
}

}  // namespace

void TYClass_QuarvoObjectGraphics::PrepareQuarvoObjectForGraphic(TYClass_QuarvoObject& AObject,
                                                                 TYClass_Database* ADatabase,
                                                                 const QString& AUnitSystem)
{
    GENDATA_AddProjectInfo(AObject, ADatabase);
    CLASSDATA_PrepareForGraphic(AObject, ADatabase, AUnitSystem);
}

void TYClass_QuarvoObjectGraphics::GENDATA_AddProjectInfo(TYClass_QuarvoObject& AQuarvoObject,
                                                          TYClass_Database* ADatabase)
{
    if (!ADatabase) return;
    const TYClass_DatabaseProject* project =
        ADatabase->GetDatabaseProjectsCache()->FindProject(AQuarvoObject.ProjectID());
    if (!project) return;
    TYClass_TableStructure* structure = AQuarvoObject.TABLES_FindGenDataStructure();
    if (!structure) return;
    const TYClass_ProjectParams* params = project->GetProjectParams();

    // The date in one fixed form, whatever the program's locale.
    std::vector<TProjectField> fields = {
        {QStringLiteral("PRJ_ID"), params->PrjID(), 2050, {}},
        {QStringLiteral("PRJ_NAME"), params->PrjName(), 2051, {}},
        {QStringLiteral("PRJ_ALIAS"), params->PrjAlias(), 2052, {}},
        {QStringLiteral("PRJ_USER"), params->PrjAuthor(), 2048, {}},
        {QStringLiteral("PRJ_DATE"),
         DateToOrderedStr(params->PrjCreateDate(), TQuarvoFormatSettings{}),
         2053,
         {}},
    };
    // Only viewing: the project-manager table is read, never prepared, and
    // what cannot be read of it is left out as the preparation always did.
    try {
        AddProjectManagerFields(*ADatabase, *params, fields);
    } catch (const std::exception&) {
    }

    // All definitions first, then the loaded table takes the enlarged
    // structure, so that every value has its field when it is written.
    for (const TProjectField& f : fields)
        AddProjectFieldDef(*structure, f);
    if (TYClass_Table* table = AQuarvoObject.TABLES_FindTable(structure->GetStructureDescriptor()))
        if (TYClass_TableStructure* own = table->GetTableStructure(); own && own != structure)
            own->AssignClass(structure);
    for (const TProjectField& f : fields)
        AQuarvoObject.GENDATA_SetFieldContent(ProjectFieldPrefix + f.Name, f.Value, false, true);
}

void TYClass_QuarvoObjectGraphics::CLASSDATA_PrepareForGraphic(TYClass_QuarvoObject& AQuarvoObject,
                                                               TYClass_Database* ADatabase,
                                                               const QString& AUnitSystem)
{
    for (TYClass_Table* table : AQuarvoObject.ObjectDataTables())
        if (!table->EmptyTableClassData())
            table->GetTableClassData()->GObjectClassData_PrepareForGraphic(ADatabase, AUnitSystem);
}

void InstallQuarvoObjectGraphics()
{
    EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
    // The service keeps no state, so one instance prepares every load.
    static const QuarvoPtr<TYClass_QuarvoObjectGraphics> preparation =
        TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    SetQuarvoObjectGraphicPreparation(preparation.get());
    TYClass_GraphicGroup::SetObjectGraphicsFactory([](TYClass_GraphicGroup&) {
        TGroupRuntimeChild<TYClass_QuarvoObjectGraphics> child;
        QuarvoPtr<TYClass_QuarvoObjectGraphics> made =
            TY_Quarvo::CreateRuntime<TYClass_QuarvoObjectGraphics>();
        child.Typed = made.get();
        child.Object = std::move(made);
        return child;
    });
}
