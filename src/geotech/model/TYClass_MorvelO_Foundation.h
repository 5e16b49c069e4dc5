// A foundation for the external analysis program: its type, the analyses
// chosen for it, its values and, for types with sections, one value set per
// section. It is the class data of an object of the type "Y1GRACTN", or a
// predefined foundation of a foundation type. Spudcan types draw a profile
// preview (SpudcanPreviewGeometry, drawn by DrawSpudcanPreview).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"

#include <QLineF>
#include <QList>
#include <QRectF>

class TQuarvoXmlNode;
class TYClass_Morvel_FoundationType;
class QPainter;

#define TYClass_MorvelO_Foundation_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(CHILD, 3, TYClass_InputPropertiesValues, InputPropertiesValues, "InputPropertiesValues")               \
    X(CHILD, 4, TYClass_InputPropertiesValuesCollection, SubInputPropertyValues, "SubInputPropertyValues")   \
    X(VALUE, 5, TY_PropertyString, String, FoundationTypeGUID, SetFoundationTypeGUID, "FoundationTypeGUID")  \
    X(VALUE, 6, TY_PropertyString, String, Comment, SetComment, "Comment")                                   \
    X(VALUE, 7, TY_PropertyString, String, TreeName, SetTreeName, "TreeName")                                \
    X(CHILD, 8, TYClass_MorvelO_Analyses, MorvelO_Analyses, "MorvelO_Analyses")                              \
    X(VALUE, 9, TY_PropertyString, String, UnitSystemGUID, SetUnitSystemGUID, "UnitSystemGUID")              \
    X(VALUE, 10, TY_PropertyByte, Boolean, IsConfigCustom, SetIsConfigCustom, "IsConfigCustom")              \
    X(VALUE, 11, TY_PropertyString, String, VariationName, SetVariationName, "VariationName")                \
    X(VALUE, 12, TY_PropertyString, String, FullName, SetFullName, "FullName")                               \
    X(VALUE, 13, TY_PropertyString, String, ConfigVersion, SetConfigVersion, "ConfigVersion")

class TYClass_MorvelO_Foundation : public TY_Quarvo, public IQuarvoMorvelFoundationHost {
    QUARVO_CLASS(TYClass_MorvelO_Foundation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_Foundation)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    QString ClassBaseEditTitle() const override;
    qint32 GetImageIndex() const override { return IsProjectTemplate ? 97 : 341; }
    MORVEL_NO_CLIPBOARD
    bool HasClassEditPreview() const override { return true; }
    void DrawClassEditPreview(QPainter* DrawDC, const QRect& DestinationRectangle,
                              TTY_ClassPreviewOptions ClassPreviewOptions) override;

    void GObjectClassData_AfterLoad() override;
    void GObjectClassData_AfterCreate(bool CreateCopy) override;
    void GObjectClassData_SetName(const QString& NewName) override { SetName(NewName); }
    QString GObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void GObjectClassData_SetVersion() override;

    bool IsGenerator() const override;
    // The foundation in the kernel input file ("ActionGenerator", or the
    // result form "Action"): its type, its values, one element per section;
    // nothing without a foundation type.
    void MorvelXML(TQuarvoXmlNode Parent, bool UseInName, bool WriteResult) const;
    TYClass_Morvel_FoundationType* GetFoundationType() const;
    void PrepareProperties() override;
    QString FoundationSectionsName() const override;
    // An old spudcan stored without analyses gets its analysis with the presets.
    void PrepareOldSpudcans();
    void SetupUnitSystem();
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem);
    qint64 VariationCount() const;
    void RefreshFieldContentOnSVObject();

    // The analyses child was made new on this load (the stored data had none).
    bool AnalysesAdded = false;
    bool IsProjectTemplate = false;
};

#define TYClass_MorvelO_Foundations_ITEMS(X) X(COLLECTION, TYClass_MorvelO_Foundation, "Foundation")

class TYClass_MorvelO_Foundations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Foundations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_Foundations)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 374; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_MorvelO_Foundation* FoundationAt(int Index) const
    {
        return CollectionItemClass<TYClass_MorvelO_Foundation>(Index);
    }
    TYClass_MorvelO_Foundation* AddFoundation() { return AddClassToCollection<TYClass_MorvelO_Foundation>(); }
};

// The spudcan preview in world coordinates (y grows downwards).
struct TMorvelSpudcanGeometry {
    QRectF World;
    QList<QLineF> Lines;
    QList<QRectF> Rectangles;
    QList<QRectF> Circles;  // bounding squares
    double D = 0;
    double H = 0;
};
// One section's diameter (first) and height (second); a missing value is NaN.
struct TMorvelSpudcanSection {
    double Diameter;
    double Height;
};
// The geometry of sections and, with EditPreview, the footprint of Shape
// with Ratio.
TMorvelSpudcanGeometry SpudcanPreviewGeometry(const QList<TMorvelSpudcanSection>& Sections, bool EditPreview,
                                              const QString& Shape, double Ratio);
// The foundation's sections and values as such a geometry.
TMorvelSpudcanGeometry SpudcanPreviewGeometry(const TYClass_MorvelO_Foundation& Foundation, bool EditPreview);
// Draws the geometry fitted and centred into the rectangle.
void DrawSpudcanPreview(QPainter& Painter, const QRectF& Destination, const TMorvelSpudcanGeometry& Geometry);
