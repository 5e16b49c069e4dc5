/*
 * Keeps a list of rules, answers questions about it and moves it to and from an ini section.
 * Export escapes each text, quotes it where needed and writes the collected lines in one call.
 * Import goes the other way: ReadPlausiFile first turns the section into plain TPlausiFileRule
 * records, and the live list is replaced only after that has succeeded. The query methods reach
 * the rules through Plausibility and skip null results. The run-time results of a rule are not
 * calculated here, only carried over by AssignRuntime.
 */
#include "data/tables/structures/TYClass_Plausibilities.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/structures/IQuarvoMeasurementDataType.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Macros.h"

#include <vector>

QUARVO_CLASS_IMPL(TYClass_Plausibility)
QUARVO_ITEMS_IMPL(TYClass_Plausibility)
QUARVO_CLASS_IMPL(TYClass_Plausibilities)
QUARVO_CLASS_IMPL(TYFrame_PlausibilityReport)
QUARVO_ITEMS_IMPL(TYClass_Plausibilities)

namespace {

// Fills in the whole refusal and returns false, so that a check can report and leave in a single
// return statement. The message text comes from the same ID that is stored as the error number.
bool Refuse(TY_Quarvo* Object, TTY_ValidInfo& ValidInfo, qint32 ResID)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = Object;
    ValidInfo.ErrorNumber = ResID;
    ValidInfo.ErrorMessage = GetResString(quint32(ResID));
    return false;
}

const QString kPlausiSection = QStringLiteral("PLAUSIBILITIES");

// One rule as read from the file, before any rule changes.
struct TPlausiFileRule {
    // Type and Mode stay plain integers here; ReadRuleNumber checks their range before
    // ImportPlausis casts them to the enums.
    QString Name, Formula, Message;
    qint32 Type = pt_Error;
    qint32 Mode = pm_Plausible;
    bool Enabled = true;
};

// The value as an ini line holds it: a text the ini reading would change
// (blanks around it, quotation marks enclosing it) goes in double quotes, which
// the reading drops again.
QString StoredIniValue(const QString& Value)
{
    // The size test comes first because front() and back() need a non-empty text; it also keeps a
    // lone quotation mark from counting as enclosed. For example, 'ok' with its single quotes is
    // stored as "'ok'", and the reading takes off just the outer pair.
    const bool enclosed = Value.size() >= 2 && (Value.front() == u'"' || Value.front() == u'\'') &&
                          Value.back() == Value.front();
    if (Value.trimmed() != Value || enclosed) return QLatin1Char('"') + Value + QLatin1Char('"');
    return Value;
}

[[noreturn]] void RaiseDamagedRulesFile(const QString& FileName)
{
    throw EQuarvoError::CreateResFmt(5811, {FileName});
}

// The integer of the entry (Default when it is missing) within Low..High,
// else the file is damaged.
qint32 ReadRuleNumber(const TQuarvoCustomIniFile& Ini, const QString& Ident, qint32 Default, qint32 Low,
                      qint32 High)
{
    // Default is returned without a range check, so a caller may pass a value outside Low..High to
    // recognise a missing entry. An entry that exists but is not a number raises instead of
    // falling back to Default.
    if (!Ini.ValueExists(kPlausiSection, Ident)) return Default;
    bool ok = false;
    const qint32 value = Ini.ReadString(kPlausiSection, Ident, QString()).trimmed().toInt(&ok);
    if (!ok || value < Low || value > High) RaiseDamagedRulesFile(Ini.FileName());
    return value;
}

