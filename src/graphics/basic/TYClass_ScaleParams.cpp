/*
 * Holds the scale settings of a drawing and turns them into the factors and metre values used for
 * output. Stored units go through the shared unit system, and a unit that cannot be converted
 * counts as metres. After loading, the older combined unit factor is folded into the separate
 * scale factor and base unit, so the calculations read only those. The angle options are a runtime
 * object tied to their scale parameters and are created and released with them.
 */
#include "graphics/basic/TYClass_ScaleParams.h"

#include "core/TY_Resources.h"
#include "foundation/units/TYClass_GUnitSystem.h"

QUARVO_CLASS_IMPL(TYClass_ScaleParamsAngle)
QUARVO_ITEMS_IMPL(TYClass_ScaleParamsAngle)
QUARVO_CLASS_IMPL(TYClass_ScaleParams)
QUARVO_ITEMS_IMPL(TYClass_ScaleParams)

QString ScaleUnitFactorName(TScaleUnitFactor Factor)
{
    switch (Factor) {
    case scuf_cmcm: return QStringLiteral("cm/cm");
    case scuf_cmft: return QStringLiteral("cm/ft");
    case scuf_inft: return QStringLiteral("in/ft");
    case scuf_mft: return QStringLiteral("m/ft");
    default: return QString();
    }
}

QString ScaleBaseFactorName(TScaleUnit Unit)
{
    switch (Unit) {
    case su_m: return QStringLiteral("m");
    case su_in: return QStringLiteral("in");
    case su_ft: return QStringLiteral("ft");
    default: return QStringLiteral("cm");
    }
}

// An unknown unit counts as centimetres, so the result is never zero and GraphicOutScale can
// divide by it.
double ScaleUnitCentimetres(TScaleUnit Unit)
{
    switch (Unit) {
    case su_m: return 100;
    case su_in: return 2.54;
    case su_ft: return 30.48;
    default: return 1;
    }
}

double QuarvoMetresPerUnit(const QString& Unit)
{
    if (Unit.isEmpty() || Unit == QLatin1String("m")) return 1;
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    double metres = 0;
    // Besides a failed conversion this rejects zero, negative and NaN results, so callers can
    // divide by the returned value.
    if (!units || !units->Convert(Unit, QStringLiteral("m"), metres, 1.0) || !(metres > 0)) return 1;
    return metres;
}

namespace {

// Value in Unit as metres: unchanged for "m" or a unit without conversion.
double ScaleValueInMetres(const QString& Unit, double Value)
{
    if (Unit.isEmpty() || Unit == QLatin1String("m")) return Value;
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    double metres = Value;
    // The value itself is converted, so zero and negative values are allowed here. On failure the
    // input comes back, whatever the call may have left in metres.
    if (!units || !units->Convert(Unit, QStringLiteral("m"), metres, Value)) return Value;
    return metres;
}

}  // namespace

// ---- Angle options -------------------------------------------------------------------------------

void TYClass_ScaleParamsAngle::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ScaleParamsAngle::GetUserClassName() const
{
    return GetResString(5821);
}

qint32 TYClass_ScaleParamsAngle::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 7402;
}

void TYClass_ScaleParamsAngle::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

// ---- Scale parameters ----------------------------------------------------------------------------

void TYClass_ScaleParams::InitProperties()
{
    inherited::InitProperties();
    // Defaults are set only for items reported as newly created; the others keep the value they
    // have.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetScale(100);
    if (created.Created(2)) SetAutoScale(true);
    if (created.Created(7)) SetAutoRange(true);
    if (created.Created(16)) SetScaleFactor(1);
    if (created.Created(17)) SetScaleUnitFactor(scuf_ignore);
    if (created.Created(18)) SetScaleBaseFactor(su_cm);
    if (created.Created(19)) SetScalePaperUnitSymbol(QStringLiteral("cm"));
    if (created.Created(20)) SetScaleUnitSymbol(QStringLiteral("m"));
}

void TYClass_ScaleParams::InitRuntime()
{
    inherited::InitRuntime();
    // Linked to these parameters (not among their items), so that its frame
    // finds the scale it edits.
    FAngleOptions = CreateRuntime<TYClass_ScaleParamsAngle>(this);
    FAngleFactor = 0;
    FMaxFrameDepth = 0;
}

