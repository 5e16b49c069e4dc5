/*
 * Checks the dictionary export and the copying of local registration options without a real
 * database. A small two-language dictionary is built once per test and either turned into a sign
 * table, whose packed fields are unpacked bit by bit, or sent through the full export. There a
 * recording target stands in for the database and notes each call as text, so that order, row
 * counts and rollback can be compared as plain string lists.
 */
#include "model/dictionaries/TYClass_DictionaryExport.h"

#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

namespace {

using namespace DictionariesTest;

// Records what the export asks of the database; fails on request.
class TRecordingExportTarget : public IQuarvoDictionaryExportTarget {
public:
    void CheckOrCreateTable(const QString& TableName, const TYClass_Table& Structure) override
    {
        Calls << QStringLiteral("ddl ") + TableName;
        Q_UNUSED(Structure);
    }
    void BeginTransaction() override { Calls << QStringLiteral("begin"); }
    void Commit() override { Calls << QStringLiteral("commit"); }
    void Rollback() override { Calls << QStringLiteral("rollback"); }
    void DeleteTableData(const QString& TableName) override
    {
        Calls << QStringLiteral("delete ") + TableName;
    }
    void InsertTableData(const QString& TableName, const TYClass_Table& Rows) override
    {
        // The row count goes into the text, so "insert SAMPLE 3" checks the target table and the
        // number of rows at once.
        Calls << QStringLiteral("insert %1 %2").arg(TableName).arg(Rows.GetRecordCount());
        // Thrown after the call is noted, so a failing insert still appears in Calls and whatever
        // the exporter does next follows it.
        if (TableName == FailOn) throw EQuarvoError::CreateStr(QStringLiteral("insert failed"));
    }
    QStringList Calls;
    // Name of the table whose insert throws; the other calls do not look at it.
    QString FailOn;
};

// Supplies the shared sample dictionary and a lookup of fields by name, so that the tests need not
// count columns inside a language block.
class DictionaryExportTest : public TDictionaryFixture {
protected:
    // Language 1 with a further language 5: "mS" with both, "fS" with 1 only.
    static QuarvoPtr<TYClass_Dictionary> Sample()
    {
        auto dic = Make({{"mS", "Mittelsand", "mS"}, {"fS", "Feinsand"}});
        dic->Description()->SetDescriptor(QStringLiteral("SAMPLE"));
        TYClass_DictionaryCode* ms = dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false);
        TYClass_DictionaryCodeDef* def = ms->DefaultCodeDef();
        // These numbers differ where they share a packed field, so that a value landing in the
        // wrong bits shows up in the sign table test.
        def->Sign()->SetSign1(12);
        def->Sign()->SetSign2(3);
        def->Sign()->SetIntensity(7);
        def->Graphic()->SetGraphicType(2);
        def->Graphic()->SetLineStyle(1);
        def->Graphic()->SetDrawOrder(5);
        def->Graphic()->SetTextAlign(2);
        def->Graphic()->SetSymbolNumber(7);
        ms->SetCodeGroupOptions(4);
        // Only "mS" gets language 5. This one definition is enough to give the sign table a second
        // block, while "fS" shows what a row without it looks like.
        ms->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(QStringLiteral("medium sand"));
        auto* p = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        p->SetParamName(QStringLiteral("$TRMINUS"));
        p->ParamDefs()->LanguageCodeDefNeeded(1)->SetNorm(QStringLiteral(" "));
        dic->REFRESH_CodesRuntimes();
        return dic;
    }
    static int Field(const TYClass_Table& T, const char* Name)
    {
        return T.FindFieldIndex(QString::fromLatin1(Name));
    }
};

