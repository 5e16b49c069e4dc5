/*
 * Keeps a catalogue of units in groups and converts values between them. BuildUnitDict maps the
 * German and Russian symbols to their units, and the lookups, names and conversions find units
 * through that dictionary, so it must be rebuilt when units change. Conversions go through
 * GetConversionFactor to ConvertUnits, which yields an affine constant. A downloaded catalogue is
 * read into an object of its own and checked before it is assigned over the one in use, either
 * silently or with messages to the user. The program's one shared catalogue is created, handed out
 * and freed by the functions at the end.
 */
#include "foundation/units/TYClass_GUnitSystem.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// The seven SI base units. ClassIsValid lets only these go without an expression, since every
// other unit has to be expressed through something.
const QStringList& BaseUnitSymbols()
{
    static const QStringList symbols{QStringLiteral("m"), QStringLiteral("kg"), QStringLiteral("s"),
                                     QStringLiteral("A"), QStringLiteral("K"),  QStringLiteral("mol"),
                                     QStringLiteral("cd")};
    return symbols;
}

// Records the reason and returns false, so that a check can end with "return Invalid(...)".
bool Invalid(TTY_ValidInfo& ValidInfo, TY_Quarvo* Object, quint16 MessageID)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = Object;
    ValidInfo.ErrorNumber = MessageID;
    ValidInfo.ErrorMessage = GetResString(MessageID);
    return false;
}

// Shared by the units and the groups, so both lists are edited alike; it runs after the inherited
// call because it overrides what that has set.
void AllButtonsEditor(TCollectionOptions& Options)
{
    Options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

// A static inside a function exists from its first use, so another file may install a fetch during
// its own static initialisation. Empty means the program's own client.
TUnitCatalogueFetch& InstalledFetch()
{
    static TUnitCatalogueFetch fetch;
    return fetch;
}

QString& UpdateServerOverride()
{
    static QString address;  // null: from QUARVO.INI
    return address;
}

// The program's download client (the global one, else one of its own).
bool FetchWithProgramClient(const QString& URL, QByteArray& Data, QStringList& ErrorLines)
{
    // Declared outside the branch because http points into it until the end of the function.
    std::unique_ptr<TQuarvoHTTP> local;
    TQuarvoHTTP* http = QuarvoHTTP();
    if (!http) {
        local = std::make_unique<TQuarvoHTTP>();
        http = local.get();
    }
    TQuarvoStream stream;
    try {
        // False with no error lines is how a cancelled download is told from a failed one;
        // UserUpdateFile depends on it.
        if (!http->Get(1982, URL, &stream)) return false;  // aborted: no error lines
    } catch (const EQuarvoError& e) {
        ErrorLines = e.Errors();
        // A failure must carry at least one line, or it would pass for a cancel.
        if (ErrorLines.isEmpty()) ErrorLines.append(e.Message());
        return false;
    }
    Data = stream.Bytes();
    return true;
}

// Owns the shared catalogue; QuarvoGUnitSystem hands out a plain pointer to it.
QuarvoPtr<TYClass_GUnitSystem> g_UnitSystem;

}  // namespace

// ---- TYClass_GUnitSystem_Unit ---------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_GUnitSystem_Unit)
QUARVO_ITEMS_IMPL(TYClass_GUnitSystem_Unit)

void TYClass_GUnitSystem_Unit::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Drops every symbol that is neither German nor Russian, and null entries. The index moves on only
// past an entry that is kept, because freeing one brings the next to the same index: with German,
// English, Russian, the English entry goes at 1 and the Russian one is then looked at there.
void TYClass_GUnitSystem_Unit::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_LocalizeStrings* symbols = SymbolLocalizeStrings();
    if (!symbols) return;
    int i = 0;
    while (i < symbols->Count()) {
        const TYClass_LocalizeString* item = symbols->Item(i);
        if (item && (item->Language() == ystr_german || item->Language() == ystr_russian))
            ++i;
        else
            symbols->AtFree(i);
    }
}

QString TYClass_GUnitSystem_Unit::UnitShortName(TBuildLocalizeStringType AType,
                                                TResourceLanguage ALanguage) const
{
    return SymbolLocalizeStrings()->GetLocalizeString(AType, ALanguage);
}

