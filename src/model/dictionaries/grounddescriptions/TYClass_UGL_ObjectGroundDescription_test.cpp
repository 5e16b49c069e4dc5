/*
 * Exercises a ground description whose boreholes hold layers, sub-layers, ground types and
 * samples, using GoogleTest with a fake host in place of the surrounding program. A test usually
 * calls Load(), obtains boreholes through NewBorehole(), fills them with AddLayer() and reads the
 * outcome back, with ErrorOf() giving the error number of a validity check, 0 for none. Samples
 * come from Host.Records while a borehole is being created, so records have to be in place before
 * NewBorehole(). Units come from the field definitions in Host.Fields. Settings shared beyond one
 * test, such as the bridge handler and the format settings, are put back before the test ends.
 */
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/units/TYClass_ParameterView.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"
#include "model/dictionaries/grounddescriptions/IUGLObjectHost.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"

#include <QTemporaryDir>
#include <map>

namespace {

using GroundDescriptionTest::TUGLFixture;

using FakeObjectHost = GroundDescriptionTest::TFakeObjectHost;

// Adds nothing to the shared fixture; it only gives the tests below their own suite name. GD,
// Host, Conf, Standard and the helper methods are inherited.
class UGLObjectTest : public GroundDescriptionTest::TUGLObjectFixture {};

TEST_F(UGLObjectTest, LayerGeometryRemarksAndValidity)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    EXPECT_EQ(b->StandardID(), 3) << "one standard and no description types: the first";
    EXPECT_EQ(ErrorOf(*b), 0);
    TYClass_UGL_LayerData& data = *b->LayerData();
    // The number is the layer's bottom, not its thickness. A layer's top is derived from the
    // bottom of the one before it, so these two cover 0 to 2 and 2 to 5.
    TYClass_UGL_Layer* first = AddLayer(data, 2.0);
    TYClass_UGL_Layer* second = AddLayer(data, 5.0);
    EXPECT_EQ(second->Top(), 2.0);
    // A layer includes its top and excludes its bottom: depth 2.0 already belongs to the second
    // layer, and 5.0, the end of the last one, belongs to none.
    EXPECT_EQ(data.FindMainLayerByDepth(0), first);
    EXPECT_EQ(data.FindMainLayerByDepth(2.0), second);
    EXPECT_EQ(data.FindMainLayerByDepth(5.0), nullptr);
    EXPECT_EQ(data.MaxDepth(), 5.0);

    // A new sub-layer is a remark without depth: invalid until its top is set.
    auto* remark = second->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    EXPECT_TRUE(remark->AtDefined());
    EXPECT_EQ(ErrorOf(*remark), 5890);
    remark->SetTop(5.0);
    // The value and its defined flag are separate. A remark counts as placed only when the flag is
    // set too, so both setters are needed here.
    remark->SetTopDefined(true);
    EXPECT_EQ(ErrorOf(*remark), 0);
    // The bottom itself lies outside the layer, so a remark at 5.0 is moved up to 4.999. Without
    // that small step a lookup by depth would miss the layer the remark belongs to.
    EXPECT_DOUBLE_EQ(remark->RemarkDepth(), 5.0 - 0.001) << "a remark at the bottom stays in its layer";
    remark->SetTop(3.0);
    EXPECT_DOUBLE_EQ(remark->RemarkDepth(), 3.0);

    struct TCase {
        double Top;
        bool TopDefined;
        double Bottom;
        bool BottomDefined;
        qint32 Expected;
    };
    // The parent layer runs from 2 to 5. Equal top and bottom give 1862; a top of 1 above the
    // layer or a bottom of 6 below it gives 1876; 3 to 4 fits inside.
    const TCase subCases[] = {
        {3.0, true, 3.0, true, 1862},
        {1.0, true, 3.0, true, 1876},
        {3.0, true, 6.0, true, 1876},
        {3.0, true, 4.0, true, 0},
    };
    auto* part = second->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    // Clearing AtDefined turns the sub-layer from a remark at one depth into a part with its own
    // top and bottom, which is what the cases check.
    part->SetAtDefined(false);
    for (const TCase& c : subCases) {
        part->SetTop(c.Top);
        part->SetTopDefined(c.TopDefined);
        part->SetBottom(c.Bottom);
        part->SetBottomDefined(c.BottomDefined);
        EXPECT_EQ(ErrorOf(*part), c.Expected) << c.Top << "-" << c.Bottom;
    }
    // The last case left the part at 3 to 4, so its remark depth is the middle, 3.5. The cases'
    // order therefore matters to the lines after the loop.
    EXPECT_DOUBLE_EQ(part->RemarkDepth(), 3.5);
    // With no defined bottom the part reaches down to the bottom of its parent layer, 5.0; the 4.0
    // set earlier no longer counts.
    part->SetBottomDefined(false);
    EXPECT_EQ(part->BottomCalculated(), 5.0);

