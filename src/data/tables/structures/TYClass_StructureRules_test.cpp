#include "core/TY_ValidInfo.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"

#include "core/EQuarvoError.h"
#include "data/tables/structures/IQuarvoMeasurementDataType.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/EXT_INIT.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TablesTest;

namespace {

using StructureRulesTest = TablesFixture;

// The detection-limit choice is held in bits 7, 11 and 13 of the options. When several are set the
// reading has a fixed order: 7 wins over 11, and 11 over 13.
TEST_F(StructureRulesTest, DetectionLimitRuleInThreeBits)
{
    auto f = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
    // Traced: 128 + 2048 + 8192 reads as Zero, 2048 + 8192 as Minimum, 8192 alone as Value. With
    // none of the three set, here just bit 2, it reads as Maximum.
    const struct {
        quint32 Options;
        TCalcFormulaDTL Read;
    } reads[] = {
        {(1u << 7) | (1u << 11) | (1u << 13), cfdtl_Zero},
        {(1u << 11) | (1u << 13), cfdtl_Minimum},
        {1u << 13, cfdtl_Value},
        {1u << 2, cfdtl_Maximum},
    };
    for (const auto& r : reads) {
        f->SetOptions(r.Options);
        EXPECT_EQ(f->DTLType(), r.Read) << r.Options;
    }
    // Choosing Maximum has to clear bits 7, 11 and 13 and leave bit 2 as it was: 10372 becomes 4.
    // Active() still answers true with bit 2 alone.
    f->SetOptions((1u << 2) | (1u << 7) | (1u << 11) | (1u << 13));
    f->SetDTLType(cfdtl_Maximum);
    EXPECT_EQ(f->Options(), 1u << 2);
    EXPECT_TRUE(f->Active());
    // Starting from 0, Value gives 8192 and Zero then gives 128, not 8320: the setter takes the
    // former choice's bit away before it sets the new one.
    f->SetOptions(0);
    f->SetDTLType(cfdtl_Value);
    EXPECT_EQ(f->Options(), 1u << 13);
    f->SetDTLType(cfdtl_Zero);
    EXPECT_EQ(f->Options(), 1u << 7);
}

// A destination is matched as a whole name and without regard to case: "depth" finds DEPTH, while
// "DEPT" finds nothing.
TEST_F(StructureRulesTest, FormulaDestinationsAndUnitSystemFormulas)
{
    auto formulas = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    auto add = [&](const char* destination) {
        auto* f = formulas->AddClassToCollection<TYClass_CalcFormula>();
        f->SetName(QString::fromLatin1(destination));
        f->SetDestination(QString::fromLatin1(destination));
        return f;
    };
    add("DEPTH");
    // RATE is the one marked formula and sits at index 1. The checks of the loaded list, the copy
    // and the removal below all rely on that position.
    add("RATE")->FPSUnits = true;
    add("LEVEL");
    EXPECT_TRUE(formulas->HasFieldDestination(QStringLiteral("depth")));
    EXPECT_TRUE(formulas->HasFieldDestination(QStringLiteral("RATE")));
    EXPECT_FALSE(formulas->HasFieldDestination(QStringLiteral("DEPT")));
    EXPECT_EQ(formulas->Formula(0)->GetUserClassName(), QStringLiteral("DEPTH"));

    // The mark is run-time only: a stored formula never carries it.
    auto loaded = StreamCopy(*formulas);
    // ASSERT rather than EXPECT, because the next line indexes into the list and must not run when
    // entries are missing.
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_FALSE(loaded->Formula(1)->FPSUnits);
    QuarvoPtr<TY_Quarvo> copy = formulas->CreateCopy();
    EXPECT_TRUE(static_cast<TYClass_CalcFormulas*>(copy.get())->Formula(1)->FPSUnits) << "a copy keeps it";
    // So does a copy made into a results list the outcome of the last run.
    formulas->Formula(2)->DestinationField = 9;
    // The outcome is set by hand here, no formula is run. A copy into another list has to bring
    // destination field, state and text along, while the stream drops the state back to
    // cfrs_NotCalculated.
    formulas->Formula(2)->CalculationState = cfrs_Error;
    formulas->Formula(2)->CalculationResult = QStringLiteral("division by zero");
    auto results = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    results->AddClassCopyToCollection(formulas->Formula(2));
    ASSERT_EQ(results->Count(), 1);
    EXPECT_EQ(results->Formula(0)->DestinationField, 9);
    EXPECT_EQ(results->Formula(0)->CalculationState, cfrs_Error);
    EXPECT_EQ(results->Formula(0)->GetUICalculationResult(), QStringLiteral("division by zero"));
    EXPECT_EQ(StreamCopy(*formulas)->Formula(2)->CalculationState, cfrs_NotCalculated) << "never stored";

    // Removing the marked RATE closes the gap, so LEVEL moves from index 2 to index 1. An index
    // kept from before the removal points at another formula or past the end.
    formulas->RemoveFPSFormulas();
    ASSERT_EQ(formulas->Count(), 2);
    EXPECT_FALSE(formulas->HasFieldDestination(QStringLiteral("RATE")));
    EXPECT_EQ(formulas->Formula(1)->Destination(), QStringLiteral("LEVEL"));
}

// Covers the refusals by their error numbers, 7042 for an empty name, 6065 for an empty formula
// and 1644 for a name used twice, then the active state and the stream.
TEST_F(StructureRulesTest, PlausibilityRulesRefuseEmptyAndRepeatedNames)
{
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    auto add = [&](const char* name, const char* formula) {
        auto* p = rules->AddClassToCollection<TYClass_Plausibility>();
        p->SetName(QString::fromLatin1(name));
        p->SetFormula(QString::fromLatin1(formula));
        return p;
    };
    TYClass_Plausibility* first = add("Ab", "$A$ > 0");
    TYClass_Plausibility* unnamed = add("", "$A$ > 0");
    TYClass_Plausibility* noCondition = add("Empty", "");
    const struct {
        TYClass_Plausibility* Rule;
        qint32 Error;
    } cases[] = {{first, 0}, {unnamed, 7042}, {noCondition, 6065}};
    // A fresh info for each case, so an error left by the former one cannot satisfy the checks. A
    // valid rule has no error to look at and skips them.
    for (const auto& c : cases) {
        TTY_ValidInfo info;
        EXPECT_EQ(c.Rule->ClassIsValid(nullptr, info), c.Error == 0) << c.Error;
        if (c.Error == 0) continue;
        EXPECT_EQ(info.ErrorNumber, c.Error);
        EXPECT_EQ(info.InvalidClass, c.Rule);
        EXPECT_FALSE(info.ErrorMessage.isEmpty());
    }
    // "aB" repeats "Ab" because names are compared without case. It is added after the loop on
    // purpose of order: the first rule passes there and is refused only once its double exists, so
    // a rule's validity depends on its neighbours.
    add("aB", "$B$ > 0");
    TTY_ValidInfo twice;
    EXPECT_FALSE(first->ClassIsValid(nullptr, twice));
    EXPECT_EQ(twice.ErrorNumber, 1644);

    // Four rules are in the list, yet none counts as active: a newly added rule has to be enabled
    // explicitly.
    EXPECT_FALSE(rules->HasActivePlausi());
    first->SetPlausiEnabled(true);
    first->SetPlausiMode(pm_UnPlausible);
    first->SetPlausiType(pt_RecordReadOnly);
    first->SetMessageMacro(QStringLiteral("A is $A$"));
    EXPECT_TRUE(rules->HasActivePlausi());
    auto loaded = StreamCopy(*rules);
    // The stream does not validate. The unnamed rule, the one without a formula and the repeated
    // name come back too, which makes four.
    ASSERT_EQ(loaded->Count(), 4);
    EXPECT_EQ(loaded->Plausibility(0)->PlausiMode(), pm_UnPlausible);
    EXPECT_EQ(loaded->Plausibility(0)->PlausiType(), pt_RecordReadOnly);
    EXPECT_EQ(loaded->Plausibility(0)->MessageMacro(), QStringLiteral("A is $A$"));
    EXPECT_TRUE(loaded->HasActivePlausi());
}

// Objects without a name of their own show a general one such as "Dependency", which gives way as
// soon as a name is set.
TEST_F(StructureRulesTest, NamesAndImagesOfDependenciesScannerAndMasks)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDependencyDefs>();
    auto* def = defs->AddClassToCollection<TYClass_FieldDependencyDef>();
    EXPECT_EQ(def->GetUserClassName(), QStringLiteral("Dependency"));
    def->SetName(QStringLiteral("Soil and colour"));
    EXPECT_EQ(def->GetUserClassName(), QStringLiteral("Soil and colour"));
    EXPECT_EQ(def->GetImageIndex(), 58);
    EXPECT_EQ(defs->GetImageIndex(), 58);
    EXPECT_EQ(def->FieldDependencies()->GetUserClassName(), QStringLiteral("Data fields"));
    EXPECT_EQ(def->FieldDependencies()->GetImageIndex(), 132);
    auto* first = def->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>();
    EXPECT_EQ(first->GetUserClassName(), QStringLiteral("Data field"));
    EXPECT_EQ(first->GetImageIndex(), 110);
    first->SetFieldName(QStringLiteral("SOIL"));
    def->FieldDependencies()->AddClassToCollection<TYClass_FieldDependency>()->SetFieldName(
        QStringLiteral("COLOUR"));
    // The list starts with a stale entry to show that GetFieldNames replaces its content instead
    // of appending. The names follow the order in which the fields were added.
    QStringList chain{QStringLiteral("stale")};
    def->GetFieldNames(chain);
    EXPECT_EQ(chain, (QStringList{QStringLiteral("SOIL"), QStringLiteral("COLOUR")}));
    auto loaded = StreamCopy(*defs);
    loaded->DependencyDef(0)->GetFieldNames(chain);
    EXPECT_EQ(chain, (QStringList{QStringLiteral("SOIL"), QStringLiteral("COLOUR")}));

