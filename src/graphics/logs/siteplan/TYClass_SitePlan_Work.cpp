// The work on a site plan: its locations loaded from their databases, the
// elements each scene makes for each location on the graphic, their places
// on the page with the labels kept apart, the map frame, and filling or
// moving the whole plan.
#include "graphics/logs/siteplan/TYClass_SitePlan.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/IQuarvoGraphicTextElement.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/siteplan/Quarvo_SitePlanLabels.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Finds the owning TYClass_Graphic among the parents in CheckSitePlanSceneElements; the other
// methods ask for the IQuarvoGraphic interface instead.
constexpr quint16 kOwnerGraphicClassID = 135;
// The basic child's style bit of every element a plan makes.
constexpr quint16 kSitePlanElementStyle = 32;
// Serves twice in LoadMissingObjectData: as the progress text and as the head message of the error
// that collects the failures of the locations.
constexpr quint32 kLoadingObjectsText = 2110;
constexpr quint16 kNoSuchProjectText = 2466;
// The GDError value by which AddSitePlanObject tells an unknown location, which it answers with
// null, from a failure that it passes on.
constexpr qint32 kUnknownObjectError = 2467;
constexpr int kGeneralDataTableType = 1;

// Turns a missing databases object into an error that names the wanted database, so that the
// loading methods can chain their call on the returned reference without a null check.
TYClass_Databases& RequiredDatabases(const QString& DatabaseName)
{
    TYClass_Databases* databases = QuarvoDatabases();
    if (!databases) throw EQuarvoError::CreateResFmt(2465, {DatabaseName});
    return *databases;
}

// The message comes first, if there is one, then the error's own lines. LoadMissingObjectData
// joins them with spaces into a single line for each location.
QStringList ErrorLines(const EQuarvoError& E)
{
    QStringList lines;
    if (!E.Message().isEmpty()) lines << E.Message();
    lines << E.Errors();
    return lines;
}

// The wait cursor while the plan works; none without a GUI application.
class TWaitCursor {
public:
    // Override cursors stack in Qt, so scopes may nest: CheckSitePlanObjects holds one while
    // CheckSitePlanPositions opens another. FActive makes the destructor restore exactly what this
    // instance has set.
    TWaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            FActive = true;
        }
    }
    ~TWaitCursor()
    {
        if (FActive) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time for one set, so copying is ruled out.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool FActive = false;
};

// A paper position as a whole number: halves to even; false when it is no
// number or does not fit.
bool PaperPosition(double Value, qint32& Result)
{
    const double r = std::nearbyint(Value);
    // The bound is half the qint32 range, about 1.07 billion, which leaves headroom for the page
    // offset that CheckObjectInFinalPlan adds afterwards. Result stays untouched on refusal.
    if (!std::isfinite(r) || std::abs(r) > double(std::numeric_limits<qint32>::max() / 2)) return false;
    Result = qint32(r);
    return true;
}

// These three kinds make elements for each location. The map frame, YLOT_DrawRectangle, is drawn
// once for the plan and is handled in CheckSitePlanSceneElements.
bool IsLocationSceneKind(TYL_OType Kind)
{
    return Kind == YLOT_DrawText || Kind == YLOT_DrawLine || Kind == YLOT_DrawSymbol;
}

TYClass_GraphicBasic* BasicOf(TYClass_GraphicElementar* E)
{
    return E ? E->GetBasic() : nullptr;
}

// The symbol's size read from data: ten times the number, 20 when that is
// at most 1 or the field holds no number.
qint32 SymbolSizeFromData(TYClass_QuarvoObject& Data, const QString& Field)
{
    // "2.5" gives 25, while "0.1" gives 1 and so falls back to 20, as do negative numbers, plain
    // text and values too large for PaperPosition.
    const QString text = Data.GENDATA_GetFieldContent(Field).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    qint32 size = 0;
    if (!ok || !PaperPosition(10 * value, size) || size <= 1) return 20;
    return size;
}

}  // namespace

// ---- Parameters of the macro editor ---------------------------------------------------------

namespace {

// The plan's first project stands for all of them when the macro editor asks for fields. The
// result is null without a project, without databases or when the project's database is not found,
// and both callers treat that as nothing to offer.
TYClass_ObjectTypeDefinitions* FirstProjectDefinitions(const TYClass_ProjectList& Projects)
{
    const TYClass_ProjectParams* first = Projects.ProjectParams(0);
    TYClass_Databases* databases = QuarvoDatabases();
    if (!first || !databases) return nullptr;
    TYClass_Database* database = databases->FindDataBase(first->PrjDatabaseName());
    return database ? ObjectTypeDefinitionsOf(*database) : nullptr;
}

}  // namespace

// Appends to List and does not clear it. The names are collected in a temporary tree-node list
// first, and entries that are no TYClass_TreeNodeData are passed over.
void TYClass_SitePlan::GetGenDataFieldNames(QStringList& List) const
{
    TYClass_ObjectTypeDefinitions* definitions = FirstProjectDefinitions(*ProjectList());
    if (!definitions) return;
    QuarvoPtr<TYClass_TreeNodeDatas> fields = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    definitions->GetFieldNamesExt(QString(), {kGeneralDataTableType}, 0,
                                  BuildFieldListOption(lbtvo_FieldNames), fields.get());
    for (int i = 0; i < fields->Count(); ++i)
        if (const auto* item = QuarvoCast<TYClass_TreeNodeData>(fields->At(i))) List << item->GetName();
}

bool TYClass_SitePlan::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                          TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    InfoHint.clear();
    TYClass_ObjectTypeDefinitions* definitions = FirstProjectDefinitions(*ProjectList());
    // Without definitions or a tree the answer is still true; the tree then just gets no entries.
    if (!definitions || !Tree) return true;
    std::vector<TYClass_ObjectType*> types;
    definitions->GetObjectTypes(types);
    // Every table of each type: the head tables with the others.
    for (const TYClass_ObjectType* type : types)
        definitions->BuildObjectTypeParameters(Tree, TLTO_BuildFieldListOptions(0), type->Descriptor());
    return true;
}

