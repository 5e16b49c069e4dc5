// Record validation of the edit object: layer depths and syntax, the FELT
// layer rules, from/to pairs, well installations, groundwater rows, dates,
// the customer rules and the object type's plausibility rules. The first
// failing rule fills the valid info; nothing raises out of a validation.
#include "model/objects/TY_QuarvoEditObject.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/IQuarvoObjectTextServices.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>
#include <optional>

namespace {

// Validates an edited record before it is accepted. Edit_ValidateRecordContent runs the rules in a
// fixed order and stops at the first that fails, which leaves the message and the field to focus
// in the valid info; the FELT, general-data and customer rules sit in methods of their own that
// return false after filling it. Most rules look only at fields named in the list of validated
// fields and treat a field the table lacks as absent. A service, dictionary or database that is
// missing, or a rule that throws, rejects nothing, so the editor stays usable without them.
bool ValidSame(const QString& AText, const char* AName)
{
    return AText.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
}

// From/to pairs by table type: the to field may not lie above the from field.
struct TCheckZBEGZEND {
    // The type of table the pair applies to, compared with Tab_Type of the validated structure.
    int TableType;
    const char* FromField;
    const char* ToField;
};
// Each table type occurs once, so the search can stop at its first match. Type 6 is not listed
// because well installations need their from/to pair only for some codes and check it in a step of
// their own.
constexpr TCheckZBEGZEND kCheckZBEGZEND[] = {
    {9, "INVZBEG", "INVZEND"}, {4, "BLBEG", "BLEND"}, {15, "SPBEG", "SPEND"},
    {5, "VFBEG", "VFEND"},     {7, "ELBEG", "ELEND"},
};

// The volume share of a FELT component slot.
int ValidFELTShare(int ASlot, const QString& ACode, const QString& AQuantity)
{
    // An empty slot takes no share, whatever quantity stands beside it; a quantity without a code
    // is rejected by a separate rule.
    if (ACode.isEmpty()) return 0;
    // Slots 0 and 1 are the main components HBS1 and HBS2. They count 40 each and have no quantity
    // of their own.
    if (ASlot < 2) return 40;
    const QString q = AQuantity.trimmed();
    if (q == QLatin1String("-") || q == QLatin1String("2")) return 1;
    if (q == QLatin1String("+") || q == QLatin1String("4")) return 30;
    // An empty or other quantity counts 15. Two main components and one such addition make 40 + 40
    // + 15 = 95, which passes; with "+" it would be 40 + 40 + 30 = 110, which is over the limit of
    // 100.
    return 15;
}

// A "DD.MM.YYYY" date (with an optional time), none when it is no date.
std::optional<double> ValidDate(const QString& AText)
{
    const QString text = AText.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Text that is no date is treated like an empty field, so the date rules skip it instead of
    // rejecting the record.
    try {
        return DMYStrToDateTime(text);
    } catch (const EPlatformError&) {
        return std::nullopt;
    }
}

// The dictionary of a record field through the installed registration.
const IQuarvoDictionary* ValidFieldDictionary(const TYClass_FieldDef* AField)
{
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    // A null field is allowed, so callers can pass the result of a field search directly. They
    // must expect null back when the field is unknown, has no dictionary or no registration is
    // installed.
    if (!AField || !AField->IsDicField() || !registration) return nullptr;
    return registration->GetDictionaryByDescriptor(AField->Field_Dic());
}

}  // namespace

// ---- FELT layers ---------------------------------------------------------------------------------------

