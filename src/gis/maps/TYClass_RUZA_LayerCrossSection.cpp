/*
 * Builds a vector layer with one line per cross section of the referenced documents. A load
 * creates an empty layer, then takes the references in order: if the document's date equals the
 * stored one, the copied point lists are drawn, otherwise the graphic is opened, its sections are
 * copied into the reference and drawn from there. Both ways end in the same step that turns a
 * point list into a feature, which needs the parent map and the layer already set. Problems are
 * collected as load errors; some skip one reference, others end the load.
 */
#include "gis/maps/TYClass_RUZA_LayerCrossSection.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"

#include <QFile>
#include <QFileInfo>

#include <ogr_geometry.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_BufferedSectionPoints)
QUARVO_ITEMS_IMPL(TYClass_RUZA_BufferedSectionPoints)
QUARVO_CLASS_IMPL(TYClass_CrossSectionRef)
QUARVO_ITEMS_IMPL(TYClass_CrossSectionRef)
QUARVO_CLASS_IMPL(TYClass_CrossSectionRefs)
QUARVO_ITEMS_IMPL(TYClass_CrossSectionRefs)
QUARVO_CLASS_IMPL(TYClass_RUZA_LayerCrossSection)
QUARVO_ITEMS_IMPL(TYClass_RUZA_LayerCrossSection)

namespace {

bool InsideSectionList(const TY_Quarvo* Item)
{
    // The walk starts at the parent, so a list does not count as lying inside itself. A null item
    // gives false.
    for (const TY_Quarvo* p = Item ? Item->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (QuarvoCast<TYClass_Sections>(p)) return true;
    return false;
}

// Depth first: the first section outside the section list (the graphic's
// main section) and the first section list.
void FindSections(TY_Quarvo* Node, TYClass_Section*& Main, TYClass_Sections*& List)
{
    if (!Node) return;
    // Without the ancestor test, a section list met before the main section would give its first
    // entry as Main, and that section would then be drawn twice. Main and List must be null on the
    // first call, because the first hit is kept by testing for null.
    if (auto* section = QuarvoCast<TYClass_Section>(Node); section && !Main && !InsideSectionList(section))
        Main = section;
    if (auto* list = QuarvoCast<TYClass_Sections>(Node); list && !List) List = list;
    for (int i = 0; i < Node->Count(); ++i)
        if (auto* child = QuarvoCast<TY_Quarvo>(Node->At(i))) FindSections(child, Main, List);
}

}  // namespace

void TYClass_RUZA_BufferedSectionPoints::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_SectionPoints* TYClass_RUZA_BufferedSectionPoints::Line(int Index) const
{
    // An index out of range or an item of another class gives null, so callers test the result.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_SectionPoints>(At(Index)) : nullptr;
}

void TYClass_CrossSectionRef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CrossSectionRefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CrossSectionRefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

TYClass_CrossSectionRef* TYClass_CrossSectionRefs::Ref(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_CrossSectionRef>(At(Index)) : nullptr;
}

// ---- The layer ------------------------------------------------------------------------------

void TYClass_RUZA_LayerCrossSection::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_LayerCrossSection::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set after the inherited step, so it applies to new and loaded layers alike, whatever type
    // was stored.
    LayerBasic()->SetLayerType(lt_QuarvoYGF);
    // -1 means that no click method is chosen yet. Then the first offered method is taken together
    // with its cursor, for example method 2 with cursor 3434; a stored choice stays as it is.
    if (const TYClass_RUZA_SingleObjectMethods* methods = SingleObjectMethods();
        methods && methods->Count() > 0 && CurrentHotlinkMethodID() == -1)
        if (const TYClass_RUZA_ObjectMethod* first = methods->Method(0)) {
            SetCurrentHotlinkMethodID(first->MethodID());
            SetCurrentHotlinkCursorID(first->CursorID());
        }
}

void TYClass_RUZA_LayerCrossSection::AddDocReference(qint32 ADC_ID)
{
    CrossSectionRefs()->AddClassToCollection<TYClass_CrossSectionRef>()->SetADCID(
        quint32(std::max(0, ADC_ID)));
}

