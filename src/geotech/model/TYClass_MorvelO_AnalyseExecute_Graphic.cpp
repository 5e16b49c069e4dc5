// What an analysis execution gives the graphics of its owning object: name
// fields, value fields and the tables of its ground model and foundation.
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDateTime>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr quint16 GraphicGroundMassClass = 804;
constexpr quint16 GraphicFoundationClass = 810;
// Foundation fields of this many sections, counted from the first.
constexpr int GraphicFoundationSections = 10;

// The general-data fields in the making: every definition goes into the
// structure first, the values follow once the loaded table has taken it.
struct TGraphicFields {
    TYClass_FieldDefs* Defs = nullptr;
    std::vector<std::pair<QString, QString>> Values;

    void Text(const QString& Name, const QString& Long, const QString& Value)
    {
        if (!Defs->FindFieldDef(Name)) Defs->AddTextFieldDef(Name, 254, Long);
        Values.emplace_back(Name, Value);
    }
    void NameGroup(const QString& Prefix, const QString& LongPrefix, const QString& Name,
                   const QString& Variation, const QString& FullName, const QString& TreeName,
                   const QString& Comment)
    {
        Text(Prefix + QStringLiteral("_NAME"), LongPrefix + QStringLiteral(" name"), Name);
        Text(Prefix + QStringLiteral("_VARIATION"), LongPrefix + QStringLiteral(" variation"), Variation);
        Text(Prefix + QStringLiteral("_FULL_NAME"), LongPrefix + QStringLiteral(" full name"), FullName);
        Text(Prefix + QStringLiteral("_TREE_NAME"), LongPrefix + QStringLiteral(" tree name"), TreeName);
        Text(Prefix + QStringLiteral("_COMMENT"), LongPrefix + QStringLiteral(" comment"), Comment);
    }
};

// The value sets whose fields the general data gets, with their prefixes.
struct TGraphicValueSet {
    const TYClass_InputPropertiesValues* Values;
    QString Prefix;
};

// A stored run time (days since 1899-12-30) as the graphics show it; empty
// for none.
QString KernelRunText(double Days)
{
    if (!(Days > 0) || !std::isfinite(Days) || Days > 2958465.0) return {};
    const double whole = std::floor(Days);
    const qint64 ms = std::min<qint64>(std::llround((Days - whole) * 86400000.0), 86399999);
    const QDateTime run(QDate(1899, 12, 30).addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(ms)));
    return run.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
}

// The table follows a structure it does not share, as the general data does.
void TakeGraphicStructure(TYClass_Table& Table, TYClass_TableStructure& Structure)
{
    TYClass_TableStructure* own = Table.GetTableStructure();
    if (!own || own == &Structure) return;
    Table.MapToStructure(Structure.GetFieldDefs());
    own->AssignClass(&Structure);
}

// The structure for a graphic: added to the object's type the first time,
// found on later preparations of objects of the same type.
TYClass_TableStructure* GraphicStructure(TYClass_QuarvoObject& Object, const QString& Descriptor,
                                         const QString& Name, quint32 Options, quint16 TableType)
{
    if (TYClass_TableStructure* s = Object.TABLES_FindDataStructure(Descriptor)) return s;
    return Object.OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(Descriptor, Name, Options, 9, TableType);
}

// The table of the structure, emptied and holding the structure's fields.
TYClass_Table* EmptyGraphicTable(TYClass_QuarvoObject& Object, TYClass_TableStructure& Structure)
{
    TYClass_Table* table = Object.TABLES_TableNeeded(Structure.GetStructureDescriptor());
    if (!table) return nullptr;
    TakeGraphicStructure(*table, Structure);
    table->ClearRecords();
    return table;
}

