// Units of a field: its basic unit (the unit the database holds), the display
// unit and format per unit system (its parameter views), the conversions in
// both directions and the migrations of older unit settings. The units
// themselves and their factors are the global unit catalogue's; without a
// catalogue no unit is known and nothing converts.
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYFrame_FieldDefUnits)

namespace {

constexpr quint16 kMeasurementDescriptionClassID = 582;

// The older notation writes "2" and "3" for squares and cubes and may hold
// points that are no part of a symbol.
QString DynamicUnitSymbol(const QString& Text)
{
    // Each 2 and 3 is replaced wherever it stands, and points are removed everywhere: "ft3/min."
    // becomes "ft³/min".
    QString s = Text;
    s.replace(QLatin1Char('2'), QChar(0x00B2));
    s.replace(QLatin1Char('3'), QChar(0x00B3));
    s.remove(QLatin1Char('.'));
    return s;
}

// The dynamic-unit macro "$%du...$" and the brackets around it cut out of a
// long name, the rest trimmed (as the localized strings do for languages 1
// to 11).
QString WithoutDynamicUnit(const QString& Text)
{
    const qsizetype start = Text.indexOf(QStringLiteral("$%du"));
    if (start < 0) return Text;
    const qsizetype end = Text.indexOf(QLatin1Char('$'), start + 1);
    if (end < 0) return Text;
    // The character on either side of the macro goes too, whatever it is, and the bounds keep both
    // positions inside the text when the macro stands at an edge. In "Depth [$%dum$]" start is 7
    // and end is 12, so positions 6 to 13 are removed and "Depth" is left after trimming.
    const qsizetype from = std::max<qsizetype>(start - 1, 0);
    const qsizetype to = std::min<qsizetype>(end + 1, Text.size() - 1);
    QString s = Text;
    s.remove(from, to - from + 1);
    return s.trimmed();
}

// A leading "<" or ">" (below or above a detection limit) stays in front of
// a converted value.
QString SplitLimitPrefix(const QString& Text, QString& Number)
{
    const QString trimmed = Text.trimmed();
    if (trimmed.startsWith(QLatin1Char('<')) || trimmed.startsWith(QLatin1Char('>'))) {
        Number = trimmed.mid(1).trimmed();
        return trimmed.left(1);
    }
    Number = trimmed;
    return QString();
}

}  // namespace

// ---- Display unit and format ------------------------------------------------------------------

QString TYClass_FieldDef::GetUnitSymbol(TFieldUnitType UnitType, const QString& UnitSystem) const
{
    if (UnitType == FieldAllowUserEditUnit && !FUserEditUnitSymbol.isEmpty()) return FUserEditUnitSymbol;
    if (!UnitSystem.isEmpty())
        if (const TYClass_ParameterViews* views = Field_ParameterViews())
            if (const TYClass_ParameterView* view = views->GetByUnitSystemGUID(UnitSystem))
                return view->UnitSymbol();
    return Field_Unit();
}

QString TYClass_FieldDef::GetFieldUnitSymbol(TFieldUnitType UnitType, const QString& UnitSystem,
                                             TResourceLanguage Language,
                                             TBuildLocalizeStringType NameType) const
{
    const QString symbol = GetUnitSymbol(UnitType, UnitSystem);
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    // A symbol the catalogue does not know is shown as it was entered. GetFieldUnitLong gives an
    // empty text in the same case, as there is no long name to show.
    if (symbol.isEmpty() || !catalogue || !catalogue->UnitExist(symbol)) return symbol;
    return catalogue->GetUnitSymbolShortname(symbol, NameType, Language);
}

QString TYClass_FieldDef::GetFieldUnitLong(TFieldUnitType UnitType, const QString& UnitSystem,
                                           TResourceLanguage Language,
                                           TBuildLocalizeStringType NameType) const
{
    const QString symbol = GetUnitSymbol(UnitType, UnitSystem);
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    if (symbol.isEmpty() || !catalogue || !catalogue->UnitExist(symbol)) return QString();
    return catalogue->GetUnitSymbolLongname(symbol, NameType, Language);
}

