/*
 * Decides, from constant tables and plain values, which options a data type or parameter offers,
 * where dropped items land and whether a typed name is accepted. The option functions hand out
 * views of, or pointers into, static tables, so their results need no owner. The drop planners
 * work on copies and return the new order, leaving it to the caller to apply it. The parameter
 * name checks stop at the first rule that applies and use OtherParameter to walk the field's data
 * type. GLaborSolution, the replaceable reader of laboratory mode, is the only mutable state.
 */
#include "ui/measurementdefs/MeasurementDefRules.h"

#include "core/TY_Resources.h"
#include "core/TY_Variant.h"
#include "data/tables/Quarvo_ReservedNames.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

#include <array>

namespace {

// Rows of one group must stay together and follow the order of TDataTypeOptionGroup. The size is
// stated, so it has to grow with a new row; a size above the number of rows would add zero-filled
// options for bit 0.
constexpr std::array<TDataTypeOptionDef, 14> KDataTypeOptions{{
    {6, 7848, 0, dtog_IDFields, dtoe_Always, false},
    {5, 7846, 1945, dtog_IDFields, dtoe_Always, false},
    {10, 7855, 0, dtog_IDFields, dtoe_WhileWithDateTime, false},
    {18, 8163, 0, dtog_IDFields, dtoe_WhileWithTime, false},
    {11, 7890, 0, dtog_TableStructure, dtoe_Always, false},
    {14, 6038, 0, dtog_TableStructure, dtoe_Always, true},
    {17, 8435, 0, dtog_TableStructure, dtoe_Always, false},
    {9, 2612, 0, dtog_Database, dtoe_Never, false},
    {20, 3327, 0, dtog_Database, dtoe_Always, false},
    {0, 7059, 0, dtog_Analysis, dtoe_Always, false},
    {4, 7075, 0, dtog_Analysis, dtoe_Always, false},
    {15, 4636, 0, dtog_Analysis, dtoe_Always, false},
    {19, 6181, 0, dtog_Analysis, dtoe_Always, false},
    {12, 9307, 0, dtog_Analysis, dtoe_Never, false},
}};

constexpr std::array<TDataTypeOptionGroupDef, 4> KDataTypeOptionGroups{{
    {dtog_IDFields, 8605, 207},
    {dtog_TableStructure, 8604, 505},
    {dtog_Database, 2324, 25},
    {dtog_Analysis, 8606, 46},
}};

constexpr TFieldTypeSet KDouble = FieldTypeBit(quarft_Double);
constexpr TFieldTypeSet KTextMemo = FieldTypeBit(quarft_Text) | FieldTypeBit(quarft_Memo);

// FieldOptionsFor returns the rows in this order, so moving a row moves the option in the list.
// The last column is a mask: bit 23 is offered for Text and for Memo because KTextMemo holds both
// bits.
constexpr std::array<TFieldOptionDef, 11> KFieldOptions{{
    {2, 7788, KDouble},
    {5, 7792, AllFieldTypes},
    {14, 2612, AllFieldTypes},
    {22, 6146, KDouble},
    {16, 3651, FieldTypeBit(quarft_Text)},
    {21, 7858, AllFieldTypes},
    {20, 7905, AllFieldTypes},
    {23, 3928, KTextMemo},
    {24, 3930, KTextMemo},
    {25, 8719, FieldTypeBit(quarft_Int)},
    {10, 8976, AllFieldTypes},
}};

// Index must lie between 0 and 31, since a wider shift of a 32-bit value is undefined.
bool Bit(quint32 Options, int Index)
{
    return (Options >> Index) & 1u;
}

}  // namespace

std::span<const TDataTypeOptionDef> DataTypeOptionDefs()
{
    return KDataTypeOptions;
}

std::span<const TDataTypeOptionGroupDef> DataTypeOptionGroups()
{
    return KDataTypeOptionGroups;
}

QString DataTypeOptionCaption(const TDataTypeOptionDef& Def)
{
    QString text = GetResString(Def.Caption);
    // A Caption2 of 0 means no second text; bit 5 is the one row that has one.
    if (Def.Caption2) text += QLatin1Char('/') + GetResString(Def.Caption2);
    return text;
}

// Looks at the bits of other options, not at the option's own. Options 0x20 (bit 5) disables bits
// 10 and 18; 0x400 (bit 10) disables 18 but leaves 10 enabled, so that it can be cleared again.
bool DataTypeOptionEnabled(const TDataTypeOptionDef& Def, quint32 Options)
{
    switch (Def.Enable) {
    case dtoe_Always: return true;
    case dtoe_WhileWithDateTime: return !Bit(Options, 5);
    case dtoe_WhileWithTime: return !Bit(Options, 5) && !Bit(Options, 10);
    case dtoe_Never: return false;
    }
    // Reached only with an Enable value outside the enumeration, which then counts as not
    // tickable.
    return false;
}

bool DataTypeOptionShown(const TDataTypeOptionDef& Def, bool LaborSolution)
{
    return !Def.LaboratoryOnly || LaborSolution;
}

std::span<const TFieldOptionDef> FieldOptionDefs()
{
    return KFieldOptions;
}

