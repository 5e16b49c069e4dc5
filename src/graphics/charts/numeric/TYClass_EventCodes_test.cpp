// The lists an event's editor offers: the data types of the frame's
// database, the fields of the event's data type and the codes of a field's
// dictionary, over stand-ins of the object frame and of the database's
// measurement and dictionary services.
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include "core/TY_ValueLists.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/document/element/IQuarvoObjectFrame.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

namespace {

#define FrameStandIn_ITEMS(X) X(COLLECTION, TY_Quarvo, "Items")
// A frame that knows nothing but its database. It is also a TY_Quarvo with items, so events can be
// placed below it and find the database through their owners.
class FrameStandIn : public TY_Quarvo, public IQuarvoObjectFrame {
    QUARVO_CLASS(FrameStandIn, TY_Quarvo)
    QUARVO_ITEMS(FrameStandIn)
public:
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
    // Hands out whatever the public pointer holds at the moment, so a test can take the database
    // away by setting it to null.
    TYClass_Database* DATA_GetDatabase() const override { return Database; }
    TYClass_YQFrameQuery* DATA_GetFrameQuery() const override { return nullptr; }
    QString DATA_GetProjectID() const override { return QString(); }
    QString DATA_GetFirstObjectIdent() const override { return QString(); }
    void DATA_AddObjectIDs(QStringList&) const override {}
    QString DATA_GetSelectedObjectINVID() const override { return QString(); }
    qint32 DATA_GetObjectCount() const override { return 0; }
    // Leaves the caller's output arguments as they are.
    void DATA_GetFrameObjectInfo(qint32, quint8&, QString&, QString&) const override {}
    QString DATA_GetObjectName(qint32) const override { return QString(); }
    QString DATA_GetMessPointNameHint(qint32, qint32, qint32) const override { return QString(); }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return nullptr; }
    TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const override { return nullptr; }
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32) const override { return nullptr; }
    TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString&, const QString&) override
    {
        return nullptr;
    }
    TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const override { return nullptr; }
    void DATA_AddQueryDataSources(QStringList&) const override {}
    TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString&) const override { return nullptr; }
    bool DATA_GetStartElevation(double&) const override { return false; }
    // Not owned. The fixture keeps the database and must set this pointer before an event asks for
    // its lists.
    TYClass_Database* Database = nullptr;
};
QUARVO_CLASS_IMPL(FrameStandIn)
QUARVO_ITEMS_IMPL(FrameStandIn)

// The description of the database: the data type "GWL" with the checked
// field "CHECK" (dictionary "CHK") and "LEVEL" (none), and the data type
// "PH" whose field "FLAG" names a dictionary the database does not have,
// both allowed for monitoring wells.
class Measurements : public DatabaseTest::FakeMeasurementServices {
public:
    // Builds a new description on each call and passes its ownership to the caller.
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database&) override
    {
        auto desc = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // Each pair is a field name and its dictionary, with an empty string for none. The order
        // counts: the test expects the field names as LEVEL, then CHECK.
        Type(*desc, "GWL", {{"LEVEL", ""}, {"CHECK", "CHK"}});
        Type(*desc, "PH", {{"FLAG", "MISSING"}});
        auto* well = desc->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        well->SetDescriptor(QStringLiteral("GWM"));
        well->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Monitoring well"));
        // The well refers to its data types by descriptor, so these strings must match the ones
        // given to Type above.
        well->DataTypes()->AddString(QStringLiteral("GWL"));
        well->DataTypes()->AddString(QStringLiteral("PH"));
        return desc;
    }

private:
    // Adds one data type with a single parameter group that holds all the given fields. The
    // display name is derived from the descriptor, for example "Type GWL".
    static void Type(TYClass_MeasurementDescription& ADesc, const char* ADescriptor,
                     std::initializer_list<std::pair<const char*, const char*>> AFields)
    {
        auto* dt = ADesc.DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(QString::fromLatin1(ADescriptor));
        dt->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Type ") +
                                                    QString::fromLatin1(ADescriptor));
        auto* group =
            dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        group->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Group"));
        // The pairs hold plain C strings, which are converted here; the literals they point to
        // live as long as the program.
        for (const auto& [name, dic] : AFields) {
            TYClass_FieldDef* f =
                group->ParamDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 10, 0);
            f->SetField_Dic(QString::fromLatin1(dic));
        }
        // Called last, when the group and its fields are complete, so that the data type is not
        // told of a half-filled group.
        dt->MESPARAM_Changed();
    }
};