// Puts the unit in place of a bracket at the end: "Depth [m]" with the symbol ft gives "Depth
// [ft]". Everything from the last "[" on is dropped, also text behind the closing bracket. Without
// a symbol the text is returned untouched, an old bracket included.
QString TYClass_FieldDef::CheckAddFieldUnit(const QString& Text, TFieldUnitType UnitType,
                                            TResourceLanguage Language, TBuildLocalizeStringType NameType,
                                            const QString& UnitSystem) const
{
    const QString symbol = GetFieldUnitSymbol(UnitType, UnitSystem, Language, NameType);
    if (symbol.isEmpty()) return Text;
    QString text = Text;
    const qsizetype bracket = text.lastIndexOf(QLatin1Char('['));
    if (bracket >= 0) {
        text.truncate(bracket);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    }
    return text + QStringLiteral(" [") + symbol + QLatin1Char(']');
}

QString TYClass_FieldDef::GetUnitFmt(const QString& UnitSystem) const
{
    if (const TYClass_ParameterViews* views = Field_ParameterViews())
        if (const TYClass_ParameterView* view = views->GetByUnitSystemGUID(UnitSystem)) return view->Format();
    return Field_Fmt();
}

void TYClass_FieldDef::GetUnitSymbols(QStringList& List) const
{
    List.append(Field_Unit());
    if (const TYClass_ParameterViews* views = Field_ParameterViews())
        for (int i = 0; i < views->Count(); ++i)
            if (const TYClass_ParameterView* view = views->View(i); view && !view->UnitSymbol().isEmpty())
                List.append(view->UnitSymbol());
}

// Offers the first unit, in the order the catalogue lists them, that the basic unit can be
// converted to and that neither the field nor a view uses yet. An empty result means that no unit
// is left, that the field has no basic unit or that there is no catalogue.
QString TYClass_FieldDef::GetFirstFreeUnitSymbol() const
{
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    if (!catalogue || Field_Unit().isEmpty()) return QString();
    QStringList used;
    GetUnitSymbols(used);
    TQuarvoTextList convertible;
    catalogue->GetConvertibleUnits(convertible, Field_Unit(), ystr_german, BuildLocalizeLanguageString);
    for (const TQuarvoTextItem& item : convertible) {
        const auto* unit = static_cast<const TYClass_GUnitSystem_Unit*>(item.Object);
        const QString symbol = unit ? unit->UnitShortName() : item.Text;
        if (!used.contains(symbol)) return symbol;
    }
    return QString();
}

bool TYClass_FieldDef::HasUnit() const
{
    return IsDouble() && !Field_Unit().isEmpty();
}

bool TYClass_FieldDef::HasValidUnit() const
{
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    return HasUnit() && catalogue && catalogue->UnitExist(Field_Unit());
}

// Later sources overrule earlier ones: the field's length and decimals, then its format, then the
// user's unit or else the view, both with length 20. Options come from the field's own format
// alone, even when a view sets the decimals.
void TYClass_FieldDef::GetNumericSettings(TFieldUnitType UnitType, const QString& UnitSystem, quint8& Options,
                                          qint32& Decimals, qint32& Length) const
{
    Length = Field_Len();
    Decimals = Field_Dec();
    Options = 0;
    if (!FieldTypeNumeric()) return;
    if (!Field_Fmt().isEmpty()) {
        int width = Length, decimals = Decimals;
        double factor = 1;
        QChar separator;
        quint8 significant = 0;
        ParseNumberFormatSpec(Field_Fmt(), width, decimals, Options, factor, separator, significant);
        Length = width;
        Decimals = decimals;
    }
    // Whole numbers stop here: decimals are 0 whatever the format or a view says, and the length
    // stays that of the field or its format.
    if (IsIntField()) {
        Decimals = 0;
        return;
    }
    if (UnitType == FieldAllowUserEditUnit && !FUserEditUnitSymbol.isEmpty()) {
        Length = 20;
        Decimals = FUserEditUnitDecimals;
        return;
    }
    if (const TYClass_ParameterViews* views = Field_ParameterViews())
        if (const TYClass_ParameterView* view = views->GetByUnitSystemGUID(UnitSystem)) {
            Length = 20;
            Decimals = view->ViewDecimals();
        }
}