void AddGroundModelTable(TYClass_QuarvoObject& Object, const TYClass_MorvelO_GroundMass& Mass)
{
    TYClass_TableStructure* s =
        GraphicStructure(Object, QStringLiteral("%GROUNDMODEL"), QStringLiteral("Ground model"), 0, 2);
    if (!s) return;
    TYClass_FieldDefs* fields = s->GetFieldDefs();
    const TYClass_MorvelO_GroundUnits* units = Mass.MorvelO_GroundUnits();
    const TYClass_MorvelO_GroundUnit* first = units->Count() > 0 ? units->UnitAt(0) : nullptr;
    const TYClass_InputProperty* bottom =
        first && first->BottomVariant() ? first->BottomVariant()->PropertyDefinitions() : nullptr;
    if (!fields->FindFieldDef(QStringLiteral("DEPTH"))) {
        if (bottom && bottom->FieldDef()) {
            TYClass_FieldDef* depth =
                fields->AddDoubleFieldDef(QStringLiteral("DEPTH"), QStringLiteral("Depth to"));
            depth->SetField_Unit(bottom->FieldDef()->Field_Unit());
            depth->SetField_Fmt(bottom->FieldDef()->Field_Fmt());
        } else {
            TYClass_FieldDef* depth = fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 2,
                                                       QStringLiteral("Depth to"));
            depth->SetField_Fmt(QStringLiteral("20.2"));
        }
        fields->AddTextFieldDef(QStringLiteral("DEPTH_UNIT"), 60,
                                QStringLiteral("Depth to ") + GetResString(6317));
        fields->AddTextFieldDef(QStringLiteral("GROUNDUNIT"), 40, QStringLiteral("Ground unit"));
        TYClass_FieldDef* behaviour = fields->AddField(QStringLiteral("GROUNDBEHAV"), QStringLiteral("C"), 40,
                                                       0, QStringLiteral("Ground behaviour"));
        behaviour->SetField_Dic(QStringLiteral("$GEGBEHA"));
    }
    for (int i = 0; i < units->Count(); ++i)
        if (const TYClass_MorvelO_GroundUnit* unit = units->UnitAt(i))
            unit->InputPropertiesValues()->AddToStructure(s, QStringLiteral("GROUNDMODEL_"),
                                                          QStringLiteral("Ground model "));
    TYClass_Table* table = EmptyGraphicTable(Object, *s);
    if (!table) return;
    const TYClass_FieldDefs* own = table->GetTableStructure()->GetFieldDefs();
    const int depth = own->FindFieldIndex(QStringLiteral("DEPTH"));
    const int depthUnit = own->FindFieldIndex(QStringLiteral("DEPTH_UNIT"));
    const int groundUnit = own->FindFieldIndex(QStringLiteral("GROUNDUNIT"));
    const int behaviour = own->FindFieldIndex(QStringLiteral("GROUNDBEHAV"));
    const TYClass_FieldDef* depthDef = own->FindFieldDef(QStringLiteral("DEPTH"));
    const int decimals = depthDef ? depthDef->Field_FmtDecimals() : 2;
    for (int i = 0; i < units->Count(); ++i) {
        const TYClass_MorvelO_GroundUnit* unit = units->UnitAt(i);
        if (!unit) continue;
        TYClass_Record* record = table->AppendRecord();
        if (depth >= 0) record->SetValueReal(depth, unit->Bottom(), decimals);
        if (depthUnit >= 0 && unit->BottomVariant())
            record->SetValue(depthUnit, unit->BottomVariant()->GetCurrentUnitAbbreviation());
        if (groundUnit >= 0) record->SetValue(groundUnit, unit->GroundType());
        if (behaviour >= 0) record->SetValue(behaviour, unit->GroundBehaviour());
        unit->InputPropertiesValues()->AddToRecord(record, table->GetTableStructure(),
                                                   QStringLiteral("GROUNDMODEL_"));
    }
}

void AddFoundationTable(TYClass_QuarvoObject& Object, const TYClass_MorvelO_Foundation& Foundation)
{
    const TYClass_InputPropertiesValuesCollection* sections = Foundation.SubInputPropertyValues();
    TYClass_TableStructure* s =
        GraphicStructure(Object, QStringLiteral("%FOUNDATION"), QStringLiteral("Foundation"), 0, 16);
    if (!s) return;
    if (sections->Count() > 0)
        sections->SectionAt(0)->AddToStructure(s, QStringLiteral("FOUNDATION_"),
                                               QStringLiteral("Foundation "));
    if (TYClass_Table* table = EmptyGraphicTable(Object, *s))
        sections->AddToTable(table, QStringLiteral("FOUNDATION_"));
}