// The German symbol. GetConvertibleUnits and Test_Units pass it on as the unit's key, as the
// dictionary holds each unit under its German symbol.
QString TYClass_GUnitSystem_Unit::UnitShortName() const
{
    return UnitShortName(BuildLocalizeLanguageString, ystr_german);
}

QString TYClass_GUnitSystem_Unit::UnitLongName(TBuildLocalizeStringType AType,
                                               TResourceLanguage ALanguage) const
{
    return NameLocalizeStrings()->GetLocalizeString(AType, ALanguage);
}

// A unit without a name gets a general text from the resources, so lists do not show a blank
// entry.
QString TYClass_GUnitSystem_Unit::GetUserClassName() const
{
    const QString name = NameLocalizeStrings()->GetUIString();
    return name.isEmpty() ? GetResString(3469) : name;
}

// The symbol behind the name gives units of the same name a fixed order.
TY_Variant TYClass_GUnitSystem_Unit::GetSortValue() const
{
    return GetUserClassName() + SymbolLocalizeStrings()->GetUIString();
}

// A unit needs a German symbol, and an expression unless that symbol is a base unit. "km" without
// an expression gives 1035, "kg" without one passes, and so does "KG", as case does not count
// here.
bool TYClass_GUnitSystem_Unit::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    const QString symbol = SymbolLocalizeStrings()->GetString(ystr_german);
    const bool baseUnitOk =
        !Expression().isEmpty() || BaseUnitSymbols().contains(symbol, Qt::CaseInsensitive);
    if (symbol.isEmpty() || !baseUnitOk) return Invalid(ValidInfo, this, 1035);
    // Building the dictionary is also the test for duplicate symbols, so a validation refreshes it
    // as a side effect. A unit outside a catalogue skips this test.
    if (auto* catalogue = static_cast<TYClass_GUnitSystem*>(GetParentClass(TYClass_GUnitSystem::QClass))) {
        if (!catalogue->BuildUnitDict()) return Invalid(ValidInfo, this, 8775);
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

// ---- Collections and groups --------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_GUnitSystem_Units)
QUARVO_ITEMS_IMPL(TYClass_GUnitSystem_Units)

void TYClass_GUnitSystem_Units::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GUnitSystem_Units::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    SortUp(false);
}

void TYClass_GUnitSystem_Units::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtonsEditor(CollectionOptions);
}

QString TYClass_GUnitSystem_Units::GetUserClassName() const
{
    return GetResString(4583);
}

QUARVO_CLASS_IMPL(TYClass_GUnitSystem_UnitsGroup)
QUARVO_ITEMS_IMPL(TYClass_GUnitSystem_UnitsGroup)

void TYClass_GUnitSystem_UnitsGroup::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Unlike a unit, a group has no substitute text, so the name can be empty.
QString TYClass_GUnitSystem_UnitsGroup::GetUserClassName() const
{
    return NameLocalizeStrings()->GetUIString();
}

QUARVO_CLASS_IMPL(TYClass_GUnitSystem_UnitsGroups)
QUARVO_ITEMS_IMPL(TYClass_GUnitSystem_UnitsGroups)

void TYClass_GUnitSystem_UnitsGroups::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GUnitSystem_UnitsGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtonsEditor(CollectionOptions);
}

QString TYClass_GUnitSystem_UnitsGroups::GetUserClassName() const
{
    return GetResString(8708);
}

// ---- TYClass_GUnitSystem ----------------------------------------------------------------

QUARVO_CLASS_IMPL(TYClass_GUnitSystem)
QUARVO_ITEMS_IMPL(TYClass_GUnitSystem)

void TYClass_GUnitSystem::InitProperties()
{
    inherited::InitProperties();
    // Starting at version 1 matters for UserUpdateFile, which takes only a higher version: against
    // 1, a download needs at least 2.
    if (InitItems(QItems).Created(2)) SetVersion(1);
}

// The dictionary holds plain pointers to units that belong to the groups, so no entry may outlive
// them.
void TYClass_GUnitSystem::InitRuntime()
{
    inherited::InitRuntime();
    FUnitDict.clear();
}

