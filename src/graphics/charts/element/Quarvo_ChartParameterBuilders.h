// The builders the chart element's parameter trees and choice lists ask:
// each adds a group of nodes (measurement parameters, object-type tables,
// data sequences, dynamic measurement data, query structures, portal
// information) or list entries that another library defines. The chart
// decides only which builder runs for which edited object with which
// options; by default each builder is the owning library's own, and tests
// install one that records the calls.
#pragma once

#include "data/tables/TYClass_FieldDefs.h"

#include <QString>
#include <QStringList>

class TY_Quarvo;
class TYClass_DrawGDChart;
class TYClass_MeasurementDescription;
class TYClass_QuarvoObject;
class TYClass_QuarvoTree;

// What one tree is built of: the element, its object (never null while a
// tree is built), the measurement description of its database (may be
// null: the builders that need it are not asked) and the tree.
struct TChartTreeContext {
    const TYClass_DrawGDChart* Element = nullptr;
    const TYClass_QuarvoObject* Object = nullptr;
    const TYClass_MeasurementDescription* Description = nullptr;
    TYClass_QuarvoTree* Tree = nullptr;
};

class TChartParameterBuilders {
public:
    virtual ~TChartParameterBuilders() = default;
    // Measurement description: the measurement parameters of an inventory
    // type (empty: every one), and a selector's parameters.
    virtual void GUI_COMPLEX_BuildParameters(const TChartTreeContext& C, TLTO_BuildFieldListOptions Options,
                                             const QString& InvType);
    virtual void GUI_BuildSelectorParameters(const TChartTreeContext& C, const QString& SelectionObject);
    // Object-type definitions of the object: tables and fields (one table
    // when TableDesc is given), variables of VarType (-1: none).
    virtual void BuildObjectTypeParameters(const TChartTreeContext& C, const QString& TableDesc,
                                           qint32 VarType, qint32 VarKind, TLTO_BuildFieldListOptions Options,
                                           const QString& Prefix);
    // The table descriptor of a ground-description selection.
    virtual QString GroundDescription_GetSelection(const TChartTreeContext& C,
                                                   const QString& SelectionObject);
    // The object: its data sequences, its dynamic measurement data, the
    // inventory type of a table type.
    virtual void DATASEQ_BuildParameters(const TChartTreeContext& C, TLTO_BuildFieldListOptions Options,
                                         const QString& UnitSystem);
    virtual void DYNMESDATA_BuildParameters(const TChartTreeContext& C, TLTO_BuildFieldListOptions Options,
                                            const QString& TableDesc);
    virtual QString INVID_GetTableInvType(const TChartTreeContext& C, qint32 TableType);
    // The element base: inventory-type tables, query structures, the
    // measurement parameter macros, portal information and layout queries.
    virtual void BuildInvTypeParameters(const TChartTreeContext& C, const QString& InvType,
                                        TLTO_BuildFieldListOptions Options);
    virtual void AddQueryTemplateStructures(const TChartTreeContext& C, const QString& QueryName,
                                            TLTO_BuildFieldListOptions Options);
    virtual void AddMesParam(const TChartTreeContext& C);
    virtual void PORTAL_AddPortalInformation(const TChartTreeContext& C, qint32 What);
    virtual void PORTAL_AddLayoutQueryNames(const TChartTreeContext& C, const TY_Quarvo* LinkObject);
    // The names a portal report link offers (the link editor's tree).
    virtual void PORTAL_BuildLinkParameters(const TChartTreeContext& C, const TY_Quarvo* LinkObject,
                                            quint8 PropID);

    // The choice lists.
    virtual void DATA_AddQueryDataSources(const TYClass_DrawGDChart& Element, QStringList& List);
    virtual void PORTAL_AddLayoutQVCNames(const TYClass_DrawGDChart& Element, const TY_Quarvo* LinkObject,
                                          QStringList& List);
    // The description's data types (complex ones, with their image).
    virtual void GUI_BuildDataTypesList(const TYClass_MeasurementDescription& Description, QStringList& List);
    // The object's layer tables, without ground-description types.
    virtual void LAYERS_AddTableNamesLV(const TYClass_QuarvoObject& Object, QStringList& List);
};

// Installs the builders (non-owning; null: the libraries' own).
void SetChartParameterBuilders(TChartParameterBuilders* Builders);
TChartParameterBuilders& ChartParameterBuilders();