void TYClass_QuarvoObject::LAYERS_GetFELTSchichtInfo(const TYClass_Record* ARecord,
                                                     const TYClass_TableStructure* AStructure, bool& AIsFELTW,
                                                     bool& AIsFELTK, bool& AIsFELTABF,
                                                     bool& AHasRegStrat) const
{
    // The flags are cleared before the null check, so callers get four false values when there is
    // no record or structure.
    AIsFELTW = AIsFELTK = AIsFELTABF = AHasRegStrat = false;
    if (!ARecord || !AStructure) return;
    const TYClass_FieldDefs* fields = AStructure->GetFieldDefs();
    const auto value = [&](const char* AName) {
        // A field the structure does not have reads as empty, which leaves its flag false.
        const int index = fields->FindFieldIndex(QString::fromLatin1(AName));
        return index < 0 ? QString() : ARecord->GetValue(index);
    };
    const QString main = value("HBS1");
    if (!main.isEmpty())
        if (const IQuarvoDictionary* dictionary =
                ValidFieldDictionary(fields->FindFieldDef(QStringLiteral("HBS1")))) {
            // W and K come from the types 1 and 2 that the dictionary gives the main component's
            // code. Without a dictionary both stay false.
            AIsFELTW = dictionary->TYPES_CodeHasType(main, 1);
            AIsFELTK = dictionary->TYPES_CodeHasType(main, 2);
        }
    AIsFELTABF = !value("ABFOLGE").isEmpty();
    AHasRegStrat = !value("REG").isEmpty();
}

QString TYClass_QuarvoObject::LAYERS_GetFELTRegStratClassData(const QString& AChronoStrat,
                                                              const TYClass_Dictionary* AChronoDic,
                                                              int& ACodeCount, bool& AAlterOK)
{
    ACodeCount = 0;
    // The order counts as correct unless two known, different entries prove otherwise.
    AAlterOK = true;
    if (AChronoStrat.isEmpty()) return QString();
    const QStringList parts = AChronoStrat.split(QLatin1Char('-'));
    // The count covers every part of the text, also those beyond the second that are left out of
    // the result; the caller uses it to reject three or more.
    ACodeCount = int(parts.size());
    const QString quality = GENDATA_GetFieldContentInteger(QStringLiteral("QUALITAET")) == 2
                                ? QStringLiteral("1")
                                : QStringLiteral("0");
    // The result is a tab-separated list in which each code carries the quality flag. With
    // QUALITAET 2, "a-b" gives "S", "a,1" and "b,1", each followed by a tab; with another quality
    // the flag is 0.
    QString result = QStringLiteral("S\t");
    for (int i = 0; i < 2 && i < parts.size(); ++i)
        result += parts[i] + QLatin1Char(',') + quality + QLatin1Char('\t');
    if (AChronoDic && parts.size() == 2) {
        // The tree runs from the young to the old: the older entry, which
        // must come first, lies later in the tree.
        const TYClass_DictionaryTreeNode* first = AChronoDic->TREE_GetTreeNodeByCode(parts[0]);
        const TYClass_DictionaryTreeNode* second = AChronoDic->TREE_GetTreeNodeByCode(parts[1]);
        // An entry the dictionary does not know cannot be placed in the tree, and two equal
        // entries have no order, so neither case is judged.
        if (first && second && first != second) {
            // Nodes are numbered in the order the walk meets them, which turns the place in the
            // tree into a number that can be compared.
            int position = 0;
            int firstAt = -1;
            int secondAt = -1;
            WalkDictionaryTree(AChronoDic->RootNode(), [&](TYClass_DictionaryTreeNode* ANode) {
                if (ANode == first) firstAt = position;
                if (ANode == second) secondAt = position;
                ++position;
                return true;
            });
            // If the first entry is met at position 7 and the second at 3, the first is the older
            // one and the order is right. A node the walk did not meet keeps -1 and leaves the
            // result true.
            if (firstAt >= 0 && secondAt >= 0) AAlterOK = firstAt > secondAt;
        }
    }
    return result;
}