// ---- Loading ------------------------------------------------------------------------------

void TYClass_SitePlan::RefreshDataFromLocation(TYClass_SitePlanObject& Object)
{
    TYClass_QuarvoObject* data = Object.LoadedObject.get();
    if (!data) return;
    Object.SetShortName(data->GENDATA_GetShortName());
    Object.SetLongName(data->GENDATA_GetLongName());
    const TYClass_SitePlanParams* p = SitePlanParams();
    Object.SetXCoord(data->GENDATA_GetFieldContentReal(p->XCoordFieldName()));
    Object.SetYCoord(data->GENDATA_GetFieldContentReal(p->YCoordFieldName()));
    // The name ties the graphic elements to their location: RebuildObjectElements writes it on
    // each element, and the element index finds them again by it.
    Object.ElementName = QStringLiteral("$") + data->INVID_GetLocationINVID();
    double x = Object.XCoord(), y = Object.YCoord();
    // Meridian 0 means no conversion. A coordinate that is not finite is handed on unconverted;
    // CheckObjectInFinalPlan later refuses a NaN because it lies in no extent.
    if (p->Meridian() != 0 && std::isfinite(x) && std::isfinite(y)) {
        double e = x, n = y;
        // The call takes y before x but gives back e before n, so the arguments must not be put
        // into the same order.
        GKToMeridian(p->Meridian(), y, x, e, n);
        x = e;
        y = n;
    }
    Object.SetXCalcCoord(x);
    Object.SetYCalcCoord(y);
}

namespace {

// The location's data from its database; the user must be allowed to see
// its project there. The object is filled completely or not at all.
QuarvoPtr<TYClass_QuarvoObject> LoadLocationData(TYClass_Database& Database, const QString& ProjectID,
                                                 qint32 LocationID, const QString& UnitSystem)
{
    // The project is looked up in the list this database gives out before anything is created, so
    // a refusal costs no loading. The data object stays local until it is returned; if the loading
    // throws, it is discarded and the caller's entry is not touched.
    TYClass_ProjectList* visible = Database.GetProjectList();
    if (!visible || !visible->FindProjectParams(ProjectID))
        throw EQuarvoError::CreateResFmt(kNoSuchProjectText, {ProjectID});
    QuarvoPtr<TYClass_QuarvoObject> data = TYClass_QuarvoObject::Database_Create(&Database);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_LoadData(Database, *data, ProjectID, LocationID, TLTO_TabSet(), TLTO_TabSet(),
                            TObjectLoadOptions(oblopt_RemoveParameterViews), UnitSystem);
    return data;
}

}  // namespace

// Adds one location and loads it at once. Null means that there is no graphic or no such location;
// any other failure throws. No search for an existing entry takes place here, so both callers in
// this unit ask ReturnBrg first to keep a location from entering the plan twice.
TYClass_SitePlanObject* TYClass_SitePlan::AddSitePlanObject(const TYClass_ProjectParams& ProjectParams,
                                                            qint32 LocationID)
{
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic) return nullptr;
    const QString databaseName = ProjectParams.PrjDatabaseName();
    TYClass_Database* database = RequiredDatabases(databaseName).DataBaseNeed(databaseName);
    TObjectLOCRegistry record;
    try {
        database->OBJECT_ReadLOCREG(ProjectParams.PrjID(), LocationID, nullptr, QString(), record);
    } catch (const EQuarvoError& e) {
        // A location the register does not know is no location.
        if (e.GDError() == kUnknownObjectError) return nullptr;
        throw;
    }
    // A register read that ends without an error but does not deliver the wanted number counts as
    // unknown too.
    if (record.LOCID != LocationID) return nullptr;
    TYClass_SitePlanObject* o = SitePlanObjects()->AddObject();
    o->SetProjectID(ProjectParams.PrjID());
    o->SetLocationID(qint16(LocationID));
    // The entry is already in the collection while its data is loaded. Whatever goes wrong, it is
    // taken out again before the error goes on, so that the plan keeps no half-filled location.
    try {
        o->LoadedObject =
            LoadLocationData(*database, ProjectParams.PrjID(), LocationID, graphic->GetDefaultUnitSystem());
        RefreshDataFromLocation(*o);
    } catch (...) {
        SitePlanObjects()->FreeCollectionItem(o);
        throw;
    }
    // Reached only after a successful load, so a failed location does not bring its project into
    // the list.
    ProjectList()->CheckAddProjectParams(ProjectParams);
    return o;
}