void TYClass_GUnitSystem::DoneRuntime()
{
    // Emptied before the base class takes its part down, so that no lookup can reach a unit that
    // is going away.
    FUnitDict.clear();
    inherited::DoneRuntime();
}

void TYClass_GUnitSystem::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    BuildUnitDict();
}

// The dictionary is built anew from this object's own units. Entries taken from Source would point
// to its units, and a downloaded source is freed soon after the assignment.
void TYClass_GUnitSystem::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    BuildUnitDict();
}

// ReadDownloaded checks a download against this same identifier, so the two must be changed
// together.
void TYClass_GUnitSystem::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"QUARVO-UNITSYSTEM");
}

QString TYClass_GUnitSystem::GetUserClassName() const
{
    return GetResString(8718);
}

bool TYClass_GUnitSystem::HasUnitDefinitions() const
{
    return UnitGroups() && UnitGroups()->Count() > 0;
}

// Returns false at the first symbol already taken, and true for a catalogue without groups. German
// and Russian symbols share one set of keys over all groups, so a symbol may occur once in the
// whole catalogue; a Russian symbol that repeats the unit's own German one counts as taken too.
bool TYClass_GUnitSystem::BuildUnitDict()
{
    FUnitDict.clear();
    const TYClass_GUnitSystem_UnitsGroups* groups = UnitGroups();
    if (!groups) return true;
    for (int g = 0; g < groups->Count(); ++g) {
        const TYClass_GUnitSystem_Units* units = groups->Group(g)->Units();
        for (int u = 0; u < units->Count(); ++u) {
            TYClass_GUnitSystem_Unit* unit = units->Unit(u);
            const QString german = unit->SymbolLocalizeStrings()->GetString(ystr_german);
            if (FUnitDict.contains(german)) return false;
            FUnitDict.insert(german, unit);
            const QString russian = unit->SymbolLocalizeStrings()->GetString(ystr_russian);
            // The Russian symbol is optional. Without this line the second unit lacking one would
            // count as a duplicate of the first.
            if (russian.isEmpty()) continue;
            if (FUnitDict.contains(russian)) return false;
            FUnitDict.insert(russian, unit);
        }
    }
    return true;
}

// Needs the exact symbol, case included, in German or Russian; null for anything else. The unit
// stays the catalogue's.
TYClass_GUnitSystem_Unit* TYClass_GUnitSystem::FindUnit(const QString& Symbol) const
{
    return FUnitDict.value(Symbol, nullptr);
}

// True means that the unit exists, not that it has an expression: for a base unit Expression may
// come back empty. For an unknown name it is left as it was.
bool TYClass_GUnitSystem::GetExpression(const QString& Name, QString& Expression) const
{
    const TYClass_GUnitSystem_Unit* unit = FindUnit(Name);
    if (!unit) return false;
    Expression = unit->Expression();
    return true;
}

TYClass_GUnitSystem_UnitsGroup* TYClass_GUnitSystem::GetUnitsGroup(const QString& Symbol) const
{
    const TYClass_GUnitSystem_Unit* unit = FindUnit(Symbol);
    return unit ? static_cast<TYClass_GUnitSystem_UnitsGroup*>(
                      unit->GetParentClass(TYClass_GUnitSystem_UnitsGroup::QClass))
                : nullptr;
}

QString TYClass_GUnitSystem::GetUnitsGroupName(const QString& Symbol) const
{
    const TYClass_GUnitSystem_UnitsGroup* group = GetUnitsGroup(Symbol);
    return group ? group->GetUserClassName() : QString();
}

// Compares the units, not the texts: the German and the Russian symbol of one unit are the same,
// while an unknown symbol is not even the same as itself.
bool TYClass_GUnitSystem::SameUnit(const QString& Unit1, const QString& Unit2) const
{
    const TYClass_GUnitSystem_Unit* unit = FindUnit(Unit1);
    return unit && unit == FindUnit(Unit2);
}