    // The layer's name below ends in "Sand", the text of ground type 1, so the type must be set
    // before the name is read.
    second->UGL_Description()->MainGroundType()->SetGroundTypeID(1);
    // The expected depth is built with the local format, as the name is, so the comparison doesn't
    // depend on the decimal separator of the machine.
    const QString decimals = FloatToStrFixedLocal(2, 5.0);
    EXPECT_EQ(second->GetUserClassName(), GetResString(1150) + u' ' + decimals + QStringLiteral(" m Sand"));
    EXPECT_TRUE(remark->GetUserClassName().startsWith(GetResString(1584).toLower() + u' '));
    EXPECT_EQ(data.GetUserClassName(), GetResString(3957));

    // Main layers, in the order of their checks.
    EXPECT_EQ(ErrorOf(*second), 0);
    second->UserDefinedDescription();
    second->SetUserDefinedDescription(true);
    second->MustCalcDescription = true;
    // ClassIsValid is called directly here because the message text is checked along with the
    // number.
    TTY_ValidInfo info;
    EXPECT_FALSE(second->ClassIsValid(second, info));
    EXPECT_EQ(info.ErrorNumber, 5889);
    EXPECT_TRUE(info.ErrorMessage.contains(QStringLiteral("\r\n\r\n")));
    // A bottom of 1.5 lies above the layer's top of 2.0. This reports 1845 instead of 5889
    // although the description was not touched in between, so the depth check comes first.
    second->SetBottom(1.5);
    EXPECT_EQ(ErrorOf(*second), 1845);
    // Zero is also above the top of 2.0, yet it has its own number, 5983: a missing bottom is
    // reported ahead of a wrong one.
    second->SetBottom(0);
    EXPECT_EQ(ErrorOf(*second), 5983);
}

TEST_F(UGLObjectTest, InterbeddingKeepsTheCountOfGroundTypes)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    TYClass_UGL_Layer* layer = AddLayer(*b->LayerData(), 2.0);
    TYClass_UGL_Description* d = layer->UGL_Description();
    EXPECT_FALSE(d->IsInterbedded());
    EXPECT_EQ(d->UGL_GroundTypes()->Count(), 1);
    // Counts the ground types after a round trip through XML into a fresh root object, so the
    // result shows what survives saving and loading and not just what d holds at the moment.
    auto reloaded = [&] {
        auto copy = TY_Quarvo::CreateRoot<TYClass_UGL_Description>();
        copy->LoadFromClassXMLString(d->SaveToClassXMLString());
        return copy->UGL_GroundTypes()->Count();
    };
    // No CheckGroundTypeCount() has run yet, and still the reloaded description has the two ground
    // types that an interbedded one needs.
    d->SetInterbeddedCode(QStringLiteral("wl"));
    EXPECT_EQ(reloaded(), 2);
    d->CheckGroundTypeCount();
    // Puts in one ground type more than the code calls for. After the switch to "no" the surplus
    // ones must not survive the round trip, which leaves one.
    d->UGL_GroundTypes()->AddClassToCollection<TYClass_UGL_GroundType>();
    d->SetInterbeddedCode(QStringLiteral("no"));
    EXPECT_EQ(reloaded(), 1);
    d->SetInterbeddedCode(QStringLiteral("No"));
    EXPECT_TRUE(d->IsInterbedded()) << "only exactly \"no\" is no interbedding";
}

TEST_F(UGLObjectTest, OlderSingleBoreholeLoadsButDamagedTextRaises)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    AddLayer(*b->LayerData(), 4.0, "Sand");
    // Two texts are taken from the same data: the borehole on its own, and the whole description
    // with that borehole inside it.
    const QString single = b->SaveToClassXMLString();
    const QString whole = GD->SaveToClassXMLString();

    auto older = TY_Quarvo::CreateRoot<TYClass_UGL_ObjectGroundDescription>();
    TQuarvoStream s(single.toUtf8());
    // The description accepts a text whose root is a borehole and takes it in as its only
    // borehole, layers included.
    older->LoadFromClassXMLStream(s);
    // ASSERT stops the test here on a wrong count, since the next check reaches straight into
    // borehole 0.
    ASSERT_EQ(older->UGL_Boreholes()->Count(), 1);
    EXPECT_EQ(older->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(0)->Description(),
              QStringLiteral("Sand"));

    // Damaged descriptions that hold a borehole further in are no single
    // borehole: they raise and the description keeps what it had.
    QString renamed = whole;
    renamed.replace(QStringLiteral("UGL_ObjectGroundDescription"), QStringLiteral("UGL_Unknown"));
    // The three texts fail in different ways: well-formed XML with an unknown root name, XML cut
    // off in the middle, and no XML at all. The count after each one shows that a failed load does
    // not empty the description.
    for (const QString& damaged : {renamed, whole.left(whole.size() / 2), QStringLiteral("not xml")}) {
        TQuarvoStream d(damaged.toUtf8());
        EXPECT_ANY_THROW(older->LoadFromClassXMLStream(d)) << damaged.left(60).toStdString();
        EXPECT_EQ(older->UGL_Boreholes()->Count(), 1);
    }
}