bool TYClass_QuarvoEditObject::EditValidateFELTLayer(const TYClass_TableStructure& AStructure,
                                                     TYClass_Record& ARecord, const TYClass_IDList& AFields,
                                                     TTY_ValidInfo& AValidInfo)
{
    // The rules run from top to bottom, and the first failure ends the method. Each block is tied
    // to one key field: the component rules run when HBS1 is validated, the attribute rules when
    // MERKM1 is.
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    const auto index = [&](const QString& AName) { return fields->FindFieldIndex(AName); };
    const auto validated = [&](const char* AName) {
        const int i = index(QString::fromLatin1(AName));
        // A field takes part only if the structure has it and the caller listed its index. The
        // check on the index has to come first because it is converted to an unsigned ID.
        return i >= 0 && AFields.HasID(quint32(i));
    };
    const auto value = [&](const QString& AName) {
        const int i = index(AName);
        return i < 0 ? QString() : ARecord.GetValue(i);
    };
    // Returns false so that a rule can fill the valid info and leave the method in one statement.
    const auto fail = [&](const char* AField, const QString& AMessage) {
        AValidInfo.IsValid = false;
        AValidInfo.InFieldIndex = index(QString::fromLatin1(AField));
        AValidInfo.ErrorMessage = AMessage;
        return false;
    };
    bool isW = false;
    bool isK = false;
    bool isABF = false;
    bool hasReg = false;
    LAYERS_GetFELTSchichtInfo(&ARecord, &AStructure, isW, isK, isABF, hasReg);
    const QString main = value(QStringLiteral("HBS1"));

    // 1. Where the main component may stand.
    if (validated("HBS1")) {
        // A W component is accepted only in the first record of the table, index 0.
        if (isW && ARecord.RecordIndex() > 0) return fail("HBS1", GetResStringFmt(4436, {main}));
        // W and K components must also be the first component of their layer, where LAYERCNTR is
        // 0.
        if ((isW || isK) && ARecord.GetValueInt(QStringLiteral("LAYERCNTR")) > 0)
            return fail("HBS1", GetResStringFmt(2819, {main}));
    }
    // 2. Two different colours.
    if (validated("F2")) {
        const QString first = value(QStringLiteral("F1"));
        // A second colour without a first passes here; the rule rejects only a repeated one.
        if (!first.isEmpty() && value(QStringLiteral("F2")) == first) return fail("F2", GetResString(9002));
    }
    // 3. The seven component componentSlots.
    if (validated("HBS1")) {
        struct TSlot {
            QString Code;
            QString Quantity;
            int CodeType = 0;
        };
        TSlot componentSlots[7];
        const QString names[7] = {QStringLiteral("HBS1"), QStringLiteral("HBS2"), QStringLiteral("NBS1"),
                                  QStringLiteral("NBS2"), QStringLiteral("NBS3"), QStringLiteral("NBS4"),
                                  QStringLiteral("NBS5")};
        int total = 0;
        for (int s = 0; s < 7; ++s) {
            componentSlots[s].Code = value(names[s]).trimmed();
            // The quantities A1 to A5 belong to the slots 2 to 6, hence s - 1: slot 2 (NBS1) reads
            // A1 and slot 6 (NBS5) reads A5.
            if (s >= 2) componentSlots[s].Quantity = value(QStringLiteral("A%1").arg(s - 1)).trimmed();
            if (const IQuarvoDictionary* dictionary = ValidFieldDictionary(fields->FindFieldDef(names[s])))
                for (int type = 8; type >= 3 && !componentSlots[s].Code.isEmpty(); --type)
                    if (dictionary->TYPES_CodeHasType(componentSlots[s].Code, type)) {
                        componentSlots[s].CodeType = type;
                        break;
                    }
            // The shares are added up while the slots are read but judged last, so a duplicate or
            // a gap is reported before an excessive total.
            total += ValidFELTShare(s, componentSlots[s].Code, componentSlots[s].Quantity);
        }
        // Each pair of slots is compared once, ignoring case. Testing the first code for content
        // is enough, because an empty second one cannot equal it.
        for (int a = 0; a < 7; ++a)
            for (int b = a + 1; b < 7; ++b)
                if (!componentSlots[a].Code.isEmpty() &&
                    componentSlots[a].Code.compare(componentSlots[b].Code, Qt::CaseInsensitive) == 0)
                    return fail("HBS1", GetResString(4438));
        // The additions must be filled without gaps: NBS2 needs NBS1, NBS3 needs NBS2 and so on.
        // The loop starts at slot 3, so NBS1 may be filled while HBS2 is empty.
        for (int s = 3; s < 7; ++s)
            if (!componentSlots[s].Code.isEmpty() && componentSlots[s - 1].Code.isEmpty())
                return fail("HBS1", GetResString(4439));
        // A quantity needs a code beside it; the main slots are left out because they have no
        // quantity.
        for (int s = 2; s < 7; ++s)
            if (!componentSlots[s].Quantity.isEmpty() && componentSlots[s].Code.isEmpty())
                return fail("HBS1", GetResString(4440));
        // The types 3 and 4, 5 and 6, 7 and 8 exclude each other. For each pair the first slot of
        // either type is looked up, so the message can name the two codes that clash.
        for (int lower : {3, 5, 7}) {
            int low = -1;
            int high = -1;
            for (int s = 0; s < 7; ++s) {
                if (componentSlots[s].CodeType == lower && low < 0) low = s;
                if (componentSlots[s].CodeType == lower + 1 && high < 0) high = s;
            }
            if (low >= 0 && high >= 0)
                return fail("HBS1",
                            GetResStringFmt(4442, {componentSlots[low].Code, componentSlots[high].Code}));
        }
        // A total of 100 is still accepted, for example 40 + 30 + 30 from one main component and
        // two additions marked "+".
        if (total >= 101) return fail("HBS1", GetResString(4443));
    }
    // 4. The five attribute componentSlots.
    if (validated("MERKM1")) {
        QString attributes[5];
        QString quantities[5];
        for (int s = 0; s < 5; ++s) {
            // The field names count from 1 and the array from 0, so MERKM1 and MA1 are read into
            // element 0.
            attributes[s] = value(QStringLiteral("MERKM%1").arg(s + 1)).trimmed();
            quantities[s] = value(QStringLiteral("MA%1").arg(s + 1)).trimmed();
        }
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                if (!attributes[a].isEmpty() &&
                    attributes[a].compare(attributes[b], Qt::CaseInsensitive) == 0)
                    return fail("MERKM1", GetResString(9003));
        // Attributes are filled from the front: a later one without the one before it is a gap.
        for (int s = 1; s < 5; ++s)
            if (!attributes[s].isEmpty() && attributes[s - 1].isEmpty())
                return fail("MERKM1", GetResString(4437));
        // Here the first attribute is included, since each of the five has a quantity.
        for (int s = 0; s < 5; ++s)
            if (!quantities[s].isEmpty() && attributes[s].isEmpty())
                return fail("MERKM1", GetResString(4441));
    }
    // 5. A sequence only in the last component.
    if (isABF && validated("ABFOLGE")) {
        const qint32 layer = ARecord.GetValueInt(QStringLiteral("LAYERID"));
        if (ARecord.GetValueInt(QStringLiteral("LAYERCNTR")) <
            TABLES_GetTypeDependedRecordCount(AStructure.StructureDescriptor(), layer))
            return fail("ABFOLGE", GetResString(4444));
    }
    // 6. At most two chronostratigraphic entries, the older one first.
    if (validated("CHRSTRAT")) {
        // The order check needs the dictionary's tree, which the concrete class offers and the
        // interface does not. If the cast gives null, the order is not judged, but the number of
        // entries still is.
        const auto* dictionary = dynamic_cast<const TYClass_Dictionary*>(
            ValidFieldDictionary(fields->FindFieldDef(QStringLiteral("CHRSTRAT"))));
        int count = 0;
        bool alterOK = true;
        // Only the count and the order are of interest here; the text the method builds is
        // dropped.
        LAYERS_GetFELTRegStratClassData(value(QStringLiteral("CHRSTRAT")), dictionary, count, alterOK);
        if (count >= 3) return fail("CHRSTRAT", GetResString(4445));
        // The order is worked out for exactly two entries, so this failure and the one above
        // cannot apply to the same text.
        if (!alterOK) return fail("CHRSTRAT", GetResString(4446));
    }
    return true;
}