// Appends three strings for each match (group name, unit name, symbol), so callers must read AList
// in steps of three. A unit that matches in two languages is listed twice, and an empty search
// text matches each symbol that is not empty.
void TYClass_GUnitSystem::FindUnits(const QString& ASearchString, QStringList& AList) const
{
    const TYClass_GUnitSystem_UnitsGroups* groups = UnitGroups();
    for (int g = 0; g < groups->Count(); ++g) {
        const TYClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        for (int u = 0; u < group->Units()->Count(); ++u) {
            const TYClass_GUnitSystem_Unit* unit = group->Units()->Unit(u);
            for (int language = ystr_german; language <= ystr_swedish; ++language) {
                const QString symbol = unit->SymbolLocalizeStrings()->GetString(TResourceLanguage(language));
                if (symbol.isEmpty() || !symbol.contains(ASearchString)) continue;
                AList << group->GetUserClassName() << unit->GetUserClassName() << symbol;
            }
        }
    }
}

// An unknown symbol comes back unchanged, so a caller can show the result without asking first
// whether the unit exists.
QString TYClass_GUnitSystem::GetUnitSymbolShortname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                                    TResourceLanguage ATranslateLanguage) const
{
    const TYClass_GUnitSystem_Unit* unit = FindUnit(ASymbol);
    return unit ? unit->UnitShortName(AType, ATranslateLanguage) : ASymbol;
}

QString TYClass_GUnitSystem::GetUnitSymbolLongname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                                   TResourceLanguage ATranslateLanguage) const
{
    const TYClass_GUnitSystem_Unit* unit = FindUnit(ASymbol);
    return unit ? unit->UnitLongName(AType, ATranslateLanguage) : ASymbol;
}

namespace {
// German stands in when no translation types are installed.
TResourceLanguage TranslationTypeLanguage(qint32 ATranslationType)
{
    const IQuarvoTranslationTypes* types = QuarvoTranslationTypes();
    return types ? types->GetTranslationTypeResourceLanguage(ATranslationType) : ystr_german;
}
}  // namespace

QString TYClass_GUnitSystem::GetUnitSymbolShortname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                                    qint32 ATranslationType) const
{
    return GetUnitSymbolShortname(ASymbol, AType, TranslationTypeLanguage(ATranslationType));
}

QString TYClass_GUnitSystem::GetUnitSymbolLongname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                                   qint32 ATranslationType) const
{
    return GetUnitSymbolLongname(ASymbol, AType, TranslationTypeLanguage(ATranslationType));
}

// Looks only through the reference unit's own group and appends to AList without clearing it. An
// unknown reference adds nothing. The unit pointers in the entries stay the catalogue's.
void TYClass_GUnitSystem::GetConvertibleUnits(TQuarvoTextList& AList, const QString& AReferenceUnit,
                                              TResourceLanguage ALanguage,
                                              TBuildLocalizeStringType AType) const
{
    const TYClass_GUnitSystem_UnitsGroup* group = GetUnitsGroup(AReferenceUnit);
    if (!group) return;
    for (int u = 0; u < group->Units()->Count(); ++u) {
        TYClass_GUnitSystem_Unit* unit = group->Units()->Unit(u);
        // The test uses the German symbol, whatever language the entry is shown in, because the
        // dictionary may not know the shown one.
        if (IsConvertable(AReferenceUnit, unit->UnitShortName()))
            AList.append({unit->UnitShortName(AType, ALanguage), unit});
    }
}

bool TYClass_GUnitSystem::IsConvertable(const QString& ASourceUnit, const QString& ADestinationUnit) const
{
    std::unique_ptr<TAffineConstant> affine;
    return IsConvertable(ASourceUnit, ADestinationUnit, affine);
}

bool TYClass_GUnitSystem::IsConvertable(const QString& ASourceUnit, const QString& ADestinationUnit,
                                        std::unique_ptr<TAffineConstant>& AffineConstant) const
{
    TUnitConversionProtocol protocol;
    return GetConversionFactor(ASourceUnit, ADestinationUnit, protocol, AffineConstant);
}

