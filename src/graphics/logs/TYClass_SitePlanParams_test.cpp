#include "core/TY_ClassRegistry.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_SitePlanParams.h"

namespace {

class SitePlanParams : public GraphicsLogsTest {};

struct TPlanDefault {
    const TY_ClassInfo* Class;
    quint8 Ident;
    QString Expected;
};

TEST_F(SitePlanParams, DefaultsOfNewObjectsAndOfStreamsWithoutTheIdent)
{
    const std::vector<TPlanDefault> rows = {
        {&TYClass_SitePlanBorders::QClass, 1, QStringLiteral("1")},
        {&TYClass_SitePlanBorders::QClass, 2, QStringLiteral("1")},
        {&TYClass_SitePlanBorders::QClass, 3, QStringLiteral("1")},
        {&TYClass_SitePlanBorders::QClass, 4, QStringLiteral("1")},
        {&TYClass_SitePlanGrid::QClass, 1, QStringLiteral("1")},
        {&TYClass_SitePlanGrid::QClass, 2, QStringLiteral("1")},
        {&TYClass_SitePlanGrid::QClass, 3, QStringLiteral("1000")},
        {&TYClass_SitePlanGrid::QClass, 5, QStringLiteral("0")},
        {&TYClass_SitePlanGrid::QClass, 6, QStringLiteral("5")},
        {&TYClass_SitePlanGridText::QClass, 3, QStringLiteral("0")},
        {&TYClass_SitePlanFrame::QClass, 4, QStringLiteral("0")},
        {&TYClass_SitePlanSymbolType::QClass, 1, QStringLiteral("QUARDEF")},
        {&TYClass_SitePlanSymbolType::QClass, 2, QStringLiteral("17")},
        {&TYClass_SitePlanSymbolType::QClass, 3, QStringLiteral("0")},
        {&TYClass_SitePlanColorType::QClass, 1, QStringLiteral("0")},
        {&TYClass_SitePlanColorType::QClass, 4, QStringLiteral("1")},
        {&TYClass_SitePlanSizeType::QClass, 1, QStringLiteral("20")},
        {&TYClass_SitePlanSizeType::QClass, 2, QStringLiteral("20")},
        {&TYClass_SitePlanSymbolParams::QClass, 2, QStringLiteral("1")},
    };
    for (const TPlanDefault& row : rows) {
        SCOPED_TRACE(row.Class->ClassName().toStdString() + " ident " + std::to_string(row.Ident));
        QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(*row.Class);
        EXPECT_EQ(fresh->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
        fresh->FreeObject(row.Ident);
        QuarvoPtr<TY_Quarvo> loaded = LoadedAs(*row.Class, Bytes(*fresh));
        EXPECT_EQ(loaded->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
    }
}

// The label sides of a file stored before they existed come from the old
// flags: top and bottom from the vertical ones, left and right from the
// horizontal ones; a new object has every side on and none rotated.
TEST_F(SitePlanParams, LabelSidesOfOlderFilesFollowTheirOldFlags)
{
    auto fresh = TY_Quarvo::CreateRoot<TYClass_SitePlanGridText>();
    for (quint8 side : {7, 9, 11, 13})
        EXPECT_TRUE(fresh->GetPVBoolean(side)) << int(side);
    for (quint8 rotate : {8, 10, 12, 14})
        EXPECT_FALSE(fresh->GetPVBoolean(rotate)) << int(rotate);

    struct TRow {
        bool Horizontal, Vertical, RotateHorizontal, RotateVertical;
    };
    for (const TRow& row :
         {TRow{true, false, false, false}, TRow{false, true, true, false}, TRow{true, true, false, true}}) {
        SCOPED_TRACE(std::to_string(row.Horizontal) + std::to_string(row.Vertical) +
                     std::to_string(row.RotateHorizontal) + std::to_string(row.RotateVertical));
        auto old = TY_Quarvo::CreateRoot<TYClass_SitePlanGridText>();
        old->SetDrawHorizontalGridText_Deprecated(row.Horizontal);
        old->SetDrawVerticalGridText_Deprecated(row.Vertical);
        old->SetRotateHorizontalGridText_Deprecated(row.RotateHorizontal);
        old->SetRotateVerticalGridText_Deprecated(row.RotateVertical);
        for (quint8 ident = 7; ident <= 14; ++ident)
            old->FreeObject(ident);
        auto loaded = Loaded<TYClass_SitePlanGridText>(Bytes(*old));
        EXPECT_EQ(loaded->TopGridText(), row.Vertical);
        EXPECT_EQ(loaded->BottomGridText(), row.Vertical);
        EXPECT_EQ(loaded->TopGridTextRotate(), row.RotateVertical);
        EXPECT_EQ(loaded->BottomGridTextRotate(), row.RotateVertical);
        EXPECT_EQ(loaded->LeftGridText(), row.Horizontal);
        EXPECT_EQ(loaded->RightGridText(), row.Horizontal);
        EXPECT_EQ(loaded->LeftGridTextRotate(), row.RotateHorizontal);
        EXPECT_EQ(loaded->RightGridTextRotate(), row.RotateHorizontal);
    }

    // A stored side wins over the old flag.
    auto stored = TY_Quarvo::CreateRoot<TYClass_SitePlanGridText>();
    stored->SetDrawVerticalGridText_Deprecated(false);
    stored->SetTopGridText(true);
    EXPECT_TRUE(Loaded<TYClass_SitePlanGridText>(Bytes(*stored))->TopGridText());
}

TEST_F(SitePlanParams, MustReadFromDataNeedsTheFlagAndAField)
{
    struct TRow {
        bool Read;
        QString Field;
        bool Expected;
    };
    for (const TRow& row :
         {TRow{false, QString(), false}, TRow{true, QString(), false},
          TRow{false, QStringLiteral("SYMB"), false}, TRow{true, QStringLiteral("SYMB"), true}}) {
        SCOPED_TRACE(row.Field.toStdString() + (row.Read ? " read" : ""));
        auto symbol = TY_Quarvo::CreateRoot<TYClass_SitePlanSymbol>();
        symbol->SymbolType()->SetReadFromData(row.Read);
        symbol->SymbolType()->SetDataSource(row.Field);
        symbol->ColorType()->SetReadFromData(row.Read);
        symbol->ColorType()->SetDataSource(row.Field);
        symbol->SizeType()->SetReadFromData(row.Read);
        symbol->SizeType()->SetDataSource(row.Field);
        auto loaded = Loaded<TYClass_SitePlanSymbol>(Bytes(*symbol));
        EXPECT_TRUE(symbol->Compare_ClassIdenticalWith(loaded.get()));
        EXPECT_EQ(loaded->SymbolType()->MustReadFromData(), row.Expected);
        EXPECT_EQ(loaded->ColorType()->MustReadFromData(), row.Expected);
        EXPECT_EQ(loaded->SizeType()->MustReadFromData(), row.Expected);
    }
}

TEST_F(SitePlanParams, FrameComesBackEqualAndHasTheSitePlanHelpOutsideMapLayouts)
{
    auto frame = TY_Quarvo::CreateRoot<TYClass_SitePlanFrame>();
    frame->SetOffsetX(120);
    frame->SetOffsetY(-30);
    frame->Grid()->SetUseStepCount(true);
    frame->Grid()->SetGridStep(250.5);
    frame->GridText()->SetLeftGridTextRotate(true);
    frame->Borders()->SetDrawTopBorder(false);
    auto loaded = Loaded<TYClass_SitePlanFrame>(Bytes(*frame));
    EXPECT_TRUE(frame->Compare_ClassIdenticalWith(loaded.get()));
    EXPECT_EQ(loaded->Grid()->GridStep(), 250.5);
    EXPECT_FALSE(loaded->Borders()->DrawTopBorder());
    for (const TY_Quarvo* part :
         {static_cast<const TY_Quarvo*>(loaded.get()), static_cast<const TY_Quarvo*>(loaded->Grid()),
          static_cast<const TY_Quarvo*>(loaded->GridText())})
        EXPECT_EQ(part->GetHelpClassID(0), 7460);
}

}  // namespace
