/*
 * Checks the registry of register rows and the index of details by INVID, both in memory and
 * without a database. Each test fills a fresh root object, looks entries up by matching and
 * non-matching keys, then deletes step by step until the entry is gone. The steps build on each
 * other, so their order matters.
 */
#include "model/objects/TY_ObjectRegistry.h"

#include "core/EQuarvoError.h"
#include "model/objects/TY_ObjectDetails.h"

#include <gtest/gtest.h>

namespace {

TObjectLOCRegistry RegisterRow(const char* Project, qint32 ID, qint32 Options = 0)
{
    TObjectLOCRegistry row;
    row.PRJ_ID = QString::fromLatin1(Project);
    row.LOCID = ID;
    row.LOCTYPE = QStringLiteral("BOH");
    row.OPT_PARAM = Options;
    return row;
}

TEST(ObjectRegistryIndex, ProjectsComeAndGoWithTheirObjects)
{
    auto registry = TY_Quarvo::CreateRoot<TYClass_ObjectRegistry>();
    registry->AddObjectLOCRegistryItem(RegisterRow("ABC123", 42));
    // Option 2 sets the no-delete bit alone: 2 & 1 is 0, so the object is not read-only, yet 2 & 3
    // is 2, so it cannot be deleted.
    registry->AddObjectLOCRegistryItem(RegisterRow("ABC123", 7, 2));
    EXPECT_THROW(registry->AddObjectLOCRegistryItem(RegisterRow("ABC123", 42)), EDuplicateKey);
    const TObjectLOCRegistryItem* found =
        registry->FindObjectLOCRegistryItem(QStringLiteral("ABC1230042BOH001"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ObjectID, 42);
    // "00X2" in characters 7 to 10 is no integer.
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(QStringLiteral("ABC12300X2BOH001")), nullptr);
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(QStringLiteral("abc123"), 42), nullptr);
    const TObjectLOCRegistryItem* locked = registry->FindObjectLOCRegistryItem(QStringLiteral("ABC123"), 7);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->ObjectNoDelete());
    EXPECT_FALSE(locked->ObjectReadOnly());
    EXPECT_FALSE(locked->CanDeleteObject());

    // Object 7 still holds the project; deleting that one as well removes the project.
    registry->DeleteLOCRegistryItem(QStringLiteral("ABC123"), 42);
    EXPECT_TRUE(registry->HasProject(QStringLiteral("ABC123")));
    registry->DeleteLOCRegistryItem(QStringLiteral("ABC123"), 7);
    EXPECT_FALSE(registry->HasProject(QStringLiteral("ABC123")));

    TObjectLOCRegistry row = RegisterRow("ABC123", 1);
    // NaN is unequal to 0, so it counts as a coordinate.
    row.XCOORD = std::nan("");
    EXPECT_TRUE(ObjectLOCRegistryHasCoordinates(row));
    ClearObjectLOCRegistry(row);
    EXPECT_FALSE(ObjectLOCRegistryHasCoordinates(row));
    EXPECT_TRUE(row.PRJ_ID.isEmpty());
}

TEST(ObjectDetailsIndex, INVIDsByProjectAndObject)
{
    auto details = TY_Quarvo::CreateRoot<TYClass_ObjectDetails>();
    // These have 15 and 17 characters, so both are ignored, while the index still becomes
    // initialized.
    details->Initialize({QStringLiteral("ABC1230042BOH00"), QStringLiteral("ABC1230042BOH0001")});
    EXPECT_TRUE(details->Initialized());
    EXPECT_FALSE(details->HasObject(QStringLiteral("ABC123"), 42));

    details->AddINVID(QStringLiteral("ABC1230042BOH000"));
    details->AddINVID(QStringLiteral("ABC1230042PRB003"));
    const TObjectDetailsObject* object = details->FindObject(QStringLiteral("ABC123"), 42);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->MesPoints.size(), 2);
    EXPECT_TRUE(details->HasObjectINVID(QStringLiteral("ABC123"), 42));
    // Takes BOH000 away and the flag with it; PRB003 keeps the entry alive.
    details->DeleteINVID(QStringLiteral("ABC1230042BOH000"));
    EXPECT_FALSE(details->HasObjectINVID(QStringLiteral("ABC123"), 42));
    EXPECT_TRUE(details->HasINVID(QStringLiteral("ABC1230042PRB003")));
    EXPECT_FALSE(details->HasINVID(QStringLiteral("XYZ7890042PRB003")));
    // The last point takes the object's entry with it, so the pointer read above is not to be used
    // from here on.
    details->DeleteINVID(QStringLiteral("ABC1230042PRB003"));
    EXPECT_EQ(details->FindObject(QStringLiteral("ABC123"), 42), nullptr);
}

}  // namespace