// ---- General data and customer rules -------------------------------------------------------------------

bool TYClass_QuarvoEditObject::EditLongNameTaken(const QString& AName) const
{
    TYClass_Database* database = GetParentDatabase();
    TYDOBASDatabase* connection = database ? database->YDODatabase() : nullptr;
    // Without a connection or a project there is no register to compare with, and the name counts
    // as free.
    if (!connection || ProjectID().isEmpty()) return false;
    QStringList found;
    try {
        // The object's own LOCID is excluded, otherwise a location already in the register would
        // be refused its own name. The values are passed as parameters, so a quote in a name does
        // not disturb the statement.
        connection->ReadFieldValues(
            QStringLiteral(
                "SELECT LOCID FROM %1 WHERE (PRJ_ID = :PRJ) AND (LONGNAME = :NAME) AND (LOCID <> :LOC)")
                .arg(database->SQL_GetTableName(QStringLiteral("LOCREG"))),
            {{QStringLiteral("PRJ"), ProjectID()},
             {QStringLiteral("NAME"), AName},
             {QStringLiteral("LOC"), ObjectID()}},
            found);
    } catch (const std::exception&) {
        // A register that cannot be read refuses nothing: the save itself reports the database.
        return false;
    }
    return !found.isEmpty();
}

bool TYClass_QuarvoEditObject::EditValidateGeneralData(const TYClass_TableStructure& AStructure,
                                                       const TYClass_Record& ARecord,
                                                       const TYClass_IDList& AFields,
                                                       TTY_ValidInfo& AValidInfo)
{
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    const auto index = [&](const QString& AName) { return fields->FindFieldIndex(AName); };
    const auto validatedDate = [&](const QString& AName) -> std::optional<double> {
        const int i = index(AName);
        // The same empty result covers a field that is missing, not validated, empty or not a
        // date. The comparisons below therefore need no further checks than whether both dates are
        // there.
        if (i < 0 || !AFields.HasID(quint32(i))) return std::nullopt;
        return ValidDate(ARecord.GetValue(i));
    };
    const auto fail = [&](const QString& AField, const QString& AMessage) {
        AValidInfo.IsValid = false;
        AValidInfo.InFieldIndex = index(AField);
        AValidInfo.ErrorMessage = AMessage;
        return false;
    };
    // The location's name, as a project's: one is needed, and the project's
    // other locations do not bear it already.
    const int nameField = index(QStringLiteral("LONGNAME"));
    if (nameField >= 0 && AFields.HasID(quint32(nameField))) {
        const QString name = ARecord.GetValue(nameField).trimmed();
        // An empty name is rejected before the register is asked, which saves the query.
        if (name.isEmpty()) return fail(QStringLiteral("LONGNAME"), GetResString(1637));
        // The name is compared without its leading and trailing blanks, and the message repeats it
        // in that form.
        if (EditLongNameTaken(name)) return fail(QStringLiteral("LONGNAME"), GetResStringFmt(3539, {name}));
    }
    const QString start = QStringLiteral("BZEITA");
    const QString end = QStringLiteral("BZEITE");
    const std::optional<double> started = validatedDate(start);
    const std::optional<double> ended = validatedDate(end);
    // Start and end are compared with their time of day, and the end field gets the focus. Equal
    // values are accepted.
    if (started && ended && *started > *ended) return fail(end, GetResString(2595));

    // The day is the program's (tests set it): a date after today lies in the future.
    double today = 0;
    const QDate day = QuarvoToday();
    // Turns the program's day into the same kind of number as the parsed dates, whole for a day,
    // so the two can be compared directly.
    TryEncodeDate(day.year(), day.month(), day.day(), today);
    const bool logTable = ValidSame(AStructure.StructureDescriptor(), "KELDSEP3") ||
                          ValidSame(AStructure.StructureDescriptor(), "PORVIK");
    // DATUM is used where the table has it, BEDAT otherwise; the choice also decides which message
    // is shown further down.
    const QString logField =
        index(QStringLiteral("DATUM")) >= 0 ? QStringLiteral("DATUM") : QStringLiteral("BEDAT");
    const std::optional<double> logged = logTable ? validatedDate(logField) : std::nullopt;
    // The time is cut off first: today's number plus 0.6 for an afternoon has the same whole part
    // as today and passes, while the next day's whole part is greater and fails.
    if (started && std::floor(*started) > today) return fail(start, GetResString(1852));
    if (logged && std::floor(*logged) > today) return fail(logField, GetResString(1852));
    // The log date may lie neither before the start nor before the end, as far as these are given.
    if (logged && ((started && *logged < *started) || (ended && *logged < *ended)))
        return fail(logField, GetResString(logField == QLatin1String("DATUM") ? 2596 : 9139));
    return true;
}

