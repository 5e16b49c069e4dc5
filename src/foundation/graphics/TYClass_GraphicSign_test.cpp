/*
 * Exercises a fill sign through its two parts, the definitions and the colours, and the range
 * legend that picks such a sign by value. Each test builds root objects, changes them through
 * their setters and reads the result back, once by way of a stream and once by way of a TDrawSign
 * record. The fixture registers the classes before a test body runs and holds the table of texts.
 * Within a test the later steps often build on the state left by earlier ones, so their order
 * matters.
 */
#include "foundation/graphics/TYClass_GraphicSign.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"

#include <gtest/gtest.h>

namespace {

// A Windows colour value: red in the low byte.
constexpr quint32 Rgb(int Red, int Green, int Blue)
{
    // Rgb(4, 5, 6) gives 0x060504. The parts are not masked, so each must lie between 0 and 255 or
    // it spills into its neighbour.
    return quint32(Red) | quint32(Green) << 8 | quint32(Blue) << 16;
}

// Members are constructed before the constructor body runs, so Registry already exists when the
// three registrations are made. GoogleTest builds a new fixture for each test, and a class needed
// by one test only is registered in that test.
class GraphicSignTest : public ::testing::Test {
protected:
    GraphicSignTest()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(GraphicSignTest, NewSignsHaveTheStoredDefaults)
{
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    EXPECT_EQ(sign->SignDefs()->SignType(), FTYL_Brush);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("QUARDEF"));
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Intensity(), 1);
    EXPECT_EQ(sign->Colors()->BackColor(), SignWhite);
    EXPECT_EQ(sign->Colors()->SignColor(), 0u);
    EXPECT_EQ(sign->SignDefs()->SortID, 1);
    EXPECT_EQ(sign->Colors()->SortID, 2);
    EXPECT_TRUE(sign->IsEmptySign());
}

// The pattern fill draws intensities 1 to 5: what lies outside loads as 1.
TEST_F(GraphicSignTest, StoredIntensityOutsideOneToFiveLoadsAsOne)
{
    // The values 0 and 9 lie on either side of the range and must load as 1. The values 5, the
    // upper end, and 3 must come back unchanged.
    for (quint8 stored : {quint8(0), quint8(9), quint8(5), quint8(3)}) {
        auto single = TY_Quarvo::CreateRoot<TYClass_SingleSign>();
        single->SetIndex(12);
        single->SetIntensity(stored);
        TQuarvoStream s;
        single->SaveQuarvoClassToStream(s);
        // Writing leaves the position behind the data, so the stream is rewound before the second
        // object reads it.
        s.SetPosition(0);
        auto loaded = TY_Quarvo::CreateRoot<TYClass_SingleSign>();
        loaded->LoadQuarvoClassFromStream(s);
        // The condition groups as (stored == 0 || stored > 5) ? 1 : stored. The cast to int makes
        // a failure print a number, since a quint8 would be printed as a character.
        EXPECT_EQ(loaded->Intensity(), stored == 0 || stored > 5 ? 1 : stored) << int(stored);
        EXPECT_EQ(loaded->Index(), 12);
    }
}

TEST_F(GraphicSignTest, MainAndAdditionalSignsOutsideOneToFourAddressTheFirst)
{
    auto merged = TY_Quarvo::CreateRoot<TYClass_MergedSign>();
    EXPECT_EQ(merged->MainSign(0), merged->MainSign1());
    EXPECT_EQ(merged->MainSign(7), merged->MainSign1());
    EXPECT_EQ(merged->MainSign(3), merged->MainSign3());
    // Position 9 falls back to the first slot for writing, and position -1 below does so for
    // reading, so both meet the same value 5.
    merged->SetAddSign(9, 5);
    EXPECT_EQ(merged->AddSign1(), 5);
    EXPECT_EQ(merged->GetAddSign(-1), 5);
    merged->SetAddSign(4, 6);
    // Slots 1 and 4 are filled while 2 and 3 are empty. The expected 2 shows that filled slots are
    // counted and that the highest used position does not matter.
    EXPECT_EQ(merged->AddSignC(), 2);
    merged->MainSign2()->SetIndex(4);
    // The same holds for main signs: only the second has an index, and the count is 1.
    EXPECT_EQ(merged->MainSignC(), 1);
}