// Loads the entries that have no data yet, one by one. An EQuarvoError of one location is noted
// and the loop goes on with the next; a single error with one line for each failure is thrown at
// the end. Cancelling leaves the remaining entries unloaded, yet the steps after the loop still
// run.
void TYClass_SitePlan::LoadMissingObjectData()
{
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    const QString unitSystem = graphic ? graphic->GetDefaultUnitSystem() : QString();
    const std::vector<TYClass_SitePlanObject*> objects = SitePlanObjects()->Objects();
    QStringList problems;
    bool databaseNameChanged = false;
    {
        TQuarvoActionScope progress(true, kLoadingObjectsText, int(objects.size()) + 1, 0);
        for (TYClass_SitePlanObject* o : objects) {
            if (QuarvoActionCancelled()) break;
            if (o->LoadedObject) continue;
            // A second entry of a location would share the elements of the
            // first (they carry its name): it stays without data.
            if (ReturnBrg(o->ProjectID(), o->LocationID()) != o) continue;
            QuarvoActionTxtInc(o->LongName());
            try {
                TYClass_ProjectParams* params = ProjectList()->FindProjectParams(o->ProjectID());
                if (!params) throw EQuarvoError::CreateResFmt(kNoSuchProjectText, {o->ProjectID()});
                QString name = params->PrjDatabaseName();
                bool changed = false;
                // The call may replace the name by which the project's database is reached. The
                // new name is kept in the project's parameters, and the graphic is marked as
                // changed after the loop because its content now differs.
                TYClass_Database* database = RequiredDatabases(name).ProjectDatabaseNeeded(name, changed);
                if (changed) {
                    params->SetPrjDatabaseName(name);
                    databaseNameChanged = true;
                }
                o->LoadedObject = LoadLocationData(*database, o->ProjectID(), o->LocationID(), unitSystem);
                RefreshDataFromLocation(*o);
            } catch (const EQuarvoError& e) {
                // RefreshDataFromLocation may fail after the data was set. Dropping the data marks
                // the entry as missing again, so that the next call retries it.
                o->LoadedObject.reset();
                problems << o->LongName() + QStringLiteral(": ") + ErrorLines(e).join(QStringLiteral(" "));
            }
        }
    }
    // Must come before the throw below, since the locations that did load have changed the plan
    // even when others failed.
    SitePlanObjects()->HandleObjectsChange();
    if (databaseNameChanged)
        if (IQuarvoGraphic* g = ParentSupports<IQuarvoGraphic>()) g->SetGraphicChanged();
    if (!problems.isEmpty()) {
        EQuarvoError error = EQuarvoError::CreateResFmt(kLoadingObjectsText, {});
        for (const QString& line : problems)
            error.AddError(line);
        throw error;
    }
}

// ---- Positions ----------------------------------------------------------------------------

bool TYClass_SitePlan::CheckObjectInFinalPlan(TYClass_SitePlanObject& Object) const
{
    const TYClass_SitePlanParams* p = SitePlanParams();
    Object.IsInFinalPlan = false;
    const double x = Object.XCalcCoord(), y = Object.YCalcCoord();
    // Written as a negated range test on purpose: each comparison with NaN is false, so a
    // coordinate that is no number ends here. Four tests for being outside would let it through.
    if (!(p->FinalMinR <= x && x <= p->FinalMaxR && p->FinalMinH <= y && y <= p->FinalMaxH)) return false;
    // With coordinate factor 1, a location 250 east of the left edge lands 250 paper units from it
    // at scale 10000 (s = 1) and 125 at scale 20000 (s = 2). Scale 0 makes the quotient infinite
    // or NaN, which PaperPosition refuses.
    const double s = p->MapScale() / 10000;
    qint32 dx = 0, dy = 0;
    if (!PaperPosition((x - p->FinalMinR) * p->CoordFactor() / s, dx)) return false;
    // Paper y grows downwards. The north-up page therefore measures from the upper edge,
    // FinalMaxH, and the southern one from FinalMinH: in an extent from 2000 to 3000, y = 2750
    // gives 250 or 750 at s = 1.
    const double north = p->SouthernHemisphere() ? p->CoordFactor() * (y - p->FinalMinH) / s
                                                 : p->CoordFactor() * (p->FinalMaxH - y) / s;
    if (!PaperPosition(north, dy)) return false;
    Object.FinalPapX = p->XPosition() + dx;
    Object.FinalPapY = p->YPosition() + dy;
    Object.IsInFinalPlan = true;
    return true;
}

// ---- Elements -----------------------------------------------------------------------------

QSet<qint32> TYClass_SitePlan::LocationSceneLayers() const
{
    QSet<qint32> layers;
    for (const TYClass_SitePlanScene* s : SitePlanScenes()->Scenes())
        if (IsLocationSceneKind(s->SceneType()) && s->GraphicLayerID() != 0)
            layers.insert(s->GraphicLayerID());
    return layers;
}

// Looks up elements by location name, limited to the layers of the location scenes. Build a new
// index after elements were added or freed, as PlaceObjects does after a rebuild.
TSitePlanElementIndex TYClass_SitePlan::ElementIndex() const
{
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    return TSitePlanElementIndex(graphic ? graphic->GetElementList() : nullptr, LocationSceneLayers());
}

std::vector<TYClass_GraphicElementar*>
TYClass_SitePlan::LocationElements(const TYClass_SitePlanObject& Object) const
{
    return ElementIndex().Of(Object.ElementName);
}

// Frees the elements the index lists under the object's name. The index itself is not updated, so
// it must not be asked for this object again afterwards.
void TYClass_SitePlan::RemoveObjectElements(TYClass_SitePlanObject& Object,
                                            const TSitePlanElementIndex& Index)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    TY_Quarvo* list = graphic ? graphic->GetElementList() : nullptr;
    if (!list) return;
    for (TYClass_GraphicElementar* e : Index.Of(Object.ElementName))
        list->FreeI(e);
}

void TYClass_SitePlan::CheckRemoveSceneGraphicObjects(TYClass_SitePlanObject& Object)
{
    RemoveObjectElements(Object, ElementIndex());
}

