/*
 * Gives a section's parameters their defaults, keeps the coordinate mode and the meridian in step,
 * and turns scales and position into a page's projection. InitProperties records in FWasLoaded
 * whether the meridian came from a stream, and AfterCreateOrLoad relies on that record, so it has
 * to run later. Both store the mode without touching the meridian, while SetCoordinateHandlingMode
 * writes the two together.
 */
#include "graphics/logs/section/TYClass_SectionParams.h"

#include "core/TY_Resources.h"
#include "graphics/basic/TYClass_PageParams.h"

QUARVO_CLASS_IMPL(TYClass_SectionElevationOptions)
QUARVO_CLASS_IMPL(TYClass_SectionParams)
QUARVO_ITEMS_IMPL(TYClass_SectionParams)

double MeridianOfCoordinateHandlingMode(TCoordinateHandlingMode Mode)
{
    switch (Mode) {
    case chm_Meridian6: return 6;
    case chm_Meridian9: return 9;
    case chm_Meridian12: return 12;
    case chm_Meridian15: return 15;
    default: return 0;
    }
}

QString TYClass_SectionElevationOptions::GetUserClassName() const
{
    return GetResString(4297) + QStringLiteral(" / ") + GetResString(5821);
}

void TYClass_SectionElevationOptions::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                       TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

// Defaults go only to items that InitItems has just created, so loaded values survive. The numbers
// passed to Created are the item numbers of the ITEMS list.
void TYClass_SectionParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    FWasLoaded = !created.Created(3);
    if (created.Created(2)) SetHorizontalScale(1000);
    if (created.Created(4)) SetXPosition(500);
    if (created.Created(5)) SetYPosition(500);
    if (created.Created(10)) SetKonfigurePage(true);
    if (created.Created(11)) SetKonfigureProjection(true);
    if (created.Created(13)) SetCoordFactor(1);
    if (created.Created(16)) SetGroundLevelScale(100);
    // The plain store is needed here: SetCoordinateHandlingMode(chm_None) would also set the
    // meridian to 0 and wipe the loaded value that AfterCreateOrLoad reads.
    if (created.Created(19)) StoreCoordinateHandlingMode(chm_None);
}

void TYClass_SectionParams::InitRuntime()
{
    inherited::InitRuntime();
    // Linked to the parameters (not among their items), so that its frame
    // finds the section above it.
    if (!FSectionElevationOptions)
        FSectionElevationOptions = TY_Quarvo::CreateRuntime<TYClass_SectionElevationOptions>(this);
}

void TYClass_SectionParams::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (!FWasLoaded || CoordinateHandlingMode() != chm_None || Meridian() == 0) return;
    const double m = Meridian();
    // The strips are small whole numbers, which a double holds exactly, so == is enough. A loaded
    // 9 becomes chm_Meridian9; a loaded 10.5 matches no strip and is reset to 0, which agrees with
    // chm_None.
    if (m == 6)
        StoreCoordinateHandlingMode(chm_Meridian6);
    else if (m == 9)
        StoreCoordinateHandlingMode(chm_Meridian9);
    else if (m == 12)
        StoreCoordinateHandlingMode(chm_Meridian12);
    else if (m == 15)
        StoreCoordinateHandlingMode(chm_Meridian15);
    else
        SetMeridian(0);
}

QString TYClass_SectionParams::GetUserClassName() const
{
    return GetResString(3862) + QStringLiteral(" / ") + GetResString(1256);
}

void TYClass_SectionParams::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

TLogTreeChildren TYClass_SectionParams::TreeChildren() const
{
    // The tree gets a borrowed pointer, null until InitRuntime has run; the node stays owned by
    // FSectionElevationOptions.
    return {{FSectionElevationOptions.get(), true}};
}

void TYClass_SectionParams::SetCoordinateHandlingMode(TCoordinateHandlingMode Mode)
{
    StoreCoordinateHandlingMode(Mode);
    SetMeridian(MeridianOfCoordinateHandlingMode(Mode));
}

double TYClass_SectionParams::VerticalScale() const
{
    return UseGroundLevelScale() ? double(GroundLevelScale()) : double(ScaleParams()->Scale());
}

// World values are in centimetres, so 50 m becomes 5000, and the scales are centimetres per paper
// unit: 1:1000 gives 10, so 12.3 m take 123 units. The highest elevation lies at YPosition and
// lower ones follow below it. LoadTin divides by 100 again to get metres, so both must change
// together.
void TYClass_SectionParams::PrepareProjectionParams(TYClass_ProjectionParams& ProjectionParams,
                                                    double MaxElevation) const
{
    ProjectionParams.SetPaperPosX(XPosition());
    ProjectionParams.SetPaperPosY(YPosition());
    ProjectionParams.SetWorldPosX(0);
    ProjectionParams.SetWorldPosY(MaxElevation * 100);
    ProjectionParams.SetScaleX(HorizontalScale() / 100);
    ProjectionParams.SetScaleY(VerticalScale() / 100);
    ProjectionParams.SetXDirectionRight(true);
    ProjectionParams.SetYDirectionDown(false);
    ProjectionParams.SetUseProjection(true);
}
