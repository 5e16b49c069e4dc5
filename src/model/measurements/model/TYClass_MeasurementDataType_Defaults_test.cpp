// The default-values text of the measurement editor on a record held in a
// map of texts and day numbers.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/IQuarvoRecord.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QMap>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Texts, integers and reals share one map as text, dates and times use the other as day numbers.
// An index that was not written reads as an empty text or as 0, so a test can tell an untouched
// field by looking into the maps directly.
class MapRecord : public IQuarvoRecord {
public:
    QMap<int, QString> Texts;
    QMap<int, double> Days;
    void AddRecordValue(int I, const QString& V) override { Texts[I] = V; }
    void AddRecordValueInt(int I, qint32 V) override { Texts[I] = QString::number(V); }
    void AddRecordValueDateTime(int I, double V) override { Days[I] = V; }
    void AddRecordValueDate(int I, double V) override { Days[I] = V; }
    void AddRecordValueReal(int I, double V) override { Texts[I] = QString::number(V); }
    void SetValue(int I, const QString& V) override { Texts[I] = V; }
    void SetValueInt(int I, qint32 V) override { Texts[I] = QString::number(V); }
    void SetValueReal(int I, double V, int) override { Texts[I] = QString::number(V); }
    void SetValueReal(int I, double V) override { Texts[I] = QString::number(V); }
    void SetValueTimeStamp(int I, double V) override { Days[I] = V; }
    void SetValueTimeStamp(int D, int T, double V) override
    {
        // The whole day and the fraction go to separate fields: 100.25 is stored as 100 and 0.25.
        // The reading counterpart adds them up again, which gives back the same moment.
        Days[D] = std::floor(V);
        Days[T] = V - std::floor(V);
    }
    void SetValueDate(int I, double V) override { Days[I] = V; }
    QString GetValue(int I) const override { return Texts.value(I); }
    qint32 GetValueInt(int I) const override { return Texts.value(I).toInt(); }
    double GetValueReal(int I, bool& Ok) const override { return Texts.value(I).toDouble(&Ok); }
    double GetValueReal(int I) const override { return Texts.value(I).toDouble(); }
    // The record knows positions but no field names, so access by name yields fixed answers; the
    // tested methods must work by index.
    double GetValueReal(const QString&) const override { return 0; }
    double GetValueTimeStamp(int I) const override { return Days.value(I); }
    double GetValueTimeStamp(int D, int T) const override { return Days.value(D) + Days.value(T); }
    double GetValueDate(int I) const override { return Days.value(I); }
    // Looks at the texts alone, so a field that holds just a date counts as empty here.
    bool GetValueEmpty(int I) const override { return Texts.value(I).isEmpty(); }
    bool GetValueEmpty(const QString&) const override { return true; }
    int GetRecordIndex_Intf() const override { return 0; }
    int FindFieldIndex(const QString&) const override { return -1; }
    bool CompareRecordValues_Intf(const IQuarvoRecord*, int, int) const override { return false; }
};

class MeasurementDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registrations run before the first CreateRoot of the fixture; new classes used by
        // these tests belong in this block.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        DT = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        DT->SetDescriptor(QStringLiteral("W01"));
        // The two parameters take the record indexes 8 and 9 in the order they are added, and the
        // tests below address them by these numbers. Another parameter ahead of them would shift
        // both.
        auto* g = DT->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->ParamDefs()
            ->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2)
            ->SetField_Unit(QStringLiteral("-"));
        g->ParamDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0);
        // The fields were added to the group directly, past the data type, so its name index has
        // to be told.
        DT->MESPARAM_Changed();
    }
    QuarvoPtr<TYClass_MeasurementDataType> DT;
};

TEST_F(MeasurementDefaults, TextRoundTripKeepsEqualsSignsOfTexts)
{
    MapRecord r;
    r.Texts[3] = QStringLiteral("S1");
    double date = 0, time = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, date) && TryEncodeTime(14, 30, 0, 0, time));
    // Index 3 is the name, 4 the date and 5 the time. The moment has no seconds because the text
    // holds hours and minutes only; with seconds the comparison after reading back would fail.
    r.SetValueTimeStamp(4, 5, date + time);
    r.Texts[8] = QStringLiteral("7.5");
    r.Texts[9] = QStringLiteral("a=b");
    QStringList text;
    DT->EDIT_GetDefaultRecordText(&r, text);
    // The numeric PH carries its unit "-" after a second equals sign, the text NOTE does not. That
    // difference lets the reader cut "7.5=-" to "7.5" and still keep "a=b" whole.
    EXPECT_EQ(text, (QStringList{"[MESDEFAULTS]", "[W01]", "SMPNAME=S1", "SMPDATE=05.03.2024",
                                 "SMPTIME=14:30", "PH=7.5=-", "NOTE=a=b"}));

    MapRecord back;
    // Two lines are added that must have no effect: a name no field has, and a standard field,
    // which the reader passes over because its index lies below the parameters.
    DT->EDIT_SetDefaultRecordText(&back, text + QStringList{"UNKNOWN=1", "SMPID=99"});
    EXPECT_EQ(back.Texts.value(3), QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(back.GetValueTimeStamp(4, 5), date + time);
    EXPECT_EQ(back.Texts.value(8), QStringLiteral("7.5"));
    EXPECT_EQ(back.Texts.value(9), QStringLiteral("a=b"));
    EXPECT_FALSE(back.Texts.contains(2));  // a standard field is never written from a line
    // Nothing without a record.
    DT->EDIT_GetDefaultRecordText(nullptr, text);
    // The seven lines of the first call are still there: a null record neither appends to the list
    // nor clears it.
    EXPECT_EQ(text.size(), 7);
}

TEST_F(MeasurementDefaults, ANewRecordTakesTheDefaultsExceptWhereTheLastValueIsKept)
{
    // PH gets the default 7 while NOTE has none, so the first call must replace the 5 with 7 and
    // empty the old note.
    DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetField_Def(QStringLiteral("7"));
    MapRecord r;
    r.Texts[8] = QStringLiteral("5");
    r.Texts[9] = QStringLiteral("old note");
    DT->EDIT_SetRecordDefaults(&r);
    EXPECT_EQ(r.Texts.value(8), QStringLiteral("7"));
    EXPECT_EQ(r.Texts.value(9), QString());
    // A parameter that keeps the last value is left as it is.
    DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"))->SetMesParamLastValueDefault(true);
    // The same old value is set again, so a result of 5 shows that the field was skipped and not
    // given its default 7.
    r.Texts[8] = QStringLiteral("5");
    DT->EDIT_SetRecordDefaults(&r);
    EXPECT_EQ(r.Texts.value(8), QStringLiteral("5"));
    // Passes when the call returns without touching the null record.
    DT->EDIT_SetRecordDefaults(nullptr);
}

}  // namespace