// Brings one location's elements in line with the visible scenes. Existing elements are reused
// when kind and layer match, missing ones are made, and those left over are freed. New elements
// start at 0, 0, and PlaceObjects moves them to their place later, using the sizes gathered here
// in SymbolDimension, CurrentTextW and CurrentTextH. It needs loaded data and an element name,
// otherwise it changes nothing.
void TYClass_SitePlan::RebuildObjectElements(TYClass_SitePlanObject& Object, TQuarvoDC& CalcDC,
                                             const TSitePlanElementIndex& Index)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    TY_Quarvo* list = graphic ? graphic->GetElementList() : nullptr;
    TYClass_QuarvoObject* data = Object.LoadedObject.get();
    if (!list || !data || Object.ElementName.isEmpty()) return;
    Object.SymbolDimension = QRect();
    TSitePlanRect dimension;
    Object.CurrentTextW = Object.CurrentTextH = 0;

    std::vector<TYClass_GraphicElementar*> collected = Index.Of(Object.ElementName);
    // Hands out the first match and removes it from the collection, so that no element serves two
    // scenes. Whatever remains after the scene loop is freed, for example the text of a scene that
    // has been hidden, because the loop skips that scene and does not collect it.
    auto takeCollected = [&collected](quint16 Kind, qint32 Layer) -> TYClass_GraphicElementar* {
        for (auto it = collected.begin(); it != collected.end(); ++it)
            if ((*it)->ElementType() == Kind && (*it)->ElementLayer() == Layer) {
                TYClass_GraphicElementar* e = *it;
                collected.erase(it);
                return e;
            }
        return nullptr;
    };

    bool lineMade = false;
    for (TYClass_SitePlanScene* scene : SitePlanScenes()->Scenes()) {
        const TYL_OType kind = scene->SceneType();
        if (!scene->Visible() || !IsLocationSceneKind(kind) || scene->GraphicLayerID() == 0) continue;
        // One tag line for each location, whatever the number of line scenes.
        if (kind == YLOT_DrawLine && lineMade) continue;
        const quint8 layer = quint8(scene->GraphicLayerID());
        TYClass_GraphicElementar* e = takeCollected(quint16(kind), layer);
        switch (kind) {
        case YLOT_DrawSymbol: {
            const auto* settings = QuarvoCast<TYClass_SitePlanSymbol>(scene->SceneObject());
            if (!settings) continue;
            QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
            const TYClass_SitePlanSymbolType* type = settings->SymbolType();
            quint16 index = type->Index();
            if (type->MustReadFromData()) {
                QString legendText;
                qint32 order = 0;
                const qint32 fromData =
                    data->GENDATA_GetSitePlanSymbol(type->DataSource(), legendText, order);
                // The number from the data is limited to what quint16 holds. The legend lists are
                // then padded with empty texts up to it: index 7 on a list of 3 makes it 8 long.
                // When several locations share an index, the last one rebuilt sets its text and
                // order.
                index = quint16(std::clamp<qint32>(fromData, 0, 65535));
                while (scene->SymbolLegendDescriptions.size() <= index)
                    scene->SymbolLegendDescriptions << QString();
                while (scene->SymbolLegendOrders.size() <= index)
                    scene->SymbolLegendOrders << QString();
                scene->SymbolLegendDescriptions[index] = legendText;
                scene->SymbolLegendOrders[index] = QString::number(order);
            }
            symbol->SymbolDefs()->SetSymbTab(type->SymbTab());
            symbol->SymbolDefs()->SetIndex(index);
            symbol->SymbolDefs()->SetSymbolAngle(type->SymbolAngle());
            const TYClass_SitePlanColorType* colourType = settings->ColorType();
            quint32 colour = quint32(colourType->Color());
            // Colours in the data count from 1 and the registry's from 0, so a field value of 1
            // asks for index 0. Without a registry the scene's fixed colour stays.
            if (colourType->MustReadFromData())
                if (TSGN_SgnReg* registry = QuarvoSgnReg())
                    colour = registry->GetColorByIndex(
                        type->SymbTab(), data->GENDATA_GetFieldContentInteger(colourType->DataSource()) - 1);
            TYClass_SignOutLine* outline = symbol->SignOutLine();
            outline->Sign()->Colors()->SetSignColor(colour);
            outline->Sign()->Colors()->SetBackColor(colour);
            outline->Sign()->Colors()->SetTransparent(colourType->Transparent());
            outline->OutLine()->AssignClass(settings->SymbolParams()->Line());
            if (settings->SymbolParams()->LineColorFromSymbol()) outline->OutLine()->SetColor(colour);
            const TYClass_SitePlanSizeType* size = settings->SizeType();
            qint32 w = size->SizeX(), h = size->SizeY();
            if (size->MustReadFromData()) w = h = SymbolSizeFromData(*data, size->DataSource());
            // The rectangle is relative to the location, and its right and bottom edges lie just
            // outside. A width of 20 with offset 5 spans -5 to 15; several symbol scenes unite
            // into one area that the labels have to respect.
            dimension.Unite({scene->OffsetX() - w / 2, scene->OffsetY() - h / 2, scene->OffsetX() + w / 2,
                             scene->OffsetY() + h / 2});
            if (!e)
                e = graphic->OBJECTS_AddSymbol(list, 0, 0, w, h, layer, symbol.get());
            else if (TYClass_GraphicSymbol* own = e->GetSymbol())
                own->AssignClass(symbol.get());
            // The offset is kept on the element, since PlaceObjects works through elements and not
            // through scenes when it adds the offset to the paper position.
            if (auto* drawn = QuarvoCast<TYClass_DrawSymbol>(e)) {
                drawn->SitePlanSceneOffsetX = scene->OffsetX();
                drawn->SitePlanSceneOffsetY = scene->OffsetY();
            }
            if (TYClass_GraphicBasic* b = BasicOf(e)) {
                b->SetXWide(w);
                b->SetYWide(h);
            }
            if (e) e->CalcDraw(CalcDC);
            break;
        }
        case YLOT_DrawText: {
            const auto* settings = QuarvoCast<TYClass_TextOut>(scene->SceneObject());
            if (!settings) continue;
            QString text;
            const QString macro = settings->TextParams() ? settings->TextParams()->Text() : QString();
            if (!macro.isEmpty()) {
                text = data->TRANSLATE_GeneralData(macro, data->GetLanguageID(), TSVO_TransOpts(0),
                                                   graphic->GetDefaultUnitSystem());
                // Backslashes at the end of the translated text are cut off, however many there
                // are; those inside the text stay.
                while (text.endsWith(QLatin1Char('\\')))
                    text.chop(1);
            }
            const TYClass_Font* font = settings->Font();
            const quint16 align = font ? font->TextAlign() : 0;
            if (!e) {
                e = graphic->OBJECTS_AddText(list, 0, 0, layer, text, align, font, CalcDC);
            } else if (auto* textElement = dynamic_cast<IQuarvoGraphicTextElement*>(e)) {
                textElement->SetProperties(0, 0, layer, text, align, font, CalcDC);
            }
            if (!e) continue;
            e->CalcDraw(CalcDC);
            if (auto* drawn = QuarvoCast<TYClass_DrawText>(e)) {
                drawn->SitePlanSceneOffsetX = scene->OffsetX();
                drawn->SitePlanSceneOffsetY = scene->OffsetY();
            }
            if (TYClass_GraphicBasic* b = BasicOf(e)) {
                // The label's size is the furthest reach of its texts, not their sum: widths 100
                // at offset 0 and 60 at offset 50 give 110. The width is read after CalcDraw,
                // which has to handle the new text first.
                Object.CurrentTextW = std::max(Object.CurrentTextW, b->XWide() + scene->OffsetX());
                Object.CurrentTextH = std::max(Object.CurrentTextH, b->YWide() + scene->OffsetY());
            }
            break;
        }
        case YLOT_DrawLine: {
            const auto* line = QuarvoCast<TYClass_Line>(scene->SceneObject());
            if (!e)
                e = graphic->OBJECTS_AddLine(list, 0, 0, 0, 0, layer, line);
            else if (TYClass_Line* own = e->GetOutLine(); own && line)
                own->AssignClass(line);
            // Set only when a line element exists, so that a later line scene gets its turn if
            // this one produced none.
            lineMade = e != nullptr;
            break;
        }
        default: break;
        }
        // Reused and new elements alike are stamped here. Without the name, the next element index
        // would not find them, and they would stay on the graphic beside newly made ones. The
        // style bit is added to the bits already set.
        if (TYClass_GraphicBasic* b = BasicOf(e)) {
            b->SetElementName(Object.ElementName);
            b->SetLayer(layer);
            b->SetStyle(quint16(b->Style() | kSitePlanElementStyle));
        }
    }
    // What no scene asked for any more.
    for (TYClass_GraphicElementar* e : collected)
        list->FreeI(e);
    // QRect built from two points includes both corners, hence the minus 1: -5 to 15 becomes left
    // -5 and right 14, still 20 wide. PlaceObjects adds the 1 again when it converts back.
    Object.SymbolDimension = dimension.IsEmpty() ? QRect()
                                                 : QRect(QPoint(dimension.Left, dimension.Top),
                                                         QPoint(dimension.Right - 1, dimension.Bottom - 1));
}