TEST_F(GraphicSignTest, VectorSignKeepsIntensityOneWithoutSecondSign)
{
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    // A second main sign and an additional sign are put in first, so that the checks below prove
    // SetVectorSign clears both when it is given no second sign.
    sign->SignDefs()->MainSign2()->SetIndex(77);
    sign->SignDefs()->SetAddSign(2, 8);
    sign->SetVectorSign(QStringLiteral("GEOSIGN"), 14, 0x0000FF, 0x00FF00, 0);
    // The pointer is used again after the second SetVectorSign, so the test also relies on that
    // call changing the existing part in place.
    const TYClass_MergedSign* defs = sign->SignDefs();
    EXPECT_EQ(defs->SignType(), FTYL_Vector);
    EXPECT_EQ(defs->SignTab(), QStringLiteral("GEOSIGN"));
    EXPECT_EQ(defs->MainSign1()->Index(), 14);
    EXPECT_EQ(defs->MainSign1()->Intensity(), 1);
    EXPECT_EQ(defs->MainSign2()->Index(), 0);
    EXPECT_EQ(defs->MainSign2()->Intensity(), 1);
    EXPECT_EQ(defs->AddSignC(), 0);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FFu);
    EXPECT_EQ(sign->Colors()->BackColor(), 0x00FF00u);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    // For this vector sign the master colour is the background. The hatch test below expects the
    // sign colour, 0, for a brush sign with an index on a white background.
    EXPECT_EQ(sign->GetMasterColor(), 0x00FF00u);

    // With a second sign, here 15, both main signs get intensity 3 instead of 1.
    sign->SetVectorSign(QStringLiteral("GEOSIGN"), 14, 0, 0, 15);
    EXPECT_EQ(defs->MainSign1()->Intensity(), 3);
    EXPECT_EQ(defs->MainSign2()->Index(), 15);
    EXPECT_EQ(defs->MainSign2()->Intensity(), 3);
}

TEST_F(GraphicSignTest, DrawSignRecordComesBackFromTheSign)
{
    TDrawSign d;
    d.MainSign[0] = {21, 2};
    d.MainSign[1] = {22, 4};
    d.MainSignC = 2;
    d.SubSign = {30, 5};
    d.BackColor = 0x102030;
    d.SignColor = 0x405060;
    d.Transparent = true;
    // The first value has a bit set above the low 16, so the way through the sign shows where it
    // is cut: 0x10041 becomes 0x41. The second value, 42, fits and stays.
    d.AddSign = {0x10041, 42, 0, 0};
    d.AddSignC = 2;
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    // The record is given no sign table, so the name LIB is set beforehand to show that
    // BuildFromDrawSign leaves it alone.
    sign->SetVectorSign(QStringLiteral("LIB"), 1, 0, 0, 0);
    sign->BuildFromDrawSign(d);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("LIB"));
    const TDrawSign back = sign->DrawSign();
    EXPECT_EQ(back.MainSignC, 2);
    EXPECT_EQ(back.MainSign[0].Index, 21);
    EXPECT_EQ(back.MainSign[1].Quantity, 4);
    EXPECT_EQ(back.SubSign.Index, 30);
    EXPECT_EQ(back.SubSign.Quantity, 5);
    EXPECT_EQ(back.BackColor, d.BackColor);
    EXPECT_EQ(back.SignColor, d.SignColor);
    EXPECT_TRUE(back.Transparent);
    EXPECT_EQ(back.AddSignC, 2);
    EXPECT_EQ(back.AddSign[0], 0x41);  // the low 16 bits
    EXPECT_EQ(back.AddSign[1], 42);
}

TEST_F(GraphicSignTest, HatchAndEmptinessTests)
{
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    EXPECT_TRUE(sign->IsEmptySign());
    EXPECT_FALSE(sign->HasSolidHatch());
    EXPECT_FALSE(sign->HasVectorSign());
    // An index in the first main sign is enough to turn the empty default into a solid hatch, as
    // the type is still the brush.
    sign->SignDefs()->MainSign1()->SetIndex(3);
    EXPECT_FALSE(sign->IsEmptySign());
    EXPECT_TRUE(sign->HasSolidHatch());
    EXPECT_EQ(sign->GetMasterColor(), 0u);
    sign->SetVectorSign(QStringLiteral("LIB"), 7, 0, 0, 0);
    // The sign is now both a vector sign and transparent, and neither state may count as a solid
    // hatch.
    sign->Colors()->SetTransparent(true);
    EXPECT_FALSE(sign->HasSolidHatch());
    EXPECT_TRUE(sign->HasVectorSign());
    EXPECT_EQ(sign->MainSignIndex(), 7);
}

// A layer of a layer query, standing in for the class of a later library.
class TYClass_SVQ_Layer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Layer, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_SVQ_Layer)