TEST_F(UGLObjectTest, DescriptionTypesLimitTheBoreholes)
{
    AddDescriptionType(*Standard, "Field", "$F$");
    AddDescriptionType(*Standard, "Lab", "$L$");
    // The second standard gets ID 4 and one type of its own, which makes three description types
    // across both standards.
    AddDescriptionType(*AddStandard(*Conf, 4, "BS"), "Site", "$S$");
    Load();
    TCollectionOptions options;
    GD->UGL_Boreholes()->GetCollectionClassInfo(options);
    // The limit is the number of description types over all standards: two from the first and one
    // from the second.
    EXPECT_EQ(options.MaxItemCount, 3);
    QStringList macros;
    // Each new borehole takes the first description type that no other borehole uses, going
    // through the standards in order.
    for (int i = 0; i < 3; ++i)
        macros << NewBorehole()->DescriptionTypeMacro();
    EXPECT_EQ(macros, (QStringList{"$F$", "$L$", "$S$"}));
    EXPECT_FALSE(GD->UGL_Boreholes()->AddBorehole()) << "a fourth borehole";
    // A borehole's standard follows from its description type: "$S$" belongs to standard 4, so the
    // third borehole is a BS one.
    EXPECT_EQ(GD->UGL_Boreholes()->Borehole(2)->UGL_Config_Standard()->StandardID(), 4);
    EXPECT_EQ(GD->UGL_Boreholes()->Borehole(2)->GetUserClassName(), QStringLiteral("BS Site"));
    QStringList listed;
    GD->UGL_Boreholes()->GetDescriptionTypesAsListSamples(QStringLiteral("SMP"), listed);
    // After the tab come the prefix passed in, the borehole's name made of standard and type, and
    // in brackets the macro that identifies the type.
    EXPECT_EQ(listed.first(), QStringLiteral("98\tSMP DIN Field [->SMPREP:$F$]"));
    QStringList names{QStringLiteral("DIN Field"), QStringLiteral("DIN Lab"), QStringLiteral("Other")};
    // Borehole 1 is itself "DIN Lab", and its own entry has to stay so that it can keep its
    // current type. "DIN Field" is held by borehole 0 and goes; "Other" matches no borehole.
    GD->UGL_Boreholes()->Borehole(1)->RemoveExistingDescriptionTypesFromList(names);
    EXPECT_EQ(names, (QStringList{"DIN Lab", "Other"})) << "the other boreholes' types go";
    // Freeing the borehole releases its type "$L$", which is then the first unused one for the
    // next borehole.
    GD->UGL_Boreholes()->AtFree(1);
    EXPECT_EQ(NewBorehole()->DescriptionTypeMacro(), QStringLiteral("$L$"));

    // Without a standard a borehole is invalid, and so is the description.
    GD->UGL_Boreholes()->Borehole(0)->SetDescriptionTypeMacro(QStringLiteral("$GONE$"));
    EXPECT_EQ(ErrorOf(*GD->UGL_Boreholes()->Borehole(0)), 5863);
    EXPECT_TRUE(GD->InvalidConfigFile());
}

