// The rules of the database data-type frames without widgets: the overlay
// of a database data type over the system one, the filter, the 200 ms batch
// of check-box changes and the property comparison with its assignments.
#include "ui/measurementdefs/MeasurementDBRules.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using namespace MeasurementDefsTest;

class MeasurementDBRules : public TMeasurementDefsFixture {
protected:
    MeasurementDBRules()
    {
        // The database's copy of W01: NO3 as the system has it, PH with
        // another unit, the system's NOTE missing, and a group G09 and a
        // parameter XTRA of its own.
        DB = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        DB->SetDescriptor(QStringLiteral("W01"));
        for (const char* name : {"NO3", "PH"}) {
            TYClass_FieldDef* sys = DT->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(name));
            TYClass_FieldDef* f = AddParam(*DB, "G01", name, "N", 10, 2, "", sys->Param_ID());
            f->AssignClass(sys);
        }
        DB->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Unit(QStringLiteral("-"));
        AddParam(*DB, "G01", "XTRA", "N", 10, 2, "Extra", 900);
        AddParam(*DB, "G09", "OWN", "C", 20, 0, "Own", 901);
    }

    static QStringList Names(const TDBParamGroupRows& Group)
    {
        QStringList names;
        for (const TDBParamRow& row : Group.Rows)
            names << row.Field()->Field_Name() + (row.Used() ? QString() : QStringLiteral("(unused)")) +
                         (row.Used() && row.Differs ? QStringLiteral("*") : QString());
        return names;
    }

    QuarvoPtr<TYClass_MeasurementDataType> DB;
};

TEST_F(MeasurementDBRules, OverlayListsSystemGroupsFirstThenDatabaseOnlyOnes)
{
    const QList<TDBParamGroupRows> groups = BuildDBParamRows(*DB, DT);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].Descriptor, QStringLiteral("G01"));
    // The system's parameters in order, then the database's own of that group.
    EXPECT_EQ(Names(groups[0]), (QStringList{"NO3", "PH*", "XTRA*"}));
    EXPECT_EQ(groups[0].Rows[2].Sys, nullptr);
    EXPECT_EQ(groups[1].Descriptor, QStringLiteral("G02"));
    EXPECT_FALSE(groups[1].InDatabase);
    EXPECT_EQ(Names(groups[1]), (QStringList{"NOTE(unused)"}));
    EXPECT_EQ(groups[2].Descriptor, QStringLiteral("G09"));
    EXPECT_EQ(Names(groups[2]), (QStringList{"OWN*"}));

    // Without a system data type only the database's groups, every row differing.
    const QList<TDBParamGroupRows> alone = BuildDBParamRows(*DB, nullptr);
    ASSERT_EQ(alone.size(), 2);
    EXPECT_EQ(Names(alone[0]), (QStringList{"NO3*", "PH*", "XTRA*"}));
}

