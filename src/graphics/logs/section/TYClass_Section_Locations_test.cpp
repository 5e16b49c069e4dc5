#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "gis/TQuarvoProjCoordinateServices.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>
#include <limits>

namespace {

// Two systems reached by fixed offsets, so every converted value is known;
// any other code is unknown and raises.
class OffsetCoordinates : public IQuarvoEditCoordinateServices {
public:
    bool FindCoordSystemByEPSG(int AEPSG, TQuarvoCoordSystemExtent& AExtent) const override
    {
        AExtent = {};
        return AEPSG == 25832 || AEPSG == 31467;
    }
    // Converts in place. When the pair of codes is unknown it throws before touching AX or AY, so
    // the caller's values stay as they were.
    void ConvertCoordinate2D(int AFromEPSG, int AToEPSG, double& AX, double& AY) const override
    {
        // Counted before the codes are looked at, so a conversion that ends in an exception counts
        // as well.
        ++Calls;
        if (AFromEPSG == 25832 && AToEPSG == 31467) {
            AX += 2999900.5;
            AY += 175.25;
        } else if (AFromEPSG == 31467 && AToEPSG == 25832) {
            AX -= 2999900.5;
            AY -= 175.25;
        } else {
            // The text names both codes because the test of unknown systems looks for it, behind
            // the object's name, in the message shown to the user.
            throw EQuarvoError::CreateStr(
                QStringLiteral("no transformation %1 to %2").arg(AFromEPSG).arg(AToEPSG));
        }
    }
    QString GetEPSGUnitSymbol(int AEPSG) const override
    {
        return AEPSG == 25832 ? QStringLiteral("m") : QString();
    }
    QString GetFieldValueFromGISFile(const QString&, const QString&, double, double, int) const override
    {
        return QString();
    }
    QString GetTK25Sheet(double, double, int) const override { return QString(); }
    // Mutable because the interface's methods are const. It lets a test prove that a conversion
    // was skipped, which the coordinates alone would not show.
    mutable int Calls = 0;

private:
    // Hands the installer the getter, the setter and this object, so declaring an
    // OffsetCoordinates in a test is enough for the section to convert through it.
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> FInstalled{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, this};
};

class SectionLocations : public SectionTest {
protected:
    // Builds the record in memory, so no database is needed. An EPSG of 0 stands for a location
    // without a system, which the EPSG mode leaves in place.
    TObjectLOCRegistry Register(double X, double Y, qint32 EPSG = 0)
    {
        TObjectLOCRegistry r;
        r.XCOORD = X;
        r.YCOORD = Y;
        r.ZCOORDB = 101.5;
        r.ZCOORDE = 12;
        r.SHORTNAME = QStringLiteral("B1");
        r.LONGNAME = QStringLiteral("Borehole 1");
        r.EPSG = EPSG;
        return r;
    }
    QuarvoPtr<TYClass_ProjectParams> Project(const QString& ID,
                                             const QString& Database = QStringLiteral("NONE"))
    {
        QuarvoPtr<TYClass_ProjectParams> p = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        p->SetPrjID(ID);
        p->SetPrjDatabaseName(Database);
        return p;
    }
};

TEST_F(SectionLocations, AddedLocationsTakeTheRegisterAndEveryScene)
{
    QuarvoPtr<TYClass_ProjectParams> project = Project(QStringLiteral("PRJ001"));
    // A location at exactly (0, 0) counts as having no coordinates. It is refused with a null
    // pointer, and neither the object nor its project may be left behind in the lists.
    EXPECT_EQ(Section->AddSectionObject(*project, 3, QString(), Register(0, 0)), nullptr);
    EXPECT_EQ(Section->SectionObjects()->Count(), 0);
    EXPECT_EQ(Section->ProjectList()->Count(), 0);

    // One coordinate of 0 is allowed; only the pair of zeros is refused. The empty name makes the
    // object take LONGNAME from the register, while the name passed further down wins over it.
    TYClass_SectionObject* o = Section->AddSectionObject(*project, 3, QString(), Register(0, 5600000));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ProjectID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(o->LocationID(), 3);
    EXPECT_EQ(o->LongName(), QStringLiteral("Borehole 1"));
    EXPECT_EQ(o->ShortName(), QStringLiteral("B1"));
    EXPECT_EQ(o->ZCoordB(), 101.5);
    EXPECT_EQ(o->YCalcCoord(), 5600000);
    EXPECT_EQ(o->PositionType(), spt_none);
    EXPECT_EQ(o->SceneIDs()->Count(), 4);
    EXPECT_EQ(Section->AddSectionObject(*project, 4, QStringLiteral("Shown"), Register(1, 1))->LongName(),
              QStringLiteral("Shown"));
    // Both objects belong to PRJ001, so the second one must not enter the project again.
    EXPECT_EQ(Section->ProjectList()->Count(), 1);
}

// Switching to the strip of 9 degrees moves an object of strip 4 into
// strip 3; the point linked to it follows only when it is placed directly.
TEST_F(SectionLocations, AStripModeMovesObjectsOfOtherStripsAndTheirPoints)
{
    QuarvoPtr<TYClass_ProjectParams> project = Project(QStringLiteral("PRJ001"));
    // The millions digit of the easting is the strip number: 4400000 lies in strip 4, and 3550000
    // below already lies in strip 3 and must stay unchanged.
    TYClass_SectionObject* strip4 =
        Section->AddSectionObject(*project, 1, QString(), Register(4400000, 5500000));
    TYClass_SectionObject* strip3 =
        Section->AddSectionObject(*project, 2, QString(), Register(3550000, 5510000));
    TYClass_SectionObject* projected =
        Section->AddSectionObject(*project, 3, QString(), Register(4410000, 5520000));
    TYClass_SectionPoints* points = Section->SectionPoints();
    // The last two arguments are the world position with Y before X. This point is linked to
    // location 1 of PRJ001, the next one has location -1 and belongs to no object.
    points->AddPoint(0, 0, 1, QStringLiteral("PRJ001"), 5500000, 4400000);
    points->AddPoint(0, 0, -1, QString(), 5530000, 4420000);
    // Must precede the transformation, since the linked point follows its object only in this
    // position type.
    strip4->SetPositionType(spt_direct);
    // The foot of (4410000, 5520000) lies about 0.62 of the way from the first point to the
    // second, so the object starts out with a valid projection on the line.
    ASSERT_TRUE(Section->CheckVerticalIntersection(*projected));

    Section->SectionParams()->SetCoordinateHandlingMode(chm_Meridian9);
    Section->TransformCoordinates();

    double e = 0, n = 0;
    // Takes the northing before the easting but returns the easting first. The expected values
    // come from this helper, so the test checks which coordinates are converted and where they go,
    // not the formula.
    GKToMeridian(9, 5500000, 4400000, e, n);
    // Meridian 9 belongs to strip 3, as strips are 3 degrees apart, so the converted easting has
    // to begin with 3.
    EXPECT_EQ(std::floor(strip4->XCalcCoord() / 1000000), 3);
    EXPECT_DOUBLE_EQ(strip4->XCalcCoord(), e);
    EXPECT_DOUBLE_EQ(strip4->YCalcCoord(), n);
    // The conversion writes only the calculated pair. XCoord keeps the source value, from which a
    // later change of mode starts again.
    EXPECT_EQ(strip4->XCoord(), 4400000);
    EXPECT_DOUBLE_EQ(points->PointAt(0)->XCoord(), e);
    EXPECT_DOUBLE_EQ(points->PointAt(0)->YCoord(), n);
    EXPECT_EQ(points->PointAt(1)->XCoord(), 4420000);
    EXPECT_EQ(strip3->XCalcCoord(), 3550000);
    EXPECT_EQ(strip3->YCalcCoord(), 5510000);
    // The moved line and object: the projection was checked again and the
    // section asks for its dimension.
    EXPECT_EQ(Section->RequestedRebuilds.back(), socfl_RefreshObjectData);

    // Without a mode the object is back at exactly its stored easting. The point is compared with
    // a tolerance, which allows for the rounding of a conversion there and back.
    Section->SectionParams()->SetCoordinateHandlingMode(chm_None);
    Section->TransformCoordinates();
    EXPECT_EQ(strip4->XCalcCoord(), 4400000);
    EXPECT_NEAR(points->PointAt(0)->XCoord(), 4400000, 1e-6);
}

TEST_F(SectionLocations, EPSGModeConvertsFromTheObjectsSystemAndBack)
{
    OffsetCoordinates services;
    QuarvoPtr<TYClass_ProjectParams> project = Project(QStringLiteral("PRJ001"));
    TYClass_SectionObject* utm =
        Section->AddSectionObject(*project, 1, QString(), Register(500100, 5600000, 25832));
    TYClass_SectionObject* gk =
        Section->AddSectionObject(*project, 2, QString(), Register(3500000, 5600100, 31467));
    TYClass_SectionObject* none = Section->AddSectionObject(*project, 3, QString(), Register(7, 8, 0));
    // No EPSG mode is chosen yet, so adding objects must not call the service, even for those that
    // have a code.
    EXPECT_EQ(services.Calls, 0);

    TYClass_SectionParams* params = Section->SectionParams();
    params->SetCoordinateHandlingMode(chm_UseEPSG);
    params->SetEPSG(31467);
    Section->TransformCoordinates();
    // 500100 + 2999900.5 gives 3500000.5, half a metre away from the other object's easting, so
    // mixing up the two objects would show.
    EXPECT_DOUBLE_EQ(utm->XCalcCoord(), 500100 + 2999900.5);
    EXPECT_DOUBLE_EQ(utm->YCalcCoord(), 5600000 + 175.25);
    EXPECT_EQ(gk->XCalcCoord(), 3500000);
    EXPECT_EQ(none->XCalcCoord(), 7);
    // Three objects but one call: the second is already in the target system 31467 and the third
    // has no system.
    EXPECT_EQ(services.Calls, 1);

    params->SetEPSG(25832);
    Section->TransformCoordinates();
    // The target is now the object's own system, so the stored value has to return exactly. The
    // other object moves instead, from 3500000 to 500099.5.
    EXPECT_EQ(utm->XCalcCoord(), 500100);
    EXPECT_DOUBLE_EQ(gk->XCalcCoord(), 3500000 - 2999900.5);
    params->SetEPSG(31467);
    Section->TransformCoordinates();
    EXPECT_NEAR(gk->XCalcCoord(), 3500000, 1e-3);
    EXPECT_NEAR(gk->YCalcCoord(), 5600100, 1e-3);
}

// The program's own services: UTM 32 to Gauss-Krueger strip 3 and back.
TEST_F(SectionLocations, EPSGModeOnTheProgramsCoordinateServicesReturnsWithinAMillimetre)
{
    TQuarvoProjCoordinateServices services;
    // Declared after the services and therefore destroyed before them, so the installer never
    // outlives the object it was given.
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> installed{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, &services};
    EXPECT_EQ(services.GetEPSGUnitSymbol(25832), QStringLiteral("m"));
    QuarvoPtr<TYClass_ProjectParams> project = Project(QStringLiteral("PRJ001"));
    TYClass_SectionObject* there =
        Section->AddSectionObject(*project, 1, QString(), Register(512345.678, 5612345.678, 25832));
    Section->SectionParams()->SetCoordinateHandlingMode(chm_UseEPSG);
    Section->SectionParams()->SetEPSG(31467);
    Section->TransformCoordinates();
    EXPECT_EQ(std::floor(there->XCalcCoord() / 1000000), 3);
    // A northing changed by more than a metre shows that a real conversion took place and not just
    // a new strip number in front of the easting.
    EXPECT_GT(std::fabs(there->YCalcCoord() - 5612345.678), 1);

    // Sending the first object back would only restore its register values. A second object that
    // starts from the converted position, as a location of 31467, forces the reverse calculation.
    TYClass_SectionObject* back = Section->AddSectionObject(
        *project, 2, QString(), Register(there->XCalcCoord(), there->YCalcCoord(), 31467));
    Section->SectionParams()->SetEPSG(25832);
    Section->TransformCoordinates();
    EXPECT_NEAR(back->XCalcCoord(), 512345.678, 0.001);
    EXPECT_NEAR(back->YCalcCoord(), 5612345.678, 0.001);
    // Exact, unlike the two checks above, because this object is in its own system again and needs
    // no calculation.
    EXPECT_EQ(there->XCalcCoord(), 512345.678);
}

// A system the conversion does not know leaves the objects where they
// were, with one message for all of them.
TEST_F(SectionLocations, UnknownSystemsKeepTheirPositionAndAreReportedOnce)
{
    OffsetCoordinates services;
    RecordingDialogs dialogs;
    QuarvoPtr<TYClass_ProjectParams> project = Project(QStringLiteral("PRJ001"));
    TYClass_SectionObject* a =
        Section->AddSectionObject(*project, 1, QStringLiteral("A"), Register(10, 20, 4711));
    TYClass_SectionObject* b =
        Section->AddSectionObject(*project, 2, QStringLiteral("B"), Register(30, 40, 4712));
    // Added last and with a known system: it must still be converted after the two before it have
    // failed.
    TYClass_SectionObject* c =
        Section->AddSectionObject(*project, 3, QStringLiteral("C"), Register(500000, 1, 25832));
    Section->SectionParams()->SetCoordinateHandlingMode(chm_UseEPSG);
    Section->SectionParams()->SetEPSG(31467);
    Section->TransformCoordinates();
    EXPECT_EQ(a->XCalcCoord(), 10);
    EXPECT_EQ(b->YCalcCoord(), 40);
    EXPECT_DOUBLE_EQ(c->XCalcCoord(), 500000 + 2999900.5);
    // An assertion rather than an expectation, since the following lines index the first message.
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(GetResString(kSectionCoordinatesNotConvertedText)));
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("A: no transformation 4711 to 31467")));
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("B: no transformation 4712 to 31467")));

    // A new location of an unknown system is not added at all.
    EXPECT_THROW(Section->AddSectionObject(*project, 4, QString(), Register(1, 1, 4713)), EQuarvoError);
    EXPECT_EQ(Section->SectionObjects()->Count(), 3);
}