void TYClass_ScaleParams::DoneRuntime()
{
    // Released before the inherited part is taken down, as the options are linked to this object.
    FAngleOptions.reset();
    inherited::DoneRuntime();
}

void TYClass_ScaleParams::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Has to wait until the stored items are in place, since it reads and rewrites them.
    ConvertLegacyScaleUnitFactor();
}

void TYClass_ScaleParams::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // FAngleOptions is not copied, because each object has its own, linked to itself. A source of
    // another class leaves the factor alone.
    if (const auto* s = dynamic_cast<const TYClass_ScaleParams*>(Source)) FAngleFactor = s->FAngleFactor;
}

QString TYClass_ScaleParams::GetUserClassName() const
{
    return GetResString(1120);
}

qint32 TYClass_ScaleParams::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 3035;
}

void TYClass_ScaleParams::TreeViewUI_CreateChildNodes()
{
    inherited::TreeViewUI_CreateChildNodes();
    if (TreeViewUI_HasConnection() && !Compare_HasCompareInfo() && AngleOptions())
        TreeViewUI_AddChildClass(AngleOptions());
}

// Feet become centimetres through 30.48, and the paper unit moves into the base factor. With scale
// 100 and factor 1, scuf_inft gives factor 30.48 and base su_in, so GraphicOutScale yields 100 *
// 30.48 / 2.54 / 10000 = 0.12.
void TYClass_ScaleParams::ConvertLegacyScaleUnitFactor()
{
    switch (ScaleUnitFactor()) {
    case scuf_cmft: SetScaleFactor(ScaleFactor() * 30.48); break;
    case scuf_inft:
        SetScaleBaseFactor(su_in);
        SetScaleFactor(ScaleFactor() * 30.48);
        break;
    case scuf_mft:
        SetScaleBaseFactor(su_m);
        SetScaleFactor(ScaleFactor() * 30.48);
        break;
    default: break;
    }
    // Resetting the old factor makes a second call do nothing; otherwise each load would multiply
    // by 30.48 again. It comes after the switch above, which still needs the old value. scuf_cmcm
    // changes no factor but still gets its symbol here.
    if (ScaleUnitFactor() != scuf_ignore) {
        SetScaleUnitFactor(scuf_ignore);
        switch (ScaleBaseFactor()) {
        case su_cm: SetScalePaperUnitSymbol(QStringLiteral("cm")); break;
        case su_in: SetScalePaperUnitSymbol(QStringLiteral("in")); break;
        default: SetScalePaperUnitSymbol(QString()); break;
        }
    }
}

bool TYClass_ScaleParams::UseFactor() const
{
    // Zero and negative factors count as not set, which also keeps RangeFinalTo from dividing by
    // zero.
    return ScaleFactor() > 0 && ScaleFactor() != 1;
}

double TYClass_ScaleParams::GraphicOutScale() const
{
    double scale = Scale();
    if (UseFactor()) scale *= ScaleFactor();
    // With the defaults, scale 100 in cm, this is 100 / 1 / 10000 = 0.01; with base su_m it is
    // 0.0001.
    return scale / ScaleUnitCentimetres(ScaleBaseFactor()) / 10000;
}

double TYClass_ScaleParams::GetGraphicOutScaleUCS(const QString& ADepthUnitSymbol) const
{
    // The scale factor and base unit play no part here, only the depth unit and the paper symbol.
    // For a depth unit of 0.3048 m and scale 100 the result is about 0.0328, and 0.393701, the
    // inches in a centimetre, is applied for inch paper.
    const double m = QuarvoMetresPerUnit(ADepthUnitSymbol);
    if (ScalePaperUnitSymbol() == QLatin1String("in")) return Scale() * 0.393701 / m / 10000;
    return Scale() / m / 10000;
}

double TYClass_ScaleParams::RangeFinalFrom() const
{
    return ScaleValueInMetres(ScaleUnitSymbol(), RangeFrom());
}

double TYClass_ScaleParams::RangeFinalTo() const
{
    const double to = ScaleValueInMetres(ScaleUnitSymbol(), RangeTo());
    return UseFactor() ? to / ScaleFactor() : to;
}

double TYClass_ScaleParams::GetUCSUserBreakBy(const QString& ADepthUnitSymbol) const
{
    Q_UNUSED(ADepthUnitSymbol);
    // The result is in metres, whatever depth unit the caller passes.
    return ScaleValueInMetres(ScaleUnitSymbol(), UserBreakBy());
}