// Serves one dictionary, CHK, which is built once and then lent out on every load.
class Dictionaries : public DatabaseTest::FakeDictionaryServices {
public:
    Dictionaries()
    {
        Check = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Check->Description()->SetDescriptor(QStringLiteral("CHK"));
        // The order fixes the positions the test relies on: OK is 0, HI is 1 and LO is 2.
        // std::pair deduces const char* for both halves, so literals of different lengths still
        // form one list.
        for (const auto& [code, text] :
             {std::pair{"OK", "plausible"}, std::pair{"HI", "too high"}, std::pair{"LO", "too low"}}) {
            auto* c = Check->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            c->SetCode(QString::fromLatin1(code));
            c->SetDefaultLong(QString::fromLatin1(text));
        }
        // Comes after the loop, so that the refresh covers all three codes.
        Check->REFRESH_CodesRuntimes();
    }
    TY_Quarvo* DICTIONARY_LoadDictionary(TYClass_Database& Database, const QString& Descriptor,
                                         quint32 Options) override
    {
        Answer<void>("DICTIONARY_LoadDictionary", Database, {Descriptor, QString::number(Options)});
        // The caller gets a plain pointer and the dictionary stays with this object. Any other
        // descriptor, such as MISSING, gives null, which plays the part of a failed load.
        return Descriptor == QStringLiteral("CHK") ? Check.get() : nullptr;
    }
    QuarvoPtr<TYClass_Dictionary> Check;
};

// Builds an unbroken chain from action to event, to event collection, to frame, to database. The
// tests then read the lists through it or cut one of its links.
class EventCodes : public ChartsTest {
protected:
    EventCodes()
    {
        RegisterQuarvoClass<FrameStandIn>(60430);
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Frame = TY_Quarvo::CreateRoot<FrameStandIn>();
        // The frame stores only a plain pointer, so the fixture's own Database has to stay alive
        // while the frame is in use.
        Frame->Database = Database.get();
        // The collection is made inside the frame and not as a root, since an event gets to the
        // frame only through its owners.
        auto* events = Frame->AddClassToCollection<TYClass_RegressionMesValueEvents>();
        Event = events->AddClassToCollection<TYClass_RegressionMesValueEvent>();
        Event->SetEventDestDataType(QStringLiteral("GWL"));
        Action = Event->EventFieldActions()->AddClassToCollection<TYClass_EventFieldAction>();
        Action->SetEventDestField(QStringLiteral("CHECK"));
        // Lower case on purpose: the dictionary has "HI", so the value is found only if case is
        // ignored.
        Action->SetEventValue(QStringLiteral("hi"));
    }
    // Reduces the items to their texts, so that a whole list can be compared at once, order
    // included.
    static QStringList Texts(const TDictionaryLongItems& AList)
    {
        QStringList texts;
        for (const TDictionaryLongItem& item : AList)
            texts << item.Text;
        return texts;
    }

    // The order of these members matters. The services are built before the database and destroyed
    // after it, and the frame goes before the database it points to.
    Measurements MeasurementServices;
    Dictionaries DictionaryServices;
    QuarvoPtr<TYClass_Database> Database;
    QuarvoPtr<FrameStandIn> Frame;
    // Both pointers refer to objects held by the frame's collections and are valid only as long as
    // those items exist.
    TYClass_RegressionMesValueEvent* Event = nullptr;
    TYClass_EventFieldAction* Action = nullptr;
};