    auto scan = TY_Quarvo::CreateRoot<TYClass_CodeScanConfig>();
    EXPECT_EQ(scan->GetUserClassName(), QStringLiteral("Code-scanner configuration"));
    scan->SetNewRecordSelectField(QStringLiteral("SAMPLE"));
    scan->SetNewRecordComplete(true);
    auto scanLoaded = StreamCopy(*scan);
    EXPECT_EQ(scanLoaded->NewRecordSelectField(), QStringLiteral("SAMPLE"));
    EXPECT_TRUE(scanLoaded->NewRecordComplete());
    // The formulas list of the scanner settings is there after loading although nothing was ever
    // put into it, so callers get a list and not null.
    ASSERT_NE(scanLoaded->Formulas(), nullptr);

    auto masks = TY_Quarvo::CreateRoot<TYClass_InputMasksRef>();
    EXPECT_EQ(masks->GetUserClassName(), QStringLiteral("Input forms"));
    EXPECT_EQ(masks->GetImageIndex(), 477);
    EXPECT_EQ(masks->Count(), 0);
}

// Stand-ins for the owners of later libraries, registered under their IDs.
class TestReport : public TY_Quarvo {
    QUARVO_CLASS(TestReport, TY_Quarvo)
};
// Takes the measurement data type interface as a second base, so a rule below it can find it by
// walking up its owners.
class TestDataType : public TY_Quarvo, public IQuarvoMeasurementDataType {
    QUARVO_CLASS(TestDataType, TY_Quarvo)
    QString MESPARAM_DATTYPE_GetFieldLongDisplay(const QString&) const override { return {}; }
    // Answers yes, so the refusal that the rules below this owner give in FRAME_CanEdit() cannot
    // stem from this answer.
    bool INFO_FrameCanEdit() const override { return true; }
};
QUARVO_CLASS_IMPL(TestReport)
QUARVO_CLASS_IMPL(TestDataType)