TEST_F(DictionaryExportTest, SignTableKeepsTheOldSignLayout)
{
    auto dic = Sample();
    auto signs = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_DictionaryExport::BuildSignTable(*dic, *signs);
    QStringList names;
    for (int i = 0; i < signs->FieldDefs()->Count(); ++i)
        names << signs->FieldDefs()->Field(i)->Field_Name();
    // One code field and nine fields for each of the two languages: 1 + 2 * 9 = 19. The block of
    // language 5 therefore starts at index 10.
    EXPECT_EQ(names.size(), 19);
    EXPECT_EQ(names.first(), QStringLiteral("SIGNCODE"));
    EXPECT_EQ(names.mid(1, 9).join(QLatin1Char(',')),
              QStringLiteral("L1_OPT1,L1_OPT2,L1_OPT3,L1_REPL,L1_SNO,L1_FCOL,L1_BCOL,L1_PROZ,L1_FORMEL"));
    EXPECT_EQ(names.at(10), QStringLiteral("L5_OPT1"));
    // An assertion rather than an expectation, since the records 0 to 2 are read below. "fS" comes
    // first although the sample lists "mS" first.
    ASSERT_EQ(signs->GetRecordCount(), 3);  // fS, mS, the parameter

    const TYClass_Record* ms = signs->GetRecord(1);
    EXPECT_EQ(ms->GetValue(0), QStringLiteral("mS"));
    // Sign2 sits in the upper 16 bits and Sign1 in the lower: 3 * 65536 + 12 = 196620.
    EXPECT_EQ(ms->GetValueInt(Field(*signs, "L1_SNO")), 196620);
    // Read as unsigned, so that the shift by 24 fills with zeros even when the top byte would make
    // the value negative. From the low end the bits hold graphic type (8), line style (8), draw
    // order (3) and text align (3); the symbol number starts at bit 24.
    const quint32 opt2 = quint32(ms->GetValueInt(Field(*signs, "L1_OPT2")));
    EXPECT_EQ(opt2 & 0xFF, 2u);
    EXPECT_EQ((opt2 >> 8) & 0xFF, 1u);
    EXPECT_EQ((opt2 >> 16) & 7, 5u);
    EXPECT_EQ((opt2 >> 19) & 7, 2u);
    EXPECT_EQ(opt2 >> 24, 7u);
    // Without a symbol-log group the low byte of OPT1 is the intensity.
    EXPECT_EQ(ms->GetValueInt(Field(*signs, "L1_OPT1")) & 0xFF, 7);
    EXPECT_EQ(ms->GetValueInt(Field(*signs, "L1_OPT3")), 4);
    EXPECT_EQ(ms->GetValue(Field(*signs, "L1_REPL")), QStringLiteral("mS"));
    EXPECT_EQ(ms->GetValueInt(Field(*signs, "L5_OPT3")), 0);  // the group belongs to the default block
    // fS has no definition of language 5: its block stays empty.
    EXPECT_TRUE(signs->GetRecord(0)->GetValue(Field(*signs, "L5_SNO")).isEmpty());
    const TYClass_Record* param = signs->GetRecord(2);
    EXPECT_EQ(param->GetValue(0), QStringLiteral("$TRMINUS"));
    // The norm of the parameter is a single blank; the stored text carries an apostrophe behind
    // it.
    EXPECT_EQ(param->GetValue(Field(*signs, "L1_REPL")), QStringLiteral(" '"));
    EXPECT_TRUE(param->GetValue(Field(*signs, "L1_SNO")).isEmpty());

    // Values beyond three bits are stored as 0; symbol-log groups sit above 15.
    auto* def = dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false)->DefaultCodeDef();
    // 9 is binary 1001. Cutting it to three bits would give 1, a valid but different order, so the
    // test insists on 0.
    def->Graphic()->SetDrawOrder(9);
    EXPECT_EQ((TYClass_DictionaryExport::SignOpt2(*def) >> 16) & 7, 0u);
    auto* code = dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false);
    // Group 3 is stored as 15 + 3 = 18 in place of the intensity, but only for the default
    // language; the other call still yields the intensity 7.
    code->SetSymbolLogGroup(3);
    EXPECT_EQ(TYClass_DictionaryExport::SignOpt1(*code, *def, true) & 0xFF, 18u);
    EXPECT_EQ(TYClass_DictionaryExport::SignOpt1(*code, *def, false) & 0xFF, 7u);
}