qint32 TYClass_FieldDef::GetNumericDisplayDecimals(TFieldUnitType UnitType, const QString& UnitSystem) const
{
    quint8 options = 0;
    qint32 decimals = 0, length = 0;
    GetNumericSettings(UnitType, UnitSystem, options, decimals, length);
    return decimals;
}

qint32 TYClass_FieldDef::GetDatabaseUnitDisplayDecimals(quint8& Options) const
{
    Options = 0;
    if (Field_Fmt().isEmpty()) return 0;
    int width = 0, decimals = 0;
    double factor = 1;
    QChar separator;
    quint8 significant = 0;
    ParseNumberFormatSpec(Field_Fmt(), width, decimals, Options, factor, separator, significant);
    return decimals;
}

bool TYClass_FieldDef::HasUnitSystem(const QString& UnitSystem) const
{
    const TYClass_ParameterViews* views = Field_ParameterViews();
    return views && views->GetByUnitSystemGUID(UnitSystem) != nullptr;
}

// ---- Conversion --------------------------------------------------------------------------------

bool TYClass_FieldDef::ConversionUnits(TFieldUnitType UnitType, const QString& UnitSystem, QString& Basic,
                                       QString& Display) const
{
    // The conversions below all pass through here. The result is true only for a floating-point
    // field whose basic and display units are both present and differ. It also means that the
    // catalogue exists, which is why callers use it behind && without asking again. Basic is the
    // stored symbol and Display may be a localized short name, so SameUnit compares them and not a
    // plain text comparison.
    const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
    if (!catalogue || !IsDouble()) return false;
    Basic = Field_Unit();
    Display = GetFieldUnitSymbol(UnitType, UnitSystem, ystr_automatic, BuildLocalizeUIString);
    return !Basic.isEmpty() && !Display.isEmpty() && !catalogue->SameUnit(Basic, Display);
}

bool TYClass_FieldDef::NeedUnitConvertPossible(TFieldUnitType UnitType, const QString& UnitSystem) const
{
    QString basic, display;
    return ConversionUnits(UnitType, UnitSystem, basic, display) &&
           QuarvoGUnitSystem()->IsConvertable(basic, display);
}

bool TYClass_FieldDef::NeedFromBasicUnitConvert(TFieldUnitType UnitType, const QString& UnitSystem,
                                                std::unique_ptr<TAffineConstant>& Factor) const
{
    // Cleared first, so that a factor from an earlier call does not survive when ConversionUnits
    // ends the work with false.
    Factor.reset();
    QString basic, display;
    return ConversionUnits(UnitType, UnitSystem, basic, display) &&
           QuarvoGUnitSystem()->IsConvertable(basic, display, Factor);
}

bool TYClass_FieldDef::NeedToBasicUnitConvert(TFieldUnitType UnitType, const QString& UnitSystem,
                                              std::unique_ptr<TAffineConstant>& Factor) const
{
    Factor.reset();
    QString basic, display;
    return ConversionUnits(UnitType, UnitSystem, basic, display) &&
           QuarvoGUnitSystem()->IsConvertable(display, basic, Factor);
}

// Returns Value unchanged when there is nothing to convert, so the result alone does not tell
// whether a conversion took place. The no-data marker passes through untouched where negative
// values are not allowed; once converted, it could no longer be recognised as the marker.
double TYClass_FieldDef::UnitConvertFromBasic(TFieldUnitType UnitType, const QString& UnitSystem,
                                              double Value) const
{
    if (!MesParamNegativeAllowed() && IsFieldNoDataMarker(Value)) return Value;
    std::unique_ptr<TAffineConstant> factor;
    return NeedFromBasicUnitConvert(UnitType, UnitSystem, factor) && factor ? factor->Transform(Value)
                                                                            : Value;
}