TEST_F(GraphicSignTest, APastedSignReplacesTheWholeSign)
{
    // The layer class is not among those the fixture registers, so it is added before an object of
    // it is created.
    RegisterQuarvoTableClass<TYClass_SVQ_Layer>();
    auto pasted = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    pasted->SetVectorSign(QStringLiteral("LIB"), 12, Rgb(1, 2, 3), Rgb(4, 5, 6), 13);
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    sign->ExecutePasteFromClipboard(pasted.get(), TY_Quarvo::tclpo_AddItems);
    EXPECT_TRUE(sign->IsEmptySign()) << "only the paste of a whole class";
    sign->ExecutePasteFromClipboard(pasted.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(sign->DrawSign().MainSign[1].Index, 13);
    EXPECT_EQ(sign->Colors()->BackColor(), Rgb(4, 5, 6));
    // As a root the sign keeps the position numbers of its parts after the paste. The same paste
    // below a layer leaves them at 0.
    EXPECT_EQ(sign->SignDefs()->SortID, 1);
    EXPECT_EQ(&sign->GetFrameClass(nullptr), &TYClass_GraphicSign::QClass);
    // Below a layer query's layer: the simple vector-sign frame, whose
    // sign shows no tree positions of its parts.
    auto layer = TY_Quarvo::CreateRoot<TYClass_SVQ_Layer>();
    // The unchecked cast holds because the object handed to SetObject was created as a
    // TYClass_GraphicSign in the same statement.
    auto* inner =
        static_cast<TYClass_GraphicSign*>(layer->SetObject(3, TY_Quarvo::Create<TYClass_GraphicSign>()));
    EXPECT_EQ(&inner->GetFrameClass(nullptr), &TYFrame_SimpleVectorSign::QClass);
    inner->ExecutePasteFromClipboard(pasted.get(), TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(inner->SignDefs()->MainSign1()->Index(), 12);
    EXPECT_EQ(inner->SignDefs()->SortID, 0);
    EXPECT_EQ(inner->Colors()->SortID, 0);
}

TEST_F(GraphicSignTest, RangeLegendFindsTheFirstItemThatAdmitsTheValue)
{
    // The first range keeps the default states and so covers 0 up to but not including 5. The
    // second starts with 5 and, through its changed upper state, includes 10.
    auto legend = TY_Quarvo::CreateRoot<TYClass_RangeLegendItems>();
    TYClass_RangeLegendItem* low = legend->AddItem();
    low->SetMinValue(0);
    low->SetMaxValue(5);
    TYClass_RangeLegendItem* high = legend->AddItem();
    high->SetMinValue(5);
    high->SetMaxValue(10);
    high->SetMaxState(trltc_Equal);
    high->Sign()->SetVectorSign(QStringLiteral("LIB"), 9, 0, 0, 0);
    struct TCase {
        double Value;
        TYClass_RangeLegendItem* Item;
    };
    // A deviation of 1e-13 lies within the tolerance, so 10 + 1e-13 still counts as 10 and is
    // admitted, whereas 11 lies beyond both ranges.
    const TCase cases[] = {
        {0, low},      {4.99, low},   {5, high},         {10, high}, {10 + 1e-13, high},
        {11, nullptr}, {-1, nullptr}, {5 - 1e-13, high},  // equal to 5 within the tolerance: outside [0, 5)
    };
    for (const TCase& c : cases)
        EXPECT_EQ(legend->FindLegendItem(c.Value), c.Item) << c.Value;
    // The value 7 lies only in the second range, whose sign has index 9. For 11 there is no
    // default sign but a null pointer.
    EXPECT_EQ(legend->FindLegendSign(7)->MainSignIndex(), 9);
    EXPECT_EQ(legend->FindLegendSign(11), nullptr);
}

TEST_F(GraphicSignTest, RangeItemNamesItsBoundsAndRefusesEmptyRanges)
{
    // The texts are set here because the expected name contains the joining word, and the refused
    // check looks up its message.
    Texts.Set(2402, QStringLiteral("And"));
    Texts.Set(2281, QStringLiteral("The range of values is incorrect."));
    auto item = TY_Quarvo::CreateRoot<TYClass_RangeLegendItem>();
    item->SetMinValue(5);
    item->SetMaxValue(10);
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral(">= 5  And  < 10"));
    TTY_ValidInfo info;
    EXPECT_TRUE(item->ClassIsValid(item.get(), info));
    item->SetMaxState(trltc_no);
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral(">= 5"));
    // Both bounds are now switched off, although their values 5 and 10 are still stored; the
    // states alone decide.
    item->SetMinState(trltc_no);
    EXPECT_FALSE(item->ClassIsValid(item.get(), info));
    EXPECT_EQ(info.ErrorNumber, 2281);
    item->SetMinState(trltc_notEqual);
    item->SetMaxState(trltc_Equal);
    // The bounds differ by 1e-13 and so count as equal, which makes the range empty even though
    // the upper bound is the larger number.
    item->SetMaxValue(5 + 1e-13);
    EXPECT_FALSE(item->ClassIsValid(item.get(), info));
}

}  // namespace