TEST_F(EventCodes, TheFramesDataTypesAndTheFieldsOfTheEventsType)
{
    QList<QPair<QString, TY_Quarvo*>> types;
    Event->GetPossibleDataTypes(types);
    ASSERT_EQ(types.size(), 2);
    EXPECT_TRUE(types[0].first.contains(QStringLiteral("[GWL]"))) << types[0].first.toStdString();
    // Compares addresses: the list must hold the very object that the event resolves from "GWL",
    // not an equal copy.
    EXPECT_EQ(types[0].second, Event->DestDataType());

    // A leftover entry shows that the call empties the list before filling it.
    QStringList fields{QStringLiteral("stale")};
    Action->GetPossibleDestFieldNames(fields);
    EXPECT_EQ(fields, (QStringList{QStringLiteral("LEVEL"), QStringLiteral("CHECK")}));
    // With an unknown data type, the fields of the earlier call must not remain in the list.
    Event->SetEventDestDataType(QStringLiteral("NONE"));
    Action->GetPossibleDestFieldNames(fields);
    EXPECT_TRUE(fields.isEmpty());
}

TEST_F(EventCodes, TheCodesOfTheFieldsDictionaryWithTheCurrentValueFoundIgnoringCase)
{
    TDictionaryLongItems codes;
    // Neither a valid position nor the -1 for "not found", so an index that was never written
    // would show up.
    int index = -2;
    ASSERT_TRUE(Action->GetPossibleEventCodes(codes, index));
    EXPECT_EQ(Texts(codes), (QStringList{QStringLiteral("plausible"), QStringLiteral("too high"),
                                         QStringLiteral("too low")}));
    // "hi" matches the code "HI", which stands second in the dictionary.
    ASSERT_EQ(index, 1);
    ASSERT_NE(codes[1].Code, nullptr);
    EXPECT_EQ(codes[1].Code->Code(), QStringLiteral("HI"));
    // A value that is not in the dictionary is no failure: the call still returns true and only
    // the index becomes -1.
    Action->SetEventValue(QStringLiteral("XX"));
    ASSERT_TRUE(Action->GetPossibleEventCodes(codes, index));
    EXPECT_EQ(index, -1);
}

TEST_F(EventCodes, EveryMissingLinkGivesFalseAndAnEmptyList)
{
    struct Case {
        const char* Name;
        std::function<void()> Break;
    };
    // Each entry cuts one link of a chain that is otherwise complete, so a false result can be
    // traced to that link.
    const Case cases[] = {
        {"no destination field", [this] { Action->SetEventDestField(QString()); }},
        {"no database", [this] { Frame->Database = nullptr; }},
        {"an unknown data type", [this] { Event->SetEventDestDataType(QStringLiteral("NONE")); }},
        {"a field the type lacks", [this] { Action->SetEventDestField(QStringLiteral("NOPE")); }},
        {"a field without dictionary", [this] { Action->SetEventDestField(QStringLiteral("LEVEL")); }},
        {"a dictionary that cannot be loaded",
         [this] {
             // Both settings are needed: FLAG exists only in PH, and its dictionary MISSING is the
             // one the service answers with null.
             Event->SetEventDestDataType(QStringLiteral("PH"));
             Action->SetEventDestField(QStringLiteral("FLAG"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Repairs all three settings before the next break. Otherwise the database set to null in
        // the second case would make every later case fail for that reason instead of its own.
        Frame->Database = Database.get();
        Event->SetEventDestDataType(QStringLiteral("GWL"));
        Action->SetEventDestField(QStringLiteral("CHECK"));
        c.Break();
        // The stale item and the index 5 show that a failing call resets both outputs instead of
        // leaving them alone.
        TDictionaryLongItems codes{{QStringLiteral("stale"), nullptr}};
        int index = 5;
        EXPECT_FALSE(Action->GetPossibleEventCodes(codes, index));
        EXPECT_TRUE(codes.isEmpty());
        EXPECT_EQ(index, -1);
    }
    // An action outside an event.
    auto loose = TY_Quarvo::CreateRoot<TYClass_EventFieldAction>();
    // The field is set, so the missing owner is what makes the call fail: without an event there
    // is no data type in which to look the field up.
    loose->SetEventDestField(QStringLiteral("CHECK"));
    TDictionaryLongItems codes;
    int index = 0;
    EXPECT_FALSE(loose->GetPossibleEventCodes(codes, index));
}

}  // namespace
