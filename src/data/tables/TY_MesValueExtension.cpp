/*
 * Keeps the extensions of a measurement value as "number=value" lines and carries them to and from
 * the persistent object. The typed readers go through GetExtensionValue, which finds its line with
 * IndexOfLine, so numbers and dates are parsed from text at each call. HasData, the text form and
 * both Assign methods walk MesValueExtensionTypes. KindOf picks the conversion there and has to
 * agree with the property type declared for the same number.
 */
#include "data/tables/TY_MesValueExtension.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"

QUARVO_CLASS_IMPL(TYClass_MesValueExtension)
QUARVO_ITEMS_IMPL(TYClass_MesValueExtension)

const std::array<TMesValueExtensionType, 27> MesValueExtensionTypes = {{
    {"MESCHAR", 2, mvert_string},       {"MESSENSIB", 4, mvert_float},      {"METHODID", 5, mvert_integer},
    {"MESCOMMENT", 7, mvert_string},    {"MESLABORAT", 8, mvert_string},    {"MESLABNR", 9, mvert_string},
    {"MESEVIDENC", 10, mvert_float},    {"MESCONFIDE", 11, mvert_float},    {"MESMATRIX", 12, mvert_string},
    {"MESEXTRACT", 13, mvert_string},   {"MESLABDATE", 14, mvert_date},     {"MESLABTIME", 15, mvert_string},
    {"MESPLAUSI", 16, mvert_string},    {"MESPREPARA", 17, mvert_string},   {"MESRESRELA", 18, mvert_string},
    {"MESINTERPR", 19, mvert_string},   {"MESCOND", 20, mvert_string},      {"FIELD_LAB", 21, mvert_string},
    {"MESMATURE", 22, mvert_date},      {"MESCREADAT", 23, mvert_datetime}, {"MESCREAUSR", 24, mvert_string},
    {"MESEDITDAT", 25, mvert_datetime}, {"MESEDITUSR", 26, mvert_string},   {"QUALI_FLAG", 27, mvert_integer},
    {"QUALI_TEXT", 28, mvert_string},   {"QUALI_DATE", 29, mvert_datetime}, {"QUALI_USER", 30, mvert_string},
}};

namespace {

enum TValueKind { vkText, vkInt, vkDate, vkDateTime };

// The value type of each extension in both forms; it differs from the read
// type of the database column (MESSENSIB is read as a number but kept as text).
TValueKind KindOf(int number)
{
    // Numbers not listed count as text, so 10 and 11 are text too, although the table reads them
    // as floats. A new integer or date extension needs a case here.
    switch (number) {
    case 5:
    case 27: return vkInt;
    case 14:
    case 22: return vkDate;
    case 23:
    case 25:
    case 29: return vkDateTime;
    default: return vkText;
    }
}

}  // namespace

QString TMEMClass_MesValueExtension::DateText(double v)
{
    // 0 means "no date". Through the empty text, a setter called with 0 removes an existing line.
    return v == 0 ? QString() : DateToDMYStr(v);
}

QString TMEMClass_MesValueExtension::DateTimeText(double v)
{
    return v == 0 ? QString() : DateTimeToDMYStrMs(v);
}

int TMEMClass_MesValueExtension::IndexOfLine(int Index) const
{
    // The "=" belongs to the prefix: without it, 2 would also match "27=1".
    const QString prefix = QString::number(Index) + QLatin1Char('=');
    for (int i = 0; i < FLines.size(); ++i)
        if (FLines.at(i).startsWith(prefix)) return i;
    return -1;
}

void TMEMClass_MesValueExtension::SetExtensionValue(int Index, const QString& Value)
{
    // Appending only when no line matches keeps at most one line per number, which IndexOfLine
    // relies on by returning the first match. A changed value keeps its place in the list.
    const int line = IndexOfLine(Index);
    if (line < 0)
        FLines.append(QString::number(Index) + QLatin1Char('=') + Value);
    else if (Value.isEmpty())
        FLines.removeAt(line);
    else
        FLines[line] = QString::number(Index) + QLatin1Char('=') + Value;
}

QString TMEMClass_MesValueExtension::GetExtensionValue(int Index) const
{
    const int line = IndexOfLine(Index);
    if (line < 0) return QString();
    const QString& text = FLines.at(line);
    // Cuts at the first "=", so a value may contain that character itself: "7=a=b" gives "a=b".
    return text.mid(text.indexOf(QLatin1Char('=')) + 1);
}

qint32 TMEMClass_MesValueExtension::GetExtensionValueInt(int Index) const
{
    qint32 v = 0;
    const QString text = GetExtensionValue(Index).trimmed();
    return TryIntText(text, v) ? v : 0;
}

double TMEMClass_MesValueExtension::GetExtensionValueDate(int Index) const
{
    const QString text = GetExtensionValue(Index);
    return text.isEmpty() ? 0 : DMYStrToDate(text);
}