TEST_F(UGLObjectTest, DuplicatingNeedsTheHandlerAndAStandard)
{
    AddDescriptionType(*Standard, "Field", "$F$");
    AddDescriptionType(*Standard, "Lab", "$L$");
    Load();
    TYClass_UGL_Borehole* source = NewBorehole();
    auto& bridge = QuarvoUIBridge();
    // The bridge is shared by the whole process, so the handler is kept here and put back at the
    // end. The checks in between are EXPECT, which carries on after a failure; an ASSERT would
    // return before the restore.
    const auto saved = bridge.UIOnDuplicateUGL_Borhole;
    bridge.UIOnDuplicateUGL_Borhole = nullptr;
    EXPECT_FALSE(GD->UGL_Boreholes()->BeforeUserDuplicateCollectionItem(source))
        << "no handler, no duplicate";

    QString askedName;
    QStringList offered;
    // The handler stands in for the dialog: it gets the name and the free types, hands back the
    // chosen macro through Chosen, and returns true to go ahead. It captures locals by reference,
    // so it must not stay installed after this test.
    bridge.UIOnDuplicateUGL_Borhole = [&](const QString& Name, const QStringList& Types, QString& Chosen) {
        askedName = Name;
        offered = Types;
        Chosen = QStringLiteral("$L$");
        return true;
    };
    EXPECT_TRUE(GD->UGL_Boreholes()->BeforeUserDuplicateCollectionItem(source));
    EXPECT_EQ(askedName, QStringLiteral("DIN Field"));
    // The source already uses "$F$", so "$L$" is the only type left to offer.
    EXPECT_EQ(offered, QStringList{"DIN Lab [$L$]"});
    // The duplicate takes three steps in this order: the question before copying, the copy itself,
    // then the call on the copy that completes it. The macro chosen in the first step must end up
    // on the copy in place of the source's "$F$".
    auto* copy = GD->UGL_Boreholes()->AddClassCopyToCollection(source);
    copy->AfterUserDuplicateCollectionItem(source);
    EXPECT_EQ(copy->DescriptionTypeMacro(), QStringLiteral("$L$"));
    bridge.UIOnDuplicateUGL_Borhole = saved;
}

TEST_F(UGLObjectTest, SamplePreparationFollowsTheRecordsAndKinds)
{
    Load();
    // The records are out of depth order on purpose and include the kind "WP", which is not among
    // the kinds asked for, so both sorting and filtering show in the result.
    Host.Records = {
        {QStringLiteral("AB12CD0001SMP002"), QStringLiteral("SP"), QStringLiteral("S2"), 4.0, 5.0},
        {QStringLiteral("AB12CD0001SMP001"), QStringLiteral("KP"), QStringLiteral("S1"), 1.0, 2.5},
        {QStringLiteral("AB12CD0001SMP003"), QStringLiteral("WP"), QStringLiteral("W"), 0.5, 1.0}};
    TYClass_UGL_Borehole* b = NewBorehole();
    EXPECT_EQ(Host.AskedKinds.last(), (QStringList{"SP", "KP"}));
    TYClass_UGL_SampleData& samples = *b->SampleData();
    ASSERT_EQ(samples.SampleCount(), 2);
    EXPECT_EQ(samples.Sample(0)->INVID(), QStringLiteral("AB12CD0001SMP001")) << "sorted by top";
    EXPECT_EQ(samples.Sample(0)->SampleName, QStringLiteral("S1"));
    EXPECT_EQ(samples.Sample(1)->SampleLength(), 1.0);
    // Two samples were added, yet the table is reported once: the update belongs to the whole
    // preparation, not to each sample.
    EXPECT_EQ(Host.Updated, QStringList{"GEOLAY"});

    // The second record is no longer a configured kind: its sample goes.
    AddLayer(*samples.Sample(1)->LayerData(), 1.0, "kept");
    Host.Records[1].SampleType = QStringLiteral("WP");
    // Runs the preparation again on the existing borehole. Record 1 is SMP001, so SMP002 moves up
    // to index 0.
    GD->GObjectClassData_AfterLoad();
    ASSERT_EQ(samples.SampleCount(), 1);
    EXPECT_EQ(samples.Sample(0)->INVID(), QStringLiteral("AB12CD0001SMP002"));
    EXPECT_EQ(samples.Sample(0)->LayerData()->Layer(0)->Description(), QStringLiteral("kept"));
    const QString invid = QStringLiteral("ab12cd0001smp002");
    // The INVID is found regardless of case. The layer covers 0 to 1 within a sample that starts
    // at 4.0, so 4 to 5 in the borehole. With true only the layer's exact top matches, hence 4.0
    // but not 4.5; with false any depth inside does, the bottom 5.0 excluded.
    EXPECT_EQ(samples.FindLayerByFromDepth(invid, true, 4.0), samples.Sample(0)->LayerData()->Layer(0));
    EXPECT_EQ(samples.FindLayerByFromDepth(invid, false, 4.5), samples.Sample(0)->LayerData()->Layer(0));
    EXPECT_EQ(samples.FindLayerByFromDepth(invid, true, 4.5), nullptr);
    EXPECT_EQ(samples.FindLayerByFromDepth(invid, false, 5.0), nullptr);
    // One update came from adding the samples and one from removing the first.
    EXPECT_EQ(Host.Updated.size(), 2);
    GD->UGL_PrepareSamples();
    EXPECT_EQ(Host.Updated.size(), 2) << "nothing added or removed, nothing updated";
}