// A location without coordinates is listed but never projected.
TEST_F(SectionLocations, NaNCoordinatesNeverEnterAProjection)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QuarvoPtr<TYClass_ProjectParams> project = Project(QStringLiteral("PRJ001"));
    Section->SectionParams()->SetCoordinateHandlingMode(chm_Meridian9);
    // Only the easting is missing. The pair is not (0, 0), so the object is accepted into the
    // list.
    TYClass_SectionObject* o = Section->AddSectionObject(*project, 1, QString(), Register(nan, 5500000));
    ASSERT_NE(o, nullptr);
    // A long diagonal on which ordinary coordinates would find a foot: easting 3500000 at this
    // northing lands on (4500000, 4500000). The refusal below is therefore due to the NaN and not
    // to a missing or short line.
    SetLine({{0, 0}, {1e7, 1e7}});
    EXPECT_FALSE(Section->CheckVerticalIntersection(*o));
    EXPECT_EQ(o->PositionType(), spt_none);
}

// Re-reading coordinates: an object whose register cannot be read keeps
// its coordinates, and the user learns of all of them at once.
TEST_F(SectionLocations, RefreshKeepsUnreadableObjectsAndReportsThemOnce)
{
    RecordingDialogs dialogs;
    // The database name cannot be opened, which makes reading the register fail for the objects of
    // this project.
    QuarvoPtr<TYClass_ProjectParams> project =
        Project(QStringLiteral("PRJ001"), QStringLiteral("NO SUCH DB"));
    TYClass_SectionObject* a = Section->AddSectionObject(*project, 1, QStringLiteral("A"), Register(10, 20));
    TYClass_SectionObject* b = Section->AddSectionObject(*project, 2, QStringLiteral("B"), Register(30, 40));
    TYClass_SectionObject* placed =
        Section->AddSectionObject(*project, 3, QStringLiteral("P"), Register(50, 60));
    // A directly placed object is left out of the report, so its name must not appear although its
    // project has the same database name.
    placed->SetPositionType(spt_direct);
    Section->RefreshSectionObjects();
    EXPECT_EQ(a->XCoord(), 10);
    EXPECT_EQ(b->YCalcCoord(), 40);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(GetResString(kSectionCoordinatesNotReadText)));
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("A: ")));
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("B: ")));
    EXPECT_FALSE(dialogs.Shown[0].contains(QStringLiteral("P: ")));
    // Exactly one request for a rebuild, even though several objects were handled and none could
    // be read.
    EXPECT_EQ(Section->RequestedRebuilds, std::vector<TSectionObjectsChangeFlag>{socfl_RefreshObjectData});
}