// The pointers lead into the constant table: they stay valid for the whole run and must not be
// deleted.
QList<const TFieldOptionDef*> FieldOptionsFor(TQuarvoFieldType Type)
{
    QList<const TFieldOptionDef*> list;
    for (const TFieldOptionDef& def : KFieldOptions)
        if (def.OfferedFor & FieldTypeBit(Type)) list << &def;
    return list;
}

QList<const TFieldOptionDef*> FieldOptionsHelpPicture()
{
    QList<const TFieldOptionDef*> list;
    // The current Double rows contain neither bit 16 nor bits from 23 up, so this test takes
    // effect only once such a row is widened to Double.
    for (const TFieldOptionDef* def : FieldOptionsFor(quarft_Double))
        if (def->Bit != 16 && def->Bit < 23) list << def;
    return list;
}

quint32 NewParamID(quint32 HighestParamID)
{
    // 0 gives 1, which is below 50000 and becomes 50001; 61234 gives 61235 unchanged.
    const quint32 next = HighestParamID + 1;
    return next < 50000 ? 50001 : next;
}

QStringList PlanGroupDrop(QStringList Order, const QStringList& Dragged, const QString& Target)
{
    // From the last dragged to the first: each lands directly behind the
    // target, pushing the ones placed before it back, so the dragged order holds.
    for (auto it = Dragged.crbegin(); it != Dragged.crend(); ++it) {
        // Searched again on each pass, because the previous move may have shifted the target.
        const int i = Order.indexOf(Target);
        if (i < 0) break;
        const int j = Order.indexOf(*it);
        if (j < 0 || j == i) continue;
        // An item from before the target leaves a gap that pulls the target down to i - 1, so
        // index i is then the place right behind it. With T X A B Y, moving X (1) behind Y (4)
        // uses index 4 and gives T A B Y X.
        Order.move(j, i < j ? i + 1 : i);
    }
    return Order;
}

QList<QStringList> PlanParamDrop(QList<QStringList> Groups, const QList<TParamRef>& Dragged,
                                 const TParamRef& Target)
{
    auto indexIn = [](const QStringList& List, const QString& Name) {
        for (int k = 0; k < List.size(); ++k)
            if (List[k].compare(Name, Qt::CaseInsensitive) == 0) return k;
        return -1;
    };
    // Must come before the indexing below, which needs a valid position.
    if (Target.Group < 0 || Target.Group >= Groups.size()) return Groups;
    // The reference stays valid throughout, as only the inner lists change and Groups itself is
    // never resized.
    QStringList& dest = Groups[Target.Group];
    // Like the groups, from the last dragged to the first.
    for (auto it = Dragged.crbegin(); it != Dragged.crend(); ++it) {
        if (it->Group < 0 || it->Group >= Groups.size()) continue;
        const int i = indexIn(dest, Target.Name);
        if (i < 0) break;
        if (it->Group == Target.Group) {
            const int j = indexIn(dest, it->Name);
            if (j < 0 || j == i) continue;
            dest.move(j, i < j ? i + 1 : i);
        } else {
            QStringList& source = Groups[it->Group];
            const int j = indexIn(source, it->Name);
            if (j < 0) continue;
            // Source and destination are different lists here, so taking the item out does not
            // shift i. The stored spelling is moved, not the one in Dragged.
            dest.insert(i + 1, source.takeAt(j));
        }
    }
    return Groups;
}

QStringList ShortCutChoiceTexts()
{
    // Positions must match the values of TShortCutChoice, which serve as indexes into this list.
    return {QString(), QStringLiteral("CTRL+SHIFT"), QStringLiteral("ALT+SHIFT")};
}

TShortCutFlags ShortCutFlagsOf(TShortCutChoice Choice)
{
    switch (Choice) {
    case scc_CtrlShift: return {true, true, false};
    case scc_AltShift: return {true, false, true};
    case scc_None: break;
    }
    // Serves scc_None and any value outside the enumeration: no modifier at all, not even Shift.
    return {};
}

TShortCutChoice ShortCutChoiceOf(bool Ctrl, bool Alt)
{
    if (Ctrl) return scc_CtrlShift;
    if (Alt) return scc_AltShift;
    return scc_None;
}

QString FieldFmtText(int Places, int Decimals)
{
    // The 1 is added even without decimals, so 0 and 0 give "1.0".
    return QStringLiteral("%1.%2").arg(Places + Decimals + 1).arg(Decimals);
}

QString ExtractBracketDescriptor(const QString& Text)
{
    const int open = Text.lastIndexOf(QLatin1Char('['));
    if (open < 0) return QString();
    // The search starts behind the last "[", so "[A] [B" gives an empty text and does not fall
    // back to A.
    const int close = Text.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0) return QString();
    return Text.mid(open + 1, close - open - 1).trimmed();
}

QString TShortNameCheck::Text() const
{
    // 1899 is the one message formatted with two arguments, the name of the text field and the
    // length; Number is ignored for the others.
    switch (Message) {
    case 0: return QString();
    case 1899: return GetResStringFmt(Message, {TY_Variant(Argument), TY_Variant(qint32(Number))});
    default:
        return Argument.isEmpty() ? GetResString(Message) : GetResStringFmt(Message, {TY_Variant(Argument)});
    }
}