TYClass_Plausibility* AddRule(TYClass_Plausibilities& Rules, const char* Name, const char* Formula,
                              TPlausiType Type = pt_Error, bool Enabled = true)
{
    // The list holds the new rule; the returned pointer serves further settings and must not be
    // used after the list is gone or emptied.
    auto* p = Rules.AddClassToCollection<TYClass_Plausibility>();
    p->SetName(QString::fromUtf8(Name));
    p->SetFormula(QString::fromUtf8(Formula));
    p->SetPlausiType(Type);
    p->SetPlausiEnabled(Enabled);
    return p;
}

// Enabled errors and messages count as validation conditions, an enabled read-only rule counts
// only as a read-only condition, and a disabled rule counts as neither.
TEST_F(StructureRulesTest, ValidationAndReadOnlyConditionsCountEnabledRulesOfTheirTypes)
{
    const struct {
        TPlausiType Type;
        bool Enabled;
        bool Validation;
        bool ReadOnly;
    } cases[] = {
        {pt_Error, true, true, false},
        {pt_Message, true, true, false},
        {pt_RecordReadOnly, true, false, true},
        {pt_Error, false, false, false},
        {pt_RecordReadOnly, false, false, false},
    };
    // A new list for each case, so that its single rule alone decides both answers.
    for (const auto& c : cases) {
        auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
        AddRule(*rules, "R", "$A$ > 0", c.Type, c.Enabled);
        EXPECT_EQ(rules->HasValidationConditions(), c.Validation) << int(c.Type) << c.Enabled;
        EXPECT_EQ(rules->HasReadOnlyConditions(), c.ReadOnly) << int(c.Type) << c.Enabled;
    }
}

