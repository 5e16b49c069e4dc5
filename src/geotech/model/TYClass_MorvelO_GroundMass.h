// The ground mass of one location for the geotechnical analyses: ground
// units from the surface down, each with a bottom depth, a ground type, a
// ground behaviour and the values its analyses need, plus the values of the
// ground model as a whole. It is the class data of an object of the type
// "Y1GRGRM": a generator ("OBJECTOPT" 1, edited by the user) or a result of
// an analysis run.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"

class TQuarvoXmlNode;
class TYClass_MorvelO_GroundMass;
class TYClass_Table;

#define TYClass_MorvelO_GroundUnit_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyReal, Real, Bottom, SetBottomValue, "Bottom")                                     \
    X(VALUE, 2, TY_PropertyString, String, GroundType, SetGroundType, "GroundType")                          \
    X(VALUE, 3, TY_PropertyString, String, GroundBehaviour, SetGroundBehaviour, "GroundBehaviour")           \
    X(CHILD_AT, 4, TYClass_InputPropertiesValues, 0, InputPropertiesValues, "InputPropertiesValues")         \
    X(CHILD_AT, 5, TYClass_InputPropertyValue, 0, BottomVariant, "BottomVariant")

class TYClass_MorvelO_GroundUnit : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_GroundUnit, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_GroundUnit)
    void InitProperties() override;
    // The migrations of older units.
    void AfterCreateOrLoad() override;
    // Top + 1, the following units one deeper, the values prepared.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    QString GetClipboardName() const override;
    qint32 GetImageIndex() const override { return 63; }
    quint16 GetClassChangeMsg() const override { return 296; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    bool IsGenerator() const;
    TYClass_MorvelO_GroundMass* GroundMass() const;
    double Top() const;
    QString GroundTypeName() const { return GroundType(); }
    // The default long text of the behaviour code; "?" without one.
    QString GroundBehaviourName() const;
    // The bottom-depth definition copied into the bottom variant, then the
    // unit's values from the chosen norms' behaviour references. A
    // configuration without the definition raises 5260 (EQuarvoError).
    void PrepareGroundUnitProperties();
    void PrepareInputBottomDepth();
    void BottomValueChange();
    // Sets Bottom; with FDoRecalc the next unit moves by the same amount.
    void SetBottom(double Value);
    // The behaviours every chosen analysis allows, ordered by DisplayOrder as text.
    void GetPossibleBehaviours(QStringList& List) const;
    bool HasPossibleBehaviour() const;
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem);
    // What adding does at the unit's place in the collection.
    void PlaceNewUnit();

    bool FDoRecalc = true;
};

#define TYClass_MorvelO_GroundUnits_ITEMS(X) X(COLLECTION, TYClass_MorvelO_GroundUnit, "GroundUnit")

class TYClass_MorvelO_GroundUnits : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_GroundUnits, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_GroundUnits)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 211; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // The next unit moves up by the deleted unit's thickness.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;

    TYClass_MorvelO_GroundUnit* UnitAt(int Index) const
    {
        return CollectionItemClass<TYClass_MorvelO_GroundUnit>(Index);
    }
    TYClass_MorvelO_GroundUnit* AddUnit() { return AddClassToCollection<TYClass_MorvelO_GroundUnit>(); }
    // A new unit at Index, placed as an added one (Top + 1, the following
    // units one deeper).
    TYClass_MorvelO_GroundUnit* InsertUnit(int Index);
    // Removes the unit at Index as a user deletes it (the next unit moves up).
    void DeleteUnit(int Index);
    qint64 VariationCount() const;
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem);

    // Set while InsertUnit adds: the unit is placed once it is at its index.
    bool FInserting = false;
};

#define TYClass_MorvelO_Coordinates_ITEMS(X)

// The coordinates of a result ground mass, shown in a frame of their own.
class TYClass_MorvelO_Coordinates : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Coordinates, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_Coordinates)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 94; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_MorvelO_GroundMass_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 3, TY_PropertyString, String, Comment, SetComment, "Comment")                                   \
    X(CHILD_AT, 4, TYClass_MorvelO_Analyses, 1, MorvelO_Analyses, "MorvelO_Analyses")                        \
    X(CHILD_AT, 5, TYClass_MorvelO_GroundUnits, 2, MorvelO_GroundUnits, "MorvelO_GroundUnits")               \
    X(VALUE, 6, TY_PropertyString, String, TreeName, SetTreeName, "TreeName")                                \
    X(CHILD, 7, TYClass_InputPropertiesValues, GroundModelPropertiesValues, "GroundModelPropertiesValues")   \
    X(VALUE, 8, TY_PropertyString, String, UnitSystemGUID, SetUnitSystemGUID, "UnitSystemGUID")              \
    X(VALUE, 9, TY_PropertyString, String, VariationName, SetVariationName, "VariationName")                 \
    X(VALUE, 10, TY_PropertyString, String, FullName, SetFullName, "FullName")                               \
    X(VALUE, 11, TY_PropertyString, String, ConfigVersion, SetConfigVersion, "ConfigVersion")

class TYClass_MorvelO_GroundMass : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_GroundMass, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_GroundMass)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 210; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    MORVEL_NO_CLIPBOARD

    void GObjectClassData_AfterLoad() override;
    void GObjectClassData_AfterCreate(bool CreateCopy) override;
    void GObjectClassData_SetName(const QString& NewName) override { SetName(NewName); }
    QString GObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void GObjectClassData_SetVersion() override;

    bool IsGenerator() const;
    void PrepareProperties();
    void PrepareGroundModelProperties();
    void PrepareGroundUnitProperties();
    // One unit's preparation; a configuration without the bottom-depth
    // definition is noted (ConfigurationIncomplete), not raised.
    void PrepareUnitProperties(TYClass_MorvelO_GroundUnit& Unit);
    void SetupUnitSystem();
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem);
    qint64 VariationCount() const;
    void RefreshFieldContentOnSVObject();
    // The ground mass in the kernel input file: "GroundmassModelGenerator"
    // (with "use-in-object-ids" from UseInName) or, WriteResult, the result
    // form "GroundmassModel" with its variation and names; its values, then
    // per unit its ground type, behaviour, bottom depth and values.
    void MorvelXML(TQuarvoXmlNode Parent, bool UseInName, bool WriteResult) const;

    // Whether the last preparation failed because the configuration lacks
    // the bottom-depth definition (the object is then shown read-only), and
    // the message.
    bool ConfigurationIncomplete() const { return !FPrepareError.isEmpty(); }
    QString PrepareError() const { return FPrepareError; }

    bool HasCoordinates = false;
    QuarvoPtr<TYClass_Table> Y1GROOPTTable;
    // The node of the coordinates (its parent link is this mass), made when
    // first asked for.
    TYClass_MorvelO_Coordinates* Coordinates();
    // A generator shows its coordinates (when it has them) and its analyses,
    // then the ground units; a result only its ground units.
    void TreeViewUI_CreateChildNodes() override;

private:
    QString FPrepareError;
    QuarvoPtr<TYClass_MorvelO_Coordinates> FCoordinates;
};