TEST_F(UGLObjectTest, SearchAndReplaceTouchesTheNamedTextsOnly)
{
    Load();
    Host.Records = {
        {QStringLiteral("AB12CD0001SMP001"), QStringLiteral("SP"), QStringLiteral("S1"), 1.0, 2.0}};
    TYClass_UGL_Borehole* b = NewBorehole();
    TYClass_UGL_Layer* layer = AddLayer(*b->LayerData(), 3.0, "sand, sand");
    layer->SetGroundUnit(QStringLiteral("sand unit"));
    auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    sub->SetDescription(QStringLiteral("sand lens"));
    TYClass_UGL_Layer* sampleLayer = AddLayer(*b->SampleData()->Sample(0)->LayerData(), 1.0, "sand core");
    // The sample layer gets the same text as the borehole layer, so a replacement that reached too
    // far would show up here.
    sampleLayer->SetGroundUnit(QStringLiteral("sand unit"));

    // The result is the number of texts changed. Only the borehole layer's ground unit counts, and
    // the field name may be given in lower case.
    EXPECT_EQ(
        b->SearchAndReplace(QStringLiteral("groundunit"), QStringLiteral("sand"), QStringLiteral("silt")), 1);
    EXPECT_EQ(layer->GroundUnit(), QStringLiteral("silt unit"));
    EXPECT_EQ(sampleLayer->GroundUnit(), QStringLiteral("sand unit"))
        << "sample layers have no ground unit here";
    // Three descriptions change: the layer's, the sub-layer's and the sample layer's. Two
    // occurrences in one text still count as one.
    EXPECT_EQ(b->SearchAndReplace(QStringLiteral("DADORIVU"), QStringLiteral("sand"), QStringLiteral("clay")),
              3);
    EXPECT_EQ(layer->Description(), QStringLiteral("clay, sand")) << "the first occurrence only";
    EXPECT_EQ(sub->Description(), QStringLiteral("clay lens"));
    EXPECT_EQ(sampleLayer->Description(), QStringLiteral("clay core"));
    // The texts do contain "clay" by now, so the 0 comes from the field name, which selects none
    // of them.
    EXPECT_EQ(b->SearchAndReplace(QStringLiteral("UNITSYMBOL"), QStringLiteral("clay"), QStringLiteral("x")),
              0);
}

TEST_F(UGLObjectTest, ChangingSampleINVIDsChecksEverythingFirst)
{
    Load();
    Host.Records = {
        {QStringLiteral("AB12CD0001SMP001"), QStringLiteral("SP"), QStringLiteral("S1"), 1.0, 2.0},
        {QStringLiteral("AB12CD0001SMP002"), QStringLiteral("SP"), QStringLiteral("S2"), 3.0, 4.0}};
    TYClass_UGL_Borehole* b = NewBorehole();
    const auto invids = [&] {
        return QStringList{b->SampleData()->Sample(0)->INVID(), b->SampleData()->Sample(1)->INVID()};
    };
    const QStringList before = invids();
    struct TCase {
        const char* Project;
        int Number;
    };
    // The first two projects have five and seven characters where six are needed; the last two
    // numbers don't fit the four digits of the borehole number.
    for (const TCase& c :
         {TCase{"AB12C", 2}, TCase{"AB12CDE", 2}, TCase{"XY34ZZ", 10000}, TCase{"XY34ZZ", -1}}) {
        EXPECT_ANY_THROW(GD->UGL_Boreholes()->ChangeSamplesINVID(QString::fromLatin1(c.Project), c.Number))
            << c.Project << " " << c.Number;
        EXPECT_EQ(invids(), before);
    }
    // One digit is missing: the INVID has 15 characters instead of 16. The faulty sample is the
    // second, so an unchanged first one proves that all are checked before any is written.
    b->SampleData()->Sample(1)->SetINVID(QStringLiteral("AB12CD0001SMP02"));
    EXPECT_ANY_THROW(GD->UGL_Boreholes()->ChangeSamplesINVID(QStringLiteral("XY34ZZ"), 7));
    EXPECT_EQ(b->SampleData()->Sample(0)->INVID(), before[0]) << "a short INVID stops every change";
    b->SampleData()->Sample(1)->SetINVID(before[1]);
    GD->UGL_Boreholes()->ChangeSamplesINVID(QStringLiteral("XY34ZZ"), 7);
    // The first ten characters are replaced, project and number padded to four digits, so 7
    // becomes "0007". The last six, such as "SMP001", stay.
    EXPECT_EQ(invids(), (QStringList{"XY34ZZ0007SMP001", "XY34ZZ0007SMP002"}));
}