// A row reference is a variable of its own: $FE$ and $FE(-1)$ give two entries. The message adds
// none, since $fe$ repeats FE in another case and $%NOW$ does not appear in the list. The spelling
// met first is kept.
TEST_F(StructureRulesTest, MacroVariablesOfAllRulesWithRowReferences)
{
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    AddRule(*rules, "Rise", "$FE$ > $FE(-1)$")->SetMessageMacro(QStringLiteral("At $%NOW$: $fe$"));
    AddRule(*rules, "Acid", "$pH$<7");
    QStringList list;
    rules->CalcAllMacroVariables(list);
    EXPECT_EQ(list, (QStringList{"FE", "FE(-1)", "pH"}));
}

// Writes two awkward rules, looks at the raw bytes and reads them back. The name carries brackets
// like a section line, the formula quotes and a comma, the message a line break and backslashes.
TEST_F(StructureRulesTest, RulesFileRestoresTheRulesItWasWrittenFrom)
{
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    TYClass_Plausibility* first = AddRule(*rules, "Level [WL]", "$WL$ < 20 and $NAME$ HAS ('a,b')");
    first->SetMessageMacro(QStringLiteral("Too low:\r\n$WL$ at C:\\data\\new"));
    first->SetPlausiMode(pm_UnPlausible);
    // Texts the ini reading would trim or unquote come back as well.
    TYClass_Plausibility* second = AddRule(*rules, "Lock", "'done' = 'x'", pt_RecordReadOnly, false);
    // Leading and trailing blanks and an equals sign are what a plain "key=value" reading would
    // lose or misread.
    second->SetMessageMacro(QStringLiteral("  = is kept "));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rules.txt"));
    rules->ExportPlausis(file);
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    EXPECT_TRUE(text.startsWith("[PLAUSIBILITIES]\r\nCount=2\r\n")) << text.constData();
    // The line break is written as backslash and n, and a real backslash is doubled. Without the
    // doubling, the "\new" of the path would read back as a line break followed by "ew".
    EXPECT_TRUE(text.contains("Message1=Too low:\\n$WL$ at C:\\\\data\\\\new\r\n")) << text.constData();

    auto loaded = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    // This rule has to vanish: the import replaces the list, so two rules are expected afterwards
    // and not three.
    AddRule(*loaded, "replaced", "$X$ > 1");
    loaded->ImportPlausis(file);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(rules.get()));
    EXPECT_EQ(loaded->Plausibility(0)->MessageMacro(), first->MessageMacro());
}

// Reads a stored file, then exports the same rules over a copy of it and compares the bytes, so
// any change to the written form, even in spacing or key order, shows here.
TEST_F(StructureRulesTest, CheckedInRulesFileReadsAndWritesBackUnchanged)
{
    const QString source = QStringLiteral(QUARVO_TESTDATA "/plausibilities-two.txt");
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    rules->ImportPlausis(source);
    ASSERT_EQ(rules->Count(), 2);
    const TYClass_Plausibility* level = rules->Plausibility(0);
    EXPECT_EQ(level->Name(), QStringLiteral("Level [WL]"));
    EXPECT_EQ(level->Formula(), QStringLiteral("$WL$ < 20 and $NAME$ HAS ('a,b')"));
    EXPECT_EQ(level->MessageMacro(), QStringLiteral("Too low:\r\n$WL$ at C:\\data"));
    EXPECT_EQ(level->PlausiMode(), pm_UnPlausible);
    EXPECT_TRUE(level->PlausiEnabled());
    EXPECT_EQ(rules->Plausibility(1)->PlausiType(), pt_RecordReadOnly);
    EXPECT_FALSE(rules->Plausibility(1)->PlausiEnabled());

    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("rules.txt"));
    // The export goes over an existing copy, not a new file, since only then can it show that text
    // outside the section is left alone.
    ASSERT_TRUE(QFile::copy(source, copy));
    // A copied file can take over the read-only mode of its source, and the export could then not
    // write to it.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    rules->ExportPlausis(copy);
    QFile a(source), b(copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), a.readAll()) << "the comment line stays, the section is written as read";
}