// The full pass over the plan: fit the extent, bring the elements of the locations up to date,
// then number, place and draw the legend. The legend comes last because it is read from the
// symbols that are then in the element list.
void TYClass_SitePlan::CheckSitePlanObjects(TSitePlanChangeFlag ChangeFlag)
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic) return;
    FitToMapSize();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    const TWaitCursor wait;
    // One index serves the whole loop. Each step frees only elements under its own location's
    // name, so the entries of the other locations stay valid.
    const TSitePlanElementIndex index = ElementIndex();
    // The comparison relies on the order of the flags' values: flags above sitecfl_DeleteObjects
    // rebuild each location on the plan and clear those outside. A new flag's place in the
    // enumeration therefore decides how much work it causes.
    const bool all = ChangeFlag == sitecfl_SitePlanStart || ChangeFlag > sitecfl_DeleteObjects;
    for (TYClass_SitePlanObject* o : SitePlanObjects()->Objects()) {
        const bool inPlan = CheckObjectInFinalPlan(*o);
        if (all) {
            if (inPlan)
                RebuildObjectElements(*o, *dc, index);
            else
                RemoveObjectElements(*o, index);
        } else if (inPlan && o->HasRemovedGraphicElements) {
            RebuildObjectElements(*o, *dc, index);
        }
    }
    graphic->RenumberElements();
    CheckSitePlanPositions(ChangeFlag);
    RebuildSymbolLegend();
}

// Draws the map frames anew and then puts the elements into drawing order. A frame has no elements
// to reuse: everything on its layer is freed first, which also clears the layer of a hidden frame
// scene.
void TYClass_SitePlan::CheckSitePlanSceneElements()
{
    auto* graphic = QuarvoCast<TYClass_Graphic>(GetParentClass(kOwnerGraphicClassID));
    if (!graphic) return;
    TY_Quarvo* list = graphic->GetElementList();
    const TYClass_SitePlanParams* p = SitePlanParams();
    for (TYClass_SitePlanScene* scene : SitePlanScenes()->Scenes()) {
        if (scene->SceneType() != YLOT_DrawRectangle || scene->GraphicLayerID() == 0) continue;
        // Counts downwards because freeing an element moves the later ones up by one.
        for (int i = list->Count() - 1; i >= 0; --i)
            if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i));
                e && e->ElementLayer() == scene->GraphicLayerID())
                list->FreeI(e);
        TYClass_SitePlanFrame* frame = scene->Frame();
        if (!scene->Visible() || !frame) continue;
        TSitePlanFrameGeometry g;
        g.OffsetX = scene->OffsetX();
        g.OffsetY = scene->OffsetY();
        g.MapX = p->XPosition();
        g.MapY = p->YPosition();
        // The map's size on paper must be current, which is why CheckSitePlanPositions calls
        // CalcPlanSize before it comes here.
        g.MapWidth = PlanLCMM;
        g.MapHeight = PlanHCMM;
        g.SouthernHemisphere = p->SouthernHemisphere();
        g.CoordinateFactor = p->CoordFactor();
        g.MapScale = p->MapScale();
        g.MinEasting = p->FinalMinR;
        g.MaxEasting = p->FinalMaxR;
        g.MinNorthing = p->FinalMinH;
        g.MaxNorthing = p->FinalMaxH;
        frame->GetElementList(list, quint8(scene->GraphicLayerID()), g);
    }
    // The locations' elements in front of the frame, layer by layer in
    // scene order, each layer's elements keeping their order.
    bool moved = false;
    for (TYClass_SitePlanScene* scene : SitePlanScenes()->Scenes()) {
        if (!scene->Visible() || !IsLocationSceneKind(scene->SceneType()) || scene->GraphicLayerID() == 0)
            continue;
        // Matching elements go to the end of the list while last shrinks by one, so those already
        // moved are not met again and the loop ends. From F T1 S1 T2, the text layer gives F S1 T1
        // T2 and the symbol layer after it F T1 T2 S1: the later scene is drawn later.
        for (int i = 0, last = list->Count() - 1; i <= last;) {
            auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i));
            if (e && e->ElementLayer() == scene->GraphicLayerID()) {
                list->MoveItem(i, list->Count() - 1);
                --last;
                moved = true;
            } else {
                ++i;
            }
        }
    }
    if (moved) list->SetSortIDsByOrder();
}