bool TYClass_FieldDef::UnitConvertFromBasic(const QString& Text, TFieldUnitType UnitType, QString& Result,
                                            bool UseDisplayDecimals, const QString& UnitSystem) const
{
    // Result is filled before the checks, so after a false return it still holds the original
    // text. With basic unit m and display unit mm, "< 2" is split, 2 becomes 2000 and the "<" is
    // put in front again.
    Result = Text;
    if (Text.isEmpty() || (!MesParamNegativeAllowed() && IsFieldNoDataMarkerText(Text))) return false;
    std::unique_ptr<TAffineConstant> factor;
    if (!NeedFromBasicUnitConvert(UnitType, UnitSystem, factor) || !factor) return false;
    QString number;
    const QString prefix = SplitLimitPrefix(Text, number);
    double value = 0;
    // Mended: a text that is no number stays as it was instead of becoming
    // the text of the invalid value.
    if (!TryStrToFloatPointOut(number, value)) return false;
    Result = prefix + FloatToStrGeneralPoint(factor->Transform(value));
    if (UseDisplayDecimals) Result = RoundNumberText(Result, GetNumericDisplayDecimals(UnitType, UnitSystem));
    return true;
}

bool TYClass_FieldDef::UnitConvertFromBasicValue(TFieldUnitType UnitType, const QString& UnitSystem,
                                                 QString& Result, bool UseDisplayDecimals, double Value) const
{
    return UnitConvertFromBasic(FloatToStrPoint(Value), UnitType, Result, UseDisplayDecimals, UnitSystem);
}

double TYClass_FieldDef::UnitConvertToBasic(TFieldUnitType UnitType, const QString& UnitSystem,
                                            double Value) const
{
    if (!MesParamNegativeAllowed() && IsFieldNoDataMarker(Value)) return Value;
    std::unique_ptr<TAffineConstant> factor;
    return NeedToBasicUnitConvert(UnitType, UnitSystem, factor) && factor ? factor->Transform(Value) : Value;
}

// The way back has no rounding option, unlike UnitConvertFromBasic: display decimals must not
// shorten what goes to the database.
bool TYClass_FieldDef::UnitConvertToBasic(const QString& Text, TFieldUnitType UnitType, QString& Result,
                                          const QString& UnitSystem) const
{
    Result = Text;
    if (Text.isEmpty() || (!MesParamNegativeAllowed() && IsFieldNoDataMarkerText(Text))) return false;
    std::unique_ptr<TAffineConstant> factor;
    if (!NeedToBasicUnitConvert(UnitType, UnitSystem, factor) || !factor) return false;
    QString number;
    const QString prefix = SplitLimitPrefix(Text, number);
    double value = 0;
    if (!TryStrToFloatPointOut(number, value)) return false;
    Result = prefix + FloatToStrGeneralPoint(factor->Transform(value));
    return true;
}

// Makes the display unit the field's basic one: unit and format are taken over from the view, then
// the views are removed, so that the field asks for no further conversion to that unit system.
// Only the definition changes; no stored value is converted here.
void TYClass_FieldDef::UnitConvertPrepareGraphic(const QString& UnitSystem)
{
    if (NeedUnitConvertPossible(FieldUnitSystemUnit, UnitSystem)) {
        const QString symbol = GetUnitSymbol(FieldUnitSystemUnit, UnitSystem);
        const QString format = GetUnitFmt(UnitSystem);
        SetField_Unit(symbol);
        SetField_Fmt(format);
    }
    if (TYClass_ParameterViews* views = Field_ParameterViews()) views->FreeAll();
}

// ---- Settings from system definitions and migrations ----------------------------------------------

void TYClass_FieldDef::AssignSystemParameterViews(const TYClass_FieldDef* SystemField)
{
    if (!SystemField || Field_Unit().isEmpty()) return;
    // Views are display units for one basic unit and make sense only if the field's own unit can
    // be converted to the system field's. With cm here and m there they are taken over; with kg
    // and m the field keeps its own. The field's unit and format stay in either case.
    if (Field_Unit() != SystemField->Field_Unit()) {
        const TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
        if (!catalogue || !catalogue->IsConvertable(Field_Unit(), SystemField->Field_Unit())) return;
    }
    if (TYClass_ParameterViews* views = Field_ParameterViews())
        views->AssignClass(SystemField->Field_ParameterViews());
}

