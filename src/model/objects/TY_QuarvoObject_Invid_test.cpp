#include "model/objects/TY_Invid.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objects/ObjectsTestSupport.h"

namespace {

using namespace ObjectsTest;

TEST(ObjectInvidValue, PartsByPosition)
{
    const struct {
        const char* Invid;
        const char* PrjId;
        const char* InvTyp;
        qint32 Locid;
    } cases[] = {
        {"ABC1230042BOH001", "ABC123", "BOH", 42},
        // Fifteen characters: no investigation type, project and location still read.
        {"ABC1230042BOH01", "ABC123", "", 42},
        {"ABC123004", "ABC123", "", -1},
        {"", "", "", -1},
        {"ABC12300X2BOH001", "ABC123", "BOH", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Invid);
        auto invid = TY_Quarvo::CreateRoot<TYClass_Invid>();
        invid->SetInvid(QString::fromLatin1(c.Invid));
        EXPECT_EQ(invid->PrjId(), QString::fromLatin1(c.PrjId));
        EXPECT_EQ(invid->InvTyp(), QString::fromLatin1(c.InvTyp));
        EXPECT_EQ(invid->Locid(), c.Locid);
    }
}

TEST(ObjectInvidValue, NumberReadsWritesAndRaisesOnNonDigits)
{
    auto invid = TY_Quarvo::CreateRoot<TYClass_Invid>();
    invid->SetInvid(QStringLiteral("ABC1230042BOH001"));
    EXPECT_EQ(invid->Nr(), 1);
    invid->SetNr(5);
    EXPECT_EQ(invid->Invid(), QStringLiteral("ABC1230042BOH005"));
    invid->SetNr(-1);
    EXPECT_EQ(invid->Invid(), QStringLiteral("ABC1230042BOH005"));
    invid->SetInvid(QStringLiteral("ABC1230042BOHx01"));
    EXPECT_THROW((void)invid->Nr(), EConvertError);
    invid->SetInvid(QStringLiteral("O'B1230042BOH001"));
    EXPECT_EQ(invid->GetClauselPrjIDLocId(), QStringLiteral("PRJ_ID = 'O''B123' AND LOCID = 42"));
}

class ObjectInvids : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
    }
};

TEST_F(ObjectInvids, LocationAndMeasuringPointINVIDs)
{
    EXPECT_EQ(NewObject("BOH", "ABC123", 42)->INVID_GetLocationINVID(), QStringLiteral("ABC1230042BOH000"));
    EXPECT_EQ(NewObject("BOH", "ABC123", 7)->Params()->INVID(), QStringLiteral("ABC1230007BOH000"));
    Type("BARE", {"LAY"});
    EXPECT_EQ(NewObject("BARE", "ABC123", 42)->INVID_GetLocationINVID(), QStringLiteral("ABC1230042???000"));

    auto object = NewObject("BOH", "ABC123", 42);
    TYClass_Table* samples = object->TABLES_TableNeeded(9);
    AddRow(*samples, {"ABC123", "42", "ABC1230042PRB001"});
    AddRow(*samples, {"ABC123", "42", "ABC1230042PRB007"});
    AddRow(*samples, {"ABC123", "42", nullptr});
    EXPECT_EQ(object->TABLES_GetNewInvID(*samples), QStringLiteral("ABC1230042PRB008"));
    QString found;
    EXPECT_TRUE(object->TABLES_GetInvIdByRecId(9, samples->GetRecord(1)->RecordID, found));
    EXPECT_EQ(found, QStringLiteral("ABC1230042PRB007"));
    EXPECT_FALSE(object->TABLES_GetInvIdByRecId(9, samples->GetRecord(2)->RecordID, found));
}