TEST_F(DictionaryExportTest, ExportWritesBothTablesInOneTransaction)
{
    auto dic = Sample();
    auto exporterPtr = TY_Quarvo::CreateRoot<TYClass_DictionaryExport>();
    TYClass_DictionaryExport& exporter = *exporterPtr;
    TRecordingExportTarget target;
    EXPECT_EQ(exporter.ExportDictionaryToDatabase(*dic, target), TDictionaryExportResult::Exported);
    // Both structures are made sure of before "begin", and a single "commit" follows the second
    // insert, so the two tables change together.
    EXPECT_EQ(target.Calls,
              (QStringList{"ddl SAMPLE", "ddl SAMPLE_SIGN", "begin", "delete SAMPLE", "insert SAMPLE 3",
                           "delete SAMPLE_SIGN", "insert SAMPLE_SIGN 3", "commit"}));

    // A failing sign table leaves the code table as it was too.
    TRecordingExportTarget failing;
    failing.FailOn = QStringLiteral("SAMPLE_SIGN");
    // The error must reach the caller as well: the exporter rolls back and lets the exception
    // through.
    EXPECT_THROW(exporter.ExportDictionaryToDatabase(*dic, failing), EQuarvoError);
    EXPECT_EQ(failing.Calls.last(), QStringLiteral("rollback"));
    EXPECT_FALSE(failing.Calls.contains(QStringLiteral("commit")));

    RecordingActionWindow window;
    // The window is a local object behind a global pointer, so the pointer is cleared again before
    // the test ends. The checks in between do not stop the test on a mismatch, which lets that
    // line run.
    SetQuarvoActionWindow(&window);
    window.Cancelled = true;
    TRecordingExportTarget cancelled;
    EXPECT_EQ(exporter.ExportDictionaryToDatabase(*dic, cancelled), TDictionaryExportResult::Cancelled);
    EXPECT_TRUE(cancelled.Calls.isEmpty());
    SetQuarvoActionWindow(nullptr);

    // The descriptor becomes the table name. The semicolon and the blanks are outside the
    // permitted characters, so the export must throw before its first call to the target.
    dic->Description()->SetDescriptor(QStringLiteral("X; DROP TABLE Y"));
    TRecordingExportTarget unsafe;
    EXPECT_THROW(exporter.ExportDictionaryToDatabase(*dic, unsafe), EQuarvoError);
    EXPECT_TRUE(unsafe.Calls.isEmpty());
}

TEST_F(DictionaryExportTest, LocalOptionsAreCopiedFromTheRegistration)
{
    auto reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    reg->AddRegistrationItem(QStringLiteral("A"), QStringLiteral("Alpha"), QString(), 0, 1, QString())
        ->DictionaryRegistrationItemLocal()
        ->DRIL_LinkInfo()
        ->SetLinkInfoBaseURL(QStringLiteral("https://a.example/"));
    reg->AddRegistrationItem(QStringLiteral("B"), QStringLiteral("Beta"), QString(), 0, 1, QString());
    auto locals = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItemLocals>();
    // Passing the registration keeps the test independent of the global one, which is the default.
    locals->SetFromGlobalDicReg(reg.get());
    // Item "B" has no link set, yet it must be copied too; the copies keep the order of
    // registration.
    ASSERT_EQ(locals->Count(), 2);
    const auto* first = locals->At<TYClass_DictionaryRegistrationItemLocal>(0);
    EXPECT_EQ(first->DRIL_LinkInfo()->LinkInfoBaseURL(), QStringLiteral("https://a.example/"));
    EXPECT_EQ(first->GetUserClassName(), QStringLiteral("Alpha"));
}

}  // namespace