bool TYClass_QuarvoEditObject::EditValidateCustomer(const TYClass_TableStructure& AStructure,
                                                    const TYClass_Record& ARecord,
                                                    const TYClass_IDList& AFields, TTY_ValidInfo& AValidInfo)
{
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    const auto index = [&](const char* AName) { return fields->FindFieldIndex(QString::fromLatin1(AName)); };
    const auto validated = [&](const char* AName) {
        const int i = index(AName);
        return i >= 0 && AFields.HasID(quint32(i));
    };
    const auto fail = [&](const char* AField, const QString& AMessage) {
        AValidInfo.IsValid = false;
        AValidInfo.InFieldIndex = index(AField);
        AValidInfo.ErrorMessage = AMessage;
        return false;
    };
    // 8. The coordinates must lie on the object's TK25 sheet.
    if (ValidSame(AStructure.StructureDescriptor(), "MOSNSTV2") && index("XCOORD") >= 0) {
        if (const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices()) {
            try {
                const QString sheet = services->GetTK25Sheet(ARecord.GetValueReal(index("XCOORD")),
                                                             ARecord.GetValueReal(QStringLiteral("YCOORD")),
                                                             ARecord.GetValueInt(QStringLiteral("EPSG")));
                // The sheet computed from the coordinates is compared with the one in
                // Runtime.REM_LoadTK25, not with a field of the record. Blanks around either do
                // not count.
                if (sheet.trimmed() != Runtime.REM_LoadTK25.trimmed())
                    return fail("XCOORD", GetResStringFmt(9011, {sheet}) + GetResString(9013));
            } catch (const std::exception&) {
                // A sheet that cannot be computed rejects nothing.
            }
        }
    }
    // 9. MELTO location editing.
    TYClass_Database* database = GetParentDatabase();
    // The remaining rules need the database and the MELTO procedure; any other installation is
    // done here.
    if (!database || !RUNTIME_LocEditMELTO()) return true;
    // Stands outside the try block and before the queries, so it also works when the database does
    // not answer, and it is reported ahead of duplicate coordinates.
    if (validated("HFIND") && ARecord.GetValue(index("HFIND")).trimmed() == QLatin1String("D"))
        return fail("HFIND", GetResString(1908));
    try {
        if (validated("ARNUM") &&
            database->OBJECT_HasARNUM(ObjectDescriptor(), INVID_GetLocationINVID(),
                                      ARecord.GetValue(QStringLiteral("TK25")),
                                      ARecord.GetValue(QStringLiteral("ARFACHEXT")),
                                      StrToIntZero(ARecord.GetValue(index("ARNUM")).trimmed())))
            return fail("ARNUM", GetResString(9129));
        QString other;
        // The query fills in the name of the other location, which goes into the message so that
        // the user can find it.
        if (validated("XCOORD") && database->OBJECT_HasDuplicateCoordinates(
                                       INVID_GetLocationINVID(), ARecord.GetValueReal(index("XCOORD")),
                                       ARecord.GetValueReal(QStringLiteral("YCOORD")), other))
            return fail("XCOORD", GetResStringFmt(1625, {other}));
    } catch (const std::exception&) {
        // A customer query that fails rejects nothing: the save itself reports the database.
    }
    return true;
}

