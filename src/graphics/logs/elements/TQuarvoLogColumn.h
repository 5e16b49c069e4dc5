// What the log columns (groundwater, well, samples, depth scale, symbol log,
// layer log, data sequence) are alike, as data of one intermediate base:
// their image, their help topics (the element's, and its position's on the
// position record, child 1) and their name (a resource, with " master"
// for the master column of a frame where the column has one). The base has
// no class information of its own: each column stays a child of the element
// base.
#pragma once

#include "core/TY_Resources.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QString>

template <qint32 ImageIndex, qint32 HelpElement, qint32 HelpPosition, quint16 NameResource, bool MasterSuffix>
class TQuarvoLogColumn : public TYClass_GraphicElementar {
public:
    static constexpr qint32 kImageIndex = ImageIndex;
    static constexpr qint32 kHelpElement = HelpElement;
    static constexpr qint32 kHelpPosition = HelpPosition;

    qint32 GetImageIndex() const override { return kImageIndex; }
    void InitHelp() override
    {
        TYClass_GraphicElementar::InitHelp();
        SetHelpClassID(kHelpElement);
        if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetHelpClassID(kHelpPosition);
    }
    // The position record is child 1 of every column.
    TYClass_GraphicBasic* GetBasic() const override { return QuarvoCast<TYClass_GraphicBasic>(GetChild(1)); }
    // The column's name, for the master column " master" after it.
    QString GetObjName() const override { return GetResString(NameResource) + MasterText(); }
    // The element name, else the column's name; " master" for the master column.
    QString GetUserClassName() const override
    {
        const QString name = ElementName();
        return (name.isEmpty() ? GetResString(NameResource) : name) + MasterText();
    }
    // A column that calculated stays in a section's break-off.
    bool KeepInSectionBreakOff() const override { return Runtime.CalcOK; }

protected:
    QString MasterText() const
    {
        if (!MasterSuffix || !Runtime.IsMaster) return QString();
        return QLatin1Char(' ') + GetResString(1082);
    }
};