void TYClass_FieldDef::AssignSystemUnitDefs(const TYClass_FieldDef* SystemField)
{
    if (!SystemField) return;
    SetField_Unit(SystemField->Field_Unit());
    SetField_Fmt(SystemField->Field_Fmt());
    if (TYClass_ParameterViews* views = Field_ParameterViews())
        views->AssignClass(SystemField->Field_ParameterViews());
    PrepareValidationOptions();
}

void TYClass_FieldDef::SYSTEM_Update(const TYClass_FieldDef* Source)
{
    if (!Source || Field_Type() != QLatin1String("N")) return;
    TYClass_ParameterViews* views = Field_ParameterViews();
    const TYClass_ParameterViews* sourceViews = Source->Field_ParameterViews();
    if (!views || !sourceViews) return;
    // A field that already has a unit only gains the views it lacks, and only if both basic units
    // are equal as texts. Its existing views stay as they are.
    if (!Field_Unit().isEmpty()) {
        if (Field_Unit() != Source->Field_Unit()) return;
        for (int i = 0; i < sourceViews->Count(); ++i) {
            const TYClass_ParameterView* sourceView = sourceViews->View(i);
            if (!sourceView) continue;
            bool known = false;
            // The collection grows while the outer loop runs, so a symbol that occurs twice in the
            // source is added once. Two views with one symbol would fail ClassIsValid.
            for (int j = 0; j < views->Count() && !known; ++j)
                known = views->View(j) && views->View(j)->UnitSymbol() == sourceView->UnitSymbol();
            if (!known) views->AddClassCopyToCollection(sourceView);
        }
        return;
    }
    if (Source->Field_Unit().isEmpty()) return;
    // Only a field without a unit gets here. It takes over unit and views, but not the format. Its
    // long names may still carry a unit in brackets, which is cut off below: "Depth [m]" becomes
    // "Depth".
    SetField_Unit(Source->Field_Unit());
    views->AssignClass(sourceViews);
    if (TYClass_LocalizeStrings* names = Field_LongLocalizeStrings()) {
        // Language 0 too: the long names of this field may be kept there only.
        const QString automatic = names->GetString(ystr_automatic);
        if (!automatic.isEmpty()) {
            const qsizetype bracket = automatic.indexOf(QLatin1Char('['));
            names->SetString(ystr_automatic, (bracket < 0 ? automatic : automatic.left(bracket)).trimmed());
        }
        names->RemoveBrackets();
    }
}

void TYClass_FieldDef::CopyUnitSystem(const QString& SourceGuid, const QString& DestGuid)
{
    TYClass_ParameterViews* views = Field_ParameterViews();
    if (!views || SourceGuid == DestGuid) return;
    TYClass_ParameterView* view = views->GetByUnitSystemGUID(SourceGuid);
    if (!view) return;
    // DestGuid is taken out of its old view first, so that a lookup by it cannot find that one.
    // Afterwards both unit systems share the view of SourceGuid, and a change to its unit or
    // format shows in both. If the source has no view, the return above leaves DestGuid as it was.
    views->DeleteUnitSystem(DestGuid);
    view->UnitSystems()->AddString(DestGuid);
}

void TYClass_FieldDef::RemoveUnitSystem(const QString& Guid)
{
    if (TYClass_ParameterViews* views = Field_ParameterViews()) views->DeleteUnitSystem(Guid);
}

// Turns an imported name such as "Depth [m]" into the name and long name "Depth" with the unit
// "m". It needs exactly one of each bracket, and the position check turns away "[]" and a "]"
// before the "[". Text after the closing bracket is dropped.
void TYClass_FieldDef::DetectImportUnit()
{
    const QString name = Field_Name();
    if (name.count(QLatin1Char('[')) != 1 || name.count(QLatin1Char(']')) != 1) return;
    const qsizetype open = name.indexOf(QLatin1Char('['));
    const qsizetype close = name.indexOf(QLatin1Char(']'));
    if (close <= open + 1) return;
    const QString unit = name.mid(open + 1, close - open - 1);
    const QString newName = name.left(open).trimmed();
    SetField_Unit(unit);
    SetField_Name(newName);
    SetField_Long(newName);
}

