// The owner interface of a group or object frame: what the elements inside
// it ask of it (its children and rectangle, its scale parameters, the frame
// master and page table, the object graphics, macro parameters, the search
// for an element and the reactions to a changed child). An element finds
// the nearest owner that offers it (TY_Quarvo::ParentSupports); outside a
// group it answers neutrally.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QString>

class TFlexPages;
class TLTO_CalculatedLocTypeVars;
class TY_Quarvo;
class TYClass_GraphicElementar;
class TYClass_QuarvoObjectGraphics;
class TYClass_ScaleParams;

// What changed in a child of a group.
enum TYL_PUType : quint8 {
    YLPU_Delete = 0,
    YLPU_Text = 1,
    YLPU_Move = 2,
    YLPU_Master = 3,
    YLPU_NoMaster = 4
};

class IQuarvoGraphicGroup {
public:
    static constexpr const char* IID = "5C0F7E4A-91D3-4E52-A8B7-2D64C3E9F013";
    virtual ~IQuarvoGraphicGroup() = default;
    // The child list (its items are the group's elements).
    virtual TY_Quarvo* GetChildList() const = 0;
    // The group's extent: left, top, right, bottom in page units.
    virtual TIntRect INFO_GroupRectangle() const = 0;
    virtual void INFO_AddGroupMacroParameters(TLTO_CalculatedLocTypeVars& Vars) = 0;
    // The scale parameters of the group, or null.
    virtual TYClass_ScaleParams* INFO_GetScaleParams() const = 0;
    virtual bool INFO_NeedLegendReCalc() const = 0;
    // The first child of that type; with a layer name only a child on the
    // layer of that name.
    virtual TYClass_GraphicElementar* FIND_ElementByIdent(quint16 AIdent,
                                                          const QString& ALayerName) const = 0;
    virtual void ChildChanged(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType) = 0;
    virtual TYClass_GraphicElementar* CALC_GetFrameMaster() const = 0;
    // Chooses the master anew and returns it (null without scale parameters).
    virtual TYClass_GraphicElementar* CALC_SetFrameMaster() = 0;
    virtual qint32 CALC_GetFrameMaxYBaseOffset() const = 0;
    // The page table, or null.
    virtual TFlexPages* CALC_GetFlexPages() const = 0;
    virtual TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const = 0;
    virtual void CALC_CheckScaleField() = 0;
    virtual void CALC_CreateAllPictures() = 0;
    // The depth range of page Page over the frame's master-capable
    // children, with the y offset of its first one (outputs untouched
    // without scale parameters).
    virtual void CALC_GetPageRange(qint32 Page, double& Begin, qint32& YOffset, double& End) const = 0;
    // Encloses every child with the margin; whether the group changed.
    virtual bool EDIT_FrameExplose(qint32 Margin) = 0;
};