void TYClass_RUZA_LayerCrossSection::LoadLayerContent(TEGIS_LoadMode ALoadMode)
{
    Q_UNUSED(ALoadMode);
    // Errors and the counter describe one load only, so both start afresh.
    ErrorStack().clear();
    FPreparedGraphics = 0;
    auto* map = dynamic_cast<TYClass_RUZA_Map*>(ParentMap());
    auto kit = std::make_unique<TGisVectorLayer>(GUID());
    qint32 epsg = qint32(EPSGCode());
    // The layer's own code comes first, then the map's. If both are 0 the layer has no system
    // until the first line with a code brings one.
    if (epsg == 0 && map && map->MapSettings()) epsg = qint32(map->MapSettings()->EPSGCode());
    if (epsg != 0) kit->SetEPSG(epsg);
    // The fields must exist before the first feature is made, since AddSectionShape sets them by
    // name.
    kit->AddField(QStringLiteral("ADC_ID"), OFTInteger);
    kit->AddField(QStringLiteral("Name"), OFTString, 250);
    // From here the layer object owns the kit. AddSectionShape fetches it from there and draws
    // nothing without it, so this has to come before the loop.
    SetTatukLayer(std::move(kit));
    AddToViewer();

    IMapDocumentSource* source = map ? map->DocumentSource() : nullptr;
    TYClass_CrossSectionRefs* refs = CrossSectionRefs();
    // Shared by the normal end and the early exits, so a load broken off halfway is still
    // announced with the lines drawn so far.
    auto finish = [this] {
        if (ObjectIDInfo().FldName.isEmpty()) ObjectIDInfo().FldName = QStringLiteral("ADC_ID");
        LayerLoaded(this);
    };
    for (int i = 0; i < refs->Count(); ++i) {
        TYClass_CrossSectionRef* ref = refs->Ref(i);
        if (!ref) continue;
        // Without a map or a document source every reference is reported as missing, and the loop
        // goes on to the next.
        const std::optional<TMapDocumentInfo> doc =
            source ? source->ReadDocumentItem(qint32(ref->ADCID())) : std::nullopt;
        if (!doc) {
            AddLoadError(MsgLoadError());
            AddLoadError(GetResStringFmt(2132, {qint32(ref->ADCID())}));
            continue;
        }
        QString file;
        try {
            // The map can be used without a test here: a document was found, so there is a source,
            // and the source came from the map.
            file = source->PrepareLocalFile(*doc, map->DocumentFolder());
        } catch (const EQuarvoError& e) {
            AddLoadError(MsgLoadError());
            for (const QString& line : e.Errors())
                AddLoadError(line);
            continue;
        }
        // An empty name means there is no local file to check. A named file that does not exist
        // ends the whole load, unlike a missing document, which costs only its own reference.
        if (!file.isEmpty() && !QFileInfo::exists(file)) {
            AddLoadError(MsgLoadError());
            AddLoadError(GetResStringFmt(3692, {file}));
            finish();
            return;
        }
        TYClass_RUZA_BufferedSectionPoints* buffered = ref->BufferedSectionPoints();
        // Compared for equality, so an older date also leads to a rebuild: a copy of 45000.5 is
        // not used for a document of 45001.0.
        if (doc->Date == ref->CSTimeStamp()) {
            for (int l = 0; l < buffered->Count(); ++l)
                if (const TYClass_SectionPoints* line = buffered->Line(l))
                    AddSectionShape(*line, *doc, ref->EPSG());
            continue;
        }
        // The old copies go first; otherwise the new ones would be appended to them and the next
        // load would draw both.
        buffered->FreeAll();
        // Owns the opened graphic for this pass of the loop. The section pointers collected below
        // point into it, which is why the point lists are copied into the reference.
        QuarvoPtr<TY_Quarvo> graphic;
        try {
            graphic = source->PrepareGraphic(*doc);
            ++FPreparedGraphics;
        } catch (const EQuarvoError& e) {
            AddLoadError(MsgLoadError());
            for (const QString& line : e.Errors())
                AddLoadError(line);
            finish();
            return;
        }
        TYClass_Section* main = nullptr;
        TYClass_Sections* list = nullptr;
        FindSections(graphic.get(), main, list);
        std::vector<TYClass_Section*> sections;
        if (main) sections.push_back(main);
        if (list)
            for (int s = 0; s < list->Count(); ++s)
                if (auto* section = QuarvoCast<TYClass_Section>(list->At(s))) sections.push_back(section);
        quint32 used = 0;
        for (TYClass_Section* section : sections) {
            const quint32 code = section->SectionParams() ? section->SectionParams()->EPSG() : 0;
            // One code is kept per reference, the first that is not 0: codes 0 and 25832 give
            // 25832.
            if (used == 0) used = code;
            buffered->AddClassCopyToCollection(section->SectionPoints());
            AddSectionShape(*section->SectionPoints(), *doc, code);
        }
        // Drawing from the copy next time uses the system the lines came in.
        ref->SetEPSG(used);
        // Set only after the copies are complete. If opening the graphic fails, the old date
        // stays, still differs from the document's, and the next load tries again.
        ref->SetCSTimeStamp(doc->Date);
    }
    finish();
}

