/*
 * Models a foundation in one of two roles, decided on each call by IsGenerator: a generator, whose
 * input values follow from its type and the norms of its analyses, or a result, whose values are
 * prepared from the configured properties alone. Configuration, type and owner object are looked
 * up on each use and may be null, so the methods test for them. The load and create hooks write
 * names and identity into the owner object's fields and bring the values up to date through
 * PrepareProperties. The preview runs in two steps: section values become plain geometry in model
 * units, which is then scaled into the target rectangle.
 */
#include "geotech/model/TYClass_MorvelO_Foundation.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_MorvelO_Foundation)
QUARVO_CLASS_IMPL(TYClass_MorvelO_Foundations)

QUARVO_ITEMS_IMPL(TYClass_MorvelO_Foundation)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_Foundations)

namespace {

TYClass_QuarvoObject* FoundationOwner(const TY_Quarvo& Object)
{
    // The search is made for exactly this class, which is what justifies the static_cast; a null
    // result stays null.
    return static_cast<TYClass_QuarvoObject*>(Object.GetParentClass(TYClass_QuarvoObject::QClass));
}

// First receives each GUID once, Summary every reference found. If one norm refers to x and y and
// another to x, First holds x, y and Summary x, y, x, so Summary still shows what each norm said
// about x.
void AddFoundationRefs(const TYClass_InputPropertyRefs* Refs, TYClass_InputPropertyRefs& First,
                       TYClass_InputPropertyRefs& Summary)
{
    for (int i = 0; Refs && i < Refs->Count(); ++i)
        if (const TYClass_InputPropertyRef* r = Refs->RefAt(i)) {
            if (!First.FindRef(r->GUID())) First.AddClassCopyToCollection(r);
            Summary.AddClassCopyToCollection(r);
        }
}

double SpudcanValueOf(const TYClass_InputPropertiesValues* Values, const QString& GUID)
{
    const TYClass_InputPropertyValue* v = Values ? Values->GetPropertyValueByGUID(GUID) : nullptr;
    // NaN marks a missing value, so it cannot be mistaken for an entered 0; callers test with
    // std::isnan before calculating.
    return v ? v->RealValue() : std::nan("");
}

}  // namespace

void TYClass_MorvelO_Foundation::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults are set just for items that InitItems reports as newly created, so values that
    // already exist are not overwritten.
    if (created.Created(2)) SetGUID(CreateGUIDString());
    if (created.Created(9)) SetUnitSystemGUID(MorvelGUID::DefaultUnitSystem);
    // Remembered for PrepareOldSpudcans, which runs later from the load hook and adds an analysis
    // only if item 8 was newly created.
    AnalysesAdded = created.Created(8);
}

void TYClass_MorvelO_Foundation::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The flag is copied by hand; a source of another class leaves it unchanged.
    if (const auto* other = QuarvoCast<TYClass_MorvelO_Foundation>(Source))
        IsProjectTemplate = other->IsProjectTemplate;
}

void TYClass_MorvelO_Foundation::AfterAddCollectionItem()
{
    // Replaces any GUID the item already had, so an added copy does not share its identity with
    // the source.
    SetGUID(CreateGUIDString());
    if (auto* type = static_cast<TYClass_Morvel_FoundationType*>(
            GetParentClass(TYClass_Morvel_FoundationType::QClass))) {
        // Must precede PrepareProperties, which finds the foundation type by this GUID and returns
        // without changes if there is none.
        SetFoundationTypeGUID(type->GUID());
        PrepareProperties();
    }
}

QString TYClass_MorvelO_Foundation::GetUserClassName() const
{
    // A generator ignores TreeName even when it is filled. Other foundations prefer it, then use
    // Name, then the resource text.
    if (!IsGenerator() && !TreeName().isEmpty()) return TreeName();
    return Name().isEmpty() ? GetResString(1042) : Name();
}

QString TYClass_MorvelO_Foundation::ClassBaseEditTitle() const
{
    const TYClass_Morvel_FoundationType* type = GetFoundationType();
    return type ? type->Name() : QString();
}

bool TYClass_MorvelO_Foundation::IsGenerator() const
{
    // A foundation below a foundation type counts as a generator without an owner object.
    // Otherwise the object's OBJECTOPT field decides, which GObjectClassData_AfterCreate sets to
    // 1; with neither, the answer is false.
    if (HasAsParent(TYClass_Morvel_FoundationType::QClass)) return true;
    TYClass_QuarvoObject* object = FoundationOwner(*this);
    return object && object->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

TYClass_Morvel_FoundationType* TYClass_MorvelO_Foundation::GetFoundationType() const
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    // The returned type belongs to the configuration; callers must not free it.
    return config ? config->FindFoundationType(FoundationTypeGUID()) : nullptr;
}