// AffineConstant is set only when the result is true. False covers two cases, units that cannot be
// converted and units whose values stay as they are; a caller who must tell them apart needs
// IsConvertable.
bool TYClass_GUnitSystem::NeedTransformation(const QString& ASourceUnit, const QString& ADestinationUnit,
                                             std::unique_ptr<TAffineConstant>& AffineConstant) const
{
    if (IsConvertable(ASourceUnit, ADestinationUnit, AffineConstant) && AffineConstant->HasTransformation())
        return true;
    AffineConstant.reset();
    return false;
}

bool TYClass_GUnitSystem::GetConversionFactor(const QString& SourceUnit, const QString& DestinationUnit,
                                              TUnitConversionProtocol& Protocol,
                                              std::unique_ptr<TAffineConstant>& Factor) const
{
    // Reset before the first return, so that a refused call cannot leave the factor of an earlier
    // one behind.
    Factor.reset();
    if (SourceUnit.isEmpty() || DestinationUnit.isEmpty()) return false;
    return ConvertUnits(this, SourceUnit, DestinationUnit, Protocol, Factor);
}

// Leaves ATargetValue untouched when there is no conversion; the text form below builds on that.
bool TYClass_GUnitSystem::Convert(const QString& ASourceUnit, const QString& ADestinationUnit,
                                  double& ATargetValue, double ASourceValue) const
{
    std::unique_ptr<TAffineConstant> affine;
    if (!IsConvertable(ASourceUnit, ADestinationUnit, affine)) return false;
    ATargetValue = affine->Transform(ASourceValue);
    return true;
}

bool TYClass_GUnitSystem::Convert(const QString& ASourceUnit, const QString& ADestinationUnit,
                                  QString& ATargetValue, const QString& ASourceValue) const
{
    // The old target is the starting value, so after a failed conversion it is written back as a
    // number in point notation. A NaN becomes an empty text.
    double target = StrToFloatPoint(ATargetValue);
    const bool found = Convert(ASourceUnit, ADestinationUnit, target, StrToFloatPoint(ASourceValue));
    ATargetValue = std::isnan(target) ? QString() : FloatToStrGeneralPoint(target);
    return found;
}

// Fits the decimals to the size of the factor, so that a converted value keeps about the same
// precision. Factor 1000 with 5 decimals gives 2, factor 0.001 with 2 decimals gives 5, and
// factors between 0.1 and 10 change nothing.
int TYClass_GUnitSystem::GetDestinationDecimals(const QString& ASourceUnit, const QString& ADestinationUnit,
                                                int ASourceDecimals) const
{
    int decimals = ASourceDecimals;
    std::unique_ptr<TAffineConstant> affine;
    // An infinite factor must not get through: dividing it by 10 never brings it below 10, and the
    // loop would not end.
    if (NeedTransformation(ASourceUnit, ADestinationUnit, affine) && std::isfinite(affine->Factor())) {
        const double f = affine->Factor();  // the offset does not count
        if (f >= 10) {
            // Rounding first lets 99.7 count as 100, which has three digits and takes off two
            // decimals.
            double rounded = std::round(f);
            int digits = 1;
            while (rounded >= 10) {
                rounded /= 10;
                ++digits;
            }
            decimals -= digits - 1;
        } else if (f <= 0.1) {
            // The general form writes small factors without exponent
            // (0.000001, not 1E-6), so their zeros count as well.
            const QString text = FloatToStrGeneralPoint(f);
            // Counts the zeros right behind the point: "0.001" has two, which adds three decimals,
            // and "0.1" has none, which adds one.
            const qsizetype point = text.indexOf(QLatin1Char('.'));
            int zeros = 0;
            if (point >= 0)
                while (point + 1 + zeros < text.size() && text[point + 1 + zeros] == QLatin1Char('0'))
                    ++zeros;
            decimals += zeros + 1;
        }
    }
    // Large factors can push the count below zero: 2 decimals with factor 1000 would be -1 and
    // become 0.
    return std::clamp(decimals, 0, 15);
}

void TYClass_GUnitSystem::DoSort()
{
    TYClass_GUnitSystem_UnitsGroups* groups = UnitGroups();
    groups->SortUp(false);
    for (int g = 0; g < groups->Count(); ++g)
        groups->Group(g)->Units()->SortUp(false);
}