TEST_F(MeasurementDBRules, OverlayShowsAParameterOfAnotherGroupOnlyOnce)
{
    // The database keeps NOTE in G01: the system's G02 must not offer it as unused.
    TYClass_FieldDef* note = AddParam(*DB, "G01", "NOTE", "C", 50, 0, "Note", 122);
    note->AssignClass(DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE")));
    note->SetField_Grp(QStringLiteral("G01"));
    const QList<TDBParamGroupRows> groups = BuildDBParamRows(*DB, DT);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(Names(groups[0]).last(), QStringLiteral("NOTE"));
    EXPECT_EQ(groups[0].Rows.last().Sys, DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE")));
    EXPECT_EQ(groups[1].Descriptor, QStringLiteral("G09"));
}

TEST(MeasurementDBFilter, ModesOverUseCountSystemAndDifference)
{
    struct Case {
        TDBParamFilter Mode;
        bool Used;
        qint64 Count;
        bool HasSystem;
        bool Differs;
        bool Passes;
    };
    const Case cases[] = {
        {dbpf_None, false, -1, false, false, true},
        {dbpf_Used, true, -1, true, false, true},
        {dbpf_Used, false, -1, true, false, false},
        {dbpf_Unused, false, -1, true, false, true},
        {dbpf_UsedWithValues, true, 3, true, false, true},
        {dbpf_UsedWithValues, true, 0, true, false, false},
        // A failed count may hide values: it is among the rows with values
        // and not among those without.
        {dbpf_UsedWithValues, true, KValueCountFailed, true, false, true},
        {dbpf_UsedWithoutValues, true, KValueCountFailed, true, false, false},
        {dbpf_UsedWithoutValues, true, KValueCountUnknown, true, false, false},
        {dbpf_UsedWithoutValues, true, 0, true, false, true},
        {dbpf_UsedWithoutSystem, true, 0, false, true, true},
        {dbpf_UsedWithoutSystem, true, 0, true, true, false},
        {dbpf_UsedDiffering, true, 0, true, true, true},
        {dbpf_UsedDiffering, true, 0, false, true, false},
        {dbpf_UsedDiffering, true, 0, true, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassesDBParamFilter(c.Mode, c.Used, c.Count, c.HasSystem, c.Differs), c.Passes)
            << c.Mode << " used " << c.Used << " count " << c.Count;
}

TEST(MeasurementDBDescriptors, ExactlyThreeCapitalsOrDigits)
{
    for (const char* ok : {"W01", "ABC", "123"})
        EXPECT_TRUE(IsDataTypeDescriptor(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"", "W0", "W012", "w01", "W'1", "A;B", "W 1", "W-1"})
        EXPECT_FALSE(IsDataTypeDescriptor(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(IsDataTypeDescriptor(QStringLiteral("\u00c4B1")));
}

TEST_F(MeasurementDBRules, ADescriptorOfTheTreeThatIsNoShortNameRaises)
{
    EXPECT_NO_THROW(CheckDataTypeDescriptors(*DT));
    Sub->SetDescriptor(QStringLiteral("W'1"));
    EXPECT_THROW(CheckDataTypeDescriptors(*DT), EQuarvoError);
}

TEST(MeasurementDBBatch, KeepsTheNetWishPerParameter)
{
    TDBParamChangeBatch batch;
    QList<QPair<QStringList, QStringList>> runs;
    batch.OnRun = [&](const QStringList& Add, const QStringList& Remove) { runs.append({Add, Remove}); };
    // Unchecking A and checking B inside one window: A removed, B added, each
    // in its own direction; C toggled twice is no change at all.
    batch.Change(QStringLiteral("A"), true, false);
    batch.Change(QStringLiteral("B"), false, true);
    batch.Change(QStringLiteral("C"), false, true);
    batch.Change(QStringLiteral("C"), true, false);
    EXPECT_TRUE(batch.Timer().isActive());
    EXPECT_EQ(batch.PendingAdditions(), QStringList{"B"});
    EXPECT_EQ(batch.PendingRemovals(), QStringList{"A"});
    EXPECT_TRUE(batch.OriginalState(QStringLiteral("A")));
    batch.flush();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].first, QStringList{"B"});
    EXPECT_EQ(runs[0].second, QStringList{"A"});
    EXPECT_FALSE(batch.IsPending());
    EXPECT_FALSE(batch.Timer().isActive());

    // Only toggles that cancel out: no run.
    batch.Change(QStringLiteral("A"), false, true);
    batch.Change(QStringLiteral("A"), true, false);
    batch.flush();
    EXPECT_EQ(runs.size(), 1);
}

TEST(MeasurementDBBatch, TheTimerRunsAGroupsChangesOnce)
{
    TDBParamChangeBatch batch;
    batch.Timer().setInterval(20);
    int runs = 0;
    QStringList added;
    batch.OnRun = [&](const QStringList& Add, const QStringList&) {
        ++runs;
        added = Add;
    };
    for (const char* name : {"P1", "P2", "P3", "P4", "P5"})
        batch.Change(QString::fromLatin1(name), false, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, (QStringList{"P1", "P2", "P3", "P4", "P5"}));
}

class MeasurementDBCompare : public MeasurementDBRules {
protected:
    TYClass_FieldDef* Field(const char* Name) const
    {
        return DB->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(Name));
    }
    TYClass_FieldDef* Sys(const char* Name) const
    {
        return DT->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(Name));
    }
    static const TParamCompareRow* Row(const QList<TParamCompareRow>& Rows, int Key)
    {
        for (const TParamCompareRow& r : Rows)
            if (r.Key == Key) return &r;
        return nullptr;
    }
    // A copy of the field to assign into, as the dialog makes it.
    static QuarvoPtr<TYClass_FieldDef> CopyOf(const TYClass_FieldDef& Field)
    {
        QuarvoPtr<TY_Quarvo> copy = Field.CreateCopy();
        return QuarvoPtr<TYClass_FieldDef>(static_cast<TYClass_FieldDef*>(copy.release()),
                                           copy.get_deleter());
    }
};

TEST_F(MeasurementDBCompare, RowsFollowTheFieldTypeAndContext)
{
    TParamCompareContext context;
    QList<int> keys;
    for (const TParamCompareRow& row : BuildParamCompareRows(*Sys("NOTE"), Sys("NOTE"), context))
        keys << row.Key;
    // A text field: no negatives, unit or floating-point rows; "Edit once"
    // only here; the laboratory rows only in laboratory mode.
    EXPECT_FALSE(keys.contains(4));
    EXPECT_FALSE(keys.contains(13));
    EXPECT_TRUE(keys.contains(29));
    EXPECT_TRUE(keys.contains(2));
    EXPECT_FALSE(keys.contains(20));
    EXPECT_FALSE(keys.contains(22));
    // Group rows (key 0) stand before their groups' rows; the database group first.
    EXPECT_EQ(keys.first(), 0);
    EXPECT_EQ(keys.at(1), 1);

    context.Laboratory = true;
    context.HasCommentColumn = true;
    keys.clear();
    for (const TParamCompareRow& row : BuildParamCompareRows(*Field("NO3"), Sys("NO3"), context))
        keys << row.Key;
    EXPECT_TRUE(keys.contains(4));
    EXPECT_TRUE(keys.contains(13));
    EXPECT_FALSE(keys.contains(29));
    EXPECT_TRUE(keys.contains(20));
    EXPECT_TRUE(keys.contains(22));
    EXPECT_FALSE(keys.contains(21));  // no methods in the catalogue
}

TEST_F(MeasurementDBCompare, ImagesMarkEqualDifferentAndMissingSystem)
{
    const TParamCompareContext context;
    const QList<TParamCompareRow> rows = BuildParamCompareRows(*Field("PH"), Sys("PH"), context);
    EXPECT_EQ(Row(rows, 5)->Image, 420);
    EXPECT_EQ(Row(rows, 5)->Database, QStringLiteral("-"));
    EXPECT_EQ(Row(rows, 1)->Image, 423);
    EXPECT_EQ(Row(rows, 10)->Database, GetResString(3026));
    const QList<TParamCompareRow> alone = BuildParamCompareRows(*Field("XTRA"), nullptr, context);
    EXPECT_EQ(Row(alone, 1)->Image, 110);
    EXPECT_EQ(Row(alone, 1)->System, QStringLiteral("-"));
    EXPECT_FALSE(ParamDiffersFromSystem(*Field("NO3"), Sys("NO3"), context));
    EXPECT_TRUE(ParamDiffersFromSystem(*Field("PH"), Sys("PH"), context));
}

TEST_F(MeasurementDBCompare, AssignmentGuardsStoredValues)
{
    // Field types and lengths of the database field and the system one, its
    // value count, the key, and the outcome (refusal texts or the change kind).
    struct Case {
        const char* DbType;
        int DbLen, DbDec;
        const char* SysType;
        int SysLen, SysDec;
        qint64 Count;
        int Key;
        QList<int> Refusal;
        TParamCompareAssign Kind;
    };
    const Case cases[] = {
        // Integer to floating point is allowed over values.
        {"N", 8, 0, "N", 12, 3, 5, 1, {}, pca_Column},
        // Text to number over values is refused; unknown and failed counts too.
        {"C", 20, 0, "N", 10, 2, 5, 1, {5252, 5254}, pca_Structure},
        {"C", 20, 0, "N", 10, 2, KValueCountFailed, 1, {5252, 5254}, pca_Structure},
        {"C", 20, 0, "N", 10, 2, KValueCountUnknown, 1, {5252, 5254}, pca_Structure},
        {"C", 20, 0, "N", 10, 2, 0, 1, {}, pca_Column},
        // Floating point back to integer over values is refused.
        {"N", 12, 3, "N", 8, 0, 5, 1, {5252, 5254}, pca_Structure},
        // Lengths: other types, shortening over (possible) values, lengthening.
        {"C", 20, 0, "N", 10, 0, 0, 2, {5253}, pca_Structure},
        {"C", 50, 0, "C", 20, 0, 3, 2, {5252, 5255}, pca_Structure},
        {"C", 50, 0, "C", 20, 0, KValueCountFailed, 2, {5252, 5255}, pca_Structure},
        {"C", 50, 0, "C", 20, 0, 0, 2, {}, pca_Column},
        {"C", 20, 0, "C", 80, 0, 3, 2, {}, pca_Column},
        // A number's length is its column's too.
        {"N", 12, 2, "N", 8, 2, 3, 2, {5252, 5255}, pca_Structure},
        {"N", 8, 2, "N", 12, 2, 3, 2, {}, pca_Column},
        // Properties of the definition only.
        {"C", 20, 0, "C", 30, 0, 3, 9, {}, pca_Structure},
        {"C", 20, 0, "C", 30, 0, 3, 10, {}, pca_Structure},
    };
    for (const Case& c : cases) {
        auto field = CopyOf(*Field("XTRA"));
        field->SetField_Type(QString::fromLatin1(c.DbType));
        field->SetField_Len(quint8(c.DbLen));
        field->SetField_Dec(quint8(c.DbDec));
        field->SetValueCount(qint32(c.Count));
        auto system = CopyOf(*field);
        system->SetField_Type(QString::fromLatin1(c.SysType));
        system->SetField_Len(quint8(c.SysLen));
        system->SetField_Dec(quint8(c.SysDec));
        system->SetField_Def(QStringLiteral("7"));
        system->SetIsRequired(true);
        auto target = CopyOf(*field);
        const TParamAssignPlan plan = PlanParamAssign(c.Key, *field, *system, *target);
        const std::string what = std::string(c.DbType) + std::to_string(c.DbLen) + "->" + c.SysType +
                                 std::to_string(c.SysLen) + " key " + std::to_string(c.Key) + " count " +
                                 std::to_string(c.Count);
        EXPECT_EQ(plan.Refusal, c.Refusal) << what;
        if (plan.Refused()) {
            // A refusal changes nothing.
            EXPECT_EQ(target->Field_Type(), field->Field_Type()) << what;
            EXPECT_EQ(target->Field_Len(), field->Field_Len()) << what;
            continue;
        }
        EXPECT_EQ(plan.Kind, c.Kind) << what;
        if (c.Key == 1) EXPECT_EQ(target->Field_Type(), system->Field_Type()) << what;
        if (c.Key <= 2) EXPECT_EQ(target->Field_Len(), system->Field_Len()) << what;
        if (c.Key == 9) EXPECT_EQ(target->Field_Def(), QStringLiteral("7"));
        if (c.Key == 10) EXPECT_TRUE(target->IsRequired());
    }
}

TEST_F(MeasurementDBCompare, OptionKeysCopyOnlyTheirBit)
{
    // Keys 19 (inorganic) and 28 (initiating record) copy their bits like
    // their neighbours; no other bit moves.
    for (int key : {4, 10, 11, 13, 14, 15, 18, 19, 25, 26, 27, 28, 29}) {
        const TParamCompareEntry* entry = FindParamCompareEntry(key);
        ASSERT_NE(entry, nullptr);
        ASSERT_GE(entry->Bit, 0);
        auto field = CopyOf(*Field("NO3"));
        field->SetField_Opt(0x00000300u);
        auto system = CopyOf(*field);
        system->SetField_Opt(0xFFFFFFFFu);
        auto target = CopyOf(*field);
        EXPECT_FALSE(PlanParamAssign(key, *field, *system, *target).Refused());
        EXPECT_EQ(target->Field_Opt(), 0x00000300u | (1u << entry->Bit)) << key;
    }
}

// Editing a system property: each row gets its editor; the lists preselect
// the field's present entry and set it back by the entry chosen.
TEST_F(MeasurementDBCompare, EachSystemPropertyHasItsEditor)
{
    const QStringList dictionaries{QStringLiteral("Soil types [BODART]"), QStringLiteral("Colours [FARBE]")};
    auto text = CopyOf(*Sys("NOTE"));
    auto number = CopyOf(*Sys("NO3"));
    text->SetField_Dic(QStringLiteral("FARBE"));
    struct Case {
        int Key;
        const TYClass_FieldDef* Field;
        TParamEditKind Kind;
        int Maximum;
        bool Required;
    };
    const Case cases[] = {
        {2, text.get(), pek_Length, text->Field_Len_Max(), false},
        {2, number.get(), pek_None, 0, false},  // a number has no length to edit
        {5, number.get(), pek_Text, 40, false},
        {7, number.get(), pek_Text, 140, true},
        {9, number.get(), pek_Text, 120, false},
        {20, number.get(), pek_Text, 0, false},
        {22, number.get(), pek_MultiLine, 0, false},
        {21, number.get(), pek_Method, 0, false},
        {10, number.get(), pek_YesNo, 0, false},
        {28, number.get(), pek_YesNo, 0, false},
    };
    for (const Case& c : cases) {
        const TParamEditor editor = ParamCompareEditor(c.Key, *c.Field, dictionaries);
        EXPECT_EQ(editor.Kind, c.Kind) << c.Key;
        EXPECT_EQ(editor.Maximum, c.Maximum) << c.Key;
        EXPECT_EQ(editor.Required, c.Required) << c.Key;
    }
    EXPECT_EQ(ParamCompareEditor(2, *text, {}).Minimum, 1);

    // The type list: the present type chosen, another one set with its defaults.
    TParamEditor types = ParamCompareEditor(1, *number, dictionaries);
    ASSERT_EQ(types.Kind, pek_List);
    EXPECT_EQ(types.Items.value(types.Current), number->FieldTypeName());
    QStringList expectedTypes;
    TYClass_FieldDef::BuildFieldTypesList(expectedTypes);
    EXPECT_EQ(types.Items, expectedTypes);
    const QString textType = QuarvoFieldTypeName(quarft_Text);
    ASSERT_TRUE(ApplyParamCompareListEntry(1, textType, *number, dictionaries));
    EXPECT_EQ(number->Field_Type(), QStringLiteral("C"));

    // The dictionaries with "not selected" last; the field's own preselected;
    // choosing "not selected" clears it.
    const TParamEditor dics = ParamCompareEditor(16, *text, dictionaries);
    ASSERT_EQ(dics.Items.size(), 3);
    EXPECT_EQ(dics.Current, 1);
    EXPECT_TRUE(dics.Items.last().endsWith(QLatin1String("> [ ]")));
    ASSERT_TRUE(ApplyParamCompareListEntry(16, dictionaries[0], *text, dictionaries));
    EXPECT_EQ(text->Field_Dic(), QStringLiteral("BODART"));
    ASSERT_TRUE(ApplyParamCompareListEntry(16, dics.Items.last(), *text, dictionaries));
    EXPECT_TRUE(text->Field_Dic().isEmpty());
    EXPECT_EQ(ParamCompareEditor(16, *text, dictionaries).Current, 2);

    // The input types of a field with a dictionary; an entry outside a list
    // changes nothing.
    text->SetField_Dic(QStringLiteral("FARBE"));
    const TParamEditor inputs = ParamCompareEditor(17, *text, dictionaries);
    ASSERT_EQ(inputs.Kind, pek_List);
    EXPECT_EQ(inputs.Items.value(inputs.Current), text->DictionaryInputTypeDescription());
    ASSERT_GE(inputs.Items.size(), 2);
    const QString other = inputs.Items.value(inputs.Current == 0 ? 1 : 0);
    ASSERT_TRUE(ApplyParamCompareListEntry(17, other, *text, dictionaries));
    EXPECT_EQ(text->DictionaryInputTypeDescription(), other);
    const QString before = text->Field_Dic();
    EXPECT_FALSE(ApplyParamCompareListEntry(16, QStringLiteral("Unknown [XYZ]"), *text, dictionaries));
    EXPECT_FALSE(ApplyParamCompareListEntry(5, textType, *text, dictionaries));
    EXPECT_EQ(text->Field_Dic(), before);
}

}  // namespace