// Compares character codes, so lower-case letters and umlauts fail; the text is not upper-cased
// here.
bool IsThreeCharShortName(const QString& Text)
{
    if (Text.size() != 3) return false;
    for (QChar c : Text)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

TShortNameCheck CheckGroupShortName(const QString& Text, const QStringList& SiblingDescriptors)
{
    TShortNameCheck check;
    // Length is tested first, so "A_" reports 1899 and only a three-character text such as "A_1"
    // gets as far as 8709.
    if (Text.size() != 3) {
        check.Message = 1899;
        check.Argument = GetResString(7097);
        check.Number = 3;
    } else if (!IsThreeCharShortName(Text)) {
        check.Message = 8709;
    } else if (SiblingDescriptors.contains(Text)) {
        check.Message = 8612;
        check.Argument = Text;
    }
    return check;
}

namespace {

bool ConfigLaborSolution()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigSpecialFunctions() && config->ConfigSpecialFunctions()->LaborSolution();
}

// Shared by the whole process and called on every query, so a changed configuration is seen
// without a reset.
TLaborSolutionReader GLaborSolution = ConfigLaborSolution;

}  // namespace

bool MeasurementDefsLaborSolution()
{
    return GLaborSolution();
}

// Keep the returned reader and pass it back to restore the earlier state.
TLaborSolutionReader SetMeasurementDefsLaborSolution(TLaborSolutionReader Reader)
{
    const TLaborSolutionReader previous = GLaborSolution;
    GLaborSolution = Reader ? Reader : ConfigLaborSolution;
    return previous;
}

int TNameCheck::Image() const
{
    switch (State) {
    case ncs_Valid: return 364;
    case ncs_Warning: return 420;
    case ncs_Error: return 93;
    case ncs_None: break;
    }
    return -1;
}

namespace {

// Whether another parameter of the field's data type passes the test.
template <class F>
bool OtherParameter(const TYClass_FieldDef& Field, const TYClass_MeasurementDataType* DataType, F&& Test)
{
    // DataType must not be null; both callers test it first. The walk has no early exit, so the
    // flag keeps a hit while the remaining parameters are visited.
    bool found = false;
    DataType->MeasurementParameterGroups()->ForEachParam(
        [&](const TYClass_MeasurementParameterGroup&, const TYClass_FieldDef& Other) {
            if (&Other != &Field && Test(Other)) found = true;
        });
    return found;
}

// The cast relies on GetParentClass returning an object of the class asked for; callers treat null
// as "no data type", which leaves nothing to compare with.
const TYClass_MeasurementDataType* DataTypeOf(const TYClass_FieldDef& Field)
{
    return static_cast<const TYClass_MeasurementDataType*>(
        Field.GetParentClass(TYClass_MeasurementDataType::QClass));
}

}  // namespace

QString ParameterNameTakenIn(const TYClass_FieldDef& Field, const QString& Name)
{
    const TYClass_MeasurementDataType* dt = DataTypeOf(Field);
    if (dt && OtherParameter(Field, dt, [&](const TYClass_FieldDef& O) {
            return O.Field_Name().compare(Name.trimmed(), Qt::CaseInsensitive) == 0;
        }))
        return dt->DisplayNameCLDefault();
    return QString();
}

TNameCheck CheckParameterShortName(const TYClass_FieldDef& Field, const QString& Candidate)
{
    const QString name = Candidate.trimmed();
    // The two errors come before the reserved-word warning, so a name that is both taken and
    // reserved is reported as an error.
    if (!TYClass_FieldDef::IsValidFieldName(name))
        return {ncs_Error, GetResStringFmt(8616, {TY_Variant(name)})};
    if (const QString taken = ParameterNameTakenIn(Field, name); !taken.isEmpty())
        return {ncs_Error, GetResStringFmt(7046, {TY_Variant(taken)})};
    if (IsQuarvoReservedWord(name) || IsQuarvoSystemFieldName(name))
        return {ncs_Warning, GetResStringFmt(5148, {TY_Variant(name)})};
    return {ncs_Valid, QString()};
}

TNameCheck CheckParameterLongName(const TYClass_FieldDef& Field, const QString& Candidate)
{
    const QString name = Candidate.trimmed();
    // Tested after trimming, so a name of blanks only counts as empty.
    if (name.isEmpty()) return {ncs_Error, GetResString(7042)};
    if (const TYClass_MeasurementDataType* dt = DataTypeOf(Field))
        if (OtherParameter(Field, dt, [&](const TYClass_FieldDef& O) {
                return O.Field_Long().compare(name, Qt::CaseInsensitive) == 0;
            }))
            return {ncs_Error, GetResString(8666)};
    return {ncs_Valid, QString()};
}

QStringList RegisteredDictionaryEntries()
{
    QStringList list;
    if (const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration()) {
        TQuarvoTextList items;
        registration->GetDictionaryNameDescList(items);
        for (const TQuarvoTextItem& i : items)
            list << i.Text;
    }
    return list;
}