// A refused file must leave the list as it was, so the import may not touch the present rules
// before the whole file has been read and accepted.
TEST_F(StructureRulesTest, DamagedRulesFileChangesNoRule)
{
    // In order: no section, no count, a count that is no number, a negative one, one far beyond
    // the rules present, a second rule without a formula, and values out of range for type, mode
    // and enabled. The sixth text has a good first rule, so it catches an import that fails
    // halfway through.
    const char* damaged[] = {
        "[OTHER]\r\nCount=0\r\n",
        "[PLAUSIBILITIES]\r\nName1=A\r\nFormula1=$A$>0\r\n",
        "[PLAUSIBILITIES]\r\nCount=x\r\n",
        "[PLAUSIBILITIES]\r\nCount=-1\r\n",
        "[PLAUSIBILITIES]\r\nCount=2000000000\r\nName1=A\r\nFormula1=$A$>0\r\n",
        "[PLAUSIBILITIES]\r\nCount=2\r\nName1=A\r\nFormula1=$A$>0\r\nName2=B\r\nMessage2=m\r\n",
        "[PLAUSIBILITIES]\r\nCount=1\r\nName1=A\r\nFormula1=$A$>0\r\nType1=3\r\n",
        "[PLAUSIBILITIES]\r\nCount=1\r\nName1=A\r\nFormula1=$A$>0\r\nMode1=one\r\n",
        "[PLAUSIBILITIES]\r\nCount=1\r\nName1=A\r\nFormula1=$A$>0\r\nEnabled1=2\r\n",
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rules.txt"));
    for (const char* text : damaged) {
        QFile out(file);
        // Truncate matters because the same file is used for all texts: a shorter one would
        // otherwise keep the tail of a longer one before it.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
        AddRule(*rules, "Kept", "$K$ > 0");
        try {
            rules->ImportPlausis(file);
            // Reached only when the import accepted the text. It records the failure and lets the
            // loop go on to the remaining texts.
            ADD_FAILURE() << "no error for: " << text;
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 5811) << text;
        }
        ASSERT_EQ(rules->Count(), 1) << text;
        EXPECT_EQ(rules->Plausibility(0)->Name(), QStringLiteral("Kept")) << text;
    }
    // A missing file has no section either.
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    EXPECT_THROW(rules->ImportPlausis(dir.filePath(QStringLiteral("missing.txt"))), EQuarvoError);
}

// A rule answers differently depending on its owner. The same kind of list is placed below a
// report, below a data type and, for comparison, below nothing.
TEST_F(StructureRulesTest, RulesOfReportsAndDataTypes)
{
    // TestReport has no members of its own; its registration under this ID is what sets it apart
    // as a report.
    RegisterQuarvoClass<TestReport>(249);
    RegisterQuarvoClass<TestDataType>(578);
    auto report = TY_Quarvo::CreateRoot<TestReport>();
    auto* reportRules = report->Insert(TY_Quarvo::Create<TYClass_Plausibilities>());
    // The parent link is set by hand after the insertion, so that the questions below can climb
    // from the rule through its list to the owner.
    reportRules->ParentQuarvo = report.get();
    TYClass_Plausibility* reportRule = AddRule(*reportRules, "R", "$A$ > 0");
    auto dataType = TY_Quarvo::CreateRoot<TestDataType>();
    auto* typeRules = dataType->Insert(TY_Quarvo::Create<TYClass_Plausibilities>());
    typeRules->ParentQuarvo = dataType.get();
    TYClass_Plausibility* typeRule = AddRule(*typeRules, "T", "$A$ > 0");
    auto plain = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    TYClass_Plausibility* plainRule = AddRule(*plain, "P", "$A$ > 0");

    EXPECT_TRUE(reportRule->IsReportPlausibility());
    EXPECT_FALSE(reportRule->IsDataType());
    EXPECT_TRUE(typeRule->IsDataType());
    EXPECT_FALSE(typeRule->IsReportPlausibility());
    EXPECT_EQ(&reportRule->GetFrameClass(nullptr), &TYFrame_PlausibilityReport::QClass);
    EXPECT_EQ(&typeRule->GetFrameClass(nullptr), &TYClass_Plausibility::QClass);
    EXPECT_EQ(&plainRule->GetFrameClass(nullptr), &TYClass_Plausibility::QClass);
    // The cast is needed because the interface is the second base: its address inside the object
    // differs from that of the object itself.
    EXPECT_EQ(FindMeasurementDataTypeAbove(typeRule),
              static_cast<IQuarvoMeasurementDataType*>(dataType.get()));
    EXPECT_EQ(FindMeasurementDataTypeAbove(plainRule), nullptr);
    // Without the program's configuration there is no system editing.
    EXPECT_FALSE(typeRule->FRAME_CanEdit());
    EXPECT_FALSE(plainRule->FRAME_CanEdit());
}