TEST_F(ObjectInvids, LongNamesOfPointsAndLists)
{
    auto object = NewObject("BOH", "ABC123", 42);
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 1"), false, true);
    AddRow(*object->TABLES_TableNeeded(8), {"ABC123", "42", "ABC1230042FIL001", "F1", "3.5", "7"});
    EXPECT_EQ(object->INVID_GetLongName(QStringLiteral("ABC1230042FIL001")), QStringLiteral("F1 (3.5 - 7)"));
    EXPECT_EQ(object->INVID_GetLongName(QStringLiteral("ABC1230042BOH000")), QStringLiteral("B 1"));
    EXPECT_EQ(object->INVID_GetLongName(QStringLiteral("ABC1230042XXX009")), QStringLiteral("B 1"));
    QStringList list;
    object->INVID_GetInvIDList(2, list);
    EXPECT_EQ(list, QStringList{QStringLiteral("F1 (3.5 - 7)\t[ABC1230042FIL001]")});
}

TEST_F(ObjectInvids, PrepareINVIDsByKindFrameAndSelection)
{
    auto object = NewObject("BOH", "ABC123", 42);
    TYClass_Table* samples = object->TABLES_TableNeeded(9);
    AddRow(*samples, {"ABC123", "42", "ABC1230042PRB001", "S1", "1", "2", "KP"});
    AddRow(*samples, {"ABC123", "42", "ABC1230042PRB002", "S2", "3", "4", "SP"});
    AddRow(*samples, {"ABC123", "42", nullptr, "S3", "5", "6", "KP"});
    auto invids = [&](const QString& frame, const QString& selection, bool exclude, const QString& kinds) {
        QList<TYClass_QuarvoObject::TInvIDEntry> entries;
        object->INVID_PrepareINVIDs(9, frame, entries, selection, exclude, kinds, QStringLiteral("TESTTYPE"));
        QStringList out;
        for (const auto& e : entries)
            out << e.INVID.right(3);
        return out;
    };
    EXPECT_EQ(invids({}, {}, false, {}), (QStringList{"001", "002"}));
    EXPECT_EQ(invids({}, {}, false, QStringLiteral("KP")), (QStringList{"001"}));
    EXPECT_EQ(invids({}, {}, true, QStringLiteral("KP")), (QStringList{"002"}));
    EXPECT_EQ(invids(QStringLiteral("ABC1230042PRB002"), {}, false, {}), (QStringList{"002"}));
    EXPECT_EQ(invids({}, QStringLiteral("$INVZBEG$ > 2"), false, {}), (QStringList{"002"}));
}

TEST_F(ObjectInvids, ChangingINVIDsKeepsPointNumbersAndRefusesBadIDs)
{
    auto object = NewObject("BOH", "ABC123", 42);
    TYClass_Table* samples = object->TABLES_TableNeeded(9);
    AddRow(*samples, {"ABC123", "42", "ABC1230042PRB003"});
    AddRow(*samples, {"ABC123", "42", nullptr});
    object->INVID_ChangeINVID(QStringLiteral("XYZ789"), 5);
    EXPECT_EQ(object->Params()->INVID(), QStringLiteral("XYZ7890005BOH000"));
    EXPECT_EQ(Column(*samples, 2), (QStringList{"XYZ7890005PRB003", ""}));

    for (const auto& [project, id] :
         {std::pair{"XYZ78", 5}, std::pair{"XYZ7890", 5}, std::pair{"XYZ789", 10000}}) {
        SCOPED_TRACE(project);
        EXPECT_THROW(object->INVID_ChangeINVID(QString::fromLatin1(project), id), EQuarvoError);
        EXPECT_EQ(object->Params()->INVID(), QStringLiteral("XYZ7890005BOH000"));
        EXPECT_EQ(Column(*samples, 2), (QStringList{"XYZ7890005PRB003", ""}));
    }
    QStringList list{QStringLiteral("ABC1230042PRB003")};
    TYClass_QuarvoObject::INVID_ListChangeObject(list, QStringLiteral("NEW001"), 9);
    EXPECT_EQ(list, QStringList{QStringLiteral("NEW0010009PRB003")});
}

}  // namespace