// The foundation's own structure of the database, its table holding a copy
// of the foundation as class data: graphics that draw a foundation find it
// on the analysis.
void AddFoundationClassTable(TYClass_QuarvoObject& Object, TYClass_Database& Database,
                             const TYClass_MorvelO_Foundation& Foundation)
{
    auto* defs = QuarvoCast<TYClass_ObjectTypeDefinitions>(Database.ObjectTypeDefinitions());
    const QString type = QStringLiteral("Y1GRACTN");
    const TYClass_TableStructure* core = defs ? defs->FindObjectTypeDataStructure(type, type) : nullptr;
    if (!core) return;
    TYClass_TableStructure* s = GraphicStructure(Object, core->GetStructureDescriptor(),
                                                 core->GetDescription()->DisplayNameCLDefault(), 1025, 35);
    if (!s) return;
    const TYClass_FieldDefs* from = core->GetFieldDefs();
    TYClass_FieldDefs* to = s->GetFieldDefs();
    for (int i = 0; i < from->Count(); ++i)
        if (const TYClass_FieldDef* f = from->Field(i); f && !to->FindFieldDef(f->Field_Name()))
            to->AddClassToCollection<TYClass_FieldDef>()->AssignClass(f);
    TYClass_Table* table = EmptyGraphicTable(Object, *s);
    if (!table) return;
    QuarvoPtr<TYClass_MorvelO_Foundation> copy = TY_Quarvo::CreateRuntime<TYClass_MorvelO_Foundation>();
    copy->AssignClass(&Foundation);
    table->SetTableClassData(std::move(copy));
}

}  // namespace

