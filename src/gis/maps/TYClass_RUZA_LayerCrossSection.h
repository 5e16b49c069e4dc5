// The cross-section layer (TYClass_RUZA_LayerCrossSection): where the cross
// sections of archived graphic documents run, as lines with the document's
// ID and name. Opening a graphic is slow, so each referenced document keeps
// a copy of its section lines with the document's date; a load draws from
// the copy while the date is unchanged.
#pragma once

#include "core/TY_Quarvo.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include <QHash>

class TYClass_SectionPoints;
struct TMapDocumentInfo;

// The copies of a document's section point lists, one per cross section.
#define TYClass_RUZA_BufferedSectionPoints_ITEMS(X) X(COLLECTION, TYClass_SectionPoints, "Sections")

class TYClass_RUZA_BufferedSectionPoints : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_BufferedSectionPoints, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_BufferedSectionPoints)
    void InitProperties() override;
    TYClass_SectionPoints* Line(int Index) const;
};

#define TYClass_CrossSectionRef_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyWord32, Word32, ADCID, SetADCID, "ADCID")                                         \
    X(VALUE, 2, TY_PropertyDateTime, TDateTime, CSTimeStamp, SetCSTimeStamp, "CSTimeStamp")                  \
    X(CHILD, 3, TYClass_RUZA_BufferedSectionPoints, BufferedSectionPoints, "BufferedSectionPoints")          \
    X(VALUE, 4, TY_PropertyWord32, Word32, EPSG, SetEPSG, "EPSG")

class TYClass_CrossSectionRef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CrossSectionRef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CrossSectionRef)
    void InitProperties() override;
};

#define TYClass_CrossSectionRefs_ITEMS(X) X(COLLECTION, TYClass_CrossSectionRef, "Refs")

class TYClass_CrossSectionRefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CrossSectionRefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CrossSectionRefs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_CrossSectionRef* Ref(int Index) const;
};

#define TYClass_RUZA_LayerCrossSection_ITEMS(X)                                                              \
    X(CHILD, 3, TYClass_CrossSectionRefs, CrossSectionRefs, "CrossSectionRefs")                              \
    X(CHILD, 4, TYClass_RUZA_SingleObjectMethods, SingleObjectMethods, "SingleObjectMethods")                \
    X(VALUE, 5, TY_PropertyWord32, Word32, EPSGCode, SetEPSGCode, "EPSGCode")

class TYClass_RUZA_LayerCrossSection : public TYClass_RUZA_LayerElementarVector {
    QUARVO_CLASS(TYClass_RUZA_LayerCrossSection, TYClass_RUZA_LayerElementarVector)
    QUARVO_ITEMS(TYClass_RUZA_LayerCrossSection)
public:
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    qint32 GetImageIndex() const override { return 210; }

    // A reference to the archived graphic.
    void AddDocReference(qint32 ADC_ID);
    // Builds the lines of every referenced document (Algorithms of the
    // layer: the stored copy while the document is unchanged).
    void LoadLayerContent(TEGIS_LoadMode ALoadMode) override;
    // One section line of the document in the system of the code (0: none);
    // refused (10326) when the layer holds lines of another system.
    void AddSectionShape(const TYClass_SectionPoints& APoints, const TMapDocumentInfo& ADoc, quint32 AEPSG);
    QString GetObjIDFieldname() const override { return QStringLiteral("ADC_ID"); }
    void UpdateSelectedObjectID(qint64 UID) override;
    void GetLayerParamsFromGIS() override;
    void ChangeInternalDocumentLinks(const QHash<qint32, qint32>& OldToNew);
    // The lines as GeoJSON without the document ID fields.
    void WEBMAP_LayerToJSON(const QString& ATempFileName) override;

    // How many graphics the last load prepared (the others came from the
    // stored copies).
    int PreparedGraphics() const { return FPreparedGraphics; }

private:
    int FPreparedGraphics = 0;
};