QString TYClass_MorvelO_Foundation::FoundationSectionsName() const
{
    const TYClass_Morvel_FoundationType* type = GetFoundationType();
    return type ? type->SectionsName() : QString();
}

void TYClass_MorvelO_Foundation::PrepareProperties()
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    const TYClass_InputProperties* properties = config ? config->InputProperties() : nullptr;
    TYClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    // Results need neither type nor norms: the main values and each section are prepared from the
    // configured properties, and the norm handling below is skipped.
    if (!IsGenerator()) {
        InputPropertiesValues()->PrepareMorvelResultValues(properties);
        for (int i = 0; i < sections->Count(); ++i)
            if (TYClass_InputPropertiesValues* s = sections->SectionAt(i))
                s->PrepareMorvelResultValues(properties);
        return;
    }
    const TYClass_Morvel_FoundationType* type = GetFoundationType();
    // With an unknown type the existing values stay as they are instead of being emptied.
    if (!type) return;
    const QList<TYClass_Morvel_Analyse_Norm*> norms = MorvelO_Analyses()->NormConfigs();
    // Builds the property list for one set of values from every norm entry that matches this
    // foundation type. The flag selects the section references or those of the foundation itself;
    // both lists start empty on each call, so nothing carries over between sections.
    auto prepare = [&](TYClass_InputPropertiesValues* Values, bool Sections) {
        auto first = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
        auto summary = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
        for (const TYClass_Morvel_Analyse_Norm* norm : norms) {
            const TYClass_Morvel_Analyse_FD* types = norm->Foundations();
            for (int i = 0; i < types->Count(); ++i)
                if (const TYClass_Morvel_Analyse_FD_Type* t = types->TypeAt(i);
                    t && t->FoundationTypeGUID() == type->GUID())
                    AddFoundationRefs(Sections ? t->FoundationSectionPropertyRefs()
                                               : t->FoundationPropertyRefs(),
                                      *first, *summary);
        }
        // Has to wait until all norms are collected, because it works on First with the complete
        // Summary, and has to come before First is handed to PrepareFromConfig.
        first->CalculateAutomaticType(summary.get());
        Values->PrepareFromConfig(properties, first.get(), TIpvPrepareOptions{tipvpo_RemoveNotUsed},
                                  UnitSystemGUID());
    };
    prepare(InputPropertiesValues(), false);
    if (type->HasSections())
        for (int i = 0; i < sections->Count(); ++i)
            if (TYClass_InputPropertiesValues* s = sections->SectionAt(i)) prepare(s, true);
}

void TYClass_MorvelO_Foundation::PrepareOldSpudcans()
{
    // Does nothing for other foundation types, or when the analyses item already existed.
    if (!SameMorvelGUID(FoundationTypeGUID(), MorvelGUID::Spudcan) || !AnalysesAdded) return;
    auto* analyse = MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>();
    analyse->SetGUID(MorvelGUID::Spudcan);
    analyse->PrepareModelNorms(true);
    // Cleared so that another call on the same object does not add the analysis a second time.
    AnalysesAdded = false;
}

void TYClass_MorvelO_Foundation::SetupUnitSystem()
{
    InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
    // Sections are included whether or not the type currently uses them, so they share the unit
    // system of the main values.
    TYClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    for (int i = 0; i < sections->Count(); ++i)
        if (TYClass_InputPropertiesValues* s = sections->SectionAt(i)) s->SetupUnitSystem(UnitSystemGUID());
}

void TYClass_MorvelO_Foundation::UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem)
{
    InputPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
    TYClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    for (int i = 0; i < sections->Count(); ++i)
        if (TYClass_InputPropertiesValues* s = sections->SectionAt(i))
            s->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
}

qint64 TYClass_MorvelO_Foundation::VariationCount() const
{
    qint64 count = InputPropertiesValues()->VariationCount();
    const TYClass_Morvel_FoundationType* type = GetFoundationType();
    // Sections multiply the count: 4 variations of the main values and 6 of the sections give 24.
    // Sections left over under a type without sections are ignored. The helper replaces a plain
    // product because signed overflow is undefined in C++.
    if (type && type->HasSections())
        count = MorvelSaturatedProduct(count, SubInputPropertyValues()->VariationCount());
    return count;
}

void TYClass_MorvelO_Foundation::RefreshFieldContentOnSVObject()
{
    TYClass_QuarvoObject* object = FoundationOwner(*this);
    if (!object) return;
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), GetUserClassName(), false, true);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), GetUserClassName(), false, true);
    // Takes the raw TreeName, which may be empty, whereas the two names above go through the
    // fallbacks of GetUserClassName.
    object->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), false, true);
}