double TMEMClass_MesValueExtension::GetExtensionValueDateTime(int Index) const
{
    const QString text = GetExtensionValue(Index);
    if (text.isEmpty()) return 0;
    // Unlike the plain date above, unreadable text can arrive here as an exception. Other
    // exception types still pass through.
    try {
        return DMYStrToDateTime(text);
    } catch (const EPlatformError&) {
        return 0;  // a damaged time stamp counts as none
    }
}

bool TMEMClass_MesValueExtension::HasData() const
{
    // Judges the values as read, not the presence of lines: "9=" or an unreadable date does not
    // count as data.
    for (const TMesValueExtensionType& t : MesValueExtensionTypes) {
        switch (KindOf(t.MVExt_Value)) {
        case vkInt:
            // A method number counts only when positive, while a quality flag counts for any value
            // but 0, so -1 is data for 27 and not for 5.
            if (t.MVExt_Value == 5 ? GetExtensionValueInt(5) > 0 : GetExtensionValueInt(27) != 0) return true;
            break;
        case vkDate:
            if (GetExtensionValueDate(t.MVExt_Value) != 0) return true;
            break;
        case vkDateTime:
            if (GetExtensionValueDateTime(t.MVExt_Value) != 0) return true;
            break;
        case vkText:
            if (!GetExtensionValue(t.MVExt_Value).isEmpty()) return true;
            break;
        }
    }
    return false;
}

QString TMEMClass_MesValueExtension::MesCondText() const
{
    qint32 code = 0;
    if (!TryIntText(MesCond().trimmed(), code)) return QString();
    // The text numbers do not rise with the codes: 3 gives 6071, but 4 gives 6069. They cannot be
    // computed from the code.
    switch (code) {
    case 1: return GetResString(6041);
    case 2: return GetResString(6068);
    case 3: return GetResString(6071);
    case 4: return GetResString(6069);
    case 5: return GetResString(6070);
    default: return QString();
    }
}

QString TMEMClass_MesValueExtension::GetExtMesValText() const
{
    QStringList lines;
    for (const TMesValueExtensionType& t : MesValueExtensionTypes) {
        // Takes the stored text as it is, so "27=0" appears as "QUALI_FLAG: 0" even though HasData
        // ignores it.
        const QString value = GetExtensionValue(t.MVExt_Value);
        if (!value.isEmpty()) lines.append(QLatin1String(t.MVExt_Type) + QStringLiteral(": ") + value);
    }
    return lines.join(QStringLiteral("\r\n"));
}

quint32 TMEMClass_MesValueExtension::HashCode() const
{
    // Hashing the text instead of the lines makes the hash independent of the order of setting and
    // of empty lines. Objects equal by operator== therefore hash alike, but equal hashes do not
    // imply equal lines.
    return TextHash(GetExtMesValText());
}

// ---- Persistent form -------------------------------------------------------------

void TYClass_MesValueExtension::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesValueExtension::AssignMEM2ClassItems(const TMEMClass_MesValueExtension& MEMItems)
{
    // Writes every property, also for extensions without a line, so nothing from an earlier
    // assignment survives. Absent or unreadable integers and dates become 0.
    for (const TMesValueExtensionType& t : MesValueExtensionTypes) {
        const quint8 n = t.MVExt_Value;
        switch (KindOf(n)) {
        case vkInt: SetPVInt32(n, MEMItems.GetExtensionValueInt(n)); break;
        case vkDate: SetPVTDateTime(n, MEMItems.GetExtensionValueDate(n)); break;
        case vkDateTime: SetPVTDateTime(n, MEMItems.GetExtensionValueDateTime(n)); break;
        case vkText: SetPVString(n, MEMItems.GetExtensionValue(n)); break;
        }
    }
}

void TYClass_MesValueExtension::AssignClass2MEMItems(TMEMClass_MesValueExtension& MEMItems) const
{
    // The target is not cleared first. In an empty target, each empty text or date appends a line
    // such as "4="; where a line exists, the empty value removes it.
    for (const TMesValueExtensionType& t : MesValueExtensionTypes) {
        const quint8 n = t.MVExt_Value;
        switch (KindOf(n)) {
        case vkInt: {
            // An integer that was never set stays absent instead of becoming "0".
            const qint32 v = GetPVInt32(n);
            // The second condition lets a 0 overwrite an old value: a target holding "5=3" ends
            // with "5=0", while one without a line for 5 gets none.
            if (v != 0 || !MEMItems.GetExtensionValue(n).isEmpty())
                MEMItems.SetExtensionValue(n, QString::number(v));
            break;
        }
        case vkDate:
            MEMItems.SetExtensionValue(n, TMEMClass_MesValueExtension::DateText(GetPVTDateTime(n)));
            break;
        case vkDateTime:
            MEMItems.SetExtensionValue(n, TMEMClass_MesValueExtension::DateTimeText(GetPVTDateTime(n)));
            break;
        case vkText: MEMItems.SetExtensionValue(n, GetPVString(n)); break;
        }
    }
}