std::vector<TPlausiFileRule> ReadPlausiFile(const TQuarvoCustomIniFile& Ini)
{
    if (!Ini.SectionExists(kPlausiSection)) RaiseDamagedRulesFile(Ini.FileName());
    QStringList entries;
    Ini.ReadSection(kPlausiSection, entries);
    // Every rule takes at least its name and condition line: a larger count
    // is a damaged file, not a reason to reserve memory.
    const qint32 count = ReadRuleNumber(Ini, QStringLiteral("Count"), -1, 0, qint32(entries.size() / 2));
    // Only a missing Count gets here as -1, since a negative number in the file has already
    // raised. A Count of 0 is valid and gives an empty list.
    if (count < 0) RaiseDamagedRulesFile(Ini.FileName());
    std::vector<TPlausiFileRule> rules;
    rules.reserve(size_t(count));
    // Rules are numbered from 1 without gaps. With Count=2, Name1, Formula1, Name2 and Formula2
    // must exist, while a Name3 would be ignored.
    for (qint32 n = 1; n <= count; ++n) {
        const QString k = QString::number(n);
        const QString nameKey = QStringLiteral("Name") + k, formulaKey = QStringLiteral("Formula") + k;
        if (!Ini.ValueExists(kPlausiSection, nameKey) || !Ini.ValueExists(kPlausiSection, formulaKey))
            RaiseDamagedRulesFile(Ini.FileName());
        TPlausiFileRule r;
        r.Name = PlausiFileUnescape(Ini.ReadString(kPlausiSection, nameKey, QString()));
        r.Formula = PlausiFileUnescape(Ini.ReadString(kPlausiSection, formulaKey, QString()));
        // Message, Type, Mode and Enabled may be missing: the rule then has an empty message and
        // is an enabled pt_Error rule of mode pm_Plausible.
        r.Message =
            PlausiFileUnescape(Ini.ReadString(kPlausiSection, QStringLiteral("Message") + k, QString()));
        r.Type = ReadRuleNumber(Ini, QStringLiteral("Type") + k, pt_Error, pt_Error, pt_RecordReadOnly);
        r.Mode = ReadRuleNumber(Ini, QStringLiteral("Mode") + k, pm_Plausible, pm_Plausible, pm_UnPlausible);
        r.Enabled = ReadRuleNumber(Ini, QStringLiteral("Enabled") + k, 1, 0, 1) != 0;
        rules.push_back(r);
    }
    return rules;
}

}  // namespace

QString PlausiFileEscape(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\\'))
            result += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n')) {
            // CR LF is one line break, so the LF is stepped over; otherwise it would be written as
            // a second break. A lone CR or LF gives the same escape and therefore comes back as CR
            // LF.
            result += QStringLiteral("\\n");
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            result += QStringLiteral("\\n");
        else
            result += c;
    }
    return result;
}

QString PlausiFileUnescape(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\\') && i + 1 < Text.size()) {
            const QChar next = Text[i + 1];
            // Line breaks in rules are CR LF, as the editors write them.
            if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
                result += QStringLiteral("\r\n");
                ++i;
                continue;
            }
            // The pair is consumed as a whole, so its second backslash cannot start another
            // escape. A backslash followed by the letter n is exported as \\n and read back as
            // those two characters, not as a line break.
            if (next == QLatin1Char('\\')) {
                result += next;
                ++i;
                continue;
            }
        }
        // Any other backslash stands for itself, as in files written by hand.
        result += c;
    }
    return result;
}

void TYClass_Plausibility::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Plausibility::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A source of another class leaves the four run-time fields as they are.
    if (const auto* src = dynamic_cast<const TYClass_Plausibility*>(Source)) {
        PlausiState = src->PlausiState;
        IsPlausible = src->IsPlausible;
        DestFieldIndex = src->DestFieldIndex;
        PlausiMessage = src->PlausiMessage;
    }
}

bool TYClass_Plausibility::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (Name().isEmpty()) return Refuse(this, ValidInfo, 7042);
    // The count includes this rule itself, so only a value above 1 means a duplicate. A rule
    // without a parent has no list to compare with and skips this check.
    if (ParentQuarvo && ParentQuarvo->CollectionItemCountByName(Name(), true) > 1)
        return Refuse(this, ValidInfo, 1644);
    if (Formula().isEmpty()) return Refuse(this, ValidInfo, 6065);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_Plausibilities::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Plausibilities::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

TYClass_Plausibility* TYClass_Plausibilities::Plausibility(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_Plausibility*>(AtQuarvo(Index));
}

bool TYClass_Plausibilities::HasActivePlausi() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Plausibility* p = Plausibility(i); p && p->PlausiEnabled()) return true;
    return false;
}

const TY_ClassInfo& TYClass_Plausibility::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (IsReportPlausibility()) return TYFrame_PlausibilityReport::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