// Finds places for the labels of all locations on the page together, then writes the results to
// the locations and their elements. It relies on CheckObjectInFinalPlan and RebuildObjectElements
// having set the paper positions, symbol areas and label sizes.
void TYClass_SitePlan::PlaceObjects()
{
    const TYClass_SitePlanParams* p = SitePlanParams();
    std::vector<TYClass_SitePlanObject*> placed;
    std::vector<TSitePlanLabelItem> items;
    for (TYClass_SitePlanObject* o : SitePlanObjects()->Objects()) {
        if (!o->IsInFinalPlan) continue;
        TSitePlanLabelItem item;
        if (!o->SymbolDimension.isNull())
            item.SymbolRect = TSitePlanRect{o->SymbolDimension.left(), o->SymbolDimension.top(),
                                            o->SymbolDimension.right() + 1, o->SymbolDimension.bottom() + 1}
                                  .Moved(o->FinalPapX, o->FinalPapY);
        item.LabelW = o->CurrentTextW;
        item.LabelH = o->CurrentTextH;
        items.push_back(item);
        // placed and items grow in step, so that the same number addresses a location and its
        // label result further down. Locations outside the plan are in neither list.
        placed.push_back(o);
    }
    TSitePlanLabelOptions options;
    options.Area = {p->XPosition(), p->YPosition(), p->XPosition() + PlanLCMM, p->YPosition() + PlanHCMM};
    options.IgnoreLimits = p->CTPIgnoreLimits();
    options.IgnoreOverlapping = p->CTPIgnoreOverlapping();
    // The limit is ten times the parameter: a value of 30 allows a distance of 300.
    options.DistanceLimit = 10 * qint32(p->CTPMaxTickLen());
    PlaceSitePlanLabels(items, options);

    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    TY_Quarvo* list = graphic ? graphic->GetElementList() : nullptr;
    const TSitePlanElementIndex index = ElementIndex();
    for (size_t i = 0; i < placed.size(); ++i) {
        TYClass_SitePlanObject& o = *placed[i];
        const TSitePlanLabelItem& item = items[i];
        o.SymbolRect = QRect(QPoint(item.SymbolRect.Left, item.SymbolRect.Top),
                             QPoint(item.SymbolRect.Right - 1, item.SymbolRect.Bottom - 1));
        o.TextPosCalculated = item.TextPosCalculated;
        o.TextRect = item.TextPosCalculated ? QRect(QPoint(item.TextRect.Left, item.TextRect.Top),
                                                    QPoint(item.TextRect.Right - 1, item.TextRect.Bottom - 1))
                                            : QRect();
        const std::vector<TYClass_GraphicElementar*>& elements = index.Of(o.ElementName);
        // Symbols are placed first and in any case, since a location keeps its symbol even when
        // its label finds no room.
        for (TYClass_GraphicElementar* e : elements) {
            TYClass_GraphicBasic* b = e->GetBasic();
            if (!b || e->ElementType() != YLOT_DrawSymbol) continue;
            const auto* s = QuarvoCast<TYClass_DrawSymbol>(e);
            b->SetXPos(o.FinalPapX + (s ? s->SitePlanSceneOffsetX : 0));
            b->SetYPos(o.FinalPapY + (s ? s->SitePlanSceneOffsetY : 0));
            b->SetRXPos(o.XCalcCoord() * 100);
            b->SetRYPos(o.YCalcCoord() * 100);
        }
        // No room for the label: text and line are freed and the flag is set, by which
        // CheckSitePlanObjects makes them again next time. The jump to the next location is needed
        // because the element list still holds the freed pointers.
        if (!item.TextPosCalculated) {
            o.HasRemovedGraphicElements = true;
            for (TYClass_GraphicElementar* e : elements)
                if (e->ElementType() == YLOT_DrawText || e->ElementType() == YLOT_DrawLine) list->FreeI(e);
            continue;
        }
        for (TYClass_GraphicElementar* e : elements) {
            TYClass_GraphicBasic* b = e->GetBasic();
            if (!b) continue;
            if (e->ElementType() == YLOT_DrawText) {
                auto* t = QuarvoCast<TYClass_DrawText>(e);
                qint32 x = item.TextPos.X + (t ? t->SitePlanSceneOffsetX : 0);
                const qint32 y = item.TextPos.Y + (t ? t->SitePlanSceneOffsetY : 0);
                if (p->CTPTextAlignToTick()) {
                    // A label can consist of several texts of different widths. In a label 110
                    // wide, a text of 60 has 50 to spare and moves by 25 when centred or by 50
                    // when right-aligned.
                    const qint32 spare = o.CurrentTextW - b->XWide();
                    // Centred and right-aligned labels line up with their tag.
                    if (item.Alignment == 6 || item.Alignment == 14)
                        x += spare / 2;
                    else if (item.Alignment == 2 || item.Alignment == 10)
                        x += spare;
                    if (TYClass_Font* font = e->GetFont()) font->SetTextAlign(item.Alignment);
                }
                b->SetXPos(x);
                b->SetYPos(y);
            } else if (e->ElementType() == YLOT_DrawLine) {
                // The line ends at the location itself or at the tag point chosen by the label
                // placing. It is stored as start and extent, and the extent may be negative: from
                // 300 to 260 the width is -40.
                const TSitePlanPoint end =
                    p->CTPTickToSymbolCenter() ? TSitePlanPoint{o.FinalPapX, o.FinalPapY} : item.TagPoint;
                b->SetXPos(item.TagStart.X);
                b->SetYPos(item.TagStart.Y);
                b->SetXWide(end.X - item.TagStart.X);
                b->SetYWide(end.Y - item.TagStart.Y);
            }
        }
    }
}