// Converts the value 1 between the units of each group, in both directions, and writes one CSV
// line per pair: three units give six lines. Units of different groups are not paired, and a group
// without units writes nothing.
void TYClass_GUnitSystem::Test_Units(const QString& AFolder) const
{
    QString folder = AFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const QString fileName = folder + QStringLiteral("UnitsTest.csv");
    // The header as the stored test tables have it.
    QStringList lines{QStringLiteral("Gruppe;Quellfymbol;Quellformel;Zielsymbol;Zielformel;")};
    const TYClass_GUnitSystem_UnitsGroups* groups = UnitGroups();
    for (int g = 0; g < groups->Count(); ++g) {
        const TYClass_GUnitSystem_UnitsGroup* group = groups->Group(g);
        const QString groupName = group->GetUserClassName();
        QuarvoActionTxtInc(groupName);
        const TYClass_GUnitSystem_Units* units = group->Units();
        auto shown = [](const TYClass_GUnitSystem_Unit* u) {
            return u->UnitShortName(BuildLocalizeUIString, ystr_automatic);
        };
        // A single unit has no partner, so it gets one line with the target columns left empty.
        if (units->Count() == 1) {
            lines << groupName + QLatin1Char(';') + shown(units->Unit(0)) + QLatin1Char(';') +
                         units->Unit(0)->Expression() + QStringLiteral(";;;");
            continue;
        }
        for (int i = 0; i < units->Count(); ++i)
            for (int j = 0; j < units->Count(); ++j) {
                if (i == j) continue;
                const TYClass_GUnitSystem_Unit* a = units->Unit(i);
                const TYClass_GUnitSystem_Unit* b = units->Unit(j);
                double value = 0;
                // Converted by the German symbols, which the dictionary knows; the line itself
                // shows the symbols of the user interface.
                const bool ok = Convert(a->UnitShortName(), b->UnitShortName(), value, 1);
                lines << groupName + QLatin1Char(';') + shown(a) + QLatin1Char(';') + a->Expression() +
                             QLatin1Char(';') + shown(b) + QLatin1Char(';') + b->Expression() +
                             QLatin1Char(';') + (ok ? FloatToStrLocal(value) : QStringLiteral("FAILED"));
            }
    }
    // QSaveFile puts the new file in place only at commit, so a failed write leaves an earlier
    // table as it was.
    QSaveFile file(fileName);
    const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {fileName});
}

// An installed fetch takes the place of the program's client and must keep its contract: false
// without error lines means cancelled.
bool TYClass_GUnitSystem::Download(QByteArray& Data, QStringList& ErrorLines) const
{
    QString server = UnitCatalogueUpdateServer();
    // Slashes at the end of the configured address are taken off, however many there are, before
    // the path is added.
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    const QString url = server + UnitCatalogueDownloadPath;
    const TUnitCatalogueFetch& fetch = InstalledFetch();
    return fetch ? fetch(url, Data, ErrorLines) : FetchWithProgramClient(url, Data, ErrorLines);
}

// Null means not usable. AError is filled only when reading throws; a readable catalogue without
// units gives null and no reason.
QuarvoPtr<TYClass_GUnitSystem> TYClass_GUnitSystem::ReadDownloaded(const QByteArray& Data, QString* AError)
{
    // Only the catalogue's own file kind is read; anything else (another
    // header, a newer version, damaged records) leaves nothing behind.
    try {
        TQuarvoStream stream(Data);
        // Checked before an object is created, so another kind of file is refused before any of
        // its records are read.
        stream.CheckStream(QuarvoStmIdf(u"QUARVO-UNITSYSTEM"));
        QuarvoPtr<TYClass_GUnitSystem> catalogue = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
        catalogue->LoadQuarvoClassFromStream(stream);
        // Taking over a catalogue without units would end every conversion.
        if (catalogue->HasUnitDefinitions()) return catalogue;
        return nullptr;
    } catch (const EQuarvoError& e) {
        if (AError) *AError = e.Errors().join(QLatin1Char('\n'));
    } catch (const EPlatformError& e) {
        if (AError) *AError = e.Message();
    }
    return nullptr;
}