void TYClass_MorvelO_AnalyseExecute::GObjectClassData_PrepareForGraphic(TY_Quarvo* ADatabase,
                                                                        const QString& AUnitSystem)
{
    inherited::GObjectClassData_PrepareForGraphic(ADatabase, AUnitSystem);
    TYClass_QuarvoObject* object = OwnerObject();
    TYClass_TableStructure* structure = object ? object->TABLES_FindGenDataStructure() : nullptr;
    if (!structure) return;
    auto* database = QuarvoCast<TYClass_Database>(ADatabase);
    if (!database) database = object->GetParentDatabase();

    TGraphicFields fields{structure->GetFieldDefs(), {}};
    std::vector<TGraphicValueSet> valueSets;
    fields.NameGroup(QStringLiteral("%ANALYSIS"), QStringLiteral("Analysis"), Name(), VariationName(),
                     FullName(), TreeName(), Comment());
    InputPropertiesValues()->AddToStructure(structure, QString(), QString());
    valueSets.push_back({InputPropertiesValues(), QString()});

    for (int i = 0; i < MorvelO_Analyses()->Count(); ++i) {
        const TYClass_MorvelO_Analyse* analyse = MorvelO_Analyses()->AnalyseAt(i);
        if (!analyse) continue;
        // Every analysis writes the one field: with several the last one shows.
        fields.Text(QStringLiteral("%ANALYSISTYPENAME"), QStringLiteral("Analysis type name"),
                    analyse->GetUserClassName());
        const TYClass_MorvelO_ModelNorms* norms = analyse->ModelNorms();
        for (int n = 0; norms && n < norms->Count(); ++n)
            if (const TYClass_MorvelO_ModelNorm* norm = norms->ModelNormAt(n);
                norm && !norm->ModelName().isEmpty())
                fields.Text(QLatin1Char('%') + norm->ModelName(), norm->ModelName(), norm->NormNames());
    }

    // The ground mass and the foundation are read copies: held here until
    // the values are written.
    TMorvelReadObject mass;
    TMorvelReadObject foundation;
    const IQuarvoMorvelObjectAccess* access = MorvelObjectAccess();
    const QString project = ParentProjectID();
    const auto readFirst = [&](const QString& Type, quint16 ClassID, const QString& GUID) {
        std::vector<TMorvelReadObject> read;
        if (database && access && !GUID.isEmpty())
            read = access->ReadObjects(*database, project, Type, ClassID, 0, GUID);
        return read.empty() ? TMorvelReadObject{} : std::move(read.front());
    };
    mass = readFirst(QStringLiteral("Y1GRGRM"), GraphicGroundMassClass, FirstGroundMassGUID());
    foundation = readFirst(QStringLiteral("Y1GRACTN"), GraphicFoundationClass, FirstActionGUID());
    if (auto* m = QuarvoCast<TYClass_MorvelO_GroundMass>(mass.ClassData)) {
        m->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
        fields.NameGroup(QStringLiteral("%GROUNDMODEL"), QStringLiteral("Ground model"), m->Name(),
                         m->VariationName(), m->FullName(), m->TreeName(), m->Comment());
        m->GroundModelPropertiesValues()->AddToStructure(structure, QStringLiteral("GROUNDMODEL_"),
                                                         QStringLiteral("Ground model "));
        valueSets.push_back({m->GroundModelPropertiesValues(), QStringLiteral("GROUNDMODEL_")});
        AddGroundModelTable(*object, *m);
    }
    if (auto* f = QuarvoCast<TYClass_MorvelO_Foundation>(foundation.ClassData)) {
        f->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
        fields.NameGroup(QStringLiteral("%FOUNDATION"), QStringLiteral("Foundation"), f->Name(),
                         f->VariationName(), f->FullName(), f->TreeName(), f->Comment());
        if (const TYClass_Morvel_FoundationType* type = f->GetFoundationType())
            fields.Text(QStringLiteral("%FOUNDATIONTYPENAME"), QStringLiteral("Foundation type name"),
                        type->Name());
        f->InputPropertiesValues()->AddToStructure(structure, QStringLiteral("FOUNDATION_"),
                                                   QStringLiteral("Foundation "));
        valueSets.push_back({f->InputPropertiesValues(), QStringLiteral("FOUNDATION_")});
        const TYClass_InputPropertiesValuesCollection* sections = f->SubInputPropertyValues();
        const int count = sections->Count();
        for (int i = 0; i < std::min(count, GraphicFoundationSections); ++i) {
            const QString number = QString::asprintf("%02d", i + 1);
            sections->SectionAt(i)->AddToStructure(structure,
                                                   QStringLiteral("FOUNDATION_SEC") + number + u'_',
                                                   QStringLiteral("Foundation Section ") + number + u' ');
            valueSets.push_back({sections->SectionAt(i), QStringLiteral("FOUNDATION_SEC") + number + u'_'});
        }
        if (count > 0) {
            sections->SectionAt(count - 1)->AddToStructure(structure, QStringLiteral("FOUNDATION_SECLAST_"),
                                                           QStringLiteral("Foundation Section Last "));
            valueSets.push_back({sections->SectionAt(count - 1), QStringLiteral("FOUNDATION_SECLAST_")});
        }
        AddFoundationTable(*object, *f);
        if (database) AddFoundationClassTable(*object, *database, *f);
    }

    fields.Text(QStringLiteral("%EXECUTEMESSAGE"), QStringLiteral("Execute Message"), ExecuteMessage());
    fields.Text(QStringLiteral("%KERNELNAME"), QStringLiteral("Kernel name"), KernelName());
    fields.Text(QStringLiteral("%KERNELVERSION"), QStringLiteral("Kernel version"), KernelVersion());
    if (!fields.Defs->FindFieldDef(QStringLiteral("%KERNELRUN")))
        fields.Defs->AddTimeStampFieldDef(QStringLiteral("%KERNELRUN"),
                                          QStringLiteral("Kernel run time stamp"));
    fields.Values.emplace_back(QStringLiteral("%KERNELRUN"), KernelRunText(KernelRun()));

    // Definitions first, then the loaded table takes the enlarged structure,
    // so that every value has its field when it is written.
    if (TYClass_Table* own = object->TABLES_FindTable(structure->GetStructureDescriptor()))
        TakeGraphicStructure(*own, *structure);
    TYClass_Table* table = nullptr;
    TYClass_Record* record = object->GENDATA_FindRecord(structure->GetStructureDescriptor(), &table);
    for (const auto& [name, value] : fields.Values)
        object->GENDATA_SetFieldContent(name, value, false, true);
    if (record && table)
        for (const TGraphicValueSet& set : valueSets)
            set.Values->AddToRecord(record, table->GetTableStructure(), set.Prefix);
}