TEST_F(UGLObjectTest, DisplayCopiesConvertDepthsAndTheStoredOnesStay)
{
    // Declared first and so destroyed last among the locals, which keeps the catalogue in place
    // for every conversion in this test.
    TablesTest::ScopedUnitCatalogue catalogue;
    QuarvoPtr<TYClass_FieldDef> depth = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    depth->SetField_Name(QStringLiteral("DEPTHTO"));
    depth->SetField_Type(QStringLiteral("N"));
    depth->SetField_Len(12);
    depth->SetField_Dec(2);
    depth->SetField_Unit(QStringLiteral("m"));
    depth->SetField_Fmt(QStringLiteral("10.2"));
    // The field is stored in metres with two decimals; this view shows it in feet with three
    // decimals for the US customary system.
    auto* view = depth->Field_ParameterViews()->AddClassToCollection<TYClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("ft"));
    view->SetFormat(QStringLiteral("10.3"));
    view->UnitSystems()->AddString(USCustomaryUnitSystemGUID);
    // The host gets a plain pointer while depth remains the owner, so depth has to live as long as
    // the host is asked for the field.
    Host.Fields[QStringLiteral("GEOLAY.DEPTHTO")] = depth.get();
    Load();
    Host.Records = {
        {QStringLiteral("AB12CD0001SMP001"), QStringLiteral("SP"), QStringLiteral("S1"), 1.0, 2.0}};
    TYClass_UGL_Borehole* b = NewBorehole();
    TYClass_UGL_Layer* layer = AddLayer(*b->LayerData(), 1.0);
    auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    sub->SetTop(0.5);

    // Layer, sub-layer and sample depths are all converted in the copy. One metre is 3.2808399 ft,
    // so 0.5 becomes 1.6404199 and 2.0 becomes 6.5616798.
    auto copy = UGL_CreateDisplayCopy(*GD, USCustomaryUnitSystemGUID);
    TYClass_UGL_Borehole* shown = copy->UGL_Boreholes()->Borehole(0);
    EXPECT_NEAR(shown->LayerData()->Layer(0)->Bottom(), 3.2808399, 1e-6);
    EXPECT_NEAR(shown->LayerData()->Layer(0)->UGL_SubLayers()->SubLayer(0)->Top(), 1.6404199, 1e-6);
    EXPECT_NEAR(shown->SampleData()->Sample(0)->SampleBottom, 6.5616798, 1e-6);
    EXPECT_EQ(layer->Bottom(), 1.0) << "the stored depths are the basic unit's";
    EXPECT_EQ(sub->Top(), 0.5);
    EXPECT_EQ(b->SampleData()->Sample(0)->SampleBottom, 2.0);
    // Making the copy must not switch the unit system of the original borehole either.
    EXPECT_EQ(b->FCurrentUnitSystem, CurrentUserUnitSystem());

    b->FCurrentUnitSystem = USCustomaryUnitSystemGUID;
    EXPECT_EQ(b->UnitSystemSymbol(false, -1), QStringLiteral("ft"));
    EXPECT_TRUE(b->UIUnitSystemSI());
    // Three decimals come from the view's format "10.3"; the field's own "10.2" would give two.
    EXPECT_EQ(b->DepthValueDisplayDecimals(false), 3);
    TQuarvoFormatSettings comma = QuarvoFormatSettings();
    // Copied before the separator is changed, so it still holds the original settings for the
    // restore below.
    const TQuarvoFormatSettings saved = comma;
    comma.DecimalSeparator = u',';
    SetQuarvoFormatSettings(comma);
    // Both calls convert 1 m to feet and round to three decimals, but only the text for the user
    // follows the decimal separator. XML keeps the point, so stored text reads the same under any
    // setting.
    EXPECT_EQ(b->DepthValueToViewString(false, 1.0), QStringLiteral("3,281"));
    EXPECT_EQ(b->DepthValueToXML(false, 1.0), QStringLiteral("3.281"));
    SetQuarvoFormatSettings(saved);
    EXPECT_NEAR(b->DepthValueFromView(false, 3.280839895), 1.0, 1e-9);
}