void TYClass_RUZA_LayerCrossSection::AddSectionShape(const TYClass_SectionPoints& APoints,
                                                     const TMapDocumentInfo& ADoc, quint32 AEPSG)
{
    auto* map = dynamic_cast<TYClass_RUZA_Map*>(ParentMap());
    TGisVectorLayer* kit = AsVectorLayer();
    if (!map || !kit) return;
    const std::vector<TYClass_SectionPoint*> points = APoints.Points();
    // A line needs two points. With a single reference the lack becomes an error of the layer;
    // with several it goes to the map as a message headed by the document's name, and the other
    // documents draw without an error.
    if (points.size() < 2) {
        const QString message = GetResString(3747);
        if (CrossSectionRefs()->Count() <= 1)
            AddLoadError(message);
        else
            map->Fire_MapMessage(ADoc.ADC_NAME + QStringLiteral(": ") + message);
        return;
    }
    // Coordinates are taken over without conversion, so lines of two systems must not mix. A code
    // of 0 on either side skips the check.
    if (AEPSG != 0 && kit->EPSG() != 0 && !TGisCrsRegistry::SameSystem(kit->EPSG(), qint32(AEPSG))) {
        AddLoadError(GetResString(10326));
        return;
    }
    OGRLineString line;
    for (const TYClass_SectionPoint* point : points)
        line.addPoint(point->XCoord(), point->YCoord());
    std::unique_ptr<OGRFeature> feature = kit->NewFeature();
    // OGR stores a clone of the geometry, so the local line can go out of scope.
    feature->SetGeometry(&line);
    feature->SetField("ADC_ID", ADoc.ADC_ID);
    feature->SetField("Name", ADoc.ADC_NAME.toUtf8().constData());
    kit->AddFeature(std::move(feature));
    // The first line with a code gives its system to a layer without one; later lines are measured
    // against it. After a 25832 line, one in 31467 is refused.
    if (AEPSG != 0 && kit->EPSG() == 0) kit->SetEPSG(qint32(AEPSG));
}

void TYClass_RUZA_LayerCrossSection::UpdateSelectedObjectID(qint64 UID)
{
    const TGisVectorLayer* kit = AsVectorLayer();
    const OGRFeature* feature = kit ? kit->Feature(UID) : nullptr;
    if (!feature) return;
    const int index = feature->GetFieldIndex("ADC_ID");
    const QString value = index >= 0 ? FieldText(*feature, index) : QString();
    QStringList& ids = SelectedObjectIDs();
    if (kit->Selected(UID) && !value.isEmpty()) {
        // Several lines can carry the same document ID, but the list holds it once.
        if (!ids.contains(value)) ids.append(value);
    } else {
        ids.removeAll(value);
    }
}

void TYClass_RUZA_LayerCrossSection::GetLayerParamsFromGIS()
{
    inherited::GetLayerParamsFromGIS();
    if (TatukLayer()) SetEPSGCode(quint32(std::max(0, TatukLayer()->EPSG())));
}

void TYClass_RUZA_LayerCrossSection::ChangeInternalDocumentLinks(const QHash<qint32, qint32>& OldToNew)
{
    TYClass_CrossSectionRefs* refs = CrossSectionRefs();
    for (int i = 0; i < refs->Count(); ++i)
        if (TYClass_CrossSectionRef* ref = refs->Ref(i)) {
            // Each reference is looked up once by its old ID, so exchanges such as 3 to 30 and 30
            // to 3 do not chain. IDs without an entry stay.
            const auto it = OldToNew.constFind(qint32(ref->ADCID()));
            if (it != OldToNew.constEnd()) ref->SetADCID(quint32(it.value()));
        }
}

void TYClass_RUZA_LayerCrossSection::WEBMAP_LayerToJSON(const QString& ATempFileName)
{
    const TGisVectorLayer* kit = AsVectorLayer();
    if (!kit) return;
    // The web map shows no document IDs.
    TGisVectorLayer copy(kit->Name());
    copy.SetEPSG(kit->EPSG());
    // Position k in the copy stands for field kept[k] of the layer. With the fields ADC_ID and
    // Name, kept is {1}, so Name is read from index 1 and written to index 0.
    std::vector<int> kept;
    for (int f = 0; f < kit->FieldCount(); ++f)
        if (!kit->FieldName(f).contains(QLatin1String("ADC_ID"), Qt::CaseInsensitive)) {
            copy.AddField(*kit->Field(f));
            kept.push_back(f);
        }
    kit->ForEach([&](qint64, OGRFeature& Feature) {
        std::unique_ptr<OGRFeature> target = copy.NewFeature();
        target->SetGeometry(Feature.GetGeometryRef());
        for (size_t k = 0; k < kept.size(); ++k)
            target->SetField(int(k), Feature.GetRawFieldRef(kept[k]));
        copy.AddFeature(std::move(target));
        return true;
    });
    QString file = ATempFileName;
    const QString suffix = QFileInfo(file).suffix().toLower();
    // A name without a JSON suffix is written under an extended one and renamed afterwards:
    // "map.tmp" goes through "map.tmp.geojson".
    if (suffix != QLatin1String("json") && suffix != QLatin1String("geojson"))
        file += QStringLiteral(".geojson");
    TGisLayerFactory::WriteVector(copy, file);
    if (file != ATempFileName) {
        // QFile::rename does not overwrite, so an existing file of the requested name has to go
        // first.
        QFile::remove(ATempFileName);
        QFile::rename(file, ATempFileName);
    }
}
