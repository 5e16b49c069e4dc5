#include "commands/projects/Meth_LocationCreateRules.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>

namespace {

QString DigitizeFourDigits(qint64 Value)
{
    return QStringLiteral("%1").arg(Value, 4, 10, QLatin1Char('0'));
}

int DigitizeLineOf(const QStringList& Lines, const QString& Name)
{
    for (int i = 0; i < Lines.size(); ++i) {
        const qsizetype at = Lines.at(i).indexOf(QLatin1Char('='));
        if (at >= 0 && Lines.at(i).left(at).compare(Name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

}  // namespace

QString TDigitizeData::FieldValue(const QString& Name) const
{
    const int i = DigitizeLineOf(FieldValues, Name);
    return i < 0 ? QString() : FieldValues.at(i).mid(FieldValues.at(i).indexOf(QLatin1Char('=')) + 1);
}

void TDigitizeData::SetFieldValue(const QString& Name, const QString& Value)
{
    const QString line = Name + QLatin1Char('=') + Value;
    const int i = DigitizeLineOf(FieldValues, Name);
    if (i < 0)
        FieldValues << line;
    else
        FieldValues[i] = line;
}

bool ReadDigitizeParams(const QString& IniText, TDigitizeData& Data)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(IniText);
    const QString section = QStringLiteral("Params");
    const QString apply =
        ini.ReadString(section, QStringLiteral("ApplyFieldValues"), QStringLiteral("0")).trimmed();
    if (apply != QLatin1String("1") && apply.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0)
        return false;
    Data.DigXM = ini.ReadFloat(section, QStringLiteral("XCOORD"), 0);
    Data.DigYM = ini.ReadFloat(section, QStringLiteral("YCOORD"), 0);
    // A value that is no number at all counts as 0, not as the invalid value.
    if (std::isnan(Data.DigXM)) Data.DigXM = 0;
    if (std::isnan(Data.DigYM)) Data.DigYM = 0;
    Data.DigPRJID = ini.ReadString(section, QStringLiteral("PRJID"), QString());
    Data.DigName = ini.ReadString(section, QStringLiteral("Name"), QString());
    Data.ObjectTypeDescriptor = ini.ReadString(section, QStringLiteral("ObjectType"), QString());
    Data.FieldValues.clear();
    ini.ReadSectionValues(QStringLiteral("FieldValues"), Data.FieldValues);
    return true;
}

QStringList DigitizedValues(const QString& Name, double X, double Y, const QStringList& FieldValues)
{
    TDigitizeData values;
    values.FieldValues = FieldValues;
    QStringList lines{QStringLiteral("LONGNAME=") + Name,
                      QStringLiteral("XCOORD=") + FloatToStrGeneralPoint(X),
                      QStringLiteral("YCOORD=") + FloatToStrGeneralPoint(Y)};
    for (const char* field : {"SHORTNAME", "ZCOORDB", "ZCOORDE"}) {
        const QString name = QString::fromLatin1(field);
        lines << name + QLatin1Char('=') + values.FieldValue(name);
    }
    lines << FieldValues;
    return lines;
}

QString DigitizeProjectCandidate(const QString& DigPRJID)
{
    return DigPRJID.size() >= 6 ? DigPRJID.left(6) : QString();
}

QList<TLocationTypeEntry> CreatableObjectTypes(const TYClass_ObjectTypeDefinitions& Definitions)
{
    QList<TLocationTypeEntry> entries;
    const TYClass_ObjectTypes* types = Definitions.ObjectTypes();
    for (int i = 0; i < types->Count(); ++i)
        if (const TYClass_ObjectType* t = types->ObjectType(i); t && t->CanCreate())
            entries.append(
                {t->DisplayNameCLDefault() + QStringLiteral(" [") + t->Descriptor() + QLatin1Char(']'),
                 t->Descriptor()});
    std::stable_sort(
        entries.begin(), entries.end(), [](const TLocationTypeEntry& A, const TLocationTypeEntry& B) {
            const int folded = QString::compare(A.Text, B.Text, Qt::CaseInsensitive);
            return folded != 0 ? folded < 0 : QString::compare(A.Text, B.Text, Qt::CaseSensitive) < 0;
        });
    return entries;
}

TMesProgramPanel MesProgramPanelOf(const TMesProgramFacts& Facts)
{
    TMesProgramPanel panel;
    if (!Facts.TypeSelected) return panel;
    if (!Facts.CanCreateMesProgramms) {
        panel.Text = GetResString(2691);
        return panel;
    }
    if (Facts.InstalledInDatabase) {
        panel.Text = GetResString(2694);
        return panel;
    }
    if (Facts.SystemDataTypes > 0) {
        panel.Text = GetResStringFmt(10474, {TY_Variant(Facts.SystemDataTypes)});
        return panel;
    }
    if (Facts.AutoCreateDataTypes == 0) {
        panel.Text = GetResString(2689);
        return panel;
    }
    panel.Text =
        GetResStringFmt(2692, {TY_Variant(Facts.AutoCreateDataTypes), TY_Variant(Facts.RootDataTypes)});
    panel.Enabled = true;
    panel.Checked = true;
    return panel;
}

TMesProgramFacts MesProgramFactsOf(TYClass_Database* Database, const QString& ObjectTypeDesc)
{
    TMesProgramFacts facts;
    facts.TypeSelected = !ObjectTypeDesc.isEmpty();
    const TYClass_ObjectTypeDefinitions* system = QuarvoObjectTypeDefinitions();
    const TYClass_ObjectType* type =
        system && facts.TypeSelected ? system->FindObjectType(ObjectTypeDesc) : nullptr;
    if (!type) return facts;
    facts.CanCreateMesProgramms = type->CanCreateMesProgramms();
    facts.SystemDataTypes = type->SystemDataTypes()->Count();
    if (!Database) return facts;
    if (const TYClass_ObjectTypeDefinitions* own = ObjectTypeDefinitionsOf(*Database))
        facts.InstalledInDatabase = own->HasObjectType(ObjectTypeDesc);
    const TYClass_MeasurementDescription* systemDescription = QuarvoMeasurementDescription();
    if (const TYClass_MeasurementDescription* own = MeasurementDescriptionOf(*Database))
        facts.AutoCreateDataTypes =
            own->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(ObjectTypeDesc, systemDescription, system);
    if (systemDescription)
        facts.RootDataTypes =
            systemDescription->DATATYPE_ROOT_ObjectTypesDataTypesCount(system, ObjectTypeDesc);
    return facts;
}

QList<int> InformationRequestYears(int CurrentYear)
{
    QList<int> years;
    for (int year = 1990; year <= CurrentYear + 1; ++year)
        years << year;
    return years;
}

QString InformationRequestMapSheet(const QString& Project)
{
    return Project.mid(2);
}

QString InformationRequestIdentifier(const QString& Project, int Year, int N, int M, QString& Typ)
{
    if (Project == InformationRequestAllProject) {
        Typ = QStringLiteral("A");
        return QStringLiteral("A-") + QString::number(Year) + QLatin1Char('-') + DigitizeFourDigits(N);
    }
    Typ = QStringLiteral("B");
    return InformationRequestMapSheet(Project) + QStringLiteral("-9-") + DigitizeFourDigits(M) +
           QLatin1Char('-') + QString::number(Year) + QLatin1Char('-') + DigitizeFourDigits(N);
}

QString ComputeInformationRequest(TYClass_Database& Database, const QString& Project, int Year,
                                  TDigitizeData& Data)
{
    const TYClass_ObjectTypeDefinitions* types = ObjectTypeDefinitionsOf(Database);
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!types || !link || !types->HasDefinitionsCoreStructure(InformationRequestStructure)) return QString();
    // The customer's table has no unique index, so two users at once can
    // still draw the same number; the numbers are read right before use.
    const QString table =
        link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + InformationRequestStructure);
    const qint32 n = link->GetFreeID(table, QStringLiteral("LFD_NR"), QStringLiteral("JAHR = :JAHR"),
                                     {{QStringLiteral("JAHR"), Year}});
    Data.SetFieldValue(QStringLiteral("JAHR"), QString::number(Year));
    Data.SetFieldValue(QStringLiteral("LFD_NR"), QString::number(n));
    qint32 m = 0;
    if (Project != InformationRequestAllProject) {
        const QString sheet = InformationRequestMapSheet(Project);
        m = link->GetFreeID(table, QStringLiteral("TK4_LFD"), QStringLiteral("TK4 = :TK4"),
                            {{QStringLiteral("TK4"), sheet}});
        Data.SetFieldValue(QStringLiteral("TK4"), sheet);
        Data.SetFieldValue(QStringLiteral("TK4_LFD"), QString::number(m));
    }
    Data.AuskunftKennung = InformationRequestIdentifier(Project, Year, n, m, Data.Typ);
    Data.SetFieldValue(QStringLiteral("PRJ_ID"), Project);
    Data.SetFieldValue(QStringLiteral("SHORTNAME"), Data.AuskunftKennung);
    return Data.AuskunftKennung;
}

QString InformationRequestInvid(const QString& Project, qint32 LocationID)
{
    return Project + DigitizeFourDigits(LocationID) + QStringLiteral("ASK000");
}