TEST_F(UGLObjectTest, SampleOffsetsTakeTheUnitOfTheSampleLength)
{
    TablesTest::ScopedUnitCatalogue catalogue;
    QuarvoPtr<TYClass_FieldDef> depth = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    depth->SetField_Name(QStringLiteral("DEPTHTO"));
    depth->SetField_Type(QStringLiteral("N"));
    depth->SetField_Unit(QStringLiteral("m"));
    QuarvoPtr<TYClass_FieldDef> length = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    // Takes over the depth field's definition first; name and unit are set afterwards so that they
    // replace the copied ones.
    length->AssignClass(depth.get());
    length->SetField_Name(QStringLiteral("SMPLENGTH"));
    length->SetField_Unit(QStringLiteral("ft"));
    Host.Fields[QStringLiteral("GEOLAY.DEPTHTO")] = depth.get();
    Host.Fields[QStringLiteral("GEOLAY.SMPLENGTH")] = length.get();
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    // The first argument selects the field: true uses SMPLENGTH, false uses DEPTHTO.
    EXPECT_NEAR(b->DepthValueToView(true, 1.0), 3.2808399, 1e-6) << "stored in metres, shown in feet";
    EXPECT_NEAR(b->DepthValueFromView(true, 3.280839895), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(b->DepthValueToView(false, 1.0), 1.0) << "depths keep the unit of DEPTHTO";
    // The field is looked up at each call, so removing it takes effect on the existing borehole.
    // Without SMPLENGTH no conversion to feet is made and 1.0 stays 1.0.
    Host.Fields.erase(QStringLiteral("GEOLAY.SMPLENGTH"));
    EXPECT_DOUBLE_EQ(b->DepthValueToView(true, 1.0), 1.0);
}

TEST_F(UGLObjectTest, EditorsClipboardChangeCodesAndGroundUnits)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    // The layers run from 0 to 1, 1 to 2 and 2 to 3.5, and the first and third share the unit "Q".
    AddLayer(*b->LayerData(), 1.0)->SetGroundUnit(QStringLiteral("Q"));
    AddLayer(*b->LayerData(), 2.0)->SetGroundUnit(QStringLiteral("T"));
    AddLayer(*b->LayerData(), 3.5)->SetGroundUnit(QStringLiteral("Q"));
    QuarvoPtr<TYClass_Table> depths = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The table gets one record per matching layer with top, bottom and unit name in columns 0 to
    // 2. Record 1 is thus the third layer, 2.0 to 3.5.
    EXPECT_TRUE(b->LayerData()->FindAllLayerByGroundUnitName(QStringLiteral("Q"), *depths));
    ASSERT_EQ(depths->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(depths->GetRecord(1)->GetValueReal(0), 2.0);
    EXPECT_DOUBLE_EQ(depths->GetRecord(1)->GetValueReal(1), 3.5);
    EXPECT_EQ(depths->GetRecord(1)->GetValue(2), QStringLiteral("Q"));
    EXPECT_FALSE(b->LayerData()->FindAllLayerByGroundUnitName(QStringLiteral("X"), *depths));

    auto* sample = b->SampleData()->UGL_Samples()->AddClassToCollection<TYClass_UGL_Sample>();
    TYClass_UGL_Layer* sampleLayer = AddLayer(*sample->LayerData(), 0.5, "mine");
    // The list type is spelled out because the pointers have different classes, from which the
    // element type could not be deduced.
    for (TY_Quarvo* o : std::initializer_list<TY_Quarvo*>{b, b->LayerData()->Layer(0), sample, sampleLayer,
                                                          sampleLayer->UGL_Description()->MainGroundType()})
        EXPECT_EQ(o->GetClassChangeMsg(), 296) << o->ClassType().ClassName().toStdString();

    TY_Quarvo::TTY_ClipboardInfo info;
    b->GetClipboardInfo(&TYClass_UGL_Borehole::QClass, info);
    // A single borehole or sample can't be copied through the clipboard; the collections checked
    // below offer adding instead.
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_CopyClass));
    sample->GetClipboardInfo(&TYClass_UGL_Sample::QClass, info);
    EXPECT_FALSE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_CopyClass));
    GD->UGL_Boreholes()->GetClipboardInfo(&TYClass_UGL_Borehole::QClass, info);
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_AddNewElement));
    b->LayerData()->UGL_Layers()->GetClipboardInfo(&TYClass_UGL_Layer::QClass, info);
    EXPECT_EQ(info.ItemClassName, GetResString(2952));
    EXPECT_TRUE(info.ClipboardInfo.Contains(TY_Quarvo::tclpo_AddItems));

    // A sample layer pasted over takes the content without sub-layers.
    TYClass_UGL_Layer* withSubs = b->LayerData()->Layer(1);
    withSubs->SetDescription(QStringLiteral("pasted"));
    // The source needs a sub-layer, otherwise the difference between the two paste targets would
    // not be visible.
    withSubs->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    sampleLayer->ExecutePasteFromClipboard(withSubs, TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(sampleLayer->Description(), QStringLiteral("pasted"));
    EXPECT_EQ(sampleLayer->UGL_SubLayers()->Count(), 0);
    EXPECT_NE(sampleLayer->UGL_LayerGUID(), withSubs->UGL_LayerGUID()) << "no GUID twice in one object";
    b->LayerData()->Layer(2)->ExecutePasteFromClipboard(withSubs, TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(b->LayerData()->Layer(2)->UGL_SubLayers()->Count(), 1) << "a borehole layer keeps them";
}

TEST_F(UGLObjectTest, LayersAddedToSamplesReachTheSampleLength)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    TYClass_UGL_Samples* samples = b->SampleData()->UGL_Samples();
    auto* first = samples->AddClassToCollection<TYClass_UGL_Sample>();
    first->SampleTop = 1.0;
    first->SampleBottom = 2.5;
    auto* second = samples->AddClassToCollection<TYClass_UGL_Sample>();
    second->SampleTop = 3.0;
    second->SampleBottom = 3.75;
    // Adds a layer the way an editor does: first into the collection, then the follow-up call for
    // an item added by the user. The depths and the text checked below are those after both calls.
    const auto userAdds = [](TYClass_UGL_Sample& S) {
        auto* layer = S.LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        layer->AfterNewUserCollectionItem();
        return layer;
    };
    TYClass_UGL_Layer* a = userAdds(*first);
    // The sample runs from 1.0 to 2.5, and layer depths count from the sample's top, so the bottom
    // is 1.5.
    EXPECT_DOUBLE_EQ(a->Bottom(), 1.5);
    a->SetDescription(QStringLiteral("clay"));
    TYClass_UGL_Layer* b2 = userAdds(*second);
    EXPECT_EQ(b2->Description(), QStringLiteral("clay")) << "the first layer follows the previous sample";
    // Only the content is taken over. Layer and ground type get identifiers of their own, and the
    // bottom comes from the second sample's length, 3.75 - 3.0 = 0.75.
    EXPECT_NE(b2->UGL_LayerGUID(), a->UGL_LayerGUID());
    EXPECT_NE(b2->UGL_Description()->MainGroundType()->UGL_GroundTypeID(),
              a->UGL_Description()->MainGroundType()->UGL_GroundTypeID());
    EXPECT_DOUBLE_EQ(b2->Bottom(), 0.75);
    // A further layer in the same sample starts empty, as only the first one follows the previous
    // sample. It too reaches the sample's end.
    TYClass_UGL_Layer* c = userAdds(*second);
    EXPECT_TRUE(c->Description().isEmpty());
    EXPECT_DOUBLE_EQ(c->Bottom(), 0.75);
    // A whole sample added again leaves its layers' depths alone.
    a->SetBottom(0.4);
    // This time the call goes to the sample and not to a layer; 0.4 differs from the sample length
    // 1.5, so a reset would be noticed.
    first->AfterNewUserCollectionItem();
    EXPECT_DOUBLE_EQ(a->Bottom(), 0.4);
}