bool TYClass_Plausibility::FRAME_CanEdit() const
{
    // Without a configuration editing is refused, whereas a missing data type above sets no
    // further limit.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || !config->ConfigSystem()->SystemEdit()) return false;
    const IQuarvoMeasurementDataType* dataType = FindMeasurementDataTypeAbove(this);
    return !dataType || dataType->INFO_FrameCanEdit();
}

bool TYClass_Plausibilities::HasValidationConditions() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Plausibility* p = Plausibility(i);
            p && p->PlausiEnabled() && (p->PlausiType() == pt_Error || p->PlausiType() == pt_Message))
            return true;
    return false;
}

bool TYClass_Plausibilities::HasReadOnlyConditions() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Plausibility* p = Plausibility(i);
            p && p->PlausiEnabled() && p->PlausiType() == pt_RecordReadOnly)
            return true;
    return false;
}

// List is not emptied first: names already in it count as present, so several rule lists can be
// gathered into one. Disabled rules contribute too, as PlausiEnabled is not consulted.
void TYClass_Plausibilities::CalcAllMacroVariables(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Plausibility* p = Plausibility(i);
        if (!p) continue;
        QStringList names;
        AddDollarMacros(p->Formula(), names, true);
        AddDollarMacros(p->MessageMacro(), names, true);
        for (const QString& name : names) {
            if (name.isEmpty() || name.startsWith(QLatin1Char('%'))) continue;
            // If List holds "Field", a later "FIELD" is not added. Names found in this same rule
            // are compared as well, because List grows inside the loop.
            bool present = false;
            for (const QString& have : List)
                present = present || SameTextAscii(have, name);
            if (!present) List << name;
        }
    }
}

void TYClass_Plausibilities::ExportPlausis(const QString& AFileName) const
{
    QStringList lines;
    lines << QStringLiteral("Count=") + QString::number(Count());
    for (int i = 0; i < Count(); ++i) {
        const TYClass_Plausibility* p = Plausibility(i);
        if (!p) continue;
        // File numbers start at 1 and list indexes at 0, so the rule at index 0 is written as
        // Name1, Formula1 and so on.
        const QString k = QString::number(i + 1);
        // Escaping comes before quoting, so the quotes enclose the finished line text. Import
        // undoes the two in reverse: the ini reading drops the quotes, then PlausiFileUnescape
        // restores the text.
        lines << QStringLiteral("Name") + k + QLatin1Char('=') + StoredIniValue(PlausiFileEscape(p->Name()))
              << QStringLiteral("Formula") + k + QLatin1Char('=') +
                     StoredIniValue(PlausiFileEscape(p->Formula()))
              << QStringLiteral("Message") + k + QLatin1Char('=') +
                     StoredIniValue(PlausiFileEscape(p->MessageMacro()))
              << QStringLiteral("Type") + k + QLatin1Char('=') + QString::number(int(p->PlausiType()))
              << QStringLiteral("Mode") + k + QLatin1Char('=') + QString::number(int(p->PlausiMode()))
              << QStringLiteral("Enabled") + k + QLatin1Char('=') + (p->PlausiEnabled() ? u'1' : u'0');
    }
    TExtIniFile ini(AFileName);
    ini.WriteSectionValues(kPlausiSection, lines);
}

void TYClass_Plausibilities::ImportPlausis(const QString& AFileName)
{
    const TExtIniFile ini(AFileName);
    ImportPlausis(ini);
}

void TYClass_Plausibilities::ImportPlausis(const TQuarvoCustomIniFile& Ini)
{
    // The whole section is read and checked before FreeAll. If ReadPlausiFile raises, the existing
    // rules are still untouched; reading rule by rule into the list would lose them on a damaged
    // file.
    const std::vector<TPlausiFileRule> rules = ReadPlausiFile(Ini);
    FreeAll();
    for (const TPlausiFileRule& r : rules) {
        auto* p = AddClassToCollection<TYClass_Plausibility>();
        p->SetName(r.Name);
        p->SetFormula(r.Formula);
        p->SetMessageMacro(r.Message);
        // Both casts rely on the ranges checked while reading: 0 to 2 for the type, 0 to 1 for the
        // mode.
        p->SetPlausiType(TPlausiType(r.Type));
        p->SetPlausiMode(TPlausiMode(r.Mode));
        p->SetPlausiEnabled(r.Enabled);
    }
}