// The silent way: no message and no comparison of versions, just false when nothing usable came.
// The catalogue is taken over before it is saved, so it serves this session even if the disk
// refuses it.
bool TYClass_GUnitSystem::TryDownloadAndSave(const QString& AConfigFolder)
{
    QByteArray data;
    QStringList errors;
    if (!Download(data, errors)) return false;
    QuarvoPtr<TYClass_GUnitSystem> downloaded = ReadDownloaded(data, nullptr);
    if (!downloaded) return false;
    AssignClass(downloaded.get());
    try {
        SaveQuarvoClassToFile(AConfigFolder + UnitCatalogueFileName);
    } catch (const EPlatformError&) {
        // The catalogue is in use; only the copy on disk is missing.
    }
    return true;
}

// The way with messages. It returns true only when a newer catalogue was saved and taken over,
// false when the user cancelled or the version is not newer, and throws for a failed download, an
// unusable file or a failed save.
bool TYClass_GUnitSystem::UserUpdateFile(const QString& AConfigFolder)
{
    QByteArray data;
    QStringList errors;
    if (!Download(data, errors)) {
        if (errors.isEmpty()) return false;  // cancelled by the user
        throw EQuarvoError::CreateList(errors);
    }
    QString reason;
    QuarvoPtr<TYClass_GUnitSystem> downloaded = ReadDownloaded(data, &reason);
    if (!downloaded) {
        // The general message comes first, with the reading error added when there is one.
        EQuarvoError e = EQuarvoError::CreateRes(1631);
        if (!reason.isEmpty()) e.AddError(reason);
        throw e;
    }
    // An equal version is refused as well, with a message.
    if (downloaded->Version() <= Version()) {
        ShowMessageDlgRes(8781, 4583, mtInformation);
        return false;
    }
    // Saved before it is taken over: if saving throws, the catalogue in use is still the old one
    // and matches the file on disk. TryDownloadAndSave does it the other way round.
    downloaded->SaveQuarvoClassToFile(AConfigFolder + UnitCatalogueFileName);
    AssignClass(downloaded.get());
    ShowMessageDlgRes(5644, 4583, mtInformation);
    return true;
}

// ---- Settings and the global catalogue ------------------------------------------------------

void SetUnitCatalogueFetch(TUnitCatalogueFetch Fetch)
{
    // An empty function brings the program's own client back.
    InstalledFetch() = std::move(Fetch);
}

QString UnitCatalogueUpdateServer()
{
    // Null and empty differ here: a null override leaves the choice to the INI file, while an
    // empty one that is not null counts as set and hides the INI entry.
    if (!UpdateServerOverride().isNull()) return UpdateServerOverride();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->QuarvoIniFileName().isEmpty()) return QString();
    try {
        return TExtIniFile(config->QuarvoIniFileName())
            .ReadString(QStringLiteral("System"), QStringLiteral("UpdateServer"), QString())
            .trimmed();
    } catch (const EPlatformError&) {
        // An INI file that cannot be read counts as one without the entry.
        return QString();
    }
}

void SetUnitCatalogueUpdateServer(const QString& Address)
{
    UpdateServerOverride() = Address;
}

// Frees the catalogue created before, so pointers taken from it are no longer valid. With a file
// present no download is tried; without one, a failed download still leaves an empty catalogue,
// and the result is not null.
TYClass_GUnitSystem* CreateQuarvoGUnitSystem(const QString& AConfigFolder)
{
    g_UnitSystem = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    const QString fileName = AConfigFolder + UnitCatalogueFileName;
    if (QFile::exists(fileName))
        g_UnitSystem->LoadQuarvoClassFromFile(fileName, true);
    else
        g_UnitSystem->TryDownloadAndSave(AConfigFolder);
    return g_UnitSystem.get();
}

void FreeQuarvoGUnitSystem()
{
    g_UnitSystem.reset();
}

// Null before CreateQuarvoGUnitSystem and after FreeQuarvoGUnitSystem, so callers that may run at
// such times must check.
TYClass_GUnitSystem* QuarvoGUnitSystem()
{
    return g_UnitSystem.get();
}