// The editors' tree shows a layer's ground types, then its sub-layers with
// theirs, so that each ground type can be selected for its frame.
TEST_F(UGLObjectTest, TheTreeShowsGroundTypesBelowTheirLayers)
{
    Load();
    TYClass_UGL_Borehole* b = NewBorehole();
    TYClass_UGL_Layer* layer = AddLayer(*b->LayerData(), 3.0);
    layer->UGL_Description()->SetInterbeddedCode(QStringLiteral("w"));
    // Brings the number of ground types in line with the code just set, giving the two that the
    // tree has to show.
    layer->UGL_Description()->CheckGroundTypeCount();
    auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
    RecordingTreeHandler tree;  // outlives the objects it shows
    layer->TreeViewUI_AddRootClassTree(&tree);
    // Lists the objects of a node's direct children in tree order. Deeper nodes are left out, so a
    // ground type of the sub-layer appearing directly under the layer would fail the comparison.
    const auto objects = [](TQuarvoViewNode Node) {
        QList<TY_Quarvo*> out;
        for (const RecordingTreeHandler::Node* n : RecordingTreeHandler::N(Node)->Children)
            out << n->Object;
        return out;
    };
    const TYClass_UGL_GroundTypes* types = layer->UGL_Description()->UGL_GroundTypes();
    ASSERT_EQ(types->Count(), 2);
    EXPECT_EQ(objects(layer->TreeViewUI_TreeNode()),
              (QList<TY_Quarvo*>{types->GroundType(0), types->GroundType(1), sub}));
    // The sub-layer has a description of its own, not interbedded, and therefore a single ground
    // type below it.
    EXPECT_EQ(objects(sub->TreeViewUI_TreeNode()),
              (QList<TY_Quarvo*>{sub->UGL_Description()->MainGroundType()}));
}

}  // namespace