// ---- The validation ------------------------------------------------------------------------------------

void TYClass_QuarvoEditObject::Edit_ValidateRecordContent(TYClass_Table& AValidateTable,
                                                          TYClass_Record& AValidateRecord,
                                                          const TYClass_IDList& AFields,
                                                          TTY_ValidInfo& AValidInfo)
{
    // Set before anything can fail, so the caller finds a defined value even if a rule throws.
    AValidInfo.InLayerValidType = rt_standard;
    try {
        const TYClass_TableStructure* structure = AValidateTable.GetTableStructure();
        const TYClass_FieldDefs* fields = structure->GetFieldDefs();
        const QString table = structure->StructureDescriptor();
        const int type = structure->GetDescription()->Tab_Type();
        const auto index = [&](const char* AName) {
            return fields->FindFieldIndex(QString::fromLatin1(AName));
        };
        const auto validated = [&](const char* AName) {
            const int i = index(AName);
            return i >= 0 && AFields.HasID(quint32(i));
        };
        const auto fail = [&](int AField, const QString& AMessage) {
            AValidInfo.IsValid = false;
            AValidInfo.InFieldIndex = AField;
            AValidInfo.ErrorMessage = AMessage;
        };

        // 1. Layer depths and the layer-query syntax.
        if (type == 2 || type == 19) {
            Edit_ValidateLayerDepths(*structure, AValidateRecord, AValidInfo, AFields);
            // The depth check reports through IsValid alone, so the info must come in as valid;
            // otherwise a layer record would end here with an old failure.
            if (!AValidInfo.IsValid) return;
            const IQuarvoLayerSyntaxClasses* syntax = QuarvoLayerSyntaxClasses();
            // The syntax is checked where one is defined for this object type and table (-1 means
            // none) and only for the object's own table, not for another table of the same
            // structure.
            if (syntax && syntax->GetSyntaxOperationID(ObjectDescriptor(), table) != -1 &&
                TABLES_FindTable(table) == &AValidateTable) {
                QString message = syntax->SVQMain_CheckSchichtSyntaxGLS(SVQ_GetLayerQueryInfo(table),
                                                                        AValidateTable, AValidateRecord);
                if (!message.isEmpty()) {
                    // The field already named in the info stays in focus unless the message names
                    // one itself.
                    int focus = AValidInfo.InFieldIndex;
                    const QString enclosed = ExtractEnclosed(message, QLatin1Char('['), QLatin1Char(']'));
                    // A message can carry a field name in square brackets. If the table has that
                    // field, it gets the focus and the message is cut at the bracket; any other
                    // bracketed text stays in the message.
                    const int named = enclosed.isEmpty() ? -1 : fields->FindFieldIndex(enclosed.trimmed());
                    if (named >= 0) {
                        focus = named;
                        message = TextBeforeChar(message, QLatin1Char('['), false);
                    }
                    fail(focus, message);
                    return;
                }
            }
        }
        // 2. FELT layers.
        if (IsFELTObjectTypeDesc(table.toUpper()) &&
            !EditValidateFELTLayer(*structure, AValidateRecord, AFields, AValidInfo))
            return;
        // 3. The from/to pair of the table type.
        const auto checkPair = [&](const char* AFrom, const char* ATo) {
            // Both ends must be validated; with just one of them in the list the pair is not
            // judged.
            if (!validated(AFrom) || !validated(ATo)) return true;
            const double from = AValidateRecord.GetValueReal(index(AFrom));
            const double to = AValidateRecord.GetValueReal(index(ATo));
            // Equal depths are accepted. From 3.0 to 2.5 fails, and the focus goes to the to
            // field.
            if (!(from > to)) return true;
            fail(index(ATo), GetResString(1650));
            return false;
        };
        for (const TCheckZBEGZEND& pair : kCheckZBEGZEND)
            if (pair.TableType == type) {
                if (!checkPair(pair.FromField, pair.ToField)) return;
                break;
            }
        // 4. Well installations.
        if (type == 6) {
            const QString code = AValidateRecord.GetValue(QStringLiteral("ELCODE"));
            const auto* dictionary = dynamic_cast<const TYClass_Dictionary*>(
                ValidFieldDictionary(fields->FindFieldDef(QStringLiteral("ELCODE"))));
            // A code the dictionary knows as a design point needs neither a depth pair nor a
            // width. An empty code, or one that cannot be looked up, is treated like an ordinary
            // part and has to meet both.
            if (code.isEmpty() || !dictionary || !dictionary->SEARCH_CODEIsWellDesignPoint(code)) {
                if (!checkPair("ELBEG", "ELEND")) return;
                if (validated("ELWIDE") && AValidateRecord.GetValue(index("ELWIDE")).trimmed().isEmpty()) {
                    fail(index("ELWIDE"), GetResString(1648));
                    return;
                }
            }
            // Once a record is locked, its code may only be one for a measurement point. A missing
            // dictionary cannot confirm that, so the code is rejected then.
            if (AValidateRecord.RecordLockType != rlockt_None && validated("ELCODE") &&
                !(dictionary && dictionary->SEARCH_CODEIsMeasurementPointCode(code))) {
                // The lock type picks the text that explains what holds the record, and this text
                // is inserted into the message.
                const QString held =
                    GetResString(AValidateRecord.RecordLockType == rlockt_HasMeasurements ? 2441 : 2857);
                fail(index("ELCODE"), GetResStringFmt(2683, {held}));
                return;
            }
        }
        // 5. A groundwater row names its level.
        if (ValidSame(table, "S3GRUNDW")) {
            bool any = false;
            // One filled field among the three is enough to make the level GW necessary. Blanks do
            // not count as content.
            for (const char* name : {"GWF", "GWS", "GWV"})
                if (validated(name) && !AValidateRecord.GetValue(index(name)).trimmed().isEmpty()) any = true;
            // The rule applies only while GW itself is validated, because the failure puts the
            // focus there.
            if (any && validated("GW") && AValidateRecord.GetValue(index("GW")).trimmed().isEmpty()) {
                fail(index("GW"), GetResString(9000));
                return;
            }
        }
        // 6. Dates of the general data.
        if (type == 1 && !EditValidateGeneralData(*structure, AValidateRecord, AFields, AValidInfo)) return;
        // 7. "First data collection" is no interpretation.
        if (type == 18 && ValidSame(table, "S3SCHTIT") && validated("INTGRUPPE") &&
            ValidSame(AValidateRecord.GetValue(index("INTGRUPPE")).trimmed(), "ERST")) {
            fail(index("INTGRUPPE"), GetResString(4454));
            return;
        }
        // 8. and 9. Customer rules.
        if (!EditValidateCustomer(*structure, AValidateRecord, AFields, AValidInfo)) return;
        // 10. The object type's rules.
        Edit_ValidateRecordPlausibilities(AValidateTable, AValidateRecord, AValidInfo, pt_Error);
    } catch (const std::exception& error) {
        // A rule that cannot run rejects nothing; the editor must stay usable.
        Q_UNUSED(error);
    }
}