// Places frame and locations on the page without making location elements. The order matters: the
// plan size is needed for the page and the frame, and both come before the labels, which are kept
// within the map area.
void TYClass_SitePlan::CheckSitePlanPositions(TSitePlanChangeFlag ChangeFlag)
{
    const TWaitCursor wait;
    CalcPlanSize();
    // The page first: the frame and the locations are placed on it.
    PreparePage();
    CheckSitePlanSceneElements();
    // A moved frame offset concerns the frame alone, so the locations and their labels keep their
    // places.
    if (ChangeFlag != sitecfl_OffsetFrame) {
        for (TYClass_SitePlanObject* o : SitePlanObjects()->Objects()) {
            if (CheckObjectInFinalPlan(*o)) {
                // The former label result is cleared, so that PlaceObjects decides afresh whether
                // this label has room.
                o->TextRect = QRect();
                o->TextPosCalculated = false;
                o->HasRemovedGraphicElements = false;
            }
        }
        PlaceObjects();
    }
    if (IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>()) {
        // Starting the work only shows what the plan already holds, so it does not mark the
        // graphic as changed.
        if (ChangeFlag != sitecfl_SitePlanStart) graphic->SetGraphicChanged();
        graphic->RequestRedraw();
    }
}

// Applies changed scene settings to the locations already on the page. IsInFinalPlan is taken from
// the last calculation, as neither extent nor scale is fitted here.
void TYClass_SitePlan::CheckSitePlanObjectsProperties()
{
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (!graphic) return;
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    const TWaitCursor wait;
    const TSitePlanElementIndex index = ElementIndex();
    for (TYClass_SitePlanObject* o : SitePlanObjects()->Objects())
        if (o->IsInFinalPlan) RebuildObjectElements(*o, *dc, index);
    // The rebuilt elements start at the page's corner and the labels may
    // have changed their size: the locations are placed again (with the map
    // frames), and the graphic marked changed and repainted.
    CheckSitePlanPositions(sitecfl_SceneProperties);
    RebuildSymbolLegend();
}

// Collects each different symbol found on the visible symbol scenes' layers into the legend. The
// former items are freed first, so the list stays empty when no legend element is on the graphic.
void TYClass_SitePlan::RebuildSymbolLegend()
{
    TYClass_LegendItems* items = LegendItems();
    if (!items) return;
    items->FreeAll();
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    TY_Quarvo* list = graphic ? graphic->GetElementList() : nullptr;
    if (!list) return;
    TYClass_GraphicElementar* legend = nullptr;
    // The legend is the first element that bears the plan's name. An empty plan name matches
    // nothing, otherwise any unnamed element would be taken for the legend.
    for (int i = 0; i < list->Count() && !legend; ++i)
        if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i));
            e && !SitePlanName().isEmpty() && e->ElementName() == SitePlanName())
            legend = e;
    if (!legend) return;
    for (const TYClass_SitePlanScene* scene : SitePlanScenes()->Scenes()) {
        const auto* settings = QuarvoCast<TYClass_SitePlanSymbol>(scene->SceneObject());
        if (!scene->Visible() || !settings || scene->GraphicLayerID() == 0) continue;
        for (int i = 0; i < list->Count(); ++i) {
            auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i));
            if (!e || e->ElementLayer() != scene->GraphicLayerID() || e->ElementType() != YLOT_DrawSymbol)
                continue;
            const TYClass_GraphicSymbol* symbol = e->GetSymbol();
            if (!symbol || !symbol->SymbolDefs() || items->HasSymbol(*symbol->SymbolDefs())) continue;
            auto* item = items->AddClassToCollection<TYClass_LegendItem>();
            // The sizes come from the scene's settings and not from the element, so a size read
            // from a location's data does not enter the legend.
            item->AddLegendSymbol(*symbol, qint16(settings->SizeType()->SizeX()),
                                  qint16(settings->SizeType()->SizeY()));
            const int index = symbol->SymbolDefs()->Index();
            item->SetText(scene->SymbolLegendDescriptions.value(index));
            bool whole = false;
            // The padding entries are empty and give no number; the item then keeps the order it
            // was created with.
            const qint32 order = scene->SymbolLegendOrders.value(index).toInt(&whole);
            if (whole) item->DrawOrder = order;
        }
    }
    // By the items' sort value, their order.
    items->SortUp(false);
    legend->CalcDrawDC();
    graphic->RequestRedraw();
}

// ---- Start, stop and the plan's content -----------------------------------------------------

void TYClass_SitePlan::SitePlanStartStop()
{
    WorkStarted = !WorkStarted;
    // Objects, parameters and scenes are shown only while the work runs.
    TreeViewUI_RefreshChildNodes(false);
    if (!WorkStarted) return;
    CheckSitePlanLayers(nullptr);
    // Every location is tried; the collected failures reach the caller only
    // after the plan was built with the others.
    std::optional<EQuarvoError> failed;
    try {
        LoadMissingObjectData();
    } catch (const EQuarvoError& e) {
        failed = e;
    }
    CheckSitePlanObjects(sitecfl_SitePlanStart);
    if (failed) throw *failed;
}