void TYClass_MorvelO_Foundation::GObjectClassData_AfterLoad()
{
    if (TYClass_QuarvoObject* object = FoundationOwner(*this)) {
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), GetUserClassName(), false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), GetUserClassName(), false, true);
    }
    // Comes before PrepareProperties, which reads the norms of the analyses: an analysis added
    // afterwards would not contribute its properties.
    PrepareOldSpudcans();
    PrepareProperties();
}

void TYClass_MorvelO_Foundation::GObjectClassData_AfterCreate(bool CreateCopy)
{
    TYClass_QuarvoObject* object = FoundationOwner(*this);
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    // A copy keeps the values it was copied with; the template fills just objects that are really
    // new.
    if (!CreateCopy && config && config->FoundationTemplate()) {
        const TYClass_MorvelO_Foundation* from = config->FoundationTemplate();
        AssignClass(from);
        if (object) object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), from->Name(), false, true);
        // Set after AssignClass, which would otherwise overwrite it, and before PrepareProperties,
        // which passes the unit system on to the values.
        if (from->IsConfigCustom()) SetUnitSystemGUID(config->DefaultUnitSystemGUID);
        PrepareProperties();
    }
    // Done last for new objects and copies alike, so neither keeps the GUID of its template or
    // source. The OBJECTGUID field below must receive this new value.
    SetGUID(CreateGUIDString());
    if (object) {
        object->GENDATA_SetFieldContent(QStringLiteral("OBJECTGUID"), GUID(), false, true);
        object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 1, true);
    }
}

void TYClass_MorvelO_Foundation::GObjectClassData_SetVersion()
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    // Without a configuration the version is cleared rather than left at an outdated value.
    SetConfigVersion(config ? config->ConfigFileVersion() : QString());
}

void TYClass_MorvelO_Foundation::DrawClassEditPreview(QPainter* DrawDC, const QRect& DestinationRectangle,
                                                      TTY_ClassPreviewOptions ClassPreviewOptions)
{
    const TYClass_Morvel_FoundationType* type = GetFoundationType();
    // Other draw types leave the painter untouched.
    if (!DrawDC || !type || type->DrawType() != morvfddt_spudcan) return;
    DrawSpudcanPreview(*DrawDC, DestinationRectangle,
                       SpudcanPreviewGeometry(*this, ClassPreviewOptions.testFlag(tycpro_EditPreview)));
}

void TYClass_MorvelO_Foundations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MorvelO_Foundations::GetUserClassName() const
{
    return GetResString(4354);
}

void TYClass_MorvelO_Foundations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    MorvelAllButtonsNoWork(CollectionOptions, 2);
}

// ---- The spudcan preview --------------------------------------------------------------------------

TMorvelSpudcanGeometry SpudcanPreviewGeometry(const QList<TMorvelSpudcanSection>& Sections, bool EditPreview,
                                              const QString& Shape, double Ratio)
{
    // Sections are listed from the tip upwards, and y grows downwards as in QPainter. Sections of
    // diameter 2, height 1 and diameter 6, height 0.5 give D = 6, S = 1.5, H = 2.5, margin m = 1.2
    // and centre cx = 4.2.
    TMorvelSpudcanGeometry g;
    double D = 0, S = 0;
    for (const TMorvelSpudcanSection& s : Sections)
        if (!std::isnan(s.Diameter)) {
            // A diameter without a height still widens the drawing, although that section is
            // skipped below.
            D = std::max(D, s.Diameter);
            if (!std::isnan(s.Height)) S += s.Height;
        }
    // Without a usable diameter a width of 3 is assumed; otherwise the world rectangle would have
    // no width and nothing could be drawn.
    if (D == 0) D = 3;
    // The extra 1 in H is the strip above the sections, which holds the body outline.
    const double m = D / 5, t = D / 3, cx = D / 2 + m, H = S + 1;
    double W = 0, gap = 0, reserve = 0;
    const auto is = [&](const char* Name) {
        return Shape.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0;
    };
    if (EditPreview) {
        // A missing or zero ratio counts as 1, which avoids dividing by zero and makes both sides
        // equal.
        const double k = (std::isnan(Ratio) || Ratio == 0) ? 1 : Ratio;
        if (is("Circular") || is("Square"))
            W = D;
        else if (is("Triangular") || is("Rectangular"))
            W = D / k;
        gap = D / 10;
        // Room for the plan view is reserved whatever the shape, so an unknown shape leaves the
        // strip below the side view empty.
        reserve = D;
    }
    g.D = D;
    g.H = H;
    g.World = QRectF(0, 0, 2 * m + D, H + gap + reserve);
    // Outline of the body between y = 0 and y = 1, closed by a line at y = 1 across the full width
    // including both margins.
    g.Lines = {{m + t, 0, m + D - t, 0},   {m + t, 0, m, 0.7},     {m, 0.7, m, 1},
               {m + D - t, 0, m + D, 0.7}, {m + D, 0.7, m + D, 1}, {0, 1, 2 * m + D, 1}};
    // Starts at the tip with half width 0, so the first section becomes a cone. In the example its
    // left edge runs from (4.2, 2.5) to (3.2, 1.5) and the next from there to (1.2, 1). The
    // heights drawn are the same ones summed in S, so the last section ends at y = 1.
    double y = H, half = 0;
    for (const TMorvelSpudcanSection& s : Sections) {
        if (std::isnan(s.Diameter) || std::isnan(s.Height)) continue;
        const double d = s.Diameter, h = s.Height;
        g.Lines.append(QLineF(cx - half, y, cx - d / 2, y - h));
        g.Lines.append(QLineF(cx + half, y, cx + d / 2, y - h));
        half = d / 2;
        y -= h;
    }
    // Shape and Ratio have no effect without the edit preview.
    if (!EditPreview) return g;
    // The plan view starts below the tip by the gap: 2.5 + 0.6 = 3.1 in the example. A rectangle
    // with ratio 2 is then 6 by 3; the triangle has its right angle at the lower left, with legs D
    // and W.
    const double y0 = H + gap;
    if (is("Circular"))
        g.Circles.append(QRectF(cx - D / 2, y0, D, D));
    else if (is("Square"))
        g.Rectangles.append(QRectF(cx - D / 2, y0, D, D));
    else if (is("Rectangular"))
        g.Rectangles.append(QRectF(cx - D / 2, y0, D, W));
    else if (is("Triangular"))
        g.Lines +=
            {QLineF(cx - D / 2, y0, cx - D / 2, y0 + W), QLineF(cx - D / 2, y0 + W, cx + D / 2, y0 + W),
             QLineF(cx + D / 2, y0 + W, cx - D / 2, y0)};
    return g;
}

