// The states of import records: colours and hints of preview cells, the
// explanations of records that are not written, and the state columns.
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"

#include <gtest/gtest.h>

namespace {

class ImportRecordStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        Info = TY_Quarvo::CreateRoot<TYClass_YMesImportRecordInfo>();
    }
    QString T(quint16 AID) const { return Texts.LookupResString(AID); }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_YMesImportRecordInfo> Info;
};

TEST_F(ImportRecordStates, CellColoursFollowTheValueStates)
{
    struct Case {
        const char* name;
        bool linked;
        int valid;  // -1: no value info
        int update;
        TYMesImportColor background, text;
    };
    const TYMesImportColor grey = YMesImportSystemGrayText;
    const Case cases[] = {
        {"linked without value info", true, -1, 0, 0xA6C26B, 0x000000},
        {"not linked without value info", false, -1, 0, 0xFFFFFF, grey},
        {"kept", true, ymivs_IsValid, ymius_Keep, 0xD7E4BC, 0x000000},
        {"updated", true, ymivs_IsValid, ymius_Update, 0xB2A1C7, 0x000000},
        {"ignored", true, ymivs_IsValid, ymius_NoUpdate, 0xB2A1C7, 0x000000},
        {"calculated", true, ymivs_IsValid, ymius_Calculate, 0x95B3D7, 0x000000},
        {"invalid", true, ymivs_IsInValid, ymius_New, 0xC0504D, 0xFFFFFF},
        {"empty required", true, ymivs_IsInValidEmpty, ymius_New, 0xD99795, 0xFFFFFF},
        {"empty required, not linked", false, ymivs_IsInValidEmpty, ymius_WithoutParameter, 0xD99795, grey},
        {"invalid, not linked", false, ymivs_IsInValid, ymius_WithoutParameter, 0xFFFFFF, grey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info->GetValueInfos()->FreeAll();
        if (c.valid >= 0) {
            Info->AddValidInfo(9, TYMesImportValueValidState(c.valid), QStringLiteral("bad"));
            Info->AddUpdateInfo(9, TYMesImportValueUpdateState(c.update));
        }
        TYMesImportColor background = 1, text = 1;
        GetCellDrawInfo(Info.get(), 9, c.linked, background, text);
        EXPECT_EQ(background, c.background);
        EXPECT_EQ(text, c.text);
    }
    // One value info per field, whatever sets it.
    EXPECT_EQ(Info->GetValueInfos()->Count(), 1);
}

TEST_F(ImportRecordStates, HintsAndTheValidationOfTheTables)
{
    IQuarvoImportRecordInfo& tables = *Info;
    tables.SetValueInvalid(8, true, QStringLiteral("required"));
    EXPECT_EQ(GetCellHint(Info->FindValueInfo(8)), QStringLiteral("required"));
    EXPECT_TRUE(Info->HasValidState(ymivs_IsInValidEmpty));
    EXPECT_FALSE(tables.ImportStateNewOrUpdate());
    Info->SetRecordState(ymirs_UpdateImport);
    EXPECT_TRUE(tables.ImportStateNewOrUpdate());

    TYClass_YMesImportRecordValueInfo* v = Info->AddUpdateInfo(9, ymius_Update);
    v->SetOldValue(QStringLiteral("1.5"));
    EXPECT_EQ(GetCellHint(v), GetResStringFmt(8909, {QStringLiteral("1.5")}));
    v->SetUpdateState(ymius_NoUpdate);
    EXPECT_EQ(GetCellHint(v), GetResStringFmt(8915, {QStringLiteral("1.5"), T(8900)}));
    v->SetUpdateState(ymius_Calculate);
    EXPECT_EQ(GetCellHint(v), T(7057));
    v->SetUpdateState(ymius_Keep);
    EXPECT_EQ(GetCellHint(v), QString());
    EXPECT_EQ(GetCellHint(nullptr), QString());

    TYMesImportValueValidState valid;
    TYMesImportValueUpdateState update;
    Info->GetFieldStates(10, false, valid, update);
    EXPECT_EQ((std::pair{valid, update}), (std::pair{ymivs_IsValid, ymius_WithoutParameter}));
    Info->GetFieldStates(8, false, valid, update);
    EXPECT_EQ((std::pair{valid, update}), (std::pair{ymivs_IsInValidEmpty, ymius_New}));
}

TEST_F(ImportRecordStates, RecordsThatAreNotWrittenExplainThemselves)
{
    struct Case {
        TYMesImportRecordState state;
        bool updateRecords, genData;
        QString text;
    };
    Info->SetPlausiMessage(QStringLiteral("PH > 14"));
    Info->SetNeedINVZBEG(true);
    Info->SetNeedINVZNAME(true);
    const QString n = QStringLiteral("\n");
    const Case cases[] = {
        {ymirs_WithoutMesParamLink, false, false, T(8939)},
        {ymirs_WithoutMesPointLink, false, false, T(8904)},
        {ymirs_WithoutMesPointLink, false, true, T(6035)},
        {ymirs_WithoutData, false, false, T(8940)},
        {ymirs_UpdateIgnore, true, false, T(8905) + n + GetResStringFmt(8906, {T(8902)})},
        {ymirs_NewIgnore, false, false, GetResStringFmt(8908, {T(8898)})},
        {ymirs_NewIgnore, true, false, T(8907) + n + GetResStringFmt(8908, {T(8898)})},
        {ymirs_NotPlausible, false, false, QStringLiteral("PH > 14")},
        {ymirs_NewImport, false, false, QString()},
        {ymirs_UpdateImport, true, false, QString()},
        {ymirs_WithoutSampleData, false, false,
         T(3639) + n + QStringLiteral("#INVZBEG") + n + QStringLiteral("#INVNAME")},
        {ymirs_ErrorInSampleData, false, false, T(8982)},
        {ymirs_ExistingSampleData, false, false, T(8981)},
    };
    for (const Case& c : cases) {
        Info->SetRecordState(c.state);
        EXPECT_EQ(GetRecordStateText(*Info, c.updateRecords, c.genData), c.text) << int(c.state);
    }
}

TEST_F(ImportRecordStates, StateColumnsOfARecord)
{
    struct Case {
        const char* name;
        TYMesImportRecordState state;
        TRecordState tableState;
        int valid;   // a value info of field 8 with this state, -1 none
        int update;  // the update state of field 9, -1 none
        qint32 write;
        std::optional<qint32> value, changed;
    };
    const Case cases[] = {
        {"new", ymirs_NewImport, trst_new, -1, -1, 1, 0, {}},
        {"updated, a value replaced", ymirs_UpdateImport, trst_update, -1, ymius_Update, 2, 0, 1},
        {"updated, a value ignored", ymirs_UpdateImport, trst_update, -1, ymius_NoUpdate, 2, 0, 2},
        {"update without change", ymirs_UpdateImport, trst_read, -1, ymius_NoUpdate, 3, {}, {}},
        {"not plausible", ymirs_NotPlausible, trst_new, -1, -1, 4, 1, {}},
        {"invalid value", ymirs_NewImport, trst_new, ymivs_IsInValid, -1, 1, 1, {}},
        {"missing value", ymirs_NewImport, trst_new, ymivs_IsInValidEmpty, -1, 1, 2, {}},
        {"not linked", ymirs_WithoutMesPointLink, trst_new, -1, ymius_NoUpdate, 4, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = TY_Quarvo::CreateRoot<TYClass_YMesImportRecordInfo>();
        info->SetRecordState(c.state);
        if (c.valid >= 0) info->AddValidInfo(8, TYMesImportValueValidState(c.valid), QString());
        if (c.update >= 0) info->AddUpdateInfo(9, TYMesImportValueUpdateState(c.update));
        const TYMesImportStateColumns columns = YMesImportStateColumnsOf(*info, c.tableState);
        EXPECT_EQ(columns.WriteState, c.write);
        EXPECT_EQ(columns.ValueState, c.value);
        EXPECT_EQ(columns.UpdateState, c.changed);
    }
    EXPECT_EQ(std::size(YMesImportRecStateFilters), 9u);
    EXPECT_EQ(YMesImportRecStateFilters[8].LongText, 8924);
}

}  // namespace
