/*
 * Checks that geometry blobs survive saving and loading, alone and inside a larger stream, and
 * that foreign or newer streams are refused. The fixture registers the classes before each test,
 * and Saved supplies the bytes that the tests compare, embed or alter.
 */
#include "gis/TYClass_RUZA_Geometry.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/Quarvo_GisClasses.h"

#include <gtest/gtest.h>

namespace {

class GeometryBlobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The GIS routine joins the core group before the core classes are registered.
        AddQuarvoGisClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoGisClasses();
    }
    ScopedClassRegistry registry;
};

QByteArray Saved(TYClass_RUZA_Geometry& Geometry)
{
    TQuarvoStream stream;
    Geometry.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

TEST_F(GeometryBlobs, ALineOfThreePointsComesBackFromItsStream)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_RUZA_Geometry>();
    EXPECT_EQ(line->GeometryType(), gbt_polygon);
    EXPECT_EQ(line->GetImageIndex(), 150);
    line->SetGeometryType(gbt_line);
    // The fractions used here are exact in binary, so the loaded values can be compared with
    // EXPECT_EQ.
    line->WorldPoints3D()->AddPoint(3500000.125, 5600000.5, 101.25);
    line->WorldPoints3D()->AddPoint(3500100, 5600050, 99);
    line->WorldPoints3D()->AddPoint(3500200.75, 5600000, -3.5);
    const QByteArray bytes = Saved(*line);
    // The header: no older class ID, the identifier and version 2.0.
    const QByteArray id = "Quarvo-QuarvoEmbeddedGISGeometry";
    // The length is given because a plain C string would end at the first zero byte.
    EXPECT_EQ(bytes.left(2), QByteArray("\0\0", 2));
    EXPECT_TRUE(bytes.mid(4, id.size()) == id);
    EXPECT_EQ(bytes.mid(4 + id.size(), 2), QByteArray("\2\0", 2));

    TQuarvoStream stream(bytes);
    auto back = TY_Quarvo::CreateRoot<TYClass_RUZA_Geometry>();
    back->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(back->GeometryType(), gbt_line);
    ASSERT_EQ(back->WorldPoints3D()->Count(), 3);
    EXPECT_EQ(back->WorldPoints3D()->Point(0)->X(), 3500000.125);
    EXPECT_EQ(back->WorldPoints3D()->Point(2)->Z(), -3.5);
    // Equal bytes after saving again cover the whole content, not just the fields checked above.
    EXPECT_EQ(Saved(*back), bytes);
    // Behind other bytes of a larger stream too.
    TQuarvoStream larger(QByteArray("abc") + bytes + QByteArray("xyz"));
    // A start other than 0 takes the path that loads from a copy of the remaining bytes.
    larger.SetPosition(3);
    auto inner = TY_Quarvo::CreateRoot<TYClass_RUZA_Geometry>();
    inner->LoadQuarvoClassFromStream(larger);
    EXPECT_EQ(inner->WorldPoints3D()->Count(), 3);
    // The stream must stop right behind the blob, with "xyz" still unread, so that a caller can go
    // on reading there.
    EXPECT_EQ(larger.Position(), 3 + bytes.size());
}

TEST_F(GeometryBlobs, ANewerVersionOrAnotherKindIsRefused)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_RUZA_Geometry>();
    line->WorldPoints3D()->AddPoint(1, 2, 3);
    QByteArray newer = Saved(*line);
    // The identifier has 32 characters and starts at offset 4, so the major version is the byte at
    // 36; setting it to 3 makes the stream version 3.0.
    const int version = 4 + int(QByteArray("Quarvo-QuarvoEmbeddedGISGeometry").size());
    newer[version] = 3;
    const struct {
        QByteArray Bytes;
        quint16 Error;
    } cases[] = {{newer, 1627}, {QByteArray("Quarvo-Other") + Saved(*line), 1633}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        TQuarvoStream stream(c.Bytes);
        auto target = TY_Quarvo::CreateRoot<TYClass_RUZA_Geometry>();
        try {
            target->LoadQuarvoClassFromStream(stream);
            // Reached only when the load did not raise.
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.Error);
        }
        // No points may have arrived, which shows that the header is checked before any content is
        // read.
        EXPECT_EQ(target->WorldPoints3D()->Count(), 0);
    }
}

}  // namespace