TMorvelSpudcanGeometry SpudcanPreviewGeometry(const TYClass_MorvelO_Foundation& Foundation, bool EditPreview)
{
    QList<TMorvelSpudcanSection> sections;
    const TYClass_InputPropertiesValuesCollection* all = Foundation.SubInputPropertyValues();
    // Sections with missing values are passed on as NaN; the other overload decides which of them
    // to skip.
    for (int i = 0; i < all->Count(); ++i)
        sections.append({SpudcanValueOf(all->SectionAt(i), MorvelGUID::SpudcanSectionDiameter),
                         SpudcanValueOf(all->SectionAt(i), MorvelGUID::SpudcanSectionHeight)});
    const TYClass_InputPropertyValue* shape =
        Foundation.InputPropertiesValues()->GetPropertyValueByGUID(MorvelGUID::SpudcanShape);
    // The substitute text for a missing shape matches none of the known names, so no plan view is
    // drawn.
    return SpudcanPreviewGeometry(
        sections, EditPreview, shape ? shape->InputValue() : QStringLiteral("unknown"),
        SpudcanValueOf(Foundation.InputPropertiesValues(), MorvelGUID::SpudcanRatio));
}

void DrawSpudcanPreview(QPainter& Painter, const QRectF& Destination, const TMorvelSpudcanGeometry& Geometry)
{
    const QRectF world = Geometry.World;
    // Guards the divisions below and skips targets without an area.
    if (world.width() <= 0 || world.height() <= 0 || Destination.isEmpty()) return;
    // The smaller factor fits both directions and keeps the proportions: a world of 8.4 by 2.5 in
    // a target of 168 by 100 gives 20 and 40, so 20 is used.
    const double scale = std::min(Destination.width() / world.width(), Destination.height() / world.height());
    QTransform t;
    // Qt applies these steps to a point in reverse order: the world centre moves to the origin, is
    // scaled, then moves to the centre of the target.
    t.translate(Destination.center().x(), Destination.center().y());
    t.scale(scale, scale);
    t.translate(-world.center().x(), -world.center().y());
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    // Width 0 is a cosmetic pen, one pixel wide at any scale; a normal width would be scaled along
    // with the geometry.
    Painter.setPen(QPen(Qt::black, 0));
    Painter.setBrush(Qt::NoBrush);
    // Combined with the painter's present transform, not replacing it, so a caller's own offset or
    // zoom still applies; restore() brings the old state back.
    Painter.setTransform(t, true);
    Painter.drawLines(Geometry.Lines);
    for (const QRectF& r : Geometry.Rectangles)
        Painter.drawRect(r);
    for (const QRectF& c : Geometry.Circles)
        Painter.drawEllipse(c);
    Painter.restore();
}