// Runs the rules the object type defines for the table through a macro parser and copies the
// outcome to the valid info. The record validation calls it as its last step with pt_Error; with
// pt_Message the same path gives warnings.
void TYClass_QuarvoEditObject::Edit_ValidateRecordPlausibilities(TYClass_Table& AValidateTable,
                                                                 TYClass_Record& AValidateRecord,
                                                                 TTY_ValidInfo& AValidInfo,
                                                                 TPlausiType APlausiType)
{
    TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const TYClass_TableStructure* structure = AValidateTable.GetTableStructure();
    TYClass_Plausibilities* rules = nullptr;
    // A table without rules leaves the info as it came in.
    if (!definitions || !structure ||
        !definitions->GetObjectPlausibilities(structure->StructureDescriptor(), rules) || !rules)
        return;
    try {
        QuarvoPtr<TYClass_MacroParser> parser = CreateRuntime<TYClass_MacroParser>();
        parser->SetDataBaseUserName(GetObjectOwner());
        parser->FObjectTypeDefinitions = definitions;
        // The parser asks for objects while it calculates. It gets this object whatever name it
        // asks for, so the rules see the values being edited; the captured pointer is good because
        // the parser lives only inside this block.
        parser->OnGetQuarvoObject = [this](TYClass_MacroParser&, const QString&) -> TY_Quarvo* {
            return this;
        };
        parser->OnGetQuarvoObjectDescriptor = [this](TYClass_MacroParser&, const QString&) {
            return ObjectDescriptor();
        };
        // The order matters: the rules are loaded for the wanted kind, then calculated for the
        // record, and only then is there a result to hand over.
        parser->InitializePlausibilities(rules, PlausiTypeSet(APlausiType));
        parser->CalculateRecordPlausibilities(AValidateRecord);
        // Marks the info as a warning before the parser fills it, so that a message rule can be
        // told from an error.
        if (APlausiType == pt_Message) AValidInfo.IsWarning = true;
        parser->SetPlausibilityValidInfo(AValidInfo);
    } catch (const std::exception&) {
        // Rules that do not calculate reject nothing.
    }
}