// SOIL and ROCK name the same dictionary in different case, and DEPTH has none. Together they test
// that a file is listed once and that a field without a dictionary adds nothing.
TEST_F(StructureRulesTest, FormulaQuestionsAndTheFilesTheirDictionariesNeed)
{
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    TYClass_FieldDefs* fields = structure->GetFieldDefs();
    fields->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 10, 0)
        ->SetField_Dic(QStringLiteral("SOILS"));
    fields->AddField(QStringLiteral("COLOUR"), QStringLiteral("C"), 10, 0)
        ->SetField_Dic(QStringLiteral("COLOURS"));
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("ROCK"), QStringLiteral("C"), 10, 0)
        ->SetField_Dic(QStringLiteral("soils"));
    TYClass_CalcFormulas* formulas = structure->GetCalcFormulas();
    EXPECT_FALSE(formulas->HasActiveFormulas());
    auto* f = formulas->AddClassToCollection<TYClass_CalcFormula>();
    f->SetFormula(QStringLiteral("$DEPTH$ * 2"));
    f->SetCondition(QStringLiteral("$SOIL$ = 'S'"));
    f->SetDestination(QStringLiteral("COLOUR"));
    auto* g = formulas->AddClassToCollection<TYClass_CalcFormula>();
    g->SetFormula(QStringLiteral("$ROCK$"));
    g->SetDestination(QStringLiteral("DEPTH"));
    g->SetActive(true);
    EXPECT_TRUE(formulas->HasActiveFormulas());
    EXPECT_TRUE(formulas->HasDestinationActive(QStringLiteral("depth")));
    EXPECT_FALSE(formulas->HasDestinationActive(QStringLiteral("COLOUR"))) << "its formula is inactive";
    // Existing entries stay, unlike with GetFieldNames. The first formula brings SOILS through its
    // condition and COLOURS through its destination although it is inactive; the second reaches
    // "soils" through ROCK, which is already listed.
    QStringList files{QStringLiteral("KEPT.YSD")};
    formulas->GetRequiredFileNamesInstall(files);
    EXPECT_EQ(files, (QStringList{"KEPT.YSD", "SOILS.YSD", "COLOURS.YSD"}));
}

TEST_F(StructureRulesTest, FormulaListsByCalculationOptions)
{
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    // The null entry has to disappear: SelectFormulas clears the given list before it fills it.
    std::vector<TYClass_CalcFormulas*> lists{nullptr};
    structure->SelectFormulas(0, lists);
    EXPECT_TRUE(lists.empty()) << "lists without formulas are left out";
    structure->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
    structure->LocVarFormulasNeeded()->AddClassToCollection<TYClass_CalcFormula>();
    structure->GetCodeScanConfig()->Formulas()->AddClassToCollection<TYClass_CalcFormula>();
    // This option does not choose a list by itself, so the usual two come back, the table's own
    // formulas first. The scanner's formulas are left out although they are not empty.
    structure->SelectFormulas(FormulaCalculationOption(trecfcopt_EmptyValuesToZero), lists);
    EXPECT_EQ(lists, (std::vector<TYClass_CalcFormulas*>{structure->GetCalcFormulas(),
                                                         structure->LocVarFormulas()}));
    // The scanner option turns the choice round: its formulas alone are returned, without the two
    // usual lists.
    structure->SelectFormulas(FormulaCalculationOption(trecfcopt_ObjectCodeScanRecord), lists);
    EXPECT_EQ(lists, (std::vector<TYClass_CalcFormulas*>{structure->GetCodeScanConfig()->Formulas()}));
}

// The state decides what is shown: a text left in CalculationResult stays hidden until the state
// says that the formula was calculated.
TEST_F(StructureRulesTest, CalculationResultShowsTheLastRun)
{
    auto f = TY_Quarvo::CreateRoot<TYClass_CalcFormula>();
    f->CalculationResult = QStringLiteral("stale");
    EXPECT_EQ(f->GetUICalculationResult(), QString()) << "not calculated";
    f->CalculationState = cfrs_Calculated;
    f->CalculationResult = QStringLiteral("6");
    EXPECT_EQ(f->GetUICalculationResult(), QStringLiteral("6"));
    EXPECT_FALSE(f->FRAME_CanEdit()) << "no measurement data type above";
}

}  // namespace