// Hides the scene, lets the plan rebuild itself without it, and then clears and deletes its layer.
// The layer number is set to 0 last, since the rebuild and the clearing find the scene's elements
// by it.
void TYClass_SitePlan::BeforeDeleteScene(TY_Quarvo& Scene, bool& ItemRemoved)
{
    Q_UNUSED(ItemRemoved);
    auto* scene = QuarvoCast<TYClass_SitePlanScene>(&Scene);
    if (!scene) return;
    scene->SetVisible(false);
    CheckSitePlanObjects(sitecfl_SceneAddDelete);
    IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    if (scene->GraphicLayerID() != 0 && graphic) {
        const qint32 layer = scene->GraphicLayerID();
        if (TY_Quarvo* list = graphic->GetElementList())
            for (int i = list->Count() - 1; i >= 0; --i)
                if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i));
                    e && e->ElementLayer() == layer)
                    list->FreeI(e);
        graphic->LAYER_Delete(layer);
    }
    scene->SetGraphicLayerID(0);
}

// Each scene goes through the same steps as a single deletion, so that no layer of the plan stays
// behind on the graphic.
void TYClass_SitePlan::BeforeDelete()
{
    bool removed = false;
    for (TYClass_SitePlanScene* s : SitePlanScenes()->Scenes())
        BeforeDeleteScene(*s, removed);
}

// Empties the plan of locations and projects. Elements are freed by layer and not by name, so
// those whose location is no longer in the plan go too; map frames are on other scenes' layers and
// are not asked for. The elements go while the scenes still name their layers.
void TYClass_SitePlan::ClearSitePlanContent()
{
    if (IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>()) {
        const QSet<qint32> layers = LocationSceneLayers();
        if (TY_Quarvo* list = graphic->GetElementList())
            for (int i = list->Count() - 1; i >= 0; --i)
                if (auto* e = QuarvoCast<TYClass_GraphicElementar>(list->At(i));
                    e && layers.contains(e->ElementLayer()))
                    list->FreeI(e);
    }
    SitePlanObjects()->FreeAll();
    ProjectList()->FreeAll();
    SitePlanObjects()->HandleObjectsChange();
}

// Replaces the plan's content with the locations of a query result. The quick-view settings are
// reset even when the plan does not take part in the overview. Cancelling ends the adding, and the
// locations added so far are still framed and drawn.
void TYClass_SitePlan::ObjectsFromLayoutOverview(const TYClass_YQResult& Result)
{
    SitePlanParams()->QVScaleSetting = false;
    SitePlanParams()->QVStartSetting = false;
    if (!UseInLayoutOverview()) return;
    ClearSitePlanContent();
    const TYClass_YQResultObjects* objects = Result.Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        if (QuarvoActionCancelled()) break;
        if (objects->ObjectTypeAt(i) != tmofot_location) continue;
        QuarvoActionTxtInc(objects->VisNameAt(i));
        const QString project = objects->PRJIDAt(i);
        const qint32 location = objects->LocationIDAt(i);
        if (ReturnBrg(project, location)) continue;
        const TYClass_ProjectParams* params = Result.Projects()->FindProjectParams(project);
        if (!params) continue;
        AddSitePlanObject(*params, location);
    }
    SitePlanObjects()->AfterCreateOrLoad();
    // The extent is set from the new locations before the check, because that check decides by the
    // extent which of them are on the page.
    SetFrameToObjectMax();
    CheckSitePlanObjects(sitecfl_AddObjects);
}

// Fills the plan from the PRJ_ID and LOCID fields of a table. Records without a project and
// repeated locations are skipped, and a location unknown to the register is left out. Nothing is
// framed or placed here, in contrast to ObjectsFromLayoutOverview.
void TYClass_SitePlan::ObjectsFromTable(TYClass_Database& Database, const TYClass_Table& Table)
{
    const int projectField = Table.FindFieldIndex(QStringLiteral("PRJ_ID"));
    const int locationField = Table.FindFieldIndex(QStringLiteral("LOCID"));
    // Without both fields the table names no location: the plan keeps what it has.
    if (projectField < 0 || locationField < 0) return;
    ClearSitePlanContent();
    for (int r = 0; r < Table.GetRecordCount(); ++r) {
        const TYClass_Record* record = Table.GetRecord(r);
        if (!record) continue;
        const QString project = record->GetValue(projectField).trimmed();
        const qint32 location = record->GetValueInt(locationField);
        if (project.isEmpty() || ReturnBrg(project, location)) continue;
        QuarvoPtr<TYClass_ProjectParams> params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(project);
        // The table names no database, so each project is taken to be in the one passed in.
        params->SetPrjDatabaseName(Database.DatabaseName());
        AddSitePlanObject(*params, location);
    }
    SitePlanObjects()->AfterCreateOrLoad();
}

// Moves the whole plan on the page without placing the labels again: extent and scale stay, so the
// distances between the elements do too. The frame is drawn anew at the new corner, while the
// location elements are shifted by the difference.
void TYClass_SitePlan::SetSitePlanPosition(qint32 NewX, qint32 NewY)
{
    TYClass_SitePlanParams* p = SitePlanParams();
    // The differences must be taken before the new corner is stored: from 100 to 150 each location
    // moves by 50.
    const qint32 dx = NewX - p->XPosition();
    const qint32 dy = NewY - p->YPosition();
    p->SetXPosition(NewX);
    p->SetYPosition(NewY);
    PreparePage();
    CheckSitePlanSceneElements();
    const TSitePlanElementIndex index = ElementIndex();
    for (TYClass_SitePlanObject* o : SitePlanObjects()->Objects()) {
        o->FinalPapX += dx;
        o->FinalPapY += dy;
        o->SymbolRect.translate(dx, dy);
        // A null rectangle stands for a label without a place and is left alone.
        if (!o->TextRect.isNull()) o->TextRect.translate(dx, dy);
        for (TYClass_GraphicElementar* e : index.Of(o->ElementName))
            e->MoveBy(dx, dy);
    }
    if (IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>()) {
        graphic->SetGraphicChanged();
        graphic->RequestRedraw();
    }
}