// Loaded object data: coordinates that moved are taken over, and only the
// point linked to a directly placed object follows them.
TEST_F(SectionLocations, LoadedDataMovesObjectsAndTheirDirectPoints)
{
    // The smallest set of definitions that lets an object hold coordinates: one main table LOC and
    // one type BOH, which refers to the table by its name.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* structure = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    structure->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
    structure->GetDescription()->SetTab_Type(1);
    structure->GetDescription()->SetIsMainTab(true);
    structure->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    for (const char* field : {"LOCID", "XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE", "EPSG"})
        structure->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 0);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOH"));
    type->CoreTableNames()->AddString(QStringLiteral("LOC"));
    // Makes a fresh object for each call. Its ZCOORDB of 99.5, ZCOORDE of 7 and EPSG of 25832
    // differ from what Register supplies, so values taken over can be told from old ones.
    auto loaded = [&](double X, double Y) {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        // The location is 1 in each case, also when the data is later passed for the object of
        // location 2. The section object given to ObjectDataLoaded decides what is updated.
        object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, QStringLiteral("BOH"), *defs);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, X);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, Y);
        object->GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, 99.5);
        object->GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDE"), true, 7);
        object->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 25832, true);
        QuarvoPtr<TYClass_LoadedQuarvoObject> l = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        l->SetLoadedObject(std::move(object));
        return l;
    };
    QuarvoPtr<TYClass_ProjectParams> project = Project(QStringLiteral("PRJ001"));
    TYClass_SectionObject* direct = Section->AddSectionObject(*project, 1, QString(), Register(10, 20));
    TYClass_SectionObject* projected = Section->AddSectionObject(*project, 2, QString(), Register(30, 40));
    direct->SetPositionType(spt_direct);
    projected->SetPositionType(spt_projection);
    // Again Y before X at the end. The second point lies exactly on the projected object but is
    // not linked to it, so a point moved merely for sharing the position would be noticed.
    Section->SectionPoints()->AddPoint(10, 20, 1, QStringLiteral("PRJ001"), 20, 10);
    Section->SectionPoints()->AddPoint(30, 40, -1, QString(), 40, 30);

    // The position is the same, so no change of coordinates may be reported, yet the heights and
    // the EPSG code are still taken over.
    Section->ObjectDataLoaded(*direct, *loaded(10, 20));
    EXPECT_FALSE(Section->CoordinatesChanged) << "unchanged coordinates";
    EXPECT_EQ(direct->ZCoordB(), 99.5);
    EXPECT_EQ(direct->ZCoordE(), 7);
    EXPECT_EQ(direct->EPSG(), 25832u);

    Section->ObjectDataLoaded(*direct, *loaded(15, 25));
    EXPECT_TRUE(Section->CoordinatesChanged);
    EXPECT_EQ(direct->XCoord(), 15);
    EXPECT_EQ(direct->YCalcCoord(), 25);
    EXPECT_EQ(Section->SectionPoints()->PointAt(0)->XCoord(), 15);
    EXPECT_EQ(Section->SectionPoints()->PointAt(0)->YCoord(), 25);

    // Reset by hand, as the previous step left it true and the next check would otherwise prove
    // nothing.
    Section->CoordinatesChanged = false;
    Section->ObjectDataLoaded(*projected, *loaded(35, 45));
    EXPECT_TRUE(Section->CoordinatesChanged);
    EXPECT_EQ(projected->XCalcCoord(), 35);
    EXPECT_EQ(Section->SectionPoints()->PointAt(1)->XCoord(), 30) << "a projected object moves no point";
}

}  // namespace