void TYClass_FieldDef::ConvertDynamicUnitToUCSSystem()
{
    if (Field_Type() != QLatin1String("N") || Field_Unit().isEmpty()) return;
    if (TYClass_LocalizeStrings* names = Field_LongLocalizeStrings()) {
        names->RemoveDynamicUnits(false);
        // The long names of language 0 (single-language and older definitions) too.
        const QString automatic = names->GetString(ystr_automatic);
        if (!automatic.isEmpty()) names->SetString(ystr_automatic, WithoutDynamicUnit(automatic));
    }
    const QString unitText = Field_Unit();
    const qsizetype underscore = unitText.indexOf(QLatin1Char('_'));
    QString metric = underscore < 0 ? unitText : unitText.left(underscore);
    const QString us = underscore < 0 ? QString() : unitText.mid(underscore + 1);
    const qsizetype at = metric.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        SetField_Fmt(metric.mid(at + 1));
        metric.truncate(at);
    }
    SetField_Unit(DynamicUnitSymbol(metric));
    if (!IsDouble()) return;
    SetField_Dec(4);
    SetField_Len(20);
    if (us.isEmpty()) return;
    TYClass_ParameterViews* views = Field_ParameterViews();
    if (!views) return;
    const qsizetype usAt = us.indexOf(QLatin1Char('@'));
    auto* view = views->AddClassToCollection<TYClass_ParameterView>();
    view->SetUnitSymbol(DynamicUnitSymbol(usAt < 0 ? us : us.left(usAt)));
    view->SetFormat(usAt < 0 ? QString() : us.mid(usAt + 1));
    view->UnitSystems()->AddString(USCustomaryUnitSystemGUID);
}

// Works only on a field without views, so a second call adds nothing. The unit m gets ft, cm and
// mm get in, and other units get no view. The view takes the field's own format.
void TYClass_FieldDef::Internal_AddDisplayUnitsToMeter()
{
    TYClass_ParameterViews* views = Field_ParameterViews();
    if (!views || views->Count() > 0) return;
    const QString unit = Field_Unit();
    QString display;
    if (unit == QLatin1String("m"))
        display = QStringLiteral("ft");
    else if (unit == QLatin1String("cm") || unit == QLatin1String("mm"))
        display = QStringLiteral("in");
    if (display.isEmpty()) return;
    auto* view = views->AddClassToCollection<TYClass_ParameterView>();
    view->SetUnitSymbol(display);
    view->SetFormat(Field_Fmt());
    view->UnitSystems()->AddString(USCustomaryUnitSystemGUID);
}

// Checks only the collection of views or a view directly in it; for other objects the answer is
// true at once. Views ft, in, ft fail at the pair 0 and 2. The first pair with equal symbols ends
// the search, and InvalidClass is the object asked about, not the view found. ValidInfo is left
// untouched when the result is true.
bool TYClass_FieldDef::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    TYClass_ParameterViews* views = Field_ParameterViews();
    if (!views || !AClass || (AClass != views && AClass->ParentQuarvo != views)) return true;
    for (int i = 0; i < views->Count(); ++i)
        for (int j = i + 1; j < views->Count(); ++j)
            if (views->View(i) && views->View(j) &&
                views->View(i)->UnitSymbol() == views->View(j)->UnitSymbol()) {
                ValidInfo.IsValid = false;
                ValidInfo.InvalidClass = AClass;
                ValidInfo.ErrorNumber = 8380;
                ValidInfo.ErrorMessage = GetResStringFmt(8380, {views->View(i)->UnitSymbol()});
                return false;
            }
    return true;
}

const TY_ClassInfo& TYClass_FieldDef::GetFrameClass(TY_Quarvo* ReferenzType)
{
    Q_UNUSED(ReferenzType);
    // The units frame is for fields without a parent of that class and without compare info; the
    // others keep their own class as frame.
    if (HasAsParent(kMeasurementDescriptionClassID) || Compare_HasCompareInfo()) return ClassType();
    return TYFrame_FieldDefUnits::QClass;
}
